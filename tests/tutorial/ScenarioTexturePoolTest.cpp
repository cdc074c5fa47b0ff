// The scenario pictures' widget pool: which widgets it takes back for a new
// image id and which it never takes, the state an id keeps while it has no
// widget, growth, and the release that forgets every id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/TextureWidget.h"
#include "tutorial/scenario/UITexturePool.h"

namespace {

using Scenario::UITexturePool;
using pf::ui::TextureWidget;

// Works on the pool alone, without the interpreter. No test steps a frame, so every effect seen
// comes from the call just made.
class ScenarioTexturePoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Scenario", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        pf::Screen::SetSize(1280, 720);
        pf::SceneObject* eye = pf::SceneObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        auto* camera = eye->AddComponent<pf::Camera>();
        camera->SetOrthographic(true);
        // The size is half the view's height: 360 for a screen 720 high, and 360 * 1280 / 720 =
        // 640 for half the width. One unit is thus one pixel, and the view runs from -640 to 640
        // and from -360 to 360.
        camera->SetOrthographicSize(360.f);
    }
    void TearDown() override {
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
        pf::SetLogEcho(true);
    }

    // The pool object with `count` widgets, each with an alpha tween that is
    // not running, then the pool on it.
    UITexturePool* MakePool(int count) {
        // The pool component is added last, as it gathers the widgets already under its object.
        // They start at alpha 1 so that a later 0 is the pool's own doing, and the extra inactive
        // child must be left out.
        pf::SceneObject* root = pf::SceneObject::Create("ImgPool");
        for (int i = 0; i < count; ++i) {
            pf::SceneObject* child = pf::CreateChild(*root, "Img" + std::to_string(i));
            auto* widget = child->AddComponent<TextureWidget>();
            widget->SetAlpha(1.f);
            child->AddComponent<pf::ui::TweenAlpha>()->SetEnabled(false);
        }
        pf::SceneObject* hidden = pf::CreateChild(*root, "Hidden");
        hidden->AddComponent<TextureWidget>();
        hidden->SetActive(false);
        return root->AddComponent<UITexturePool>();
    }
    // The widget's place in pool order, found by identity, or -1 when it is not in the pool.
    static int Index(const UITexturePool& pool, const TextureWidget* widget) {
        for (std::size_t i = 0; i < pool.pool.size(); ++i)
            if (pool.pool[i].Get() == widget) return static_cast<int>(i);
        return -1;
    }

    pf::Engine engine;
};

TEST_F(ScenarioTexturePoolTest, ThePoolIsItsActiveWidgetsMadeFreeAndTheScreenIsTheCamerasView) {
    UITexturePool* pool = MakePool(3);
    ASSERT_EQ(pool->pool.size(), 3u) << "an inactive widget is not pooled";
    for (const auto& widget : pool->pool) {
        EXPECT_EQ(widget->gameObject()->Name(), "free");
        EXPECT_EQ(widget->Alpha(), 0.f);
    }
    EXPECT_NEAR(pool->localLeftTop.x, -640.f, 0.01f);
    EXPECT_NEAR(pool->localLeftTop.y, 360.f, 0.01f);
    EXPECT_NEAR(pool->localRightBottom.x, 640.f, 0.01f);
    EXPECT_NEAR(pool->localRightBottom.y, -360.f, 0.01f);

    // The rectangle must lie wholly outside, halves rounded down.
    TextureWidget& probe = *pool->pool[0];
    // The halves are 50 and 20. At x = -690 the right edge is at -640 and still touches the view,
    // at -691 it is outside; vertically 380 still touches and 381 is out.
    probe.SetDimensions(101, 41);
    struct Case {
        float x, y;
        bool out;
    };
    const Case cases[] = {{0, 0, false},       {-690, 0, false},  {-691, 0, true}, {690, 0, false},
                          {691, 0, true},      {0, 380, false},   {0, 381, true},  {0, -381, true},
                          {-2000, -2000, true}};
    for (const Case& c : cases) {
        probe.transform()->SetLocalPosition({c.x, c.y, 0.f});
        EXPECT_EQ(pool->IsOutOfCamera(probe), c.out) << c.x << ", " << c.y;
    }
}

