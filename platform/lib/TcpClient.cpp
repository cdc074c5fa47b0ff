/*
 * Runs one TCP connection, optionally under TLS, as a state machine over a non-blocking socket.
 * beginConnect resolves the host and starts the connect; each poll then moves it on through
 * markConnected and, with TLS, startTls and stepTls until it is Connected. read and write work
 * only in that state and pick the TLS session or the plain socket by whether tls_ is set.
 * Connection errors go through fail, which releases the session and the descriptor and records the
 * kind and message. The session's BIO borrows the descriptor, so tls_ is dropped before the socket
 * is closed.
 */
#include "platform/lib/TcpClient.h"

#include "platform/lib/Exceptions.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <utility>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pf {
namespace {

// Steady clock, so a change of the wall clock cannot shorten or stretch a deadline.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string ErrnoText(int err) { return std::strerror(err); }

TcpError KindOfErrno(int err) {
    switch (err) {
    case ECONNREFUSED: return TcpError::Refused;
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ENETDOWN: return TcpError::Unreachable;
    case ETIMEDOUT: return TcpError::TimedOut;
    case ECONNRESET:
    case EPIPE:
    case ECONNABORTED: return TcpError::Reset;
    default: return TcpError::Other;
    }
}

// Empties this thread's OpenSSL error queue, oldest entry first, joined as "first; second".
// Returns an empty string when nothing was queued, which callers use to choose a fallback text.
std::string OpenSslErrors() {
    std::string out;
    while (unsigned long e = ERR_get_error()) {
        char buf[256];
        ERR_error_string_n(e, buf, sizeof buf);
        if (!out.empty()) out += "; ";
        out += buf;
    }
    return out;
}

bool IsIpLiteral(const std::string& host) {
    in_addr a4{};
    in6_addr a6{};
    return inet_pton(AF_INET, host.c_str(), &a4) == 1 || inet_pton(AF_INET6, host.c_str(), &a6) == 1;
}

// OpenSSL's own socket BIO writes with write(2), which raises SIGPIPE on a closed
// peer; this one sends with MSG_NOSIGNAL.
int BioWrite(BIO* bio, const char* data, int len) {
    // The BIO's data pointer holds the descriptor number itself, not an address; startTls stores
    // it.
    const int fd = static_cast<int>(reinterpret_cast<intptr_t>(BIO_get_data(bio)));
    BIO_clear_retry_flags(bio);
    const ssize_t n = ::send(fd, data, static_cast<size_t>(len), MSG_NOSIGNAL);
    // The retry flag is what makes SSL_get_error answer WANT_WRITE. Without it, a merely full
    // socket buffer would count as a fatal error.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) BIO_set_retry_write(bio);
    return static_cast<int>(n);
}

int BioRead(BIO* bio, char* data, int len) {
    const int fd = static_cast<int>(reinterpret_cast<intptr_t>(BIO_get_data(bio)));
    BIO_clear_retry_flags(bio);
    const ssize_t n = ::recv(fd, data, static_cast<size_t>(len), 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) BIO_set_retry_read(bio);
    return static_cast<int>(n);
}

// Nothing is buffered here, so a flush has no work, but it must report success because OpenSSL
// flushes during the handshake and stops on failure.
long BioCtrl(BIO*, int cmd, long, void*) { return cmd == BIO_CTRL_FLUSH ? 1 : 0; }

int BioCreate(BIO* bio) {
    // BIO_read and BIO_write refuse a BIO whose init flag is not set.
    BIO_set_init(bio, 1);
    return 1;
}

// Built once, on first use, and shared by every TLS connection for the life of the process; the
// static's initialisation is thread-safe.
BIO_METHOD* SocketBioMethod() {
    static BIO_METHOD* method = [] {
        BIO_METHOD* m = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "pf nosignal socket");
        BIO_meth_set_write(m, BioWrite);
        BIO_meth_set_read(m, BioRead);
        BIO_meth_set_ctrl(m, BioCtrl);
        BIO_meth_set_create(m, BioCreate);
        return m;
    }();
    return method;
}

