/*
 * Runs the state machine of a request that is shared by the main thread and a transport's worker.
 * The worker's callbacks record progress in internalState; a per-frame routine, handed to
 * HttpRequestUpdater by Send, copies it into state, calls the handlers, judges time-outs and
 * starts retries. Open must come first, then headers and settings, then one of the send methods.
 * NextAttempt numbers the attempts, so that a late worker can be told from the current one.
 */
#include "net/http/HttpRequest.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/log/ZuLogger.h"
#include "net/api/CheckHeader.h"
#include "net/http/HttpRequestUpdater.h"
#include "net/http/KeyValueList.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Files.h"
#include "platform/lib/Json.h"
#include "platform/lib/Random.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/UrlEncoding.h"

namespace Tolvane::Http {

using S = HttpRequestStates;

namespace {
bool IsFinal(S s) { return HttpRequestStatesExtensions::IsFinal(s); }

// CR or LF would end the header line, letting a value smuggle in further headers, so such text is
// refused before it reaches the table.
void CheckHeaderText(std::string_view text, const char* what) {
    for (char c : text)
        if (c == '\r' || c == '\n' || c == '\0')
            throw pf::ArgumentException(std::string("Request header ") + what + " contains CR, LF or NUL");
}
// Failures that a second attempt would only repeat: the peer's reply is too
// large for our limits, or the request has used up its deadline.
bool IsFinalFailure(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const ResponseTooLargeException&) {
        return true;
    } catch (const DeadlineExceededException&) {
        return true;
    } catch (...) {
        return false;
    }
}
// Rethrows the stored error just to test its type. A null pointer counts as no time-out.
bool IsTimeout(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const pf::TimeoutException&) {
        return true;
    } catch (...) {
        return false;
    }
}
const std::string* Lookup(const HeaderTable& table, const std::string& name) { return table.Find(name); }

// Declared ahead because lists and maps convert their items through it, and it converts them in
// turn.
pf::JsonValue ToJsonValue(const pf::Box& value, int depth);

pf::JsonValue ListToJson(const std::vector<pf::Box>& list, int depth) {
    pf::JsonValue out = pf::JsonValue::Array();
    for (const auto& item : list) out.Push(ToJsonValue(item, depth + 1));
    return out;
}
pf::JsonValue MapToJson(const pf::OrderedMap<std::string, pf::Box>& map, int depth) {
    pf::JsonValue out = pf::JsonValue::Object();
    for (const auto& [key, item] : map) out.Set(key, ToJsonValue(item, depth + 1));
    return out;
}

// Depth is 0 for the outermost value and grows by one per container, so an item of a list inside a
// map has depth 2. The limit makes a structure that contains itself end in an exception instead of
// using up the stack. The integer types are tried one by one because long and long long are
// distinct types even at equal width; a type not listed throws.
pf::JsonValue ToJsonValue(const pf::Box& value, int depth) {
    if (depth > pf::kMaxJsonDepth) throw pf::NotSupportedException("JSON body nested too deeply");
    if (value.IsNull()) return pf::JsonValue();
    if (auto* v = value.TryValue<bool>()) return pf::JsonValue(*v);
    if (auto* v = value.TryValue<int>()) return pf::JsonValue(*v);
    if (auto* v = value.TryValue<long>()) return pf::JsonValue(*v);
    if (auto* v = value.TryValue<long long>()) return pf::JsonValue(*v);
    if (auto* v = value.TryValue<unsigned>()) return pf::JsonValue(*v);
    if (auto* v = value.TryValue<unsigned long>()) return pf::JsonValue(*v);
    if (auto* v = value.TryValue<unsigned long long>()) return pf::JsonValue(*v);
    if (auto* v = value.TryValue<short>()) return pf::JsonValue(*v);
    if (auto* v = value.TryValue<double>()) return pf::JsonValue(*v);
    if (auto* v = value.TryValue<float>()) return pf::JsonValue(*v);
    if (auto* v = value.TryValue<std::string>()) return pf::JsonValue(*v);
    if (auto* v = value.TryValue<pf::JsonValue>()) return *v;
    if (auto* v = value.TryValue<std::vector<pf::Box>>()) return ListToJson(*v, depth);
    if (auto v = value.TryObject<std::vector<pf::Box>>()) return ListToJson(*v, depth);
    if (auto* v = value.TryValue<pf::OrderedMap<std::string, pf::Box>>()) return MapToJson(*v, depth);
    if (auto v = value.TryObject<pf::OrderedMap<std::string, pf::Box>>()) return MapToJson(*v, depth);
    if (auto* v = value.TryValue<KeyValueList>()) return MapToJson(v->ToHashtable(), depth);
    if (auto v = value.TryObject<KeyValueList>()) return MapToJson(v->ToHashtable(), depth);
    throw pf::NotSupportedException("Cannot write " + value.TypeName() + " as JSON");
}
} // namespace

