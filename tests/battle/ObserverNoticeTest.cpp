// The watcher's receiver: against the development server's battle peer, an
// observed room pushes the start of the watch, the countdown, chat and the
// notices a watcher ignores; by name, where the start of the watch leads
// from the lobby, and what chat and departures change.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/facade/BattleWaitingRoom.h"
#include "core/app/Roles.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/facade/IngameSocketHooks.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/notifications/NotificationDelivery.h"
#include "battle/notifications/Observer_Socket_Notification.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/app/Roles.h"
#include "core/text/SwearWordData.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/RoomResults.h"
#include "data/player/ZuPlayerInfo.h"
#include "tests/battle/BattleScenePanels.h"
#include "tests/battle/BattleRoleDoubles.h"
#include "tests/battle/IngameClientFixture.h"

namespace {

using Duskwarden::Model::PlayMode;
using WaitState = dw::IGameWaitingScreen::ZuE_STATE;

constexpr int ObserverNoticeLobbyScene = static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene);
constexpr int ObserverScene = static_cast<int>(ZuE_GAMESCENE_TYPE::Observer);

// Reads the whole file as it stands. A file that cannot be opened gives an empty string, and Push
// then leaves "prm" out of the message.
std::string ContentFile(const std::string& path) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The hooks, the waiting room double and the matching strip double all write into one calls list,
// so a test can compare the exact order of effects across them.
class ObserverNoticeTest : public dwtest::IngameClientFixture {
protected:
    void SetUp() override {
        IngameClientFixture::SetUp();
        pf::SceneManager::RegisterScene(ObserverNoticeLobbyScene, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(ObserverScene, "Observer", [](pf::Scene&) {});
        RegisterBattleConnection();
        auto& hooks = dw::IngameSocketHooks::Get();
        // The defeat screen and the chat live under a camera that outlasts
        // the scene changes, so the watched match could reach them.
        pf::SceneObject* camera = pf::SceneObject::Create("Camera");
        camera->AddComponent<pf::Camera>();
        camera->SetTag("MainCamera");
        pf::DontDestroyOnLoad(camera);
        dwtest::BuildDefeatScreen();
        chat = dwtest::BuildChatLineRecorder();
        auto& actions = dw::IngameActionHooks::Get();
        // The nick in the record shows that the data was decoded, and the suffix shows which way
        // the flag was passed.
        actions.spectatorUpdate = [this](std::shared_ptr<Duskwarden::Model::MyInfoData> data, bool fromTitle) {
            Record("spectator " + data->userNick + (fromTitle ? " from title" : ""));
        };
        hooks.spectatorLogProcessReadyGame = [this] { Record("countdown"); };
        room.chat = [this](const std::string& nick, const std::string& message) {
            Record("room chat " + nick + ": " + message);
        };
        dw::RegisterSwearWordTemplate();
        room.leftUser = [this](const auto&) { Record("room left user"); };
        // These two read the fixture's flags at each call, so a test changes the strip's state by
        // setting strip or stripWaiting, without installing the hooks again.
        matchingStrip.exists = [this] { return strip; };
        matchingStrip.waiting = [this] { return stripWaiting; };
        matchingStrip.matchFound = [this] { Record("matching success"); };
        room.setStatus = [this](dw::BattleWaitingRoom::State state) {
            Record("room state " + std::to_string(static_cast<int>(state)));
        };
        room.enableMatchingStart = [this](bool locked) {
            Record(locked ? "room buttons locked" : "room buttons free");
        };
        dw::SetRole<dw::BattleWaitingRoom>(&room);
        dw::SetRole<dw::BattleMatchingStrip>(&matchingStrip);
        facade = client->gameObject()->AddComponent<Ingame_Socket>();
        engine.Step(0.016f); // the socket starts: it stays across scene loads
        // The touch area behind the popups, shown, kept across the scene loads.
        pf::SceneObject* touchArea = pf::SceneObject::CreateUI("MainCollider");
        pf::DontDestroyOnLoad(touchArea);
        collider = touchArea->AddComponent<Ingame_MainCollider>();
        collider->SetActiveMainCollider(true);
        Load(ObserverNoticeLobbyScene);
    }
    // The load takes effect during the step, so a caller can rely on the new scene as soon as this
    // returns.
    void Load(int scene) {
        pf::SceneManager::LoadScene(scene);
        engine.Step(0.016f);
    }
    void Record(const std::string& call) { calls.push_back(call); }

    bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    // Matches a whole line, not a part of one, so the expected text must include its full prefix.
    bool Logged(const std::string& text) const {
        return std::find(lines.Texts().begin(), lines.Texts().end(), text) != lines.Texts().end();
    }
    // Asks the facade for the receiver again on each call and gives null if it is not the
    // watcher's type. The mode is fixed to TEAM_PRIVATE here; a test that varies the mode does so
    // through ZuPlayerInfo.
    Observer_Socket_Notification* Receiver() {
        facade->Notification(PlayMode::TEAM_PRIVATE, true);
        return dynamic_cast<Observer_Socket_Notification*>(facade->notification());
    }
    // Builds the message as text and sends it through the receiver's own DeserializeParam, so what
    // the watcher filters out is filtered here too. For "userLeft" with the param null, the JSON
    // is {"mtd":"userLeft","tme":0,"prm":null}. The result is true when at least one component
    // answered.
    bool Push(const std::string& method, const std::string& param) {
        Observer_Socket_Notification* receiver = Receiver();
        WebSocketMessage message;
        message.method = method;
        message.json = R"({"mtd":")" + method + R"(","tme":0)" + (param.empty() ? "" : ",\"prm\":" + param) + "}";
        // The two arguments use different forms of the name: delivery wants "UserLeft", while the
        // message keeps "userLeft" as it was sent.
        return DeliverNotification(*receiver->gameObject(), NotificationHandlerName(method),
                                   receiver->DeserializeParam(message)) > 0;
    }

    // An action-log line reached the session's hub (its game log line).
    bool AnyActionLog() const {
        return std::any_of(lines.Texts().begin(), lines.Texts().end(), [](const std::string& text) {
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix without scanning the whole line.
            return text.rfind("[IngameEventManager.MakeActionLog] ", 0) == 0;
        });
    }

    dwtest::Lines lines;
    Ingame_MainCollider* collider = nullptr;
    Ingame_Socket* facade = nullptr;
    dwtest::WaitingRoomDouble room;
    dwtest::MatchingStripDouble matchingStrip;
    bool strip = false, stripWaiting = false;
    std::vector<std::string> calls;
    dwtest::ChatLineRecorder* chat = nullptr;
};

// Runs the real connection and pump against a recorded room, while the other tests push single
// notices by name.
TEST_F(ObserverNoticeTest, AnObservedRoomStartsTheWatchAndSilencesWhatOnlyPlayersFeel) {
    peer.LoadSample("observed-room");
    ASSERT_TRUE(Connect());
    ASSERT_NE(Receiver(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Logged("[Notification.RestrictField] null parameter"); }));
    ASSERT_TRUE(StepUntil([&] { return peer.Log()["sent"].size() >= 7u; }));
    // The condition never comes true, so this simply keeps stepping for the given time. Notices
    // that were sent but not yet handled get their turn before the checks that something did not
    // happen.
    StepUntil([] { return false; }, 0.3);

