// The main battle HUD as a whole, in the battle scene, frame by frame on the
// manual clock: what creation finds and sets, the first-frame set-up of solo
// and team games, the tabs of the top bar, the start of the game, giving up
// with and without a server, the prison camp's no-move poll and the cutout
// layout. What the HUD sends goes through the battle facade to the
// development server's battle peer; the intro is the battle's own.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/connection/messages/IngameRequest.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/ChattingManager.h"
#include "battle/panels/Ingame_AliveList.h"
#include "battle/panels/Ingame_Emoji.h"
#include "battle/presentation/IntroEffect.h"
#include "battle/session/BattleSceneBuild.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/facade/BattleTutorial.h"
#include "battle/session/hud/BattleKeyControl.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/Ingame.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/Hooks.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "data/model/DeadReasonResult.h"
#include "data/model/MatchSideRecords.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tests/battle/BattleScenePanels.h"
#include "tests/battle/BattleRoleDoubles.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"
#include "ui/UiRegistration.h"
#include "ui/lobbykit/LobbyCustomAnchor.h"
#include "ui/popup/PopUpControl.h"
#include "ui/popup/PopupBlocks.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using Duskwarden::Model::DeadReasonResult;
using Duskwarden::Model::MyInfoData;

// The same number registers the scene builder in SetUp and loads the scene in LoadBattle().
constexpr int kIngameScene = static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame);
// Seconds per frame for the tests that count frames: a three-second poll takes 30 frames, the
// message line's half-second fade five.
constexpr float kFrame = 0.1f;

// Each key doubles as its translated text, so the tests compare what is on screen with the key
// itself.
const std::vector<std::string> kTexts = {
    "{0}명", "통로가 개방되었습니다.", "알림", "게임을 종료하시겠습니까?", "at1_mission_popup_quit1",
    "at1_mission_popup_quit2", "메이지가 당신을 지켜보고 있습니다.", "당장 지하통로에서 벗어나세요!"};

std::shared_ptr<MyInfoData> Join(const std::string& json) {
    return std::make_shared<MyInfoData>(pf::FromJson<MyInfoData>(json));
}

// A solo or team join of the player "Me"; area and death count as given.
std::string JoinJson(int mode, int fieldType, int deadCount, bool slayer = false) {
    // The player appears twice under the same nickname: in the list of all players, where the
    // slayer flag sits, and as the own character, which carries the death count in "ddc". The
    // names must stay equal, as the slayer tag is looked up by the player's own name.
    return R"({"mode":)" + std::to_string(mode) + R"(,"teamNumber":1,"fieldType":)" + std::to_string(fieldType) +
           R"(,"allInformations":[{"unn":"Me","lvl":1,"sly":)" + (slayer ? "true" : "false") +
           R"(}],"fieldCharacter":{"unn":"Me","cls":1,"ddc":)" + std::to_string(deadCount) + R"(,"cha":{"lvl":1}}})";
}