// Stored at once so that the progress getters can dereference the pointer before anything was
// sent.
HttpRequest::HttpRequest() { responseProgress.store(std::make_shared<HttpResponseProgress>()); }

HttpRequest::~HttpRequest() = default;

void HttpRequest::RequireOpened() const {
    if (state != S::Opened) throw pf::InvalidOperationException("Not opened state : " + ToString(state));
}

void HttpRequest::Open(std::string_view method_, std::string_view url_) {
    if (state != S::Unsent) throw pf::InvalidOperationException("Not openable state : " + ToString(state));
    method = pf::ToUpperAscii(method_);
    url = std::string(url_);
    state = S::Opened;
}

void HttpRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    RequireOpened();
    // Send writes this header itself from keepAlive, so a value set here would be overwritten.
    if (name == "Connection") throw pf::ArgumentException("Use KeepAlive property.");
    CheckHeaderText(name, "name");
    CheckHeaderText(value, "value");
    std::lock_guard lock(headersMutex);
    requestHeaders.Set(name, value);
}

bool HttpRequest::RemoveRequestHeader(const std::string& name) {
    RequireOpened();
    std::lock_guard lock(headersMutex);
    return requestHeaders.Remove(name);
}

HeaderTable HttpRequest::RequestHeaders() const {
    std::lock_guard lock(headersMutex);
    return requestHeaders;
}

void HttpRequest::SetKeepAlive(bool value) {
    RequireOpened();
    // Asking for keep-alive is a wish: the flag stays false when the transport cannot offer it.
    keepAlive = value && CanKeepAlive();
}

void HttpRequest::SetUseCaches(bool value) {
    RequireOpened();
    useCaches = value && CanCache();
}

std::exception_ptr HttpRequest::Exception() const {
    std::lock_guard lock(exceptionMutex);
    return exception;
}

void HttpRequest::SetException(std::exception_ptr error) {
    std::lock_guard lock(exceptionMutex);
    exception = std::move(error);
}

std::string HttpRequest::ExceptionText() const {
    auto error = Exception();
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const pf::Exception& e) {
        return e.FullText();
    } catch (const std::exception& e) {
        return std::string("System.Exception: ") + e.what();
    } catch (...) {
        return "System.Exception: unknown error";
    }
}

HttpResultStates HttpRequest::ResultState() const {
    switch (state) {
    case S::Done: {
        const int code = StatusCode();
        if (code >= 200 && code <= 299) return HttpResultStates::OK;
        // A DELETE may be retried, and when the first attempt did remove the object but its reply
        // was lost, the second gets 404. The object is gone either way, so this counts as success.
        if (code == 404 && method == "DELETE") return HttpResultStates::OK;
        if (code >= 300 && code <= 399) return HttpResultStates::Redirected;
        if (code >= 400 && code <= 499) return HttpResultStates::ClientError;
        if (code >= 9000) return HttpResultStates::OK;
        return HttpResultStates::ServerError; // 500 to 8999, and below 200
    }
    case S::Aborted: return HttpResultStates::Aborted;
    case S::Error: return HttpResultStates::Exception;
    case S::TimedOut: return HttpResultStates::TimedOut;
    default: return HttpResultStates::NotFinished;
    }
}

