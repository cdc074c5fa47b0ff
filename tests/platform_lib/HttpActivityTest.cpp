#include "platform/lib/HttpTransport.h"
#include "tests/support/DevServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

} // namespace

TEST(HttpActivity, OverlappingExchangesCountTheirWallTimeOnce) {
    dwtest::DevServer server;
    pf::HttpActivity::Reset();
    EXPECT_EQ(pf::HttpActivity::InFlight(), 0);
    EXPECT_EQ(pf::HttpActivity::Exchanges(), 0u);

    // Two exchanges of 300 ms side by side: about 0.3 s busy, not 0.6 s.
    const auto started = Clock::now();
    auto slow = [&server] {
        const pf::HttpResult r = pf::HttpTransportPool::Perform(pf::HttpTransport::Get(server.url("/test/slow?ms=300")));
        EXPECT_EQ(r.status, 200) << r.error;
    };
    std::thread a(slow), b(slow);
    a.join();
    b.join();
    const double wall = SecondsSince(started);
    const double busy = pf::HttpActivity::BusySeconds();
    EXPECT_EQ(pf::HttpActivity::Exchanges(), 2u);
    EXPECT_EQ(pf::HttpActivity::InFlight(), 0);
    EXPECT_GE(busy, 0.3);
    EXPECT_LE(busy, wall);
    // Idle time adds nothing: the stretch closed with the last exchange.
    EXPECT_DOUBLE_EQ(pf::HttpActivity::BusySeconds(), busy);
}

TEST(HttpActivity, ARefusedRequestIsNoExchange) {
    pf::HttpActivity::Reset();
    pf::HttpTransport transport;
    const pf::HttpResult r = transport.perform(pf::HttpTransport::Get("ftp://127.0.0.1/"));
    EXPECT_EQ(r.errorKind, pf::HttpErrorKind::InvalidRequest);
    EXPECT_EQ(pf::HttpActivity::Exchanges(), 0u);
    EXPECT_EQ(pf::HttpActivity::BusySeconds(), 0.0);
}
