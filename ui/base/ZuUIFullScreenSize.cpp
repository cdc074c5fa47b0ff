/*
 * Enlarges a backdrop once, in Awake, through its widget's size if it has one and through its
 * transform's scale otherwise.
 */
#include "ui/base/ZuUIFullScreenSize.h"

#include <algorithm>

#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widget.h"

void ZuUIFullScreenSize::Awake() {
    const float width = float(pf::Screen::Width());
    const float height = float(pf::Screen::Height());
    if (width <= 0.f || height <= 0.f) return;
    const float qx = 1280.f / width;
    const float qy = 720.f / height;
    // The larger quotient keeps both sides covered: a 2400 x 1080 screen gives 0.533 and 0.667, so
    // the widget becomes 1600 x 720.
    const float ratio = std::max(qx, qy);
    // Sprites and textures are widgets of the kit: one sizing serves all.
    if (auto* widget = GetComponent<pf::ui::Widget>()) {
        widget->SetWidth(int(ratio * width));
        widget->SetHeight(int(ratio * height));
        return;
    }
    // On that same screen k is 0.533 + 1, and the scale is multiplied by about 1.543.
    const float k = ratio > 1.f ? ratio : std::min(qx, qy) + 1.f;
    transform()->SetLocalScale(transform()->LocalScale() * (k + 0.01f));
}
