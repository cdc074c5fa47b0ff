// The matching overlay: the busy guard, the wait's time and tips, the back
// key, the team prepare room, the match made and the cancel, first on the
// manual clock through the slots the sockets call, then against the
// development server's matchmaking and battle peers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/matching/BattleMatchingStrip.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/matching/MatchingSocket.h"
#include "battle/matching/MatchingLobbyScreens.h"
#include "core/app/Roles.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuFirebase.h"
#include "data/records/BattleOptionParam.h"
#include "data/records/PlayModeExtension.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/waiting/ZuUIL_GameWaiting.h"
#include "platform/engine/SystemInfo.h"
#include "platform/ui/Label.h"
#include "tests/lobby/OverlayFixture.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Scene = ZuE_UI_SCENE;
using Part = ZuE_UI_PART;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::PlayModeExtension;
using Answer = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

// Drives the matching overlay through two fixtures. MatchingUITest moves time by hand with Wall
// and Seconds and enters or ends a queue through the registered roles, so a result can be read
// right after the call. MatchingUIServerTest loads a sample into a peer, sends requests through
// the matching socket and steps the engine until the overlay's state changes. Both read the
// outcome from the overlay, the current scene, the recorded boxes and the collected error lines.
// The player info and the UI manager are reached as shared instances, so a test sets the league,
// mode or scene it depends on before it acts.
constexpr const char* kBlockingKey = "{0}을 찾는 중엔\\n이용할 수 없습니다.";

std::string LabelText(pf::SceneObject* root, const std::string& name) {
    pf::SceneObject* object = ZuObjectFinder::FindChild(root, name);
    auto* label = object ? object->GetComponent<pf::ui::Label>() : nullptr;
    return label ? label->Text() : "<none>";
}

class MatchingUITest : public overlaytest::OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        Text(kBlockingKey, "{0}을 찾는 중엔\\n이용할 수 없습니다.");
        overlay->ChangeScene(Scene::L_Lobby, Part::None);
        // The draw is replaced by one that notes its bounds and returns the highest value allowed.
        // The upper bound is excluded, so a request for 1 to 9 gives 8 and the expected tip can be
        // computed from the bound alone.
        matching->SetRandomRange([this](int lo, int hi) {
            ranges.emplace_back(lo, hi);
            return hi - 1;
        });
        // Only lines of the Error level are kept. The view captures this fixture, so it must not
        // stay installed after the test.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
    }
    // Replaces the view with an empty one before the fixture goes away; a later log line would
    // otherwise call into a destroyed object.
    void TearDown() override { ZuFirebase::SetLineView({}); }

    // What the matchmaking socket does on a queue entry.
    void StartQueue(PlayMode mode) {
        // The start is made through the role, not on the overlay itself, so the registration is
        // exercised too. The scene change that follows leaves the caller on the lobby screen; a
        // test about another screen has to change scene after this helper.
        dw::RoleOf<dw::MatchingLobbyScreens>()->StripStartWaiting(static_cast<int>(mode));
        ui().ChangeScene(Scene::L_Lobby, Part::None);
    }
    pf::SceneObject* Strip() const { return matching->p_infoStrip(); }
    // Formats the same key with the mode's name in place of {0}, so the expected message follows
    // the mode that is queued and not the one selected elsewhere.
    std::string BlockingText(PlayMode mode) const {
        return LocalizationDB::StringFormat(kBlockingKey, PlayModeExtension::GetName(mode));
    }
    // Compares whole lines, prefix included, with everything collected since SetUp. The list is
    // not emptied between steps, so a hit says that the line was logged at some point in the test,
    // not by the last call.
    bool Logged(const std::string& line) const {
        return std::find(errors.begin(), errors.end(), line) != errors.end();
    }

    std::vector<std::pair<int, int>> ranges; // the tip draws asked for
    std::vector<std::string> errors;
};

