// The team players view in the built battle scene, frame by frame on the
// manual clock: its place in the HUD's team area, the slots the HUD and the
// request facade call it through, the routing of team logs to the lanes
// and countdowns, and its inertness outside the team modes (the tap that
// moves to a mate is sent to the battle peer: TeamHudPlayersPeerTest).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/PanelAllTeamPlayers.h"
#include "battle/panels/TeamAlert.h"
#include "battle/panels/TeamInventory.h"
#include "battle/panels/TeamPlayerViewEntries.h"
#include "battle/panels/TeamReviveView.h"
#include "battle/panels/TeamViews.h"
#include "battle/panels/items/ItemToolTip.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/BattleSceneBuild.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/TeamContexts.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ModelEnums.h"
#include "data/model/BattleNotifications.h"
#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/ColorMath.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/TextureWidget.h"
#include "tests/battle/EffectLayerScene.h"
#include "tests/battle/TeamHudFixture.h"
#include "tests/support/WidgetTaps.h"

namespace {

using Duskwarden::Model::PlayMode;
using Duskwarden::Model::TeamAlertType;
using Duskwarden::Model::TeamPlayer;
using Duskwarden::Model::TeamPlayerLog;

// Ash is left at the default area 5 while Fox is put in 4, so a test can tell the two apart by
// area alone.
TeamPlayer TeamHudPlayersViewMate(const std::string& name, float hp, int field = 5) { return dwtest::TeamMate(name, hp, field); }

// For most alert types the text is just shown or ignored, but a ReviveStart carries its seconds in
// it, so a test of the countdown must pass a number such as "12.50" in place of the default.
TeamPlayerLog TeamHudPlayersViewLog(TeamAlertType type, const std::string& nickName, const std::string& desc = "text") {
    TeamPlayerLog log;
    log.alertType = type;
    log.nickName = nickName;
    log.desc = desc;
    return log;
}

// The banners a lane shows now.
int Shown(const PanelTeamAlert* lane) {
    // Adds up the banners' own active flags, so a banner that is switched on still counts when the
    // lane above it is hidden.
    int n = 0;
    for (const auto& banner : lane->alertEntries) n += banner->gameObject()->ActiveSelf();
    return n;
}

// The tests share one order: put a session and its mates in place, load the scene, then read the
// view. The engine moves only when a test steps it, so each wait is an exact number of frames. The
// pointers below are borrowed from the session and the scene, and stay null until TeamMatch and
// Load fill them.
class TeamHudPlayersView : public ::testing::Test {
protected:
    void SetUp() override { dwtest::RegisterTeamHudScene(); }
    void TearDown() override {
        // The field table, the session and the mode status are global state that outlives the
        // fixture, so they are put back here or the next test would start with them.
        GameDB::set_fieldType(nullptr);
        if (Ingame::inst()) Ingame::Destroy();
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
    }
    // Has to run before Load, since the view takes its mates and its box from the context when it
    // starts. Tests outside the team modes skip it, and team then stays null.
    TeamGameContext& TeamMatch(PlayMode mode = PlayMode::TEAM) {
        team = &dwtest::StartTeamMatch(mode);
        return *team;
    }
    // The first step lets the loaded scene's objects start before the instance is read. The second
    // does the same for the effect layer, whose assist object can only be put away after that.
    void Load() {
        pf::SceneManager::LoadScene(dwtest::kTeamHudScene);
        engine.Step(0.1f);
        view = PanelAllTeamPlayers::inst();
        // The effect layer, its assist put away until the view plays it.
        effects = fxtest::BuildEffectLayer();
        engine.Step(0.02f);
        // TakeAssists reads this active flag as "an assist was played", so leaving it on would
        // report an effect that no log had caused.
        effects->assistAnimator->gameObject()->SetActive(false);
    }
    // The assist effects the layer played since the last look.
    int TakeAssists() {
        pf::SceneObject* assist = effects->assistAnimator->gameObject();
        if (!assist->ActiveSelf()) return 0;
        EXPECT_TRUE(assist->GetComponent<pf::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
            EffectManager::AssistState));
        assist->SetActive(false);
        return 1;
    }
    // Ash and Fox in a team match, the scene loaded.
    void LoadTwoMates() {
        // The mates go into the context before the scene loads, so the view's first fill already
        // finds them: Ash with 50 health in area 5 as entry 0, Fox with 60 in area 4 as entry 1.
        TeamMatch();
        team->teamPlayers.Set("Ash", TeamHudPlayersViewMate("Ash", 50));
        team->teamPlayers.Set("Fox", TeamHudPlayersViewMate("Fox", 60, 4));
        Load();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->GetView(), nullptr);
    }
    // Needs a built inner view, so it is of use only in team matches, and the index must be one of
    // the three entries.
    TeamPlayerViewEntry& Entry(int i) { return *view->GetView()->ViewEntries()[i].Get(); }
    // The text comes back with its colour markup, which is how the tests see whether an area is
    // highlighted.
    std::string AreaText(int i) {
        return Entry(i).transform()->Find("FieldName")->gameObject()->GetComponent<pf::ui::Label>()->Text();
    }
    // At the default 0.02 s a second takes 50 frames, so Frames(30) lets 0.6 s pass.
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // A team log as the team receiver hands it on: to the view once it is built.
    static void ShowLog(const TeamPlayerLog& log) {
        // Outside the team modes Built gives null and the log is dropped here, so tests can send
        // logs without asking whether there is a view.
        if (PanelAllTeamPlayers* built = PanelAllTeamPlayers::Built("ShowLog")) built->ShowLog(log);
    }

    // Declared first and so destroyed last, after the borrowed pointers below it have gone out of
    // use.
    pf::Engine engine;
    TeamGameContext* team = nullptr;
    PanelAllTeamPlayers* view = nullptr;
    EffectManager* effects = nullptr;
};