std::int64_t HttpRequest::ExpectedResponseLength() const { return responseProgress.load()->ExpectedLength(); }
std::int64_t HttpRequest::TotalRead() const { return responseProgress.load()->TotalRead(); }

// Gives nothing until a reply's headers have arrived, or when the header is absent. CheckHeaders
// runs before a value that was found is handed out.
std::optional<std::string> HttpRequest::GetResponseHeader(const std::string& name) {
    auto headers = responseHeaders.load();
    if (!headers) return std::nullopt;
    const std::string* value = Lookup(*headers, name);
    if (!value) return std::nullopt;
    CheckHeader::CheckHeaders(*headers);
    return *value;
}

// Gives -1 when the header is absent, but throws when it is present and not wholly a number: "120"
// gives 120, "120 bytes" throws. The worker's own parse in OnInternalHeaderReceived is lenient
// instead and falls back to -1.
std::int64_t HttpRequest::ContentLength() {
    auto text = GetResponseHeader("Content-Length");
    if (!text) return -1;
    std::int64_t value = 0;
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, value);
    if (ec != std::errc() || ptr != end) throw pf::FormatException("Content-Length is not a decimal integer: " + *text);
    return value;
}

std::optional<std::string> HttpRequest::ResponseHash() const {
    return responseBody ? responseBody->ResponseHash() : std::nullopt;
}

// The body is handed over by ChangeState when the request reaches Done, so before that, and after
// a failure, there is no text.
std::optional<std::string> HttpRequest::ResponseText() {
    return responseBody ? responseBody->ResponseText() : std::nullopt;
}

pf::Texture2D* HttpRequest::ResponseTexture() {
    if (!responseBody) return nullptr;
    pf::Texture2D* texture = responseBody->ResponseTexture();
    if (texture) texture->SetName(url);
    return texture;
}

std::optional<std::vector<std::uint8_t>> HttpRequest::ResponseBytes() {
    return responseBody ? responseBody->GetBytes() : std::nullopt;
}

// ---- sending ---------------------------------------------------------------

void HttpRequest::BeginProgress() { responseProgress.load()->OnBegin(Timeout()); }

// Dispose comes first to stop whatever InternalOpen had already started. The error is stored
// before ChangeState because the handlers it calls may want to read it, and internalState is made
// final as well so that both sides agree.
void HttpRequest::FailStart(std::exception_ptr error) {
    Dispose();
    SetException(std::move(error));
    internalState.store(S::Error);
    ChangeState(S::Error);
}

// The number and the body change under one lock, so nobody holding attemptMutex sees the new
// number together with the old body.
void HttpRequest::NextAttempt() {
    std::shared_ptr<HttpResponseBody> leftover;
    {
        std::lock_guard lock(attemptMutex);
        ++currentAttempt;
        // A stopped worker that never reported leaves its body here; it is
        // no longer written (the number has moved on) and must not be reused.
        leftover = internalResponseBody.exchange(nullptr);
    }
    // Done outside the lock, so that disposing of the body does not hold up a thread waiting for
    // it.
    if (leftover) leftover->Dispose();
}

// Gives -1 for no deadline and 0 once it is used up: with a deadline of 60000, 45000 ms after
// sending leave 15000 and 61000 ms leave 0. sentAt is set by Send and not by Retry, so all
// automatic retries share one deadline.
std::int64_t HttpRequest::DeadlineLeftMs() const {
    if (deadlineOfSend <= 0) return -1;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sentAt).count();
    return std::max<std::int64_t>(0, deadlineOfSend - elapsed);
}

