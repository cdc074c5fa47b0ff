// The version check's old-account path on the start screen the game builds,
// against the development server ("/isGuest", "/oldAuthCheck/login",
// "/oldAuthCheck": see devserver/routes/transfer.py), frame by frame on the
// manual clock. "/init" comes from "/_dev/transfer/init", which allows the
// check; the location "JP" is not an exception area. The cloud host has no
// address, so the content server is the base address without a ping.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/app/ZuNetworkManager.h"
#include "core/config/ZuUserConfig.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/TransferAccountApi.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "net/http/HttpRequestStates.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/kits/Kits.h"
#include "platform/kits/MobTech.h"
#include "platform/lib/Json.h"
#include "startup/AuthTokenAcquirer.h"
#include "startup/ZuDownloadManager.h"
#include "startup/ZuMobtechManager.h"
#include "startup/ZuUIS_MobTechLoginBox.h"
#include "startup/ZuUIS_StartSceneUI.h"
#include "startup/ZuUIS_Step_VersionCheck.h"
#include "startup/ZuUIS_TransferAccount.h"
#include "tests/startup/StartSceneFixture.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/DevServer.h"
#include "tests/support/TempDir.h"

namespace {

using AuthProvider = Duskwarden::Model::AuthProvider;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

constexpr const char* kBase = "https://cdn.duskwarden.net/base/";
constexpr const char* kRelogin = "오류가 발생하여, 재로그인이 필요합니다.";
constexpr const char* kSmsPhone = "13800000001"; // an old SMS account on the server
constexpr const char* kSmsAccessToken = "sms-token-86-13800000001";

// The check with "/init" taken from the route that allows the old-account
// check; every other request goes to the REST root.
class OldAccountCheck : public ZuUIS_Step_VersionCheck {
public:
    std::shared_ptr<Tolvane::Http::HttpRequest> InitApiRequest() override {
        sentAt.push_back(pf::Time::TimeAsDouble());
        return Tolvane::Http::HttpRequestFactory::Get(initUrl);
    }
    static inline std::string initUrl;
    std::vector<double> sentAt;
};

// Answers every token request with a token but names no provider.
class NoProviderAcquirer final : public AuthTokenAcquirer {
public:
    NoProviderAcquirer() : AuthTokenAcquirer(AuthProvider::NONE) {}
    bool IsAuthenticated() const override { return true; }

protected:
    void AuthenticateInternal(pf::kits::AuthenticateCallback callback) override { callback(true, {}); }
    void FetchTokenInternal(Answer answer) override {
        answer("", std::make_shared<pf::kits::SimpleLoginToken>("", pf::kits::AttributeMap()));
    }
};

class VersionCheckOldAccountTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        savedRoot = ApiConstants::apiRoot;
        savedLocation = ApiConstants::locationCode;
        savedWebResource = ApiConstants::WebResourceUrl;
        pf::Application::Reset();
        pf::Application::SetPersistentDataPath(dir.path());
        pf::Application::SetVersion("1.4.2");
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        ApiErrorHandler::ResetForTests();
        pf::kits::Kits::SetSms(std::make_shared<pf::kits::ScriptedMobTechSms>());
        ApiConstants::SetServerUrl(server->url("/"));
        ApiConstants::locationCode = "JP";
        OldAccountCheck::initUrl = server->url("/_dev/transfer/init");
        savedResolver = dw::VersionCheckSeams::resolveHost;
        savedAcquirer = dw::VersionCheckSeams::createAcquirer;
        dw::VersionCheckSeams::resolveHost = [](const std::string&) { return std::vector<std::string>{}; };
        ZuUserConfig& config = ZuUserConfig::Instance();
        config.SetExistTransferAccountAuth(false);
        config.SetTransferAccountSaveDay(0);
        config.RemoveEncryptedUserNum();
        config.RemoveMobtechLoginType();
        config.RemoveMobtechSMS_Zone();
        config.RemoveMobtechSMS_Phone();
        config.RemoveMobtechSMS_Token();
        ZuNetworkManager::Instance().set_p_mobteckProvider(AuthProvider::NONE);
        ZuMobtechManager::Instance().ClearInputSMSInfo();
        ZuMobtechManager::Instance().actionSMSCall = nullptr;
        log.Clear();
        Variant("normal");
        firstRequest = Requests().Size();
        fixture.RegisterRealStartScene({"ZuUIS_Step_VersionCheck"});
        pf::TypeRegistry::Forget("ZuUIS_Step_VersionCheck");
        pf::TypeRegistry::Register<OldAccountCheck, ZuUIS_StepBase>("ZuUIS_Step_VersionCheck");
    }
    void TearDown() override {
        if (HasFailure())
            for (const std::string& line : log.Texts()) std::printf("  log: %s\n", line.c_str());
        Variant("normal");
        dw::VersionCheckSeams::resolveHost = savedResolver;
        dw::VersionCheckSeams::createAcquirer = savedAcquirer;
        fixture.UnregisterStartScene();
        ZuMobtechManager::Instance().actionSMSCall = nullptr;
        ZuMobtechManager::Instance().ClearInputSMSInfo();
        pf::kits::Kits::ResetToDefaults();
        ApiConstants::apiRoot = savedRoot;
        ApiConstants::locationCode = savedLocation;
        ApiConstants::WebResourceUrl = savedWebResource;
        ApiErrorHandler::ResetForTests();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        ZuPlayerInfo::Clear();
        pf::Application::Reset();
    }

    // --- the server ---
    // The test's own requests to the server hold the game clock: the step's
    // delays count only the frames the test means, however long the answer
    // takes.
    pf::JsonValue Fetch(std::shared_ptr<Tolvane::Http::HttpRequest> request) {
        EXPECT_TRUE(StepUntil(
            [&] { return Tolvane::Http::HttpRequestStatesExtensions::IsFinal(request->State()); }, 0.0f));
        return pf::JsonValue::Parse(request->ResponseText().value_or("null"));
    }
    pf::JsonValue Post(const std::string& path, pf::JsonValue body) {
        return Fetch(Tolvane::Http::HttpRequestFactory::Post(server->url(path), pf::Box(std::move(body))));
    }
    void Variant(const std::string& name) {
        pf::JsonValue body = pf::JsonValue::Object();
        body.Set("variant", pf::JsonValue(name));
        Post("/_dev/login/variant", std::move(body));
    }
    // "/isGuest" takes the account as signed in through a provider.
    void OldPlayer(std::int64_t userNum, AuthProvider provider) {
        pf::JsonValue body = pf::JsonValue::Object();
        body.Set("userNum", pf::JsonValue(userNum));
        body.Set("authProvider", pf::JsonValue(static_cast<std::int32_t>(provider)));
        Post("/_dev/transfer/player", std::move(body));
    }
    pf::JsonValue Requests() { return Fetch(Tolvane::Http::HttpRequestFactory::Get(server->url("/_dev/requests"))); }
    // The bodies this test sent to a path, in order.
    std::vector<pf::JsonValue> Sent(const std::string& path) {
        const pf::JsonValue all = Requests();
        std::vector<pf::JsonValue> out;
        for (std::size_t i = firstRequest; i < all.Size(); ++i)
            if (all.At(i).Get("path").IsString() && all.At(i).Get("path").AsString() == path)
                out.push_back(all.At(i).Get("body"));
        return out;
    }

    // --- the start screen ---
    // Runs the queue to the version check; with `transferScreen` the step's
    // object gets the account-transfer screen first.
    void Start(bool transferScreen = true) {
        fixture.LoadStartScene();
        Frames(2);
        ASSERT_NE(fixture.current(), nullptr);
        if (transferScreen) {
            pf::SceneObject* step = fixture.screen()->FindStep("Step_VersionCheck")->gameObject();
            pf::SceneObject* child = pf::SceneObject::Create(ZuUIS_Step_VersionCheck::kTransferChild);
            child->transform()->SetParent(step->transform(), false);
            child->AddComponent<ZuUIS_TransferAccount>();
        }
        fixture.current()->Finish(); // the logo
        ASSERT_NE(check(), nullptr);
    }
    OldAccountCheck* check() { return dynamic_cast<OldAccountCheck*>(fixture.screen()->FindStep("Step_VersionCheck")); }
    ZuUIS_TransferAccount* transfer() { return check()->p_transAccount(); }
    ZuUIS_MobTechLoginBox_InputSMSBox* smsBox() { return fixture.screen()->p_mobtechLogin_InputSMSBox(); }
    int EndCount() {
        int ends = 0;
        for (const std::string& entry : dwtest::StepJournal())
            if (entry == "run Step_DetermineServer") ++ends;
        return ends;
    }
    bool Ended() { return EndCount() > 0; }
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) pf::Engine::Require().Step(dt);
    }
    // Real sockets need real time: frames until the condition holds.
    bool StepUntil(const std::function<bool()>& done, float dt = 0.05f) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < until) {
            pf::Engine::Require().Step(dt);
            std::this_thread::yield();
        }
        return done();
    }
    bool HasLog(const std::string& fragment) {
        for (const std::string& line : log.Texts())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
    void StoreSms(const std::string& phone, const std::string& token) {
        ZuUserConfig& config = ZuUserConfig::Instance();
        config.SaveMobtechLoginType("MOBTECH_SMS");
        config.SaveMobtechSMS_Zone("86");
        config.SaveMobtechSMS_Phone(phone);
        config.SaveMobtechSMS_Token(token);
    }

    dwtest::TempDir dir;
    dwtest::StartSceneFixture fixture;
    dw::test::CapturedLog log;
    std::string savedRoot, savedLocation, savedWebResource;
    std::function<std::vector<std::string>(const std::string&)> savedResolver;
    std::function<std::shared_ptr<AuthTokenAcquirer>(AuthProvider)> savedAcquirer;
    std::size_t firstRequest = 0;
};

