/*
 * Times a TCP connection attempt to a numeric address and publishes the result through state
 * shared between the ping object and a detached worker. The constructor either runs the test
 * backend at once or starts the worker; both store the time first and the done flag second, and
 * the time accessor reads them in the opposite order. Without an answer neither field changes.
 */
#include "platform/engine/Ping.h"
#include "platform/lib/BackgroundWork.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace pf {

struct Ping::State {
    // Stored after time, so a reader that sees true also sees the measured value.
    std::atomic<bool> done{false};
    std::atomic<int> time{-1};
};

namespace {

constexpr int kPort = 443;
constexpr int kLimitMs = 2000;

Ping::Backend& TestBackend() {
    static Ping::Backend backend;
    return backend;
}

// The connection attempt's round trip, or nullopt without an answer.
std::optional<int> MeasureConnect(const std::string& address) {
    sockaddr_storage storage{};
    socklen_t length = 0;
    int family = AF_INET;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    // inet_pton takes only numeric text, so a host name ends in nullopt without any name lookup.
    if (::inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(kPort);
        length = sizeof(sockaddr_in);
    } else if (::inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
        family = AF_INET6;
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(kPort);
        length = sizeof(sockaddr_in6);
    } else {
        return std::nullopt;
    }
    // Non-blocking, so connect returns at once with EINPROGRESS and poll can bound the wait.
    const int fd = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::nullopt;
    const auto start = std::chrono::steady_clock::now();
    std::optional<int> answer;
    const int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&storage), length);
    bool answered = rc == 0 || errno == ECONNREFUSED;
    if (!answered && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, kLimitMs) == 1) {
            // Writable only means the attempt has ended. SO_ERROR tells how: 0 and ECONNREFUSED
            // count as answers, an unreachable host does not.
            int error = 0;
            socklen_t size = sizeof(error);
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
            answered = error == 0 || error == ECONNREFUSED;
        }
    }
    if (answered)
        answer = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now() - start)
                                      .count());
    ::close(fd);
    return answer;
}

} // namespace

Ping::Ping(std::string address) : ip_(std::move(address)), state_(std::make_shared<State>()) {
    if (TestBackend()) {
        if (auto ms = TestBackend()(ip_)) {
            state_->time = *ms;
            state_->done = true;
        }
        return;
    }
    // The worker holds the state, so a ping dropped before its answer ends
    // on its own without touching freed memory.
    std::thread([work = BackgroundWork::Token(), state = state_, address = ip_] {
        if (auto ms = MeasureConnect(address)) {
            state->time = *ms;
            state->done = true;
        }
    }).detach();
}

// Drops only this object's share of the state; a running worker is not waited for.
Ping::~Ping() = default;

bool Ping::isDone() const { return state_->done.load(); }
int Ping::time() const { return state_->done.load() ? state_->time.load() : -1; }

void Ping::SetBackendForTests(Backend backend) { TestBackend() = std::move(backend); }

} // namespace pf
