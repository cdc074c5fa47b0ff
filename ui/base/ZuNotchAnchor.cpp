/*
 * Gathers a screen's anchors once and shifts them sideways whenever the notch value changes. Awake
 * has to fill the list before a value arrives, because SetDisplayNotch remembers the value and
 * does not apply the same one twice. OnEnable and OnDisable pair one subscription with one removal
 * through listening_.
 */
#include "ui/base/ZuNotchAnchor.h"

#include <functional>

#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Anchor.h"

void ZuNotchAnchor::Awake() {
    _uiAnchorList.clear();
    if (auto* own = GetComponent<pf::ui::Anchor>()) _uiAnchorList.emplace_back(own);
    std::function<void(pf::Transform*)> walk = [&](pf::Transform* parent) {
        for (int i = 0; i < parent->ChildCount(); ++i) {
            pf::Transform* child = parent->GetChild(i);
            if (auto* anchor = child->gameObject()->GetComponent<pf::ui::Anchor>()) {
                _uiAnchorList.emplace_back(anchor);
                continue; // what lies below follows that anchor
            }
            walk(child);
        }
    };
    walk(transform());
}

void ZuNotchAnchor::OnEnable() {
    if (!listening_) {
        // The lambda holds this, so the token must be kept for OnDisable to remove the
        // subscription.
        token_ = ZuUIManager::Instance().p_updateNotchCallBack().Add([this](float value) { SetDisplayNotch(value); });
        listening_ = true;
    }
    // Catches up with a change made while this object was disabled and not listening.
    UpdateAnchor();
}

void ZuNotchAnchor::OnDisable() {
    if (!listening_) return;
    ZuUIManager::Instance().p_updateNotchCallBack().Remove(token_);
    listening_ = false;
}

void ZuNotchAnchor::UpdateAnchor() { SetDisplayNotch(ZuUIManager::Instance().displayNotchValue); }

void ZuNotchAnchor::SetDisplayNotch(float value) {
    // The remembered value starts at 0, so a first value of 0 leaves the offsets from the template
    // untouched.
    if (value == _notchValue) return;
    _notchValue = value;
    // A value of 0.5 gives 50: left-side anchors get x = 50 and right-side ones x = -50.
    const float offset = value * DISPLAY_NOTCH_MAX;
    for (const auto& anchor : _uiAnchorList) {
        if (anchor) StartRoutine(Place(anchor, offset), "Place");
    }
}

// The reference is taken by value so that it outlives the caller's loop across the wait; it is
// tested again afterwards because the anchor may be gone by then.
pf::Routine ZuNotchAnchor::Place(pf::Ref<pf::ui::Anchor> anchor, float offset) {
    using Side = pf::ui::Anchor::Side;
    switch (anchor->side) {
    case Side::BottomLeft:
    case Side::Left:
    case Side::TopLeft: anchor->pixelOffset.x = offset; break;
    case Side::TopRight:
    case Side::Right:
    case Side::BottomRight: anchor->pixelOffset.x = -offset; break;
    default: break;
    }
    co_await pf::NextFrame{};
    if (anchor) anchor->SetEnabled(true);
}