// Returns above 0 when ready, 0 on time-out, below 0 on error. A hang-up or socket error also
// counts as ready, so the caller's next socket call is what reports it.
int WaitFd(int fd, short events, int timeoutMs) {
    pollfd p{fd, events, 0};
    int rc;
    do {
        rc = ::poll(&p, 1, timeoutMs);
    } while (rc < 0 && errno == EINTR);
    return rc;
}

} // namespace

// SSL_free also frees the attached BIO, but not the descriptor, which TcpClient closes itself.
// wantEvents is what the handshake waits for next, as set by stepTls.
struct TcpClient::Tls {
    SSL_CTX* ctx = nullptr;
    SSL* ssl = nullptr;
    short wantEvents = POLLIN | POLLOUT;
    ~Tls() {
        if (ssl) SSL_free(ssl);
        if (ctx) SSL_CTX_free(ctx);
    }
};

const char* TcpStateName(TcpState state) {
    switch (state) {
    case TcpState::Idle: return "Idle";
    case TcpState::Connecting: return "Connecting";
    case TcpState::TlsHandshake: return "TlsHandshake";
    case TcpState::Connected: return "Connected";
    case TcpState::Closed: return "Closed";
    case TcpState::Failed: return "Failed";
    }
    return "Unknown";
}

ResolvedAddresses ResolveHost(const std::string& host) {
    if (host.empty()) throw SocketException("no such host: the host name is empty");
    addrinfo hints{};
    // Both families are asked for, so a host with only IPv6 addresses can be told apart from a
    // name that does not resolve.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    const int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &list);
    if (rc != 0) {
        // EAI_SYSTEM means the real reason is in errno; the other codes have their own texts.
        throw SocketException("no such host \"" + host + "\": " +
                              (rc == EAI_SYSTEM ? ErrnoText(errno) : std::string(gai_strerror(rc))));
    }
    ResolvedAddresses out;
    for (addrinfo* ai = list; ai; ai = ai->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        if (ai->ai_family == AF_INET) {
            inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(ai->ai_addr)->sin_addr, text, sizeof text);
            if (std::find(out.ipv4.begin(), out.ipv4.end(), text) == out.ipv4.end()) out.ipv4.emplace_back(text);
        } else if (ai->ai_family == AF_INET6) {
            inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(ai->ai_addr)->sin6_addr, text, sizeof text);
            if (std::find(out.ipv6.begin(), out.ipv6.end(), text) == out.ipv6.end()) out.ipv6.emplace_back(text);
        }
    }
    ::freeaddrinfo(list);
    if (out.ipv4.empty() && out.ipv6.empty()) throw SocketException("no such host \"" + host + "\": no address");
    return out;
}

TcpClient::TcpClient() = default;

// Wraps a descriptor that is already connected and takes ownership of it. Since the state is
// Connected and not Connecting, markConnected only records the peer's address and starts no TLS.
TcpClient::TcpClient(int acceptedFd) : fd_(acceptedFd), state_(TcpState::Connected) {
    const int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    markConnected();
}

TcpClient::~TcpClient() { close(); }

// The member initialisers run first, so the close() inside the assignment finds fd_ at -1 and has
// nothing to release.
TcpClient::TcpClient(TcpClient&& other) noexcept { *this = std::move(other); }

// Closes the connection held here, then takes over the other's. The source is left Idle with fd_
// -1, so its destructor cannot close the descriptor that was handed over. A TLS session survives
// the move because its BIO knows the descriptor number, not the client object.
TcpClient& TcpClient::operator=(TcpClient&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, TcpState::Idle);
        errorKind_ = std::exchange(other.errorKind_, TcpError::None);
        error_ = std::move(other.error_);
        host_ = std::move(other.host_);
        remoteAddress_ = std::move(other.remoteAddress_);
        remotePort_ = other.remotePort_;
        deadlineMs_ = other.deadlineMs_;
        useTls_ = other.useTls_;
        tlsSettings_ = std::move(other.tlsSettings_);
        tls_ = std::move(other.tls_);
        eof_ = other.eof_;
    }
    return *this;
}