// LoadBattle() makes the session and the scene, Connect() adds the socket and the peer. A test may
// call them in either order, since the socket object outlives a scene change, and it calls
// Connect() only if the HUD has to talk to a server.
class IngameBasicTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        dwtest::AnswerPingsAtOnce();
        RegisterUi();
        RegisterBattleSession();
        // LoadScene() in LoadBattle() finds the builder under this number, so the scene must be
        // registered before any test body runs.
        pf::SceneManager::RegisterScene(kIngameScene, "Ingame", BuildBattleScene);
        std::vector<LocalizationDataRawData> records;
        // All sixteen columns hold the key, so the text is the same whichever column the chosen
        // language reads.
        for (const std::string& key : kTexts) records.push_back({key, std::vector<std::string>(16, key)});
        LocalizationDB::localData.clear();
        LocalizationDB::LoadDB(SupportLanguage::Korean, records);
        // The callback holds this fixture's address and fills `lines`; TearDown takes it out again
        // before the fixture goes.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        // The setting lives in a shared instance and the cutout tests turn it on, so each test
        // starts by turning it off.
        ZuUserConfig::Instance().SetDisplayCutout(false);
        // The popup builds its blocks from their templates.
        dwtest::LoadTemplateAssetsFromRegistry();
        // Starting from NONE makes the PLAYING seen after a load a result of the load itself.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        // Both roles point at members of this fixture, which is why TearDown sets them back to
        // null.
        dw::SetRole<dw::BattleKeyControl>(&keyControl);
        dw::SetRole<dw::BattleTutorial>(&tutorial);
    }
    void TearDown() override {
        // Some tests destroy the session themselves at the end of a case, and one never makes any.
        if (Ingame::inst()) Ingame::Destroy();
        ZuFirebase::SetLineView({});
        LocalizationDB::ResetForTests();
        dw::SetRole<dw::BattleKeyControl>(nullptr);
        dw::SetRole<dw::BattleTutorial>(nullptr);
    }

    // The battle scene loaded, its HUD created and through its first frame.
    Ingame_Basic* LoadBattle(const std::string& join) {
        // The session must exist before the scene loads, because the HUD looks for it while it is
        // created. An empty join skips it on purpose, for the HUD without a session.
        if (!join.empty()) Ingame::Init(Join(join));
        // Subscribed before the scene loads, so lines written during creation are caught too. Each
        // load has a new session and needs its own subscription.
        if (Ingame::inst()) Ingame::inst()->eventManager->OnActionLog.Subscribe(
            [this](AllLogType, const std::string& text, const std::string&) { actionLog.push_back(text); });
        pf::SceneManager::LoadScene(kIngameScene);
        // Two frames take the HUD through its first-frame set-up before a test looks at it.
        Steps(2);
        return Ingame_Basic::inst();
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }
    // Rounded to whole frames: 2.9 s is 29 frames, also when the float division comes out slightly
    // below that.
    void StepSeconds(float seconds) { Steps(static_cast<int>(seconds / kFrame + 0.5f)); }

    // The battle facade beside its client on a socket object that outlives
    // the scene, connected to the battle peer playing `scenario` (a socket of
    // an earlier call goes first). `fromLobby`: a match entered from the
    // lobby, where the intro plays. The wall clock stands still, so a request
    // the peer leaves unanswered is never overdue.
    void Connect(const std::string& scenario, bool fromLobby = false) {
        // Removed at once rather than at the end of a frame, so the old client and facade are gone
        // before the new ones are created.
        if (client) pf::DestroyImmediate(client->gameObject());
        peer.Load(nlohmann::json::parse(scenario));
        // Created once per test and kept by later calls, so a second Connect() does not move the
        // clock.
        if (!wallClock) wallClock.emplace(pf::WallClock::SystemUtcNowTicks());
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket");
        client = object->AddComponent<IngameClient>();
        // The facade is added after its client, on the same object. The flag decides whether the
        // start of the game has an intro to wait for.
        object->AddComponent<Ingame_Socket>()->SetStartAtLobby(fromLobby);
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        // The callback writes to a local variable, so the wait happens here, before that variable
        // goes out of scope.
        ASSERT_TRUE(StepUntil([&] { return connected; }));
    }
    // Frames of the socket tests, until the condition holds (a few seconds of
    // real time at most).
    bool StepUntil(const std::function<bool()>& done) { return dwtest::StepUntilReal(engine, done); }
    static std::size_t CountOf(const std::vector<std::string>& methods, const std::string& method) {
        return static_cast<std::size_t>(std::count(methods.begin(), methods.end(), method));
    }
    // Until the peer has n requests of that method and the client waits for
    // no reply (the last one has been applied).
    bool Answered(const std::string& method, std::size_t n) {
        // Both halves are needed: the peer counts a request when it arrives, while the HUD has
        // changed only once the client has taken the reply and dropped the request from its list.
        return StepUntil(
            [&] { return CountOf(peer.RequestMethods(), method) >= n && client->PendingRequests().empty(); });
    }
    // The prison camp's checks the client has sent, once the peer has them
    // all; the peer leaves them unanswered, so each one sent is still pending.
    std::size_t ChecksSent() {
        // Counts from the client's side first and then compares with the peer. This works only
        // with a peer that stays silent, since an answered check would leave the pending list and
        // the two counts would differ.
        std::size_t sent = 0;
        for (const auto& request : client->PendingRequests()) sent += request->RequestMethod() == "checkNoMove";
        // The first expectation gives the requests time to arrive; the equality after it then
        // proves that the peer did not get more than the client sent.
        EXPECT_TRUE(
            peer.WaitFor([&](const nlohmann::json&) { return CountOf(peer.RequestMethods(), "checkNoMove") >= sent; }));
        EXPECT_EQ(CountOf(peer.RequestMethods(), "checkNoMove"), sent);
        return sent;
    }
    // The battle intro under the main camera with its shade, as the battle
    // scene has it, through its first frame.
    IntroEffect& StartIntro() {
        // Needs a loaded scene, as the camera is found by its tag and used straight away.
        pf::SceneObject* camera = pf::SceneObject::FindWithTag("MainCamera");
        pf::SceneObject* object = pf::CreateChild(*camera, "IntroEffect", pf::TemplateRoot::UI);
        // The shade is in place, fully opaque, before the intro component is added, so the effect
        // finds it and has something to fade.
        pf::CreateChild(*object, "Spr_Shade", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>()->SetAlpha(1.f);
        IntroEffect* intro = object->AddComponent<IntroEffect>();
        Steps(1);
        return *intro;
    }
    std::size_t LoggedCount(std::string_view text) const {
        // Counts lines equal to the whole text, unlike Logged(), which accepts the text anywhere
        // inside a line.
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), text));
    }

    // Valid only while a HUD exists; the path lookups below start from this object.
    pf::SceneObject* Hud() const { return Ingame_Basic::inst()->gameObject(); }
    pf::SceneObject* At(std::string_view path) const {
        // The path is relative to the HUD's root. A path that does not exist gives null.
        pf::Transform* found = Hud()->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    template <class T>
    T* At(std::string_view path) const {
        // Null for a missing object and for an object without that component alike.
        pf::SceneObject* object = At(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The button's click list, as a tap on it runs it.
    void Click(std::string_view path) { pf::ui::EventDelegate::Execute(At<OvikTweenButton>(path)->onClick); }
    bool Logged(std::string_view text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // The message line's text while it is shown, else empty.
    std::string DebuffLine() const {
        // Any alpha above zero counts as shown, even in the middle of a fade, so callers step past
        // the fade before reading.
        return At<pf::ui::Widget>("DebuffMsg")->Alpha() > 0 ? At<pf::ui::Label>("DebuffMsg/Label")->Text() : "";
    }

    // The settings' key control, counting its set-ups.
    struct KeyControlDouble : dw::BattleKeyControl {
        // The number of calls is how the tests tell that the match counted as started.
        void InitKeyControl() override { ++inits; }
        int inits = 0;
    };
    // The tutorial as the battle screens see it.
    struct TutorialDouble : dw::BattleTutorial {
        // `code` and `cleared` are inputs set by the give-up test: they choose the question's
        // wording. 0, the default, stands for no tutorial.
        int Code() const override { return code; }
        void Set(int, bool) override {}
        void SetTutorialStep(int) override {}
        void ClearRunning() override {}
        bool IsIngameTutorialCleared() const override { return cleared; }
        void ResetBattleTutorial() override {}
        // The one call counted here, as leaving the game has to hide the tutorial's own screens.
        void HideTutorialUI() override { ++hiddenUi; }
        void ReleaseScenario() override {}
        int code = 0;
        bool cleared = false;
        int hiddenUi = 0;
    };

    // First member, so it is destroyed after everything below that was used with it.
    pf::Engine engine;
    KeyControlDouble keyControl;
    TutorialDouble tutorial;
    std::vector<std::string> lines, actionLog, opened;
    // Built from the suite's server when the fixture is constructed, which is before SetUp, so the
    // server has to exist by then.
    dwtest::BattlePeer peer{*server};
    // Empty until Connect(): tests without a socket keep the normal wall clock.
    std::optional<pf::ManualWallClock> wallClock;
    // Owned by its scene object, not by the fixture. Null means that Connect() has not run yet,
    // and Connect() uses that to decide whether an old socket must go.
    IngameClient* client = nullptr;
};

TEST_F(IngameBasicTest, CreationMakesTheStaticHudOfThePlayingSceneWithItsPopup) {
    Ingame_Basic* hud = LoadBattle(JoinJson(20, 3, 0));
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->IsStaticPanel());
    EXPECT_FALSE(hud->IsClosable());
    // SetUp left the mode at NONE, so loading the scene is what set it.
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYING);
    ASSERT_NE(PopUpControl::inst(), nullptr);
    EXPECT_EQ(PopUpControl::inst()->gameObject()->Name(), "PopUp") << "the HUD's sibling is the scene's popup";
    EXPECT_TRUE(At<pf::ui::Sprite>("InfoCommand/LeftTime/SrirenIcon")->IsGray());
    // The join lists one player, so the count starts at 1.
    EXPECT_EQ(At<pf::ui::Label>("InfoCommand/Buttons/Btn_Alive/label")->Text(), "1명");
    EXPECT_FALSE(hud->IsOpened()) << "static panels open with the start of the game";
}

TEST_F(IngameBasicTest, ASoloGameHidesTheTeamPartsAndShowsTheNavigator) {
    LoadBattle(JoinJson(20, 3, 0));
    EXPECT_FALSE(At("InfoCommand/Btn_Team")->ActiveSelf());
    // With no team view to switch to, both tab buttons are hidden, yet the navigator itself stays
    // visible.
    EXPECT_FALSE(At("InfoCommand/Btn_Navi")->ActiveSelf());
    EXPECT_FALSE(At("TeamScore")->ActiveSelf());
    EXPECT_FALSE(At("TeamTagSlayer")->ActiveSelf());
    EXPECT_TRUE(At("TreetNavigator")->ActiveSelf());
    EXPECT_FALSE(At("TeamPlayers")->ActiveSelf());
}

TEST_F(IngameBasicTest, ATeamGameShowsTheTeamViewFirstAndTheTabsSwitch) {
    LoadBattle(JoinJson(40, 3, 0, /*slayer=*/true));
    EXPECT_TRUE(At("InfoCommand/Btn_Team")->ActiveSelf());
    EXPECT_TRUE(At("TeamScore")->ActiveSelf());
    EXPECT_TRUE(At("TeamTagSlayer")->ActiveSelf()) << "the own entry is a slayer";
    // Four flags in a fixed order: team view shown, navigator shown, team button grey, navigator
    // button grey. The chosen tab is the one in colour, so each click must turn over all four.
    const auto views = [this] {
        return std::vector<bool>{At("TeamPlayers")->ActiveSelf(), At("TreetNavigator")->ActiveSelf(),
                                 At<pf::ui::Sprite>("InfoCommand/Btn_Team")->IsGray(),
                                 At<pf::ui::Sprite>("InfoCommand/Btn_Navi")->IsGray()};
    };
    EXPECT_EQ(views(), (std::vector<bool>{true, false, false, true}));
    Click("InfoCommand/Btn_Navi");
    EXPECT_EQ(views(), (std::vector<bool>{false, true, true, false}));
    Click("InfoCommand/Btn_Team");
    EXPECT_EQ(views(), (std::vector<bool>{true, false, false, true}));
}

TEST_F(IngameBasicTest, TheSlayerTagFollowsTheEnemyUpdatesUntilTheHudIsGone) {
    LoadBattle(JoinJson(40, 3, 0, /*slayer=*/false));
    EXPECT_FALSE(At("TeamTagSlayer")->ActiveSelf());
    Ingame* session = Ingame::inst();
    // The lookup hands out a read-only entry. The test changes the session's own record in place
    // and then raises the update event, so the HUD sees the new flag when it looks the entry up.
    auto* me = const_cast<Duskwarden::Model::EnemyInfomation*>(session->game->GetEnemyInfomation("Me"));
    ASSERT_NE(me, nullptr);
    me->isSlayer = true;
    session->eventManager->EnemyUpdated();
    EXPECT_TRUE(At("TeamTagSlayer")->ActiveSelf());

    // Other parts may listen to this event as well, so the test compares the count before and
    // after instead of expecting zero.
    const std::size_t withHud = session->eventManager->OnEnemyUpdated.Count();
    pf::DestroyImmediate(Hud());
    EXPECT_EQ(session->eventManager->OnEnemyUpdated.Count(), withHud - 1) << "the removal takes its handler back";
    // Raised once more with the HUD gone: a handler left behind would now run on a destroyed
    // object.
    session->eventManager->EnemyUpdated();
}

TEST_F(IngameBasicTest, WithoutASessionTheHudLogsAndStaysUsable) {
    // An empty join means that no session is created before the scene loads.
    Ingame_Basic* hud = LoadBattle("");
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(Logged("[Ingame_Basic.OnInit] no battle session"));
    hud->StartGame(false);
    Steps(2);
    EXPECT_TRUE(hud->IsOpened());
    // Area and death count would allow the check. Without a session there is no game mode to test,
    // so it starts.
    hud->StartCheckNoMove(23, 1);
    EXPECT_TRUE(hud->p_isCheckingNoMove()) << "without a session only the area is asked";
    // Just past the first three-second interval, when the poll looks for the player again, finds
    // none and stops.
    StepSeconds(3.1f);
    EXPECT_FALSE(hud->p_isCheckingNoMove()) << "and the poll ends when no player stands in the camp";
}

// A match entered from the lobby: the HUD started while the intro fades
// waits for its end, tells the server the player is ready, clears the intro
// and opens, once.
TEST_F(IngameBasicTest, TheStartWaitsForTheIntroThenOpensTheHudOnce) {
    Ingame_Basic* hud = LoadBattle(JoinJson(20, 3, 0));
    // The reply says that the match has not started, so the ready answer must not set off the
    // start itself; the key control count at the end relies on this.
    Connect(R"({"methods": {"ready2Move": {"rst": {"wasStarted": false}}}})", /*fromLobby=*/true);
    IntroEffect& intro = StartIntro();
    ASSERT_TRUE(intro.IsPlaying());
    hud->StartGame(false);
    // Checked before any frame, to fix the status while the start is still waiting.
    EXPECT_EQ(Ingame::inst()->game->gameStatus, GameContext::IngameStatus::Idle);
    // Three frames are 0.3 s, still within the fade, so neither the intro nor the HUD may have
    // moved on.
    Steps(3);
    EXPECT_FALSE(intro.IsEnd());
    EXPECT_FALSE(hud->IsOpened());

    ASSERT_TRUE(StepUntil([&] { return intro.IsEnd(); })) << "the intro's fade ends and the HUD clears it";
    EXPECT_EQ(LoggedCount("[IntroEffect.Clear]"), 1u);
    ASSERT_TRUE(StepUntil([&] { return hud->IsOpened(); }));
    // Exactly one entry: the line is logged once, although the start was spread over many frames.
    EXPECT_EQ(actionLog, std::vector<std::string>{"통로가 개방되었습니다."});
    ASSERT_TRUE(Answered("ready2Move", 1)) << "the fade's end sends the ready";

    // A second start, even one for a running game, only logs. The intro is not cleared again and
    // the key control is not set up.
    hud->StartGame(true);
    Steps(2);
    EXPECT_TRUE(Logged("already was started game"));
    EXPECT_EQ(LoggedCount("[IntroEffect.Clear]"), 1u);
    EXPECT_EQ(keyControl.inits, 0) << "the match had not started";
}

TEST_F(IngameBasicTest, AStartAfterTheGameEndedOpensNothing) {
    Ingame_Basic* hud = LoadBattle(JoinJson(20, 3, 0));
    // Set after the load, since loading the scene puts the mode to PLAYING.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    hud->StartGame(false);
    Steps(2);
    EXPECT_FALSE(hud->IsOpened());
    EXPECT_TRUE(actionLog.empty());
}

TEST_F(IngameBasicTest, TheReadyAnswerStartsTheGameOnlyWhenItHadStarted) {
    Ingame_Basic* hud = LoadBattle(JoinJson(20, 3, 0));
    // The peer plays the list in order: the first request is answered with "not started", the
    // second with "started".
    Connect(R"({"methods": {"ready2Move": [{"rst": {"wasStarted": false}}, {"rst": {"wasStarted": true}}]}})");
    hud->ReadyGame();
    ASSERT_TRUE(Answered("ready2Move", 1));
    // The reply has been applied by now, so this shows a decision and not a missing answer.
    EXPECT_FALSE(hud->p_wasStartGame());
    hud->ReadyGame();
    ASSERT_TRUE(Answered("ready2Move", 2));
    EXPECT_TRUE(hud->p_wasStartGame());
    // Set up by the second answer only; the first one must have left it alone.
    EXPECT_EQ(keyControl.inits, 1);
    ASSERT_TRUE(StepUntil([&] { return hud->IsOpened(); }));
}

// Joining a running game: the prison camp's check starts only for a player
// who has died before, in a team game, standing in the camp.
TEST_F(IngameBasicTest, AJoinIntoARunningGameStartsThePrisonCampCheckWhenItApplies) {
    // The three conditions are tested one at a time: the last three cases each break a single one,
    // namely no death yet, another area, and a solo mode.
    struct Case {
        int mode, fieldType, deadCount;
        bool checks;
    };
    // Connected once for all cases. The peer never answers, so each check sent stays pending and
    // can be counted.
    Connect(R"({"methods": {"checkNoMove": {"silent": true}}})");
    for (const Case& c : {Case{40, 23, 1, true}, Case{41, 23, 2, true}, Case{40, 23, 0, false},
                          Case{40, 22, 1, false}, Case{20, 23, 1, false}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " area " + std::to_string(c.fieldType) + " deaths " +
                     std::to_string(c.deadCount));
        // The log belongs to the fixture and keeps its lines from case to case.
        actionLog.clear();
        Ingame_Basic* hud = LoadBattle(JoinJson(c.mode, c.fieldType, c.deadCount));
        // The one client still holds the unanswered checks of earlier cases, two after the first
        // two cases, so only the difference counts.
        const std::size_t before = ChecksSent();
        hud->StartGame(true);
        Steps(2);
        EXPECT_EQ(hud->p_isCheckingNoMove(), c.checks);
        EXPECT_EQ(ChecksSent() - before, c.checks ? 1u : 0u);
        EXPECT_TRUE(actionLog.empty()) << "no opening line for a running game";
        // Session and scene both go before the next case, or the next load would meet the old
        // session and HUD.
        Ingame::Destroy();
        pf::SceneManager::LoadScene(0);
        Steps(1);
    }
}

TEST_F(IngameBasicTest, ThePrisonCampCheckPollsEveryThreeSecondsUntilThePlayerLeaves) {
    Ingame_Basic* hud = LoadBattle(JoinJson(40, 23, 1));
    Connect(R"({"methods": {"checkNoMove": {"silent": true}}})");
    hud->StartCheckNoMove(23, 1);
    // No frame has run since the start: the first check goes out with the call, not after an
    // interval.
    EXPECT_EQ(ChecksSent(), 1u);
    // 29 frames of the 30 that make up the interval, so nothing new may be sent.
    StepSeconds(2.9f);
    EXPECT_EQ(ChecksSent(), 1u);
    // Now at 3.1 s, past the first interval, which brings the second check; the step to 6.1 s
    // below brings the third.
    StepSeconds(0.2f);
    EXPECT_EQ(ChecksSent(), 2u);
    StepSeconds(3.0f);
    EXPECT_EQ(ChecksSent(), 3u) << "an unanswered request does not stop the poll";

    // Area 5 is not the camp. The poll notices at its next turn, at 9 s, and ends there without
    // sending another check.
    Ingame::inst()->player->currentFieldType = 5;
    StepSeconds(3.0f);
    EXPECT_FALSE(hud->p_isCheckingNoMove());
    StepSeconds(6.0f);
    EXPECT_EQ(ChecksSent(), 3u);
}

// Each answer of the peer in turn, the line hidden again before the next
// one: a warning already shown in this check does not come back.
TEST_F(IngameBasicTest, ThePrisonCampWarningsShowOnceEachByTheRemainingCount) {
    const std::string first = "메이지가 당신을 지켜보고 있습니다.";
    const std::string second = "당장 지하통로에서 벗어나세요!";
    struct Case {
        std::vector<int> answers;
        std::vector<std::string> lines;
    };
    // Five or more left shows nothing, 4 or 3 the first text, 2 or 1 the second. Each pair checks
    // what the second answer adds: {4, 3} repeats nothing, {3, 2} moves on to the stronger text,
    // and in {1, 4} a count that rises again does not bring the first text after the second.
    for (const Case& c : {Case{{5, 9}, {"", ""}}, Case{{4, 3}, {first, ""}}, Case{{3, 2}, {first, second}},
                          Case{{2, 1}, {second, ""}}, Case{{1, 4}, {second, ""}}}) {
        SCOPED_TRACE(::testing::PrintToString(c.answers));
        Ingame_Basic* hud = LoadBattle(JoinJson(40, 23, 1));
        nlohmann::json answers = nlohmann::json::array();
        // One reply per check, in order; a remaining count of 4 becomes {"rst":{"remainCount":4}}.
        for (int remain : c.answers) answers.push_back({{"rst", {{"remainCount", remain}}}});
        Connect(nlohmann::json{{"methods", {{"checkNoMove", answers}}}}.dump());
        hud->StartCheckNoMove(23, 1);
        // Hides the fixture's log of the same name; this one holds what the message line showed
        // after each answer.
        std::vector<std::string> lines;
        // Counts from 1 because the number is also how many requests the peer must have received
        // by then.
        for (std::size_t answer = 1; answer <= c.answers.size(); ++answer) {
            // The next check goes 3 s after the one before; its answer comes back.
            ASSERT_TRUE(StepUntil([&] { return CountOf(peer.RequestMethods(), "checkNoMove") >= answer; }));
            ASSERT_TRUE(Answered("checkNoMove", answer));
            StepSeconds(0.6f); // the line fades in over 0.5 s
            lines.push_back(DebuffLine());
            // Hidden by hand, so that the next reading shows only what the next answer did and not
            // a text left over from this one.
            hud->RemoveWarnningMsg();
            // 0.6 s and 2.0 s make 2.6 s, short of the three-second interval; the wait at the top
            // of the loop runs the rest.
            StepSeconds(2.0f); // most of the way to the next check
        }
        EXPECT_EQ(lines, c.lines);
        Ingame::Destroy();
        pf::SceneManager::LoadScene(0);
        Steps(1);
    }
}

TEST_F(IngameBasicTest, ANewPrisonCampCheckReplacesTheRunningOneAndStopEndsIt) {
    Ingame_Basic* hud = LoadBattle(JoinJson(40, 23, 1));
    Connect(R"({"methods": {"checkNoMove": {"silent": true}}})");
    hud->StartCheckNoMove(23, 1);
    // The second call sends its own first check at once, which makes two before any time has
    // passed.
    hud->StartCheckNoMove(23, 1);
    EXPECT_EQ(ChecksSent(), 2u);
    // One interval adds one check. Two polls side by side would have taken the count to four.
    StepSeconds(3.0f);
    EXPECT_EQ(ChecksSent(), 3u) << "one poll runs, not two";
    // Six seconds are two whole intervals, long enough to notice a poll that had survived the
    // stop.
    hud->StopCheckMove();
    StepSeconds(6.0f);
    EXPECT_EQ(ChecksSent(), 3u);
    EXPECT_FALSE(hud->p_isCheckingNoMove());
}

TEST_F(IngameBasicTest, GivingUpAsksWithTheTutorialsWordingAndExitsThroughTheFacade) {
    Ingame_Basic* hud = LoadBattle(JoinJson(20, 3, 0));
    // Built before the exit so that there is a screen to show the defeat on, which DefeatShown()
    // then reports.
    dwtest::BuildDefeatScreen();
    Connect(R"({"methods": {"gameExit": {"rst": {}}}})");

    // Opens the question, gives the popup five frames to build and returns the texts of its
    // labels, so the wording can be found wherever it stands.
    const auto ask = [&] {
        hud->OnPopupGiveup();
        Steps(5);
        std::vector<std::string> texts;
        for (auto* label : PopUpControl::inst()->gameObject()->GetComponentsInChildren<pf::ui::Label>(true))
            texts.push_back(label->Text());
        return texts;
    };
    const auto shows = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    // Tutorial code 0: the general wording.
    std::vector<std::string> texts = ask();
    EXPECT_TRUE(shows(texts, "알림"));
    EXPECT_TRUE(shows(texts, "게임을 종료하시겠습니까?"));
    // Closed and stepped before each new question, so the next texts cannot come from the popup
    // before.
    PopUpControl::inst()->ClosePopUp();
    Steps(5);
    // A tutorial that is running but not cleared asks with the first wording; once it is cleared,
    // the second one is used.
    tutorial.code = 201;
    texts = ask();
    EXPECT_TRUE(shows(texts, "at1_mission_popup_quit1"));
    PopUpControl::inst()->ClosePopUp();
    Steps(5);
    tutorial.cleared = true;
    texts = ask();
    EXPECT_TRUE(shows(texts, "at1_mission_popup_quit2"));

    // The confirming button of the question is found by its place in the popup's tree, so this
    // path depends on how the popup names its buttons.
    pf::Transform* yes = PopUpControl::inst()->gameObject()->transform()->Find("ButtonPivot/Button_-1");
    ASSERT_NE(yes, nullptr);
    yes->gameObject()->GetComponent<Popup_Button>()->Click();
    EXPECT_EQ(tutorial.hiddenUi, 1);
    EXPECT_FALSE(At("SearchCollider")->ActiveSelf()) << "no search while the exit is under way";
    // No frame has run since the click, so the request is only on its way: the search is already
    // blocked, but neither the defeat nor the end of the game has come.
    EXPECT_EQ(dwtest::DefeatShown(), "") << "the server's answer ends the game";
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYING);

    ASSERT_TRUE(Answered("gameExit", 1));
    // One click sends one exit request.
    EXPECT_EQ(CountOf(peer.RequestMethods(), "gameExit"), 1u);
    // The text is compared whole, including the space after the number.
    EXPECT_EQ(dwtest::DefeatShown(),
              "defeat " + std::to_string(static_cast<int>(DeadReasonResult::Type::GiveUp)) + " ");
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
}