    EXPECT_TRUE(ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Observer));
    // Counted and not just looked up, so that a second start of the watch would fail the test.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "spectator Wren"), 1);
    EXPECT_TRUE(Called("countdown"));
    // The watched match shows no chat; deaths, hacking and shutdowns change nothing.
    EXPECT_FALSE(Called("room chat Moss: anyone near the lab?"));
    EXPECT_TRUE(collider->gameObject()->ActiveSelf()) << "the touch area stays";
    EXPECT_TRUE(chat->lines.empty()) << "no battle chat";
    EXPECT_EQ(dwtest::DefeatShown(), "");
    // Passes when there is no battle session at all, or when there is one and its laboratory is
    // closed.
    EXPECT_TRUE(!Ingame::inst() || !Ingame::inst()->game->IsOpenLab()) << "the hacking opens no laboratory";
    // Unlike RestrictField, which does log a null parameter above, a death leaves no such line for
    // the watcher.
    EXPECT_FALSE(Logged("[Notification.Dead] null parameter"));
    EXPECT_FALSE(Logged("[Ingame_Socket.Notifications.Hacked] result is null"));
    EXPECT_FALSE(Logged("StartWaitngTime is null.")) << "the countdown is the watcher's own";
    EXPECT_FALSE(AnyActionLog());
}

