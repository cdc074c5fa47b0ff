#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/kits/Ads.h"
#include "platform/kits/DesktopStore.h"
#include "platform/kits/DmmCommandLine.h"
#include "platform/kits/IpGeolocation.h"
#include "platform/kits/KitSupport.h"
#include "tests/platform_kits/KitsFixture.h"
#include "platform/kits/Kits.h"
#include "platform/kits/MobTech.h"
#include "platform/kits/WebView.h"

using namespace pf::kits;

namespace {

using MoreKitsTest = dwtest::KitsFixture;

struct Notices : AdsListener {
    std::vector<std::string> seen;
    void OnAdsReady(const std::string& p) override { seen.push_back("ready " + p); }
    void OnAdsStart(const std::string& p) override { seen.push_back("start " + p); }
    void OnAdsError(const std::string&) override { seen.push_back("error"); }
    void OnAdsFinish(const std::string& p, ShowResult r) override {
        seen.push_back("finish " + p + " " + std::to_string(static_cast<int>(r)));
    }
};

TEST_F(MoreKitsTest, DefaultsAnswerNotAvailable) {
    EXPECT_THROW(Kits::Geolocation().Lookup(), KitUnavailableException);

    EXPECT_FALSE(Kits::Store().Initialised());
    EXPECT_EQ(Kits::Store().PersonaName(), "");
    bool called = false;
    EXPECT_EQ(Kits::Store().GetAuthSessionTicket(SessionTicketMaxLength, [&](int, const auto&) { called = true; }),
              InvalidTicketHandle);
    EXPECT_FALSE(Kits::Prices().Find("gem_100"));

    auto notices = std::make_shared<Notices>();
    Kits::Adverts().AddListener(notices);
    EXPECT_FALSE(Kits::Adverts().IsSupported());
    EXPECT_FALSE(Kits::Adverts().IsReady(RewardedVideoZone));
    Kits::Adverts().Show(RewardedVideoZone);
    EXPECT_EQ(notices->seen, (std::vector<std::string>{"error", "finish rewardedVideoZone 0"}));

    EXPECT_EQ(Kits::Web().Create(), nullptr);

    std::string info = "unset";
    ShareResponseState state = ShareResponseState::Begin;
    Kits::Share().Authorize([&](ShareResponseState s, const std::string& i) {
        state = s;
        info = i;
    });
    EXPECT_EQ(info, "");
    EXPECT_EQ(state, ShareResponseState::Fail);
    EXPECT_FALSE(Kits::Share().IsAuthorized());

    std::vector<int> errors;
    Kits::Sms().OnError.Add([&](int action, pf::Box response) {
        errors.push_back(action);
        EXPECT_NE(response.Unbox<std::string>().find("not available"), std::string::npos);
    });
    Kits::Sms().GetCode(SmsCodeType::TextCode, "13800000000", "86");
    Kits::Sms().CommitCode("13800000000", "86", "1234");
    EXPECT_EQ(errors, (std::vector<int>{SmsAction::GetCode, SmsAction::CommitCode}));

    Frames(3);
    EXPECT_FALSE(called);
}

TEST_F(MoreKitsTest, GeolocationReadsTheReplyAndRejectsBadOnes) {
    auto answer = IpGeolocation::ParseReply(R"({"ip":"1.2.3.4","country_code":"CN","connection":{"isp":"Net"}})");
    EXPECT_EQ(answer.countryCode, "CN");
    EXPECT_EQ(answer.ip, "1.2.3.4");
    EXPECT_EQ(answer.isp, "Net");
    EXPECT_EQ(IpGeolocation::ParseReply(R"({"country_code":"KR","connection":7})").isp, "");
    for (const char* bad : {"", "not json", "[1]", R"({"ip":"1.2.3.4"})", R"({"country_code":""})",
                            R"({"country_code":5})", R"({"country_code":"KR")"})
        EXPECT_THROW(IpGeolocation::ParseReply(bad), pf::InvalidDataException) << bad;

    auto geo = std::make_shared<ScriptedIpGeolocation>();
    geo->SetAnswer("JP", "5.6.7.8", "Isp");
    Kits::SetGeolocation(geo);
    EXPECT_EQ(Kits::Geolocation().Lookup().countryCode, "JP");
    EXPECT_EQ(geo->LastAddress(), std::string());
    geo->SetError("timed out");
    EXPECT_THROW(Kits::Geolocation().Lookup("9.9.9.9"), pf::IOException);
    EXPECT_EQ(geo->LastAddress(), std::string("9.9.9.9"));
    EXPECT_EQ(geo->LookupCount(), 2);
}

TEST_F(MoreKitsTest, StoreTicketAnswersAfterFramesAndRefusesOverflow) {
    auto store = std::make_shared<ScriptedDesktopStore>();
    store->personaName = "Player";
    store->ticket.assign(240, 0xAB);
    store->delayFrames = 2;
    Kits::SetStore(store);
    EXPECT_EQ(Kits::Store().PersonaName(), "Player");
    EXPECT_EQ(Kits::Store().Language(), "english");

    int result = -1;
    std::size_t size = 0;
    auto handle = Kits::Store().GetAuthSessionTicket(SessionTicketMaxLength, [&](int r, const auto& t) {
        result = r;
        size = t.size();
    });
    EXPECT_NE(handle, InvalidTicketHandle);
    Frames(1);
    EXPECT_EQ(result, -1);
    Frames(1);
    EXPECT_EQ(result, StoreResultOK);
    EXPECT_EQ(size, 240u);

    store->ticket.assign(SessionTicketMaxLength + 1, 1);
    EXPECT_EQ(store->GetAuthSessionTicket(SessionTicketMaxLength, nullptr), InvalidTicketHandle);

    store->ticket.assign(10, 1);
    store->result = 2;
    store->delayFrames = 0;
    store->GetAuthSessionTicket(SessionTicketMaxLength, [&](int r, const auto& t) {
        result = r;
        size = t.size();
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(size, 0u) << "a failed ticket carries no bytes";

    store->initialised = false;
    EXPECT_EQ(store->PersonaName(), "");

    Kits::Prices().Set("gem_100", "₩1,200");
    Kits::Prices().Set("gem_100", "₩1,300");
    EXPECT_EQ(Kits::Prices().Find("gem_100"), std::string("₩1,300"));
}

TEST_F(MoreKitsTest, AdsReadyShowAndFinishCodes) {
    struct Case {
        ShowResult result;
        const char* finish;
    };
    for (Case c : {Case{ShowResult::Failed, "finish rewardedVideoZone 0"},
                   Case{ShowResult::Skipped, "finish rewardedVideoZone 1"},
                   Case{ShowResult::Finished, "finish rewardedVideoZone 2"}}) {
        auto ads = std::make_shared<ScriptedAds>();
        ads->initDelayFrames = 1;
        ads->readyDelayFrames = 1;
        ads->showDelayFrames = 2;
        ads->showResult = c.result;
        auto notices = std::make_shared<Notices>();
        ads->AddListener(notices);
        ads->Initialize("123456", true);
        EXPECT_FALSE(ads->IsInitialized());
        Frames(1);
        EXPECT_TRUE(ads->IsInitialized());
        EXPECT_FALSE(ads->IsReady(RewardedVideoZone));
        ads->Show(RewardedVideoZone);  // too early
        Frames(1);
        EXPECT_TRUE(ads->IsReady(RewardedVideoZone));
        ads->Show(RewardedVideoZone);
        Frames(2);
        EXPECT_EQ(notices->seen, (std::vector<std::string>{"error", "finish rewardedVideoZone 0", "ready rewardedVideoZone",
                                                          "start rewardedVideoZone", c.finish}));
    }
}

TEST_F(MoreKitsTest, AdsDroppedBeforeAnsweringIsNotTouched) {
    auto ads = std::make_shared<ScriptedAds>();
    auto notices = std::make_shared<Notices>();
    ads->AddListener(notices);
    ads->initDelayFrames = 2;
    ads->Initialize("123456", false);
    ads.reset();
    Frames(3);  // a use after free also shows under the sanitiser
    EXPECT_TRUE(notices->seen.empty());
}

TEST_F(MoreKitsTest, WebViewOpensFullScreenOrFallsBackToTheBrowser) {
    auto web = std::make_shared<ScriptedWebViewFactory>();
    Kits::SetWeb(web);
    EXPECT_TRUE(OpenInWebView("https://example.com/a"));
    ASSERT_EQ(web->view->calls.size(), 4u);
    EXPECT_EQ(web->view->calls[0], "ShowToolbar top");
    EXPECT_EQ(web->view->calls[1], "SetFrame 0 0 " + std::to_string(pf::Screen::Width()) + " " +
                                       std::to_string(pf::Screen::Height()));
    EXPECT_EQ(web->view->calls[2], "Load https://example.com/a");
    EXPECT_EQ(web->view->calls[3], "Show None 0.4");

    web->fail = true;
    EXPECT_FALSE(OpenInWebView("https://example.com/b"));
    EXPECT_EQ(pf::Application::LastOpenedUrl(), "https://example.com/b");

    web->fail = false;
    web->view->error = "renderer crashed";
    EXPECT_FALSE(OpenInWebView("https://example.com/c"));
    EXPECT_EQ(pf::Application::LastOpenedUrl(), "https://example.com/c");
}

TEST_F(MoreKitsTest, ShareAuthorisesOnceForConcurrentAsksAndCancelDrops) {
    auto share = std::make_shared<ScriptedMobTechShare>();
    share->authInfo = R"({"openid":"x"})";
    share->delayFrames = 1;
    std::vector<std::string> answers;
    share->Authorize([&](ShareResponseState, const std::string& i) { answers.push_back("a " + i); });
    share->Authorize([&](ShareResponseState, const std::string& i) { answers.push_back("b " + i); });
    Frames(3);
    EXPECT_EQ(answers, (std::vector<std::string>{R"(a {"openid":"x"})", R"(b {"openid":"x"})"}));
    EXPECT_TRUE(share->IsAuthorized());

    share->CancelAuthorize();
    share->Authorize([&](ShareResponseState, const std::string& i) { answers.push_back("c " + i); });
    share->CancelAuthorize();
    Frames(3);
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_FALSE(share->IsAuthorized());
}

TEST_F(MoreKitsTest, SmsResultsCarryActionAndBoxedResponse) {
    auto sms = std::make_shared<ScriptedMobTechSms>();
    sms->delayFrames = 1;
    sms->expectedCode = "1234";
    std::vector<std::string> seen;
    auto record = [&](const char* kind) {
        return [&seen, kind](int action, pf::Box response) {
            seen.push_back(std::string(kind) + " " + std::to_string(action) + " " + response.Unbox<std::string>());
        };
    };
    sms->OnComplete.Add(record("ok"));
    sms->OnError.Add(record("err"));
    sms->GetCode(SmsCodeType::TextCode, "13800000000", "86");
    sms->CommitCode("13800000000", "86", "9999");
    sms->CommitCode("13800000000", "86", "1234");
    EXPECT_TRUE(seen.empty());
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"ok 1 code sent", "err 2 wrong code", "ok 2 verified"}));
    for (const auto& call : sms->calls) EXPECT_EQ(call.find("1234"), std::string::npos) << call;