TEST_F(VersionCheckOldAccountTest, AGuestSkipsTheTransfer) {
    ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-7100"); // never signed in through a provider
    Start();
    ASSERT_TRUE(StepUntil([&] { return Ended(); }));
    EXPECT_EQ(Sent("/isGuest").size(), 1u);
    EXPECT_TRUE(Sent("/oldAuthCheck/login").empty());
    EXPECT_EQ(transfer()->p_result(), nullptr);
    EXPECT_EQ(ZuDownloadManager::CDN_URL.rfind(kBase, 0), 0u) << ZuDownloadManager::CDN_URL;
}

// The stored account's old identity opens the transfer screen; leaving it
// chooses the content server, once however often the screen says so.
TEST_F(VersionCheckOldAccountTest, AStoredAccountWithAnOldIdentityGetsTheTransferScreen) {
    OldPlayer(7101, AuthProvider::MOBTECH_SMS);
    ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-7101");
    Start();
    ASSERT_TRUE(StepUntil([&] { return transfer()->p_result() != nullptr; }));
    const std::vector<pf::JsonValue> sent = Sent("/oldAuthCheck/login");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Get("encryptedUserNum").AsString(), "ENC-7101");
    const OldAuthCheckResult& result = *transfer()->p_result();
    EXPECT_EQ(result.userIdentity.userNum, 7101);
    EXPECT_EQ(result.userIdentity.authProvider, AuthProvider::MOBTECH_SMS);
    ASSERT_EQ(result.wholeNicknameList.size(), 2u);
    EXPECT_EQ(result.wholeNicknameList[1].nickname, "warden");
    EXPECT_EQ(result.pandrelCs, "https://duskwarden.net/cs");
    EXPECT_NE(transfer()->p_curPopup(), nullptr) << "the migration notice is shown";

    Frames(40);
    EXPECT_FALSE(Ended()) << "the step waits for the player";
    ASSERT_TRUE(transfer()->p_exitCall());
    transfer()->p_exitCall()();
    ASSERT_TRUE(StepUntil([&] { return Ended(); }));
    transfer()->p_exitCall()();
    Frames(4);
    EXPECT_EQ(EndCount(), 1);
    EXPECT_EQ(ZuDownloadManager::CDN_URL.rfind(kBase, 0), 0u) << ZuDownloadManager::CDN_URL;
}