TEST_F(IngameBasicTest, GivingUpAfterTheEndAsksNothing) {
    Ingame_Basic* hud = LoadBattle(JoinJson(20, 3, 0));
    // Set after loading, because the load itself sets PLAYING.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    hud->OnPopupGiveup();
    Steps(5);
    // The popup object is part of the scene and exists in any case, so the test asks whether it is
    // open.
    EXPECT_FALSE(PopUpControl::inst()->isOpened());
}

TEST_F(IngameBasicTest, GivingUpInALocalBattleShowsTheDefeatAndEndsTheGame) {
    Ingame_Basic* hud = LoadBattle(JoinJson(60, 3, 0));
    dwtest::BuildDefeatScreen();
    // A rest under way on the casting overlay.
    pf::SceneObject* overlay = pf::SceneObject::Create("CastingUI");
    CastingUI::BuildTemplate(*overlay);
    CastingUI* casting = overlay->GetComponent<CastingUI>();
    // Thirty seconds of rest, and no frame is stepped afterwards, so the rest cannot run out by
    // itself.
    casting->ShowUI(Duskwarden::Model::CastingType::HP_CURE, 30.f, {}, nullptr);
    // Confirms that a rest is under way; without this, the false expected after giving up would
    // prove nothing.
    ASSERT_TRUE(casting->GetRestStatus(false));
    // Connect() was not called, so there is no facade to ask. Giving up then shows the defeat and
    // ends the game within the call, with no answer to wait for.
    ASSERT_EQ(Ingame_Socket::instance(), nullptr);
    // The handler behind the question's confirmation, called directly without opening the popup.
    hud->OnClickGiveUp();
    EXPECT_EQ(dwtest::DefeatShown(),
              "defeat " + std::to_string(static_cast<int>(DeadReasonResult::Type::GiveUp)) + " ");
    EXPECT_FALSE(casting->GetRestStatus(false)) << "the rest ends on the client";
    EXPECT_FALSE(At("SearchCollider")->ActiveSelf());
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
}

