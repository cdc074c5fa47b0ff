/*
 * Lays two 128-unit bars against the top and bottom edges of the design area, or hides them. Start
 * arranges once; Update compares the current screen size and factor with the remembered ones and
 * arranges again on a difference. Arrange remembers the size, Update the factor. Positions are
 * worked out in the root's UI units and then turned into world positions.
 */
#include "ui/studio/OvikMaskAspect.h"

#include <algorithm>
#include <cmath>

#include "core/log/ZuLogger.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UiRoot.h"

namespace {

// Places a widget on the rectangle (x, y, width, height) of the root's UI
// units, counted from the screen's top-left corner with y downward.
void PlaceOnScreenRect(pf::ui::UiRoot& root, pf::ui::Widget* widget, float x, float y, float width, float height) {
    if (!widget) return;
    const float unitsHigh = float(root.ActiveHeight());
    // The width in units follows from the screen's shape: 720 units high on a 1920x1080 screen is
    // 1280 wide. The lower bound of 1 avoids a division by zero.
    const float unitsWide = unitsHigh * float(pf::Screen::Width()) / float(std::max(pf::Screen::Height(), 1));
    widget->SetDimensions(static_cast<int>(width), static_cast<int>(height));
    const pf::Vector2 p = widget->PivotOffsetValue();
    // Takes the root's origin as the screen centre with y upward. The pivot offset leads from the
    // rectangle's bottom-left corner to the widget's pivot: with 720 units, y 0, height 128 and
    // pivot y 0.5, local y is 360 - 0 - 128 + 64 = 296, the middle of the bar.
    const pf::Vector3 local(-unitsWide * 0.5f + x + p.x * width, unitsHigh * 0.5f - y - height + p.y * height, 0.f);
    widget->transform()->SetPosition(root.transform()->TransformPoint(local));
}

void SetShown(pf::ui::Widget* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

} // namespace

void OvikMaskAspect::Start() {
    pf::ScriptBehaviour::Start();
    Arrange();
}

void OvikMaskAspect::Update() {
    const pf::Vector2 screen(static_cast<float>(pf::Screen::Width()), static_cast<float>(pf::Screen::Height()));
    if (screen.x != originScreenSize.x || screen.y != originScreenSize.y || arrangeFactor != preArrangeFactor) {
        preArrangeFactor = arrangeFactor;
        Arrange();
    }
}

void OvikMaskAspect::Arrange() {
    pf::ui::UiRoot* root = gameObject()->GetComponentInParent<pf::ui::UiRoot>(true);
    if (!root) {
        ZuLogger::LogError("[OvikMaskAspect.Arrange] " + gameObject()->Name() + ": the UI root cannot be found");
        return;
    }
    const int screenW = pf::Screen::Width();
    const int screenH = std::max(pf::Screen::Height(), 1);
    // Stores the raw height, not the clamped one, because Update compares against the raw reading;
    // a clamped 1 would differ from a height of 0 on every frame.
    originScreenSize = pf::Vector2(float(screenW), float(pf::Screen::Height()));
    const float designW = float(std::max(root->manualWidth, 1));
    const float designH = float(std::max(root->manualHeight, 1));
    // A 1920x1080 screen (1.78) with a 1280x800 design (1.6) exceeds it by 0.18, more than the
    // default 0.1, so the bars are hidden. With a 1280x720 design the excess is 0 and they are
    // shown.
    if (arrangeFactor < float(screenW) / float(screenH) - designW / designH) {
        SetShown(top.Get(), false);
        SetShown(bottom.Get(), false);
        return;
    }
    SetShown(top.Get(), true);
    SetShown(bottom.Get(), true);
    // Half of the height beyond the design. Active height 960 and design height 720 give 120: the
    // top bar spans -8 to 120, ending where the design begins, and the bottom bar starts at 840,
    // where it ends.
    const float m = std::fabs(std::nearbyint((float(root->ActiveHeight()) - designH) * 0.5f));
    PlaceOnScreenRect(*root, top.Get(), 0.f, m - 128.f, designW, 128.f);
    PlaceOnScreenRect(*root, bottom.Get(), 0.f, m + designH, designW, 128.f);
}

void OvikMaskAspect::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(top, remap);
    pf::RemapClonedRef(bottom, remap);
}
