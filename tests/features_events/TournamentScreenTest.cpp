// The tournament screen as the UI manager makes it from its template, with
// the tournament manager's summary: the status watch on a hand-moved clock
// (the turn at the entry deadline, one summary asked for a second later, one
// watch however often the screen redraws, none once the screen is left), the
// player's place, the mode choice, the two parts' leagues, standing and
// history; and the entry check against the development server, which leads
// to the loadout panel and its start text.
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/app/ZuTimer.h"
#include "core/config/ModelEnums.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/events/EventsRegistration.h"
#include "features/events/tournament/ZuTournamentManager.h"
#include "features/events/tournament/ZuUIL_Tournament.h"
#include "features/events/tournament/ZuUIL_TournamentParts.h"
#include "features/events/tournament/ZuUIL_Tournament_SelectMode_Popup.h"
#include "lobby/loadout/ZuUIL_GameReadySetting.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Template.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "tests/features_events/TournamentFixture.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::LeagueBorder;
using Duskwarden::Model::TournamentEntry;
using Duskwarden::Model::TournamentState;
using Mode = Duskwarden::Model::ZuE_TOURNAMENT_MODE;
using Part = ZuE_UI_PART;

// What the development server's summary is between tests.
constexpr const char* kServerDefault =
    R"({"summary": {"tournament": {"mode": 1, "startDtm": 1714521600000}, "stage": 1, "leagueBorder": 1,)"
    R"( "userEntryList": [], "stateList": []}})";

using tournamenttest::kTournamentStartMs;
using tournamenttest::TournamentStart;

class TournamentScreenTest : public tournamenttest::TournamentFixture {
protected:
    void SetUp() override {
        TournamentFixture::SetUp();
        Texts({{"TOURNAMENT_02", "Entry of the {0}"},
               {"TOURNAMENT_03", "Games of the {0}"},
               {"TOURNAMENT_04", "No tournament"},
               {"TOURNAMENT_PRELIMINARY", "preliminary"},
               {"TOURNAMENT_FINAL", "final"},
               {"TOURNAMENT_24", "Place {0}"},
               {"TOURNAMENT_07", "Top {0}%"},
               {"TOURNAMENT_07_1", "not taking part"},
               {"TOURNAMENT_07_2", "placed after stage 1"},
               {"TOURNAMENT_11_2", "second"},
               {"TOURNAMENT_11_4", "to play"},
               {"TOURNAMENT_16", "{0} players"}});
    }
    void TearDown() override {
        dwtest::DevControl(*server, "/_dev/tournament/summary", std::string(kServerDefault));
        TournamentFixture::TearDown();
    }

    ZuTournamentManager& manager() { return ZuTournamentManager::Instance(); }

    // A local summary of a tournament starting at TournamentStart: 30 min
    // of entry and 90 of play a stage, two stages.
    void LocalSummary(std::int32_t stage, std::vector<TournamentEntry> entries = {},
                      LeagueBorder own = LeagueBorder::FOX) {
        TournamentApi::TournamentSummary s = TwoStageSummary(stage);
        s.userEntryList = std::move(entries);
        s.leagueBorder = own;
        KeepSummary(s);
    }
    // The server's summary set, then fetched into the manager.
    void ServerSummary(const std::string& fields) {
        dwtest::DevControl(*server, "/_dev/tournament/summary", "{\"summary\": " + fields + "}");
        bool arrived = false;
        manager().RequestApi_Summary([&] { arrived = true; });
        ASSERT_TRUE(StepUntil([&] { return arrived; }));
    }

    ZuUIL_Tournament* Open() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Tournament, Part::None);
        ZuUIL_Tournament* screen = ZuUIManager::Instance().p_tournament();
        EXPECT_TRUE(screen);
        return screen;
    }
    static std::string StatusTitle(ZuUIL_Tournament* screen) { return Text(screen, "Right_Info/Label_StatusTitle"); }

    // Steps `seconds` of game time in 0.1 s frames, the device clock moving along.
    void Pass(pf::ManualWallClock& clock, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            clock.Advance(pf::TimeSpan::FromMilliseconds(100));
            engine.Step(0.1f);
        }
    }
};