    seen.clear();
    sms->SubmitPolicyGrantResult(false);
    sms->GetCode(SmsCodeType::TextCode, "13800000000", "86");
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"err 1 privacy policy not granted"}));
}

TEST(DmmSessionTest, ReadsLauncherArguments) {
    struct Case {
        std::vector<std::string> args;
        std::string viewer, token;
    };
    for (const Case& c : std::vector<Case>{
             {{"game.exe"}, "", ""},
             {{"/viewer_id=  123 ", "/onetime_token=abc"}, "123", "abc"},
             {{"/viewer_id=1", "/viewer_id=2"}, "2", ""},
             {{"/viewer_id=/viewer_id=7"}, "7", ""},
             {{"/viewer_/viewer_id=id=5"}, "/viewer_id=5", ""},
             {{"/viewer_id=1/onetime_token=2"}, "1/onetime_token=2", ""},
         }) {
        auto s = DmmSession::FromArguments(c.args);
        EXPECT_EQ(s.viewerId, c.viewer) << c.args.back();
        EXPECT_EQ(s.onetimeToken, c.token) << c.args.back();
    }
    pf::Application::SetCommandLineArgs({"x", "/onetime_token=t"});
    EXPECT_EQ(DmmSession::FromCommandLine().onetimeToken, "t");
    pf::Application::SetCommandLineArgs({});
}

} // namespace
