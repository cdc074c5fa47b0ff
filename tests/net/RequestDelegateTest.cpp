#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ZuTimer.h"
#include "tests/support/NetRoleDoubles.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/CheckHeader.h"
#include "net/api/IngameApi.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiRequestHandler.h"
#include "net/api/RequestDelegate.h"
#include "net/api/Session.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/lib/Uri.h"
#include "tests/net/LoopbackTest.h"

using Tolvane::Http::HttpRequestFactory;
using Result = IngameApi::IngameEnterableResult;

namespace {

struct Call {
    std::optional<RequestDelegateError> error;
    std::optional<Result> result;
};

class RequestDelegateTest : public dwtest::LoopbackTest {
protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        ApiErrorHandler::ResetForTests();
        dwtest::NetRoles().Session().isRetryRequestPopup = [] { return true; }; // the server's retry switch
    }
    void TearDown() override {
        ApiErrorHandler::ResetForTests();
        LoopbackTest::TearDown();
    }

    RequestDelegate::ResponseCallback<Result> Record() {
        return [this](std::optional<RequestDelegateError> e, std::optional<Result> r) {
            calls.push_back({std::move(e), std::move(r)});
        };
    }
    void Send(const std::string& path, bool handleHttpError = true) {
        RequestDelegate::request<Result>(HttpRequestFactory::Get(server->url("/" + path)), handleHttpError, Record());
    }
    // Lets a few more frames pass, so a call that should not come has its chance.
    void Settle() {
        for (int i = 0; i < 20; ++i) {
            engine.Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    std::vector<Call> calls;
};

TEST_F(RequestDelegateTest, SuccessDecodesResultsInALaterFrameAndSamplesTheRoundTrip) {
    Send("api/ok");
    EXPECT_TRUE(calls.empty()) << "the callback never runs inside the call";
    ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].error);
    ASSERT_TRUE(calls[0].result);
    EXPECT_TRUE(calls[0].result->isPossible);
    RequestDelegate* runner = RequestDelegate::Instance();
    EXPECT_EQ(runner->GetCount(), 1);
    EXPECT_GT(runner->max, 0.0f);
    EXPECT_EQ(runner->min, runner->max);
}

TEST_F(RequestDelegateTest, ReplyHeadersReachThePlayerAndTheServerClockOncePerReply) {
    ZuTimer::ResetForTests();
    CheckHeader::Install();
    std::vector<std::int32_t> gold;
    int refreshes = 0;
    dwtest::NetRoles().Session().isSignedIn = [] { return true; };
    dwtest::NetRoles().Session().setCurrencyAmount = [&](AssetType type, std::int32_t amount) {
        if (type == AssetType::GOLD) gold.push_back(amount);
    };
    dwtest::NetRoles().Session().refreshUserData = [&] { ++refreshes; };
    CheckHeader::p_forceRefresh = true;
    Send("api/ok/balance/1234");
    ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
    ASSERT_TRUE(calls[0].result) << "the reply itself is decoded as before";
    EXPECT_EQ(gold, std::vector<std::int32_t>{1234});
    EXPECT_EQ(refreshes, 1);
    // The peer's "Date" (whole seconds) became the server time.
    const pf::TimeSpan gap = pf::DateTime::UtcNow() - ZuTimer::GetUTC();
    EXPECT_GT(gap, pf::TimeSpan::FromSeconds(-2));
    EXPECT_LT(gap, pf::TimeSpan::FromSeconds(60));
    EXPECT_FALSE(CheckHeader::p_forceRefresh);
    CheckHeader::p_forceRefresh = true;
    ZuTimer::ResetForTests();
}

TEST_F(RequestDelegateTest, RepliesWithoutAUsableEnvelope) {
    struct Case {
        const char* path;
        bool expectError;
        RequestDelegateError::Type type;
    };
    const Case cases[] = {
        {"api/noresults", false, {}},                                   // code 200, no results: new T
        {"api/null", false, {}},                                        // no envelope: new T, no error
        {"api/malformed", true, RequestDelegateError::Type::exception}, // truncated JSON
        {"api/html", true, RequestDelegateError::Type::exception},      // not JSON at all
        {"api/nocode", true, RequestDelegateError::Type::exception},    // JSON, but no "cod": not a success
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        calls.clear();
        Send(c.path);
        ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
        Settle();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(ApiErrorHandler::BoxCount(), 0) << "decoding problems never reach the error handler";
        if (c.expectError) {
            ASSERT_TRUE(calls[0].error);
            EXPECT_EQ(calls[0].error->type, c.type);
            EXPECT_FALSE(calls[0].error->message.empty());
            EXPECT_FALSE(calls[0].result);
        } else {
            EXPECT_FALSE(calls[0].error);
            ASSERT_TRUE(calls[0].result);
            EXPECT_FALSE(calls[0].result->isPossible);
        }
    }
}