// A waiting strip gets only the matching success. Otherwise the room goes to the countdown, and
// its buttons are locked for TEAM_PRIVATE and HIDDEN but not for NORMAL. In each case the
// spectator update comes first.
TEST_F(ObserverNoticeTest, TheStartOfTheWatchInTheLobbyKeepsTheWatcherInTheWaitingRoom) {
    struct Case {
        bool waiting;
        PlayMode mode;
        std::vector<std::string> expected;
    };
    const std::string countdown = "room state " + std::to_string(static_cast<int>(WaitState::COUNT_DOWN));
    const Case cases[] = {
        {true, PlayMode::TEAM_PRIVATE, {"spectator Wren", "matching success"}},
        {false, PlayMode::TEAM_PRIVATE, {"spectator Wren", countdown, "room buttons locked"}},
        {false, PlayMode::HIDDEN, {"spectator Wren", countdown, "room buttons locked"}},
        {false, PlayMode::NORMAL, {"spectator Wren", countdown}},
    };
    // The strip exists for all four cases; only whether it is waiting changes between them.
    strip = true;
    for (const Case& c : cases) {
        calls.clear();
        stripWaiting = c.waiting;
        // The expected calls follow this mode and not the one given to the facade, which
        // Receiver() keeps the same for every push.
        ZuPlayerInfo::Get().p_PlayMode = c.mode;
        ASSERT_TRUE(Push("startObserve", ContentFile("battle/notices/observeStart.json")));
        EXPECT_EQ(calls, c.expected) << static_cast<int>(c.mode);
        // A scene change would show only after a frame, so the step comes before the check that
        // the lobby is still loaded.
        engine.Step(0.016f);
        EXPECT_TRUE(ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene));
    }

    strip = false;
    calls.clear();
    // Still counts as delivered, because the name has a row; the handler logs the missing data and
    // leaves the screens alone.
    EXPECT_TRUE(Push("startObserve", "null"));
    EXPECT_TRUE(Logged("[StartObserve] ObserveInfoData is null"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(ObserverNoticeTest, ChatAndDeparturesReachTheWaitingRoomOnly) {
    // The waiting room has to be the current screen for the chat and the departure to reach it.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameWaiting, ZuE_UI_PART::None);
    // The raw string uses the delimiter j because the message itself contains a closing bracket
    // followed by a quote, which would end a plain raw string early. The swear word is masked
    // before the room gets the text.
    ASSERT_TRUE(Push("userChat", R"j({"message": "shit :)", "userNick": "Moss", "chatType": 10})j"));
    EXPECT_EQ(calls, std::vector<std::string>{"room chat Moss: **** :)"}) << "emojis are filtered too";
    ASSERT_TRUE(Push("userLeft", ContentFile("battle/notices/userLeft.json")));
    EXPECT_TRUE(Called("room left user"));

    // The same two notices are still answered in the watch scene, but neither reaches the waiting
    // room.
    Load(ObserverScene);
    calls.clear();
    ASSERT_TRUE(Push("userChat", ContentFile("battle/notices/userChat.json")));
    ASSERT_TRUE(Push("userLeft", ContentFile("battle/notices/userLeft.json")));
    EXPECT_TRUE(calls.empty());
    // A missing record is logged even in this scene, where a valid departure has no visible
    // effect.
    ASSERT_TRUE(Push("userLeft", "null"));
    EXPECT_TRUE(Logged("[Ingame_Socket.Notification.UserLeft] result is null"));
}

// Separates two outcomes. "fight" and "restrictField" have rows, but their handlers get null
// although a param was sent, since DeserializeParam withholds it. "winTeam" has no row, so nothing
// answers it.
TEST_F(ObserverNoticeTest, NamesOutsideTheWatchersListArriveWithoutAParamAndChangeNothing) {
    Load(ObserverScene);
    ASSERT_TRUE(Push("fight", ContentFile("battle/notices/fightDeath.json")));
    EXPECT_TRUE(Logged("[Notification.Fight] null parameter"));
    ASSERT_TRUE(Push("restrictField", ContentFile("battle/notices/restrictField.json")));
    EXPECT_TRUE(Logged("[Notification.RestrictField] null parameter"));
    EXPECT_FALSE(Push("winTeam", ContentFile("battle/notices/teamWin.json"))) << "no row for a team name";
    // An unanswered name shows only in the result of Push; neither reading the param nor the
    // delivery logs it as unknown.
    EXPECT_FALSE(Logged("Unknown Notification method = winTeam"));
    EXPECT_TRUE(calls.empty());
}

} // namespace