// At the entry deadline the watch sees the status turn at its next read,
// asks for the summary one second after that, once, and the redraw shows
// the games running. Redraws before the turn leave one watch, not several.
TEST_F(TournamentScreenTest, TheStatusTurnsAtTheDeadlineAndOneSummaryIsAskedForASecondLater) {
    SignInFreshUser();
    const pf::DateTime deadline = TournamentStart().AddMinutes(30);
    pf::ManualWallClock clock(deadline.AddMilliseconds(-2500));
    ServerSummary(pf::Format(R"({{"tournament": {{"mode": 1, "startDtm": {0}}}, "stage": 1}})", kTournamentStartMs));
    ZuUIL_Tournament* screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->p_curPart(), Part::L_Tournament_Preliminary);
    EXPECT_EQ(StatusTitle(screen), "Entry of the preliminary");
    EXPECT_TRUE(screen->p_isWatching());
    screen->UpdateData();
    screen->UpdateData();
    MarkRequests();

    // Reads at -1.5 s and -0.5 s still see the entry; +0.5 s sees the turn;
    // the request goes one second later, at +1.5 s.
    Pass(clock, 3.9);
    EXPECT_EQ(Received("/tournament/summary"), 0) << "nothing asked before the extra second";
    EXPECT_EQ(StatusTitle(screen), "Entry of the preliminary") << "the turn's texts wait for the summary";
    ASSERT_TRUE(StepUntil([&] { return StatusTitle(screen) == "Games of the preliminary"; }));
    EXPECT_EQ(Received("/tournament/summary"), 1) << "one watch asked once";
    EXPECT_EQ(screen->p_curPart(), Part::L_Tournament_Preliminary) << "the rules still pick the preliminary part";
    EXPECT_TRUE(screen->p_isWatching()) << "a new watch for the running games";
    Pass(clock, 5);
    EXPECT_EQ(Received("/tournament/summary"), 1) << "no turn, no request";
}

// Before the start the time counts the whole seconds left, the fraction cut:
// 90.6 s shows as 90, never as 91.
TEST_F(TournamentScreenTest, BeforeTheStartTheTimeShowsTheWholeSecondsLeft) {
    SignInFreshUser();
    Texts({{"TOURNAMENT_02_2", "Opens in {0}"}, {"몇분남음", "{0}m"}, {"몇초남음", "{0}s"}});
    pf::ManualWallClock clock(TournamentStart().AddSeconds(-90).AddMilliseconds(-600));
    LocalSummary(1);
    ZuUIL_Tournament* screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(StatusTitle(screen), "No tournament");
    EXPECT_EQ(ZuTimer::GetTimeToString_AutoUseTwoUnit(90, false), "1m 30s");
    EXPECT_EQ(Text(screen, "Right_Info/Label_StatusTime"), "Opens in 1m 30s");
}

TEST_F(TournamentScreenTest, LeavingTheScreenEndsTheWatchAndComingBackStartsANewOne) {
    SignInFreshUser();
    pf::ManualWallClock clock(TournamentStart().AddMinutes(10));
    LocalSummary(1);
    ZuUIL_Tournament* screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->p_isWatching());
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, Part::None);
    EXPECT_FALSE(screen->p_isWatching());
    MarkRequests();
    clock.Advance(pf::TimeSpan::FromMinutes(30)); // past the deadline: a watch would turn
    Pass(clock, 3);
    EXPECT_EQ(Received("/tournament/summary"), 0);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Tournament, Part::None);
    EXPECT_TRUE(screen->p_isWatching());
    EXPECT_EQ(StatusTitle(screen), "Games of the preliminary");
}

TEST_F(TournamentScreenTest, ThePlaceShowsOnceItCountsAndIsDimmedOtherwise) {
    const std::vector<TournamentEntry> placed = {{1, 2, LeagueBorder::FOX, 1}};
    const std::vector<TournamentEntry> unplaced = {{1, 0, LeagueBorder::FOX, 1}};
    struct Case {
        const char* name;
        double minutesFromStart;
        std::int32_t stage;
        std::vector<TournamentEntry> entries;
        std::string rank;
        std::string percent;
        float alpha;
    } cases[] = {
        {"ended, taking part", -10, 1, placed, "Place 12", "Top 24.0%", 1.f},
        {"ended, one entry without a place", -10, 1, unplaced, "not taking part", "", .5f},
        {"stage 2, taking part", 130, 2, placed, "Place 12", "Top 24.0%", 1.f},
        {"stage 1, taking part", 10, 1, placed, "placed after stage 1", "", .5f},
        {"running, not taking part", 10, 1, {}, "not taking part", "", .5f},
    };
    pf::ManualWallClock clock(TournamentStart());
    LocalSummary(1);
    ZuUIL_Tournament* screen = Open();
    ASSERT_TRUE(screen);
    for (const Case& c : cases) {
        clock.Set(TournamentStart().AddMinutes(c.minutesFromStart));
        LocalSummary(c.stage, c.entries);
        manager().p_summary->rank = 12;
        manager().p_summary->totalParticipant = 50;
        screen->UpdateRank();
        EXPECT_EQ(Text(screen, "Label_Rank"), c.rank) << c.name;
        EXPECT_EQ(Text(screen, "Label_RankPercent"), c.percent) << c.name;
        auto* label = At(screen, "Label_Rank")->GetComponent<pf::ui::Label>();
        EXPECT_FLOAT_EQ(label->GetColor().a, c.alpha) << c.name;
    }
}