DeadlineExceededException HttpRequest::DeadlineError() const {
    return DeadlineExceededException("The request took longer than its deadline of " +
                                     std::to_string(deadlineOfSend) + " ms (" +
                                     (downloadToFile ? "HttpRequest::DownloadDeadlineMs" : "HttpRequest::DeadlineMs") +
                                     ")");
}

void HttpRequest::Send(std::optional<std::string> body) {
    RequireOpened();
    try {
        NextAttempt();
        ++sends;
        sentAt = std::chrono::steady_clock::now();
        deadlineOfSend = Deadline();
        {
            std::lock_guard lock(headersMutex);
            requestHeaders.Set("Connection", keepAlive ? "Keep-Alive" : "Close");
            // An empty body still announces a length of 0; without a body no Content-Length is
            // written here.
            if (body) requestHeaders.Set("Content-Length", std::to_string(body->size()));
        }
        requestBody = std::move(body);
        // An earlier Dispose leaves this true, which would keep failures of the new send from
        // being retried.
        abortRequested.store(false);
        ChangeState(S::Sending);
        // Both states are set to Sending before InternalOpen starts the worker. Stored afterwards,
        // this could overwrite a Sent or even a final state that a fast worker had already
        // reported.
        internalState.store(S::Sending);
        BeginProgress();
        InternalOpen(requestBody, temporaryFile);
        // Reached once InternalOpen has succeeded, so a request that could not be started gets no
        // routine and is finished by FailStart instead.
        HttpRequestUpdater::Instance()->UpdateState(shared_from_this(), UpdateState());
    } catch (...) {
        FailStart(std::current_exception());
    }
}

void HttpRequest::Send(const std::vector<std::uint8_t>& bytes, const std::string& contentType) {
    // Throws to the caller when the request is not open. Failures inside Send, after its own
    // check, end in the Error state instead.
    SetRequestHeader("Content-Type", contentType);
    Send(std::string(bytes.begin(), bytes.end()));
}

void HttpRequest::SendText(std::string_view text, const std::string& contentType) {
    SetRequestHeader("Content-Type", contentType + "; charset=utf-8");
    Send(std::string(text));
}

void HttpRequest::SendJson(const pf::JsonValue& value) { SendText(value.Dump(), "application/json"); }

void HttpRequest::SendJson(const std::vector<pf::Box>& keysAndValues) {
    SendText(BoxToJson(pf::Box(KeyValueList::FromObjects(keysAndValues).ToHashtable())), "application/json");
}

void HttpRequest::SendForm(const pf::WwwForm& form) {
    SetRequestHeader("Content-Type", form.contentType());
    Send(form.data());
}

void HttpRequest::SendForm(const std::vector<pf::Box>& keysAndValues) {
    SendForm(KeyValueList::FromObjects(keysAndValues).ToForm());
}

// A null value sends no body, a form is sent as a form and anything else becomes JSON. The JSON is
// built before anything is sent, so an unsupported type throws while the request is still Opened.
void HttpRequest::SendObject(const pf::Box& data) {
    if (data.IsNull()) return Send();
    if (auto* form = data.TryValue<pf::WwwForm>()) return SendForm(*form);
    if (auto form = data.TryObject<pf::WwwForm>()) return SendForm(*form);
    SendText(BoxToJson(data), "application/json");
}

std::string HttpRequest::BoxToJson(const pf::Box& value) { return ToJsonValue(value, 0).Dump(); }

// Sends the same body again as a fresh send with a deadline of its own. The count of automatic
// retries is not reset, so those already used still count against MaxRetry. Handlers that were
// called for a final state have been dropped by then and must be added again.
void HttpRequest::RetryRequst() {
    // First, so a worker still winding down from the last attempt can no
    // longer touch what is reset here.
    NextAttempt();
    // Assigned directly, so no handler hears of Opened; Send below refuses any other state.
    state = S::Opened;
    // Otherwise a later Dispose would return at once and leave the new worker running.
    disposed = false;
    statusCode.store(0);
    SetException(nullptr);
    responseHeaders.store(nullptr);
    responseProgress.store(std::make_shared<HttpResponseProgress>());
    Send(requestBody);
}