// Only stores the settings; they are used when the TCP connect completes. close() does not clear
// them, so later connects on this client use TLS too.
void TcpClient::enableTls(TlsSettings settings) {
    useTls_ = true;
    tlsSettings_ = std::move(settings);
}

// Unlike close(), sends no close_notify. The kind and message stay readable until the next
// beginConnect resets them.
void TcpClient::fail(TcpError kind, const std::string& message) {
    tls_.reset();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    state_ = TcpState::Failed;
    errorKind_ = kind;
    error_ = message;
}

void TcpClient::beginConnect(const std::string& host, int port, int timeoutMs) {
    if (state_ == TcpState::Connecting || state_ == TcpState::TlsHandshake || state_ == TcpState::Connected)
        throw InvalidOperationException(std::string("beginConnect while ") + TcpStateName(state_));
    if (port < 1 || port > 65535) throw ArgumentOutOfRangeException("port " + std::to_string(port) + " is not 1..65535");
    close();
    host_ = host;
    errorKind_ = TcpError::None;
    error_.clear();
    remoteAddress_.clear();
    remotePort_ = 0;
    eof_ = false;
    // Set before the name lookup, so time spent in the blocking resolver counts against the limit.
    // With 5000 ms and a lookup of 2000 ms, 3000 ms remain for the connect and handshake.
    deadlineMs_ = timeoutMs > 0 ? NowMs() + timeoutMs : 0;

    ResolvedAddresses addresses;
    try {
        addresses = ResolveHost(host);
    } catch (const SocketException& e) {
        fail(TcpError::Dns, e.what());
        return;
    }
    if (addresses.ipv4.empty()) {
        fail(TcpError::NoIpv4Address, "host \"" + host + "\" has no IPv4 address");
        return;
    }

    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, addresses.ipv4.front().c_str(), &addr.sin_addr);

    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        fail(TcpError::Other, "socket: " + ErrnoText(errno));
        return;
    }
    const int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    state_ = TcpState::Connecting;
    // A non-blocking connect normally answers EINPROGRESS and poll() finishes it, but it may also
    // succeed at once.
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        markConnected();
    } else if (errno != EINPROGRESS) {
        // Saved first, because building the message may change errno.
        const int err = errno;
        fail(KindOfErrno(err), "connect to " + addresses.ipv4.front() + ":" + std::to_string(port) + ": " + ErrnoText(err));
    }
}

// Called once the TCP connection stands, from beginConnect, poll() or the accepting constructor.
// Reads the address and port from the socket itself, then either enters the handshake or becomes
// Connected.
void TcpClient::markConnected() {
    sockaddr_storage peer{};
    socklen_t len = sizeof peer;
    if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&peer), &len) == 0) {
        char text[INET6_ADDRSTRLEN] = {};
        if (peer.ss_family == AF_INET) {
            auto* a = reinterpret_cast<sockaddr_in*>(&peer);
            inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
            remotePort_ = ntohs(a->sin_port);
        } else if (peer.ss_family == AF_INET6) {
            auto* a = reinterpret_cast<sockaddr_in6*>(&peer);
            inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
            remotePort_ = ntohs(a->sin6_port);
        }
        remoteAddress_ = text;
    }
    if (useTls_ && state_ == TcpState::Connecting) {
        startTls();
    } else {
        state_ = TcpState::Connected;
    }
}

