#pragma once
// One HTTP exchange: the request the caller sets up, the public state the
// caller watches, retries with back-off, the no-progress time-out, the
// judgement of the outcome and the response body.
//
// Two states: the internal one the back-end's worker thread writes (atomic,
// seq_cst) and the public one only the main thread changes. A per-frame
// routine on the persistent HttpRequestUpdater copies the first into the
// second once a frame and decides retries and time-outs there; the reply
// headers of every attempt are handed to the reply-header check there too,
// on the main thread, once per attempt. The request header table is the one
// locked object.
//
// Requests live in std::shared_ptr: the routine and the worker keep the
// request alive while they run, so a caller may drop or dispose it at any
// time, and a retry closure may hold it to resend.
//
// Decided:
// - A worker stopped by Abort() or Dispose() reports Aborted (final) even
//   when a retry would still be allowed, so the routine always ends. Only
//   the routine's own no-progress stop leads to a retry.
// - A request disposed while it waits for its retry ends Aborted instead of
//   sending again; one aborted then ends Aborted at once, its internal state
//   with it (no worker is left to report).
// - A request disposes itself at its final state only when its handler list
//   holds a handler then: one whose handlers were all removed again stays the
//   caller's to dispose, like one that never had any.
// - A failure to start a retry sets both states to Error, so the routine ends.
// - RetryRequst resends the body stored by the first send (it is never
//   released), clears the previous reply (status, headers, progress) and
//   makes the request disposable again.
// - Failures are stored as std::exception_ptr; ExceptionText() gives
//   "Type: message". A time-out is a pf::TimeoutException.
// - Every request has a deadline for the whole exchange, counted from Send
//   over all its attempts: Deadline() is DownloadDeadlineMs for a download to
//   a file, else DeadlineMs. The back-end's client enforces it (a worker ends
//   without frames too), and a retry due after it ends the request instead.
//   Past it the request ends TimedOut with a DeadlineExceededException that
//   names the setting, without a retry: the no-progress time-out is what
//   catches a stall worth retrying, while a peer that keeps the exchange
//   alive byte by byte would only do it again.
// - A reply too large for our limits (ResponseTooLargeException: the body in
//   memory, HttpResponseBody::MaxMemoryBytes, or what a gzip body inflates
//   to) ends the request in Error without a retry. A Content-Length past the
//   in-memory limit is refused with the headers, before any body is read.
//   A request may hold its body to a lower limit of its own
//   (SetMaxMemoryBytes), for a reply whose decoding costs many times its
//   size: a body past it is refused the same way, naming that setting.
// - Attempts are numbered. Send, RetryRequst and Retry take a new number
//   under the attempt lock before they reset anything of the last attempt;
//   a worker runs each of its callbacks under that lock and only while its
//   number is the current one (WithinAttempt). A worker that was stopped but
//   has not ended yet thus cannot write into the next attempt's body,
//   progress or state, whatever the timing of Abort and RetryRequst. The
//   body such a worker leaves behind is disposed with its number.
// - A send also supersedes the routine of the send before it: that routine
//   ends at its next frame, so a resend in the same frame as an Abort leaves
//   one routine driving the request, not two.
// - Each reply's headers go to the REST layer's check
//   (CheckHeader::CheckHeaders): the balances and the server time they carry.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/http/HttpRequestStates.h"
#include "net/http/HttpResponseBody.h"
#include "net/http/HttpResponseProgress.h"
#include "platform/engine/Routine.h"
#include "platform/lib/Box.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/OrderedMap.h"

namespace pf {
class Texture2D;
class WwwForm;
class JsonValue;
}

