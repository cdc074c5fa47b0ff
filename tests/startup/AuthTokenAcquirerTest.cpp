// The login token acquirers: which acquirer each provider gets, the
// attribute maps their tokens send to "/authenticate", their refusals, the
// answers that come later from a kit, and the slot the core's account link
// reaches them through.
#include "startup/AuthTokenAcquirer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/log/ZuFirebase.h"
#include "net/api/ApiConstants.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SystemInfo.h"
#include "platform/kits/DesktopStore.h"
#include "platform/kits/Kits.h"
#include "platform/kits/MobTech.h"
#include "platform/lib/Files.h"
#include "startup/StartupRegistration.h"
#include "startup/ZuDmmManager.h"
#include "startup/ZuMobtechManager.h"
#include "core/app/Roles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/TempDir.h"

namespace {

using Duskwarden::Model::AuthProvider;
using Kit = pf::kits::AuthProvider;

// Runs token acquirers against scripted kits and records what their callbacks deliver. A test
// arranges a kit, a manager or the account file, creates the acquirer for a provider, calls
// FetchToken with a callback that fills an Answer, and then checks error, provider and token. Kits
// that answer later do so while the engine is stepped, so those tests look at the count before and
// after stepping. Managers, kits and several settings are shared by the whole process, which is
// why the fixture saves, resets or restores them.
struct Answer {
    // Zero means no answer yet, and more than one a repeated answer, which the other fields could
    // not show.
    int count = 0;
    std::string error;
    Kit provider = Kit::NONE;
    pf::kits::TokenPtr token;
};

class AuthTokenAcquirerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStartup();
        // The view captures this fixture, so TearDown has to clear it before the fixture is
        // destroyed. Only error lines are kept.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        pf::SystemInfo::SetDeviceUniqueIdentifier("device-7");
        // Both values are read before anything changes them, so that TearDown can put them back
        // for the next test.
        savedData = pf::Application::DataPath();
        savedAllow = ApiConstants::allowDebugEmailFile;
        pf::Application::SetDataFolder(dir.path());
    }
    void TearDown() override {
        pf::Application::SetDataFolder(savedData);
        ApiConstants::allowDebugEmailFile = savedAllow;
        pf::kits::Kits::ResetToDefaults();
        ZuFirebase::SetLineView({});
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(0.016f);
    }
    // The callback writes through a reference, so the Answer must live until the last engine step
    // that could deliver to it.
    static pf::kits::TokenCallback Into(Answer& answer) {
        return [&answer](const std::string& error, Kit provider, pf::kits::TokenPtr token) {
            ++answer.count;
            answer.error = error;
            answer.provider = provider;
            answer.token = std::move(token);
        };
    }
    // Only for providers that answer inside FetchToken, or not at all. The callback refers to the
    // local answer, which a later call would find gone; tests with delayed kits therefore keep an
    // Answer of their own. A provider without an acquirer leaves count at 0.
    Answer Fetch(AuthProvider provider) {
        Answer answer;
        auto acquirer = AuthTokenAcquirer::Create(provider);
        if (acquirer) acquirer->FetchToken(Into(answer));
        return answer;
    }
    // The file alone is not enough: the address is used only while allowDebugEmailFile is on, so
    // both are set here.
    void WriteEmail(const std::string& address) {
        pf::Files::CreateDirectory(dir / "ResourcesExternal");
        pf::Files::WriteAllText(dir / "ResourcesExternal/DebugEmail.dat", address);
        ApiConstants::allowDebugEmailFile = true;
    }
    // The caller gets the same object that is installed in the kits, so a ticket, result or delay
    // set afterwards still reaches the acquirer.
    std::shared_ptr<pf::kits::ScriptedDesktopStore> Store() {
        auto store = std::make_shared<pf::kits::ScriptedDesktopStore>();
        pf::kits::Kits::SetStore(store);
        return store;
    }

    pf::Engine engine;
    std::vector<std::string> errors;
    dwtest::TempDir dir;
    std::string savedData;
    bool savedAllow = false;
};