TEST_F(TournamentScreenTest, TheModeIsChosenOnlyInTheFirstStagesEntryWindow) {
    pf::ManualWallClock clock(TournamentStart().AddMinutes(-5));
    LocalSummary(1);
    ZuUIL_Tournament* screen = Open();
    ASSERT_TRUE(screen);
    struct Case {
        const char* name;
        double minutesFromStart;
        std::int32_t stage;
        const char* box; // none: the popup opens
    } cases[] = {
        {"before the start: ended", -5, 1, "TOURNAMENT_SP_07"},
        {"stage 1's games", 40, 1, "TOURNAMENT_SP_13"},
        {"stage 2's entry", 125, 2, "TOURNAMENT_SP_13"},
        {"stage 1's entry", 10, 1, nullptr},
    };
    for (const Case& c : cases) {
        clock.Set(TournamentStart().AddMinutes(c.minutesFromStart));
        LocalSummary(c.stage);
        box->shown.clear();
        screen->OnClick_Btn_SelectMode();
        if (c.box) {
            ASSERT_EQ(box->shown.size(), 1u) << c.name;
            EXPECT_EQ(box->shown[0].message, c.box) << c.name;
        } else {
            EXPECT_TRUE(box->shown.empty()) << c.name;
        }
    }
    // The popup: four modes in order, the marker over the chosen one; a tap
    // sets the mode and closes the popup.
    auto* popup = ZuUIPopupManager::Instance().p_tournamentSelectMode<ZuUIL_Tournament_SelectMode_Popup>();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->p_modeItems().size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(static_cast<int>(popup->p_modeItems()[i]->p_mode()), i + 1);
    EXPECT_FLOAT_EQ(popup->p_selectObj()->transform()->LocalPosition().x,
                    popup->p_modeItems()[0]->transform()->LocalPosition().x)
        << "the first mode until one is chosen";
    popup->p_modeItems()[2]->OnClick_Btn();
    EXPECT_EQ(manager().p_selectedMode(), Mode::Mage);
    EXPECT_TRUE(popup->p_isClosing());
    Pass(clock, 0.5);
    popup->SetData(std::any{});
    EXPECT_FLOAT_EQ(popup->p_selectObj()->transform()->LocalPosition().x,
                    popup->p_modeItems()[2]->transform()->LocalPosition().x);
}

// The start button queues only while entry is open; the games running or
// no stage running each give their message instead.
TEST_F(TournamentScreenTest, TheStartOutsideTheEntryWindowGivesTheStatusMessage) {
    pf::ManualWallClock clock(TournamentStart().AddMinutes(40));
    LocalSummary(1);
    ZuUIL_Tournament* screen = Open();
    ASSERT_TRUE(screen);
    struct Case {
        double minutesFromStart;
        const char* box;
    } cases[] = {{40, "TOURNAMENT_SP_03"}, {119, "TOURNAMENT_SP_03"}, {120, "TOURNAMENT_SP_07"}, {-1, "TOURNAMENT_SP_07"}};
    for (const Case& c : cases) {
        clock.Set(TournamentStart().AddMinutes(c.minutesFromStart));
        box->shown.clear();
        screen->OnClick_Btn_Start();
        ASSERT_EQ(box->shown.size(), 1u) << c.minutesFromStart;
        EXPECT_EQ(box->shown[0].message, c.box) << c.minutesFromStart;
    }
}