TEST_F(TeamHudPlayersView, InATeamMatchTheViewSitsInTheHudsTeamAreaAndFollowsTheContext) {
    LoadTwoMates();
    Ingame_Basic* hud = Ingame_Basic::inst();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(view->transform()->parent(), hud->transform()->Find("TeamPlayers"));
    EXPECT_EQ(Entry(0).UserNickName(), "Ash");
    EXPECT_EQ(Entry(1).UserNickName(), "Fox");
    EXPECT_FALSE(Entry(2).gameObject()->ActiveSelf()) << "two mates, three entries";
    // The entries share the view's single tooltip and hold no copy of their own.
    EXPECT_EQ(Entry(0).ItemTooltip(), view->transform()->Find("ItemToolTip")->gameObject()->GetComponent<ItemToolTip>());

    // Only the changed mate is in the list and the view itself is not called: the context has to
    // pass the news on, and Ash's entry is not part of it.
    team->UpdateTeamPlayer(std::vector<TeamPlayer>{TeamHudPlayersViewMate("Fox", 25, 4)});
    EXPECT_TRUE(Entry(1).IsLowHealth());
    Duskwarden::Model::EnemyInfomation ash;
    // The slayer news is matched to its entry by nickname, the only thing set here that names the
    // mate.
    ash.userNickname = "Ash";
    ash.isSlayer = true;
    team->EnemyFindUpdated(ash);
    EXPECT_TRUE(Entry(0).transform()->Find("TagSlayer")->gameObject()->ActiveSelf());

    // A successful move (the facade's) re-colours the shared area.
    const std::string fox = AreaText(1);
    // A search that may only match at position 0 is a "starts with" test. Fox is in area 4, which
    // is the player's own at this point, so the text opens with the highlight colour.
    EXPECT_EQ(fox.rfind("[00DD13FF]", 0), 0u) << "Fox stands in the player's area";
    // Area 5 is Ash's, so this one call has to take the colour from Fox and give it to Ash.
    view->GetView()->UpdateTeamSameField(5);
    // The opening colour tag is 10 characters long and the closing part 3, so 13 are cut in all: a
    // coloured text of 17 characters leaves the 4 in the middle. The coloured text was saved
    // before the move, because the label no longer holds it here.
    EXPECT_EQ(AreaText(1), fox.substr(10, fox.size() - 13));
    EXPECT_EQ(AreaText(0).rfind("[00DD13FF]", 0), 0u) << "now Ash's area";

    view->Open(true);
    EXPECT_TRUE(view->transform()->Find("CloseBg")->gameObject()->ActiveSelf());
    view->Open(false);
    EXPECT_FALSE(view->transform()->Find("CloseBg")->gameObject()->ActiveSelf());
}