TEST_F(AuthTokenAcquirerTest, EachProviderGetsItsAcquirerAndItsTokenMap) {
    WriteEmail("tester@dev.test");
    ZuDmmManager::Instance().Init({"/viewer_id=77", "/onetime_token=tok"});
    ZuMobtechManager::Instance().InputSMSInfo("86", "13800000000", "123456");
    auto share = std::make_shared<pf::kits::ScriptedMobTechShare>();
    share->authInfo = R"({"openid":"q"})";
    pf::kits::Kits::SetShare(share);
    share->Authorize([](pf::kits::ShareResponseState, const std::string&) {}); // already authorised: answered inside FetchToken

    struct Case {
        AuthProvider provider;
        Kit answeredAs;
        const char* playerId;
        const char* attributes;
    };
    // NONE, LINE and PANDREL_STEAM have no token of their own here and answer as GUEST with the
    // device identifier. QQ sends the kit's whole JSON as one string, so its quotes come out
    // escaped. The two MOBTECH tokens have an empty player id.
    const Case cases[] = {
        {AuthProvider::NONE, Kit::GUEST, "device-7", R"({"authorizationCode":"device-7"})"},
        {AuthProvider::GUEST, Kit::GUEST, "device-7", R"({"authorizationCode":"device-7"})"},
        {AuthProvider::LINE, Kit::GUEST, "device-7", R"({"authorizationCode":"device-7"})"},
        {AuthProvider::PANDREL_STEAM, Kit::GUEST, "device-7", R"({"authorizationCode":"device-7"})"},
        {AuthProvider::EMAIL, Kit::EMAIL, "tester@dev.test", R"({"authorizationCode":"tester@dev.test"})"},
        {AuthProvider::OMBREL, Kit::OMBREL, "tester@dev.test",
         R"({"mobileinfo":"tester@dev.test","account":"tester@dev.test","accountid":"tester@dev.test",)"
         R"("logintype":"tester@dev.test","token":"tester@dev.test"})"},
        {AuthProvider::DMM, Kit::DMM, "77", R"({"authorizationCode":"77","authorizationParam":{"onetimeToken":"tok"}})"},
        {AuthProvider::MOBTECH_SMS, Kit::MOBTECH_SMS, "",
         R"({"authorizationCode":"13800000000","authorizationParam":{"zone":"86","code":"123456"}})"},
        {AuthProvider::MOBTECH_QQ, Kit::MOBTECH_QQ, "", R"({"authorizationCode":"{\"openid\":\"q\"}"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PfEnumTable(c.provider).ToString(c.provider));
        const Answer answer = Fetch(c.provider);
        ASSERT_EQ(answer.count, 1) << "answered inside FetchToken";
        EXPECT_EQ(answer.error, "");
        EXPECT_EQ(answer.provider, c.answeredAs);
        ASSERT_TRUE(answer.token);
        EXPECT_EQ(answer.token->GetPlayerId(), c.playerId);
        EXPECT_EQ(answer.token->GetAttributesMap().ToJson(), c.attributes);
    }
}

TEST_F(AuthTokenAcquirerTest, RefusalsAnswerTheirErrorAndNoToken) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        AuthProvider provider;
        const char* error;
    };
    // Each row breaks one condition. The two DMM rows supply one argument each, as both are
    // required. The overflow ticket is one byte over the limit, while the refused ticket has only
    // 16 bytes, so there the store's result alone causes the refusal.
    const Case cases[] = {
        {"apple", [] {}, AuthProvider::APPLE, "Not supported platform"},
        {"publisher iOS", [] {}, AuthProvider::PANDREL_IOS, "Not supported platform"},
        {"publisher Android", [] {}, AuthProvider::PANDREL_ANDROID, "Not supported platform"},
        {"DMM viewer id only", [] { ZuDmmManager::Instance().Init({"/viewer_id= 77 "}); }, AuthProvider::DMM,
         "DMM args err"},
        {"DMM token only", [] { ZuDmmManager::Instance().Init({"/onetime_token=tok"}); }, AuthProvider::DMM,
         "DMM args err"},
        {"no connection e-mail", [] {}, AuthProvider::EMAIL, "No connection e-mail"},
        {"no connection e-mail (Ombrel)", [] {}, AuthProvider::OMBREL, "No connection e-mail"},
        {"release build ignores the account file",
         [this] {
             // WriteEmail turns the flag on, so it can be turned off only afterwards.
             WriteEmail("tester@dev.test");
             ApiConstants::allowDebugEmailFile = false;
         },
         AuthProvider::EMAIL, "No connection e-mail"},
        {"no SMS details", [] { ZuMobtechManager::Instance().ClearInputSMSInfo(); }, AuthProvider::MOBTECH_SMS,
         "No SMS details"},
        {"QQ share kit absent", [] {}, AuthProvider::MOBTECH_QQ, "QQ authorisation failed"},
        {"store not initialised", [] {}, AuthProvider::STEAM, "SteamManager is not initialized."},
        {"ticket overflows the buffer",
         [this] { Store()->ticket.assign(AuthTokenAcquirer_Steam::SESSION_TICKET_MAX_LEN + 1, 0x5A); },
         AuthProvider::STEAM, "SessionTicket is not valid! I think session ticket array overflow."},
        {"ticket refused by the store",
         [this] {
             auto store = Store();
             store->ticket.assign(16, 1);
             store->result = 2;
         },
         AuthProvider::STEAM, "SessionTicket is not valid!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so each row has to drop the store, DMM arguments
        // and SMS details of the row before it. This must come before arrange, or it would wipe
        // out what the row sets up. An account file written by a row stays on disk; only its flag
        // is put back.
        pf::kits::Kits::ResetToDefaults();
        ZuDmmManager::ResetInstanceForTests();
        ZuMobtechManager::ResetInstanceForTests();
        ApiConstants::allowDebugEmailFile = savedAllow;
        c.arrange();
        const Answer answer = Fetch(c.provider);
        ASSERT_EQ(answer.count, 1);
        EXPECT_EQ(answer.error, c.error);
        EXPECT_FALSE(answer.token);
    }
}