TEST_F(MatchingUITest, TheBusyGuardShowsItsBoxOncePerAskWhileWaiting) {
    EXPECT_FALSE(matching->IsWaiting(true));
    EXPECT_TRUE(box->shown.empty()) << "nothing to block";
    StartQueue(PlayMode::NORMAL);
    EXPECT_FALSE(matching->IsWaiting(false) && !box->shown.empty()) << "asking without the box shows none";
    EXPECT_TRUE(matching->IsWaiting(true));
    EXPECT_TRUE(matching->IsWaiting(true));
    // Two asks with the box give two boxes: a second ask is not swallowed because the first box is
    // still unanswered.
    ASSERT_EQ(box->shown.size(), 2u);
    EXPECT_EQ(box->Last().message, BlockingText(PlayMode::NORMAL));
    EXPECT_EQ(box->Last().title, "알림");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    bool answered = false;
    // Called directly, the popup takes a callback, which runs once its single button is answered.
    matching->ShowBlockingPopUp([&] { answered = true; });
    box->AnswerLast(Answer::ERROR_OK);
    EXPECT_TRUE(answered);
}

TEST_F(MatchingUITest, TheTimeWaitedCountsWholeMinutesAndSeconds) {
    StartQueue(PlayMode::NORMAL);
    EXPECT_EQ(LabelText(Strip(), "Label_WaitingTime"), "00 : 00");
    struct Case {
        double wallSeconds;
        const char* shown;
    };
    // An hour and more keeps counting minutes: the hours are not dropped.
    for (const Case& c : {Case{65, "01 : 05"}, Case{3599, "59 : 59"}, Case{3600, "60 : 00"}, Case{3725, "62 : 05"}}) {
        // The cases give totals since the start of the queue, so the wall clock moves only by the
        // difference: 65, then 3534, 1 and 125 seconds.
        const double already = matching->p_waitingTime().TotalSeconds();
        Wall(c.wallSeconds - already);
        // Runs the overlay so that the label is written again. This second is engine time and adds
        // nothing to the time waited, which comes from the wall clock: after 65 wall seconds the
        // label reads 01 : 05, not 01 : 06.
        Seconds(1.0f);
        EXPECT_EQ(LabelText(Strip(), "Label_WaitingTime"), c.shown) << c.wallSeconds;
    }
    EXPECT_TRUE(Shown(Strip()->transform()->parent()->gameObject(), "MatchingUI_Info"));
}

TEST_F(MatchingUITest, TipsComeFromTheLeaguesGroup) {
    struct Case {
        int league;
        const char* group;
        int bound;
    };
    // Each group is tried at its edges, so moving a border by one league fails here: 5 and 6, 10
    // and 11, 25 and 26 lie on different sides. With the fixture's draw, league 6 asks for 1 to
    // 13, gets 12 and shows the texts of Rabbit/12.
    const Case cases[] = {{0, "Mouse/", 9},         {5, "Mouse/", 9},        {6, "Rabbit/", 13},
                          {10, "Rabbit/", 13},      {11, "Herbivorous/", 54}, {25, "Herbivorous/", 54},
                          {26, "Carnivorous/", 105}, {40, "Carnivorous/", 105}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.league);
        ZuPlayerInfo::Get().p_user()->league = static_cast<Duskwarden::Model::League>(c.league);
        // Emptied for each league so that the size check below counts the draws of one UpdateTip:
        // a single draw has to serve both the title and the text.
        ranges.clear();
        matching->UpdateTip();
        ASSERT_EQ(ranges.size(), 1u);
        EXPECT_EQ(ranges[0], std::make_pair(1, c.bound)) << "1 to the bound, the bound excluded";
        const std::string n = std::to_string(c.bound - 1);
        // The title key and the text key end in the same number. Two separate draws could pair a
        // title with the text of another tip.
        EXPECT_EQ(LabelText(Strip(), "Label_Tip"), std::string("Tip, Tiptype/Title/") + c.group + n + "         " +
                                                       "Tiptype/" + c.group + n);
    }

    // A seeded generator stays inside 1 to 8 for league 0 and reaches both ends.
    ZuPlayerInfo::Get().p_user()->league = static_cast<Duskwarden::Model::League>(0);
    // The fixed seed makes a run repeatable. The engine is held by a shared pointer because the
    // lambda may be copied when it is stored, and the copies must advance one common sequence.
    auto engine = std::make_shared<std::mt19937>(20261229u);
    // uniform_int_distribution includes both of its ends while the overlay's upper bound is
    // excluded, hence hi - 1: 1 to 9 becomes 1 to 8.
    matching->SetRandomRange([engine](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(*engine); });
    std::vector<int> seen;
    // With eight possible values, 400 draws make missing either end practically impossible, so the
    // two checks below do not hang on this particular seed.
    for (int i = 0; i < 400; ++i) {
        matching->UpdateTip();
        const std::string text = LabelText(Strip(), "Label_Tip");
        // The tip's number is what follows the last slash, since the text key stands at the end of
        // the label.
        seen.push_back(std::stoi(text.substr(text.rfind('/') + 1)));
    }
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 1);
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 8);
}

