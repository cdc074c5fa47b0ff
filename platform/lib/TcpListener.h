#pragma once
// A listening TCP socket polled from the frame loop; accepted connections are
// TcpClients in the Connected state (plain TCP, no TLS).
#include "platform/lib/TcpClient.h"

#include <memory>
#include <string>

namespace pf {

class TcpListener {
public:
    TcpListener() = default;
    ~TcpListener();
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    // address: an IPv4 literal; "0.0.0.0" (or "") listens on every local address.
    // Port 0 takes a free port. Throws SocketException (address in use, bad address).
    void start(const std::string& address = "127.0.0.1", int port = 0, int backlog = 16);
    bool listening() const { return fd_ >= 0; }
    int port() const { return port_; }

    // Never waits: a connection that has arrived, or null.
    std::unique_ptr<TcpClient> accept();
    // Waits up to timeoutMs for a connection.
    std::unique_ptr<TcpClient> accept(int timeoutMs);

    void stop();

private:
    int fd_ = -1;
    int port_ = 0;
};

} // namespace pf