namespace Tolvane::Http {

PF_DECLARE_EXCEPTION(NotImplementedException, pf::SystemException, "System.NotImplementedException");
// A failed exchange (connection, name resolution, certificate, transfer, abort).
PF_DECLARE_EXCEPTION(WebException, pf::InvalidOperationException, "System.Net.WebException");
// The whole exchange took longer than its deadline (a time-out, never retried).
PF_DECLARE_EXCEPTION(DeadlineExceededException, pf::TimeoutException, "System.TimeoutException");

class KeyValueList;

using HeaderTable = pf::OrderedMap<std::string, std::string>;

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    using StateChangeHandler = std::function<void(HttpRequest&)>;
    static constexpr int DefaultTimeout = 5000;
    static constexpr int DefaultMaxRetry = 1;
    // The deadline of a whole request in milliseconds, from Send over all its
    // attempts; 0 or less: none. An API reply comes in seconds, so two minutes
    // is generous; a download to a file may be a large file on a slow line.
    // Main thread: read when a request is sent and when an attempt starts.
    static inline int DeadlineMs = 2 * 60 * 1000;
    static inline int DownloadDeadlineMs = 30 * 60 * 1000;

    virtual ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Only in Unsent, else pf::InvalidOperationException "Not openable state : <state>".
    void Open(std::string_view method, std::string_view url);

    // Valid in Opened only ("Not opened state : <state>"). "Connection" is
    // pf::ArgumentException "Use KeepAlive property."; CR, LF or NUL in a name
    // or value is pf::ArgumentException.
    void SetRequestHeader(const std::string& name, const std::string& value);
    bool RemoveRequestHeader(const std::string& name);
    HeaderTable RequestHeaders() const;

    bool KeepAlive() const { return keepAlive; }
    void SetKeepAlive(bool value);
    bool UseCaches() const { return useCaches; }
    void SetUseCaches(bool value);

    const std::string& Method() const { return method; }
    void SetMethod(std::string value) { method = std::move(value); }
    const std::string& Url() const { return url; }
    void SetUrl(std::string value) { url = std::move(value); }
    int Timeout() const { return timeout.load(); }
    void SetTimeout(int ms) { timeout.store(ms); }
    int MaxRetry() const { return maxRetry.load(); }
    void SetMaxRetry(int value) { maxRetry.store(value); }
    bool DecompressGZip() const { return decompressGZip; }
    void SetDecompressGZip(bool value) { decompressGZip = value; }
    bool ComputeHash() const { return computeHash; }
    void SetComputeHash(bool value) { computeHash = value; }
    // A lower in-memory limit for this request's body, and the setting a
    // refusal names. Set before the request is sent.
    void SetMaxMemoryBytes(std::int64_t bytes, std::string setting) {
        ownMemoryLimit = bytes;
        ownMemorySetting = std::move(setting);
    }
    std::exception_ptr Exception() const;
    void SetException(std::exception_ptr error);
    // "Type: message" of the stored failure; empty when there is none.
    std::string ExceptionText() const;
    const pf::Box& Tag() const { return tag; }
    void SetTag(pf::Box value) { tag = std::move(value); }
    const std::string& TemporaryPath() const { return temporaryPath; }
    int Retried() const { return retried.load(); }
    // The deadline that applies to this request: DownloadDeadlineMs for a
    // download to a file, else DeadlineMs.
    int Deadline() const { return downloadToFile ? DownloadDeadlineMs : DeadlineMs; }
    pf::DateTime RetryAfter() const { return retryAfter; }

    HttpRequestStates State() const { return state; }
    HttpRequestStates InternalState() const { return internalState.load(); }
    int StatusCode() const { return statusCode.load(); }
    HttpResultStates ResultState() const;
    std::int64_t ExpectedResponseLength() const;
    std::int64_t TotalRead() const;
    std::shared_ptr<HttpResponseProgress> Progress() const { return responseProgress.load(); }

    // Runs the reply-header check over the whole table when the name is found.
    std::optional<std::string> GetResponseHeader(const std::string& name);
    std::shared_ptr<const HeaderTable> GetAllResponseHeaders() const { return responseHeaders.load(); }
    std::optional<std::string> ContentType() { return GetResponseHeader("Content-Type"); }
    std::optional<std::string> ContentEncoding() { return GetResponseHeader("Content-Encoding"); }
    // -1 when absent; a value that is not a decimal integer is pf::FormatException.
    std::int64_t ContentLength();