// "/isGuest" failing runs the whole step again ("/init" too) after the
// delayed call of 1 s (waited three times).
TEST_F(VersionCheckOldAccountTest, AGuestCheckErrorRunsTheStepAgainAfterTheDelay) {
    OldPlayer(7104, AuthProvider::MOBTECH_QQ); // no old identity: the second run ends
    ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-7104");
    Variant("guest_check_error");
    Start();
    ASSERT_TRUE(StepUntil([&] { return HasLog("TransAccount Step 1 Error"); }));
    const double failedAt = pf::Time::TimeAsDouble();
    Variant("normal");
    ASSERT_TRUE(StepUntil([&] { return check()->sentAt.size() == 2; }));
    EXPECT_GE(check()->sentAt.back() - failedAt, 3.0 - 0.051);
    EXPECT_LT(check()->sentAt.back() - failedAt, 3.0 + 0.2);
    EXPECT_FALSE(Ended());
    ASSERT_TRUE(StepUntil([&] { return Ended(); }));
    EXPECT_EQ(Sent("/isGuest").size(), 2u);
}

// A failed look-up (by the stored account or after the SMS sign-in) and an
// answer naming GUEST skip the transfer; the content server is chosen.
TEST_F(VersionCheckOldAccountTest, AFailedLookUpOrAGuestAnswerSkipsTheTransfer) {
    struct Case {
        const char* name;
        std::int64_t storedUser; // 0: none stored, the SMS sign-in
        const char* path;
        bool logsError;
    } cases[] = {
        {"login error", 7103, "/oldAuthCheck/login", true},
        {"login GUEST", 7104, "/oldAuthCheck/login", false},
        {"SMS error", 0, "/oldAuthCheck", true},
        {"SMS GUEST", 0, "/oldAuthCheck", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.storedUser) {
            OldPlayer(c.storedUser, AuthProvider::MOBTECH_SMS);
            ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-" + std::to_string(c.storedUser));
        } else {
            StoreSms(c.logsError ? "13800009999" : "13800000002", "123456");
        }
        Start();
        ASSERT_TRUE(StepUntil([&] { return Ended(); }));
        EXPECT_EQ(Sent(c.path).size(), 1u);
        EXPECT_EQ(HasLog("TransAccount Step 2 Error"), c.logsError);
        EXPECT_EQ(transfer()->p_result(), nullptr);
        EXPECT_EQ(ZuUserConfig::Instance().GetMobtechSMS_Token(), c.storedUser ? "" : "123456");
        TearDown();
    }
    SetUp();
}