TEST_F(RequestDelegateTest, ServerCodesGoToTheHandlerFirst) {
    struct Case {
        const char* path;
        bool callbackExpected;
        std::optional<ApiErrorHandler::BoxKind> box;
        const char* message;
    };
    const Case cases[] = {
        {"api/server/9130/0", true, std::nullopt, "RACK_OF_CURRENCY"}, // NONE, not taken
        {"api/server/4002/0", true, std::nullopt, "4002"},             // no name: digits
        {"api/server/9130/1", false, ApiErrorHandler::BoxKind::SessionExpired, ""},
        {"api/server/9130/2", false, ApiErrorHandler::BoxKind::ForceUpdate, ""},
        {"api/server/9130/4", false, ApiErrorHandler::BoxKind::ServerError, ""},
        {"api/server/9130/9998", false, ApiErrorHandler::BoxKind::ServerCheck, ""},
        {"api/server/9130/9999", false, ApiErrorHandler::BoxKind::UpdateRequired, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        calls.clear();
        ApiErrorHandler::ResetForTests();
        Send(c.path);
        const int before = RequestDelegate::Instance()->GetCount();
        ASSERT_TRUE(StepUntil([&] { return !calls.empty() || ApiErrorHandler::BoxCount() > 0; }));
        Settle();
        EXPECT_EQ(RequestDelegate::Instance()->GetCount(), before + 1) << "an HTTP success is sampled";
        if (c.callbackExpected) {
            ASSERT_EQ(calls.size(), 1u);
            ASSERT_TRUE(calls[0].error);
            EXPECT_EQ(calls[0].error->type, RequestDelegateError::Type::server);
            EXPECT_EQ(calls[0].error->message, c.message);
            ASSERT_TRUE(calls[0].result) << "a server error not taken comes with the results";
            EXPECT_TRUE(calls[0].result->isPossible);
            EXPECT_EQ(ApiErrorHandler::BoxCount(), 0);
        } else {
            EXPECT_TRUE(calls.empty()) << "a taken server error has no callback";
            ASSERT_TRUE(ApiErrorHandler::LastBox());
            EXPECT_EQ(ApiErrorHandler::LastBox()->kind, *c.box);
            EXPECT_EQ(ApiErrorHandler::LastBox()->code, 9130);
        }
    }
    EXPECT_EQ(ApiErrorHandler::LastBox()->message, "server says"); // the UPDATE_REQUIRED box shows the server's text
}

TEST_F(RequestDelegateTest, TheServerRefusesAMissingOrUnusableSessionWithTheLogInAction) {
    // The session header goes to the server's host and port only.
    const std::string savedRoot = ApiConstants::RootHttpsUrl;
    ApiConstants::RootHttpsUrl = server->url("/");
    struct Case {
        const char* what;
        std::function<void()> setUp;
        const char* path;
        std::int32_t code; // 200: the server took the session
    };
    const Case cases[] = {
        {"no header", [] {}, "api/session", 9013},
        {"not Base64",
         [] {
             auto root = pf::Uri::TryParse(server->url("/"));
             HttpRequestFactory::SetHeader(root->host(), root->port(), "X-Yv-Session", std::string("%%%"));
         },
         "api/session", 9014},
        {"before log-in", [] { ApiRequestHandler::InitSessionHeader(0, std::nullopt); }, "api/session", 200},
        {"no key where the path needs one", [] { ApiRequestHandler::InitSessionHeader(0, std::nullopt); },
         "api/session/signedIn", 9061},
        {"signed in", [] { ApiRequestHandler::InitSessionHeader(7, std::string("key-7")); }, "api/session/signedIn",
         200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpRequestFactory::ResetForTests();
        ApiErrorHandler::ResetForTests();
        c.setUp();
        std::vector<std::pair<std::optional<RequestDelegateError>, std::optional<Session>>> got;
        RequestDelegate::request<Session>(HttpRequestFactory::Get(ApiConstants::Url(std::string("/") + c.path)),
                                          [&](std::optional<RequestDelegateError> e, std::optional<Session> r) {
                                              got.emplace_back(std::move(e), std::move(r));
                                          });
        ASSERT_TRUE(StepUntil([&] { return !got.empty() || ApiErrorHandler::BoxCount() > 0; }));
        Settle();
        if (c.code == 200) {
            ASSERT_EQ(got.size(), 1u);
            EXPECT_FALSE(got[0].first);
            ASSERT_TRUE(got[0].second);
            EXPECT_EQ(got[0].second->appVersion, ApiConstants::AppClientVersion);
            EXPECT_EQ(ApiErrorHandler::BoxCount(), 0);
            continue;
        }
        // The runner hands the refusal to the error handler, which takes it
        // with the log-in box: no callback.
        EXPECT_TRUE(got.empty());
        ASSERT_TRUE(ApiErrorHandler::LastBox());
        EXPECT_EQ(ApiErrorHandler::LastBox()->kind, ApiErrorHandler::BoxKind::SessionExpired);
        EXPECT_EQ(ApiErrorHandler::LastBox()->code, c.code);
        EXPECT_EQ(ApiErrorHandler::LastBox()->action, ErrorAction::LOGIN);
        EXPECT_TRUE(ApiErrorHandler::LastBox()->onConfirm) << "confirming goes back to the log-in";
    }
    // The signed-in session reached the server with its shard and key.
    HttpRequestFactory::ResetForTests();
    ApiRequestHandler::InitSessionHeader(7, std::string("key-7"));
    std::optional<Session> echoed;
    RequestDelegate::request<Session>(HttpRequestFactory::Get(ApiConstants::Url("/api/session")),
                                      [&](auto, std::optional<Session> r) { echoed = std::move(r); });
    ASSERT_TRUE(StepUntil([&] { return echoed.has_value(); }));
    EXPECT_EQ(echoed->shardNum, 7);
    EXPECT_EQ(echoed->sessionKey, "key-7");
    ApiConstants::RootHttpsUrl = savedRoot;
}

TEST_F(RequestDelegateTest, BattleResumeIsTakenWithoutABox) {
    // In the start scene the rejoin is the start screen's.
    pf::SceneManager::ClearBuildList();
    pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(0);
    int resumed = 0;
    dwtest::NetRoles().Start().startRunningGame = [&] { ++resumed; };
    Send("api/server/5000/3");
    ASSERT_TRUE(StepUntil([&] { return resumed > 0; }));
    Settle();
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ApiErrorHandler::BoxCount(), 0);
}

TEST_F(RequestDelegateTest, HttpFailureCallsBackThenOffersRetryWhichCallsBackAgain) {
    Send("api/flaky/retry-once");
    ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_TRUE(calls[0].error);
    EXPECT_EQ(calls[0].error->type, RequestDelegateError::Type::http);
    EXPECT_EQ(calls[0].error->message.rfind("HttpServerError", 0), 0u) << calls[0].error->message;
    EXPECT_FALSE(calls[0].result);
    EXPECT_EQ(RequestDelegate::Instance()->GetCount(), 0) << "failures are not sampled";
    ASSERT_TRUE(ApiErrorHandler::LastBox());
    const ApiErrorHandler::Box box = *ApiErrorHandler::LastBox();
    EXPECT_EQ(box.kind, ApiErrorHandler::BoxKind::HttpError);
    EXPECT_EQ(box.state, Tolvane::Http::HttpResultStates::ServerError);
    ASSERT_TRUE(box.offersRetry);
    ASSERT_TRUE(box.onConfirm);

    box.onConfirm(); // the player chooses to retry
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 2; }));
    EXPECT_FALSE(calls[1].error);
    ASSERT_TRUE(calls[1].result);
    EXPECT_TRUE(calls[1].result->isPossible);
    EXPECT_EQ(RequestDelegate::Instance()->GetCount(), 1);
}