TEST_F(MatchingUITest, ATipEveryFifteenSecondsOnlyOnTheLobbyScreen) {
    StartQueue(PlayMode::RANK);
    // Drops any draw made while the queue started, so that from here on the count belongs to the
    // fifteen-second timer.
    ranges.clear();
    Seconds(14.9f);
    EXPECT_TRUE(ranges.empty());
    Seconds(0.2f);
    EXPECT_EQ(ranges.size(), 1u);
    // Ten seconds of the next interval are used up before the screen changes. After the return,
    // 4.8 more stay short of fifteen and the last 0.3 cross it; a timer that began again from zero
    // would not draw by then.
    Seconds(10.0f);
    ui().ChangeScene(Scene::L_Shop, Part::None);
    EXPECT_FALSE(Shown(Strip(), "TipUI")) << "the tip area shows on the lobby screen only";
    EXPECT_TRUE(Strip()->ActiveSelf());
    // Read after the scene change, so the comparison covers just the thirty seconds spent on the
    // shop screen. Those are two full intervals, enough to show a timer that kept running.
    const float paused = matching->p_timer();
    Seconds(30.0f);
    EXPECT_EQ(ranges.size(), 1u);
    EXPECT_FLOAT_EQ(matching->p_timer(), paused);
    ui().ChangeScene(Scene::L_Lobby, Part::None);
    EXPECT_TRUE(Shown(Strip(), "TipUI"));
    Seconds(4.8f);
    EXPECT_EQ(ranges.size(), 1u) << "the count resumes where it stopped";
    Seconds(0.3f);
    EXPECT_EQ(ranges.size(), 2u);
}

TEST_F(MatchingUITest, StartingTwiceKeepsTheFirstStartAndMode) {
    StartQueue(PlayMode::NORMAL);
    const auto started = matching->p_waitStartTime();
    // Half a minute has to pass first. Without it a second start that overwrote the start time
    // could store the same value and go unnoticed.
    Wall(30);
    // A different mode is passed on purpose, so that keeping the first one is visible. The refused
    // call leaves an error line and touches neither the mode nor the start time.
    matching->OnStartWaiting(PlayMode::RANK);
    EXPECT_TRUE(Logged("[Lobby_WaitingMatch] OnStartWaiting : isWaiting = true"));
    EXPECT_EQ(matching->p_playMode(), PlayMode::NORMAL);
    EXPECT_EQ(matching->p_waitStartTime(), started);
}

TEST_F(MatchingUITest, BackWhileQueuedOnTheLobbyAsksToLeaveEvenWithAWindowOpen) {
    StartQueue(PlayMode::NORMAL);
    // An open window is a second candidate for the back key, which makes the order of the two
    // observable.
    Tap(Find(bar->gameObject(), "BTN_Hamburger"));
    ASSERT_TRUE(bar->p_hamburgerWindow()->ActiveSelf());
    EXPECT_TRUE(overlay->OnBack());
    EXPECT_EQ(box->Last().message, "LOBBY_START_BTN_SP_02");
    EXPECT_EQ(box->Last().title, "나가기");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
    EXPECT_TRUE(bar->p_hamburgerWindow()->ActiveSelf()) << "the matching overlay is asked first";
    box->AnswerLast(Answer::CANCEL);
    EXPECT_TRUE(matching->IsWaiting(false)) << "any answer but OK keeps the queue";

    // The queue is still running after the cancelled question, so the false returned below comes
    // from the screen and not from an idle overlay.
    box->shown.clear();
    ui().ChangeScene(Scene::L_Shop, Part::None);
    EXPECT_FALSE(overlay->OnBack()) << "on another screen the overlay leaves the key alone";
    EXPECT_TRUE(box->shown.empty());
}

