// The restricted-area banner and countdown frame by frame on the manual
// clock: the flicker's cycle at normal and fast speed, begin while hidden,
// a second begin, end, a flicker cut short by hiding the banner, the label's
// height per play mode, and the countdown's numbers while the player stays
// in or leaves the warned area.
#include "battle/presentation/alerts/RestrictionAlertControl.h"
#include "battle/presentation/alerts/RestrictionPopupControl.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/Ingame.h"
#include "core/app/GameSceneTypes.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/support/EmptyScene.h"

namespace {

// Small enough to time the 0.05 s colour turn, which takes five of these frames.
constexpr float kAreaAlertStep = 0.01f; // one fixed step per frame
constexpr int kWarnedArea = 7;

// The battle scene loaded, a scripted session (solo mode) and the main HUD,
// whose countdown the alerts read.
struct HudScene {
    void Build(pf::Engine& engine) {
        dwtest::StartInEmptyScene();
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));
        // The scene has to be current before the session and the HUD are built, since the label's
        // height depends on it.
        engine.Step(kAreaAlertStep);
        session = Ingame::InitScenario();
        session->game->mode = 20;
        pf::SceneObject* root = pf::SceneObject::Create("Ingame_Basic");
        Ingame_Basic::BuildTemplate(*root);
        hud = root->GetComponent<Ingame_Basic>();
    }
    Ingame* session = nullptr;
    Ingame_Basic* hud = nullptr;
};

// The player stands in a warned area from the start, so each test varies just the time left, the
// mode or the area.
class AreaAlertTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Matches the fixed step to the frame step, so that routines waiting on either one advance
        // at the same rate.
        pf::Time::SetFixedDeltaTime(kAreaAlertStep);
        // Creates the session, so it has to run before the two lines below write to it.
        scene.Build(engine);
        scene.session->player->currentFieldType = kWarnedArea;
        scene.session->game->reservedRestrictFieldTypes = {kWarnedArea};
        RegisterAreaAlerts();
    }

    // Returns the banner without stepping a frame, so tests can look at it as it is right after
    // being built.
    RestrictionAlertControl* MakeBanner() {
        pf::SceneObject* root = pf::SceneObject::Create("RestrictionAlert");
        RestrictionAlertControl::BuildTemplate(*root);
        return root->GetComponent<RestrictionAlertControl>();
    }
    RestrictionPopupControl* MakePopup() {
        pf::SceneObject* root = pf::SceneObject::Create("RestrictionPopup");
        RestrictionPopupControl::BuildTemplate(*root);
        auto* popup = root->GetComponent<RestrictionPopupControl>();
        engine.Step(kAreaAlertStep); // its set-up, before the first frame
        return popup;
    }
    void Step(float seconds) {
        // Stopping half a step short absorbs the rounding of the summed floats: 0.5 s gives 50
        // frames, where a plain comparison with the end time could give 51.
        for (float t = 0; t < seconds - kAreaAlertStep / 2; t += kAreaAlertStep) engine.Step(kAreaAlertStep);
    }

    pf::Engine engine;
    HudScene scene;
};

// A full cycle is measured from one entry into the red turn to the next.
TEST_F(AreaAlertTest, FlickerCycleFollowsTheTimeLeft) {
    struct Case {
        int left;
        float cycle;
    };
    // 30 and 29 are the two sides of the border: at 30 seconds left the cycle is still the slow
    // one of 4.05 s, at 29 it is the fast one of 0.9 s.
    for (const Case c : {Case{120, 4.05f}, Case{30, 4.05f}, Case{29, 0.9f}, Case{25, 0.9f}}) {
        SCOPED_TRACE(c.left);
        // The time is set before the banner begins, so the speed is right from its first cycle.
        scene.hud->ShowTime(c.left);
        RestrictionAlertControl* banner = MakeBanner();
        banner->begin(false);
        ASSERT_TRUE(banner->isPlaying);
        std::optional<float> firstRed, secondRed, redEnd;
        // Read after begin, so the phase it starts in does not count as a change.
        auto last = banner->phase();
        float t = 0;
        // 1200 frames are 12 s, enough for the first wait and a full slow cycle. A banner that
        // stops flickering ends the loop and fails the assertion below.
        for (int i = 0; i < 1200 && !secondRed; ++i) {
            engine.Step(kAreaAlertStep);
            t += kAreaAlertStep;
            const auto now = banner->phase();
            // The conditional picks the variable to assign: the first entry into red fills
            // firstRed, the next one fills secondRed and ends the loop.
            if (now != last && now == RestrictionAlertControl::Phase::red) (firstRed ? secondRed : firstRed) = t;
            if (now != last && now == RestrictionAlertControl::Phase::waitAtRed && !redEnd) redEnd = t;
            last = now;
        }
        ASSERT_TRUE(firstRed && secondRed && redEnd);
        // Phase changes are seen at frame ends, so the times can be off by some frames. The 0.08 s
        // allowed is eight frames, far less than the gap between the two speeds.
        EXPECT_NEAR(*secondRed - *firstRed, c.cycle, 0.08f);
        // The turn itself takes 0.05 s at both speeds, so the shorter cycle comes from the waits.
        EXPECT_NEAR(*redEnd - *firstRed, 0.05f, 0.025f);
        banner->end();
        pf::Destroy(banner->gameObject());
    }
}

