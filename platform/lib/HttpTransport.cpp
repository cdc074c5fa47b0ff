/*
 * Performs blocking HTTP exchanges over libcurl and reports each outcome as an HttpResult. perform
 * checks the request, sets up the easy handle and drives it through a multi handle, so that an
 * abort from another thread can wake the wait. Curl's callbacks share one Exchange on perform's
 * stack: header lines go through HttpReplyHeaderReader, body bytes go to the caller or the result,
 * and progress feeds the stall timer. Around this, a process-wide counter measures busy time and a
 * pool hands transports out again with their open connections.
 */
#include "platform/lib/HttpTransport.h"

#include "platform/lib/Ascii.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/Uri.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <curl/curl.h>
#include <mutex>

namespace pf {
namespace {

// Uses the steady clock, so a change of the wall clock neither shortens nor stretches a timeout.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool IsTokenChar(char c) {
    if (ascii::IsLetterOrDigit(c)) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), IsTokenChar); }

// The length 3 is given explicitly: built from the bare literal, the view would end before the NUL
// and never look for it.
bool HasLineBreakOrNul(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

// What comes off a header line's ends: the optional white space of RFC 9110
// (SP, HTAB) and the line break. Other control bytes are left for what they are.
constexpr std::string_view kHeaderBlank = " \t\r\n";

// Run once per process through call_once, because transports may be constructed on several threads
// at the same time.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Groups curl's codes into the kinds callers act on. A code not listed counts as Transfer, which
// includes running out of redirects or a connection lost mid-reply.
HttpErrorKind KindOf(CURLcode code) {
    switch (code) {
    case CURLE_OK: return HttpErrorKind::None;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return HttpErrorKind::InvalidRequest;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpErrorKind::Dns;
    case CURLE_COULDNT_CONNECT: return HttpErrorKind::Connect;
    case CURLE_OPERATION_TIMEDOUT: return HttpErrorKind::Timeout;
    case CURLE_ABORTED_BY_CALLBACK: return HttpErrorKind::Aborted;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED: return HttpErrorKind::Tls;
    default: return HttpErrorKind::Transfer;
    }
}

// The live state of one exchange, reached from curl's callbacks.
struct Exchange {
    explicit Exchange(bool followRedirects) : reader(followRedirects) {}
    const HttpRequest* request = nullptr;
    HttpResult* result = nullptr;
    HttpReplyHeaderReader reader;
    std::string malformed; // why the reader refused the reply's headers
    bool headersDelivered = false;
    bool stoppedByCaller = false;
    // Stays 0 unless the caller asked for onSent, the one user of these counters.
    int64_t requestBodySize = 0;   // what must be written, beyond the headers, before the request counts as sent
    bool requestHeadersOut = false;
    int64_t requestBodyOut = 0;
    bool sentDelivered = false;
    int64_t lastProgressMs = 0;
    // -1 means no progress call has been seen yet; OnProgress uses it to tell its baseline from
    // real movement.
    curl_off_t lastDown = -1, lastUp = -1;
};

// Returns len to go on; any other count makes curl fail the transfer. The result is filled before
// onHeaders runs, and that happens at most once, because the reader answers Complete for a single
// block.
size_t OnHeaderLine(char* data, size_t size, size_t count, void* user) {
    auto* ex = static_cast<Exchange*>(user);
    const size_t len = size * count;
    ex->lastProgressMs = NowMs();
    switch (ex->reader.Line(std::string_view(data, len))) {
    case HttpReplyHeaderReader::Step::Complete:
        ex->result->status = ex->reader.status();
        ex->result->headers = ex->reader.headers();
        ex->headersDelivered = true;
        if (ex->request->onHeaders) ex->request->onHeaders(ex->reader.status(), ex->reader.headers());
        return len;
    case HttpReplyHeaderReader::Step::Malformed:
        ex->malformed = ex->reader.error();
        return 0; // curl ends the transfer with a write error
    default: return len;
    }
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* ex = static_cast<Exchange*>(user);
    const size_t len = size * count;
    ex->lastProgressMs = NowMs();
    // Counted before the caller sees the block, so a block that onData refuses is still included.
    ex->result->bytesReceived += static_cast<int64_t>(len);
    if (ex->request->onData) {
        if (!ex->request->onData(data, len)) {
            // Curl reports this stop as a plain write error. The flag lets perform answer Aborted
            // instead of Transfer.
            ex->stoppedByCaller = true;
            return 0;  // curl ends the transfer with a write error
        }
    } else {
        ex->result->body.append(data, len);
    }
    return len;
}

int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t ulNow) {
    auto* ex = static_cast<Exchange*>(user);
    // A non-zero return makes curl end the transfer with CURLE_ABORTED_BY_CALLBACK, which perform
    // also maps to Aborted.
    if (ex->request->abort && ex->request->abort->aborted()) return 1;
    if (dlNow != ex->lastDown || ulNow != ex->lastUp) {
        // The first call only sets the baseline. Without this test, going from -1 to 0 bytes would
        // count as progress and restart the stall timer though nothing had moved.
        const bool moved = ex->lastDown >= 0;
        ex->lastDown = dlNow;
        ex->lastUp = ulNow;
        if (moved) ex->lastProgressMs = NowMs();
        // Curl gives a total of 0 while the length is unknown; the caller gets -1 for that.
        if (ex->request->onProgress && dlNow > 0)
            ex->request->onProgress(static_cast<int64_t>(dlNow), dlTotal > 0 ? static_cast<int64_t>(dlTotal) : -1);
    }
    return 0;
}