TEST_F(AuthTokenAcquirerTest, ATicketOfTheBufferSizeIsAcceptedAsUpperCaseHex) {
    for (std::size_t size : {std::size_t{240}, std::size_t{AuthTokenAcquirer_Steam::SESSION_TICKET_MAX_LEN}}) {
        SCOPED_TRACE(size);
        auto store = Store();
        store->personaName = "Persona";
        // The bytes run from A0 to AF and repeat, so the expected text is easy to derive. Two
        // characters stand for each byte: 240 bytes give 480, and position 28 is byte 14, where
        // "AEAF" starts.
        for (std::size_t i = 0; i < size; ++i) store->ticket.push_back(static_cast<std::uint8_t>(0xA0 + i % 16));
        const Answer answer = Fetch(AuthProvider::STEAM);
        ASSERT_EQ(answer.count, 1);
        ASSERT_TRUE(answer.token) << answer.error;
        const std::string code = answer.token->GetAttributesMap().Find("authorizationCode")->Text();
        EXPECT_EQ(code.size(), size * 2);
        EXPECT_EQ(code.substr(0, 8), "A0A1A2A3");
        EXPECT_EQ(code.substr(28, 4), "AEAF");
        EXPECT_EQ(answer.token->GetPlayerId(), "Persona");
        // The token asks the store for the persona on each call instead of keeping a copy, so the
        // same token changes its answer here.
        store->initialised = false;
        EXPECT_EQ(answer.token->GetPlayerId(), "") << "no persona without the store's library";
    }
}

TEST_F(AuthTokenAcquirerTest, AKitAnswerThatComesLaterReachesItsCallerOnce) {
    // QQ not yet authorised: the share kit's authorisation answers two frames later.
    auto share = std::make_shared<pf::kits::ScriptedMobTechShare>();
    share->authInfo = R"({"openid":"late"})";
    share->delayFrames = 2;
    pf::kits::Kits::SetShare(share);
    Answer qq;
    // The temporary acquirer dies at the end of this statement, so the pending authorisation must
    // not depend on it. The Answer is a local of the test and outlives the call.
    AuthTokenAcquirer::Create(AuthProvider::MOBTECH_QQ)->FetchToken(Into(qq)); // the acquirer is gone at once
    EXPECT_EQ(qq.count, 0);
    // One step more than the delay, so a callback that fired again on the next frame would raise
    // the count to 2.
    Step(3);
    ASSERT_EQ(qq.count, 1);
    ASSERT_TRUE(qq.token);
    EXPECT_EQ(qq.token->GetAttributesMap().Find("authorizationCode")->Text(), R"({"openid":"late"})");
    EXPECT_EQ(share->AuthorizeCount(), 1);

    // The store's ticket three frames later.
    auto store = Store();
    // The first byte is below 16, which shows that its leading zero is kept: "01FE", not "1FE".
    store->ticket = {0x01, 0xFE};
    store->delayFrames = 3;
    Answer steam;
    AuthTokenAcquirer::Create(AuthProvider::STEAM)->FetchToken(Into(steam));
    Step(2);
    EXPECT_EQ(steam.count, 0);
    Step(2);
    ASSERT_EQ(steam.count, 1);
    ASSERT_TRUE(steam.token);
    EXPECT_EQ(steam.token->GetAttributesMap().Find("authorizationCode")->Text(), "01FE");
}

