#include "net/http/NetHttpRequest.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <thread>
#include <utility>
#include <vector>

#include "core/log/ZuLogger.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/lib/BackgroundWork.h"
#include "platform/lib/Gzip.h"
#include "platform/lib/HttpTransport.h"
#include "platform/lib/Uri.h"

namespace Tolvane::Http {

using S = HttpRequestStates;

struct NetHttpRequest::Attempt {
    std::uint64_t number = 0; // the request's attempt number it serves
    pf::HttpRequest platform;
    std::shared_ptr<pf::HttpAbort> abort = std::make_shared<pf::HttpAbort>();
    std::atomic<bool> alive{true}; // false once its worker ends or it is stopped
    std::exception_ptr deadlineError; // made on the main thread, reported by the worker
};

bool NetHttpRequest::IsThreadAlive() const {
    auto attempt = request.load();
    return attempt && attempt->alive.load();
}

std::shared_ptr<NetHttpRequest> NetHttpRequest::Create() {
    return std::shared_ptr<NetHttpRequest>(new NetHttpRequest());
}

std::shared_ptr<NetHttpRequest> NetHttpRequest::Create(std::string_view method, std::string_view url) {
    auto request = Create();
    request->Open(method, url);
    return request;
}

NetHttpRequest::~NetHttpRequest() { InternalAbort(); }

void NetHttpRequest::InternalOpen(const std::optional<std::string>& body, const std::optional<std::string>&) {
    auto uri = pf::Uri::TryParse(Url());
    if (!uri || (uri->scheme() != "http" && uri->scheme() != "https"))
        throw pf::NotSupportedException("The address is not an http or https address: " + Url());

    auto attempt = std::make_shared<Attempt>();
    attempt->number = CurrentAttempt();
    pf::HttpRequest& p = attempt->platform;
    p.method = Method();
    p.url = Url();
    p.keepAlive = KeepAliveForWorker();
    if (Timeout() > 0) {
        p.connectTimeoutMs = Timeout();
        p.lowSpeedTimeMs = Timeout() + 1000;
    }
    if (const std::int64_t left = DeadlineLeftMs(); left >= 0) {
        // Retry() starts no attempt once nothing is left; at least 1 ms,
        // since 0 would tell the client there is no limit.
        const auto ms = std::clamp<std::int64_t>(left, 1, std::numeric_limits<int>::max());
        p.totalTimeoutMs = static_cast<int>(ms);
        attempt->deadlineError = std::make_exception_ptr(DeadlineError());
    }
    p.tls = Tls;
    p.body = body;
    p.abort = attempt->abort;
    WithRequestHeaders([&](const HeaderTable& headers) {
        for (const auto& [name, value] : headers) {
            if (name == "Connection" || name == "Content-Length") continue; // the client carries both
            if (name == "Content-Type")
                p.contentType = value;
            else
                p.headers.emplace_back(name, value);
        }
        return 0;
    });

    request.store(attempt);
    auto self = std::static_pointer_cast<NetHttpRequest>(shared_from_this());
    try {
        std::thread([work = pf::BackgroundWork::Token(), self = std::move(self), attempt]() mutable {
            Worker(std::move(self), std::move(attempt));
        }).detach();
    } catch (...) {
        attempt->alive.store(false);
        request.store(nullptr);
        throw;
    }
}

void NetHttpRequest::InternalAbort() {
    auto attempt = request.load();
    if (!attempt || !attempt->alive.exchange(false)) return;
    try {
        try {
            ZuLogger::DebugHighlight("***************[NetHttpRequest.InternalAbort] Thread State = Running");
            attempt->abort->abort();
        } catch (const pf::Exception& e) {
            ZuLogger::LogError(e.FullText());
        } catch (const std::exception& e) {
            ZuLogger::LogError(std::string("System.Exception: ") + e.what());
        }
    } catch (const std::exception& e) {
        ZuLogger::LogError(std::string("[NetHttpRequest.InternalAbort] error = ") + e.what());
        ZuLogger::LogError("[NetHttpRequest.InternalAbort] error stack trace = ");
    } catch (...) {
    }
}

// ---- the counting stream ---------------------------------------------------

NetHttpRequest::ResponseStream::ResponseStream(ReadFunction read_, CloseFunction close_)
    : read(std::move(read_)), close(std::move(close_)) {}

NetHttpRequest::ResponseStream::~ResponseStream() {
    try {
        Close();
    } catch (...) {
        // A destructor must not throw; the body is released either way.
    }
}

std::size_t NetHttpRequest::ResponseStream::Read(char* buffer, std::size_t count) {
    if (!read) throw pf::InvalidOperationException("The response stream is closed");
    const std::size_t n = read(buffer, count);
    totalRead += static_cast<std::int64_t>(n);
    return n;
}

void NetHttpRequest::ResponseStream::Close() {
    if (!read) return;
    read = nullptr;
    CloseFunction wrapped = std::exchange(close, nullptr);
    if (wrapped) wrapped();
}

namespace {
[[noreturn]] void NotOnAResponseStream(const char* what) {
    throw NotImplementedException(std::string("A response stream cannot ") + what);
}
} // namespace

void NetHttpRequest::ResponseStream::Flush() { NotOnAResponseStream("flush"); }
void NetHttpRequest::ResponseStream::Seek(std::int64_t) { NotOnAResponseStream("seek"); }
void NetHttpRequest::ResponseStream::SetLength(std::int64_t) { NotOnAResponseStream("set its length"); }
void NetHttpRequest::ResponseStream::SetPosition(std::int64_t) { NotOnAResponseStream("set its position"); }
void NetHttpRequest::ResponseStream::Write(const char*, std::size_t) { NotOnAResponseStream("write"); }
std::int64_t NetHttpRequest::ResponseStream::Length() const { NotOnAResponseStream("tell its length"); }

// ---- the worker ---------------------------------------------------------------

void NetHttpRequest::Worker(std::shared_ptr<NetHttpRequest> self, std::shared_ptr<Attempt> attempt) {
    NetHttpRequest& r = *self;
    const std::uint64_t number = attempt->number;
    std::exception_ptr failure; // raised inside a client callback
    bool headersSeen = false;

    // The gzip path. The client delivers the body a block at a time; each
    // block is the wrapped stream's content until it has been read through
    // the ResponseStream. Closing the stream refuses any later block.
    std::string_view block;
    bool bodyClosed = false;
    std::optional<ResponseStream> compressed;
    std::unique_ptr<pf::GzipInflater> inflater;
    std::vector<char> input;
    std::string inflated;
    std::int64_t reportedPosition = 0;
    std::int64_t inflatedTotal = 0;
    const std::int64_t maxInflated = MaxInflatedBytes.load();

    // One read of the ResponseStream: inflated a slice at a time, each slice's
    // output counted against the limit before it goes to the body.
    auto inflateRead = [&](std::string_view in, std::int64_t read) {
        bool reported = false;
        while (!in.empty()) {
            const auto step = inflater->Feed(in.substr(0, InflateSliceBytes), inflated);
            in.remove_prefix(step.consumed);
            inflatedTotal += static_cast<std::int64_t>(inflated.size());
            if (inflatedTotal > maxInflated)
                throw ResponseTooLargeException("The gzip body inflates past the limit of " +
                                                std::to_string(maxInflated) +
                                                " bytes (NetHttpRequest::MaxInflatedBytes)");
            for (std::size_t at = 0; at < inflated.size(); at += ReceiveBufferSize) {
                const auto m = static_cast<std::int64_t>(std::min<std::size_t>(ReceiveBufferSize, inflated.size() - at));
                r.OnInternalReceiveData(inflated.data() + at, m, read);
                read = 0;
                reported = true;
            }
            inflated.clear();
            if (step.consumed == 0) break;
        }
        if (!reported) r.OnInternalReceiveData(nullptr, 0, read);
    };

    pf::HttpRequest& p = attempt->platform;
    p.onSent = [&] { r.WithinAttempt(number, [&] { r.OnInternelSent(); }); };
    p.onHeaders = [&](int status, const pf::HttpHeaders& list) {
        if (failure) return;
        r.WithinAttempt(number, [&] {
            try {
                HeaderTable table;
                for (const auto& [name, value] : list) {
                    if (std::string* existing = table.Find(name))
                        *existing += "," + value;
                    else
                        table.Add(name, value);
                }
                std::string encoding;
                bool toFile = false;
                r.OnInternalHeaderReceived(status, std::move(table), -1, encoding, toFile);
                headersSeen = true;
                if (encoding == "gzip") {
                    ZuLogger::Log("[NetHttpRequest] gzip decompression starts");
                    compressed.emplace(
                        [&](char* buffer, std::size_t count) {
                            const std::size_t n = std::min(count, block.size());
                            std::memcpy(buffer, block.data(), n);
                            block.remove_prefix(n);
                            return n;
                        },
                        [&] {
                            bodyClosed = true;
                            block = {};
                        });
                    inflater = std::make_unique<pf::GzipInflater>();
                    input.resize(ReceiveBufferSize);
                }
            } catch (...) {
                failure = std::current_exception();
            }
        });
    };
    p.onData = [&](const char* data, std::size_t size) -> bool {
        if (failure || bodyClosed) return false;
        bool keepGoing = false;
        r.WithinAttempt(number, [&] {
            try {
                if (!inflater) {
                    for (std::size_t at = 0; at < size; at += ReceiveBufferSize) {
                        const auto n = static_cast<std::int64_t>(std::min<std::size_t>(ReceiveBufferSize, size - at));
                        r.OnInternalReceiveData(data + at, n, n);
                    }
                } else {
                    block = std::string_view(data, size);
                    while (const std::size_t n = compressed->Read(input.data(), input.size())) {
                        const std::int64_t read = compressed->Position() - reportedPosition;
                        reportedPosition = compressed->Position();
                        inflateRead(std::string_view(input.data(), n), read);
                    }
                }
                keepGoing = true;
            } catch (...) {
                failure = std::current_exception();
            }
        });
        return keepGoing; // false also once the attempt has been replaced
    };

    auto report = [&](std::exception_ptr error, S state) {
        r.WithinAttempt(number, [&] { r.OnInternalFailWithError(std::move(error), state, true); });
    };

    try {
        pf::HttpResult result = pf::HttpTransportPool::Perform(p);
        if (failure) {
            report(failure, S::Error);
        } else if (result.errorKind != pf::HttpErrorKind::None || !result.error.empty()) {
            std::string text = std::string(pf::HttpErrorKindName(result.errorKind)) + ": " + result.error;
            // .NET's WebException names a refused or unreachable peer by its status
            // ("Error: ConnectFailure (...)"), and callers look for that name: the
            // expedition offers its retry only for "ConnectFailure".
            if (result.errorKind == pf::HttpErrorKind::Connect) text = "Error: ConnectFailure (" + text + ")";
            if (result.errorKind == pf::HttpErrorKind::Dns) text = "Error: NameResolutionFailure (" + text + ")";
            if (result.errorKind == pf::HttpErrorKind::Aborted || attempt->abort->aborted() || r.StopRequested()) {
                report(std::make_exception_ptr(WebException("The request was aborted: " + text)), S::Aborted);
            } else if (result.errorKind == pf::HttpErrorKind::Timeout) {
                // The client's limit on the whole transfer is what was left of the deadline.
                if (result.totalTimeoutReached && attempt->deadlineError)
                    report(attempt->deadlineError, S::TimedOut);
                else
                    report(std::make_exception_ptr(pf::TimeoutException("The operation has timed out: " + text)),
                           S::TimedOut);
            } else {
                if (result.errorKind == pf::HttpErrorKind::Tls)
                    HttpRequestFactory::ValidateServerCertificate(result.error.empty() ? "TLS failure" : result.error);
                report(std::make_exception_ptr(WebException(text)), S::Error);
            }
        } else if (!headersSeen) {
            report(std::make_exception_ptr(WebException("The reply carried no status line")), S::Error);
        } else {
            if (inflater) {
                // Decompressor first, then the stream under it; a cut-off member raises here.
                inflater->Finish();
                inflater.reset();
                compressed->Close();
            }
            r.WithinAttempt(number, [&] { r.OnInternalFinishLoading(""); });
        }
    } catch (...) {
        report(std::current_exception(), S::Error);
    }
    if (compressed) compressed->Close();
    attempt->alive.store(false);
    // Drop the callbacks (they refer to this frame) before the last reference to the request goes.
    p.onSent = nullptr;
    p.onHeaders = nullptr;
    p.onData = nullptr;
}

} // namespace Tolvane::Http
