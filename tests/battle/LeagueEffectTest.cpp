// The league change overlays over the result screen, on the manual clock:
// each step of the promotion and demotion sequences at its time, the
// confirm before and after the sequence's end, the entry into placement,
// and the promotion-series popups.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/presentation/BattlePresentationRegistration.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/presentation/result/IngmeRewardLeft.h"
#include "battle/presentation/result/RankDownEffect.h"
#include "battle/presentation/result/RankUpEffect.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/LeagueRecords.h"
#include "data/records/User.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "ui/UiRegistration.h"
#include "ui/base/UiSound.h"
#include "ui/popup/PopUpControl.h"
#include "ui/popup/PopupBuilders.h"

namespace {

using Duskwarden::Model::League;
using Duskwarden::Model::LeagueExtension;
using Duskwarden::Model::PlayMode;
// Drives the promotion and demotion overlays through a fixture that builds the result screen, both
// overlays and the popup control under one camera. Begin sets the screen's state, resets the clock
// and starts one overlay; RunTo then steps the engine to an absolute time on that clock, so a
// check just before and one just after an event pin its moment. An overlay ends by writing its
// badge into the screen's League sprite, which the tests read and empty to tell a new hand-over
// from an old one. UI sounds are collected in a list that Begin clears.
constexpr float kLeagueEffectStep = 0.02f;

class LeagueEffect : public ::testing::Test {
protected:
    // The order matters: the scene and the registrations come first, then the session and the
    // player's league, then the templates that are loaded by name and built under the camera.
    // Tests that need another league call SetPlayerLeague again before Begin.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterBattleSession();
        RegisterBattlePanels();
        RegisterBattlePresentation();
        dw::SetUiSoundPlayerForTests([this](ZuE_SOUND_FX_TYPE s) { sounds.push_back(s); });
        session = Ingame::InitScenario();
        session->game->gameStatus = GameContext::IngameStatus::Idle;
        session->game->mode = static_cast<int>(PlayMode::RANK);
        SetPlayerLeague(League::HORSE3);
        pf::SceneObject* camera = pf::SceneObject::Create("Camera");
        camera->AddComponent<pf::Camera>();
        camera->SetTag("MainCamera");
        for (const char* name : {"UI/Ingame_Result", "UI/RankUpEffect", "UI/RankDownEffect"})
            pf::BuildTemplate(pf::Resources::Load<pf::Template>(name), camera);
        dwtest::LoadTemplateAssetsFromRegistry();
        PopUpControl::SetInstance(
            pf::BuildTemplate(pf::Resources::Load<pf::Template>("PopUpControl"), camera)->GetComponent<PopUpControl>());
        // One frame passes before the test body starts, so the built objects have been stepped
        // once. This leaves now at 0.02, which does no harm because Begin sets it back to 0.
        Run(kLeagueEffectStep);
    }
    void TearDown() override {
        // The sound callback captures this fixture, so it is replaced by an empty one before the
        // fixture goes away.
        dw::SetUiSoundPlayerForTests({});
        ZuPlayerInfo::Clear();
        if (Ingame::inst()) Ingame::Destroy();
    }
    static void SetPlayerLeague(League league) {
        Duskwarden::Model::User user;
        user.league = league;
        ZuPlayerInfo::Create().Initialize({}, user);
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest whole step: 0.3 s gives 15 steps even if the float
        // division comes out slightly under 15. A target earlier than now gives a negative count,
        // so the loop does not run and time never goes back.
        const int steps = static_cast<int>(seconds / kLeagueEffectStep + 0.5f);
        for (int i = 0; i < steps; ++i) {
            engine.Step(kLeagueEffectStep);
            now += kLeagueEffectStep;
        }
    }
    // Runs to just before `at` (seconds since the effect began), then past it.
    void RunTo(float at) { Run(at - now); }
    static Ingame_Result& Screen() { return *Ingame_Result::inst(); }
    static RankUpEffect& Up() { return *RankUpEffect::Instance(); }
    static RankDownEffect& Down() { return *RankDownEffect::Instance(); }
    // A reference to a missing object counts as not shown. ActiveSelf is the object's own flag, so
    // a hidden parent does not make the answer false.
    static bool Shown(const pf::Ref<pf::SceneObject>& object) { return object && object->ActiveSelf(); }
    // The badge an overlay handed to the screen since the last call, empty
    // when none landed.
    static pf::ui::Sprite& ScreenBadge(const char* path = "League") {
        return *Screen().WidgetLeft()->transform()->Find(path)->gameObject()->GetComponent<pf::ui::Sprite>();
    }
    static std::string TakeHandedBadge() {
        pf::ui::Sprite& badge = ScreenBadge();
        std::string handed = badge.SpriteName();
        badge.SetSpriteName("");
        return handed;
    }
    static std::string BadgeOf(League league) { return LeagueExtension::GetIconName(league); }
    bool Played(ZuE_SOUND_FX_TYPE sound) const {
        for (ZuE_SOUND_FX_TYPE s : sounds)
            if (s == sound) return true;
        return false;
    }
    // The result screen's league change starts (the effect begins at now = 0).
    void Begin(Result_TierState state) {
        Screen().SetResultTierState(state);
        // The demotion flag is set by hand next to the state, as the demotion test requires it at
        // the start and expects it to be cleared by the end.
        Screen().LeagueProperties().isRankDown = state == Result_TierState::RANKDOWN;
        now = 0.f;
        // The sounds and the old badge are cleared before the overlay starts, because the
        // promotion plays its first sound inside the Show call; clearing afterwards would lose it.
        sounds.clear();
        TakeHandedBadge();
        // RANKDOWN alone goes to the demotion overlay. ENTERASSIGN shares the promotion overlay
        // with RANKUP.
        if (state == Result_TierState::RANKDOWN)
            Down().ShowRankDownEffect();
        else
            Up().ShowRankUpEffect();
    }

