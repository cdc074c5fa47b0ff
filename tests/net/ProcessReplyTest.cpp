#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/app/ZuGameManager.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "tests/support/NetRoleDoubles.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiRequestHandler.h"
#include "net/api/IngameApi.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Base64.h"
#include "platform/lib/OrderedMap.h"
#include "tests/net/LoopbackTest.h"
#include "tests/support/RecordingMessageBox.h"

using Tolvane::Http::HttpRequestFactory;
using Result = IngameApi::IngameEnterableResult;

namespace {

using Shown = dwtest::RecordingMessageBox::Shown;

class ProcessReplyTest : public dwtest::LoopbackTest {
protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        MakeBox();
    }
    void TearDown() override {
        pf::SceneManager::ClearBuildList();
        LoopbackTest::TearDown();
    }
    void MakeBox() {
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager& ui = ZuUIManager::Instance();
        ui.RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ui.set_p_s_messageBox(box);
    }
    // The lobby scene, with a new box in it.
    void EnterLobby() {
        pf::SceneManager::ClearBuildList();
        for (int index : {0, 1}) pf::SceneManager::RegisterScene(index, "Scene" + std::to_string(index), [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.016f);
        MakeBox();
    }

    // The request sent and finished, then decoded.
    std::optional<Result> Process(const std::string& path, std::function<void()> errorCallback = {}) {
        last = HttpRequestFactory::Get(server->url("/" + path));
        EXPECT_TRUE(Finish(last));
        return ApiRequestHandler::Process<Result>(*last, std::move(errorCallback));
    }

    dwtest::RecordingMessageBox* box = nullptr;
    std::shared_ptr<Tolvane::Http::HttpRequest> last;
};

TEST_F(ProcessReplyTest, SuccessGivesTheResultsOrANewResultWhenThereAreNone) {
    auto result = Process("api/ok");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isPossible);
    result = Process("api/noresults");
    ASSERT_TRUE(result) << "code 200 without results is a new T, not none";
    EXPECT_FALSE(result->isPossible);
    EXPECT_TRUE(box->shown.empty());
}