// The stored SMS details sign in without a box; the old identity's access
// token replaces the stored one, and no log line carries it.
TEST_F(VersionCheckOldAccountTest, TheStoredSmsDetailsFindTheOldAccount) {
    StoreSms(kSmsPhone, "123456");
    Start();
    ASSERT_TRUE(StepUntil([&] { return transfer()->p_result() != nullptr; }));
    const std::vector<pf::JsonValue> sent = Sent("/oldAuthCheck");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Get("authProvider").AsInt64(), 22);
    EXPECT_EQ(sent[0].Get("userNum").AsInt64(), 0);
    EXPECT_EQ(sent[0].Get("authorizationCode").AsString(), kSmsPhone);
    EXPECT_TRUE(Sent("/isGuest").empty()) << "no account is stored";
    ZuUserConfig& config = ZuUserConfig::Instance();
    EXPECT_EQ(config.GetMobtechLoginType(), "MOBTECH_SMS");
    EXPECT_EQ(config.GetMobtechSMS_Zone(), "86");
    EXPECT_EQ(config.GetMobtechSMS_Phone(), kSmsPhone);
    EXPECT_EQ(config.GetMobtechSMS_Token(), kSmsAccessToken);
    EXPECT_FALSE(ZuMobtechManager::Instance().actionSMSCall) << "no SMS answer pending";
    EXPECT_FALSE(HasLog(kSmsAccessToken));
    EXPECT_FALSE(smsBox()->IsShown());
}

