/*
 * Carries out one HTTP exchange on a Java thread. InternalOpen copies what the attempt needs into
 * an Exchange and starts Worker, which sends the body, waits for the reply, reads the headers and
 * then the body in chunks, handing each stage to the callbacks of the base class. InternalAbort
 * merely interrupts that thread; the worker then fails, lets go of its Java objects and reports
 * the end itself.
 */
#include "net/http/AndroidHttpRequest.h"

#include <exception>
#include <limits>
#include <utility>
#include <vector>

#include "net/http/AndroidHttpKeepAlive.h"
#include "net/http/AndroidHttpResponseCache.h"
#include "net/http/LibraryLog.h"
#include "net/http/NetHttpRequest.h"

namespace Tolvane::Http {

using S = HttpRequestStates;
using pf::android::AndroidJavaException;
using pf::android::AndroidJavaObject;
using pf::android::JavaByteArray;
using pf::android::JavaValue;

std::shared_ptr<AndroidHttpRequest> AndroidHttpRequest::Create() {
    return std::shared_ptr<AndroidHttpRequest>(new AndroidHttpRequest());
}

std::shared_ptr<AndroidHttpRequest> AndroidHttpRequest::Create(std::string_view method, std::string_view url) {
    auto request = Create();
    request->Open(method, url);
    return request;
}

// A thread still running holds the request itself, so none is left here.
AndroidHttpRequest::~AndroidHttpRequest() = default;

bool AndroidHttpRequest::CanCache() const { return AndroidHttpResponseCache::Enabled(); }

bool AndroidHttpRequest::CanKeepAlive() const { return AndroidHttpKeepAlive::Enabled(); }

void AndroidHttpRequest::InternalOpen(const std::optional<std::string>& body, const std::optional<std::string>&) {
    const bool keepAlive = AndroidHttpKeepAlive::Enabled();
    const bool caches = UseCaches();
    // Send has already written a Connection header from the request's own setting; when the
    // process-wide switch is off, it is overridden here. This must happen before the thread
    // starts, since the worker takes its headers from this table.
    WithRequestHeaders([&](HeaderTable& headers) {
        if (!keepAlive) headers.Set("Connection", "Close");
        if (!caches) headers.Set("Cache-Control", "no-cache");
        return 0;
    });
    // Cleared before the new thread starts, or an interrupt meant for an earlier attempt would
    // make a plain failure of this one look like an abort.
    interrupted.store(false);
    auto self = std::static_pointer_cast<AndroidHttpRequest>(shared_from_this());
    Exchange exchange{CurrentAttempt(), Url(), Method(), caches, body};
    AndroidJavaObject started("java.lang.Thread", pf::android::AndroidJavaRunnable([self, exchange] {
                                  Worker(self, exchange);
                              }));
    started.Call("start");
    thread = std::move(started);
}

void AndroidHttpRequest::InternalAbort() {
    // No thread was started, or an earlier call has already let go of it, so the repeated calls
    // made by AbortWith and then Dispose end here.
    if (thread.IsNull()) return;
    try {
        if (thread.Call<bool>("isAlive")) {
            // Set before the interrupt, so the failure that the interrupt provokes in Worker finds
            // the flag and is reported as Aborted rather than Error.
            interrupted.store(true);
            thread.Call("interrupt");
        }
    } catch (const std::exception& e) {
        Log::Logger::Exception(e);
    }
    // Only the handle is dropped. The worker may still be running and winds down by itself, kept
    // alive by the pointer in its runnable.
    thread = AndroidJavaObject();
}

namespace {
// A Java exception as the failure of the exchange: its text is the Throwable's toString.
[[noreturn]] void RaiseJava(const AndroidJavaException& e) { throw WebException(e.Message()); }

// Swallows failures because it runs during cleanup, where a throw would skip the remaining
// releases and the final report.
void Release(AndroidJavaObject& object) {
    try {
        object.Dispose();
    } catch (...) {
    }
}
} // namespace

// The inner try turns Java exceptions into WebException; the outer one keeps whatever was thrown
// until cleanup is over. Three endings are possible: failure is set, finished is true because the
// stream was read to its end, or neither because a newer attempt took over, in which case nothing
// is reported.
void AndroidHttpRequest::Worker(std::shared_ptr<AndroidHttpRequest> self, Exchange exchange) {
    AndroidHttpRequest& r = *self;
    const std::uint64_t attempt = exchange.attempt;
    const std::optional<std::string>& requestBody = exchange.requestBody;
    AndroidJavaObject url;
    AndroidJavaObject connection;
    AndroidJavaObject output;
    AndroidJavaObject input;
    AndroidJavaObject buffered;
    AndroidJavaObject gzip;
    AndroidJavaObject inflater;
    JavaByteArray buffer;
    std::exception_ptr failure;
    bool finished = false;

    try {
        try {
            url = AndroidJavaObject("java.net.URL", exchange.url);
            connection = url.Call<AndroidJavaObject>("openConnection");
            connection.Call("setRequestMethod", exchange.method);
            // A Timeout of 0 or less sets neither limit and leaves the connection's own defaults
            // in place.
            if (const int timeout = r.Timeout(); timeout >= 1) {
                connection.Call("setConnectTimeout", timeout + 1000);
                connection.Call("setReadTimeout", timeout + 1000);
            }
            connection.Call("setDefaultUseCaches", exchange.useCaches);
            const HeaderTable headers = r.WithRequestHeaders([](const HeaderTable& table) { return table; });
            for (const auto& [name, value] : headers) connection.Call("setRequestProperty", name, value);

            if (requestBody) {
                connection.Call("setDoOutput", true);
                // The length is declared up front so that Java streams the body instead of
                // buffering it. The casts choose between Java's overloads: up to 2147483647 bytes
                // the int one is used, which older devices have too, since the long one arrived
                // with SDK level 19.
                const std::size_t length = requestBody->size();
                if (length <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
                    connection.Call("setFixedLengthStreamingMode", static_cast<std::int32_t>(length));
                else
                    connection.Call("setFixedLengthStreamingMode", static_cast<std::int64_t>(length));
                output = connection.Call<AndroidJavaObject>("getOutputStream");
                output.CallSig("write", "([B)V",
                               JavaByteArray(std::vector<std::uint8_t>(requestBody->begin(), requestBody->end())));
                Release(output);
            }

            r.WithinAttempt(attempt, [&] { r.OnInternelSent(); });
            try {
                input = connection.Call<AndroidJavaObject>("getInputStream");
            } catch (const AndroidJavaException&) {
                // An error status: its body comes from the error stream.
                input = connection.Call<AndroidJavaObject>("getErrorStream");
                // With no error stream either, there was no reply at all; the bare throw passes on
                // the original getInputStream exception, so the real cause is kept.
                if (input.IsNull()) throw;
            }

            HeaderTable table;
            for (std::int32_t index = 0;; ++index) {
                const JavaValue key = connection.Call<JavaValue>("getHeaderFieldKey", index);
                if (key.IsNull()) break;
                const std::string name = key.AsString();
                table.Set(name, connection.Call<std::string>("getHeaderField", name));
            }
            const int status = connection.Call<int>("getResponseCode");
            // Java gives -1 when the length is unknown or does not fit an int. The callback below
            // also parses the Content-Length header itself, in 64 bits.
            const std::int64_t expected = connection.Call<std::int32_t>("getContentLength");
            // Filled in by OnInternalHeaderReceived, which sets "gzip" for payloads that are gzip
            // files by content type or URL. A Content-Encoding header alone does not start the
            // inflating below.
            std::string encoding;
            bool toFile = false;
            const bool current = r.WithinAttempt(
                attempt, [&] { r.OnInternalHeaderReceived(status, std::move(table), expected, encoding, toFile); });

            if (current) {
                const bool gzipped = encoding == "gzip";
                AndroidJavaObject* stream = &input;
                if (gzipped) {
                    buffered = AndroidJavaObject("java.io.BufferedInputStream", input, GZipReceiveBufferSize);
                    gzip = AndroidJavaObject("java.util.zip.GZIPInputStream", buffered, GZipReceiveBufferSize);
                    // The protected Inflater of Java's GZIPInputStream; its getBytesRead tells how
                    // many compressed bytes have been consumed so far.
                    inflater = gzip.Get<AndroidJavaObject>("inf");
                    stream = &gzip;
                }
                buffer = JavaByteArray(static_cast<std::size_t>(gzipped ? GZipReceiveBufferSize
                                                                        : DefaultReceiveBufferSize));
                const std::int64_t maxInflated = NetHttpRequest::MaxInflatedBytes.load();
                std::int64_t bytesRead = 0;
                std::int64_t inflated = 0;
                bool stopped = false;
                for (;;) {
                    const std::int32_t n = stream->CallSig<std::int32_t>(
                        "read", "([BII)I", buffer, 0, static_cast<std::int32_t>(buffer.Length()));
                    if (n < 0) break;
                    std::int64_t read = n;
                    if (gzipped) {
                        // Progress is counted in compressed bytes and the limit in inflated ones.
                        // If the inflater's total goes from 1000 to 1600 while 4096 bytes come
                        // out, read is 600 and inflated grows by 4096.
                        const std::int64_t total = inflater.Call<std::int64_t>("getBytesRead");
                        read = total - bytesRead;
                        bytesRead = total;
                        inflated += n;
                        if (inflated > maxInflated)
                            throw ResponseTooLargeException("The gzip body inflates past the limit of " +
                                                            std::to_string(maxInflated) +
                                                            " bytes (NetHttpRequest::MaxInflatedBytes)");
                    }
                    // The buffer is reused for the next read and just its first n bytes belong to
                    // this one, so the callback must take them before it returns.
                    if (!r.WithinAttempt(attempt, [&] {
                            r.OnInternalReceiveData(reinterpret_cast<const char*>(buffer.Bytes().data()), n, read);
                        })) {
                        stopped = true; // a newer attempt has replaced this one
                        break;
                    }
                }
                finished = !stopped;
            }
        } catch (const AndroidJavaException& e) {
            RaiseJava(e);
        }
    } catch (...) {
        failure = std::current_exception();
    }

    // Everything on the Java side is let go before the request hears the end,
    // so a request seen final has left no connection open.
    if (!connection.IsNull()) {
        try {
            connection.Call("disconnect");
        } catch (...) {
        }
    }
    // Released in the reverse order of creation, wrappers before the streams they wrap.
    for (AndroidJavaObject* object : {&inflater, &gzip, &buffered, &input, &output, &connection, &url})
        Release(*object);
    buffer = JavaByteArray();

    if (failure) {
        // Aborted does not have to be the final word: when the no-progress watch interrupts a
        // retryable request, abortRequested stays false and OnInternalFailWithError turns this
        // report into Retrying.
        r.WithinAttempt(attempt, [&] {
            r.OnInternalFailWithError(failure, r.interrupted.load() ? S::Aborted : S::Error, true);
        });
    } else if (finished) {
        r.WithinAttempt(attempt, [&] { r.OnInternalFinishLoading(""); });
    }
}

} // namespace Tolvane::Http
