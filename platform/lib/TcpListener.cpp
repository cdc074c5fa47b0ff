/*
 * Opens a non-blocking IPv4 listening socket and hands out accepted connections as TcpClient
 * objects. start() fills fd_ and port_, both accept() overloads work on fd_, and stop() or the
 * destructor closes it. A non-negative fd_ marks the started state: start() throws when it is set,
 * accept() when it is not. The timed accept() loops over the plain one, with poll() between tries.
 */
#include "platform/lib/TcpListener.h"

#include "platform/lib/Exceptions.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pf {

TcpListener::~TcpListener() { stop(); }

void TcpListener::start(const std::string& address, int port, int backlog) {
    if (fd_ >= 0) throw InvalidOperationException("the listener is already started");
    if (port < 0 || port > 65535) throw ArgumentOutOfRangeException("port " + std::to_string(port) + " is not 0..65535");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    const std::string host = address.empty() ? "0.0.0.0" : address;
    if (inet_pton(AF_INET, host.c_str(), &addr.sin_addr) != 1)
        throw SocketException("listen: \"" + address + "\" is not an IPv4 address");

    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) throw SocketException(std::string("listen: socket: ") + std::strerror(errno));
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, backlog) != 0) {
        // close() may change errno, so the bind or listen error is saved first.
        const int err = errno;
        ::close(fd);
        throw SocketException("listen on " + host + ":" + std::to_string(port) + ": " + std::strerror(err));
    }
    sockaddr_in bound{};
    socklen_t len = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &len);
    // Set last, so a start() that threw leaves the listener stopped and can be tried again.
    fd_ = fd;
    // Read back from the socket, since for port 0 the system chose the number.
    port_ = ntohs(bound.sin_port);
}

std::unique_ptr<TcpClient> TcpListener::accept() {
    if (fd_ < 0) throw InvalidOperationException("accept on a listener that is not started");
    for (;;) {
        // On Linux the accepted socket does not inherit these flags from the listener, so they are
        // given again.
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0) return std::unique_ptr<TcpClient>(new TcpClient(fd));
        // A connection that was reset while it waited in the queue is skipped, not an error.
        if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return nullptr;
        throw SocketException(std::string("accept: ") + std::strerror(errno));
    }
}

// The deadline is fixed once, so wake-ups that bring no client do not lengthen the wait. A zero or
// negative timeout makes one try.
std::unique_ptr<TcpClient> TcpListener::accept(int timeoutMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (auto client = accept()) return client;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
        if (left <= 0) return nullptr;
        pollfd p{fd_, POLLIN, 0};
        ::poll(&p, 1, static_cast<int>(left));
    }
}

void TcpListener::stop() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    port_ = 0;
}

} // namespace pf
