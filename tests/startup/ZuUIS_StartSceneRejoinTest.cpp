// The rejoin of a running battle from the start scene, as the REST error
// handling asks for it, against the development server's running-battle
// request ("/battle/running/request" and its "/rejoin/..." variants): the
// box on the start scene's own message box and the start-up restarted by its
// answer, or the battle socket made and told to join.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/Hooks.h"
#include "data/player/ZuPlayerInfo.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/NetRoleDoubles.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/ApiRequestHandler.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "startup/StartupRegistration.h"
#include "tests/startup/StartSceneFixture.h"
#include "tests/support/DevServer.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using dwtest::StepJournal;
using BoxType = ZuE_MESSAGE_BOX_TYPE;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

// An empty component that marks the socket object, so that battleSocketOf has something to find on
// it.
class FakeBattleSocket : public pf::ScriptBehaviour {};

// The fixture joins the development server with the start scene. A test picks the server's answer
// by pointing apiRoot at a path, triggers the rejoin, and steps frames in real time until a
// message box is shown or a line appears in joined. The battle hooks only record their arguments
// there, so no real battle connection is made.
class ZuUIS_StartSceneRejoinTest : public dwtest::DevServerSuite, public dwtest::StartSceneFixture {
protected:
    void SetUp() override {
        // The real registration: its rejoin slot.
        RegisterRealStartScene();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        ApiErrorHandler::ResetForTests();
        // The API root is global; TearDown writes this value back so that later tests do not call
        // this server's paths.
        savedRoot = ApiConstants::apiRoot;
        // The session header is the REST host's: the paths below only change
        // the path on the same host.
        ApiConstants::apiRoot = server->url("/");
        ApiRequestHandler::InitSessionHeader(3, std::string("session-3"));

        // Registered before the templates are loaded from the registry, otherwise the rejoin would
        // have no socket template to build from.
        pf::RegisterTemplate("Ingame_Socket", [](pf::SceneObject& root) { root.AddComponent<FakeBattleSocket>(); });
        dwtest::LoadTemplateAssetsFromRegistry();
        dwtest::CoreRoles().Sockets().battleSocketOf = [](pf::SceneObject& object) -> pf::Component* {
            return object.GetComponent<FakeBattleSocket>();
        };
        dwtest::NetRoles().Battle().startRejoinRoom = [this](pf::Component& socket, const std::string& host,
                                                             bool fromTitle, bool muted) {
            // A rejoin from the lobby records a different text, so a wrong fromTitle value fails
            // the comparison in the test.
            if (!fromTitle) {
                joined.push_back("lobby rejoin");
                return;
            }
            joined.push_back("rejoin " + socket.gameObject()->Name() + " " + host + (muted ? " muted" : ""));
        };
        dwtest::NetRoles().Battle().joinMatchedRoom = [this](pf::Component& socket, bool, std::int64_t userNum,
                                                             const std::string& room, const std::string& host,
                                                             const std::string& seat) {
            joined.push_back("join " + socket.gameObject()->Name() + " " + std::to_string(userNum) + " " + room + " " +
                             host + " " + seat);
        };

        LoadStartScene();
        engine.Step(0.016f);
        ASSERT_NE(screen(), nullptr);
        ASSERT_NE(box(), nullptr);
        // The start-up has already begun its first step and written it down; clearing leaves only
        // what the test itself causes.
        StepJournal().clear();
    }
    void TearDown() override {
        ApiConstants::apiRoot = savedRoot;
        ApiRequestHandler::InitSessionHeader(0, std::nullopt);
        ApiErrorHandler::ResetForTests();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        UnregisterStartScene();
    }
    // Real sockets need real time: steps frames until the condition holds.
    bool StepUntil(const std::function<bool()>& done) {
        return dwtest::StepUntilReal(engine, done, 10);
    }
    // Creates the player state. A matched room is joined under this user number, so without the
    // call there is nobody to join as.
    void SignIn(std::int64_t userNum) {
        ZuPlayerInfo::User user;
        user.userNum = userNum;
        user.nickname = "dev";
        ZuPlayerInfo::Create().UpdateUserData(user);
    }

    pf::Engine engine;
    std::string savedRoot;
    std::vector<std::string> joined;
};

