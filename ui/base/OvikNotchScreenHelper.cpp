/*
 * Picks a screen type from the cut-out setting and the device model, then anchors the widget to
 * its root with that type's insets.
 */
#include "ui/base/OvikNotchScreenHelper.h"

#include <string>

#include "core/config/ZuUserConfig.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Transform.h"
#include "platform/lib/TextUtil.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"

void OvikNotchScreenHelper::Awake() {
    // References set beforehand are kept. Both are looked up before set_type, whose ForceUpdate
    // does nothing while either is missing.
    if (!screen) screen = GetComponent<pf::ui::Widget>();
    if (!root && screen) root = screen->GetComponentInParent<pf::ui::UiRoot>();
    if (!ZuUserConfig::Instance().GetDisplayCutout()) {
        set_type(ScreenType::DEFAULT);
    } else {
        // Model names are mixed case ("iPhone12,1").
        const bool iphone = pf::ToLowerInvariant(pf::SystemInfo::DeviceModel()).find("iphone") != std::string::npos;
        set_type(iphone ? ScreenType::IOS_NOTCH : ScreenType::ANDROID_NOTCH);
    }
}

void OvikNotchScreenHelper::ForceUpdate() {
    if (!screen || !root) return;
    int left = 0, bottom = 0, right = 0, top = 0;
    switch (_type) {
    // Offsets count from the root's matching edges, so right is negative to move inwards: on a
    // root 1000 wide the widget spans 50 to 950.
    case ScreenType::ANDROID_NOTCH: left = 50, right = -50; break;
    case ScreenType::IOS_NOTCH: left = 50, bottom = 30, right = -50; break;
    // All offsets stay zero, so the widget fills the root and earlier insets are undone.
    default: break;
    }
    screen->SetAnchor(root->transform(), left, bottom, right, top);
}