// A mode without its own figures keeps the pictures it had and takes the
// defaults: zero position, 420 x 420, no mirroring.
TEST_F(TournamentScreenTest, AModeOutsideTheFourTakesTheDefaultsAndKeepsThePicture) {
    pf::ManualWallClock clock(TournamentStart().AddMinutes(10));
    LocalSummary(1);
    ZuUIL_Tournament* screen = Open();
    ASSERT_TRUE(screen);
    screen->SetMode(Mode::Doriruru);
    auto* picture = At(screen, "Right_Info/Btn_Mode/Texture_Character")->GetComponent<pf::ui::TextureWidget>();
    ASSERT_TRUE(picture);
    const pf::Texture* doriruru = picture->MainTexture();
    EXPECT_EQ(picture->Width(), 170);
    EXPECT_TRUE(picture->FlipHorizontally());
    screen->SetMode(static_cast<Mode>(7));
    EXPECT_EQ(picture->MainTexture(), doriruru);
    EXPECT_EQ(picture->Width(), 420);
    EXPECT_EQ(picture->Height(), 420);
    EXPECT_FALSE(picture->FlipHorizontally());
    EXPECT_FLOAT_EQ(picture->transform()->LocalPosition().x, 0.f);
}

TEST_F(TournamentScreenTest, LeaguesBelowThePlayersOwnAreLockedAndAllEndTogether) {
    pf::ManualWallClock clock(TournamentStart().AddMinutes(10));
    LocalSummary(1, {}, LeagueBorder::LION);
    for (int league = 1; league <= 4; ++league) // no state of the dragon's league
        manager().p_summary->stateList.push_back(
            TournamentState{static_cast<LeagueBorder>(league), 10 * league, 1000 * league});
    ZuUIL_Tournament* screen = Open();
    ASSERT_TRUE(screen && screen->p_partPreliminary());
    const auto& items = screen->p_partPreliminary()->p_leagueItems();
    ASSERT_EQ(items.size(), 5u);
    const bool locked[] = {true, true, false, false, true}; // the dragon's for want of a state
    const char* prizes[] = {"1,000", "2,000", "3,000", "4,000", "0"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(static_cast<int>(items[i]->GetLeague()), i + 1);
        EXPECT_EQ(Shown(items[i].Get(), "Dim"), locked[i]) << i;
        EXPECT_TRUE(Shown(items[i].Get(), "Dim/Lock") || !locked[i]) << i;
        EXPECT_EQ(Text(items[i].Get(), "Prize/Label_Gold"), prizes[i]) << i;
    }
    EXPECT_EQ(Text(items[1].Get(), "Label_User"), "20 players");

    clock.Set(TournamentStart().AddMinutes(-1));
    screen->p_partPreliminary()->_ChangePart();
    for (const auto& item : items) {
        EXPECT_FALSE(Shown(item.Get(), "Label_User"));
        EXPECT_FALSE(Shown(item.Get(), "Prize"));
        EXPECT_TRUE(Shown(item.Get(), "Dim"));
        EXPECT_FALSE(Shown(item.Get(), "Dim/Lock"));
    }
}

// The final part's history and standing for a player whose preliminary
// place leads on.
TEST_F(TournamentScreenTest, TheFinalPartsHistoryAddsTheChallengeAndKeepsAnUnplacedRank) {
    const std::vector<TournamentEntry> second = {{1, 2, LeagueBorder::WOLF, 1}};
    pf::ManualWallClock clock(TournamentStart().AddMinutes(125)); // stage 2's entry
    LocalSummary(2, second, LeagueBorder::WOLF);
    ZuUIL_Tournament* screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->p_curPart(), Part::L_Tournament_Final);
    ZuUIL_TournamentPart_Final* part = screen->p_partFinal();
    ASSERT_EQ(part->p_history().size(), 2u);
    EXPECT_FALSE(part->p_history()[0].isChallenge);
    EXPECT_TRUE(part->p_history()[1].isChallenge);
    auto rows = part->p_scrollView()->GetItemList<ZuUIL_Tournament_History_Item>(true).value_or(
        std::vector<ZuUIL_Tournament_History_Item*>{});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->p_stageLabel()->Text(), "preliminary");
    EXPECT_EQ(rows[0]->p_rankLabel()->Text(), "second");
    EXPECT_EQ(rows[1]->p_stageLabel()->Text(), "final");
    EXPECT_EQ(rows[1]->p_rankLabel()->Text(), "to play");
    EXPECT_EQ(Text(part, "UserLabel"), "TOURNAMENT_USER_STATE_02") << "the entry window shows the preliminary place";

    // While the final is played its own place decides: none yet, empty.
    clock.Set(TournamentStart().AddMinutes(160));
    LocalSummary(2, {{1, 1, LeagueBorder::WOLF, 1}, {2, 5, LeagueBorder::WOLF, 1}}, LeagueBorder::WOLF);
    part->_ChangePart();
    ASSERT_EQ(part->p_history().size(), 2u);
    EXPECT_TRUE(part->p_history()[1].isFinalStage);
    rows = part->p_scrollView()->GetItemList<ZuUIL_Tournament_History_Item>(true).value_or(
        std::vector<ZuUIL_Tournament_History_Item*>{});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->p_stageLabel()->Text(), "final");
    EXPECT_EQ(rows[1]->p_rankLabel()->Text(), "to play") << "place 5 keeps the text the row had";
    EXPECT_EQ(Text(part, "UserLabel"), "");
}

