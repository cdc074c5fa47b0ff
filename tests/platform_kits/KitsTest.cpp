#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/kits/CrashReport.h"
#include "platform/kits/KitSupport.h"
#include "tests/platform_kits/KitsFixture.h"
#include "platform/kits/Kits.h"
#include "platform/kits/LoginToken.h"
#include "platform/kits/TapTap.h"

using namespace pf::kits;

namespace {

using KitsTest = dwtest::KitsFixture;

struct Answer {
    int calls = 0;
    std::string error;
    AuthProvider provider = AuthProvider::NONE;
    TokenPtr token;
};

TokenCallback Record(Answer& answer) {
    return [&answer](const std::string& error, AuthProvider provider, TokenPtr token) {
        ++answer.calls;
        answer.error = error;
        answer.provider = provider;
        answer.token = std::move(token);
    };
}

ScriptedTokenAcquirer::Script Script(TokenPtr token, std::string error, int delay, int answers = 1) {
    ScriptedTokenAcquirer::Script script;
    script.token = std::move(token);
    script.error = std::move(error);
    script.delayFrames = delay;
    script.answers = answers;
    return script;
}

ScriptedAntiAddiction::Step Step(int code, int delay, std::optional<AntiAddictionExtras> extras = {}, std::string error = {}) {
    ScriptedAntiAddiction::Step step;
    step.result.code = code;
    step.result.extras = std::move(extras);
    step.delayFrames = delay;
    step.error = std::move(error);
    return step;
}

ScriptedTapTapLogin::Script TapScript(std::optional<TapAccessToken> token, std::string error, int delay) {
    ScriptedTapTapLogin::Script script;
    script.token = std::move(token);
    script.error = std::move(error);
    script.delayFrames = delay;
    return script;
}

TokenPtr MakeToken() {
    AttributeMap param;
    param.Set("zone", "86").Set("code", "1234");
    AttributeMap map;
    map.Set("authorizationCode", "13800000000").Set("authorizationParam", param);
    return std::make_shared<SimpleLoginToken>("", map);
}

TEST_F(KitsTest, DefaultsAnswerNotAvailable) {
    EXPECT_EQ(Kits::Login().Create(AuthProvider::GOOGLE), nullptr);

    auto acquirer = Kits::Login().Create(AuthProvider::STEAM);
    ASSERT_NE(acquirer, nullptr);
    EXPECT_FALSE(acquirer->IsAuthenticated());
    Answer answer;
    acquirer->FetchToken(Record(answer));
    EXPECT_EQ(answer.calls, 1);
    EXPECT_NE(answer.error.find("not available here"), std::string::npos);
    EXPECT_EQ(answer.provider, AuthProvider::STEAM);
    EXPECT_EQ(answer.token, nullptr);
    bool authOk = true;
    acquirer->Authenticate([&](bool ok, const std::string&) { authOk = ok; });
    EXPECT_FALSE(authOk);

    auto tap = Kits::TapLogin().Login();
    ASSERT_TRUE(tap.IsFaulted());
    EXPECT_THROW(tap.GetResult(), KitUnavailableException);

    std::string playTimeError;
    Kits::PlayTime().Init("game", true, true, {}, [&](const std::string& m) { playTimeError = m; });
    Kits::PlayTime().Startup(false, "42", "secret-token-value");
    EXPECT_NE(playTimeError.find("not available here"), std::string::npos);
    EXPECT_EQ(playTimeError.find("secret-token-value"), std::string::npos);

    bool socialDone = false;
    Kits::SocialKit().Init([&] { socialDone = true; });
    EXPECT_TRUE(socialDone);
}

TEST_F(KitsTest, ScriptedAcquirerSucceedsAfterFramesOrFails) {
    auto factory = std::make_shared<ScriptedTokenAcquirerFactory>();
    factory->SetScript(AuthProvider::MOBTECH_SMS, Script(MakeToken(), "", 3));
    factory->SetScript(AuthProvider::MOBTECH_QQ, Script(nullptr, "cancelled", 1));
    Kits::SetLogin(factory);

    auto sms = Kits::Login().Create(AuthProvider::MOBTECH_SMS);
    Answer ok;
    sms->FetchToken(Record(ok));
    Frames(2);
    EXPECT_EQ(ok.calls, 0);
    Frames(1);
    ASSERT_EQ(ok.calls, 1);
    EXPECT_TRUE(ok.error.empty());
    EXPECT_EQ(ok.provider, AuthProvider::MOBTECH_SMS);
    ASSERT_NE(ok.token, nullptr);
    EXPECT_EQ(ok.token->GetAttributesMap().ToJson(),
              R"({"authorizationCode":"13800000000","authorizationParam":{"zone":"86","code":"1234"}})");

    auto qq = Kits::Login().Create(AuthProvider::MOBTECH_QQ);
    Answer failed;
    qq->FetchToken(Record(failed));
    Frames(1);
    EXPECT_EQ(failed.calls, 1);
    EXPECT_EQ(failed.error, "cancelled");
    EXPECT_EQ(failed.token, nullptr);

    // Unscripted providers keep the default's answers.
    EXPECT_EQ(Kits::Login().Create(AuthProvider::GOOGLE), nullptr);
}

TEST_F(KitsTest, FetchTokenCallsBackExactlyOncePerRequest) {
    for (int delay : {0, 2}) {
        SCOPED_TRACE(delay);
        ScriptedTokenAcquirer acquirer(AuthProvider::GUEST, Script(MakeToken(), "", delay, 2));
        Answer first, second;
        acquirer.FetchToken(Record(first));
        acquirer.FetchToken(Record(second));
        Frames(5);
        EXPECT_EQ(first.calls, 1);
        EXPECT_EQ(second.calls, 1);
        EXPECT_EQ(acquirer.FetchCount(), 2);
    }
}

TEST_F(KitsTest, RegistryResetsBetweenTests) {
    Kits::SetLogin(std::make_shared<ScriptedTokenAcquirerFactory>());
    Kits::Tracking().TrackEvent("StartAuthentication");
    engine.ResetForTests();
    EXPECT_NE(dynamic_cast<UnavailableTokenAcquirerFactory*>(&Kits::Login()), nullptr);
    EXPECT_TRUE(Kits::Tracking().Events().empty());
}

TEST_F(KitsTest, ScriptedTapLoginTask) {
    auto tap = std::make_shared<ScriptedTapTapLogin>();
    TapAccessToken token;
    token.fields.Set("access_token", "abc").Set("kid", "k1");
    tap->accessTokenScript = TapScript(token, "", 2);
    tap->loginScript = TapScript(std::nullopt, "user cancelled", 1);
    Kits::SetTapLogin(tap);

    auto access = Kits::TapLogin().GetAccessToken();
    auto login = Kits::TapLogin().Login();
    Frames(1);
    EXPECT_FALSE(access.IsCompleted());
    ASSERT_TRUE(login.IsFaulted());
    EXPECT_THROW(login.GetResult(), pf::InvalidOperationException);
    Frames(1);
    ASSERT_TRUE(access.IsCompletedSuccessfully());
    EXPECT_EQ(access.GetResult().ToJson(), R"({"access_token":"abc","kid":"k1"})");
}

TEST_F(KitsTest, AntiAddictionCodesDeliveredInOrder) {
    auto kit = std::make_shared<ScriptedAntiAddiction>();
    kit->startupSteps = {
        Step(AntiAddictionCode::OpenAlertTip, 1),
        Step(AntiAddictionCode::PeriodRestrict, 0, AntiAddictionExtras{"Title", "Late"}),
        Step(0, 1, {}, "network"),
        Step(AntiAddictionCode::LoginSuccess, 2),
    };
    Kits::SetPlayTime(kit);
    std::vector<std::string> got;
    Kits::PlayTime().Init(
        "gid", true, false, [&](const AntiAddictionResult& r) { got.push_back(std::to_string(r.code)); },
        [&](const std::string& m) { got.push_back("error " + m); });
    Kits::PlayTime().Startup(false, "7", "tok");
    EXPECT_TRUE(got.empty());
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"1095", "1030"}));
    Frames(3);
    EXPECT_EQ(got, (std::vector<std::string>{"1095", "1030", "error network", "500"}));
    EXPECT_EQ(kit->calls, (std::vector<std::string>{"Init", "Startup"}));
    EXPECT_EQ(kit->lastUserId, "7");
}

