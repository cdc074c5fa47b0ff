#pragma once
// A clipped panel with a scroll view on it, and helpers to fill it.
#include "platform/ui/ScrollView.h"
#include "tests/platform_ui/CoreFixture.h"

namespace uiscroll {

class ScrollFixture : public uicore::CoreFixture {
protected:
    // A view of `w` x `h` centred on the panel's origin, without soft edges.
    pf::ui::ScrollView* MakeView(pf::ui::ScrollView::Movement movement, float w, float h) {
        panel = MakePanel("View");
        panel->SetClipping(pf::ui::Clipping::SoftClip);
        panel->clipSoftness = {0.f, 0.f};
        panel->SetBaseClipRegion({0.f, 0.f, w, h});
        view = panel->gameObject()->AddComponent<pf::ui::ScrollView>();
        view->movement = movement;
        return view;
    }
    // A 100 x 100 widget at local (x, y) under `parent`.
    pf::SceneObject* Item(const char* name, pf::SceneObject* parent, float x, float y, int w = 100, int h = 100) {
        auto* wd = MakeWidget(name, parent, w, h);
        wd->transform()->SetLocalPosition({x, y, 0.f});
        return wd->gameObject();
    }
    float PanelX() const { return panel->transform()->LocalPosition().x; }
    float PanelY() const { return panel->transform()->LocalPosition().y; }

    pf::ui::Panel* panel = nullptr;
    pf::ui::ScrollView* view = nullptr;
};

} // namespace uiscroll