// A finger at each shown mate's entry reaches its tap area, which moves to
// the mate's area; with the view open to be closed, a finger off the
// entries and off the HUD's buttons reaches the area behind the view; an
// open item tooltip's request button is over them all.
TEST_F(TeamHudPlayersView, AFingerReachesEachMatesEntryAndOffThemTheAreaThatClosesTheView) {
    LoadTwoMates();
    pf::Camera* camera = pf::Camera::Main();
    ASSERT_NE(camera, nullptr);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The object must be active all the way up the hierarchy, or the finger test below would
        // fail for a reason that has nothing to do with what covers it.
        pf::SceneObject* touch = Entry(i).transform()->Find("Touch")->gameObject();
        ASSERT_TRUE(touch->ActiveInHierarchy());
        EXPECT_EQ(dwtest::FingerReaches(touch, camera), touch);
    }
    pf::SceneObject* closeBg = view->transform()->Find("CloseBg")->gameObject();
    // Checked before the view is opened, so that the match after Open(true) is known to come from
    // opening it.
    EXPECT_NE(dwtest::FingerReaches(closeBg, camera), closeBg) << "hidden, it takes no touch";
    view->Open(true);
    EXPECT_EQ(dwtest::FingerReaches(closeBg, camera), closeBg);
    EXPECT_EQ(dwtest::FingerReaches(Entry(0).transform()->Find("Touch")->gameObject(), camera),
              Entry(0).transform()->Find("Touch")->gameObject())
        << "the entries stay over the area";

    // An item's tooltip opens beside the mate's entry with its request button over both.
    ItemToolTip* tooltip = view->transform()->Find("ItemToolTip")->gameObject()->GetComponent<ItemToolTip>();
    // Anchored to the second entry, so the button is tested in the place where it has that entry
    // and the open area behind the view to compete with.
    tooltip->Open(1, Entry(1).transform());
    pf::SceneObject* request = tooltip->transform()->Find("Btn_Request")->gameObject();
    ASSERT_TRUE(request->ActiveInHierarchy());
    EXPECT_EQ(dwtest::FingerReaches(request, camera), request);
}

TEST_F(TeamHudPlayersView, TheToggleOpensTheAlertWheelOverItselfAndTheReleaseClosesIt) {
    LoadTwoMates();
    pf::Transform* toggle = view->transform()->Find("Toggle");
    pf::SceneObject* wheel = view->transform()->Find("TeamMassgae")->gameObject();
    // The wheel opens right where the finger already is, so the same press can go on into a
    // choice.
    EXPECT_EQ(wheel->transform()->LocalPosition(), toggle->LocalPosition());
    auto* trigger = toggle->gameObject()->GetComponent<pf::ui::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    // The handler is called directly and no touch exists, which is why the release further down
    // has no selection to send.
    trigger->OnPress(true);
    EXPECT_TRUE(wheel->ActiveSelf());
    Frames(1);
    std::vector<std::string> names;
    for (auto* entry : wheel->GetComponentsInChildren<SelectTeamAlertEntry>())
        names.push_back(entry->desc->Text());
    // The names are compared in child order, so moving an entry in the wheel fails this as surely
    // as renaming one.
    EXPECT_EQ(names, (std::vector<std::string>{"Enemy", "Monster", "RunAway", "Help"}));
    trigger->OnPress(false);
    EXPECT_FALSE(wheel->ActiveSelf());
    Frames(2); // no touch moved: the selection stays none and nothing is sent
}