TEST_F(RequestDelegateTest, HttpFailureWithoutDialogOrWithRetriesOff) {
    // A 404 to a GET is a client error: one callback, no dialog when the caller handles it.
    Send("api/fail/404", false);
    ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
    Settle();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].error->message.rfind("HttpClientError", 0), 0u) << calls[0].error->message;
    EXPECT_EQ(ApiErrorHandler::BoxCount(), 0);

    // Retries switched off: the box offers OK only.
    calls.clear();
    ApiErrorHandler::IsReTry = false;
    Send("api/fail/500");
    ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
    ASSERT_TRUE(ApiErrorHandler::LastBox());
    EXPECT_FALSE(ApiErrorHandler::LastBox()->offersRetry);
}

TEST_F(RequestDelegateTest, RequestRoutineEndsAfterTheCallback) {
    bool ended = false;
    std::size_t callsWhenEnded = 0;
    pf::RoutineHandle handle = RequestDelegate::requestRoutine<Result>(HttpRequestFactory::Get(server->url("/api/ok")), Record());
    ASSERT_TRUE(handle);
    handle.WhenEnded([&] {
        ended = true;
        callsWhenEnded = calls.size();
    });
    ASSERT_TRUE(StepUntil([&] { return ended; }));
    EXPECT_EQ(callsWhenEnded, 1u);
}