TEST_F(AreaAlertTest, BannerTurnsRedAndBackThenEndRestoresIt) {
    scene.hud->ShowTime(120);
    RestrictionAlertControl* banner = MakeBanner();
    // Differs from the template's white, so a banner that restored a fixed colour would fail.
    const pf::Color start{0.2f, 0.3f, 0.4f, 1.f};
    banner->bg->SetColor(start);
    banner->begin(true);
    EXPECT_EQ(banner->label->Text(), LocalizationDB::LoadText("곧 영구 금지구역이 됩니다."));
    EXPECT_TRUE(banner->label->gameObject()->ActiveSelf());
    // begin saves the current colour, which end puts back later.
    EXPECT_EQ(banner->originColor, start);

    // If it were accepted, the text would change to the temporary wording, and a begin during the
    // red phase would save red as the colour to restore.
    banner->begin(false); // a second begin while flickering changes nothing
    EXPECT_EQ(banner->label->Text(), LocalizationDB::LoadText("곧 영구 금지구역이 됩니다."));

    Step(2.1f); // past the wait and the 0.05 s turn
    EXPECT_EQ(banner->phase(), RestrictionAlertControl::Phase::waitAtRed);
    EXPECT_EQ(banner->bg->GetColor(), banner->targetColor);
    EXPECT_FLOAT_EQ(banner->label->GetColor().a, 1.f);

    banner->end();
    EXPECT_FALSE(banner->isPlaying);
    EXPECT_EQ(banner->bg->GetColor(), start);
    EXPECT_FALSE(banner->label->gameObject()->ActiveSelf());
    // Longer than the 4.05 s cycle, so a routine still running would have recoloured the
    // background by now.
    Step(5.f);
    EXPECT_EQ(banner->bg->GetColor(), start) << "the routine is stopped";

    // After end, begin is accepted again and takes the new wording, unlike the call made while
    // flickering.
    banner->begin(false);
    EXPECT_TRUE(banner->isPlaying);
    EXPECT_EQ(banner->label->Text(), LocalizationDB::LoadText("곧 금지구역이 됩니다."));
}

TEST_F(AreaAlertTest, HiddenBannerStartsNothingAndHidingStopsTheFlicker) {
    RestrictionAlertControl* banner = MakeBanner();
    banner->gameObject()->SetActive(false);
    // begin on a hidden banner is refused as a whole: no playing flag and no text. A flag left set
    // here would block later warnings.
    banner->begin(false);
    EXPECT_FALSE(banner->isPlaying);
    EXPECT_TRUE(banner->label->Text().empty());
    // No begin has saved a colour, so end must leave the background as it is.
    banner->end(); // nothing to restore
    EXPECT_EQ(banner->bg->GetColor(), (pf::Color{1.f, 1.f, 1.f, 1.f}));

    banner->gameObject()->SetActive(true);
    scene.hud->ShowTime(120);
    banner->begin(false);
    Step(2.1f);
    ASSERT_EQ(banner->bg->GetColor(), banner->targetColor);
    // Hiding has to do the work of end: stop the routine, clear the flag and restore the colour.
    // Otherwise the banner would come back red and refuse to begin.
    banner->gameObject()->SetActive(false);
    EXPECT_FALSE(banner->isPlaying);
    EXPECT_EQ(banner->bg->GetColor(), (pf::Color{1.f, 1.f, 1.f, 1.f})) << "not left red";
    banner->gameObject()->SetActive(true);
    banner->begin(false);
    EXPECT_TRUE(banner->isPlaying) << "a later warning flickers again";
}

TEST_F(AreaAlertTest, LabelHeightFollowsThePlayModeInTheBattleSceneOnly) {
    struct Case {
        int mode;
        float y;
    };
    for (const Case c : {Case{20, -40.f}, Case{40, -75.f}, Case{41, -75.f}}) {
        // Set before the banner is built, which reads it then: the height is checked with no frame
        // stepped.
        scene.session->game->mode = c.mode;
        EXPECT_FLOAT_EQ(MakeBanner()->label->transform()->LocalPosition().y, c.y) << c.mode;
    }
    // Outside the battle scene the mode, still 41 here, must have no effect on the label.
    pf::SceneManager::LoadScene(0);
    engine.Step(kAreaAlertStep);
    EXPECT_FLOAT_EQ(MakeBanner()->label->transform()->LocalPosition().y, 0.f) << "kept where the template put it";
}

