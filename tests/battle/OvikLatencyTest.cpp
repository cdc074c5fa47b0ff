// Ping and round-trip statistics: the ping checker's measuring loop and
// figures, the latency logger's round trips by request id and their
// sections, and the HTTP latency report posted to the development server.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/connection/client/OvikLatencyLogger.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "core/log/ZuFirebase.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/ApiRequestHandler.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/lib/HttpTransport.h"
#include "platform/lib/IcmpProbe.h"
#include "platform/lib/Json.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"

namespace {

// An echo that answers after a set number of polls with a set time; a
// negative count never answers.
class LatencyScriptedEcho : public OvikPingChecker::Echo {
public:
    // The polls are counted by isDone(), not by frames. A count of 0 is done on the first poll, a
    // count of 1 answers false once and true on the second.
    LatencyScriptedEcho(int pollsUntilDone, int time, int* released) : pollsLeft_(pollsUntilDone), time_(time), released_(released) {}
    bool isDone() override {
        // The check for 0 or more comes before the decrement, so a negative count stays as it is
        // and the echo keeps answering false. Once done_ is set it stays set, however often the
        // checker polls.
        if (!done_ && pollsLeft_ >= 0 && pollsLeft_-- == 0) done_ = true;
        return done_;
    }
    // Until isDone() has answered true the time reads -1, so a caller that reads it too early gets
    // no plausible ping.
    int time() const override { return done_ ? time_ : -1; }
    // The count lives in the fixture, since the checker owns the echo and may destroy it before
    // the test looks at the number.
    void release() override { ++*released_; }

private:
    int pollsLeft_;
    int time_;
    // Not owned: it points at the fixture's counter, which has to outlive the echoes.
    int* released_;
    bool done_ = false;
};

// Shared base of the ping, logger and HTTP tests. It starts each test in an empty scene with the
// battle connection registered and collects the log lines, which is how the tests see what was
// logged.
class LatencyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleConnection();
        // An error line goes into both lists. Comparing `errors` with an exact vector therefore
        // also proves that no other error was logged during the test.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            lines.emplace_back(text);
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        // The view's lambda holds `this`, so it has to be taken out before the fixture is
        // destroyed; a later log line would otherwise write into dead vectors.
        ZuFirebase::SetLineView({});
        // Undoes the manual clock that the logger tests install, so the next test does not inherit
        // a clock that stands still.
        pf::Time::Reset();
    }
    // With the default step ten frames make one second of engine time: Frames(49) is 4.9 s,
    // Frames(51) is 5.1 s.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // Matches the whole line, not a part of it, so prefix and spacing count too.
    bool Logged(const std::string& text) const { return std::find(lines.begin(), lines.end(), text) != lines.end(); }

    pf::Engine engine;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

// --- the ping checker ---

class OvikPingCheckerTest : public LatencyFixture {
protected:
    void SetUp() override {
        LatencyFixture::SetUp();
        // The sender reads `next` at the moment a ping goes out. A test must therefore set `next`
        // before the call or frame that sends; changing it later leaves an echo already under way
        // untouched.
        OvikPingChecker::SetEchoSender([this](const std::string& ip) -> std::unique_ptr<OvikPingChecker::Echo> {
            sent.push_back(ip);
            const auto [polls, time] = next;
            return std::make_unique<LatencyScriptedEcho>(polls, time, &released);
        });
    }
    std::vector<std::string> sent;
    std::pair<int, int> next{0, 40}; // the next echo: polls until done, time
    int released = 0;
};

TEST_F(OvikPingCheckerTest, PingsOfZeroOrLessAreNotCountedAndAveragesRoundHalfToEven) {
    OvikPingChecker* checker = OvikPingChecker::Instance();
    EXPECT_EQ(checker->GetMin(), 10000) << "no ping measured";
    EXPECT_FALSE(checker->HasMeasurement());
    // Three of the five count: (40 + 60 + 50) / 3 = 50. Had the 0 been taken in, the minimum would
    // read 0 and the average would drop.
    for (float ping : {40.f, 60.f, 50.f, 0.f, -3.f}) checker->UpdatePing(ping);
    EXPECT_EQ(checker->GetCount(), 3);
    EXPECT_EQ(checker->GetMin(), 40);
    EXPECT_EQ(checker->GetMax(), 60);
    EXPECT_EQ(checker->GetAvg(), 50);

    struct Halves {
        std::vector<float> pings;
        int avg;
    };
    // The averages before rounding are 50.5, 51.5 and 51. Halves go to the even neighbour, 50 and
    // 52; plain rounding up would give 51 for the first pair.
    for (const Halves& c : {Halves{{50.f, 51.f}, 50}, Halves{{51.f, 52.f}, 52}, Halves{{50.f, 52.f}, 51}}) {
        checker->Clear();
        for (float ping : c.pings) checker->UpdatePing(ping);
        EXPECT_EQ(checker->GetAvg(), c.avg) << c.pings[0] << ", " << c.pings[1];
    }
}

