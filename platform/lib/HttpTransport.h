#pragma once
// HTTP/1.1 exchanges over libcurl: one blocking exchange per call, meant for a worker
// thread of the caller's; the request states, retries and the factory sit above this.
//
// Decided:
// - Request headers go out in the order given, after the Host line. Content-Length is
//   the transport's: it is sent for every body (0 for an empty one) and never for a
//   bodiless request, a PUT included; a caller's own Content-Length or Connection
//   header is dropped (keepAlive carries the latter). "Expect: 100-continue" is never
//   sent, and curl's own Accept and Content-Type are not added when the caller gives
//   none.
// - Header names and values holding CR, LF or NUL are refused (InvalidRequest), so a
//   value cannot smuggle in a header or a second request.
// - Replies are not decoded: a gzip body arrives as gzip. Redirects are not followed
//   unless followRedirects is set. Only http and https are served.
// - Keep-alive: a transport keeps its connections between calls. HttpTransportPool
//   lends transports to short-lived workers so a worker per attempt still reuses them.
// - Every failure comes back in the result (errorKind, error); nothing is thrown
//   across the worker's boundary. An HTTP error status is a reply, not a failure.
// - Certificates are verified; tls.unverifiedHosts lists development hosts that skip it.
// - Reply headers are read by HttpReplyHeaderReader (below): the framing header
//   Content-Length must be one decimal number; repeats of the same number are
//   taken as one, differing ones (or anything else) fail the exchange as a
//   Transfer error, before onHeaders. Lines after the final reply's header
//   block (trailers of a chunked body) never start a reply of their own.
// - onSent is told by curl's record of what it wrote (its debug stream, switched on only
//   for callers that ask), since neither a connect nor a queued request says the request
//   has gone out.
#include "platform/lib/TcpClient.h"
#include "platform/lib/UrlEncoding.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pf {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpErrorKind { None, InvalidRequest, Dns, Connect, Tls, Timeout, Aborted, Transfer };

const char* HttpErrorKindName(HttpErrorKind kind);

struct HttpResult {
    int status = 0;
    std::string body;          // empty when the body went to onData
    HttpHeaders headers;       // of the final reply, in arrival order, repeats kept
    std::string error;         // empty on success
    HttpErrorKind errorKind = HttpErrorKind::None;
    int64_t bytesReceived = 0; // body bytes as they came off the wire
    bool totalTimeoutReached = false; // the Timeout was totalTimeoutMs (not a stall)
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
    // First header of that name, compared without case; nullptr when absent.
    const std::string* header(const std::string& name) const;
};

// Stops an exchange from any thread, at once (the worker's wait is woken).
class HttpAbort {
public:
    void abort();
    bool aborted() const { return flag_.load(); }

private:
    friend class HttpTransport;
    std::atomic<bool> flag_{false};
    std::mutex mutex_;
    void* multi_ = nullptr;  // the waiting transport's curl multi handle
};

struct HttpRequest {
    std::string method = "GET";               // GET, POST, PUT, DELETE, HEAD, or another token
    std::string url;
    HttpHeaders headers;                      // sent in this order
    std::optional<std::string> body;          // raw bytes; nullopt = no body
    std::string contentType;                  // sent as Content-Type unless headers hold one

    bool keepAlive = true;
    bool followRedirects = false;
    int connectTimeoutMs = 0;                 // 0: curl's default
    int lowSpeedTimeMs = 0;                   // no byte sent or received for this long ends it; 0: off
    int totalTimeoutMs = 0;                   // the whole exchange, connecting included; 0: none
    TlsSettings tls;

    // All called on the exchange's own thread.
    // Once, when the connection is made and the whole request (headers and body) has been written to it;
    // never for an exchange whose connection fails. Must not throw.
    std::function<void()> onSent;
    std::function<void(int status, const HttpHeaders& headers)> onHeaders;          // once per final reply
    std::function<bool(const char* data, size_t size)> onData;                      // streams the body; false aborts
    std::function<void(int64_t received, int64_t total)> onProgress;                // total -1 when unknown
    std::shared_ptr<HttpAbort> abort;
};

// Reads a reply's header block a line at a time, as curl hands the lines over
// (each with its line break): a status line, header lines, folded lines that
// continue the header before them, and the blank line that ends the block.
// An interim reply (1xx), or a redirect the transport follows, ends its block
// and a new status line starts again; the block of the final reply ends the
// reading, and lines after it (trailers) are ignored.
//
// When the final block ends its Content-Length is checked, since it frames the
// body (RFC 9112 section 6.3): each value must be one or more decimal digits,
// with optional white space around. Repeats, as separate lines or as a comma
// list, are accepted as one when all are the same number (RFC 9110 section 8.6
// allows it), and the headers then hold that one header with the number alone;
// differing values, an empty list member, a sign, anything not a digit or a
// number too large for 63 bits make the reply Malformed.
class HttpReplyHeaderReader {
public:
    enum class Step {
        Continue, // more lines to come
        Complete, // the final reply's block has ended and is sound
        Malformed, // the final reply's block has ended and must be refused (error())
        Ignored,  // a line after the final block, or one outside any block
    };
    explicit HttpReplyHeaderReader(bool followRedirects = false) : followRedirects_(followRedirects) {}

    Step Line(std::string_view line);

    // The status of the reply being read (0 until a status line with three digits).
    int status() const { return status_; }
    const HttpHeaders& headers() const { return headers_; }
    bool complete() const { return phase_ == Phase::Done; }
    const std::string& error() const { return error_; }

private:
    enum class Phase { AwaitStatus, InBlock, Done };
    Step EndOfBlock();

    bool followRedirects_;
    Phase phase_ = Phase::AwaitStatus;
    int status_ = 0;
    HttpHeaders headers_;
    std::string error_;
};

class HttpTransport {
public:
    HttpTransport();
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    // One exchange; one at a time per transport.
    HttpResult perform(const HttpRequest& request);

    // Convenience bodies.
    static HttpRequest Get(std::string url);
    static HttpRequest WithForm(std::string method, std::string url, const WwwForm& form);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Idle transports kept for reuse, so connections survive the worker that made them.
class HttpTransportPool {
public:
    class Lease {
    public:
        explicit Lease(std::unique_ptr<HttpTransport> t) : transport_(std::move(t)) {}
        Lease(Lease&&) = default;
        ~Lease();
        HttpTransport& operator*() { return *transport_; }
        HttpTransport* operator->() { return transport_.get(); }

    private:
        std::unique_ptr<HttpTransport> transport_;
    };
    static Lease Acquire();
    static HttpResult Perform(const HttpRequest& request) { return Acquire()->perform(request); }
};

// How much wall time exchanges took, counted once however many ran at the
// same time: measurements split a run by it into waiting on the network and
// the caller's own work. Counts every exchange of every transport, from the
// start of its transfer to its end; safe from any thread.
class HttpActivity {
public:
    // Seconds during which at least one exchange was in flight, since the
    // process started (or the last Reset), the running stretch included.
    static double BusySeconds();
    static int InFlight();
    static std::uint64_t Exchanges();
    static void Reset();

    // Held by a transport for the length of one exchange.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };
};

// A blocking GET on the caller's thread; the time limit covers the whole exchange.
HttpResult HttpGetSync(const std::string& url, int timeoutMs = 10000);

} // namespace pf