std::string HttpRequest::GetTemporaryPath(const std::string& filePath) {
    return pf::Files::Combine(pf::Files::DirectoryName(filePath), "http-file-cache");
}

void HttpRequest::DownloadTo(const std::string& filePath) {
    if (state != S::Opened) throw pf::InvalidOperationException("Not downloadable state : " + ToString(state));
    temporaryPath = GetTemporaryPath(filePath);
    downloadToFile = filePath;
    const int index = ++temporaryFileIndex;
    // The index keeps downloads to the same target apart: with index 7, "data/map.bin" gets the
    // temporary file "data/http-file-cache/map.bin.7".
    temporaryFile = pf::Files::Combine(temporaryPath, pf::Files::FileName(filePath) + "." + std::to_string(index));
    // With no retries allowed, IsRetryable is false from the start, so a stalled download ends in
    // TimedOut.
    SetMaxRetry(0);
    Send();
}

// ---- the per-frame routine ------------------------------------------------

pf::Routine HttpRequest::UpdateState() { return RunUpdateState(shared_from_this(), sends); }

// Called on each pass of the routine, but a table is checked once: it is remembered by its
// pointer. A retry brings a new table, which is checked again.
void HttpRequest::CheckReplyHeaders() {
    auto headers = responseHeaders.load();
    if (!headers || headers == checkedHeaders) return;
    checkedHeaders = headers;
    if (headers->ContainsKey("Content-Length") || headers->ContainsKey("Content-Encoding") ||
        headers->ContainsKey("Content-Type"))
        CheckHeader::CheckHeaders(*headers);
}

// Each turn of the outer loop is one frame. The shared pointer taken by value keeps the request
// alive while the routine runs. Once the request is final for its caller, the last loop goes on
// waiting until the worker has reported its end too, or a later send has taken over.
pf::Routine HttpRequest::RunUpdateState(std::shared_ptr<HttpRequest> self, std::uint64_t send) {
    bool running = true;
    while (running) {
        // A later send (RetryRequst) runs a routine of its own.
        if (self->sends != send) co_return;
        bool again = true;
        while (again && running) {
            again = false;
            // Read once per pass, so the whole pass works with one value; what the worker reports
            // meanwhile is picked up by the next.
            const S internal = self->internalState.load();
            const S current = self->state;
            self->CheckReplyHeaders();
            if (IsFinal(internal)) {
                // An abort may already have made state final, and the worker's later report must
                // not change it a second time.
                if (!IsFinal(current)) self->ChangeState(internal);
                running = false;
                break;
            }
            if (IsFinal(current)) {
                running = false;
                break;
            }
            if (current != internal && internal == S::Retrying) {
                // Picks the back-off once, on entering Retrying; doing so on each frame would keep
                // pushing the retry away. Before the first retry a is 0.5 and the delay lies
                // between 0.25 and 0.75 seconds; after two retries a is 1.125 and the range is
                // 0.5625 to 1.6875. The random spread keeps clients that failed together from
                // returning together.
                const float a = 0.5f * std::pow(1.5f, static_cast<float>(self->retried.load()));
                const float delay = pf::EngineRandom::Range(a - 0.5f * a, a + 0.5f * a);
                self->retryAfter = pf::DateTime::UtcNow() + pf::TimeSpan::FromSeconds(delay);
            }
            self->ChangeState(internal);
            switch (self->state) {
            case S::Unsent: break;
            case S::Retrying: self->Retry(); break;
            default:
                self->UpdateProgress();
                if (self->responseProgress.load()->IsTimedOut()) {
                    if (self->IsRetryable()) {
                        // Stops the worker without setting abortRequested. Its failure report then
                        // becomes Retrying, and a later frame starts the next attempt.
                        self->InternalAbort();
                    } else {
                        self->AbortWith(S::TimedOut);
                        // Goes round again at once, so that the final state is settled in this
                        // frame and not the next.
                        again = true;
                    }
                }
                break;
            }
        }
        if (running) co_yield nullptr;
    }
    while (!IsFinal(self->internalState.load()) && self->sends == send) co_yield nullptr;
}