// A widget is taken back when it is off the screen, or transparent with an alpha tween that is not
// running. The test sets up one widget for each way to qualify or not, then asks for more ids than
// the pool can serve.
TEST_F(ScenarioTexturePoolTest, TwentyIdsOnTenWidgetsReuseTheHiddenOnesFirstAndThenGrow) {
    UITexturePool* pool = MakePool(10);
    std::vector<TextureWidget*> claimed;
    // The widgets claimed so far are transparent too, yet each new id gets the next free one: free
    // widgets are used up before any is taken from another id.
    for (int i = 0; i < 10; ++i) claimed.push_back(pool->GetTexture(std::to_string(i)));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Index(*pool, claimed[i]), i);
        EXPECT_EQ(claimed[i]->gameObject()->Name(), "occupid");
    }
    EXPECT_EQ(pool->GetTexture("3"), claimed[3]) << "an id keeps its widget";

    // 0..5 shown on the screen; 6 transparent but fading; 7 transparent
    // without an alpha tween; 8 transparent; 9 shown far off the screen.
    for (int i = 0; i < 6; ++i) claimed[i]->SetAlpha(1.f);
    claimed[6]->gameObject()->GetComponent<pf::ui::TweenAlpha>()->SetEnabled(true);
    // Destroyed immediately because no frame is stepped before the next GetTexture, which must
    // find the component gone.
    pf::DestroyImmediate(claimed[7]->gameObject()->GetComponent<pf::ui::TweenAlpha>());
    claimed[9]->SetAlpha(1.f);
    claimed[9]->SetDimensions(64, 32);
    claimed[9]->transform()->SetLocalPosition({2000.f, 10.f, 0.f});

    EXPECT_EQ(pool->GetTexture("10"), claimed[8]) << "the first widget taken back, in pool order";
    // Widget 9 has alpha 1 and is taken only because it lies off the screen.
    EXPECT_EQ(pool->GetTexture("11"), claimed[9]);
    EXPECT_EQ(claimed[9]->transform()->LocalPosition(), (pf::Vector3{0.f, 0.f, 0.f})) << "the new id's zero state";
    EXPECT_EQ(claimed[9]->Alpha(), 0.f);
    // Shown, as an image method shows what it claimed.
    claimed[8]->SetAlpha(1.f);
    // Both must be shown or the next id would take them back. Widget 9 was moved to the origin for
    // id 11, so it is on the screen now.
    claimed[9]->SetAlpha(1.f);
    for (int i = 12; i < 20; ++i) {
        TextureWidget* grown = pool->GetTexture(std::to_string(i));
        // Ids 10 and 11 were served by old widgets, so id 12 gets the first new one, at index 10,
        // and id 19 the last, at 17.
        EXPECT_EQ(Index(*pool, grown), i - 2) << "nothing else can be taken back: the pool grows";
        EXPECT_EQ(grown->transform()->parent(), pool->transform());
    }
    EXPECT_EQ(pool->pool.size(), 18u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(pool->GetTexture(std::to_string(i)), claimed[i]) << i;

    // The id taken back gets its saved state back on its next widget
    // (transparent: it was made so before it was saved).
    claimed[10 - 2]->SetAlpha(0.f); // the widget of id 10
    // Id 9 had lost its widget to id 11. Its position and size were saved then and are now put on
    // widget 8, just given up by id 10.
    TextureWidget* back = pool->GetTexture("9");
    EXPECT_EQ(back->transform()->LocalPosition(), (pf::Vector3{2000.f, 10.f, 0.f}));
    EXPECT_EQ(back->Width(), 64);
    EXPECT_EQ(back->Height(), 32);
    EXPECT_EQ(back->Alpha(), 0.f);
    EXPECT_EQ(back->gameObject()->Name(), "occupid");
    // 20 ids on 18 widgets: ids 8 and 10 have no widget at the moment, but their saved state stays
    // in the list.
    EXPECT_EQ(pool->managedSpriteList.size(), 20u);
}

// Release resets the pool in two stages: the call itself stops the tweens, hides the widgets and
// forgets the ids, while position, size and colour are zeroed only when a widget is claimed again.
TEST_F(ScenarioTexturePoolTest, ReleasingForgetsEveryIdStopsTheTweensAndGivesTheZeroStateAgain) {
    UITexturePool* pool = MakePool(2);
    TextureWidget* first = pool->GetTexture("bg");
    first->SetDimensions(300, 200);
    first->SetAlpha(1.f);
    auto* fade = first->gameObject()->GetComponent<pf::ui::TweenAlpha>();
    fade->SetEnabled(true);
    pf::tween::DOLocalMove(first->transform(), {50.f, 60.f, 0.f}, 5.f);
    TextureWidget* shown = pool->GetTexture("a");
    shown->SetAlpha(1.f);
    // "bg" and "a" are both shown on the screen, so neither can be taken back and the pool grows
    // from 2 to 3.
    pool->GetTexture("b");
    ASSERT_EQ(pool->pool.size(), 3u);

    pool->ReleaseAllTexture();
    EXPECT_FALSE(fade->Enabled());
    // No frame has run since the 5 s move began, so the release itself put the widget at the
    // move's target.
    EXPECT_EQ(first->transform()->LocalPosition(), (pf::Vector3{50.f, 60.f, 0.f})) << "moves end at their end";
    EXPECT_TRUE(pool->managedSpriteList.empty());
    ASSERT_EQ(pool->pool.size(), 3u) << "grown widgets stay in the pool";
    for (const auto& widget : pool->pool) {
        EXPECT_EQ(widget->gameObject()->Name(), "free");
        EXPECT_EQ(widget->Alpha(), 0.f);
    }

    TextureWidget* again = pool->GetTexture("bg");
    // All widgets are free again, so the first in pool order is handed out, which is the one "bg"
    // had before.
    EXPECT_EQ(again, first);
    // The zero size of a new id is raised to the widget's minimum, so the minimum is what can be
    // read back.
    EXPECT_EQ(again->Width(), again->MinWidth()) << "a fresh id has no size";
    EXPECT_EQ(again->Height(), again->MinHeight());
    EXPECT_EQ(again->transform()->LocalPosition(), (pf::Vector3{0.f, 0.f, 0.f}));
    EXPECT_EQ(again->GetColor(), (pf::Color{0.f, 0.f, 0.f, 0.f}));
}

} // namespace
