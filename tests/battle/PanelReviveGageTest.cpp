// The revive gauge in the built battle scene, frame by frame on the manual
// clock: the team receiver's revival reaches it through the battle UI
// manager; it fills over the revival time and calls back once when full.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/PanelReviveGage.h"
#include "battle/session/BattleSceneBuild.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/support/EmptyScene.h"

namespace {

constexpr float kPanelReviveGageFrame = 0.25f;

class PanelReviveGageTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        RegisterBattlePanels();
        const int scene = static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame);
        pf::SceneManager::RegisterScene(scene, "Ingame", BuildBattleScene);
        pf::SceneManager::LoadScene(scene);
        engine.Step(kPanelReviveGageFrame);
    }
    void TearDown() override { ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE); }

    // The team receiver's call: the gauge of `seconds`, counting its calls.
    void Revive(float seconds, int& calls) {
        IngameUIManager::Instance()->ShwoReviveGage(seconds, "부활중", [&calls] { ++calls; });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kPanelReviveGageFrame);
    }
    PanelReviveGage* Gauge() { return PanelReviveGage::inst(); }
    std::string Text() {
        return Gauge()->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<pf::ui::Label>()->Text();
    }
    bool PictureShown() { return Gauge()->gameObject()->transform()->Find("Texture")->gameObject()->ActiveSelf(); }

    pf::Engine engine;
};

TEST_F(PanelReviveGageTest, TheBattleScenesGaugeFillsOverTheRevivalAndCallsBackOnceWhenFull) {
    ASSERT_NE(IngameUIManager::Instance(), nullptr);
    PanelReviveGage* gauge = Gauge();
    ASSERT_NE(gauge, nullptr) << "hidden under the scene's main camera";
    EXPECT_FALSE(gauge->gameObject()->ActiveSelf());

    // The scene's remembered items, opened by the HUD's button.
    Ingame_RememberBox* box = Ingame_RememberBox::inst();
    ASSERT_NE(box, nullptr);
    box->openPopup();
    int calls = 0;
    Revive(3.f, calls);
    EXPECT_TRUE(gauge->IsOpened());
    EXPECT_EQ(Text(), "부활중...3");
    EXPECT_FALSE(PictureShown()) << "the manager passes no picture";
    Frames(6);
    EXPECT_NEAR(gauge->BarValue(), 0.5f, 1e-4f);
    // A death in the team match closes the popups but keeps the gauge.
    ASSERT_TRUE(box->IsOpened());
    IngamePanelManager::Instance().closeAllPopupPanel(gauge);
    EXPECT_TRUE(gauge->IsRunning());
    Frames(5); // 2.75 s
    EXPECT_FALSE(box->IsOpened()) << "faded out";
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(gauge->IsRunning());
    Frames(1); // 3 s: full
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(gauge->BarValue(), 1.f);
    Frames(1);
    EXPECT_FALSE(gauge->IsOpened()) << "closed once full";
    Frames(8);
    EXPECT_EQ(calls, 1) << "once";
}

TEST_F(PanelReviveGageTest, TheCallbackComesOnTheFrameTheTimeIsReachedAndNotBefore) {
    const struct {
        float seconds;
        int framesBefore; // frames that leave it short
    } cases[] = {
        {1.f, 3},  // full on the fourth frame, exactly at its time
        {1.1f, 4}, // full on the fifth frame, past its time
        {0.f, 0},  // no time: full on its first frame
        {-2.f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        int calls = 0;
        Revive(c.seconds, calls);
        Frames(c.framesBefore);
        EXPECT_EQ(calls, 0);
        Frames(1);
        EXPECT_EQ(calls, 1);
        Frames(2);
    }
}

TEST_F(PanelReviveGageTest, ARunEndedEarlyDropsItsCallback) {
    int replaced = 0, second = 0;
    Revive(2.f, replaced);
    Frames(4);
    Revive(2.f, second);
    Frames(7);
    EXPECT_EQ(second, 0) << "the new run starts from empty";
    Frames(1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(replaced, 0) << "the replaced run never calls";

    // Straight after a full gauge, while it fades out: shown again and run.
    int next = 0;
    Revive(1.f, next);
    Frames(4);
    EXPECT_EQ(next, 1);

    int closed = 0;
    Revive(2.f, closed);
    Frames(2);
    Gauge()->close();
    Frames(10);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(Gauge()->IsRunning());

    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    int afterEnd = 0;
    Revive(1.f, afterEnd);
    EXPECT_FALSE(Gauge()->IsOpened()) << "no gauge once the match has ended";
    Frames(8);
    EXPECT_EQ(afterEnd, 0);
}

TEST_F(PanelReviveGageTest, TheTextCountsTheWholeSecondsLeftDownToOne) {
    int calls = 0;
    Revive(9.5f, calls);
    std::vector<std::string> shown{Text()};
    while (Gauge()->IsRunning()) {
        Frames(1);
        if (shown.back() != Text()) shown.push_back(Text());
    }
    std::vector<std::string> expected;
    for (int n = 10; n >= 1; --n) expected.push_back("부활중..." + std::to_string(n));
    EXPECT_EQ(shown, expected) << "rounded up: 9.5 s left reads 10, the last quarter second 1";
    EXPECT_EQ(calls, 1);

    // A second run counts from its own length, not from the last count.
    Revive(2.f, calls);
    EXPECT_EQ(Text(), "부활중...2");
    Gauge()->UpdateDesc(0.f);
    EXPECT_EQ(Text(), "부활중") << "nothing left: the text alone";
    Gauge()->UpdateDesc(0.01f);
    EXPECT_EQ(Text(), "부활중...1");
}

TEST_F(PanelReviveGageTest, AGivenPictureIsShown) {
    int calls = 0;
    Gauge()->StartProgress(1.f, pf::Texture2D::Create(1, 1), "text", [&calls] { ++calls; });
    EXPECT_TRUE(PictureShown());
    Frames(4);
    EXPECT_EQ(calls, 1);
    IngameUIManager::Instance()->ShwoReviveGage(1.f, "부활중", {});
    EXPECT_FALSE(PictureShown());
    Frames(5); // a run without a callback ends quietly, then fades out
    EXPECT_FALSE(Gauge()->IsOpened());
}

} // namespace
