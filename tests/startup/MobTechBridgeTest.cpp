// The MobTech bridge over the kits' doubles: how an authorisation's end
// state reaches the QQ sign-in, the sign-out with and without a sign-in
// session, the repeated set-up, and what the log (and so the crash report)
// never holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuNetworkManager.h"
#include "core/config/ZuUserConfig.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/kits/Kits.h"
#include "platform/kits/MobTech.h"
#include "platform/kits/TapTap.h"
#include "platform/lib/Box.h"
#include "startup/AuthTokenAcquirer.h"
#include "startup/ZuMobtechManager.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

using pf::kits::ShareResponseState;

// Holds the doubles as shared pointers, so a test can script a kit and read its recorded calls
// after the bridge has used it. The managers and the user config are reached through Instance()
// and are not rebuilt here, so a test has to set or undo the state it relies on in them.
class MobTechBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::PlayerPrefs::Reset();
        dwtest::StartInEmptyScene();
        share = std::make_shared<pf::kits::ScriptedMobTechShare>();
        share->authInfo = R"({"openid":"qq-secret"})";
        pf::kits::Kits::SetShare(share);
        sms = std::make_shared<pf::kits::ScriptedMobTechSms>();
        pf::kits::Kits::SetSms(sms);
        playTime = std::make_shared<pf::kits::ScriptedAntiAddiction>();
        pf::kits::Kits::SetPlayTime(playTime);
    }
    // Puts the default kits back, so that a later test does not run against this fixture's
    // scripted doubles.
    void TearDown() override {
        pf::kits::Kits::ResetToDefaults();
        pf::PlayerPrefs::Reset();
    }
    // Drives the engine by hand at 16 ms a frame; a test calls it to let pending kit answers
    // arrive before it checks them.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) pf::Engine::Current()->Step(0.016f);
    }
    // Looks only at lines captured so far, so call it after the last action that could log the
    // secret. A failure prints the offending line.
    void ExpectNoLineHolds(const std::string& secret) const {
        for (const std::string& line : log.Texts()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }

    dw::test::CapturedLog log;
    std::shared_ptr<pf::kits::ScriptedMobTechShare> share;
    std::shared_ptr<pf::kits::ScriptedMobTechSms> sms;
    std::shared_ptr<pf::kits::ScriptedAntiAddiction> playTime;
};

TEST_F(MobTechBridgeTest, OnlyASuccessfulAuthorisationHandsOnTheRecord) {
    struct Case {
        ShareResponseState result;
        bool alreadyAuthorised;
        // The text the callback must receive. An empty string still means one call, not silence.
        const char* handed;
    };
    const Case cases[] = {
        {ShareResponseState::Success, false, R"({"openid":"qq-secret"})"},
        {ShareResponseState::Cancel, false, ""},
        {ShareResponseState::Fail, false, ""},
        // A stale record from an earlier sign-in is not this one's answer.
        {ShareResponseState::Cancel, true, ""},
        {ShareResponseState::Fail, true, ""},
    };
    for (const Case& c : cases) {
        // The same double serves all the cases, so the authorisation left by the previous one is
        // dropped first.
        share->CancelAuthorize();
        if (c.alreadyAuthorised) {
            share->result = ShareResponseState::Success;
            share->Authorize({});
        }
        share->result = c.result;
        share->delayFrames = 1;
        std::vector<std::string> handed;
        ZuMobtechManager::Instance().Authorize([&](const std::string& info) { handed.push_back(info); });
        // Three frames outlast the one-frame delay. The callback writes to a vector local to this
        // pass, so the answer must arrive before the pass ends.
        Step(3);
        // Comparing the whole vector checks the number of calls as well as the text: no call gives
        // {} and a second call gives two entries, and both fail.
        EXPECT_EQ(handed, std::vector<std::string>{c.handed}) << static_cast<int>(c.result);
    }
    ExpectNoLineHolds("qq-secret");
}

TEST_F(MobTechBridgeTest, ACancelledOrFailedQqSignInIsReportedAsAFailureWithoutAToken) {
    for (ShareResponseState result : {ShareResponseState::Cancel, ShareResponseState::Fail}) {
        share->result = result;
        int count = 0;
        std::string error;
        pf::kits::TokenPtr token;
        AuthTokenAcquirer::Create(Duskwarden::Model::AuthProvider::MOBTECH_QQ)
            ->FetchToken([&](const std::string& e, pf::kits::AuthProvider, pf::kits::TokenPtr t) {
                ++count;
                error = e;
                token = std::move(t);
            });
        Step(2);
        // The count proves that the callback ran. The token starts out null, so its check alone
        // would also pass if no answer came.
        EXPECT_EQ(count, 1) << static_cast<int>(result);
        EXPECT_FALSE(error.empty()) << static_cast<int>(result);
        EXPECT_FALSE(token) << static_cast<int>(result);
    }
}