// Builds a fresh context and session for this connection and takes the first handshake step. Any
// set-up failure goes through fail(), which also destroys the half-built Tls, so tls_ must not be
// touched after such a return.
void TcpClient::startTls() {
    state_ = TcpState::TlsHandshake;
    tls_ = std::make_unique<Tls>();
    ERR_clear_error();
    tls_->ctx = SSL_CTX_new(TLS_client_method());
    if (!tls_->ctx) return fail(TcpError::Tls, "TLS set-up failed: " + OpenSslErrors());
    SSL_CTX_set_min_proto_version(tls_->ctx, TLS1_2_VERSION);
    // Compares the exact text given to beginConnect: listing "dev.local" matches neither
    // "DEV.local" nor its IP address.
    const bool unverified = std::find(tlsSettings_.unverifiedHosts.begin(), tlsSettings_.unverifiedHosts.end(),
                                      host_) != tlsSettings_.unverifiedHosts.end();
    if (unverified) {
        SSL_CTX_set_verify(tls_->ctx, SSL_VERIFY_NONE, nullptr);
    } else {
        SSL_CTX_set_verify(tls_->ctx, SSL_VERIFY_PEER, nullptr);
        const int loaded = tlsSettings_.caFile.empty()
                               ? SSL_CTX_set_default_verify_paths(tls_->ctx)
                               : SSL_CTX_load_verify_locations(tls_->ctx, tlsSettings_.caFile.c_str(), nullptr);
        if (loaded != 1) return fail(TcpError::Tls, "cannot load trusted certificates: " + OpenSslErrors());
    }
    tls_->ssl = SSL_new(tls_->ctx);
    if (!tls_->ssl) return fail(TcpError::Tls, "TLS set-up failed: " + OpenSslErrors());
    // Partial writes let SSL_write return after some of the data, so write() can advance and check
    // again. The moving-buffer mode drops the demand that a retry pass the same pointer.
    SSL_set_mode(tls_->ssl, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // A peer that drops the connection without close_notify reads as an ordinary end
    // of stream, as it does without TLS.
    SSL_set_options(tls_->ssl, SSL_OP_IGNORE_UNEXPECTED_EOF);
    BIO* bio = BIO_new(SocketBioMethod());
    if (!bio) return fail(TcpError::Tls, "TLS set-up failed: " + OpenSslErrors());
    BIO_set_data(bio, reinterpret_cast<void*>(static_cast<intptr_t>(fd_)));
    // The one BIO serves both directions, and the session owns it from here on.
    SSL_set_bio(tls_->ssl, bio, bio);
    // SNI carries host names only, so an IP literal is not sent; it is checked against the
    // certificate's IP addresses instead.
    if (!IsIpLiteral(host_)) {
        SSL_set_tlsext_host_name(tls_->ssl, host_.c_str());
        if (!unverified) SSL_set1_host(tls_->ssl, host_.c_str());
    } else if (!unverified) {
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls_->ssl), host_.c_str());
    }
    SSL_set_connect_state(tls_->ssl);
    stepTls();
}

// Takes the handshake as far as it goes without waiting. The state either becomes Connected, stays
// TlsHandshake with wantEvents telling poll() what to wait for, or becomes Failed.
void TcpClient::stepTls() {
    // SSL_get_error also looks at the thread's error queue, so entries left by earlier calls would
    // distort its answer. The same clearing precedes the reads and writes below.
    ERR_clear_error();
    const int rc = SSL_do_handshake(tls_->ssl);
    if (rc == 1) {
        state_ = TcpState::Connected;
        return;
    }
    const int err = SSL_get_error(tls_->ssl, rc);
    if (err == SSL_ERROR_WANT_READ) {
        tls_->wantEvents = POLLIN;
        return;
    }
    if (err == SSL_ERROR_WANT_WRITE) {
        tls_->wantEvents = POLLOUT;
        return;
    }
    std::string why = OpenSslErrors();
    const long verify = SSL_get_verify_result(tls_->ssl);
    // A rejected certificate gives a clearer reason than the queued library errors, so it replaces
    // them.
    if (verify != X509_V_OK) why = std::string("certificate rejected: ") + X509_verify_cert_error_string(verify);
    if (why.empty()) why = err == SSL_ERROR_SYSCALL ? "connection closed during the handshake" : "handshake failed";
    fail(TcpError::Tls, "TLS with " + host_ + ": " + why);
}