TEST_F(TeamHudPlayersView, TheTeamBoxFollowsTheContextsBox) {
    TeamMatch();
    // The box is put into the context before loading, so the first check covers the fill at the
    // start with no event raised.
    team->teamPlayers.Set("Ash", TeamHudPlayersViewMate("Ash", 50));
    Duskwarden::Model::TeamInvenBox mine;
    mine.userNum = 1;
    mine.itemCode = 0;
    team->teamInventory.items = {mine};
    Load();
    ASSERT_NE(view, nullptr);
    TeamInventory* box = view->GetTeamInventory();
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->entries.empty());
    EXPECT_TRUE(box->entries[0]->IsDirty()) << "filled when the view starts";
    // The entry is emptied before each of the two later refills. Without that, the content left by
    // the step before would satisfy the next check even if its own path did nothing.
    box->entries[0]->Clear();
    team->UpdateTeamInventory({mine});
    EXPECT_TRUE(box->entries[0]->IsDirty()) << "refilled on OnUpdateTeamInventory";
    box->entries[0]->Clear();
    PanelAllTeamPlayers::Built("UpdateTeamInventory")->UpdateTeamInventory(team->teamInventory.items);
    EXPECT_TRUE(box->entries[0]->IsDirty()) << "and when the HUD hands the inventory over";
}

TEST_F(TeamHudPlayersView, MateLogsReachTheirEntryAndOwnLogsTheOwnLane) {
    LoadTwoMates();
    // Two ways in are compared: ShowLog looks for the mate by nickname, while this one goes
    // straight to the view's own lane.
    const auto showMyLog = [this](const TeamPlayerLog& log) { view->ShowMyLog(log); };

    ShowLog(TeamHudPlayersViewLog(TeamAlertType::Enemy, "Fox"));
    // The log is queued first and its banner appears when the lane is stepped, so the counts are
    // read one frame later.
    Frames(1);
    EXPECT_EQ(Shown(Entry(1).Alert()), 1);
    EXPECT_EQ(Shown(Entry(0).Alert()), 0);
    EXPECT_EQ(Shown(view->MyTeamAlert()), 0);

    auto* dead = Entry(0).transform()->Find("AnimationDead")->gameObject()->GetComponent<pf::ui::SpriteAnimation>();
    ShowLog(TeamHudPlayersViewLog(TeamAlertType::DeadTeamPlayer, "Ash"));
    Frames(1);
    EXPECT_TRUE(dead->gameObject()->ActiveSelf()) << "a mate down plays the dead animation";
    EXPECT_EQ(Shown(Entry(0).Alert()), 1) << "and shows its banner";

    ShowLog(TeamHudPlayersViewLog(TeamAlertType::Help, "Nobody")); // no entry carries that name: dropped
    showMyLog(TeamHudPlayersViewLog(TeamAlertType::Help, "Me"));
    Frames(1);
    EXPECT_EQ(Shown(view->MyTeamAlert()), 1);
    showMyLog(TeamHudPlayersViewLog(TeamAlertType::ReviveStart, "Me", "5"));
    // Twenty frames are 0.4 s, time enough for a wrongly queued banner to be noticed before the
    // queue is read.
    Frames(20);
    EXPECT_EQ(view->MyTeamAlert()->queueAlert.size(), 0u) << "the own revive start shows in no lane";

    // The local player's assist, as the facade passes it: the effect, no banner.
    auto assistBanners = [&] {
        // Banners from the earlier logs may still be on screen in all three lanes, so only those
        // of the Assist type are counted.
        int n = 0;
        for (PanelTeamAlert* lane : {Entry(0).Alert(), Entry(1).Alert(), view->MyTeamAlert()})
            for (const auto& banner : lane->alertEntries)
                n += banner->gameObject()->ActiveSelf() && banner->alertLog.alertType == TeamAlertType::Assist;
        return n;
    };
    // Goes through ShowLog like a mate's log, so it is the nickname that selects the effect over a
    // banner.
    ShowLog(TeamHudPlayersViewLog(TeamAlertType::Assist, "Me"));
    Frames(1);
    EXPECT_EQ(TakeAssists(), 1);
    EXPECT_EQ(assistBanners(), 0);
    ShowLog(TeamHudPlayersViewLog(TeamAlertType::Assist, "Fox"));
    Frames(1);
    EXPECT_EQ(TakeAssists(), 0) << "a mate's assist plays no effect";
    EXPECT_EQ(assistBanners(), 1) << "it shows in Fox's lane";
}