// The entry check goes to the server with the chosen mode, league and the
// summary's stage; its answer swaps the right side for the loadout panel.
TEST_F(TournamentScreenTest, APassedEntryCheckShowsTheLoadoutAndARefusedOneKeepsTheInfo) {
    SignInFreshUser();
    const std::int64_t now = pf::DateTime::UtcNow().ToUnixTimeMilliseconds();
    ServerSummary(pf::Format(R"({{"tournament": {{"mode": 1, "startDtm": {0}}}, "stage": 1, "leagueBorder": 2}})",
                             now - 5 * 60000));
    ZuUIL_Tournament* screen = Open();
    ASSERT_TRUE(screen);
    MarkRequests();
    screen->StartMatching_First(LeagueBorder::FOX); // below the player's own
    ASSERT_TRUE(StepUntil([&] { return Received("/tournament/lastUpdate") == 1 && !loading->shown; }));
    for (int i = 0; i < 3; ++i) engine.Step(0.1f);
    EXPECT_TRUE(Shown(screen, "Right_Info"));
    EXPECT_FALSE(Shown(screen, "Btn_Start"));

    screen->SetMode(Mode::Zuzed);
    screen->StartMatching_First(LeagueBorder::LION);
    ASSERT_TRUE(StepUntil([&] { return Shown(screen, "Btn_Start"); }));
    EXPECT_FALSE(Shown(screen, "Right_Info"));
    EXPECT_FALSE(Shown(screen, "Part_Preliminary"));
    EXPECT_TRUE(Shown(screen, "UIL_GameReadySetting"));
    EXPECT_EQ(Text(screen, "Btn_Start/Label"), "TOURNAMENT_17");
    EXPECT_EQ(ZuPlayerInfo::Get().p_PlayMode, Duskwarden::Model::PlayMode::TOURNURMENT);
    const pf::JsonValue all = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/requests"));
    std::string body;
    for (std::size_t i = 0; i < all.Size(); ++i)
        if (all.At(i).Get("path").AsString() == "/tournament/lastUpdate") body = all.At(i).Get("body").Dump();
    EXPECT_EQ(pf::JsonValue::Parse(body).Get("t").AsInt64(), 2) << body;
    EXPECT_EQ(pf::JsonValue::Parse(body).Get("lb").AsInt64(), 3) << body;
    EXPECT_EQ(pf::JsonValue::Parse(body).Get("s").AsInt64(), 1) << body;

    // The panel's close: back to the info view.
    screen->p_gameReadySetting()->OnClick_Btn_Close();
    EXPECT_TRUE(Shown(screen, "Right_Info"));
    EXPECT_TRUE(Shown(screen, "Part_Preliminary"));
    EXPECT_FALSE(Shown(screen, "Btn_Start"));
}

// In the final the preliminary place names the start: first place
// "TOURNAMENT_17", another "TOURNAMENT_18".
TEST_F(TournamentScreenTest, TheFinalsStartTextFollowsThePreliminaryPlace) {
    SignInFreshUser();
    const std::int64_t now = pf::DateTime::UtcNow().ToUnixTimeMilliseconds();
    for (const auto& [ranking, text] : std::vector<std::pair<int, const char*>>{{2, "TOURNAMENT_18"}, {1, "TOURNAMENT_17"}}) {
        ServerSummary(pf::Format(R"({{"tournament": {{"mode": 1, "startDtm": {0}}}, "stage": 2, "leagueBorder": 2,)"
                                 R"( "userEntryList": [{{"stg": 1, "rk": {1}, "lb": 2, "tm": 1}}]}})",
                                 now - 125 * 60000, ranking));
        ZuUIL_Tournament* screen = Open();
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->p_curPart(), Part::L_Tournament_Final) << ranking;
        screen->StartMatching_Second();
        ASSERT_TRUE(StepUntil([&] { return Shown(screen, "Btn_Start"); })) << ranking;
        EXPECT_EQ(Text(screen, "Btn_Start/Label"), text) << ranking;
        screen->ClosedGameReadySetting();
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, Part::None);
    }
}

} // namespace