TEST_F(OvikPingCheckerTest, PingTestMeasuresEveryIntervalUntilAnEchoTimesOut) {
    OvikPingChecker* checker = OvikPingChecker::Instance();
    // Gives the checker a figure to lose, so the count of 0 after PingTest shows a reset and not
    // just an untouched checker.
    checker->UpdatePing(999.f);
    // One unanswered poll first: PingTest itself sends the echo and returns with the measurement
    // still open, and the next frame brings the answer.
    next = {1, 40};
    checker->PingTest("10.1.1.1", 5.f);
    EXPECT_EQ(checker->GetCount(), 0) << "a new test starts from fresh statistics";
    EXPECT_TRUE(Logged("############[ping]  ipAddress = 10.1.1.1"));
    Frames(1);
    EXPECT_EQ(checker->lastPingTime, 40);
    EXPECT_EQ(checker->GetCount(), 1);
    EXPECT_TRUE(Logged("############[ping]  ping Time = 40"));

    // Set while the loop waits, so it applies to the second ping. That echo is done on its first
    // poll.
    next = {0, 60};
    Frames(49);
    EXPECT_EQ(sent.size(), 1u) << "waits its 5 s interval";
    // Two frames rather than one, so that the sum of fifty steps of 0.1f need not hit 5 s exactly.
    Frames(2);
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(checker->GetMax(), 60);

    // The next echo never answers: 5 s counted down by the frames, then the loop ends.
    next = {-1, 0};
    Frames(51);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_TRUE(checker->p_isMeasuring());
    Frames(50);
    EXPECT_FALSE(checker->p_isMeasuring());
    // Of the three echoes just the one that timed out was released through release(); the two that
    // answered were not.
    EXPECT_EQ(released, 1);
    EXPECT_EQ(errors, std::vector<std::string>{"[OvikPingChecker.PingTest] TimeOut ping."});
    Frames(100);
    EXPECT_EQ(sent.size(), 3u) << "no further pings until the next PingTest";
    // The timed-out ping adds nothing to the statistics: the 40 and the 60 remain.
    EXPECT_EQ(checker->GetCount(), 2);
}