TEST_F(TeamHudPlayersView, ARevivesStartsTheMatesCountdownForTheSecondsItCarries) {
    LoadTwoMates();
    // The two flags say which countdown must run after the log. At most one is set in a row, so a
    // log that started the wrong mate's countdown, or both, is caught.
    const struct {
        const char* nickName;
        const char* desc;
        bool ashRuns, foxRuns;
    } cases[] = {
        {"Fox", "12.50", false, true},
        {"Fox", "12,50", false, false}, // a comma decimal separator: refused
        {"Fox", "soon", false, false},
        {"Fox", "-3", false, false},
        {"Me", "12.50", false, false}, // the local player is in no entry
        {"Ash", "0.5", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nickName << " " << c.desc);
        // Both countdowns are stopped before each row, since the 12.5 s of the first row would
        // otherwise still be running when the refused texts are tried.
        Entry(0).ReviveView()->Reset();
        Entry(1).ReviveView()->Reset();
        ShowLog(TeamHudPlayersViewLog(TeamAlertType::ReviveStart, c.nickName, c.desc));
        EXPECT_EQ(Entry(0).ReviveView()->IsRunning(), c.ashRuns);
        EXPECT_EQ(Entry(1).ReviveView()->IsRunning(), c.foxRuns);
        EXPECT_EQ(Shown(Entry(0).Alert()) + Shown(Entry(1).Alert()), 0) << "a revive start is no banner";
    }
    // The last row left Ash with 0.5 s, and 30 frames of 0.02 s make 0.6 s, just past its end.
    Frames(30);
    EXPECT_FALSE(Entry(0).ReviveView()->IsRunning()) << "half a second later Ash's countdown is over";
}

TEST_F(TeamHudPlayersView, TheNavigatorTabClearsTheLogsAndTheTeamTabRefillsTheEntries) {
    LoadTwoMates();
    Ingame_Basic* hud = Ingame_Basic::inst();
    // One mate's log and one own log are shown first, so that the tab has something to clear in
    // both places.
    ShowLog(TeamHudPlayersViewLog(TeamAlertType::Enemy, "Fox"));
    view->ShowMyLog(TeamHudPlayersViewLog(TeamAlertType::Help, "Me"));
    Frames(1);
    hud->OnClickNavigator();
    EXPECT_FALSE(view->gameObject()->ActiveInHierarchy());
    EXPECT_FALSE(Entry(0).IsDirty());
    EXPECT_FALSE(Entry(1).IsDirty());
    EXPECT_TRUE(view->MyTeamAlert()->queueAlert.empty());

    // Hidden, the own lane only queues; a mate's log finds no entry.
    view->ShowMyLog(TeamHudPlayersViewLog(TeamAlertType::Monster, "Me"));
    ShowLog(TeamHudPlayersViewLog(TeamAlertType::Enemy, "Ash"));
    // Changed while the view is hidden and its entries are empty, so the flicker seen below can
    // only come from the refill reading the context again.
    team->teamPlayers.Set("Fox", TeamHudPlayersViewMate("Fox", 10, 4));
    hud->OnClickTeamPlayers();
    Frames(1);
    EXPECT_EQ(Entry(0).UserNickName(), "Ash");
    EXPECT_EQ(Entry(1).UserNickName(), "Fox");
    EXPECT_TRUE(Entry(1).IsFlickering()) << "refilled with the current record";
    EXPECT_EQ(Shown(view->MyTeamAlert()), 1) << "the queued call shows once the lane is shown";
    // Ash's log came while no entry carried the name. It was dropped, not kept, so the refill does
    // not bring it back.
    EXPECT_EQ(Shown(Entry(0).Alert()), 0);
}

