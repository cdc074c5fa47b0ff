// The version check on the start screen the game builds, against the
// development server's "/init" (the REST root chooses the reply: see
// devserver/routes/startup_init.py), frame by frame on the manual clock. The
// other steps are the fixture's fakes; the logo's fake is finished to start
// the check. Host resolution and the engine's ping are scripted.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ping.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "startup/ZuDownloadManager.h"
#include "startup/ZuUIS_Step_VersionCheck.h"
#include "startup/ZuUIS_TransferAccount.h"
#include "platform/engine/SceneObject.h"
#include "tests/startup/StartSceneFixture.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/DevServer.h"
#include "tests/support/TempDir.h"

namespace {

using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;
using VersionStep = ZuUIS_Step_VersionCheck;

// The content addresses the tests expect to be chosen. They are compared as prefixes, because the
// download address the step builds may go on after them. The closing slash matters: the web
// resource address is expected to be the same text without it.
constexpr const char* kChina = "https://cdn-cn.duskwarden.net/chn/";
constexpr const char* kVersionCheckBase = "https://cdn.duskwarden.net/base/";
constexpr const char* kAws = "https://d1.cloudstore.com/aws/";

// Notes the manual time of each "/init" it sends.
class TimedVersionCheck : public ZuUIS_Step_VersionCheck {
public:
    // The time is noted before the base class builds the request, so sentAt holds one entry for
    // each call, and its last entry is the manual time of the newest request. The retry test
    // measures its gaps from this.
    std::shared_ptr<Tolvane::Http::HttpRequest> InitApiRequest() override {
        sentAt.push_back(pf::Time::TimeAsDouble());
        return ZuUIS_Step_VersionCheck::InitApiRequest();
    }
    std::vector<double> sentAt;
};

// Runs the real version check inside a start screen whose other steps are fakes. Several tests
// call SetUp and TearDown themselves, to give each case of a table a fresh screen on the same
// fixture object, so nothing may rely on a member having its initial value.
class VersionCheckStepTest : public dwtest::DevServerSuite {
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
        ApiConstants::locationCode = "KR";
        ApiConstants::WebResourceUrl.clear();
        // Members outlive a round when a test calls SetUp in a loop, so the scripted resolver's
        // record and answers have to be emptied here and not only by their initialisers.
        resolved.clear();
        addresses.clear();
        resolveFails = false;
        savedResolver = dw::VersionCheckSeams::resolveHost;
        // The function reads resolveFails and addresses when it is called, so a test can set them
        // after SetUp, as long as it does so before the step looks up the host. The host is
        // recorded before the throw, so a failed lookup is listed too.
        dw::VersionCheckSeams::resolveHost = [this](const std::string& host) {
            resolved.push_back(host);
            if (resolveFails) throw std::runtime_error("no such host");
            return addresses;
        };
        fixture.RegisterRealStartScene({"ZuUIS_Step_VersionCheck"});
        // The screen creates its steps by registered name. Putting the subclass under the real
        // step's name, before Start loads the scene, makes the game build a TimedVersionCheck,
        // which the cast in check() depends on.
        pf::TypeRegistry::Forget("ZuUIS_Step_VersionCheck");
        pf::TypeRegistry::Register<TimedVersionCheck, ZuUIS_StepBase>("ZuUIS_Step_VersionCheck");
    }
    void TearDown() override {
        // HasFailure stays true for the rest of a test once a check has failed, so in a table test
        // the rounds after the failing one print their logs as well.
        if (HasFailure())
            for (const std::string& line : log.Texts()) std::printf("  log: %s\n", line.c_str());
        // The ping functions the tests install capture locals of the test body by reference. The
        // empty one replaces them so that no later test can call into variables that are gone.
        pf::Ping::SetBackendForTests({});
        dw::VersionCheckSeams::resolveHost = savedResolver;
        fixture.UnregisterStartScene();
        ApiConstants::apiRoot = savedRoot;
        ApiConstants::locationCode = savedLocation;
        ApiConstants::WebResourceUrl = savedWebResource;
        ApiErrorHandler::ResetForTests();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        ZuPlayerInfo::Clear();
        pf::Application::Reset();
    }