TEST_F(IngameBasicTest, TheTopBarOpensItsPopupsOnlyWhenReadyAndChatNotInTutorialOrAiGames) {
    // Registered before the first load, so that the scene can bring the survivor list and the
    // chat, which each case asserts before it taps.
    RegisterBattlePanels(); // the scene's survivor list and chat
    // Notes which of the top bar's popups is open, then puts it away (its
    // fade played out), so the next tap's opening shows anew.
    const auto TakeTopBarPopup = [this](std::vector<std::string>& seen) {
        // Steps until the panel reports closed, at most 50 frames or 5 s, so a panel that never
        // closes cannot hang the test.
        const auto putAway = [this](auto* panel) {
            panel->close();
            for (int frame = 0; frame < 50 && panel->IsOpened(); ++frame) Steps(1);
        };
        if (Ingame_AliveList* list = Ingame_AliveList::inst(); list && list->IsOpened()) {
            seen.push_back("AliveList");
            putAway(list);
        }
        if (ChattingManager* chat = ChattingManager::inst(); chat && chat->IsOpened()) {
            seen.push_back("Chat");
            putAway(chat);
        }
        // The emoji choice is closed with its own call and, unlike the other two, without waiting
        // for a fade.
        if (Ingame_Emoji* emoji = Ingame_Emoji::inst(); emoji && emoji->IsOpen()) {
            seen.push_back("Emoji");
            emoji->CloseSelectEmoji();
        }
    };
    struct Case {
        int mode;
        std::vector<std::string> opened;
    };
    // Mode 20 opens everything, with "Chat" twice because it is also opened by the direct call at
    // the end. In modes 60 and 12 only the survivor list answers.
    for (const Case& c : {Case{20, {"AliveList", "Chat", "Emoji", "Chat"}}, Case{60, {"AliveList"}}, Case{12, {"AliveList"}}}) {
        SCOPED_TRACE(c.mode);
        opened.clear();
        LoadBattle(JoinJson(c.mode, 3, 0));
        ASSERT_NE(Ingame_AliveList::inst(), nullptr);
        ASSERT_NE(ChattingManager::inst(), nullptr);
        Click("InfoCommand/Buttons/Btn_Alive");
        TakeTopBarPopup(opened);
        Click("InfoCommand/Buttons/Btn_Chat");
        TakeTopBarPopup(opened);
        Click("InfoCommand/Buttons/Emoji/Btn_Emoji");
        TakeTopBarPopup(opened);
        // Calls the handler without its button, so the refusal in the other modes is shown to come
        // from the handler itself.
        Ingame_Basic::inst()->OnClickChat();
        TakeTopBarPopup(opened);
        EXPECT_EQ(opened, c.opened);
        Ingame::Destroy();
        pf::SceneManager::LoadScene(0);
        Steps(1);
    }
    opened.clear();
    LoadBattle(JoinJson(20, 3, 0));
    // The hidden search collider is the HUD's sign of not being ready. Mode 20 is used because
    // both taps would open something there otherwise.
    At("SearchCollider")->SetActive(false);
    Click("InfoCommand/Buttons/Btn_Alive");
    Click("InfoCommand/Buttons/Btn_Chat");
    TakeTopBarPopup(opened);
    EXPECT_TRUE(opened.empty()) << "not while the search area is hidden";
}