// Both acquirers exist and report being authenticated, yet no callback comes, not even with an
// error. IsAuthenticated is therefore no sign that a token will follow.
TEST_F(AuthTokenAcquirerTest, WeChatAndPlainQQNeverAnswer) {
    for (AuthProvider provider : {AuthProvider::WECHAT, AuthProvider::QQ}) {
        Answer answer;
        auto acquirer = AuthTokenAcquirer::Create(provider);
        ASSERT_TRUE(acquirer);
        EXPECT_TRUE(acquirer->IsAuthenticated());
        acquirer->FetchToken(Into(answer));
        Step(3);
        EXPECT_EQ(answer.count, 0);
    }
}

TEST_F(AuthTokenAcquirerTest, AuthenticateAnswersAtOnceOrWithTheRefusal) {
    struct Case {
        AuthProvider provider;
        bool success;
        const char* error;
    };
    // Authenticate does not look at the kits. STEAM succeeds here with no store set up, although
    // FetchToken refuses in that state.
    const Case cases[] = {
        {AuthProvider::GUEST, true, ""},          {AuthProvider::EMAIL, true, ""},
        {AuthProvider::STEAM, true, ""},          {AuthProvider::DMM, true, ""},
        {AuthProvider::MOBTECH_QQ, true, ""},     {AuthProvider::MOBTECH_SMS, true, ""},
        {AuthProvider::WECHAT, true, ""},         {AuthProvider::APPLE, false, "Not supported platform"},
        {AuthProvider::PANDREL_IOS, false, "Not supported platform"},
        {AuthProvider::PANDREL_ANDROID, false, "Not supported platform"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PfEnumTable(c.provider).ToString(c.provider));
        auto acquirer = AuthTokenAcquirer::Create(c.provider);
        ASSERT_TRUE(acquirer);
        EXPECT_EQ(acquirer->IsAuthenticated(), c.success);
        acquirer->Authenticate(nullptr); // nothing happens without a callback
        int answers = 0;
        acquirer->Authenticate([&](bool success, const std::string& error) {
            ++answers;
            EXPECT_EQ(success, c.success);
            EXPECT_EQ(error, c.error);
        });
        EXPECT_EQ(answers, 1);
    }
}

TEST_F(AuthTokenAcquirerTest, TheSlotHandsOutTheAcquirerAndItsToken) {
    auto store = Store();
    store->ticket = {0xAB, 0xCD};
    store->personaName = "steam-1";
    store->delayFrames = 2;

    // The slot takes the provider as a plain int, here from the kits' enum and not from
    // AuthProvider, so Provider() is checked to confirm that the number led to the STEAM acquirer.
    auto acquirer = dw::RoleOf<dw::CoreTokenAcquirers>()->Create(static_cast<int>(Kit::STEAM));
    ASSERT_TRUE(acquirer);
    EXPECT_EQ(acquirer->Provider(), Kit::STEAM);
    Answer answer;
    acquirer->FetchToken(Into(answer));
    acquirer.reset(); // the answer still comes once the acquirer is gone
    Step(3);
    ASSERT_EQ(answer.count, 1);
    EXPECT_EQ(answer.provider, Kit::STEAM);
    ASSERT_TRUE(answer.token);
    EXPECT_EQ(answer.token->GetPlayerId(), "steam-1");
}

// Both ways of asking give null for GOOGLE, so a caller has to test the result before using it.
// The only reason given is the error line, collected through the fixture's log view.
TEST_F(AuthTokenAcquirerTest, AProviderWithoutAnAcquirerHasNone) {
    EXPECT_FALSE(dw::RoleOf<dw::CoreTokenAcquirers>()->Create(static_cast<int>(Kit::GOOGLE)));
    EXPECT_FALSE(AuthTokenAcquirer::Create(AuthProvider::GOOGLE));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "NO_GPGS");
}

} // namespace