TEST_F(MobTechBridgeTest, LogoutForgetsTheSignInAndOnlyASignInSessionGoesBackToTheStart) {
    // Logout empties the stored sign-in, so each pass fills every value again; otherwise the
    // second pass would compare blanks with blanks.
    for (bool signinSession : {false, true}) {
        ZuUserConfig& config = ZuUserConfig::Instance();
        config.SaveMobtechLoginType("MOBTECH_SMS");
        config.SaveMobtechSMS_Zone("86");
        config.SaveMobtechSMS_Phone("13800000000");
        config.SaveMobtechSMS_Token("sms-token");
        config.SaveEncryptedUserNum("ENC-9");
        config.SetExistTransferAccountAuth(true);
        share->result = ShareResponseState::Success;
        share->Authorize({});
        Step(1);
        // Stops the test here if the sign-in did not take, since the later IsAuthorized check
        // would then prove nothing.
        ASSERT_TRUE(share->IsAuthorized());
        // Drops what was recorded before the logout, including the first pass's calls, so the
        // exact list below covers this logout alone.
        playTime->calls.clear();
        const int cancelsBefore = share->CancelCount();
        // Starting from false shows that Logout(true) raises the flag and Logout(false) leaves it
        // down, whatever the previous pass left behind.
        ZuNetworkManager::Instance().isSigninSession = false;

        ZuMobtechManager::Instance().Logout(signinSession);

        EXPECT_EQ(playTime->calls, (std::vector<std::string>{"Logout", "LeaveGame"})) << signinSession;
        EXPECT_EQ(config.GetMobtechLoginType(), "");
        EXPECT_EQ(config.GetMobtechSMS_Zone(), "");
        EXPECT_EQ(config.GetMobtechSMS_Phone(), "");
        EXPECT_EQ(config.GetMobtechSMS_Token(), "");
        EXPECT_EQ(config.GetEncryptedUserNum(), "");
        EXPECT_FALSE(config.GetExistTransferAccountAuth());
        EXPECT_EQ(share->CancelCount(), cancelsBefore + 1);
        EXPECT_FALSE(share->IsAuthorized());
        EXPECT_EQ(ZuNetworkManager::Instance().isSigninSession, signinSession);
    }
    ExpectNoLineHolds("13800000000");
    ExpectNoLineHolds("sms-token");
}

TEST_F(MobTechBridgeTest, EveryInitializeGrantsThePolicyButTheResultsAreBoundOnce) {
    ZuMobtechManager& mobtech = ZuMobtechManager::Instance();
    mobtech.Initialize();
    mobtech.Initialize();
    EXPECT_EQ(sms->calls,
              (std::vector<std::string>{"SubmitPolicyGrantResult true", "SubmitPolicyGrantResult true"}));

    std::vector<std::string> seen;
    // The listeners capture the local vector by reference, while the manager outlives the test.
    // Both tokens must be removed before the end, or a later event would write to a dead vector.
    auto okToken = mobtech.cb_OnComplete.Add(
        [&](int action, const std::string& text) { seen.push_back(std::to_string(action) + " " + text); });
    auto errToken = mobtech.cb_OnError.Add(
        [&](int action, const std::string& text) { seen.push_back("err " + std::to_string(action) + " " + text); });
    mobtech.InputSMSInfo("86", "13912345678", "654321");
    // The phone number comes before the zone here, the reverse of InputSMSInfo. Both are strings,
    // so the compiler would not catch a swap.
    mobtech.GetCode(ZuMobtechManager::CodeType::TextCode, "13912345678", "86");
    Step(1);
    // A response that is not text reaches the listeners as empty text.
    sms->OnError(pf::kits::SmsAction::CommitCode, pf::Box(42));
    // One entry per event, although Initialize ran twice: a second binding would list each twice.
    // The boxed 42 is the response that is not text, so "err 2 " ends right after the separating
    // space.
    EXPECT_EQ(seen, (std::vector<std::string>{"1 code sent", "err 2 "}));
    mobtech.cb_OnComplete.Remove(okToken);
    mobtech.cb_OnError.Remove(errToken);
    ExpectNoLineHolds("13912345678");
    ExpectNoLineHolds("654321");
}

} // namespace