TEST_F(OvikPingCheckerTest, AnEmptyAddressLogsAndLeavesNothingRunning) {
    OvikPingChecker* checker = OvikPingChecker::Instance();
    // The first ping leaves inside this call, before any frame runs, which is why one address is
    // recorded at the end of the test.
    checker->PingTest("10.1.1.1", 5.f);
    ASSERT_TRUE(checker->p_isMeasuring());
    checker->PingTest("", 5.f);
    EXPECT_FALSE(checker->p_isMeasuring()) << "the earlier measurement stopped too";
    EXPECT_EQ(errors, std::vector<std::string>{"[OvikPingChecker.PingTest] ipAddress is empty."});
    Frames(100);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(OvikPingCheckerTest, ClearStopsTheLoopAndTheRanking) {
    OvikPingChecker* checker = OvikPingChecker::Instance();
    // Neither echo ever answers, so both the loop and the ranking are still waiting when Clear
    // comes.
    next = {-1, 0};
    checker->PingTest("10.1.1.1", 5.f);
    checker->PingAndRecord({{"", "R1", "10.0.0.1", 0}, {"", "R2", "10.0.0.2", 0}});
    // Without this ping the count of 0 and the minimum of 10000 below would hold even if Clear
    // reset nothing.
    checker->UpdatePing(30.f);
    checker->Clear();
    EXPECT_FALSE(checker->p_isMeasuring());
    EXPECT_EQ(checker->GetCount(), 0);
    EXPECT_EQ(checker->GetMin(), 10000);
    // 12 s of frames, past the 5 s after which an unanswered echo times out. A ranking still alive
    // would have had time to move on to R2.
    Frames(120);
    EXPECT_EQ(sent.size(), 2u) << "neither the loop nor the ranking went on";
}

TEST_F(LatencyFixture, TheLoopbackEchoAnswersWhereTheKernelAllowsIt) {
    if (!pf::IcmpProbe::Allowed()) GTEST_SKIP() << "ICMP echo sockets are not permitted here";
    // The sender is static, so a scripted one set by an earlier test has to be taken out before a
    // real echo can be measured.
    OvikPingChecker::SetEchoSender({});
    OvikPingChecker* checker = OvikPingChecker::Instance();
    // The interval of 30 s is longer than the wait below, so a single ping is at stake.
    checker->PingTest("127.0.0.1", 30.f);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // The text is built from the current lastPingTime, so the loop ends when the checker has
    // logged the very time it stores, or after three real seconds.
    while (!Logged("############[ping]  ping Time = " + std::to_string(checker->lastPingTime)) &&
           std::chrono::steady_clock::now() < until) {
        // The kernel answers in real time while the checker's timeout counts engine time. At 0.01
        // s a step, 5 s take 500 steps, and with the sleep of 2 ms each that leaves the echo at
        // least one real second.
        engine.Step(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GE(checker->lastPingTime, 0) << "answered";
    EXPECT_LT(checker->lastPingTime, 1000);
    EXPECT_TRUE(errors.empty());
}

// --- the latency logger ---

class OvikLatencyLoggerTest : public LatencyFixture {
protected:
    void SetUp() override {
        LatencyFixture::SetUp();
        // The clock moves just when a test advances it, so the latencies come out exact and can be
        // compared with ==.
        clock = pf::Time::UseManualClock(100.0);
        // The logger's figures are static and would carry over from the test before. Clear keeps
        // requests in flight, though, so a test should answer each id it saves; a leftover could
        // upset the pending count checked below.
        OvikLatencyLogger::Clear();
    }
    // One request answered after `seconds` of real time.
    void RoundTrip(std::int64_t rid, double seconds) {
        OvikLatencyLogger::Save(rid);
        clock->Advance(seconds);
        OvikLatencyLogger::Check(rid);
    }
    std::shared_ptr<pf::ManualClock> clock;
};

TEST_F(OvikLatencyLoggerTest, SectionsEndBelowTheirLimit) {
    struct Case {
        double seconds;
        const char* section;
    };
    // Each limit belongs to the section above it: 0.0499 s is still "50m", 0.05 s is already
    // "100m", and exactly 2.0 s is "over 2s".
    for (const Case& c : {Case{0.0, "50m"}, Case{0.0499, "50m"}, Case{0.05, "100m"}, Case{0.0999, "100m"},
                          Case{0.1, "300m"}, Case{0.3, "700m"}, Case{0.7, "1000m"}, Case{1.0, "1500m"},
                          Case{1.5, "2000m"}, Case{1.999, "2000m"}, Case{2.0, "over 2s"}, Case{30.0, "over 2s"}})
        EXPECT_STREQ(OvikLatencyLogger::Section(c.seconds), c.section) << c.seconds;
}

TEST_F(OvikLatencyLoggerTest, ARoundTripCountsOnceForAnIdThatWasSent) {
    EXPECT_EQ(OvikLatencyLogger::GetMin(), 10000000) << "no round trip: the start value in milliseconds";
    EXPECT_FALSE(OvikLatencyLogger::HasMeasurement());

    // 0.2 s lies from 0.1 up to below 0.3, hence the section 300m in the line expected below.
    RoundTrip(7, 0.2);
    EXPECT_EQ(OvikLatencyLogger::GetCount(), 1);
    EXPECT_EQ(OvikLatencyLogger::lastRTT(), 200);
    EXPECT_EQ(OvikLatencyLogger::GetAvg(), 200);
    // The prefix depends on the language of the machine, so the expected line is put together with
    // the logger's own value.
    const std::string line = "[OvikLatencyLogger_" + OvikLatencyLogger::systemLanguage() +
                             "] rid: 7, latency: 200, section: 300m";
    EXPECT_TRUE(Logged(line)) << line;

    // The first answer took id 7 off the pending requests, so a second Check finds no send time
    // and adds no figure; id 8 was never saved.
    OvikLatencyLogger::Check(7);
    OvikLatencyLogger::Check(8);
    EXPECT_EQ(OvikLatencyLogger::GetCount(), 1) << "answered already, and never sent";

    RoundTrip(9, 0.05);
    EXPECT_EQ(OvikLatencyLogger::GetMin(), 50);
    EXPECT_EQ(OvikLatencyLogger::GetMax(), 200);
    // (200 + 50) / 2 = 125.
    EXPECT_EQ(OvikLatencyLogger::GetAvg(), 125);
    EXPECT_EQ(OvikLatencyLogger::p_pendingCount(), 0u);
}

TEST_F(OvikLatencyLoggerTest, ClearResetsTheFiguresButKeepsRequestsInFlight) {
    RoundTrip(1, 1.0);
    // disconnectCount() hands out a reference, so the test can set the counter directly.
    OvikLatencyLogger::disconnectCount() = 3;
    OvikLatencyLogger::Save(2);
    OvikLatencyLogger::Clear();
    EXPECT_EQ(OvikLatencyLogger::GetCount(), 0);
    EXPECT_EQ(OvikLatencyLogger::disconnectCount(), 0);
    EXPECT_EQ(OvikLatencyLogger::lastRTT(), 0);
    EXPECT_EQ(OvikLatencyLogger::GetMin(), 10000000);

    clock->Advance(0.3);
    OvikLatencyLogger::Check(2);
    EXPECT_EQ(OvikLatencyLogger::GetCount(), 1) << "sent before the clear, answered after it";
    RoundTrip(3, 0.1);
    // (300 + 100) / 2 = 200. The 1000 ms from before the clear would have raised the average to
    // about 467.
    EXPECT_EQ(OvikLatencyLogger::GetAvg(), 200) << "the figures start afresh";
}

TEST_F(OvikLatencyLoggerTest, ANewClientsIdTakesTheNewSendTime) {
    OvikLatencyLogger::Save(1); // never answered
    clock->Advance(10.0);
    // The second Save overwrites the send time of the first. Had the old one been kept, the round
    // trip would read 10100 ms.
    RoundTrip(1, 0.1); // a new client counts from 1 again
    EXPECT_EQ(OvikLatencyLogger::lastRTT(), 100);
}

// --- the HTTP latency report against the development server ---

class HttpLatencyReportTest : public LatencyFixture {
protected:
    // One server serves the whole suite. Since the tests compare exact numbers of received bodies,
    // each must begin afresh through the scenario and login in SetUp.
    static void SetUpTestSuite() { server = new dwtest::DevServer(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        LatencyFixture::SetUp();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        ApiErrorHandler::ResetForTests();
        // Kept before SetServerUrl changes the root, so that TearDown can put it back for other
        // suites.
        savedRoot = ApiConstants::apiRoot;
        ApiConstants::SetServerUrl(server->url("/"));
        Scenario("{}");
        bool done = false;
        RequestDelegate::request<UserApi::LoginResult>(
            UserApi::login("ENC-" + std::to_string(nextUser++)), false,
            [&](std::optional<RequestDelegateError> error, std::optional<UserApi::LoginResult> login) {
                // A failing ASSERT leaves just this lambda. `done` then stays false, and the wait
                // below is what stops SetUp.
                ASSERT_FALSE(error) << error->message;
                ASSERT_TRUE(login);
                ApiRequestHandler::InitSessionHeader(login->session.shardNum, login->session.sessionKey);
                done = true;
            });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        // The login counts as a round trip of its own in the runner's figures. Without this Clear
        // the first report would carry three requests instead of the two fed in by the test.
        RequestDelegate::Instance()->Clear();
    }
    void TearDown() override {
        ApiConstants::apiRoot = savedRoot;
        ApiErrorHandler::ResetForTests();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        LatencyFixture::TearDown();
    }
    // Returns void because ASSERT_EQ needs it; the request is made synchronously, so the scenario
    // is in place before the next line of the caller.
    static void Scenario(const std::string& json) {
        pf::HttpRequest request;
        request.method = "POST";
        request.url = server->url("/_dev/battle/scenario");
        request.body = json;
        request.contentType = "application/json";
        ASSERT_EQ(pf::HttpTransportPool::Perform(request).status, 200);
    }
    // Real sockets need real time: frames until the condition holds.
    bool StepUntil(const std::function<bool()>& done) {
        return dwtest::StepUntilReal(engine, done, 10);
    }
    // The bodies the server received on "/user/latency", in order.
    static std::vector<pf::JsonValue> Posted() {
        const pf::HttpResult r = pf::HttpGetSync(server->url("/_dev/battle/log"));
        const pf::JsonValue log = pf::JsonValue::Parse(r.body);
        std::vector<pf::JsonValue> bodies;
        const pf::JsonValue rest = log.Get("rest");
        for (std::size_t i = 0; i < rest.Size(); ++i)
            if (rest.At(i).Get("path").AsString() == "/user/latency") bodies.push_back(rest.At(i).Get("body"));
        return bodies;
    }
    // Runs frames until the callback has come and returns its result, or an empty optional if it
    // never came. EXPECT is used since ASSERT cannot stand in a function that returns a value.
    std::optional<bool> Send(std::int64_t userNum) {
        std::optional<bool> outcome;
        OvikLatencyLogger::SendHttpLatencyLog(userNum, [&](bool ok) { outcome = ok; });
        EXPECT_TRUE(StepUntil([&] { return outcome.has_value(); }));
        return outcome;
    }

    static inline dwtest::DevServer* server = nullptr;
    // Counts on across the tests, so each login uses a name the shared server has not seen from
    // this suite.
    static inline std::int64_t nextUser = 64000;
    std::string savedRoot;
};

TEST_F(HttpLatencyReportTest, TheReportCarriesTheRestAndPingFiguresAndClearsTheRestOnes) {
    RequestDelegate* runner = RequestDelegate::Instance();
    // 10,000 ticks make a millisecond: the two calls stand for 120 and 80 ms, with an average of
    // 100.
    runner->UpdateRTT(1200000); // 120 ms in ticks
    runner->UpdateRTT(800000);
    OvikPingChecker* checker = OvikPingChecker::Instance();
    for (float ping : {40.f, 60.f}) checker->UpdatePing(ping);

    EXPECT_EQ(Send(77), std::optional<bool>(true));
    const auto bodies = Posted();
    ASSERT_EQ(bodies.size(), 1u);
    const pf::JsonValue& body = bodies[0];
    EXPECT_EQ(body.Get("unn").AsInt64(), 77);
    EXPECT_FALSE(body.Get("isgm").AsBool());
    EXPECT_EQ(body.Get("hlamx").AsInt64(), 120);
    EXPECT_EQ(body.Get("hlamn").AsInt64(), 80);
    EXPECT_EQ(body.Get("hlaav").AsInt64(), 100);
    // The report's own round trip cannot be in its body, as the figures are written before the
    // answer exists.
    EXPECT_EQ(body.Get("hlacn").AsInt64(), 2);
    EXPECT_EQ(body.Get("pimx").AsInt64(), 60);
    EXPECT_EQ(body.Get("pimn").AsInt64(), 40);
    EXPECT_EQ(body.Get("piav").AsInt64(), 50);
    EXPECT_EQ(body.Get("picn").AsInt64(), 2);
    EXPECT_EQ(runner->GetCount(), 0) << "success clears the runner's figures";
}

TEST_F(HttpLatencyReportTest, WithoutPingsTheCountOfZeroMarksTheStartValue) {
    // No checker: its four figures are 0. A checker without pings: its start
    // value 10000 as minimum beside a count of 0, as the server reads it.
    EXPECT_EQ(Send(78), std::optional<bool>(true));
    // Instance() creates the checker, so the first report has to go out before this call; swapping
    // the two would lose the case without a checker.
    OvikPingChecker::Instance();
    EXPECT_EQ(Send(78), std::optional<bool>(true));
    const auto bodies = Posted();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0].Get("pimn").AsInt64(), 0);
    EXPECT_EQ(bodies[0].Get("picn").AsInt64(), 0);
    EXPECT_EQ(bodies[1].Get("pimn").AsInt64(), 10000);
    EXPECT_EQ(bodies[1].Get("picn").AsInt64(), 0);
    EXPECT_EQ(bodies[1].Get("pimx").AsInt64(), 0);
}

TEST_F(HttpLatencyReportTest, AnErrorReplyIsLoggedAndKeepsTheRestFigures) {
    // The scenario holds for later requests too, until SetUp of the next test posts an empty one.
    Scenario(R"({"latency": {"cod": 9011, "msg": "latency refused"}})");
    RequestDelegate::Instance()->UpdateRTT(500000);
    EXPECT_EQ(Send(79), std::optional<bool>(false));
    // One from UpdateRTT and one from the refused report itself; on success both would have been
    // cleared.
    EXPECT_EQ(RequestDelegate::Instance()->GetCount(), 2) << "kept, with this request's own round trip";
    EXPECT_FALSE(errors.empty());
}

} // namespace