// Adds widgets with known anchors to the HUD's own list, so that ChangeAnchors() can be checked
// side by side for each type name.
class IngameBasicCutoutTest : public IngameBasicTest {
protected:
    // An anchored widget under the HUD tagged with that type, listed last.
    pf::ui::Widget* Tagged(const std::string& type) {
        pf::SceneObject* object = pf::SceneObject::CreateUI(type);
        object->transform()->SetParent(Hud()->transform(), false);
        auto* widget = object->AddComponent<pf::ui::Widget>();
        // The four sides start from the same odd pair, 0.25 and 7, which none of the expected
        // layouts uses. A side that was not moved can thus be recognised.
        for (auto* side : {&widget->leftAnchor, &widget->rightAnchor, &widget->bottomAnchor, &widget->topAnchor})
            side->Set(Hud()->transform(), 0.25f, 7);
        auto* anchor = object->AddComponent<LobbyCustomAnchor>();
        anchor->AnchorType = type;
        // Being in this list is what makes the widget subject to the layout; its tag then decides
        // where it goes.
        Ingame_Basic::inst()->customAnchors->emplace_back(anchor);
        return widget;
    }
    static std::vector<float> Sides(const pf::ui::Widget* w) {
        // Order: left, right, bottom, top, each with its relative part first and its absolute
        // offset second. The expected rows below follow the same order.
        return {w->leftAnchor.relative,  float(w->leftAnchor.absolute),   w->rightAnchor.relative,
                float(w->rightAnchor.absolute), w->bottomAnchor.relative, float(w->bottomAnchor.absolute),
                w->topAnchor.relative,   float(w->topAnchor.absolute)};
    }
};