    pf::Engine engine;
    Ingame* session = nullptr;
    float now = 0.f;
    std::vector<ZuE_SOUND_FX_TYPE> sounds;
};

// The times add up from the start: the animal sound at 0.1 + 1 = 1.1 s, the confirm 2 s later at
// 3.1 s, the automatic close 6 s after that at 9.1 s, and the badge's landing at 10.1 s. Most
// checks sit 0.02 s, one engine step, to either side.
TEST_F(LeagueEffect, APromotionPlaysEachStepAtItsTimeAndClosesByItselfAfterNinePointOneSeconds) {
    Begin(Result_TierState::RANKUP);
    EXPECT_FLOAT_EQ(Up().Alpha(), 1.f);
    EXPECT_TRUE(Played(ZuE_SOUND_FX_TYPE::RESULT_LEAGUE_UP));
    EXPECT_EQ(Up().sprRankIcon->SpriteName(), LeagueExtension::GetIconName(League::HORSE3));
    EXPECT_EQ(Up().lbRankUpDesc->Text(), LocalizationDB::StringFormat("{0}리그로 승급하셨습니다!",
                                                                      LeagueExtension::GetLocalizationName(League::HORSE3)));
    EXPECT_TRUE(Shown(Up().wing));
    EXPECT_FALSE(Shown(Up().objConfirmBtn));

    RunTo(0.3f);
    EXPECT_NEAR(Up().sprRankIcon->transform()->LocalScale().x, RankUpEffect::kGrowScale, 1e-3f);
    RunTo(1.08f);
    EXPECT_FALSE(Played(ZuE_SOUND_FX_TYPE::WAITROOM_READY_HORSE));
    RunTo(1.12f);
    EXPECT_TRUE(Played(ZuE_SOUND_FX_TYPE::WAITROOM_READY_HORSE)) << "the animal of the league, at 0.1 + 1 s";
    RunTo(3.08f);
    EXPECT_FALSE(Shown(Up().objConfirmBtn));
    RunTo(3.12f);
    EXPECT_TRUE(Shown(Up().objConfirmBtn)) << "the confirm at 0.1 + 1 + 2 s";
    RunTo(9.08f);
    EXPECT_FALSE(Up().IsFlying());
    RunTo(9.12f);
    EXPECT_TRUE(Up().IsFlying()) << "the automatic close at 9.1 s";
    EXPECT_FALSE(Shown(Up().objConfirmBtn));
    EXPECT_FALSE(Shown(Up().objBackShade));
    EXPECT_FALSE(Shown(Up().wing));
    RunTo(10.0f);
    EXPECT_EQ(TakeHandedBadge(), "") << "the flight takes 1 s";
    RunTo(10.2f);
    EXPECT_FLOAT_EQ(Up().Alpha(), 0.f);
    EXPECT_EQ(TakeHandedBadge(), BadgeOf(League::HORSE3));
    // The flight's target is transChangeIcon, so equal positions show that the badge arrived and
    // did not stop part way.
    EXPECT_EQ(Up().sprRankIcon->transform()->Position(), Up().transChangeIcon->Position());
    EXPECT_TRUE(Shown(Screen().transEndBtn)) << "the screen has its buttons back";
    EXPECT_FALSE(Screen().IsRankUp());
    EXPECT_EQ(Screen().ResultTierState(), Result_TierState::NORMAL);
}

