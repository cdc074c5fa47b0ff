#pragma once
// The back-end of HttpRequest the factory creates: one attempt of the
// exchange on a worker thread of its own, over libcurl (pf::HttpTransport,
// connections kept alive in its pool). It maps the request header table onto
// the client, reads the body in pieces of at most 16384 bytes with progress
// after each, inflates whole bodies that are gzip files, and takes HTTP error
// replies as ordinary responses.
//
// Decided:
// - The client's time-outs: connecting may take Timeout ms; after that a
//   transfer with no byte for Timeout + 1000 ms fails as a time-out. The
//   request's own no-progress watch (Timeout, judged each frame) normally
//   acts first; the client's limit keeps a worker from waiting for ever when
//   no frames run. Timeout of 0 or less: no limit. The request's deadline
//   (what is left of it when the attempt starts) is the client's limit on the
//   whole transfer; its running out is reported as the deadline
//   (DeadlineExceededException), the client's other time-outs as stalls.
// - Stopping a worker is pf::HttpAbort: InternalAbort returns at once and the
//   worker reports an abort failure. A worker of an earlier attempt (one
//   replaced by a resend) reports nothing more.
// - A truncated or corrupt gzip body is a failure of the attempt (Error, a
//   retry allowed) with the inflater's pf::InvalidDataException, never a
//   short body taken as complete.
// - Repeated reply headers are joined with "," under the first name, in
//   arrival order, as the platform's header collection reads them.
// - Content-Length is the client's: sent for every body, never for a request
//   without one (a Content-Length in the header table is not sent then).
// - A refused certificate logs "Certificate error: " with the client's text.
// - The request is Sent once the client has made the connection and written
//   the whole request to it, not when the worker starts: a request whose
//   connection fails never reaches Sent.
// - The client hands the body over in blocks as they arrive. The gzip path
//   reads each block through a ResponseStream in reads of at most 16384 bytes
//   and inflates them; the compressed count of every report is the growth of
//   that stream's position since the report before.
// - The inflater is fed at most InflateSliceBytes at a time and what it gives
//   is counted before it is kept: past MaxInflatedBytes the attempt fails with
//   ResponseTooLargeException (not retried). Deflate inflates at most about
//   1032 to 1, so one slice adds about a MiB at most, whatever the peer sends.
// - Every callback into the request runs through WithinAttempt with the
//   attempt's number, so a worker whose attempt has been replaced reports
//   nothing more and touches nothing of the new one.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/http/HttpRequest.h"
#include "platform/lib/TcpClient.h"

namespace Tolvane::Http {

class NetHttpRequest : public HttpRequest {
public:
    static constexpr int ReceiveBufferSize = 16384;
    static constexpr std::size_t InflateSliceBytes = 1024;
    // The most a gzip body may inflate to, in bytes, in memory or in a file.
    // Above any table or file the game unpacks; an in-memory body is held to
    // the lower HttpResponseBody::MaxMemoryBytes first. Read by the workers,
    // hence atomic; set it before the requests it should govern are sent.
    static inline std::atomic<std::int64_t> MaxInflatedBytes{1024LL * 1024 * 1024};

    // A read-only stream over a reply body that counts the bytes read through
    // it. The wrapped stream is a pair of functions: read gives up to count
    // bytes and 0 at the end; close releases the body.
    class ResponseStream {
    public:
        using ReadFunction = std::function<std::size_t(char* buffer, std::size_t count)>;
        using CloseFunction = std::function<void()>;

        ResponseStream(ReadFunction read, CloseFunction close);
        ~ResponseStream(); // closes
        ResponseStream(const ResponseStream&) = delete;
        ResponseStream& operator=(const ResponseStream&) = delete;

        // Forwards to the wrapped stream and counts what it returns; after
        // Close, pf::InvalidOperationException.
        std::size_t Read(char* buffer, std::size_t count);
        // The bytes read so far.
        std::int64_t Position() const { return totalRead; }
        // Closes the wrapped stream the first time and drops it; later calls do nothing.
        void Close();

        static constexpr bool CanRead() { return true; }
        static constexpr bool CanSeek() { return false; }
        static constexpr bool CanWrite() { return false; }
        // A forward-only count has no length, place or sink: each of these is
        // NotImplementedException.
        [[noreturn]] void Flush();
        [[noreturn]] void Seek(std::int64_t offset);
        [[noreturn]] void SetLength(std::int64_t length);
        [[noreturn]] void SetPosition(std::int64_t position);
        [[noreturn]] void Write(const char* buffer, std::size_t count);
        [[noreturn]] std::int64_t Length() const;

    private:
        ReadFunction read;
        CloseFunction close;
        std::int64_t totalRead = 0;
    };

    // TLS of every request (a CA bundle, development hosts without checks).
    static inline pf::TlsSettings Tls;

    static std::shared_ptr<NetHttpRequest> Create();
    // Opened at once (method in upper case).
    static std::shared_ptr<NetHttpRequest> Create(std::string_view method, std::string_view url);
    ~NetHttpRequest() override;

    // The current attempt's worker runs and has not been stopped.
    bool IsThreadAlive() const;

protected:
    NetHttpRequest() = default;
    bool CanCache() const override { return false; }
    void InternalOpen(const std::optional<std::string>& body, const std::optional<std::string>& tempFile) override;
    void InternalAbort() override;

private:
    struct Attempt;
    static void Worker(std::shared_ptr<NetHttpRequest> self, std::shared_ptr<Attempt> attempt);

    // Each attempt carries its own liveness, so a worker that winds down after
    // a resend cannot mark its successor as ended (Abort would then miss it).
    std::atomic<std::shared_ptr<Attempt>> request;
};

} // namespace Tolvane::Http