    std::optional<std::string> ResponseHash() const;
    std::optional<std::string> ResponseText();
    pf::Texture2D* ResponseTexture();
    std::optional<std::vector<std::uint8_t>> ResponseBytes();
    template <class T>
    std::optional<T> ResponseJson() {
        return responseBody ? responseBody->ResponseJson<T>() : std::nullopt;
    }
    std::shared_ptr<HttpResponseBody> ResponseBody() const { return responseBody; }

    // The body is raw bytes in a std::string, or none.
    void Send(std::optional<std::string> body);
    void Send() { Send(std::nullopt); }
    void Send(const std::vector<std::uint8_t>& bytes, const std::string& contentType);
    // UTF-8 text; the content type gets "; charset=utf-8".
    void SendText(std::string_view text, const std::string& contentType);
    void SendJson(const pf::JsonValue& value);
    // A record with a JSON field list (pf::ToJson).
    template <class T>
    void SendJsonRecord(const T& record) {
        SendText(pf::ToJson(record), "application/json");
    }
    // Alternating keys and values, collected by KeyValueList::ToHashtable.
    void SendJson(const std::vector<pf::Box>& keysAndValues);
    void SendForm(const pf::WwwForm& form);
    void SendForm(const std::vector<pf::Box>& keysAndValues);
    // None: no body; a pf::WwwForm: a form; anything else: JSON.
    void SendObject(const pf::Box& data);
    void RetryRequst();
    // Only in Opened ("Not downloadable state : <state>").
    void DownloadTo(const std::string& filePath);
    static std::string GetTemporaryPath(const std::string& filePath);
    // When final: pf::InvalidOperationException "Not abortable state : <state>".
    void Abort();
    void Dispose();
    bool IsDisposed() const { return disposed; }

    // Adding to a final request calls the handler at once and keeps nothing (returns 0).
    std::uint64_t AddOnStateChange(StateChangeHandler handler);
    void RemoveOnStateChange(std::uint64_t id);

    // The waitable step: co_await a std::shared_ptr<HttpRequest> in a routine.
    bool MoveNext() const { return !HttpRequestStatesExtensions::IsFinal(state); }
    bool KeepWaiting() const { return MoveNext(); }
    std::nullptr_t Current() const { return nullptr; }
    [[noreturn]] void Reset();

    // A new per-frame routine over this request.
    pf::Routine UpdateState();

    // JSON text of a boxed value: none, bool, numbers, text, lists of boxes,
    // ordered maps of boxes, KeyValueList (through ToHashtable), pf::JsonValue;
    // anything else is pf::NotSupportedException naming the type.
    static std::string BoxToJson(const pf::Box& value);

protected:
    HttpRequest();

    virtual bool CanCache() const = 0;
    virtual bool CanKeepAlive() const { return true; }
    virtual bool CanComputeMD5() const { return false; }
    virtual bool CanWriteToFile() const { return false; }
    virtual void UpdateProgress() {}
    virtual void InternalOpen(const std::optional<std::string>& body, const std::optional<std::string>& tempFile) = 0;
    virtual void InternalAbort() = 0;