TEST_F(KitsTest, AntiAddictionStartupBeforeInitAnswersNothing) {
    ScriptedAntiAddiction kit;
    kit.startupSteps = {Step(AntiAddictionCode::LoginSuccess, 0)};
    kit.Startup(false, "1", "");
    UnavailableAntiAddiction unavailable;
    unavailable.Startup(false, "1", "");
    SUCCEED();
}

TEST_F(KitsTest, CrashReportRingFedByLogAndBounded) {
    CrashReport report(3);
    pf::Log("before start");
    report.Start();
    for (int i = 1; i <= 5; ++i) pf::Log("line " + std::to_string(i));
    pf::LogError("boom");
    EXPECT_EQ(report.Lines(), (std::vector<std::string>{"[Log] line 4", "[Log] line 5", "[Error] boom"}));
    report.SetCapacity(1);
    EXPECT_EQ(report.Lines(), (std::vector<std::string>{"[Error] boom"}));
    report.Stop();
    pf::Log("after stop");
    EXPECT_EQ(report.Lines().size(), 1u);
    report.SetCapacity(0);
    report.Start();
    pf::Log("kept nowhere");
    EXPECT_TRUE(report.Lines().empty());
}

TEST(AttributeMapTest, ValuesAndJson) {
    AttributeMap map;
    map.Set("b", std::int64_t{9007199254740993}).Set("a", nullptr).Set("b", 5).Set("bad", std::string("\xff"));
    EXPECT_EQ(map.Size(), 3u);
    EXPECT_EQ(map.Find("b")->Number(), 5);
    EXPECT_THROW((void)map.Find("b")->Text(), pf::InvalidOperationException);
    EXPECT_EQ(map.Find("missing"), nullptr);
    EXPECT_EQ(map.ToJson(), "{\"b\":5,\"a\":null,\"bad\":\"\xEF\xBF\xBD\"}");
}

} // namespace
