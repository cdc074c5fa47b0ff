// Failed requests end to end: the runner against the REST peer, the error
// handler's boxes on a fake global message box, and what their answers do:
// the re-send of a failed request, the rejoin of a running battle from the
// lobby, and the reset of an expired potential skill.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/NetRoleDoubles.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/IngameApi.h"
#include "net/api/RequestDelegate.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "tests/net/EndpointTest.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using BoxType = ZuE_MESSAGE_BOX_TYPE;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;
using Result = IngameApi::IngameEnterableResult;
using Tolvane::Http::HttpRequestFactory;

using Shown = dwtest::RecordingMessageBox::Shown;

// Has no behaviour of its own. It gives the rejoin code a component to find on the created object
// and pass on to the battle role.
class FakeBattleSocket : public pf::ScriptBehaviour {};

// Each test uses Root to choose the peer's answer through the path: "/status/500/" is an HTTP
// failure, "/code/9209/0/" a server error with that code, "/ok/" a success. It then sends a
// request, waits for a box to be recorded, and plays the player's answer by calling the stored
// handler.
class ApiErrorHandlerRequestTest : public dwtest::EndpointTest {
protected:
    // The base comes first because it provides the engine. The build indices 0 and 1 are what
    // ActiveScene is compared with later. The step after LoadScene lets the lobby become active
    // before the box is created, so that the box belongs to that scene.
    void SetUp() override {
        EndpointTest::SetUp();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(1, "LobbyScene", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.016f);
        // The message box lives in the lobby scene.
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        // On for every test here, so when no retry is offered the reason lies in the request and
        // not in this setting.
        dwtest::NetRoles().Session().isRetryRequestPopup = [] { return true; };
    }
    void TearDown() override {
        LocalizationDB::ResetForTests();
        EndpointTest::TearDown();
    }

    // Keeps one entry per callback, with an empty optional for a success, so the size of calls
    // tells how often the caller has been answered. The response value itself is dropped.
    RequestDelegate::ResponseCallback<Result> Record() {
        return [this](std::optional<RequestDelegateError> error, std::optional<Result>) { calls.push_back(error); };
    }
    // Returns -1 without an active scene, which cannot be mistaken for the start scene at 0.
    int ActiveScene() const {
        pf::Scene* active = pf::SceneManager::GetActiveScene();
        return active ? active->BuildIndex() : -1;
    }

    // Not owned: the component belongs to the lobby scene, so a test that leaves the lobby has to
    // create and register a new one before it goes on.
    dwtest::RecordingMessageBox* box = nullptr;
    std::vector<std::optional<RequestDelegateError>> calls;
};

// The caller hears of each failure, even when a retry is offered: one callback by the time the
// first box is up, a second after OK has sent the GET again. A POST gets a box with OK alone, and
// that answer leads to the start scene.
TEST_F(ApiErrorHandlerRequestTest, AFailedGetIsOfferedTheRetryAFailedPostIsNot) {
    Root("/status/500/");
    RequestDelegate::request<Result>(HttpRequestFactory::Get(ApiConstants::Url("/users/1/data")), Record());
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(box->shown[0].form(), "custom");
    EXPECT_EQ(box->shown[0].type, BoxType::ERROR_OK_CANCEL);
    box->shown[0].handler(Confirm::ERROR_OK);
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 2; })) << "the retry sent the request again";
    ASSERT_EQ(box->shown.size(), 2u) << "and its failure asked again";

    // A purchase that failed may have been made: no re-send, the box back to the start scene.
    box->shown.clear();
    // Both records start again from empty, so the counts below belong to the POST alone.
    calls.clear();
    RequestDelegate::request<Result>(HttpRequestFactory::Post(ApiConstants::Url("/purchase/1"), pf::Box()), Record());
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    // Settling before the count means that a second box or a late callback would be included in
    // it.
    Settle();
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].form(), "key");
    // The doubled backslash puts a backslash and the letter n into the text, not a line break. The
    // string is passed on as a key, so it has to match character for character.
    EXPECT_EQ(box->shown[0].message, "서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.");
    EXPECT_EQ(box->shown[0].title, "서버 에러");
    EXPECT_EQ(box->shown[0].type, BoxType::ERROR_OK);
    EXPECT_EQ(calls.size(), 1u);
    box->shown[0].handler(Confirm::ERROR_OK);
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == 0; }));
    Settle();
    EXPECT_EQ(calls.size(), 1u) << "nothing was sent again";
}