TEST_F(ZuUIS_StartSceneRejoinTest, AnErrorShowsItsBoxAndItsAnswerRestartsTheStartUp) {
    struct Case {
        const char* root;
        const char* message; // the box's message key; "" for any
        const char* title;
    };
    // Each path makes the server answer differently: a plain reply that no battle runs, an error
    // code shown by its type's name, and a path that fails at the HTTP level. All three have to
    // end in the same kind of box.
    const Case cases[] = {
        {"/", "게임이 이미 종료되었습니다.", "알림"}, // no battle runs: 10006
        {"/rejoin/code/9130/", "RACK_OF_CURRENCY", "실패"}, // the error type's name
        {"/rejoin/nothere/", "", "실패"}, // an HTTP failure, not offered the retry dialog
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        // The scene is loaded once for all cases, so the box still holds the record of the round
        // before.
        box()->shown.clear();
        ApiConstants::apiRoot = server->url(c.root);
        ApiErrorHandler::RejoinBattle();
        ASSERT_TRUE(StepUntil([&] { return !box()->shown.empty(); }));
        ASSERT_EQ(box()->shown.size(), 1u);
        // A copy, because the handler called below restarts the start-up and the record must stay
        // valid whatever happens to the vector.
        const dwtest::RecordingMessageBox::Shown shown = box()->shown[0];
        EXPECT_TRUE(shown.fromGameText());
        // An empty string starts with its terminator, so the exact comparison is skipped for the
        // case that accepts any message. The check below still asks for some text.
        if (*c.message) {
            EXPECT_EQ(shown.message, c.message);
        }
        EXPECT_FALSE(shown.message.empty());
        EXPECT_EQ(shown.title, c.title);
        EXPECT_EQ(shown.type, BoxType::ERROR_OK);
        EXPECT_EQ(ApiErrorHandler::BoxCount(), 0) << "one box, the start screen's";

        // Cleared just before the answer, so that the single entry expected next can only come
        // from the handler.
        StepJournal().clear();
        shown.handler(Confirm::ERROR_OK);
        EXPECT_EQ(StepJournal(), std::vector<std::string>{"run Step_Logo"}) << "the start-up began again";
        EXPECT_EQ(ActiveScene(), dwtest::kStartScene);
        EXPECT_TRUE(joined.empty());
    }
}

TEST_F(ZuUIS_StartSceneRejoinTest, ARunningBattleIsRejoinedAndAMatchedOneJoinedFromTheStartScene) {
    // The number is 2^53 + 1, which a double cannot hold. Passed through one on the way, it would
    // come out as 9007199254740992 and the expected join text would not match.
    SignIn(9007199254740993);
    struct Case {
        const char* root;
        const char* joined;
    };
    // A started battle goes through startRejoinRoom with the host alone, while a matched one goes
    // through joinMatchedRoom with user, room, host and seat. The socket objects are named
    // differently too, which shows which branch built them.
    const Case cases[] = {
        {"/rejoin/started/", "rejoin Ingame_Socket_Rejoin battle.example:7000 muted"},
        {"/rejoin/matched/", "join Ingame_Socket_RejoinMatched 9007199254740993 room-9 battle.example:7000 seat-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        joined.clear();
        ApiConstants::apiRoot = server->url(c.root);
        ApiErrorHandler::RejoinBattle();
        ASSERT_TRUE(StepUntil([&] { return !joined.empty(); }));
        EXPECT_EQ(joined, std::vector<std::string>{c.joined});
        EXPECT_TRUE(box()->shown.empty());
    }
}

TEST_F(ZuUIS_StartSceneRejoinTest, AMatchedRoomWithoutASignedInPlayerIsNotJoined) {
    ApiConstants::apiRoot = server->url("/rejoin/matched/");
    // SignIn is left out on purpose, and the request is made on the screen directly instead of
    // through ApiErrorHandler.
    screen()->StartRunningGame();
    int frames = 0;
    // There is no event to wait for when nothing should happen, so the condition just counts its
    // own calls and becomes true on the 151st.
    ASSERT_TRUE(StepUntil([&] { return ++frames > 150; })); // the reply comes and is refused
    EXPECT_TRUE(joined.empty());
    EXPECT_TRUE(box()->shown.empty());
}

TEST_F(ZuUIS_StartSceneRejoinTest, TheRequestWaitsAFewTenthsOfASecond) {
    // On this path the server reports that no battle runs, so the box serves as the sign that the
    // request was sent.
    ApiConstants::apiRoot = server->url("/");
    screen()->StartRunningGame();
    for (int i = 0; i < 2; ++i) { // 0.2 s of game time, with real time for a reply to come
        engine.Step(0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // A step of zero seconds lets an arrived reply be handled without moving game time, which
        // stays at 0.1 s and then 0.2 s.
        engine.Step(0.0f);
    }
    EXPECT_TRUE(box()->shown.empty()) << "nothing sent yet";
    // Brings game time to 0.3 s, enough to end the wait; the reply then arrives in real time.
    engine.Step(0.1f);
    ASSERT_TRUE(StepUntil([&] { return !box()->shown.empty(); }));
}

} // namespace
