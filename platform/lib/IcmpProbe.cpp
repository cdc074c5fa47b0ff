/*
 * Sends one ICMP echo request to an IPv4 address and measures how long its reply takes. The
 * constructor opens the socket, sends the packet and fixes the deadline; after that poll() reads
 * what has arrived, and wait() sleeps between polls. Each outcome passes through finish(), which
 * records the status and closes the socket, so a finished probe holds no descriptor.
 */
#include "platform/lib/IcmpProbe.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pf {
namespace {

int64_t NowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Internet checksum: adds big-endian 16-bit words, folds the carries back in and inverts. An odd
// last byte counts as the high half of a word. Words 0x0800 and 0x0001 sum to 0x0801 and give
// 0xF7FE.
uint16_t Checksum(const uint8_t* data, size_t len) {
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < len; i += 2) sum += static_cast<uint32_t>(data[i] << 8 | data[i + 1]);
    if (len & 1) sum += static_cast<uint32_t>(data[len - 1] << 8);
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint16_t>(~sum);
}

// Shared by all probes of the process, and atomic so that probes started on different threads get
// different numbers until the counter wraps after 65536.
std::atomic<uint16_t> g_sequence{1};

constexpr size_t kHeader = 8;
constexpr size_t kPayload = 16;

} // namespace

bool IcmpProbe::UnprivilegedAllowed() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool IcmpProbe::Allowed() {
    if (UnprivilegedAllowed()) return true;
    const int fd = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

IcmpProbe::IcmpProbe(const std::string& ipv4Address, int timeoutMs) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    // Takes dotted addresses only; a host name ends the probe here, before a socket is opened.
    if (inet_pton(AF_INET, ipv4Address.c_str(), &to.sin_addr) != 1) {
        finish(IcmpStatus::Failed, "\"" + ipv4Address + "\" is not an IPv4 address");
        return;
    }
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd_ < 0 && (errno == EACCES || errno == EPERM)) {
        // Outside ping_group_range a process with CAP_NET_RAW (root in a
        // container, a CI runner) can still send the echo on a raw socket.
        fd_ = ::socket(AF_INET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
        raw_ = fd_ >= 0;
        // Whatever stopped the raw socket, the caller is told NotPermitted, since the first
        // refusal was about permission.
        if (fd_ < 0) errno = EACCES;
    }
    if (fd_ < 0) {
        // Saved first, because building the message may change errno.
        const int err = errno;
        if (err == EACCES || err == EPERM || err == EPROTONOSUPPORT || err == EAFNOSUPPORT)
            finish(IcmpStatus::NotPermitted, std::string("ICMP echo not permitted: ") + std::strerror(err));
        else
            finish(IcmpStatus::Failed, std::string("ICMP socket: ") + std::strerror(err));
        return;
    }
    // The datagram socket's kernel puts its own identifier in the echo; on a
    // raw socket every echo reply of the host arrives, so ours carries one too.
    // The sequence tells our reply apart.
    sequence_ = g_sequence.fetch_add(1);
    identifier_ = static_cast<uint16_t>(::getpid() & 0xFFFF);
    uint8_t packet[kHeader + kPayload] = {};
    packet[0] = ICMP_ECHO;
    if (raw_) {
        packet[4] = static_cast<uint8_t>(identifier_ >> 8);
        packet[5] = static_cast<uint8_t>(identifier_ & 0xFF);
    }
    packet[6] = static_cast<uint8_t>(sequence_ >> 8);
    packet[7] = static_cast<uint8_t>(sequence_ & 0xFF);
    for (size_t i = 0; i < kPayload; ++i) packet[kHeader + i] = static_cast<uint8_t>('a' + i);
    // Must come after the other fields are filled and while bytes 2 and 3 are still zero, as the
    // sum covers them too.
    const uint16_t sum = Checksum(packet, sizeof packet);
    packet[2] = static_cast<uint8_t>(sum >> 8);
    packet[3] = static_cast<uint8_t>(sum & 0xFF);

    sentUs_ = NowUs();
    deadlineUs_ = sentUs_ + static_cast<int64_t>(timeoutMs < 0 ? 0 : timeoutMs) * 1000;
    if (::sendto(fd_, packet, sizeof packet, MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&to), sizeof to) < 0) {
        const int err = errno;
        finish(err == EACCES || err == EPERM ? IcmpStatus::NotPermitted : IcmpStatus::Failed,
               std::string("ICMP send to ") + ipv4Address + ": " + std::strerror(err));
    }
}

IcmpProbe::~IcmpProbe() { release(); }

void IcmpProbe::finish(IcmpStatus status, const std::string& message) {
    status_ = status;
    error_ = message;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

// Never blocks. It drains the queue, skipping packets that are not our reply, and looks at the
// deadline only once the queue is empty, so a reply already queued counts even when the caller
// polls late.
bool IcmpProbe::poll() {
    if (isDone()) return true;
    uint8_t reply[1500];
    for (;;) {
        const ssize_t n = ::recv(fd_, reply, sizeof reply, MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) break;
            // An ICMP error for our echo (unreachable, for one) is an answer of "no".
            finish(IcmpStatus::Failed, std::string("ICMP receive: ") + std::strerror(errno));
            return true;
        }
        const uint8_t* icmp = reply;
        size_t length = static_cast<size_t>(n);
        if (raw_) {
            // A raw socket hands over the IP header too.
            const size_t ipHeader = length > 0 ? static_cast<size_t>(reply[0] & 0x0F) * 4 : 0;
            // The low four bits count 32-bit words: a first byte of 0x45 means 5 * 4 = 20 bytes,
            // the smallest valid header.
            if (ipHeader < 20 || length < ipHeader) continue;
            icmp += ipHeader;
            length -= ipHeader;
        }
        if (length < kHeader || icmp[0] != ICMP_ECHOREPLY) continue;
        const uint16_t seq = static_cast<uint16_t>(icmp[6] << 8 | icmp[7]);
        if (seq != sequence_) continue;
        if (raw_ && static_cast<uint16_t>(icmp[4] << 8 | icmp[5]) != identifier_) continue;
        const int64_t elapsedUs = NowUs() - sentUs_;
        // Rounds to the nearest millisecond: 1499 us gives 1, 1500 us gives 2.
        timeMs_ = static_cast<int>((elapsedUs + 500) / 1000);
        finish(IcmpStatus::Answered, {});
        return true;
    }
    if (NowUs() >= deadlineUs_) finish(IcmpStatus::TimedOut, "no ICMP echo reply in time");
    return isDone();
}

// Returning false leaves the probe pending, so it can be waited on again. A waitMs of zero or less
// polls once.
bool IcmpProbe::wait(int waitMs) {
    const int64_t until = NowUs() + static_cast<int64_t>(waitMs < 0 ? 0 : waitMs) * 1000;
    while (!poll()) {
        const int64_t left = std::min(until, deadlineUs_) - NowUs();
        if (NowUs() >= until) break;
        // The time left is rounded up, so a remainder under 1 ms sleeps instead of spinning.
        pollfd p{fd_, POLLIN, 0};
        ::poll(&p, 1, static_cast<int>(left > 0 ? (left + 999) / 1000 : 0));
    }
    return isDone();
}

// A pending probe becomes TimedOut. Repeated calls do nothing more, as fd_ is then -1.
void IcmpProbe::release() {
    if (status_ == IcmpStatus::Pending) finish(IcmpStatus::TimedOut, "released before an answer");
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

} // namespace pf