TEST_F(MatchingUITest, ATeamPrepareRoomIsBusyWithoutAnyPanel) {
    // StripSetWaiting marks the overlay busy with a mode, where StartQueue's StripStartWaiting
    // also brings up the strip and a panel. A prepare room needs the guard but has no wait to
    // display.
    dw::RoleOf<dw::MatchingLobbyScreens>()->StripSetWaiting(true, static_cast<int>(PlayMode::TEAM));
    ui().ChangeScene(Scene::L_Shop, Part::None);
    EXPECT_TRUE(matching->IsWaiting(false));
    EXPECT_FALSE(Shown(matching->gameObject(), "Anim_Panel"));
    EXPECT_FALSE(Shown(matching->gameObject(), "Anim_Panel_Tournament"));
    EXPECT_FALSE(Strip()->ActiveSelf());
    EXPECT_FALSE(bar->p_mainGoodsRow()->ActiveSelf()) << "the counters wait with the queue";

    Tap(Find(bar->gameObject(), "BTN_Hamburger"));
    Tap(Find(bar->p_hamburgerWindow(), "BTN_Setting"));
    // The count of one also shows that the earlier IsWaiting(false) put up no box.
    ASSERT_EQ(box->shown.size(), 1u) << "the settings entry only shows the blocking box";
    EXPECT_EQ(box->Last().message, BlockingText(PlayMode::TEAM));
    EXPECT_TRUE(bar->p_hamburgerWindow()->ActiveSelf());
}