    // Points the REST root at a case of the server and runs the queue to
    // the version check.
    void Start(const std::string& replyCase) {
        // The root must be set before the scene is loaded, since the check sends its first request
        // under it. For "optional" the root ends in /vcheck/optional/.
        ApiConstants::SetServerUrl(server->url("/vcheck/" + replyCase + "/"));
        fixture.LoadStartScene();
        Frames(2);
        ASSERT_NE(fixture.current(), nullptr);
        fixture.current()->Finish(); // the logo
        ASSERT_NE(check(), nullptr);
    }
    TimedVersionCheck* check() {
        // Looks the step up anew on each call, because each SetUp and Start builds another screen.
        // The result is null when the step is missing or is not the subclass.
        return dynamic_cast<TimedVersionCheck*>(fixture.screen()->FindStep("Step_VersionCheck"));
    }
    bool Ended() {
        // The step counts as ended when the newest journal entry is the run of the fake that
        // follows it. An entry written after that one would make this false again.
        const auto& journal = dwtest::StepJournal();
        return !journal.empty() && journal.back() == "run Step_DetermineServer";
    }
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) pf::Engine::Require().Step(dt);
    }
    // Real sockets need real time: frames until the condition holds.
    bool StepUntil(const std::function<bool()>& done, float dt = 0.05f) {
        // Two clocks are at work: the limit is 20 seconds of real time, while each frame moves the
        // manual clock by dt. A scripted wait of 39 s therefore takes 780 frames of 0.05 s, not 39
        // real seconds.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < until) {
            pf::Engine::Require().Step(dt);
            std::this_thread::yield();
        }
        // Asks once more, so a condition met by the very last frame still counts as success.
        return done();
    }
    bool HasLog(const std::string& fragment) {
        for (const std::string& line : log.Texts())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
    // Searching backwards from position 0 can match only at the start, so the result is 0 for a
    // prefix and npos otherwise.
    static bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

    dwtest::TempDir dir;
    dwtest::StartSceneFixture fixture;
    dw::test::CapturedLog log;
    std::string savedRoot, savedLocation, savedWebResource;
    std::function<std::vector<std::string>(const std::string&)> savedResolver;
    std::vector<std::string> resolved;
    std::vector<std::string> addresses; // empty: the host has no address
    bool resolveFails = false;
};