// Code 9209 is reported twice in different words: the box shows VOTE_ERROR_NOT_EXACT_PHASE, while
// the callback receives a server error with the message NOT_EXACT_PHASE. Showing the box does not
// swallow the error.
TEST_F(ApiErrorHandlerRequestTest, NotExactPhaseShowsItsBoxAndTheCallerHearsOfIt) {
    Root("/code/9209/0/");
    RequestDelegate::request<Result>(HttpRequestFactory::Get(ApiConstants::Url("/vote/phase")), Record());
    ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
    Settle();
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].message, "VOTE_ERROR_NOT_EXACT_PHASE");
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_TRUE(calls[0]);
    EXPECT_EQ(calls[0]->type, RequestDelegateError::Type::server);
    EXPECT_EQ(calls[0]->message, "NOT_EXACT_PHASE");
}

// RejoinBattle asks the server, shows one box and acts only on its answer. After a success, OK
// creates an object from the Ingame_Socket template and hands its socket to one of two battle
// calls, depending on the response. After an error, OK leaves for the start scene.
TEST_F(ApiErrorHandlerRequestTest, RejoinFromTheLobbyEndsInItsBoxAndItsSocket) {
    pf::RegisterTemplate("Ingame_Socket", [](pf::SceneObject& root) { root.AddComponent<FakeBattleSocket>(); });
    dwtest::LoadTemplateAssetsFromRegistry();
    dwtest::CoreRoles().Sockets().battleSocketOf = [](pf::SceneObject& object) -> pf::Component* {
        return object.GetComponent<FakeBattleSocket>();
    };
    std::vector<std::string> joined;
    // Each call is flattened into one string, so a single comparison covers the object's name, the
    // host and the chat restriction. The unnamed flag is not recorded.
    dwtest::NetRoles().Battle().startRejoinRoom = [&](pf::Component& socket, const std::string& host, bool,
                                                      bool chatRestricted) {
        joined.push_back("rejoin " + socket.gameObject()->Name() + " " + host + (chatRestricted ? " muted" : ""));
    };
    dwtest::NetRoles().Battle().joinMatchedRoom = [&](pf::Component& socket, bool, std::int64_t userNum,
                                                      const std::string& roomKey,
                              const std::string& host, const std::string& seatKey) {
        joined.push_back("join " + socket.gameObject()->Name() + " " + std::to_string(userNum) + " " + roomKey + " " +
                         host + " " + seatKey);
    };

    struct Case {
        const char* root;
        const char* form;
        const char* message;
        const char* title;
        const char* joined; // after the OK answer; "" leaves for the start scene
    };
    // The two successes show the same box and differ only in the call that follows. The user
    // number 9007199254740993 is too large for a double to hold exactly, so it also shows that the
    // id is read as an integer. Code 10006 has a text of its own; the other errors pass their
    // message through as plain text.
    const Case cases[] = {
        {"/ok/", "key", "진행중인 게임으로 재접속합니다.", "알림",
         "rejoin Ingame_Socket_Rejoin battle.example:7000 muted"},
        {"/ok/matched/", "key", "진행중인 게임으로 재접속합니다.", "알림",
         "join Ingame_Socket_RejoinMatched 9007199254740993 room-9 battle.example:7000 seat-1"},
        {"/code/10006/0/", "key", "게임이 이미 종료되었습니다.", "실패", ""},
        // Another server error, and an HTTP failure (not offered a retry): the error's message.
        {"/code/9130/0/", "text", "RACK_OF_CURRENCY", "실패", ""},
        {"/status/500/", "text", "HttpServerError", "실패", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        // A row that ended in an error has left the lobby, and its box went with it. The row for
        // code 9130, for instance, follows the one for 10006 and needs the scene and the box built
        // again.
        if (ActiveScene() != 1) {
            pf::SceneManager::LoadScene(1);
            engine.Step(0.016f);
            box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
            ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        }
        box->shown.clear();
        joined.clear();
        Root(c.root);
        ApiErrorHandler::RejoinBattle();
        ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
        Settle();
        ASSERT_EQ(box->shown.size(), 1u);
        // A copy, because the answer may leave the lobby while its handler is running, and the box
        // that holds the list goes with the scene.
        const Shown shown = box->shown[0];
        EXPECT_EQ(shown.form(), c.form);
        // Only the start is compared, so a message may carry further detail after the expected
        // text.
        EXPECT_EQ(shown.message.rfind(c.message, 0), 0u) << shown.message;
        EXPECT_EQ(shown.title, c.title);
        EXPECT_EQ(shown.type, BoxType::ERROR_OK);
        shown.handler(Confirm::ERROR_OK);
        engine.Step(0.016f);
        if (*c.joined) {
            EXPECT_EQ(joined, std::vector<std::string>{c.joined});
            EXPECT_EQ(ActiveScene(), 1);
        } else {
            EXPECT_TRUE(joined.empty());
            ASSERT_TRUE(StepUntil([&] { return ActiveScene() == 0; }));
        }
    }
}

// Error 9161 is handed to the handler directly, so the peer serves only the requests that follow
// the player's OK. Every role call adds a line to one shared list, which makes the final
// comparison check the order as well as the content.
TEST_F(ApiErrorHandlerRequestTest, AnExpiredPotentialIsReplacedByTheDefaultOne) {
    std::vector<std::string> seen;
    // The potential list is asked of the server before the change.
    dwtest::NetRoles().Records().setPotentialList = [&](const std::vector<Duskwarden::Model::UserPotentialSkill>&) {
        seen.push_back("list");
    };
    dwtest::NetRoles().Session().setSelectPotentialSkillId = [&](std::int32_t id) { seen.push_back("selected " + std::to_string(id)); };
    dwtest::NetRoles().Lobby().refreshPotentialWidget = [&](int screen) {
        seen.push_back("refresh " + PfEnumTable(ZuE_UI_SCENE{}).ToString(static_cast<ZuE_UI_SCENE>(screen)));
    };
    dwtest::NetRoles().Lobby().changeWaitingRoomPotential = [&](std::int32_t id) { seen.push_back("waiting room " + std::to_string(id)); };

    // On the game-ready screen: the server's change, then the screen's widget.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameReady, ZuE_UI_PART::None);
    Root("/ok/");
    ASSERT_TRUE(ApiErrorHandler::OnServerError(9161, ErrorAction::NONE, ""));
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_TRUE(seen.empty()) << "nothing before the answer";
    box->shown[0].handler(Confirm::OK);
    // Waits for the third entry, then compares the whole list: the potential list arrives first,
    // 6001 is selected next, and the widget is refreshed last.
    ASSERT_TRUE(StepUntil([&] { return seen.size() >= 3; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"list", "selected 6001", "refresh L_GameReady"}));

    // In the waiting room the entering character is sent again instead.
    seen.clear();
    box->shown.clear();
    // The current screen decides how the change ends, so the same error now has to lead to a
    // different last step.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameWaiting, ZuE_UI_PART::None);
    ASSERT_TRUE(ApiErrorHandler::OnServerError(9161, ErrorAction::NONE, ""));
    box->shown[0].handler(Confirm::OK);
    ASSERT_TRUE(StepUntil([&] { return seen.size() >= 2; }));
    // Two entries are expected, and settling gives a stray "selected" or "refresh" the time to
    // appear and fail the comparison.
    Settle();
    EXPECT_EQ(seen, (std::vector<std::string>{"list", "waiting room 6001"}));
}

} // namespace
