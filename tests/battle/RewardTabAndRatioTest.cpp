// Two small helpers of the result screens: the booster detail tab that
// folds its table open and shut, and the aspect stretch by screen ratio.
#include <gtest/gtest.h>

#include "battle/presentation/result/OvikRatioScale.h"
#include "battle/presentation/result/OvikRewardTabButton.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Sprite.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

// The fixture builds by hand the tree the tab expects: a table and a background beside the button,
// and two icons under it. The tests drive the tab by its select and deselect events and judge the
// fold by the table's vertical scale, 0.01 when shut and 1 when open.
class RewardTab : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::SceneObject* parent = pf::SceneObject::Create("Booster");
        for (const char* name : {"boosterTable", "bg"}) {
            pf::SceneObject* folded = pf::SceneObject::Create(name);
            folded->transform()->SetParent(parent->transform(), false);
            auto* tween = folded->AddComponent<pf::ui::TweenScale>();
            tween->from = {1.f, 0.01f, 1.f};
            tween->to = {1.f, 1.f, 1.f};
            tween->duration = 0.2f;
            // The tween stays off until the tab plays it, so movement seen in a test comes from
            // the tab.
            tween->SetEnabled(false);
            tables.push_back(folded);
        }
        pf::SceneObject* button = pf::SceneObject::Create("Tab");
        button->transform()->SetParent(parent->transform(), false);
        for (const char* name : {"detail_open_icon", "detail_close_icon"}) {
            pf::SceneObject* icon = pf::SceneObject::Create(name);
            icon->transform()->SetParent(button->transform(), false);
            icon->AddComponent<pf::ui::Sprite>();
        }
        button->AddComponent<pf::ui::Sprite>();
        button->AddComponent<pf::BoxCollider2D>();
        // The tab is added last, when its siblings and icons already exist. The fixture hands it
        // none of them: it has to find them by name.
        tab = button->AddComponent<OvikRewardTabButton>();
    }
    // A fold lasts 0.2 s, which is 10 frames of 0.02 s. The tests wait 20, so the tween has surely
    // ended.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) pf::Engine::Current()->Step(0.02f);
    }
    float TableHeight() const { return tables[0]->transform()->LocalScale().y; }
    bool OpenIcon() const { return tab->detailOpenIcon->gameObject()->ActiveSelf(); }
    bool CloseIcon() const { return tab->detailCloseIcon->gameObject()->ActiveSelf(); }

    dw::test::CapturedLog log;
    std::vector<pf::SceneObject*> tables;
    OvikRewardTabButton* tab = nullptr;
};

TEST_F(RewardTab, ANewTabStartsShutWithTheOpenIconAndOpensWhenSelected) {
    // The fields are checked with ASSERT because the rest of the test is pointless if the tab did
    // not find its table and background.
    ASSERT_TRUE(tab->boosterTable && tab->backGround);
    EXPECT_TRUE(OpenIcon());
    EXPECT_FALSE(CloseIcon());
    Frames(20);
    EXPECT_NEAR(TableHeight(), 0.01f, 1e-4f);
    EXPECT_NEAR(tables[1]->transform()->LocalScale().y, 0.01f, 1e-4f) << "the background folds with it";

    tab->SelectEvent();
    EXPECT_TRUE(CloseIcon());
    EXPECT_FALSE(OpenIcon());
    Frames(20);
    EXPECT_NEAR(TableHeight(), 1.f, 1e-4f);

    // A second select must leave the icons as they are and not flip them, since the event sets the
    // open state and does not toggle it.
    tab->SelectEvent(); // already open: nothing moves
    EXPECT_TRUE(CloseIcon());
    tab->DeselectEvent();
    EXPECT_TRUE(OpenIcon());
    Frames(20);
    EXPECT_NEAR(TableHeight(), 0.01f, 1e-4f);
    tab->DeselectEvent(); // already shut
    EXPECT_TRUE(OpenIcon());
    EXPECT_FALSE(CloseIcon());
}

TEST(RewardRatio, AWiderScreenStretchesAcrossANarrowerOneUpward) {
    const dw::test::CapturedLog log; // and the engine
    dwtest::StartInEmptyScene();
    auto* stretch = pf::SceneObject::Create("Stretch")->AddComponent<OvikRatioScale>();
    struct Case {
        int w, h;
        float x, y;
    };
    // One axis grows by the ratio between the screen's shape and the reference, and the other
    // stays 1. For 2400 x 1080 that is 2.222 / 1.778 = 1.25 across; for 1024 x 768 it is 1.778 /
    // 1.333 = 1.333 upward.
    const Case cases[] = {
        {1280, 720, 1.f, 1.f},       // the reference ratio
        {2400, 1080, 1.25f, 1.f},    // 20:9
        {1024, 768, 1.f, 4.f / 3.f}, // 4:3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        const pf::Vector3 scale = stretch->ScaleFor(static_cast<float>(c.w), static_cast<float>(c.h));
        EXPECT_NEAR(scale.x, c.x, 1e-5f);
        EXPECT_NEAR(scale.y, c.y, 1e-5f);
        // The z scale is exactly 0, not 1, for each of the sizes.
        EXPECT_EQ(scale.z, 0.f);
    }
    // The screen size is shared by the whole process, so it is kept here and put back at the end.
    // The check between is an EXPECT, which does not leave the test early, so the restore is
    // reached.
    const int width = pf::Screen::Width(), height = pf::Screen::Height();
    pf::Screen::SetSize(2400, 1080);
    // The object was already active when the size changed, so it is switched off and on to make
    // the component apply the new ratio.
    stretch->gameObject()->SetActive(false);
    stretch->gameObject()->SetActive(true);
    EXPECT_NEAR(stretch->transform()->LocalScale().x, 1.25f, 1e-5f) << "applied each time it is shown";
    pf::Screen::SetSize(width, height);
}

} // namespace