TEST_F(MatchingUITest, AMatchOpensTheWaitingRoomInItsFirstState) {
    struct Case {
        PlayMode mode;
        Part part;
        int status;
    };
    RegisterLobbyWaiting(); // the room the success opens, as the lobby scene makes it
    dwtest::InstantiateScreensFromRegisteredTemplates();
    // The room has to be registered under its scene before the match is found, because the success
    // changes to that scene and the test then fetches the room from the manager. The two calls
    // above come first, since LoadUI relies on what they set up.
    ui().RegisterSceneUI(Scene::L_GameWaiting, ui().LoadUI(Scene::L_GameWaiting));
    // The team room's pick asks the server for its characters: the team case
    // is MatchingUIServerTest.ATeamQueueEndsInTheTeamPickOfTheWaitingRoom.
    for (const Case& c : {Case{PlayMode::NORMAL, Part::L_GameWaiting_Normal, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ZuPlayerInfo::Get().p_PlayMode = c.mode;
        // The vibration counter is shared by the whole process, so the test compares with the
        // value before the match instead of with one.
        const int vibrations = pf::Handheld::VibrateCount();
        StartQueue(c.mode);
        dw::BattleMatchingStrip* strip = dw::RoleOf<dw::BattleMatchingStrip>();
        ASSERT_NE(strip, nullptr) << "the overlay plays the battle's matching strip";
        strip->MatchFound();
        EXPECT_EQ(ui().p_curUIScene(), Scene::L_GameWaiting);
        EXPECT_EQ(ui().p_curUIPart(), c.part);
        ZuUIL_GameWaiting* room = ui().p_gameWaitingUI<ZuUIL_GameWaiting>();
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(static_cast<int>(room->p_waitRoomStatus()), c.status);
        EXPECT_FALSE(matching->IsWaiting(false));
        // The two flags part here: the wait is over while the matching flag stays. Ending the
        // queue without a match clears both, as the tournament test shows.
        EXPECT_TRUE(matching->p_isMatching()) << "a match leaves the matching flag set";
        EXPECT_FALSE(Strip()->ActiveSelf());
        EXPECT_FALSE(Shown(matching->gameObject(), "Anim_Panel"));
        EXPECT_EQ(pf::Handheld::VibrateCount(), vibrations + 1);

        // Moves the room away from its opening state by hand. If the second success opened the
        // room again, the state would fall back and the check below would see it.
        room->set_p_waitRoomStatus(ZuUIL_GameWaiting::ZuE_STATE::WAIT);
        strip->MatchFound();
        EXPECT_TRUE(Logged("[Lobby_WaitingMatch] OnSuccessMatching : isWaiting = false"));
        EXPECT_EQ(room->p_waitRoomStatus(), ZuUIL_GameWaiting::ZuE_STATE::WAIT) << "a second success changes nothing";
        ui().ChangeScene(Scene::L_Lobby, Part::None);
    }
}

TEST_F(MatchingUITest, EndingATournamentQueueGoesToTheTournamentAndGivesTheCountersBack) {
    StartQueue(PlayMode::TOURNURMENT);
    EXPECT_TRUE(Shown(matching->gameObject(), "Anim_Panel_Tournament"));
    EXPECT_FALSE(Shown(matching->gameObject(), "Anim_Panel"));
    EXPECT_EQ(LabelText(Strip(), "Label_WaitingMatch"), "TOURNAMENT_28");
    // The shop is a screen with counters, so their being hidden here is the queue's doing, and the
    // later jump to the tournament screen cannot be mistaken for staying in place.
    ui().ChangeScene(Scene::L_Shop, Part::None);
    EXPECT_FALSE(bar->p_mainGoodsRow()->ActiveSelf());
    EXPECT_FALSE(Find(bar->gameObject(), "GoodsList")->ActiveSelf());

    matching->OnDisableObjects();
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_Tournament);
    EXPECT_FALSE(matching->IsWaiting(false));
    EXPECT_FALSE(matching->p_isMatching());
    EXPECT_FALSE(Strip()->ActiveSelf());
    EXPECT_TRUE(bar->p_mainGoodsRow()->ActiveSelf());
    EXPECT_TRUE(Find(bar->gameObject(), "GoodsList")->ActiveSelf());

    // By now nothing is waiting, so the second call gets no further than its error line.
    matching->OnDisableObjects();
    EXPECT_TRUE(Logged("[Lobby_WaitingMatch] CancelMatching : isWaiting = false"));
}

TEST_F(MatchingUITest, GivingTheCountersBackKeepsTheRowHiddenOnAScreenWithoutCounters) {
    StartQueue(PlayMode::NORMAL);
    ui().ChangeScene(Scene::L_Collection, Part::None);
    matching->OnDisableObjects();
    // Two switches decide whether counters are seen. The queue gives the list back in any case,
    // while the row inside it follows the current screen, and the collection screen has none.
    EXPECT_TRUE(Find(bar->gameObject(), "GoodsList")->ActiveSelf());
    EXPECT_FALSE(bar->p_mainGoodsRow()->ActiveSelf()) << "no stale counters of an earlier screen";
}

// --- Against the development server ---------------------------------------------------------

class MatchingUIServerTest : public dwtest::RestSessionTest {
protected:
    // The order matters: the peers and the signed-in user are in place before the lobby scene is
    // entered, and the overlay and the socket are fetched after it. A failed ASSERT here keeps the
    // test body from running, so the tests use the pointers without checking them again.
    void SetUp() override {
        dwtest::RestSessionTest::SetUp();
        dwtest::StartInEmptyScene();
        RegisterBattleConnection();
        // Starts the matching peer with an empty script; each test loads its own sample before it
        // enters a queue.
        peer.Load(nlohmann::json::object());
        battlePeer.Load({{"methods", {{"joinMatchedRoom", {{"rstFile", "battle/rooms/joinMatchedRoom.json"}}}}}});
        SignInFreshUser();
        ZuPlayerInfo::Get().p_user()->nickname = "Wren";
        overlaytest::EnterLobbyScene();
        box = overlaytest::RegisterRecordingBox();
        dwtest::LoadTemplateAssetsFromRegistry();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
        ASSERT_NE(overlay, nullptr);
        matching = overlay->p_matchingUI();
        ZuUIManager::Instance().ChangeScene(Scene::L_Lobby, Part::None);
        socket = ZuNetworkManager::Instance().CreateMatchingSocket();
        ASSERT_NE(socket, nullptr);
    }
    // Undoes this fixture's own changes first and leaves the base class for last, since the base
    // owns the server that the peers were built on.
    void TearDown() override {
        ZuFirebase::SetLineView({});
        pf::Time::Reset();
        dwtest::RestSessionTest::TearDown();
    }

    // Replies come over a connection, so their effect cannot be read right after a request. The
    // engine is stepped until the condition holds; a false result means that the cap ran out.
    bool Until(const std::function<bool()>& done, double cap = 5) { return dwtest::StepUntilReal(engine, done, cap); }
    // Looks through the requests the peer received, so it proves that a call left the client and
    // not merely that the overlay changed. A request without a method name reads as "" and does
    // not match.
    bool Got(const std::string& method) const {
        for (const auto& request : peer.Requests())
            if (request.value("mtd", "") == method) return true;
        return false;
    }
    void EnterQueue() {
        socket->EnterNormalMatching(77001, 1200, Duskwarden::Model::BattleOptionParam{}, 3);
        ASSERT_TRUE(Until([&] { return matching->IsWaiting(false); }));
        EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), Scene::L_Lobby);
        EXPECT_TRUE(matching->p_infoStrip()->ActiveSelf());
    }
    // Searches all recorded boxes, not just the last, because another box may have followed the
    // one looked for.
    bool Shown(const std::string& message) const {
        return std::any_of(box->shown.begin(), box->shown.end(), [&](const auto& s) { return s.message == message; });
    }

    // Both peers are built from the base class's server before SetUp runs; SetUp only gives them
    // their scripts.
    dwtest::BattlePeer peer{*server, "matching"};
    dwtest::BattlePeer battlePeer{*server};
    dwtest::RecordingMessageBox* box = nullptr;
    ZuUIL_MatchingUI* matching = nullptr;
    MatchingSocket* socket = nullptr;
    std::vector<std::string> errors;
};

