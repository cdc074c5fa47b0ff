#include "net/http/NetHttpRequest.h"

#include <algorithm>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "core/log/ZuLogger.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/lib/Gzip.h"
#include "platform/lib/HttpTransport.h"
#include "platform/lib/Uri.h"

namespace Tolvane::Http {

using S = HttpRequestStates;

struct NetHttpRequest::Attempt {
    pf::HttpRequest platform;
    std::shared_ptr<pf::HttpAbort> abort = std::make_shared<pf::HttpAbort>();
    std::atomic<bool> alive{true}; // false once its worker ends or it is stopped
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
    pf::HttpRequest& p = attempt->platform;
    p.method = Method();
    p.url = Url();
    p.keepAlive = KeepAliveForWorker();
    if (Timeout() > 0) {
        p.connectTimeoutMs = Timeout();
        p.lowSpeedTimeMs = Timeout() + 1000;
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
        std::thread(&NetHttpRequest::Worker, std::move(self), attempt).detach();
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

    pf::HttpRequest& p = attempt->platform;
    p.onSent = [&] {
        if (r.IsCurrent(attempt)) r.OnInternelSent();
    };
    p.onHeaders = [&](int status, const pf::HttpHeaders& list) {
        if (failure || !r.IsCurrent(attempt)) return;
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
    };
    p.onData = [&](const char* data, std::size_t size) -> bool {
        if (failure || bodyClosed) return false;
        if (!r.IsCurrent(attempt)) return false;
        try {
            if (!inflater) {
                for (std::size_t at = 0; at < size; at += ReceiveBufferSize) {
                    const auto n = static_cast<std::int64_t>(std::min<std::size_t>(ReceiveBufferSize, size - at));
                    r.OnInternalReceiveData(data + at, n, n);
                }
                return true;
            }
            block = std::string_view(data, size);
            while (const std::size_t n = compressed->Read(input.data(), input.size())) {
                std::string_view in(input.data(), n);
                while (!in.empty()) {
                    const auto step = inflater->Feed(in, inflated);
                    if (step.consumed == 0) break;
                    in.remove_prefix(step.consumed);
                }
                std::int64_t read = compressed->Position() - reportedPosition;
                reportedPosition = compressed->Position();
                if (inflated.empty()) r.OnInternalReceiveData(nullptr, 0, read);
                for (std::size_t at = 0; at < inflated.size(); at += ReceiveBufferSize) {
                    const auto m =
                        static_cast<std::int64_t>(std::min<std::size_t>(ReceiveBufferSize, inflated.size() - at));
                    r.OnInternalReceiveData(inflated.data() + at, m, read);
                    read = 0;
                }
                inflated.clear();
            }
            return true;
        } catch (...) {
            failure = std::current_exception();
            return false;
        }
    };

    auto report = [&](std::exception_ptr error, S state) {
        if (r.IsCurrent(attempt)) r.OnInternalFailWithError(std::move(error), state, true);
    };

    try {
        pf::HttpResult result = pf::HttpTransportPool::Perform(p);
        if (failure) {
            report(failure, S::Error);
        } else if (result.errorKind != pf::HttpErrorKind::None || !result.error.empty()) {
            const std::string text = std::string(pf::HttpErrorKindName(result.errorKind)) + ": " + result.error;
            if (result.errorKind == pf::HttpErrorKind::Aborted || attempt->abort->aborted() || r.StopRequested()) {
                report(std::make_exception_ptr(WebException("The request was aborted: " + text)), S::Aborted);
            } else if (result.errorKind == pf::HttpErrorKind::Timeout) {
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
            if (r.IsCurrent(attempt)) r.OnInternalFinishLoading("");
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