    // Back-end side, worker thread.
    void OnInternelSent();
    void OnInternalHeaderReceived(int status, HeaderTable headers, std::int64_t expectedLength,
                                  std::string& contentEncoding, bool& writeToFile);
    void OnInternalReceiveData(const char* buffer, std::int64_t length, std::int64_t read);
    void OnInternalFinishLoading(std::string_view md5);
    void OnInternalFailWithError(std::exception_ptr error, HttpRequestStates failState, bool retryAllowed);
    void SetInternalState(HttpRequestStates value) { internalState.store(value); }
    // Runs fn(table) under the header table's lock.
    template <class F>
    decltype(auto) WithRequestHeaders(F&& fn) const {
        std::lock_guard lock(headersMutex);
        return fn(requestHeaders);
    }
    // The same, for a back-end that adds headers of its own when an attempt starts.
    template <class F>
    decltype(auto) WithRequestHeaders(F&& fn) {
        std::lock_guard lock(headersMutex);
        return fn(requestHeaders);
    }
    bool KeepAliveForWorker() const { return keepAlive; }
    // The number of the attempt being started, for InternalOpen to hand to its worker.
    std::uint64_t CurrentAttempt() const {
        std::lock_guard lock(attemptMutex);
        return currentAttempt;
    }
    // Runs fn() under the attempt lock while `attempt` is still the current
    // attempt; false, without running it, once a newer send or retry has
    // replaced it. A worker makes every call of the back-end side through here.
    template <class F>
    bool WithinAttempt(std::uint64_t attempt, F&& fn) {
        std::lock_guard lock(attemptMutex);
        if (attempt != currentAttempt) return false;
        fn();
        return true;
    }
    // Milliseconds left of the deadline of the current send: -1 when it has
    // none, 0 once it has passed. Main thread.
    std::int64_t DeadlineLeftMs() const;
    // The failure of a request past its deadline, naming the setting.
    DeadlineExceededException DeadlineError() const;
    bool StopRequested() const { return abortRequested.load(); }
    bool IsRetryable() const;

private:
    static pf::Routine RunUpdateState(std::shared_ptr<HttpRequest> self, std::uint64_t send);
    void RequireOpened() const;
    void ChangeState(HttpRequestStates value);
    void BeginProgress();
    void Retry();
    void AbortWith(HttpRequestStates value);
    void CheckReplyHeaders();
    void FailStart(std::exception_ptr error);
    void NextAttempt();

    struct HandlerEntry {
        std::uint64_t id;
        StateChangeHandler handler;
    };
    using HandlerList = std::vector<HandlerEntry>;

    static inline std::atomic<int> temporaryFileIndex{0};

    std::string temporaryPath;
    bool disposed = false;
    bool keepAlive = true;
    bool useCaches = false;
    HttpRequestStates state = HttpRequestStates::Unsent;
    std::atomic<HttpRequestStates> internalState{HttpRequestStates::Unsent};
    mutable std::mutex headersMutex;
    HeaderTable requestHeaders;
    std::atomic<std::shared_ptr<HttpResponseBody>> internalResponseBody;
    std::atomic<int> statusCode{0};
    std::atomic<std::shared_ptr<const HeaderTable>> responseHeaders;
    std::atomic<std::shared_ptr<HttpResponseProgress>> responseProgress;
    std::optional<std::string> requestBody;
    std::atomic<int> retried{0};
    pf::DateTime retryAfter = pf::DateTime::MaxValue;
    std::shared_ptr<HttpResponseBody> responseBody;
    std::optional<std::string> temporaryFile;
    std::optional<std::string> downloadToFile;
    std::atomic<std::shared_ptr<const HandlerList>> onStateChange;
    std::atomic<std::uint64_t> nextHandlerId{1};
    std::string method;
    std::string url;
    std::atomic<int> timeout{DefaultTimeout};
    std::atomic<int> maxRetry{DefaultMaxRetry};
    bool decompressGZip = true;
    bool computeHash = false;
    std::optional<std::int64_t> ownMemoryLimit;
    std::string ownMemorySetting;
    mutable std::mutex exceptionMutex; // the failure is written by the worker and read by the caller
    std::exception_ptr exception;
    pf::Box tag;

    std::atomic<bool> abortRequested{false};
    mutable std::mutex attemptMutex; // held by a worker's callbacks and by the start of the next attempt
    std::uint64_t currentAttempt = 0;
    std::uint64_t sends = 0; // Send calls so far; a routine ends once a later send has started its own
    std::chrono::steady_clock::time_point sentAt;
    int deadlineOfSend = 0; // Deadline() when the request was sent
    std::shared_ptr<const HeaderTable> checkedHeaders; // the last table the reply-header check saw
};

} // namespace Tolvane::Http