// The outcome of each kind of reply.
TEST_F(VersionCheckStepTest, EachReplyLeadsToItsOutcome) {
    struct Case {
        const char* reply;
        bool ends;            // the step ended by itself (content server chosen)
        bool offersUpdate;    // the update box of the step
        std::optional<ApiErrorHandler::BoxKind> serverBox;
        bool retries;         // a delayed retry was scheduled
    } cases[] = {
        // The REST error handling takes server codes with an error action
        // (its box leads on) and the request runner calls no one back.
        {"current", true, false, std::nullopt, false},
        {"optional", false, true, std::nullopt, false},
        {"forced", false, false, ApiErrorHandler::BoxKind::ForceUpdate, false},
        {"maintenance", false, false, ApiErrorHandler::BoxKind::ServerCheck, false},
        {"partial", false, false, std::nullopt, true},
        {"notjson", false, false, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        SetUp();
        Start(c.reply);
        // Waits for any of the four possible outcomes, not just the expected one, so a wrong
        // outcome is reported by the checks below instead of running into the time limit.
        ASSERT_TRUE(StepUntil([&] {
            return Ended() || check()->reTryInitCount > 0 || !fixture.box()->shown.empty() ||
                   ApiErrorHandler::BoxCount() > 0;
        }));
        Frames(2);
        EXPECT_EQ(Ended(), c.ends);
        EXPECT_EQ(check()->reTryInitCount > 0, c.retries);
        if (c.offersUpdate) {
            ASSERT_EQ(fixture.box()->shown.size(), 1u);
            const auto& shown = fixture.box()->Last();
            // The message holds a backslash followed by the letter n, two characters, and not a
            // line break.
            EXPECT_EQ(shown.message, "새로운 버전이 있습니다.\\n업데이트 하시겠습니까?");
            EXPECT_EQ(shown.title, "알림");
            EXPECT_EQ(shown.type, ZuE_MESSAGE_BOX_TYPE::ERROR_YES_NO);
        } else {
            // Cases without a server box must leave the fixture's message box unused. With a
            // server box this line passes whatever that box shows, and the kind is checked below.
            EXPECT_TRUE(fixture.box()->shown.empty() || c.serverBox);
        }
        if (c.serverBox) {
            ASSERT_TRUE(ApiErrorHandler::LastBox());
            EXPECT_EQ(ApiErrorHandler::LastBox()->kind, *c.serverBox);
        }
        if (c.ends) {
            // The flags come from the "current" reply. One of the four is expected to be false, so
            // a step that simply set them all would fail.
            EXPECT_TRUE(ZuPlayerInfo::Get().IsHideContents);
            EXPECT_TRUE(ZuPlayerInfo::Get().IsHideLabyrinth);
            EXPECT_TRUE(ZuPlayerInfo::Get().IsRetryRequestPopup);
            EXPECT_FALSE(ZuPlayerInfo::Get().IsHideProgress);
            EXPECT_TRUE(StartsWith(ZuDownloadManager::CDN_URL, kVersionCheckBase)) << ZuDownloadManager::CDN_URL;
        }
        // The conversion to std::string makes this compare the text; two plain character pointers
        // would be compared by address.
        if (std::string(c.reply) == "partial") {
            EXPECT_TRUE(HasLog("without assetDownloadUrlBase"));
            // "current" has set this flag in an earlier round, and the TearDown in between cleared
            // the player info, so the check starts from a clean value.
            EXPECT_FALSE(ZuPlayerInfo::Get().IsHideContents) << "a refused reply sets nothing";
        }
        TearDown();
    }
    // Every round ended with its own TearDown. This last SetUp gives the TearDown that gtest runs
    // after the body something to take down.
    SetUp();
}

TEST_F(VersionCheckStepTest, TheUpdateOfferOpensTheStoreOrContinues) {
    for (Confirm answer : {Confirm::ERROR_OK, Confirm::CANCEL}) {
        SCOPED_TRACE(static_cast<int>(answer));
        SetUp();
        Start("optional");
        ASSERT_TRUE(StepUntil([&] { return !fixture.box()->shown.empty(); }));
        fixture.box()->AnswerLast(answer);
        Frames(2);
        // The two answers exclude each other: ERROR_OK requests the quit and leaves the step
        // unfinished, CANCEL lets the queue go on and requests no quit.
        EXPECT_EQ(pf::Application::IsQuitRequested(), answer == Confirm::ERROR_OK);
        EXPECT_EQ(Ended(), answer != Confirm::ERROR_OK);
        TearDown();
    }
    SetUp();
}

// Five retries after waits of three times 1, 4, 7, 10 and 13 s, then the
// retry-or-quit box; its retry sends at once and starts a new series.
TEST_F(VersionCheckStepTest, RetriesFiveTimesWithGrowingDelaysThenAsks) {
    Start("down");
    // Seconds of a single wait, each passed three times: the gaps are 3, 12, 21, 30 and 39 s,
    // together 105 s of manual time.
    const double delays[] = {1, 4, 7, 10, 13};
    for (int retry = 0; retry < 5; ++retry) {
        SCOPED_TRACE(retry);
        // The failure schedules the retry (the count goes up), then the
        // request goes out after the delay three times.
        ASSERT_TRUE(StepUntil([&] { return check()->reTryInitCount == retry + 1; }));
        const double scheduledAt = pf::Time::TimeAsDouble();
        // Taken after the retry was scheduled and before it is sent, so the next wait ends exactly
        // when one more request has gone out.
        const std::size_t sent = check()->sentAt.size();
        ASSERT_TRUE(StepUntil([&] { return check()->sentAt.size() > sent; }));
        const double gap = check()->sentAt.back() - scheduledAt;
        // The lower bound allows slightly more than one 0.05 s frame. For the second retry, 3 * 4
        // = 12, so gaps from 11.949 s up to but not including 12.2 s pass.
        EXPECT_GE(gap, 3 * delays[retry] - 0.051);
        EXPECT_LT(gap, 3 * delays[retry] + 0.2) << "a frame or two beyond the waits";
    }
    ASSERT_TRUE(StepUntil([&] { return !fixture.box()->shown.empty(); }));
    EXPECT_EQ(check()->reTryInitCount, 0) << "reset when the player is asked";
    EXPECT_EQ(fixture.box()->Last().message, "업데이트 정보 요청에 실패했습니다.\\n다시 시도하시겠습니까?");
    EXPECT_EQ(fixture.box()->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_YES_NO);
    // The first request and its five retries.
    EXPECT_EQ(check()->sentAt.size(), 6u);
    const double askedAt = pf::Time::TimeAsDouble();
    fixture.box()->AnswerLast(Confirm::ERROR_OK);
    // No frame is stepped between the answer and this check, so the request has to be sent from
    // within the answer itself. That is also why the two times can be compared for equality.
    EXPECT_EQ(check()->sentAt.size(), 7u);
    EXPECT_DOUBLE_EQ(check()->sentAt.back(), askedAt) << "sent at once";
    ASSERT_TRUE(StepUntil([&] { return check()->reTryInitCount == 1; })) << "a new series";

    // The quit answer.
    ASSERT_TRUE(StepUntil([&] { return fixture.box()->shown.size() == 2; }, 0.5f));
    fixture.box()->AnswerLast(Confirm::CANCEL);
    EXPECT_TRUE(pf::Application::IsQuitRequested());
}

TEST_F(VersionCheckStepTest, TheFallbackAddressIsTakenOnceAndOnlyWithASafeScheme) {
    struct Case {
        const char* reply;
        const char* finalRoot; // the case path the REST root ends under
        int requests;
    } cases[] = {
        {"fallback", "/vcheck/current/", 2},
        {"fallback_again", "/vcheck/fallback/", 2}, // the second fallback is a normal reply
        {"fallback_plain", "/vcheck/fallback_plain/", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        SetUp();
        Start(c.reply);
        ASSERT_TRUE(StepUntil([&] { return Ended(); }));
        // For "fallback" the root starts under /vcheck/fallback/ and is moved to /vcheck/current/
        // by the first reply, which brings a second request. "fallback_plain" ends under the root
        // it started with after a single request.
        EXPECT_EQ(ApiConstants::apiRoot, server->url(c.finalRoot));
        EXPECT_EQ(static_cast<int>(check()->sentAt.size()), c.requests);
        EXPECT_EQ(check()->isUnderFallback, c.requests == 2);
        TearDown();
    }
    SetUp();
}

TEST_F(VersionCheckStepTest, ChinaTakesTheChinaAddressWithoutAPing) {
    ApiConstants::locationCode = "CN";
    int pings = 0;
    // Together with the address set below, this 1 ms answer would be quick enough to choose the
    // cloud. The China address can then only be due to the location code.
    pf::Ping::SetBackendForTests([&](const std::string&) -> std::optional<int> {
        ++pings;
        return 1;
    });
    addresses = {"10.0.0.1"};
    Start("current");
    ASSERT_TRUE(StepUntil([&] { return Ended(); }));
    EXPECT_TRUE(StartsWith(ZuDownloadManager::CDN_URL, kChina)) << ZuDownloadManager::CDN_URL;
    EXPECT_TRUE(resolved.empty());
    EXPECT_EQ(pings, 0);
    EXPECT_EQ(ApiConstants::WebResourceUrl, "") << "the web resource address is left unchanged";
}

TEST_F(VersionCheckStepTest, APingOfAtMostTenMillisecondsChoosesTheCloud) {
    // 10 and 11 ms lie on either side of the limit. Without an answer the step has to wait at
    // least 2 s of manual time before it settles for the base address.
    struct Case {
        std::optional<int> roundTrip; // none: no answer
        const char* chosen;
        float atLeast; // seconds of manual time before the choice
    } cases[] = {
        {10, kAws, 0.0f},
        {11, kVersionCheckBase, 0.0f},
        {std::nullopt, kVersionCheckBase, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roundTrip.value_or(-1));
        SetUp();
        // Two addresses are offered to show that just the first is pinged, even when it gives no
        // answer.
        addresses = {"10.0.0.7", "10.0.0.8"};
        std::vector<std::string> pinged;
        pf::Ping::SetBackendForTests([&](const std::string& ip) {
            pinged.push_back(ip);
            return c.roundTrip;
        });
        Start("current");
        ASSERT_TRUE(StepUntil([&] { return !pinged.empty(); }));
        const double pingStart = pf::Time::TimeAsDouble();
        ASSERT_TRUE(StepUntil([&] { return Ended(); }));
        EXPECT_GE(pf::Time::TimeAsDouble() - pingStart, c.atLeast);
        EXPECT_EQ(resolved, std::vector<std::string>{"d1.cloudstore.com"});
        EXPECT_EQ(pinged, std::vector<std::string>{"10.0.0.7"}) << "the first address";
        EXPECT_TRUE(StartsWith(ZuDownloadManager::CDN_URL, c.chosen)) << ZuDownloadManager::CDN_URL;
        // The expected web resource address is the chosen one without its last slash, so a value
        // ending in /base/ becomes one ending in /base.
        std::string web = c.chosen;
        web.pop_back();
        EXPECT_EQ(ApiConstants::WebResourceUrl, web);
        TearDown();
    }
    SetUp();
}

TEST_F(VersionCheckStepTest, AnUnresolvableHostTakesTheBaseAddress) {
    // Makes the resolver throw. The step must catch this, log it and still end, with the same base
    // address that a slow ping leads to.
    resolveFails = true;
    Start("current");
    ASSERT_TRUE(StepUntil([&] { return Ended(); }));
    EXPECT_TRUE(StartsWith(ZuDownloadManager::CDN_URL, kVersionCheckBase));
    EXPECT_EQ(ApiConstants::WebResourceUrl, std::string(kVersionCheckBase).substr(0, std::string(kVersionCheckBase).size() - 1));
    EXPECT_TRUE(HasLog("[CDN PingCheck] not found host = "));
}

TEST_F(VersionCheckStepTest, TheOldAccountCheckIsDueOnlyWhileNoDayIsStored) {
    // The first row meets all the conditions: not authorised, a location outside the list passed
    // in, and a saved day of 0. Each of the other rows changes exactly one of these, so every
    // condition is shown to matter by itself.
    struct Case {
        bool authorised;
        const char* location;
        int savedDay;
        bool due;
    } cases[] = {
        {false, "JP", 0, true},
        {true, "JP", 0, false},
        {false, "KR", 0, false}, // an exception area
        {false, "JP", 1, false},
        {false, "JP", 31, false},
    };
    // One screen serves all rows, because CheckTransferAccount is called directly and the config
    // and location are set again before each call.
    Start("current");
    for (const Case& c : cases) {
        ZuUserConfig::Instance().SetExistTransferAccountAuth(c.authorised);
        ZuUserConfig::Instance().SetTransferAccountSaveDay(c.savedDay);
        ApiConstants::locationCode = c.location;
        EXPECT_EQ(check()->CheckTransferAccount({"KR", "CN"}), c.due)
            << c.authorised << " " << c.location << " " << c.savedDay;
    }
}

} // namespace

namespace {

// The back key goes to the account-transfer screen on the step's child when
// there is one, and is not taken otherwise.
TEST_F(VersionCheckStepTest, TheBackKeyIsTakenOnlyWithATransferScreen) {
    Start("current");
    // Asked before the child exists, so both answers come from the same step and differ only by
    // the transfer screen added in between.
    EXPECT_FALSE(check()->_OnBack());
    pf::SceneObject* child = pf::SceneObject::Create(ZuUIS_Step_VersionCheck::kTransferChild);
    child->transform()->SetParent(check()->transform(), false);
    child->AddComponent<ZuUIS_TransferAccount>();
    EXPECT_NE(check()->p_transAccount(), nullptr);
    EXPECT_TRUE(check()->_OnBack());
}

} // namespace
