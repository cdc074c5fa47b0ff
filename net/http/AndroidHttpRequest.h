#pragma once
// The Android back-end of HttpRequest: the exchange runs through the
// platform's own Java HTTP connection ("java.net.URL".openConnection) on a
// Java thread whose runnable is ours, reached through the Java bridge. The
// factory never creates it (the worker-thread transport, NetHttpRequest, is
// the application's); it is made with Create directly. Off Android every
// bridge call fails, so a request ends in Error at once.
//
// Keep-alive and caching follow the process-wide switches of the Android
// stack: CanKeepAlive is AndroidHttpKeepAlive's, CanCache the response
// cache's (installed from SDK level 18 on).
//
// Decided:
// - The Java connection's time-outs are Timeout + 1000 ms for connecting and
//   for each read, as for the worker-thread transport: the request's own
//   no-progress watch (Timeout, judged each frame) acts first.
// - An error status makes the connection's getInputStream fail; the body is
//   then read from getErrorStream, so error replies keep their bodies.
// - Every callback into the request runs through WithinAttempt with the
//   attempt's number, so a thread of an attempt replaced by a resend reports
//   nothing more and touches nothing of the new one.
// - What a gzip body inflates to is held to NetHttpRequest::MaxInflatedBytes,
//   the library's one limit for it; past it the attempt fails with
//   ResponseTooLargeException (not retried).
// - A Java exception is a WebException whose message is its text
//   (the Throwable's toString).
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/http/HttpRequest.h"
#include "platform/android/AndroidJavaObject.h"

namespace Tolvane::Http {

class AndroidHttpRequest : public HttpRequest {
public:
    static constexpr int DefaultReceiveBufferSize = 2048;
    static constexpr int GZipReceiveBufferSize = 4096;

    static std::shared_ptr<AndroidHttpRequest> Create();
    // Opened at once (method in upper case).
    static std::shared_ptr<AndroidHttpRequest> Create(std::string_view method, std::string_view url);
    ~AndroidHttpRequest() override;

protected:
    AndroidHttpRequest() = default;
    bool CanCache() const override;
    bool CanKeepAlive() const override;
    void InternalOpen(const std::optional<std::string>& body, const std::optional<std::string>& tempFile) override;
    void InternalAbort() override;

private:
    // What one attempt sends, taken on the main thread when it starts: a
    // resend may start the next attempt while this one winds down.
    struct Exchange {
        std::uint64_t attempt = 0;
        std::string url;
        std::string method;
        bool useCaches = false;
        std::optional<std::string> requestBody;
    };
    static void Worker(std::shared_ptr<AndroidHttpRequest> self, Exchange exchange);

    std::atomic<bool> interrupted{false};
    pf::android::AndroidJavaObject thread; // main thread only
};

} // namespace Tolvane::Http
