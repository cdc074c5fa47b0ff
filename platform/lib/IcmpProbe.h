#pragma once
// One ICMP echo (ping) to an IPv4 address, polled from the frame loop.
//
// It uses the kernel's unprivileged ICMP datagram socket, which exists only when the
// process's group is inside net.ipv4.ping_group_range, else a raw ICMP socket, which
// needs CAP_NET_RAW. Where neither is allowed the probe ends at once as NotPermitted,
// with no answer (time -1): callers treat that like a host that did not reply.
#include <cstdint>
#include <string>

namespace pf {

enum class IcmpStatus { Pending, Answered, TimedOut, NotPermitted, Failed };

class IcmpProbe {
public:
    // Sends the echo at once; never throws for network conditions (see status()).
    explicit IcmpProbe(const std::string& ipv4Address, int timeoutMs = 2000);
    ~IcmpProbe();
    IcmpProbe(const IcmpProbe&) = delete;
    IcmpProbe& operator=(const IcmpProbe&) = delete;

    // Takes a reply if one arrived and checks the time limit; true once finished.
    bool poll();
    // Polls until finished or until waitMs passed.
    bool wait(int waitMs);
    bool isDone() const { return status_ != IcmpStatus::Pending; }
    IcmpStatus status() const { return status_; }
    // Round trip in whole milliseconds, -1 while there is no answer.
    int timeMs() const { return timeMs_; }
    const std::string& errorMessage() const { return error_; }
    // Closes the socket; a pending probe ends as TimedOut.
    void release();

    // Whether this process may open the unprivileged ICMP socket.
    static bool UnprivilegedAllowed();
    // Whether a probe can send at all: the unprivileged socket or a raw one.
    static bool Allowed();

private:
    void finish(IcmpStatus status, const std::string& message);

    int fd_ = -1;
    IcmpStatus status_ = IcmpStatus::Pending;
    int timeMs_ = -1;
    std::string error_;
    uint16_t sequence_ = 0;
    uint16_t identifier_ = 0;
    bool raw_ = false;
    int64_t sentUs_ = 0;
    int64_t deadlineUs_ = 0;
};

} // namespace pf
