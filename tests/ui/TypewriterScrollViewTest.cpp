// The typewriter's scroll view: its position update scrolls to the end the
// content pivot leaves open, and a typewriter writing into it asks for it.
#include "ui/widgets/TypewriterScrollView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Typewriter.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/Widget.h"

namespace {

// An engine with the kit's types on the manual clock, and a clipped panel.
class TypewriterScrollViewTest : public ::testing::Test {
protected:
    TypewriterScrollViewTest() {
        pf::SetLogEcho(false);
        pf::Time::Reset();
        pf::Time::UseManualClock();
        pf::Screen::Reset();
        engine = std::make_unique<pf::Engine>();
        pf::ui::RegisterUiTypes();
    }
    ~TypewriterScrollViewTest() override {
        engine.reset();
        pf::Screen::Reset();
        pf::Time::Reset();
        pf::SetLogEcho(true);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step(1.f / 60.f);
    }
    static pf::ui::Panel* MakePanel(const char* name) {
        return pf::SceneObject::Create(name)->AddComponent<pf::ui::Panel>();
    }
    // A 100 x 100 widget at local (x, y) under `parent`.
    static void Item(const char* name, pf::SceneObject* parent, float x, float y) {
        pf::SceneObject* o = pf::SceneObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        o->AddComponent<pf::ui::Widget>()->SetDimensions(100, 100);
        o->transform()->SetLocalPosition({x, y, 0.f});
    }
    float PanelY() const { return panel->transform()->LocalPosition().y; }

    std::unique_ptr<pf::Engine> engine;
    pf::ui::Panel* panel = nullptr;
    pf::ui::ScrollView* view = nullptr;
};

TEST_F(TypewriterScrollViewTest, ThePositionUpdateScrollsToTheEndTheContentPivotLeavesOpen) {
    // Ten 100 px rows in a 300 x 300 view from the top: the panel starts at
    // y = 100 and is at 800 with the last row at the bottom.
    panel = MakePanel("View");
    panel->SetClipping(pf::ui::Clipping::SoftClip);
    panel->clipSoftness = {0.f, 0.f};
    panel->SetBaseClipRegion({0.f, 0.f, 300.f, 300.f});
    auto* typed = panel->gameObject()->AddComponent<TypewriterScrollView>();
    view = typed;
    typed->movement = pf::ui::ScrollView::Movement::Vertical;
    typed->contentPivot = pf::ui::Pivot::Top;
    for (int i = 0; i < 10; ++i) Item(("Row" + std::to_string(i)).c_str(), panel->gameObject(), 0.f, -100.f * i);
    Step();
    typed->ResetPosition();
    EXPECT_NEAR(PanelY(), 100.f, 0.05f);
    typed->UpdatePosition();
    EXPECT_NEAR(PanelY(), 800.f, 0.05f);
    EXPECT_NEAR(panel->ClipOffset().y, -800.f, 0.05f);
    EXPECT_NEAR(typed->VerticalScrollValue(), 0.f, 1e-4f) << "the scroll bars are left alone";

    // A typewriter that writes into the view asks for the update at each step.
    typed->ResetPosition();
    pf::SceneObject* text = pf::SceneObject::Create("Text");
    auto* label = text->AddComponent<pf::ui::Label>();
    label->SetText("Line one\nLine two");
    auto* typewriter = text->AddComponent<pf::ui::Typewriter>();
    typewriter->scrollView = typed;
    typewriter->ResetToBeginning();
    Step(3);
    EXPECT_NEAR(PanelY(), 800.f, 0.05f);
}

} // namespace