// Formats the number as the popup does, so the comparison holds in whatever language is loaded.
std::string CountText(int n) { return LocalizationDB::StringFormat("금지구역 {0}초", n); }

TEST_F(AreaAlertTest, CountdownShowsTheLastSecondsWhileInTheWarnedArea) {
    RestrictionPopupControl* popup = MakePopup();
    auto* panel = popup->GetComponent<pf::ui::Panel>();
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.f);

    // 6 is just above the range: the count starts from 5 down, as the next test shows.
    scene.hud->ShowTime(6);
    Step(0.5f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.f) << "six seconds is too early";

    // Sampled halfway between the popup's one-second steps while the HUD
    // counts down with it.
    scene.hud->ShowTime(3);
    // This frame lets the popup see the 3 and start. The half second after it moves the samples
    // away from the moments when the number changes.
    engine.Step(kAreaAlertStep);
    Step(0.5f);
    std::vector<std::string> shown;
    // Each value is what the HUD shows next, set after the sample, so the first sample still
    // belongs to 3. The repeated zeros hold the HUD at 0 while the popup shows its own 0 for a
    // second and then hides.
    for (int left : {2, 1, 0, 0, 0}) {
        // A hidden popup keeps its last text, so the panel's alpha decides whether a number counts
        // as shown.
        shown.push_back(panel->Alpha() > 0.5f ? popup->label->Text() : "");
        scene.hud->ShowTime(left);
        Step(1.f);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{CountText(3), CountText(2), CountText(1), CountText(0), ""}));
}

TEST_F(AreaAlertTest, LeavingTheAreaHidesTheCountdownAfterTheNextNumber) {
    RestrictionPopupControl* popup = MakePopup();
    auto* panel = popup->GetComponent<pf::ui::Panel>();
    scene.hud->ShowTime(5);
    engine.Step(kAreaAlertStep);
    ASSERT_FLOAT_EQ(panel->Alpha(), 1.f);
    EXPECT_EQ(popup->label->Text(), CountText(5));

    // Area 8 is not in the reserved list, so the player is now outside the warned area.
    scene.session->player->currentFieldType = kWarnedArea + 1;
    // 1.5 s crosses one step of the count: the number goes from 5 to 4, and then the popup hides
    // instead of going on to 3.
    Step(1.5f);
    EXPECT_EQ(popup->label->Text(), CountText(4));
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.f) << "hidden without waiting for 0";
    // The HUD still shows 5, which would start a count inside the area, so the area alone keeps
    // the popup hidden.
    Step(2.f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.f) << "outside the warned area no count starts";

    scene.session->player->currentFieldType = kWarnedArea;
    engine.Step(kAreaAlertStep);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.f) << "back in the area, a new count";
    // The player is still in the warned area here, so a time out of range also ends a running
    // count.
    scene.hud->ShowTime(20); // the restriction moved away
    Step(1.5f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.f);
}

TEST_F(AreaAlertTest, EffectLayerShowsTheBannerAndSirenWhileWarned) {
    BuildBackgroundObjects();
    // One frame for the effect layer to set itself up before it is looked up.
    engine.Step(kAreaAlertStep);
    EffectManager* effects = EffectManager::inst();
    ASSERT_NE(effects, nullptr);
    ASSERT_TRUE(effects->restrictionAlert && effects->sirenObject);
    EXPECT_FALSE(effects->sirenObject->ActiveSelf());

    effects->RefreshRestrictionAlert(); // the area notice: the player stands in a warned area
    EXPECT_TRUE(effects->restrictionAlert->isPlaying);
    EXPECT_TRUE(effects->sirenObject->ActiveSelf());

    // With no reserved area left, the same refresh call turns both off again. It compares the
    // session's state each time, so callers need not say whether to start or stop.
    scene.session->game->reservedRestrictFieldTypes.clear();
    effects->RefreshRestrictionAlert();
    EXPECT_FALSE(effects->restrictionAlert->isPlaying);
    EXPECT_FALSE(effects->sirenObject->ActiveSelf());

    // This call sets the alert directly: the banner starts although the reserved list is empty,
    // and the second argument selects the permanent wording.
    effects->SetRestrictionAlert(true, true); // the team revival's move into a forever-restricted area
    EXPECT_EQ(effects->restrictionAlert->label->Text(), LocalizationDB::LoadText("곧 영구 금지구역이 됩니다."));
}

} // namespace
