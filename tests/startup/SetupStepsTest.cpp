// The plug-in and push steps, the push handlers' setting request (against
// the development server, signed in as 8004), the permission checker and the
// publisher's login handler, frame by frame on the manual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ZuUserConfig.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/ApiRequestHandler.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/android/Bridge.h"
#include "platform/android/NativeMessages.h"
#include "platform/android/Permission.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "startup/OvikAndroidLibsBridge.h"
#include "startup/OvikPermissionChecker.h"
#include "startup/StartupRegistration.h"
#include "startup/ZuAuthTokenAcquirer_Pandrel_Handler.h"
#include "startup/ZuPushHandler.h"
#include "startup/ZuUIS_Step_InitalizePlugin.h"
#include "startup/ZuUIS_Step_Push.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::AuthProvider;
constexpr std::int64_t kSetupUser = 8004;
constexpr const char* kRead = "android.permission.READ_EXTERNAL_STORAGE";
constexpr const char* kWrite = "android.permission.WRITE_EXTERNAL_STORAGE";

class SetupStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::Application::Reset();
        pf::PlayerPrefs::Reset();
        pf::android::Bridge::Reset();
        pf::android::Permission::Reset();
        dwtest::StartInEmptyScene();
        RegisterStartup();
    }
    void TearDown() override {
        ZuPlayerInfo::Clear();
        pf::android::Permission::Reset();
        pf::android::Bridge::Reset();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
        pf::SceneManager::ClearBuildList();
    }
    static pf::Engine& engine() { return pf::Engine::Require(); }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine().Step(dt);
    }
    template <class Step>
    Step* MakeStep(const char* name) {
        return pf::SceneObject::Create(name)->AddComponent<Step>();
    }
    static void UserAllowsPush(bool allows) {
        Duskwarden::Model::User user;
        user.userNum = kSetupUser;
        user.receivePushMsg = allows;
        ZuPlayerInfo::Get().UpdateUserData(user);
    }

    dw::test::CapturedLog log;
};

// --- ZuUIS_Step_InitalizePlugin ---

TEST_F(SetupStepsTest, ThePluginStepEndsAtTheLateUpdateOfItsFirstFrame) {
    auto* step = MakeStep<ZuUIS_Step_InitalizePlugin>("Step_IntializePlugin");
    step->Execute(nullptr);
    EXPECT_TRUE(step->IsInitDone()) << "both services report at once";
    EXPECT_TRUE(step->gameObject()->ActiveSelf()) << "the end waits for the late update";
    engine().Step(0.016f);
    EXPECT_FALSE(step->gameObject()->ActiveSelf());
}

TEST_F(SetupStepsTest, BindFindsTheObjectOrMakesItFromItsPluginTemplate) {
    struct Answer {
        bool found;
        pf::SceneObject* object;
    };
    std::optional<Answer> answer;
    auto keep = [&](bool found, pf::SceneObject* object) { answer = Answer{found, object}; };

    pf::SceneObject* existing = pf::SceneObject::Create("Existing");
    ZuUIS_Step_InitalizePlugin::Bind("Existing", keep);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->found);
    EXPECT_EQ(answer->object, existing);

    pf::RegisterTemplate("PluginObject/Kit", [](pf::SceneObject&) {});
    ZuUIS_Step_InitalizePlugin::Bind("Kit", keep);
    EXPECT_FALSE(answer->found);
    ASSERT_NE(answer->object, nullptr);
    EXPECT_EQ(answer->object->Name(), "Kit") << "named without the copy's suffix";

    ZuUIS_Step_InitalizePlugin::Bind("NoSuchKit", keep);
    EXPECT_FALSE(answer->found);
    EXPECT_EQ(answer->object, nullptr);
    EXPECT_FALSE(log.Errors().empty());
}

// --- ZuUIS_Step_Push ---

TEST_F(SetupStepsTest, ThePushStepEndsAtOnceEitherWayWithTheAndroidHandler) {
    for (bool allows : {false, true}) {
        UserAllowsPush(allows);
        auto* step = MakeStep<ZuUIS_Step_Push>("Step_Push");
        auto* handler = dynamic_cast<ZuPushHandler_Android*>(step->p_pushHandler());
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->gameObject()->Name(), "IPushHandler");
        step->Execute(nullptr);
        EXPECT_FALSE(step->gameObject()->ActiveSelf()) << "allows push: " << allows;
        EXPECT_EQ(handler->isDone, allows) << "registered only when the player allows push messages";
    }
}

// --- the push handlers' setting request ---

class PushStateTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        pf::Application::Reset();
        dwtest::StartInEmptyScene();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        ApiErrorHandler::ResetForTests();
        savedRoot = ApiConstants::apiRoot;
        RegisterStartup();
        ApiConstants::SetServerUrl(server->url("/"));
    }
    void TearDown() override {
        ApiConstants::apiRoot = savedRoot;
        ApiErrorHandler::ResetForTests();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        ZuPlayerInfo::Clear();
        pf::SceneManager::ClearBuildList();
        pf::Application::Reset();
    }
    static pf::Engine& engine() { return pf::Engine::Require(); }
    bool StepUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine().Step(0.05f);
            std::this_thread::yield();
        }
        return done();
    }
    void SignIn() {
        bool done = false;
        RequestDelegate::request<UserApi::LoginResult>(
            UserApi::login("ENC-" + std::to_string(kSetupUser)), false,
            [&](std::optional<RequestDelegateError> error, std::optional<UserApi::LoginResult> login) {
                ASSERT_FALSE(error);
                ApiRequestHandler::InitSessionHeader(login->session.shardNum, login->session.sessionKey);
                Duskwarden::Model::User user = login->user;
                user.receivePushMsg = false;
                ZuPlayerInfo::Get().UpdateUserData(user);
                done = true;
            });
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }

    dw::test::CapturedLog log;
    std::string savedRoot;
};

TEST_F(PushStateTest, TheServerTakesTheSettingAndTheCallbackRuns) {
    SignIn();
    auto* handler = pf::SceneObject::Create("IPushHandler")->AddComponent<ZuPushHandler_Android>();
    handler->isDone = true;
    bool called = false;
    handler->UpdatePushState(true, [&] { called = true; });
    EXPECT_FALSE(handler->isDone) << "cleared while the request is open";
    ASSERT_TRUE(StepUntil([&] { return handler->isDone; }));
    EXPECT_TRUE(called);
    EXPECT_TRUE(ZuPlayerInfo::Get().p_user()->receivePushMsg) << "the reply's user record";
}

// --- OvikPermissionChecker ---

TEST_F(SetupStepsTest, GrantedStoragePermissionsCallBackTrueAfterOneFrameWithoutAsking) {
    pf::android::Permission::Grant(kRead);
    pf::android::Permission::Grant(kWrite);
    std::optional<bool> answer;
    OvikPermissionChecker::Instance()->AskPermission_ReadAndWrite([&](bool granted) { answer = granted; });
    EXPECT_FALSE(answer) << "the answer waits one frame";
    engine().Step(0.016f);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(*answer);
    EXPECT_TRUE(pf::android::Permission::Requests().empty());
}

TEST_F(SetupStepsTest, EachMissingPermissionIsAskedForInTurnAndARefusalGivesFalse) {
    // The player grants reading, refuses writing.
    pf::android::Permission::SetRequestHandler([](const std::string& permission) {
        if (permission == kRead) pf::android::Permission::Grant(permission);
    });
    std::optional<bool> answer;
    OvikPermissionChecker::Instance()->AskPermission_ReadAndWrite([&](bool granted) { answer = granted; });
    EXPECT_EQ(pf::android::Permission::Requests(), std::vector<std::string>{kRead});
    Frames(9);
    EXPECT_EQ(pf::android::Permission::Requests().size(), 1u) << "the next one waits 1 s for the system's question";
    pf::Application::SetFocused(false);
    Frames(5);
    EXPECT_EQ(pf::android::Permission::Requests().size(), 1u) << "and for the player to come back";
    pf::Application::SetFocused(true);
    Frames(1);
    EXPECT_EQ(pf::android::Permission::Requests(), (std::vector<std::string>{kRead, kWrite}));
    EXPECT_FALSE(answer);
    Frames(12);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(*answer);
    EXPECT_TRUE(OvikPermissionChecker::Instance()->HasPermission(kRead));
}