// curl hands every block it writes to the debug stream after writing it: the
// request line and headers as HEADER_OUT, body bytes as DATA_OUT.
int OnDebug(CURL*, curl_infotype type, char*, size_t size, void* user) {
    auto* ex = static_cast<Exchange*>(user);
    if (type == CURLINFO_HEADER_OUT)
        ex->requestHeadersOut = true;
    else if (type == CURLINFO_DATA_OUT)
        ex->requestBodyOut += static_cast<int64_t>(size);
    else
        return 0;
    // Headers and body must both be out. With a 10-byte body, onSent waits until the DATA_OUT
    // blocks add up to 10; with no body it fires on the headers. sentDelivered keeps it to one
    // call, even when redirects send further requests.
    if (!ex->sentDelivered && ex->requestHeadersOut && ex->requestBodyOut >= ex->requestBodySize) {
        ex->sentDelivered = true;
        ex->request->onSent();
    }
    return 0;
}

// Owns the header list. Curl does not copy it, so the object has to outlive the transfer.
struct SList {
    curl_slist* list = nullptr;
    ~SList() { curl_slist_free_all(list); }
    bool add(const std::string& line) {
        curl_slist* next = curl_slist_append(list, line.c_str());
        // A failed append leaves the old list intact, so it is kept and the destructor still frees
        // it.
        if (!next) return false;
        list = next;
        return true;
    }
};

} // namespace

const char* HttpErrorKindName(HttpErrorKind kind) {
    switch (kind) {
    case HttpErrorKind::None: return "None";
    case HttpErrorKind::InvalidRequest: return "InvalidRequest";
    case HttpErrorKind::Dns: return "Dns";
    case HttpErrorKind::Connect: return "Connect";
    case HttpErrorKind::Tls: return "Tls";
    case HttpErrorKind::Timeout: return "Timeout";
    case HttpErrorKind::Aborted: return "Aborted";
    case HttpErrorKind::Transfer: return "Transfer";
    }
    return "Unknown";
}

// Gives the first match, or null when there is none. The pointer refers into headers and dies with
// the result or a change to that list.
const std::string* HttpResult::header(const std::string& name) const {
    for (const auto& h : headers)
        if (ascii::EqualsIgnoreCase(h.first, name)) return &h.second;
    return nullptr;
}

namespace {

// A peer's text in an error message: control bytes shown as '?', and cut short.
std::string Quoted(std::string_view text) {
    constexpr size_t kMax = 40;
    std::string out = "\"";
    for (size_t i = 0; i < text.size() && i < kMax; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        out += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
    }
    if (text.size() > kMax) out += "...";
    return out + "\"";
}

} // namespace