TEST_F(MatchingUIServerTest, LeavingTheQueueGoesThroughExitMatching) {
    peer.LoadSample("queue-wait");
    EnterQueue();
    // The click only asks. The wait ends after the OK below, which is why the box type is checked
    // before it is answered.
    matching->OnClickStopWaitingMatching();
    ASSERT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
    box->AnswerLast(Answer::OK);
    ASSERT_TRUE(Until([&] { return !matching->IsWaiting(false); }));
    EXPECT_TRUE(Got("ExitMatching"));
    bool checked = false;
    // A local copy, so the loop walks one fixed snapshot of the peer's log.
    const nlohmann::json log = peer.Log();
    for (const auto& note : log["rest"]) checked = checked || note["path"] == "/checkRunningBattle";
    EXPECT_TRUE(checked) << "the server is asked whether a battle runs";
    EXPECT_EQ(box->Last().message, "LOBBY_START_BTN_SP_03") << "the lobby screen says the queue was left";
    EXPECT_FALSE(matching->p_infoStrip()->ActiveSelf());
    EXPECT_FALSE(matching->p_isMatching());
}

TEST_F(MatchingUIServerTest, LeavingFromTheGameReadyScreenShowsItsTeamTogetherMode) {
    RegisterLobbyGameReady();
    peer.LoadSample("queue-wait");
    EnterQueue();
    ZuUIManager& ui = ZuUIManager::Instance();
    auto* ready = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UIL_GameReady"))->GetComponent<ZuUIL_GameReady>();
    ASSERT_NE(ready, nullptr);
    ui.RegisterSceneUI(Scene::L_GameReady, ready);
    // Starts on the single-play part, so that ending on the multi-play part is a visible change.
    ui.ChangeScene(Scene::L_GameReady, Part::L_GameReady_SinglePlay);
    const std::size_t boxes = box->shown.size();
    // Cancels without the question, so no box of its own is expected; the count taken before it
    // must stay as it is until the queue has ended.
    matching->CancelMatch();
    ASSERT_TRUE(Until([&] { return !matching->IsWaiting(false); }));
    EXPECT_EQ(ui.p_curUIScene(), Scene::L_GameReady);
    EXPECT_EQ(ui.p_curUIPart(), Part::L_GameReady_MultiPlay);
    EXPECT_EQ(box->shown.size(), boxes) << "the lobby screen's box is for the lobby screen only";
    ASSERT_NE(ready->p_partMultiPlay(), nullptr);
    pf::SceneObject* team = ZuObjectFinder::FindChild(ready->p_partMultiPlay()->gameObject(), "Btn_TeamGame");
    // A missing button leaves this null, and the expectation below then fails instead of the test
    // crashing.
    pf::SceneObject* teamModes = team ? ZuObjectFinder::FindChild(team, "Grid_Btns") : nullptr;
    EXPECT_TRUE(teamModes && teamModes->ActiveSelf()) << "the team modes are unfolded, together chosen";
}

