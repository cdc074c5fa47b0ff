#include "platform/lib/IcmpProbe.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>
#include <vector>

namespace {

// Whether net.ipv4.ping_group_range admits one of this process's groups.
bool SysctlAllowsUs() {
    std::ifstream in("/proc/sys/net/ipv4/ping_group_range");
    long lo = 1, hi = 0;
    if (!(in >> lo >> hi)) return false;
    std::vector<gid_t> groups(static_cast<size_t>(getgroups(0, nullptr)) + 1);
    const int n = getgroups(static_cast<int>(groups.size() - 1), groups.data());
    groups.resize(n > 0 ? static_cast<size_t>(n) : 0);
    groups.push_back(getegid());
    for (gid_t g : groups)
        if (static_cast<long>(g) >= lo && static_cast<long>(g) <= hi) return true;
    return false;
}

TEST(IcmpProbeTest, LoopbackAnswersOrIsNotPermitted) {
    EXPECT_EQ(pf::IcmpProbe::UnprivilegedAllowed(), SysctlAllowsUs());
    // Without the unprivileged socket a raw one may still serve.
    const bool allowed = pf::IcmpProbe::Allowed();
    if (SysctlAllowsUs()) {
        EXPECT_TRUE(allowed);
    }

    pf::IcmpProbe probe("127.0.0.1", 2000);
    EXPECT_TRUE(probe.wait(5000));
    if (allowed) {
        EXPECT_EQ(probe.status(), pf::IcmpStatus::Answered) << probe.errorMessage();
        EXPECT_GE(probe.timeMs(), 0);
        EXPECT_LT(probe.timeMs(), 2000);
    } else {
        EXPECT_EQ(probe.status(), pf::IcmpStatus::NotPermitted) << probe.errorMessage();
        EXPECT_EQ(probe.timeMs(), -1);
        EXPECT_FALSE(probe.errorMessage().empty());
    }
    probe.release();  // after the end: changes nothing
    EXPECT_TRUE(probe.isDone());
}

TEST(IcmpProbeTest, BadAddressesEndWithoutAnAnswer) {
    for (const char* address : {"", "localhost", "256.1.1.1", "::1"}) {
        SCOPED_TRACE(address);
        pf::IcmpProbe probe(address);
        EXPECT_TRUE(probe.isDone());
        EXPECT_EQ(probe.status(), pf::IcmpStatus::Failed);
        EXPECT_EQ(probe.timeMs(), -1);
    }
}

TEST(IcmpProbeTest, ReleaseBeforeAnAnswerEndsIt) {
    if (!pf::IcmpProbe::Allowed()) GTEST_SKIP() << "ICMP echo sockets are not permitted here";
    // TEST-NET-1 never answers.
    pf::IcmpProbe probe("192.0.2.1", 60000);
    probe.poll();
    probe.release();
    EXPECT_TRUE(probe.isDone());
    EXPECT_EQ(probe.timeMs(), -1);
}

} // namespace