// One call can pass several stages: a finished connect starts TLS at once, and the handshake is
// stepped again if the socket is ready.
TcpState TcpClient::poll() {
    if (state_ == TcpState::Connecting) {
        if (WaitFd(fd_, POLLOUT, 0) > 0) {
            // A failed connect also makes the socket writable; SO_ERROR tells the two cases apart.
            int err = 0;
            socklen_t len = sizeof err;
            ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len);
            if (err != 0) {
                fail(KindOfErrno(err), "connect to " + host_ + ": " + ErrnoText(err));
                return state_;
            }
            markConnected();
        }
    }
    if (state_ == TcpState::TlsHandshake && WaitFd(fd_, tls_->wantEvents, 0) > 0) stepTls();
    // Checked last, so a connection that completes in this same call is kept even when the
    // deadline has just passed.
    if ((state_ == TcpState::Connecting || state_ == TcpState::TlsHandshake) && deadlineMs_ != 0 &&
        NowMs() >= deadlineMs_) {
        fail(TcpError::TimedOut, "connect to " + host_ + " timed out");
    }
    return state_;
}

// Running out of time here does not fail the client: it returns the current state and connecting
// can go on with later polls. A zero or negative limit still polls once.
TcpState TcpClient::waitConnected(int timeoutMs) {
    const int64_t until = NowMs() + std::max(0, timeoutMs);
    while (poll() == TcpState::Connecting || state_ == TcpState::TlsHandshake) {
        const int64_t left = until - NowMs();
        if (left <= 0) break;
        const short events = state_ == TcpState::Connecting ? POLLOUT : tls_->wantEvents;
        // Waits at most 50 ms at a time, so that poll() gets to check the deadline from
        // beginConnect even while the socket is silent.
        WaitFd(fd_, events, static_cast<int>(std::min<int64_t>(left, 50)));
    }
    return state_;
}

int TcpClient::localPort() const {
    if (fd_ < 0) return 0;
    sockaddr_storage local{};
    socklen_t len = sizeof local;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &len) != 0) return 0;
    if (local.ss_family == AF_INET) return ntohs(reinterpret_cast<sockaddr_in*>(&local)->sin_port);
    if (local.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&local)->sin6_port);
    return 0;
}