// SMS details with an empty phone number ask for the details again instead
// of signing in.
TEST_F(VersionCheckOldAccountTest, SmsDetailsWithAnEmptyPhoneAskAgain) {
    ZuUserConfig::Instance().SaveMobtechLoginType("MOBTECH_SMS");
    Start();
    ASSERT_TRUE(StepUntil([&] { return smsBox()->IsShown(); }));
    ZuMobtechManager& mobtech = ZuMobtechManager::Instance();
    ASSERT_TRUE(mobtech.actionSMSCall);
    smsBox()->Close();
    const auto answer = mobtech.actionSMSCall;
    answer(Mobtech_SMS_Info{"86", "", "123456"});
    EXPECT_TRUE(smsBox()->IsShown()) << "asked again";
    EXPECT_TRUE(mobtech.actionSMSCall);
    Frames(40);
    EXPECT_TRUE(Sent("/oldAuthCheck").empty());
    EXPECT_FALSE(Ended());

    // Complete details sign in.
    smsBox()->Close();
    mobtech.InputSMSInfo("86", kSmsPhone, "123456");
    mobtech.actionSMSCall(mobtech.p_inputSMSInfo());
    ASSERT_TRUE(StepUntil([&] { return transfer()->p_result() != nullptr; }));
    EXPECT_EQ(Sent("/oldAuthCheck").size(), 1u);
}

// A token without a provider asks for a new sign-in: yes signs in again
// after the delayed call, no quits.
TEST_F(VersionCheckOldAccountTest, ATokenWithoutProviderShowsTheReloginBox) {
    for (Confirm reply : {Confirm::ERROR_OK, Confirm::CANCEL}) {
        SCOPED_TRACE(static_cast<int>(reply));
        SetUp();
        int created = 0;
        dw::VersionCheckSeams::createAcquirer = [&](AuthProvider provider) -> std::shared_ptr<AuthTokenAcquirer> {
            EXPECT_EQ(provider, AuthProvider::MOBTECH_QQ);
            ++created;
            return std::make_shared<NoProviderAcquirer>();
        };
        ZuUserConfig::Instance().SaveMobtechLoginType("MOBTECH_QQ");
        Start();
        ASSERT_TRUE(StepUntil([&] { return !fixture.box()->shown.empty(); }));
        EXPECT_EQ(fixture.box()->Last().message, kRelogin);
        EXPECT_EQ(fixture.box()->Last().title, "알림");
        EXPECT_EQ(fixture.box()->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_YES_NO);
        EXPECT_EQ(created, 1);
        fixture.box()->AnswerLast(reply);
        if (reply == Confirm::ERROR_OK) {
            ASSERT_TRUE(StepUntil([&] { return created == 2; }));
            EXPECT_EQ(fixture.box()->shown.size(), 2u) << "asked again";
            EXPECT_FALSE(pf::Application::IsQuitRequested());
        } else {
            Frames(80);
            EXPECT_EQ(created, 1);
            EXPECT_TRUE(pf::Application::IsQuitRequested());
        }
        EXPECT_TRUE(Sent("/oldAuthCheck").empty());
        EXPECT_FALSE(Ended());
        TearDown();
    }
    SetUp();
}

} // namespace