TEST_F(IngameBasicCutoutTest, TheCutoutSettingMovesTheListedAnchorsExactlyByType) {
    LoadBattle(JoinJson(20, 3, 0));
    struct Case {
        std::string type;
        std::vector<float> sides;
    };
    const std::vector<float> untouched{0.25f, 7, 0.25f, 7, 0.25f, 7, 0.25f, 7};
    // Apart from ActionLog, the moved types change left and right only and keep bottom and top.
    // Each moved pair of offsets lies 100 apart, as in 660 and 760. Names must match whole and in
    // case, so "inventory" and "Chat" stay where they are although "Inventory" and "Chatting"
    // move.
    const std::vector<Case> cases{
        {"Chatting", {0, 660, 0, 760, 0.25f, 7, 0.25f, 7}},
        {"CharacterStatus", {0, 660, 0, 760, 0.25f, 7, 0.25f, 7}},
        {"Inventory", {1, -250, 1, -150, 0.25f, 7, 0.25f, 7}},
        {"invenCenter", {1, 414, 1, 514, 0.25f, 7, 0.25f, 7}},
        {"wound", {1, 80, 1, 180, 0.25f, 7, 0.25f, 7}},
        {"ActionLog", {0.5f, -50, 0.5f, 50, 0, 80, 0, 180}},
        {"inventory", untouched},
        {"Chat", untouched},
        {"Unknown", untouched},
    };
    std::vector<pf::ui::Widget*> widgets;
    for (const Case& c : cases) widgets.push_back(Tagged(c.type));
    Ingame_Basic::inst()->customAnchors->emplace_back(); // a missing entry is skipped

    // Same widgets, same call, setting off: nothing may move. This gives the second round below a
    // known start.
    Ingame_Basic::inst()->ChangeAnchors();
    for (pf::ui::Widget* w : widgets) EXPECT_EQ(Sides(w), untouched) << "the setting is off";

    // The setting is read when ChangeAnchors() runs, so turning it on has no effect on the widgets
    // until the next call.
    ZuUserConfig::Instance().SetDisplayCutout(true);
    Ingame_Basic::inst()->ChangeAnchors();
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(Sides(widgets[i]), cases[i].sides) << cases[i].type;
}