void HttpRequest::ChangeState(HttpRequestStates value) {
    // Handlers are called on a change only, although the routine calls this each frame.
    if (value == state) return;
    // Takes the finished body over from the worker's side before any handler runs, so handlers can
    // read the response.
    if (value == S::Done) responseBody = internalResponseBody.exchange(nullptr);
    state = value;
    // "Has handlers" is the list as it is now: a request whose handlers were
    // all removed again is back in the caller's hands and is not disposed here.
    auto handlers = onStateChange.load();
    if (!handlers || handlers->empty()) return;
    // Walks a snapshot: handlers added or removed by a handler do not disturb this loop and count
    // from the next change on. One that throws is logged and the others still run.
    for (const auto& entry : *handlers) {
        try {
            entry.handler(*this);
        } catch (const std::exception& e) {
            ZuLogger::LogException(e);
        } catch (...) {
            ZuLogger::LogException(pf::Exception("state-change handler raised a non-standard exception"));
        }
    }
    // With handlers present, the request is disposed as soon as they return, so a handler must
    // take what it needs from the response during the call.
    if (IsFinal(value)) {
        Dispose();
        onStateChange.store(nullptr);
    }
}

// Called on every frame in Retrying and does nothing until the back-off chosen by RunUpdateState
// is over. An abort or a spent deadline is checked after that wait, just before sending.
void HttpRequest::Retry() {
    if (pf::DateTime::UtcNow() < retryAfter) return;
    if (abortRequested.load()) {
        // Disposed while waiting for the back-off: nothing is sent again.
        internalState.store(S::Aborted);
        ChangeState(S::Aborted);
        return;
    }
    if (DeadlineLeftMs() == 0) {
        // No time is left for another attempt.
        SetException(std::make_exception_ptr(DeadlineError()));
        internalState.store(S::TimedOut);
        ChangeState(S::TimedOut);
        return;
    }
    try {
        NextAttempt();
        retried.fetch_add(1);
        // Pushed out of reach until the next entry into Retrying chooses a new time.
        retryAfter = pf::DateTime::MaxValue;
        statusCode.store(0);
        responseHeaders.store(nullptr);
        responseProgress.store(std::make_shared<HttpResponseProgress>());
        ChangeState(S::Sending);
        // As in Send, stored before InternalOpen so that it cannot overwrite the new worker's
        // first report.
        internalState.store(S::Sending);
        BeginProgress();
        InternalOpen(requestBody, temporaryFile);
    } catch (...) {
        SetException(std::current_exception());
        internalState.store(S::Error);
        ChangeState(S::Error);
    }
}

// With a MaxRetry of 2, retried values 0 and 1 pass and 2 does not, which makes three attempts in
// all. POST and other methods not listed are not repeated automatically, since the server may
// already have acted on the first attempt.
bool HttpRequest::IsRetryable() const {
    if (retried.load() >= MaxRetry()) return false;
    return method == "GET" || method == "PUT" || method == "DELETE" || method == "HEAD" || method == "OPTIONS";
}

void HttpRequest::Abort() {
    if (IsFinal(state)) throw pf::InvalidOperationException("Not abortable state : " + ToString(state));
    AbortWith(S::Aborted);
}