TEST_F(MatchingUIServerTest, ABreakBeforeTheStartIsShownAndLeavesTheLobbyUsable) {
    peer.LoadSample("break-before-start");
    EnterQueue();
    // The test itself cancels nothing. The wait ends through what the peer sends, and the
    // ExitMatching found below is the client's own reaction to it.
    ASSERT_TRUE(Until([&] { return !matching->IsWaiting(false); }));
    EXPECT_TRUE(Shown("SB_FM_023"));
    EXPECT_TRUE(Got("ExitMatching"));
    // Counted after the break's message has been shown, so that only a blocking box could raise
    // it.
    const std::size_t boxes = box->shown.size();
    EXPECT_FALSE(matching->IsWaiting(true)) << "the lobby's actions run again";
    EXPECT_EQ(box->shown.size(), boxes) << "without the blocking box";
}

TEST_F(MatchingUIServerTest, ACompleteNoticeWithoutAHostIsLoggedAndTheQueueGoesOn) {
    peer.LoadSample("queue-complete-no-host");
    EnterQueue();
    const std::string line = "[MatchingSocket] MatchingComplete without a battle host or room key: ignored";
    ASSERT_TRUE(Until([&] { return std::find(errors.begin(), errors.end(), line) != errors.end(); }));
    // One more frame after the log line gives a wrongly accepted notice the chance to take effect
    // before the state is checked.
    engine.Step(0.016f);
    EXPECT_TRUE(matching->IsWaiting(false));
    EXPECT_EQ(Ingame_Socket::instance(), nullptr);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), Scene::L_Lobby);
    EXPECT_EQ(socket->matchingStatus(), MatchingStatus::Matching);
}

TEST_F(MatchingUIServerTest, ATeamQueueEndsInTheTeamPickOfTheWaitingRoom) {
    peer.LoadSample("team-room");
    RegisterLobbyWaiting(); // the room the match opens, as the lobby scene makes it
    dwtest::InstantiateScreensFromRegisteredTemplates();
    ZuUIManager::Instance().RegisterSceneUI(Scene::L_GameWaiting, ZuUIManager::Instance().LoadUI(Scene::L_GameWaiting));
    ZuPlayerInfo::Get().p_PlayMode = PlayMode::TEAM;
    socket->CreateTeamMatchingPrepareRoom(77001, "Wren", 1200, Duskwarden::Model::BattleOptionParam{}, 2);
    // Waits for both members, so the room is complete before the overlay's busy state is read and
    // the team matching is started.
    ASSERT_TRUE(Until([&] { return ZuNetworkManager::Instance().p_teamRoomUserList().size() == 2; }));
    EXPECT_TRUE(matching->IsWaiting(false)) << "the prepare room is busy";
    EXPECT_EQ(matching->p_playMode(), PlayMode::TEAM);
    EXPECT_FALSE(matching->p_infoStrip()->ActiveSelf());

    const int vibrations = pf::Handheld::VibrateCount();
    socket->StartTeamMatching("room-m1");
    ASSERT_TRUE(Until([&] { return ZuUIManager::Instance().p_curUIScene() == Scene::L_GameWaiting; }));
    EXPECT_EQ(ZuUIManager::Instance().p_curUIPart(), Part::L_GameWaiting_TeamRoom);
    ZuUIL_GameWaiting* room = ZuUIManager::Instance().p_gameWaitingUI<ZuUIL_GameWaiting>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->p_waitRoomStatus(), ZuUIL_GameWaiting::ZuE_STATE::SELECT_CHARACTER);
    EXPECT_FALSE(matching->IsWaiting(false));
    EXPECT_TRUE(matching->p_isMatching());
    EXPECT_EQ(pf::Handheld::VibrateCount(), vibrations + 1);

    // The first success came through the socket and the second is given straight to the strip;
    // with the wait over, it must not send the room back to the character pick.
    room->set_p_waitRoomStatus(ZuUIL_GameWaiting::ZuE_STATE::WAIT);
    dw::RoleOf<dw::BattleMatchingStrip>()->MatchFound();
    EXPECT_EQ(room->p_waitRoomStatus(), ZuUIL_GameWaiting::ZuE_STATE::WAIT) << "a second success changes nothing";
}

} // namespace