// The confirm is available from 3.1 s and the automatic close is due at 9.1 s. A confirm at 4 s
// has landed by 5 s, long before that close; one at 8.5 s is still flying when 9.1 s passes. In
// neither case may the wait that was cut short start a second flight.
TEST_F(LeagueEffect, AConfirmStartsTheFlightOnceWhenEverItComes) {
    struct Case {
        const char* what;
        float confirmAt;
    } cases[] = {{"long before the end", 4.f}, {"in the last second of the wait", 8.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin(Result_TierState::RANKUP);
        RunTo(c.confirmAt);
        Up().OnClickCloseRankUpEffect();
        RunTo(c.confirmAt + 0.5f);
        Up().OnClickCloseRankUpEffect(); // again, during the flight
        RunTo(c.confirmAt + 1.2f);
        EXPECT_EQ(TakeHandedBadge(), BadgeOf(League::HORSE3));
        // A second flight begun by the automatic close would land at 10.1 s, so by 12 s its badge
        // would be in the sprite.
        RunTo(12.f);
        EXPECT_EQ(TakeHandedBadge(), "") << "one flight, one hand-over";
        EXPECT_EQ(Up().sprRankIcon->transform()->Position(), Up().transChangeIcon->Position());
    }
}

TEST_F(LeagueEffect, TheEntryIntoPlacementShowsTheUnrankedBadgeAndHandsOverAssigning) {
    SetPlayerLeague(League::FOX5);
    Begin(Result_TierState::ENTERASSIGN);
    // The badge comes from the state, not from the player's league: the player is in FOX5, yet the
    // overlay shows the icon of NONE.
    EXPECT_EQ(Up().sprRankIcon->SpriteName(), LeagueExtension::GetIconName(League::NONE));
    EXPECT_FALSE(Up().sprRankLevelIcon->gameObject()->ActiveSelf());
    EXPECT_EQ(Up().lbRankUpDesc->Text(), LocalizationDB::Dynamic("Promotion_Carnovire_league"));
    // The level mark is switched on by hand, so finding it off after the hand-over proves that the
    // overlay turned it off.
    ScreenBadge("League/Level").gameObject()->SetActive(true);
    RunTo(10.2f);
    EXPECT_EQ(TakeHandedBadge(), BadgeOf(League::NONE));
    EXPECT_FALSE(ScreenBadge("League/Level").gameObject()->ActiveSelf()) << "handed over assigning";

    // A promotion after it shows the level mark again.
    Begin(Result_TierState::RANKUP);
    EXPECT_TRUE(Up().sprRankLevelIcon->gameObject()->ActiveSelf());
}

TEST_F(LeagueEffect, TheUnrankedLeagueHasNoAnimalSoundYetReachesTheConfirm) {
    SetPlayerLeague(League::NONE);
    Begin(Result_TierState::RANKUP);
    RunTo(3.2f);
    // Comparing the whole list at 3.2 s, well past the 1.1 s of the animal sound, shows that
    // nothing else was played. The sequence must still go on to the confirm at 3.1 s.
    EXPECT_EQ(sounds, std::vector<ZuE_SOUND_FX_TYPE>{ZuE_SOUND_FX_TYPE::RESULT_LEAGUE_UP});
    EXPECT_TRUE(Shown(Up().objConfirmBtn));
    RunTo(10.2f);
    EXPECT_EQ(TakeHandedBadge(), BadgeOf(League::NONE));
}

// The player's league is already the new one, HORSE3, and the overlay derives the old one as the
// league above it, HORSE2. The new badge starts at kAboveHeight and lands at 1.8 s, the old one is
// gone by 2.0 s, the automatic close comes at 4.8 s and the flight ends at 5.8 s.
TEST_F(LeagueEffect, ADemotionDropsTheOldBadgeAndClosesByItselfAfterFourPointEightSeconds) {
    Begin(Result_TierState::RANKDOWN);
    ASSERT_TRUE(Screen().IsRankDown());
    EXPECT_EQ(Down().leagueDown_Before, League::HORSE2);
    EXPECT_EQ(Down().leagueDown_After, League::HORSE3);
    EXPECT_EQ(Down().sprRankIcon_Before->SpriteName(), LeagueExtension::GetIconName(League::HORSE2));
    EXPECT_EQ(Down().lbRankDownDesc->Text(), LocalizationDB::StringFormat("{0}리그로 강등되었습니다!",
                                                                          LeagueExtension::GetLocalizationName(League::HORSE3)));
    EXPECT_FLOAT_EQ(Down().sprRankIcon_After->transform()->LocalPosition().y, RankDownEffect::kAboveHeight);

    RunTo(1.78f);
    EXPECT_FALSE(Played(ZuE_SOUND_FX_TYPE::UPGRADE_FAIL));
    EXPECT_FALSE(Shown(Down().objConfirmBtn));
    RunTo(1.82f);
    EXPECT_TRUE(Played(ZuE_SOUND_FX_TYPE::UPGRADE_FAIL)) << "the new badge lands at 1.5 + 0.3 s";
    EXPECT_TRUE(Shown(Down().objConfirmBtn));
    RunTo(2.1f);
    EXPECT_FLOAT_EQ(Down().sprRankIcon_Before->transform()->LocalPosition().y, RankDownEffect::kBelowHeight)
        << "the old badge has dropped away (0.2 s later)";
    RunTo(4.78f);
    EXPECT_FALSE(Down().IsFlying());
    RunTo(4.82f);
    EXPECT_TRUE(Down().IsFlying()) << "the automatic close at 1.5 + 0.3 + 3 s";
    EXPECT_FALSE(Shown(pf::Ref<pf::SceneObject>(Down().sprRankIcon_Before->gameObject())));
    RunTo(5.9f);
    EXPECT_FLOAT_EQ(Down().Alpha(), 0.f);
    EXPECT_EQ(TakeHandedBadge(), BadgeOf(League::HORSE3));
    EXPECT_FALSE(Screen().IsRankDown()) << "the demotion has been shown";
    EXPECT_TRUE(Shown(Screen().transEndBtn));
}

TEST_F(LeagueEffect, AConfirmDuringTheTrembleStopsItAtOnce) {
    Begin(Result_TierState::RANKDOWN);
    // At 2.5 s the new badge has landed (1.8 s) and the automatic close (4.8 s) is still ahead.
    RunTo(2.5f);
    Down().OnClickCloseRankDownEffect();
    EXPECT_TRUE(Down().IsFlying());
    RunTo(3.6f);
    EXPECT_EQ(TakeHandedBadge(), BadgeOf(League::HORSE3)) << "the flight ends 1 s after the confirm";
    EXPECT_EQ(Down().sprRankIcon_After->transform()->Position(), Down().transChangeIcon->Position())
        << "no tremble moves the badge off its place";
    // If the wait were still running, it would close at 4.8 s and hand over a second badge at 5.8
    // s, so 6 s is late enough to see it.
    RunTo(6.f);
    EXPECT_EQ(TakeHandedBadge(), "") << "the stopped tremble closes nothing more";
}

TEST_F(LeagueEffect, TheTopLeaguesDemotionComesFromTheTopLeague) {
    // No league lies above DRAGON1, so the step up that turns HORSE3 into HORSE2 has to stop here
    // and give the same league back.
    SetPlayerLeague(League::DRAGON1);
    Begin(Result_TierState::RANKDOWN);
    EXPECT_EQ(Down().leagueDown_Before, League::DRAGON1) << "capped at the top league";
}

TEST_F(LeagueEffect, ThePromotionSeriesPopupsNameTheirKindAndLeaveTheOverlayHidden) {
    struct Case {
        Result_TierState state;
        const char* title;
    } cases[] = {{Result_TierState::PROMOTIONSTART, "Promotion_System_Start_Title"},
                 {Result_TierState::PROMOTIONFAIL, "Promotion_System_Fail_Title"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        if (c.state == Result_TierState::PROMOTIONSTART)
            Up().ShowTireUpStart(30);
        else
            Up().ShowTireUpFail(70);
        Run(0.3f);
        PopUpControl* popup = PopUpControl::inst();
        ASSERT_TRUE(popup->isOpened());
        EXPECT_EQ(popup->builder()->GetTitle(), LocalizationDB::Dynamic(c.title));
        EXPECT_EQ(popup->builder()->GetButtons({}, {}).size(), 1u);
        EXPECT_FLOAT_EQ(Up().Alpha(), 0.f);
        // The popup is closed and given half a second before the next case; otherwise isOpened
        // could still be true from the previous one.
        popup->ClosePopUp();
        Run(0.5f);
    }
}

TEST_F(LeagueEffect, WithoutTheOverlaysTheScreenGetsItsButtonsAtOnce) {
    // Up() and Down() dereference the instances, so they must not be called once the overlays are
    // destroyed.
    pf::DestroyImmediate(Up().gameObject());
    pf::DestroyImmediate(Down().gameObject());
    Screen().SetEnableButtons(); // the screen finds its parts
    for (Result_TierState state : {Result_TierState::RANKUP, Result_TierState::RANKDOWN}) {
        // The button is hidden before each state, so the last check passes only if the screen
        // itself shows it again. No engine step runs in between: the skip has to bring the buttons
        // back within the call.
        Screen().transEndBtn->SetActive(false);
        Screen().SetResultTierState(state);
        // The screen's own league step, after its reward presentation.
        Screen().Show();
        Screen().OnClickSkip();
        EXPECT_TRUE(Shown(Screen().transEndBtn));
    }
}

} // namespace