void HttpRequest::AbortWith(HttpRequestStates value) {
    // Set before the worker is stopped, so that its failure report sees the flag and does not ask
    // for a retry.
    abortRequested.store(true);
    // Stored before the worker is stopped, so its abort report keeps it.
    if (value == S::TimedOut)
        SetException(std::make_exception_ptr(pf::TimeoutException(
            "The request timed out: no progress for " + std::to_string(Timeout()) + " ms")));
    InternalAbort();
    if (IsFinal(state)) return;
    // Between attempts no worker runs, so none would report the end: the
    // pending retry is dropped here, or the routine would wait for ever.
    S pending = S::Retrying;
    // Replaces Retrying and nothing else: when a worker is still running, internalState is left
    // for its own report, which the routine waits for.
    internalState.compare_exchange_strong(pending, value);
    if (responseBody) {
        responseBody->Dispose();
        responseBody.reset();
    }
    ChangeState(value);
}

// Stops the worker but leaves state alone; the final state comes from the worker's report or from
// the caller. Further calls return at once until RetryRequst clears the flag.
void HttpRequest::Dispose() {
    if (disposed) return;
    abortRequested.store(true);
    InternalAbort();
    if (responseBody) responseBody->Dispose();
    disposed = true;
}

void HttpRequest::Reset() { throw NotImplementedException("HttpRequest cannot be reset"); }

std::uint64_t HttpRequest::AddOnStateChange(StateChangeHandler handler) {
    if (!handler) return 0;
    // A handler added too late is called right away with the final state. It is not stored, hence
    // the id 0.
    if (IsFinal(state)) {
        try {
            handler(*this);
        } catch (const std::exception& e) {
            ZuLogger::LogException(e);
        }
        return 0;
    }
    const std::uint64_t id = nextHandlerId.fetch_add(1);
    auto current = onStateChange.load();
    for (;;) {
        // Lists are copied and swapped, not edited, so a snapshot held by ChangeState stays
        // intact. When another thread swapped first, the exchange reloads current and the copy is
        // made again.
        auto next = std::make_shared<HandlerList>(current ? *current : HandlerList{});
        next->push_back({id, handler});
        if (onStateChange.compare_exchange_weak(current, std::shared_ptr<const HandlerList>(std::move(next)))) break;
    }
    return id;
}

// An unknown id changes nothing in effect. Removing the last handler leaves an empty list, which
// ChangeState treats like none.
void HttpRequest::RemoveOnStateChange(std::uint64_t id) {
    auto current = onStateChange.load();
    while (current) {
        auto next = std::make_shared<HandlerList>();
        for (const auto& entry : *current)
            if (entry.id != id) next->push_back(entry);
        if (onStateChange.compare_exchange_weak(current, std::shared_ptr<const HandlerList>(std::move(next)))) break;
    }
}

// ---- back-end side (worker thread) ----------------------------------------

void HttpRequest::OnInternelSent() { internalState.store(S::Sent); }