// Takes one raw line at a time and moves through three phases: waiting for a status line,
// collecting a block, done. Once done, further lines are ignored, which covers trailers that
// follow a chunked body through the same callback.
HttpReplyHeaderReader::Step HttpReplyHeaderReader::Line(std::string_view line) {
    if (phase_ == Phase::Done) return Step::Ignored;
    if (phase_ == Phase::AwaitStatus) {
        if (line.rfind("HTTP/", 0) != 0) return Step::Ignored;
        // Each status line starts afresh, so headers of an interim reply or a followed redirect do
        // not mix with the final ones.
        headers_.clear();
        status_ = 0;
        const size_t sp = line.find(' ');
        if (sp != std::string_view::npos) {
            int code = 0, digits = 0;
            // Reads up to three digits after the first space: "HTTP/1.1 200 OK" gives 200. With
            // fewer digits status_ stays 0, and the block is refused at its end.
            for (size_t i = sp + 1; i < line.size() && line[i] >= '0' && line[i] <= '9' && digits < 3; ++i, ++digits)
                code = code * 10 + (line[i] - '0');
            if (digits == 3) status_ = code;
        }
        phase_ = Phase::InBlock;
        return Step::Continue;
    }
    if (line == "\r\n" || line == "\n") return EndOfBlock();
    if (line.empty()) return Step::Continue;
    if (line.front() == ' ' || line.front() == '\t') {
        // A folded line (obs-fold) continues the header before it, joined by one space.
        const std::string_view more = TrimBytes(line, kHeaderBlank);
        if (!headers_.empty() && !more.empty()) {
            std::string& value = headers_.back().second;
            if (!value.empty()) value += ' ';
            value += more;
        }
        return Step::Continue;
    }
    const size_t colon = line.find(':');
    // A line with no colon, or with nothing before it, is passed over without failing the reply.
    if (colon == std::string_view::npos || colon == 0) return Step::Continue;
    headers_.emplace_back(std::string(line.substr(0, colon)), std::string(TrimBytes(line.substr(colon + 1), kHeaderBlank)));
    return Step::Continue;
}