TEST_F(RequestDelegateTest, RequestOnlyDecodesTheBodyItself) {
    RequestDelegate::requestOnly<Result>(HttpRequestFactory::Get(server->url("/api/plain")), Record());
    ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
    EXPECT_FALSE(calls[0].error);
    EXPECT_TRUE(calls[0].result->isPossible);
    EXPECT_EQ(RequestDelegate::Instance()->GetCount(), 0);

    calls.clear();
    RequestDelegate::requestOnly<Result>(HttpRequestFactory::Get(server->url("/api/fail/500")), Record());
    ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
    Settle();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].error->type, RequestDelegateError::Type::http);
    EXPECT_EQ(ApiErrorHandler::BoxCount(), 0);
}

TEST(RequestDelegateStatistics, SamplesAndRounding) {
    pf::SetLogEcho(false);
    pf::Engine engine;
    RequestDelegate* runner = RequestDelegate::Instance();
    runner->Clear();
    EXPECT_EQ(runner->GetMin(), 10000000);
    EXPECT_EQ(runner->GetMax(), 0);
    EXPECT_EQ(runner->GetAvg(), 0);

    runner->UpdateRTT(0);
    runner->UpdateRTT(-5);
    EXPECT_EQ(runner->GetCount(), 0) << "samples of 0 or less are ignored";

    runner->UpdateRTT(25000);  // 2.5 ms: halves go to even
    EXPECT_EQ(runner->GetMax(), 2);
    runner->UpdateRTT(35000);  // 3.5 ms
    EXPECT_EQ(runner->GetCount(), 2);
    EXPECT_EQ(runner->GetMax(), 4);
    EXPECT_EQ(runner->GetMin(), 2);
    EXPECT_EQ(runner->GetAvg(), 3);

    runner->Clear();
    EXPECT_EQ(runner->GetCount(), 0);
    EXPECT_EQ(runner->GetMin(), 10000000);
    pf::SetLogEcho(true);
}

TEST(RequestDelegateErrorText, Messages) {
    using Tolvane::Http::HttpResultStates;
    EXPECT_EQ(RequestDelegateError::CreateHttpError(HttpResultStates::TimedOut, "").message, "HttpTimedOut");
    EXPECT_EQ(RequestDelegateError::CreateHttpError(HttpResultStates::Exception, "System.Net.WebException: refused").message,
              "HttpException_System.Net.WebException: refused");

    auto plain = std::make_exception_ptr(pf::JsonReaderException("bad token"));
    EXPECT_EQ(RequestDelegateError::CreateByException(plain).message, "bad token");
    std::exception_ptr nested;
    try {
        try {
            throw pf::FormatException("inner reason");
        } catch (...) {
            std::throw_with_nested(pf::InvalidOperationException("outer"));
        }
    } catch (...) {
        nested = std::current_exception();
    }
    EXPECT_EQ(RequestDelegateError::CreateByException(nested).message, "inner reason");

    const RequestDelegateError server = RequestDelegateError::CreateByServerError(777, ErrorAction::NONE);
    EXPECT_EQ(server.message, "777");
    EXPECT_EQ(static_cast<int>(server.errorType), 777);
}

} // namespace