TEST_F(ProcessReplyTest, UnreadableRepliesAndHttpFailuresEndInTheirBoxes) {
    struct Case {
        const char* path;
        const char* message;
        const char* title;
        const char* form;
    };
    const char* failed = "서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.";
    const Case cases[] = {
        {"api/html", "통신 에러가 발생했습니다", "[404]OnUnhandledException", "text"},   // not marked as JSON
        {"api/nocode", "통신 에러가 발생했습니다", "[404]OnUnhandledException", "text"}, // JSON without "cod"
        {"api/malformed", "통신 에러가 발생했습니다", "[404]OnUnhandledException", "text"},
        {"api/fail/404", "통신 에러가 발생했습니다", "404 : OnUnhandledException", "text"},
        {"api/fail/500", failed, "서버 에러", "key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        box->shown.clear();
        EXPECT_FALSE(Process(c.path));
        ASSERT_EQ(box->shown.size(), 1u);
        EXPECT_EQ(box->shown[0].form(), c.form);
        EXPECT_EQ(box->shown[0].message, c.message);
        EXPECT_EQ(box->shown[0].title, c.title);
        EXPECT_EQ(box->shown[0].type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
        EXPECT_TRUE(box->shown[0].handler) << "OK goes back to the start scene";
    }
}

TEST_F(ProcessReplyTest, LogInActionInTheStartSceneRetriesTheLogIn) {
    ASSERT_TRUE(ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::StartScene));
    for (const char* path : {"api/server/9061/1", "api/server/9300/1"}) {
        box->shown.clear();
        EXPECT_FALSE(Process(path));
        ASSERT_EQ(box->shown.size(), 1u);
        EXPECT_EQ(box->shown[0].message, "로그인 실패") << path;
        EXPECT_EQ(box->shown[0].title, "알림");
    }
}

TEST_F(ProcessReplyTest, ServerCodesByErrorAction) {
    EnterLobby();
    ASSERT_FALSE(ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::StartScene));
    int destroyed = 0;
    int resumed = 0;
    dwtest::NetRoles().Battle().destroyBattleSocket = [&] { ++destroyed; };
    // The rejoin is the error handler's; its first step is its log line.
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel) {
        if (text.find("[ApiErrorHandler.RejoinBattle]") != std::string_view::npos) ++resumed;
    });
    struct Case {
        const char* path;
        const char* form; // empty: no box
        const char* message;
        const char* title;
        bool hasAction;
    };
    const Case cases[] = {
        {"api/server/9061/1", "key", "서버와 세션이 만료", "알림", true}, // outside the start scene
        {"api/server/9300/1", "key", "로그인 실패", "알림", true},
        {"api/server/9300/2", "key", "새로운 버전으로 업데이트가 필요합니다.", "알림", true}, // not the server's text
        {"api/server/9000/0", "text", "server says", "알림", true},
        {"api/server/9998/0", "text", "server says", "알림", true},  // OK quits
        {"api/server/10002/0", "text", "server says", "알림", false}, // the socket goes, the box only informs
        {"api/server/9300/0", "text", "server says", "알림", false},
        {"api/server/9300/3", "", "", "", false},
        {"api/server/9300/4", "", "", "", false},
        {"api/server/9300/9998", "", "", "", false},
        {"api/server/9300/9999", "", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        box->shown.clear();
        EXPECT_FALSE(Process(c.path)) << "a server code never yields a result";
        ASSERT_TRUE(last->Tag().Is<ApiException>());
        if (!*c.form) {
            EXPECT_TRUE(box->shown.empty());
            continue;
        }
        ASSERT_EQ(box->shown.size(), 1u);
        EXPECT_EQ(box->shown[0].form(), c.form);
        EXPECT_EQ(box->shown[0].message, c.message);
        EXPECT_EQ(box->shown[0].title, c.title);
        EXPECT_EQ(box->shown[0].type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
        EXPECT_EQ(static_cast<bool>(box->shown[0].handler), c.hasAction);
    }
    ZuFirebase::SetLineView({});
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(resumed, 1);
}

TEST_F(ProcessReplyTest, AnErrorCallbackTakesTheServerCodeInsteadOfTheBox) {
    int called = 0;
    EXPECT_FALSE(Process("api/server/9061/1", [&] { ++called; }));
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(box->shown.empty());
    const ApiException* error = last->Tag().TryValue<ApiException>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code, 9061);
    EXPECT_EQ(error->errorAction, ErrorAction::LOGIN);
    EXPECT_STREQ(error->what(), "server says");
}

struct LoginReply {
    Session session;
    std::string encryptedUserNum;
};
PF_JSON_FIELDS(LoginReply, session, encryptedUserNum);

TEST_F(ProcessReplyTest, ALogInReplyRebuildsTheSessionHeaderWithItsShardAndKey) {
    const std::string savedRoot = ApiConstants::RootHttpsUrl;
    ApiConstants::RootHttpsUrl = server->url("/");
    auto sessionSent = [] {
        pf::OrderedMap<std::string, std::string> table;
        HttpRequestFactory::GetHeaders(server->url("/api/ok"), table);
        const std::string* value = table.Find("X-Yv-Session");
        return value ? pf::Base64::DecodeToString(*value) : std::string();
    };
    ApiRequestHandler::InitSessionHeader(0, std::nullopt);
    EXPECT_NE(sessionSent().find(R"("snk":null)"), std::string::npos);

    last = HttpRequestFactory::Get(server->url("/api/login"));
    ASSERT_TRUE(Finish(last));
    const auto reply = ApiRequestHandler::Process<LoginReply>(*last);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->encryptedUserNum, "ENC-3");
    const std::string sent = sessionSent();
    EXPECT_EQ(sent.rfind(R"({"snm":3,)", 0), 0u) << sent;
    EXPECT_NE(sent.find(R"("snk":"key-3")"), std::string::npos) << sent;
    // Only the shard and key come from the reply; the rest is this client's.
    EXPECT_NE(sent.find(R"("avs":")" + ApiConstants::AppClientVersion + "\""), std::string::npos) << sent;
    ApiConstants::RootHttpsUrl = savedRoot;
}

} // namespace