// Decides what a finished block means: an interim reply, a malformed one, a redirect curl will
// follow, or the reply to deliver. The first and third send the reader back to waiting for a
// status line.
HttpReplyHeaderReader::Step HttpReplyHeaderReader::EndOfBlock() {
    if (status_ >= 100 && status_ < 200) {
        phase_ = Phase::AwaitStatus; // an interim reply: the real one follows
        return Step::Continue;
    }
    // Moves to Done as well, so lines arriving after a refusal are ignored.
    auto fail = [&](std::string why) {
        phase_ = Phase::Done;
        error_ = std::move(why);
        return Step::Malformed;
    };
    if (status_ < 100) return fail("the status line has no status code from 100 to 999");

    // Content-Length frames the body: one number, however often it is repeated.
    std::optional<int64_t> length;
    // The header count stands for "none found yet", as no index can equal it.
    size_t first = headers_.size();
    for (size_t i = 0; i < headers_.size(); ++i) {
        if (!ascii::EqualsIgnoreCase(headers_[i].first, "Content-Length")) continue;
        if (first == headers_.size()) first = i;
        const std::string_view value = headers_[i].second;
        size_t at = 0;
        // Walks a comma-separated value: "5, 5" passes as 5, "5, 6" fails as differing, and "5,,5"
        // fails on its empty item. The length carries over between headers, so separate repeats
        // are compared too.
        for (;;) {
            const size_t comma = value.find(',', at);
            const std::string_view item =
                TrimBytes(value.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at), " \t");
            int64_t n = 0;
            const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), n);
            // from_chars would accept a leading minus, so the digits are checked separately. A
            // number of digits alone that does not fit int64_t then fails as out of range.
            const bool digits = !item.empty() && std::all_of(item.begin(), item.end(), ascii::IsDigit);
            if (!digits) return fail("Content-Length is not a decimal number: " + Quoted(value));
            if (ec != std::errc() || end != item.data() + item.size())
                return fail("Content-Length is out of range: " + Quoted(value));
            if (length && *length != n)
                return fail("differing Content-Length values: " + std::to_string(*length) + " and " + std::to_string(n));
            length = n;
            if (comma == std::string_view::npos) break;
            at = comma + 1;
        }
    }
    if (length) {
        // The repeats are one header with the number alone.
        headers_[first].second = std::to_string(*length);
        // Goes from the back so that an erase does not shift indexes still to be visited, and
        // stops above first, the entry just rewritten.
        for (size_t i = headers_.size(); i-- > first + 1;)
            if (ascii::EqualsIgnoreCase(headers_[i].first, "Content-Length"))
                headers_.erase(headers_.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // Mirrors curl's own rule for following. A 3xx without Location, or any 3xx when redirects are
    // off, is the final reply and is delivered.
    const bool followed = followRedirects_ && status_ >= 300 && status_ < 400 &&
                          std::any_of(headers_.begin(), headers_.end(),
                                      [](const auto& h) { return ascii::EqualsIgnoreCase(h.first, "Location"); });
    if (followed) {
        phase_ = Phase::AwaitStatus; // the transport goes on to the next address
        return Step::Continue;
    }
    phase_ = Phase::Done;
    return Step::Complete;
}

// The flag is set before the handle is looked up. If perform has not registered its handle yet,
// its loop finds the flag; if it has, the wakeup ends the wait. Holding the mutex keeps perform
// from detaching and returning while the wakeup is under way.
void HttpAbort::abort() {
    flag_.store(true);
    std::lock_guard<std::mutex> lock(mutex_);
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

// The multi handle holds the connection cache, so connections kept alive last as long as their
// transport. The error buffer sits here because curl keeps a pointer to it.
struct HttpTransport::Impl {
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

HttpTransport::HttpTransport() : impl_(std::make_unique<Impl>()) {
    // Must come before any other curl call. If either handle then fails to open it stays null, and
    // perform reports that rather than the constructor.
    GlobalInit();
    impl_->easy = curl_easy_init();
    impl_->multi = curl_multi_init();
}

HttpTransport::~HttpTransport() {
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
    if (impl_->easy) curl_easy_cleanup(impl_->easy);
}

HttpRequest HttpTransport::Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpTransport::WithForm(std::string method, std::string url, const WwwForm& form) {
    HttpRequest r;
    r.method = std::move(method);
    r.url = std::move(url);
    r.body = form.data();
    r.contentType = form.contentType();
    return r;
}

namespace {

// busy holds closed stretches; since marks the start of the running one and has meaning only while
// inFlight is above 0.
struct ActivityState {
    std::mutex lock;
    int inFlight = 0;
    std::uint64_t exchanges = 0;
    double busy = 0;
    std::chrono::steady_clock::time_point since;
};

ActivityState& Activity() {
    static ActivityState state;
    return state;
}

} // namespace

HttpActivity::Scope::Scope() {
    ActivityState& a = Activity();
    std::lock_guard guard(a.lock);
    // Only the first of several overlapping exchanges starts the clock and only the last stops it.
    // One running from 0 to 4 s and another from 2 to 6 s add 6 busy seconds, not 8.
    if (a.inFlight++ == 0) a.since = std::chrono::steady_clock::now();
    ++a.exchanges;
}

HttpActivity::Scope::~Scope() {
    ActivityState& a = Activity();
    std::lock_guard guard(a.lock);
    if (--a.inFlight == 0) a.busy += std::chrono::duration<double>(std::chrono::steady_clock::now() - a.since).count();
}

double HttpActivity::BusySeconds() {
    ActivityState& a = Activity();
    std::lock_guard guard(a.lock);
    double busy = a.busy;
    // Adds the stretch still running without closing it, so reading the value changes nothing.
    if (a.inFlight > 0) busy += std::chrono::duration<double>(std::chrono::steady_clock::now() - a.since).count();
    return busy;
}

int HttpActivity::InFlight() {
    ActivityState& a = Activity();
    std::lock_guard guard(a.lock);
    return a.inFlight;
}

std::uint64_t HttpActivity::Exchanges() {
    ActivityState& a = Activity();
    std::lock_guard guard(a.lock);
    return a.exchanges;
}

void HttpActivity::Reset() {
    ActivityState& a = Activity();
    std::lock_guard guard(a.lock);
    a.busy = 0;
    a.exchanges = 0;
    // inFlight is left alone because live scopes will still count it down. Restarting since makes
    // a running exchange count from the reset on.
    a.since = std::chrono::steady_clock::now();
}

// Blocks until the exchange ends and reports failures in the result. It uses the transport's
// single pair of handles, so one transport runs one exchange at a time.
HttpResult HttpTransport::perform(const HttpRequest& request) {
    HttpResult result;
    auto invalid = [&](const std::string& why) {
        result.errorKind = HttpErrorKind::InvalidRequest;
        result.error = why;
        return result;
    };
    if (!impl_->easy || !impl_->multi) {
        result.errorKind = HttpErrorKind::Transfer;
        result.error = "curl could not be initialised";
        return result;
    }
    // The method and header names go into the request text as they are, so a space or line break
    // in them would change its structure.
    if (!IsToken(request.method)) return invalid("invalid HTTP method \"" + request.method + "\"");
    const auto uri = Uri::TryParse(request.url);
    if (!uri || (uri->scheme() != "http" && uri->scheme() != "https"))
        return invalid("not an http or https address: \"" + request.url + "\"");
    for (const auto& [name, value] : request.headers) {
        if (!IsToken(name)) return invalid("invalid header name \"" + name + "\"");
        // A line break would begin another header line, and a NUL would cut the C string handed to
        // curl.
        if (HasLineBreakOrNul(value)) return invalid("header \"" + name + "\" holds a line break or NUL");
    }
    if (HasLineBreakOrNul(request.contentType)) return invalid("the content type holds a line break or NUL");

    // Placed after the checks, so refused requests are not counted as exchanges. It lasts until
    // perform returns.
    const HttpActivity::Scope activity;
    CURL* easy = impl_->easy;
    // Drops the previous exchange's options, including pointers to that call's locals, but keeps
    // open connections for reuse.
    curl_easy_reset(easy);
    impl_->errorBuffer[0] = '\0';

    // The address curl sees is the parsed one: escaped, without user info or fragment.
    const std::string url = uri->scheme() + "://" + uri->authority() + uri->pathAndQuery();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, which does not work with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, impl_->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 20L);
    // With 0 curl's own connect timeout stays in force.
    if (request.connectTimeoutMs > 0) curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutMs));
    // totalTimeoutMs is kept by the wait loop below rather than by curl, so the result can say it was that limit.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, request.keepAlive ? 0L : 1L);
    // A request that keeps no connection takes none from the pool either: curl
    // resends a request whose pooled connection dies before the reply, and a
    // request sent this way may not be safe to send twice.
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, request.keepAlive ? 0L : 1L);
    curl_easy_setopt(easy, CURLOPT_TCP_NODELAY, 1L);

    const bool unverified = std::find(request.tls.unverifiedHosts.begin(), request.tls.unverifiedHosts.end(),
                                      uri->dnsHost()) != request.tls.unverifiedHosts.end();
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, unverified ? 0L : 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, unverified ? 0L : 2L);
    if (!request.tls.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, request.tls.caFile.c_str());

    const bool hasBody = request.body.has_value();
    if (request.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (hasBody || request.method == "POST") {
        // POSTFIELDS sends the bytes with their Content-Length; a bodiless POST sends 0.
        static const char empty[] = "";
        // Curl keeps this pointer without copying the bytes, so the request's body must stay
        // unchanged until perform returns.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, hasBody ? request.body->data() : empty);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(hasBody ? request.body->size() : 0));
        // Changes the name alone: a PUT with a body is sent the way a POST is, length included.
        if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    } else {
        // A bodiless PUT or DELETE goes out like a GET under its own name: no Content-Length.
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        if (request.method != "GET") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    SList headers;
    bool haveAccept = false, haveContentType = false;
    bool listOk = true;
    for (const auto& [name, value] : request.headers) {
        // These are settled by curl or by the lines below, so the caller's own values are left
        // out.
        if (ascii::EqualsIgnoreCase(name, "Content-Length") || ascii::EqualsIgnoreCase(name, "Connection") ||
            ascii::EqualsIgnoreCase(name, "Expect"))
            continue;
        if (ascii::EqualsIgnoreCase(name, "Accept")) haveAccept = true;
        if (ascii::EqualsIgnoreCase(name, "Content-Type")) haveContentType = true;
        // "Name:" would tell curl to drop the header; "Name;" sends it with an empty value.
        listOk &= headers.add(value.empty() ? name + ";" : name + ": " + value);
    }
    if (!haveContentType && !request.contentType.empty()) listOk &= headers.add("Content-Type: " + request.contentType);
    // A name with a bare colon removes a header curl would add itself, here the form type it gives
    // to a POST.
    if (!haveContentType && request.contentType.empty()) listOk &= headers.add("Content-Type:");
    if (!haveAccept) listOk &= headers.add("Accept:");
    // Otherwise curl may announce a larger body with Expect: 100-continue and hold it back while
    // waiting for the server's answer.
    listOk &= headers.add("Expect:");
    if (!request.keepAlive) listOk &= headers.add("Connection: close");
    // A lost entry could mean a missing header or an unwanted default, so the request is not sent
    // at all.
    if (!listOk) {
        result.errorKind = HttpErrorKind::Transfer;
        result.error = "out of memory building the request headers";
        return result;
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.list);

    Exchange ex(request.followRedirects);
    ex.request = &request;
    ex.result = &result;
    // The stall timer starts here, so name lookup and connecting count against lowSpeedTimeMs too.
    ex.lastProgressMs = NowMs();
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeaderLine);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &ex);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &ex);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &ex);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    if (request.onSent) {
        // A HEAD goes out without the body it may have been given.
        ex.requestBodySize = hasBody && request.method != "HEAD" ? static_cast<int64_t>(request.body->size()) : 0;
        // With a debug function of its own, curl's verbose stream goes there and not to stderr.
        curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, OnDebug);
        curl_easy_setopt(easy, CURLOPT_DEBUGDATA, &ex);
        curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
    }

    HttpAbort* abort = request.abort.get();
    if (abort) {
        // Under the mutex that abort() takes, so it sees either no handle or one ready to be
        // woken.
        std::lock_guard<std::mutex> lock(abort->mutex_);
        abort->multi_ = impl_->multi;
    }
    curl_multi_add_handle(impl_->multi, easy);

    const int64_t startMs = NowMs();
    CURLcode code = CURLE_OK;
    bool done = false, timedOutHere = false, overTimeHere = false, abortedHere = false;
    while (!done) {
        int running = 0;
        const CURLMcode mc = curl_multi_perform(impl_->multi, &running);
        if (mc != CURLM_OK) {
            result.errorKind = HttpErrorKind::Transfer;
            result.error = std::string("curl: ") + curl_multi_strerror(mc);
            break;
        }
        int queued = 0;
        // Finished transfers are read before the abort flag and the time limits are looked at, so
        // an exchange completing in this round keeps its own outcome.
        while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &queued)) {
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy) {
                code = msg->data.result;
                done = true;
            }
        }
        if (done) break;
        if (abort && abort->aborted()) {
            abortedHere = true;
            break;
        }
        // The longest wait in one round. Data, a wakeup or a timer of curl's ends it sooner, and
        // the limits below shorten it.
        int waitMs = 1000;
        if (request.lowSpeedTimeMs > 0) {
            // Time left since bytes last moved; headers, body and progress all push it forward. A
            // long download passes as long as no gap reaches lowSpeedTimeMs.
            const int64_t left = ex.lastProgressMs + request.lowSpeedTimeMs - NowMs();
            if (left <= 0) {
                timedOutHere = true;
                break;
            }
            waitMs = static_cast<int>(std::min<int64_t>(waitMs, left));
        }
        if (request.totalTimeoutMs > 0) {
            // Measured from the start whatever the progress. With a limit of 5000 ms and 4800
            // gone, the wait is cut to 200 ms, so the limit is noticed on time.
            const int64_t left = startMs + request.totalTimeoutMs - NowMs();
            if (left <= 0) {
                overTimeHere = true;
                break;
            }
            waitMs = static_cast<int>(std::min<int64_t>(waitMs, left));
        }
        curl_multi_poll(impl_->multi, nullptr, 0, waitMs, nullptr);
    }
    // Reached from every way out of the loop. The handle has to leave the multi handle before the
    // locals its options point to go away.
    curl_multi_remove_handle(impl_->multi, easy);
    if (abort) {
        std::lock_guard<std::mutex> lock(abort->mutex_);
        abort->multi_ = nullptr;
    }
    // At this point an error text can only come from curl_multi_perform failing, and it is kept as
    // it is.
    if (!result.error.empty()) return result;

    long responseCode = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode);
    if (responseCode > 0 && result.status == 0) result.status = static_cast<int>(responseCode);
    // Covers an exchange that ended before a final block was delivered, such as one cut off within
    // its headers or stopped at the redirect limit. The caller still gets the status and headers
    // read so far, along with the error.
    if (!ex.headersDelivered && ex.malformed.empty() && ex.reader.status() >= 200) {
        result.status = ex.reader.status();
        result.headers = ex.reader.headers();
    }

    // Order matters. A refused header shows up in curl as a mere write error, so the reader's
    // reason comes first. When the loop itself stopped the exchange, code is still CURLE_OK, so
    // those flags are tested before the code.
    if (!ex.malformed.empty()) {
        result.errorKind = HttpErrorKind::Transfer;
        result.error = "the reply is malformed: " + ex.malformed;
    } else if (abortedHere || (code == CURLE_ABORTED_BY_CALLBACK) || (code == CURLE_WRITE_ERROR && ex.stoppedByCaller)) {
        result.errorKind = HttpErrorKind::Aborted;
        result.error = "the exchange was aborted";
    } else if (timedOutHere) {
        result.errorKind = HttpErrorKind::Timeout;
        result.error = "no progress for " + std::to_string(request.lowSpeedTimeMs) + " ms";
    } else if (overTimeHere) {
        result.errorKind = HttpErrorKind::Timeout;
        result.totalTimeoutReached = true;
        result.error = "the exchange took longer than its limit of " + std::to_string(request.totalTimeoutMs) + " ms";
    } else if (code != CURLE_OK) {
        result.errorKind = KindOf(code);
        result.error = curl_easy_strerror(code);
        // The buffer holds the detail of this failure, such as the host concerned, and is empty
        // when curl had nothing to add.
        if (impl_->errorBuffer[0]) result.error += std::string(": ") + impl_->errorBuffer;
    }
    return result;
}