TEST_F(IngameBasicCutoutTest, AHudWithoutAnchorListLogsAndMovesNothing) {
    LoadBattle(JoinJson(20, 3, 0));
    // Turned on so that the call gets as far as the list instead of ending because the setting is
    // off.
    ZuUserConfig::Instance().SetDisplayCutout(true);
    // Leaves no list at all, which differs from an empty list or from the missing entry tested
    // above.
    Ingame_Basic::inst()->customAnchors.reset();
    Ingame_Basic::inst()->ChangeAnchors();
    EXPECT_TRUE(Logged("[Ingame_Basic.ChangeAnchors] customAnchors is null"));
}

TEST_F(IngameBasicCutoutTest, TheTemplateTagsItsOwnWidgetsForTheLayout) {
    // Set before loading: this test never calls ChangeAnchors() itself, so the HUD has to apply
    // the layout while it comes up.
    ZuUserConfig::Instance().SetDisplayCutout(true);
    LoadBattle(JoinJson(20, 3, 0));
    // The navigator is a widget of the template's own, not one added by Tagged(), so these offsets
    // show that the template fills the list. They too lie 100 apart.
    const auto* navigator = At<pf::ui::Widget>("TreetNavigator");
    EXPECT_EQ(navigator->leftAnchor.absolute, 170);
    EXPECT_EQ(navigator->rightAnchor.absolute, 270);
    // The same top offset as in the ActionLog row of the type test.
    EXPECT_EQ(At<pf::ui::Widget>("ActionLog")->topAnchor.absolute, 180);
}

} // namespace
