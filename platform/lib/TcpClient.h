#pragma once
// A TCP connection driven by polling from the frame loop: it owns no thread.
//
// Connecting resolves the name (blocking getaddrinfo, as .NET's TcpClient name lookup
// is), takes the first IPv4 address, and starts a non-blocking connect that poll()
// advances, through the TLS handshake when TLS is on. Reads take what is there and
// never wait; writes block the caller until the whole buffer is handed over or the
// time limit passes. Failures of connecting arrive as the Failed state with a kind
// and a message; read and write failures throw SocketException. SIGPIPE is never
// raised (MSG_NOSIGNAL, also under TLS).
//
// TLS verifies the peer against the system store (or caFile) and checks the host
// name; verification can be turned off only for hosts named in
// TlsSettings::unverifiedHosts, which is empty unless a development set-up fills it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pf {

struct ResolvedAddresses {
    std::vector<std::string> ipv4;   // in the resolver's order, duplicates removed
    std::vector<std::string> ipv6;
};

// Throws SocketException when the name does not resolve.
ResolvedAddresses ResolveHost(const std::string& host);

struct TlsSettings {
    std::string caFile;                        // PEM bundle to trust instead of the system store
    std::vector<std::string> unverifiedHosts;  // development hosts whose certificate is not checked
};

enum class TcpState { Idle, Connecting, TlsHandshake, Connected, Closed, Failed };

enum class TcpError { None, Dns, NoIpv4Address, Refused, Unreachable, TimedOut, Reset, Tls, Other };

const char* TcpStateName(TcpState state);

struct TcpRead {
    size_t bytes = 0;     // bytes placed in the buffer
    bool closed = false;  // the peer ended the stream; nothing more will come
};

class TcpListener;

class TcpClient {
public:
    TcpClient();
    ~TcpClient();
    TcpClient(TcpClient&&) noexcept;
    TcpClient& operator=(TcpClient&&) noexcept;
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // TLS for the next connect; the server name (SNI and verification) is the host given there.
    void enableTls(TlsSettings settings = {});

    // Starts connecting; timeoutMs 0 leaves the deadline to the caller. Only on a new
    // or closed client (else InvalidOperationException); the port must be 1..65535.
    void beginConnect(const std::string& host, int port, int timeoutMs = 0);
    // Advances connecting and returns the state. Cheap when there is nothing to do.
    TcpState poll();
    // Polls until Connected, Failed or the time limit; for callers that may block.
    TcpState waitConnected(int timeoutMs);

    TcpState state() const { return state_; }
    bool connected() const { return state_ == TcpState::Connected; }
    TcpError errorKind() const { return errorKind_; }
    const std::string& errorMessage() const { return error_; }

    const std::string& remoteAddress() const { return remoteAddress_; }  // the IP actually connected
    int remotePort() const { return remotePort_; }
    int localPort() const;

    // Never waits. Throws SocketException when the connection failed (reset, TLS error).
    TcpRead read(void* buffer, size_t size);
    // True when read() has something (data or end of stream) within timeoutMs.
    bool waitReadable(int timeoutMs);
    // Whole buffer or SocketException (not connected, reset, time-out).
    void write(const void* data, size_t size, int timeoutMs = 5000);
    void write(const std::string& data, int timeoutMs = 5000) { write(data.data(), data.size(), timeoutMs); }

    void close();

private:
    friend class TcpListener;
    struct Tls;
    explicit TcpClient(int acceptedFd);
    void fail(TcpError kind, const std::string& message);
    void startTls();
    void stepTls();
    void markConnected();

    int fd_ = -1;
    TcpState state_ = TcpState::Idle;
    TcpError errorKind_ = TcpError::None;
    std::string error_;
    std::string host_;
    std::string remoteAddress_;
    int remotePort_ = 0;
    int64_t deadlineMs_ = 0;  // steady clock; 0 = none
    bool eof_ = false;
    bool useTls_ = false;
    TlsSettings tlsSettings_;
    std::unique_ptr<Tls> tls_;
};

} // namespace pf