void HttpRequest::OnInternalHeaderReceived(int status, HeaderTable headers, std::int64_t expectedLength,
                                           std::string& contentEncoding, bool& writeToFile) {
    auto table = std::make_shared<const HeaderTable>(std::move(headers));
    statusCode.store(status);
    responseHeaders.store(table);
    auto progress = responseProgress.load();

    // Stays at -1 when the header is missing or is not wholly a number; nothing is thrown here.
    std::int64_t contentLength = -1;
    if (const std::string* text = Lookup(*table, "Content-Length")) {
        std::int64_t value = 0;
        const char* end = text->data() + text->size();
        auto [ptr, ec] = std::from_chars(text->data(), end, value);
        if (ec == std::errc() && ptr == end) contentLength = value;
    }
    const std::string* encodingHeader = Lookup(*table, "Content-Encoding");
    progress->OnHeader(contentLength, expectedLength,
                       encodingHeader ? std::optional<std::string_view>(*encodingHeader) : std::nullopt);

    contentEncoding.clear();
    writeToFile = false;
    if (method != "HEAD") {
        auto body = internalResponseBody.load();
        if (!body) {
            HttpResponseBody::HashAlgorithm md5;
            // The body computes the MD5 itself when a hash is wanted and the transport cannot
            // supply one.
            if (computeHash && !CanComputeMD5())
                md5 = [] { return std::make_unique<pf::DigestStream>(pf::DigestKind::Md5); };
            body = std::make_shared<HttpResponseBody>(progress, computeHash && !CanComputeMD5(), std::move(md5));
            internalResponseBody.store(body);
        }
        if (ownMemoryLimit) body->SetOwnMemoryLimit(*ownMemoryLimit, ownMemorySetting);
        const std::string* typeHeader = Lookup(*table, "Content-Type");
        std::optional<std::string> contentType = typeHeader ? std::optional<std::string>(*typeHeader) : std::nullopt;
        const bool success = status >= 200 && status <= 299;
        // A successful reply from a URL ending in ".gz" is inflated, whereas a 404 from the same
        // URL is not, because its body is probably an error page. A content type of
        // application/gzip is enough at any status.
        if (decompressGZip) {
            const std::string lowerType = pf::ToLowerAscii(contentType.value_or(""));
            if (lowerType.find("application/gzip") != std::string::npos ||
                (success && pf::ToLowerAscii(url).ends_with(".gz")))
                contentEncoding = "gzip";
        }
        // An error reply is kept in memory even for a download, so its text can be read and does
        // not end up in the target file.
        if (!success || !downloadToFile || downloadToFile->empty()) {
            // A body kept as it arrives is as long as announced: one past the
            // limit is refused now, before a byte of it is read. An inflated
            // body is counted as it grows instead.
            if (contentEncoding != "gzip") body->CheckOwnMemoryLimit(contentLength);
            body->DownloadToMemory(contentType, expectedLength);
        } else {
            writeToFile = true;
            body->DownloadToFile(*downloadToFile, temporaryFile.value_or(""), contentType, !CanWriteToFile());
        }
    }
    // Stored last, so a routine that sees HeaderReceived also finds the status, the headers and
    // the body in place.
    internalState.store(S::HeaderReceived);
}

// length is what lands in the body and read is what came over the wire; they differ when the
// transport inflates gzip. Progress counts the latter.
void HttpRequest::OnInternalReceiveData(const char* buffer, std::int64_t length, std::int64_t read) {
    responseProgress.load()->OnRead(read);
    if (auto body = internalResponseBody.load()) body->Write(buffer, length);
    internalState.store(S::Loading);
}

void HttpRequest::OnInternalFinishLoading(std::string_view md5) {
    try {
        // The body is completed before Done is stored, because Done lets the main thread take it.
        // An error while completing it becomes a failure without a retry.
        if (auto body = internalResponseBody.load()) body->SetCompleted(md5);
        responseProgress.load()->OnComplete();
        internalState.store(S::Done);
    } catch (...) {
        OnInternalFailWithError(std::current_exception(), S::Error, false);
    }
}

// Ends an attempt as Retrying or as a final state. The partial body is thrown away in both cases.
// An error that leads to a retry is not stored, so Exception shows just the one that ended the
// request.
void HttpRequest::OnInternalFailWithError(std::exception_ptr error, HttpRequestStates failState, bool retryAllowed) {
    responseProgress.load()->OnComplete();
    if (auto body = internalResponseBody.exchange(nullptr)) body->Dispose();
    S next;
    if (retryAllowed && !IsFinalFailure(error) && !abortRequested.load() && IsRetryable()) {
        next = S::Retrying;
    } else {
        // The no-progress watch stopped this worker: its abort is the time-out.
        const bool watched = abortRequested.load() && IsTimeout(Exception());
        const bool timedOut = watched || IsTimeout(error);
        // Keeps the watch's own time-out message instead of replacing it with the interrupt error
        // it caused.
        if (!watched) SetException(std::move(error));
        next = timedOut ? S::TimedOut : failState;
    }
    // Stored after the exception, so that whoever sees the final state can already read the
    // reason.
    internalState.store(next);
}

} // namespace Tolvane::Http