namespace {

struct Pool {
    std::mutex mutex;
    std::vector<std::unique_ptr<HttpTransport>> idle;
};

// Never destroyed: a worker may hand back its transport while the process exits.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

// Bounds the idle transports kept, not those in use: a tenth caller still gets one of its own.
constexpr size_t kMaxIdleTransports = 8;

} // namespace

HttpTransportPool::Lease HttpTransportPool::Acquire() {
    Pool& pool = ThePool();
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        if (!pool.idle.empty()) {
            // Takes the transport handed back last, whose connections have been idle the shortest
            // time.
            auto t = std::move(pool.idle.back());
            pool.idle.pop_back();
            return Lease(std::move(t));
        }
    }
    // Built after the lock is released, so opening curl handles does not hold up other threads.
    return Lease(std::make_unique<HttpTransport>());
}

HttpTransportPool::Lease::~Lease() {
    // A lease without a transport, for instance one moved from, has nothing to hand back.
    if (!transport_) return;
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> lock(pool.mutex);
    // When the pool is full, transport_ is destroyed as a member after this body, by which time
    // the lock is released, so closing its connections does not block others.
    if (pool.idle.size() < kMaxIdleTransports) pool.idle.push_back(std::move(transport_));
}

HttpResult HttpGetSync(const std::string& url, int timeoutMs) {
    HttpRequest request = HttpTransport::Get(url);
    // One value serves both limits, and the total includes connecting. With 0 or less there is no
    // total limit and curl's default bounds the connect.
    request.totalTimeoutMs = timeoutMs;
    request.connectTimeoutMs = timeoutMs;
    return HttpTransportPool::Perform(request);
}

} // namespace pf