TEST_F(TeamHudPlayersView, ALaneHiddenMidPassShowsItsQueueWhenShownAgain) {
    LoadTwoMates();
    PanelTeamAlert* lane = view->MyTeamAlert();
    for (TeamAlertType type : {TeamAlertType::Enemy, TeamAlertType::Monster, TeamAlertType::RunAway,
                               TeamAlertType::Help})
        view->ShowMyLog(TeamHudPlayersViewLog(type, "Me"));
    Frames(3); // the first banner slides in; the pass waits its interval
    // The lane has to be in the middle of its pass here, or hiding it would interrupt nothing and
    // the test would prove nothing.
    ASSERT_FALSE(lane->IsDone());
    // Off and on again with no frame between: hiding ends the running pass, and showing has to
    // start a new one for the calls still queued.
    lane->gameObject()->SetActive(false);
    lane->gameObject()->SetActive(true);
    EXPECT_FALSE(lane->queueAlert.empty());
    // Three hundred frames are 6 s, enough for the remaining calls to leave the queue one after
    // another.
    Frames(5 * 60);
    EXPECT_TRUE(lane->queueAlert.empty()) << "the pass the hiding ended did not block the lane";
}

TEST_F(TeamHudPlayersView, TheFadeBackFromRedIsShortWhileTheRestrictionIsNear) {
    LoadTwoMates();
    Ingame_Basic* hud = Ingame_Basic::inst();
    // The seconds from the start of the fade back until the picture is its own colour again.
    auto fadeBack = [&](int secondsToRestriction) {
        // The time left is set before the health changes, so that it is already in force when the
        // fade begins.
        hud->ShowTime(secondsToRestriction);
        TeamPlayerViewEntry& fox = Entry(1);
        // Health goes up to 60 first, so that the drop to 20 is a fresh fall into the low range on
        // the second call as well, when the entry is still low from the first.
        fox.UpdateStatus(60.f, 100.f, 3, 4, 1, 0, nullptr);
        Frames(1);
        fox.UpdateStatus(20.f, 100.f, 3, 4, 1, 0, nullptr);
        // The first loop waits for the fade back to begin and the second counts the frames it
        // lasts. Both stop at 500 frames, or 10 s, so a phase that never changes fails the
        // comparison instead of hanging the test.
        int steps = 0;
        while (fox.FlickerPhase() != TeamPlayerStatusViewEntry::Phase::original && steps < 500) Frames(1), ++steps;
        int fade = 0;
        while (fox.FlickerPhase() == TeamPlayerStatusViewEntry::Phase::original && fade < 500) Frames(1), ++fade;
        return fade * 0.02f;
    };
    // With 20 s left the fade takes about 0.45 s, or 22 to 23 frames; with 100 s left it takes 1.5
    // s, or 75 frames. The tolerance of 0.05 s allows for two frames either way.
    EXPECT_NEAR(fadeBack(20), 0.45f, 0.05f);
    EXPECT_NEAR(fadeBack(100), 1.5f, 0.05f);
}

TEST_F(TeamHudPlayersView, OutsideTheTeamModesTheViewHidesAndItsSlotsDoNothing) {
    Ingame* session = Ingame::InitScenario();
    // No team context is made here, so the view has nothing to build its entries from.
    session->game->mode = static_cast<int>(PlayMode::NORMAL);
    Load();
    PanelAllTeamPlayers* hidden = PanelAllTeamPlayers::inst();
    if (hidden) {
        EXPECT_EQ(hidden->GetView(), nullptr);
    }
    ShowLog(TeamHudPlayersViewLog(TeamAlertType::Enemy, "Fox"));
    ShowLog(TeamHudPlayersViewLog(TeamAlertType::ReviveStart, "Fox", "3"));
    view->ShowMyLog(TeamHudPlayersViewLog(TeamAlertType::Help, "Me"));
    // The HUD's calls find no view to act on.
    EXPECT_EQ(PanelAllTeamPlayers::Built("ClearLog"), nullptr);
    EXPECT_EQ(PanelAllTeamPlayers::Built("UpdateTeamInventory"), nullptr);
    EXPECT_EQ(PanelAllTeamPlayers::Built("UpdateTeamSameField"), nullptr);
    // Raised with no team view to answer it: the frames that follow must simply pass.
    session->eventManager->OnUpdateAllTeamPlayers.Raise();
    Frames(5);
    EXPECT_EQ(TakeAssists(), 0);
}

} // namespace