// Three outcomes: bytes above 0 is data, 0 with closed false means nothing has arrived yet, and
// closed true is the end of the stream. Errors put the client in Failed before throwing.
TcpRead TcpClient::read(void* buffer, size_t size) {
    if (state_ == TcpState::Failed) throw SocketException("read on a failed connection: " + error_);
    if (state_ != TcpState::Connected) throw SocketException(std::string("read while ") + TcpStateName(state_));
    // The end is remembered and repeated on each later read. The state stays Connected, so writing
    // to a peer that only ended its own sending is still possible.
    if (eof_) return {0, true};
    // recv with a zero length returns 0, which would be mistaken for the end of the stream.
    if (size == 0) return {};
    if (tls_) {
        ERR_clear_error();
        const int n = SSL_read(tls_->ssl, buffer, static_cast<int>(std::min<size_t>(size, INT_MAX)));
        if (n > 0) return {static_cast<size_t>(n), false};
        const int err = SSL_get_error(tls_->ssl, n);
        if (err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE) return {};
        // The peer sent close_notify, the orderly end of a TLS stream.
        if (err == SSL_ERROR_ZERO_RETURN) {
            eof_ = true;
            return {0, true};
        }
        const int sysErr = errno;
        std::string why = OpenSslErrors();
        if (why.empty()) why = err == SSL_ERROR_SYSCALL ? ErrnoText(sysErr) : "TLS read failed";
        fail(err == SSL_ERROR_SYSCALL ? KindOfErrno(sysErr) : TcpError::Tls, "read from " + host_ + ": " + why);
        throw SocketException(error_);
    }
    ssize_t n;
    do {
        n = ::recv(fd_, buffer, size, MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    if (n > 0) return {static_cast<size_t>(n), false};
    if (n == 0) {
        eof_ = true;
        return {0, true};
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) return {};
    const int err = errno;
    fail(KindOfErrno(err), "read from " + (host_.empty() ? remoteAddress_ : host_) + ": " + ErrnoText(err));
    throw SocketException(error_);
}

bool TcpClient::waitReadable(int timeoutMs) {
    // Failed answers true so that the caller goes on to read(), which throws the stored error.
    if (state_ != TcpState::Connected) return state_ == TcpState::Failed;
    if (eof_) return true;
    // Bytes already decrypted inside the session no longer show on the socket, so polling it could
    // wait while data is at hand.
    if (tls_ && SSL_pending(tls_->ssl) > 0) return true;
    return WaitFd(fd_, POLLIN, std::max(0, timeoutMs)) > 0;
}

// Loops until all bytes are accepted, with one deadline for the whole buffer and not for each
// piece. An empty buffer returns without touching the socket, once the state check has passed.
void TcpClient::write(const void* data, size_t size, int timeoutMs) {
    if (state_ == TcpState::Failed) throw SocketException("write on a failed connection: " + error_);
    if (state_ != TcpState::Connected) throw SocketException(std::string("write while ") + TcpStateName(state_));
    const int64_t until = NowMs() + std::max(0, timeoutMs);
    const auto* p = static_cast<const char*>(data);
    size_t left = size;
    // An accepted connection has no host name, so messages name its address.
    const std::string peer = host_.empty() ? remoteAddress_ : host_;
    while (left > 0) {
        short waitFor = POLLOUT;
        if (tls_) {
            ERR_clear_error();
            const int n = SSL_write(tls_->ssl, p, static_cast<int>(std::min<size_t>(left, INT_MAX)));
            if (n > 0) {
                p += n;
                left -= static_cast<size_t>(n);
                continue;
            }
            const int err = SSL_get_error(tls_->ssl, n);
            // TLS may have to receive before it can send, so the wait must be for input; waiting
            // for writability would return at once and spin.
            if (err == SSL_ERROR_WANT_READ) {
                waitFor = POLLIN;
            } else if (err != SSL_ERROR_WANT_WRITE) {
                const int sysErr = errno;
                std::string why = OpenSslErrors();
                if (why.empty()) why = err == SSL_ERROR_SYSCALL ? ErrnoText(sysErr) : "TLS write failed";
                fail(err == SSL_ERROR_SYSCALL ? KindOfErrno(sysErr) : TcpError::Tls, "write to " + peer + ": " + why);
                throw SocketException(error_);
            }
        } else {
            const ssize_t n = ::send(fd_, p, left, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                p += n;
                left -= static_cast<size_t>(n);
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                const int err = errno;
                fail(KindOfErrno(err), "write to " + peer + ": " + ErrnoText(err));
                throw SocketException(error_);
            }
        }
        const int64_t remaining = until - NowMs();
        // A time-out throws without fail(), so the client stays Connected although the peer may
        // get part of the data. If 600 of 1000 bytes were accepted, the message says 400 of 1000
        // unsent.
        if (remaining <= 0 || WaitFd(fd_, waitFor, static_cast<int>(remaining)) == 0)
            throw SocketException("write to " + peer + " timed out with " + std::to_string(left) + " of " +
                                  std::to_string(size) + " bytes unsent");
    }
}

// May be called repeatedly and in any state, since fd_ is -1 after the first call. Idle and Failed
// are kept, so a failure can still be read afterwards; beginConnect accepts both as well as
// Closed.
void TcpClient::close() {
    // Only an established session gets a shutdown; OpenSSL treats one during the handshake as an
    // error.
    if (tls_ && tls_->ssl && state_ == TcpState::Connected) {
        ERR_clear_error();
        SSL_shutdown(tls_->ssl);  // one close_notify, without waiting for the peer's
        ERR_clear_error();
    }
    tls_.reset();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (state_ != TcpState::Idle && state_ != TcpState::Failed) state_ = TcpState::Closed;
}

} // namespace pf