TEST_F(SetupStepsTest, TheAccountAnswerLooksOnlyAtItsFirstResult) {
    pf::android::JavaObjectRef activity = pf::android::Bridge::NewInstance("android.app.Activity");
    pf::android::Bridge::RegisterField(OvikAndroidPermissions::ROOT_ACTIVITY_NAME, "activity",
                                       pf::android::JavaValue(activity));
    pf::android::Bridge::RegisterStatic(OvikAndroidPermissions::ENGINE_INTERFACE_CLASSNAME, "requestPermission",
                                        [](pf::android::JavaCall&) { return pf::android::JavaValue(); });
    pf::android::Bridge::RegisterStatic(OvikAndroidPermissions::ENGINE_INTERFACE_CLASSNAME,
                                        "shouldShowRequestPermissionRationale",
                                        [](pf::android::JavaCall&) { return pf::android::JavaValue(true); });
    struct Case {
        const char* reply;
        bool granted;
    };
    const Case cases[] = {
        {R"({"Permission":"android.permission.GET_ACCOUNTS","RawStatus":0})", true},
        {R"({"Permission":"android.permission.GET_ACCOUNTS","RawStatus":-1}|{"Permission":"x","RawStatus":0})", false},
        {R"({"Permission":"android.permission.GET_ACCOUNTS","RawStatus":0}|{"Permission":"x","RawStatus":-1})", true},
        {"", false}, // nothing readable: an empty list
    };
    OvikPermissionChecker* checker = OvikPermissionChecker::Instance();
    for (const Case& c : cases) {
        std::optional<bool> answer;
        checker->AskPermission_Accounts([&](bool granted) { answer = granted; });
        pf::android::UnitySendMessage("OvikAndroidLibsBridge", "AndroidPermissionCallback", c.reply);
        engine().Step(0.016f);
        ASSERT_TRUE(answer) << c.reply;
        EXPECT_EQ(*answer, c.granted) << c.reply;
    }
    // Removed with its object: it no longer listens.
    pf::Destroy(checker->gameObject());
    engine().Step(0.016f);
    EXPECT_EQ(OvikAndroidLibsBridge::OnAndroidPermissionCallback().Count(), 0u);
}

// --- ZuAuthTokenAcquirer_Pandrel_Handler ---

TEST_F(SetupStepsTest, LoginSuccessStoresTheSupportAddressWithEscapedValuesAndTheAcquirer) {
    ZuAuthTokenAcquirer_Pandrel_Handler* handler = ZuAuthTokenAcquirer_Pandrel_Handler::p_instance();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->gameObject()->Name(), "Pandrel_Handler");
    EXPECT_EQ(ZuAuthTokenAcquirer_Pandrel_Handler::p_instance(), handler) << "one handler";

    ZuAuthTokenAcquirer_Pandrel_Handler::p_supportPageUrl() = "https://help.example";
    pf::android::UnitySendMessage(
        "Pandrel_Handler", "OnLogin",
        R"({"mtd":"LoginSuccess","dt":{"uin":"77","tkn":"a&b=c d","unm":"Rin","aid":"","cid":"ch#1"}})");
    engine().Step(0.016f);
    EXPECT_EQ(ApiConstants::pandrelUrl,
              "https://help.example/supportPage/en/services?abbr=Duskwarden&lang=en-us&accessToken=a%26b%3Dc+d"
              "&userId=77&sdk=ch%231&appId=&aid=-1");
    EXPECT_EQ(handler->p_authProvider, AuthProvider::PANDREL_ANDROID);
    ASSERT_TRUE(handler->p_nativeData);
    EXPECT_EQ(handler->p_nativeData->userName, "Rin");
    ASSERT_NE(ZuNetworkManager::Instance().p_tokenAcquirer(), nullptr);
    for (const std::string& line : log.Texts()) EXPECT_EQ(line.find("a&b=c d"), std::string::npos) << line;
}

TEST_F(SetupStepsTest, AnUnreadableOrUnknownNotificationChangesNothing) {
    ZuAuthTokenAcquirer_Pandrel_Handler* handler = ZuAuthTokenAcquirer_Pandrel_Handler::p_instance();
    ApiConstants::pandrelUrl.clear();
    handler->OnLogin("{not json");
    handler->OnLogin(R"({"mtd":"Unknown","dt":{"uin":"1"}})");
    EXPECT_FALSE(handler->p_nativeData);
    EXPECT_TRUE(ApiConstants::pandrelUrl.empty());
    EXPECT_EQ(log.Errors().size(), 2u) << "the unreadable one and the arrival line of the unknown one";
}

TEST_F(SetupStepsTest, LogoutInTheStartSceneForgetsTheAccountAndClearsTheSignedInFlag) {
    ZuAuthTokenAcquirer_Pandrel_Handler* handler = ZuAuthTokenAcquirer_Pandrel_Handler::p_instance();
    handler->OnLogin(R"({"mtd":"LoginSuccess","dt":{"uin":"77","tkn":"t"}})");
    ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-77");
    ZuUserConfig::Instance().SetExistTransferAccountAuth(true);
    ZuNetworkManager::Instance().isSigninSession = true;
    handler->OnLogout();
    EXPECT_EQ(handler->p_authProvider, AuthProvider::NONE);
    EXPECT_FALSE(handler->p_nativeData);
    EXPECT_EQ(ZuUserConfig::Instance().GetEncryptedUserNum(), "");
    EXPECT_FALSE(ZuUserConfig::Instance().GetExistTransferAccountAuth());
    EXPECT_FALSE(ZuNetworkManager::Instance().isSigninSession) << "in the start scene";
}

} // namespace
