/*
 * Registers handlers on the bridge for the Java classes an HTTP transport calls, and backs them
 * with real sockets and threads. openConnection creates a Connection, the setters fill its shared
 * record, and the first call that needs the network connects and sends the head; ReadResponse then
 * parses the reply, and stream reads pull the body through ReadBody. Gzip and buffered streams
 * reach their inner stream through the bridge again. State holds what tests read back, and its one
 * mutex also guards the connection records. Request settings must be made before the head goes
 * out, since the head is built from them once.
 */
#include "tests/net/JavaHttpStack.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/Bridge.h"
#include "platform/engine/SystemInfo.h"
#include "platform/lib/Ascii.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Gzip.h"
#include "platform/lib/TcpClient.h"
#include "platform/lib/Uri.h"

namespace dwtest {

using namespace pf::android;
using Clock = std::chrono::steady_clock;

namespace {

// Shared by the Java object, the State list and the running std::thread, so it outlives whichever
// of them goes first. The two atomics are touched by several threads without the lock; started and
// runnable are changed in start under the State mutex.
struct JavaThread {
    JavaObjectRef runnable; // until started
    bool started = false;
    std::atomic<bool> alive{false};
    std::atomic<bool> interrupted{false};
};

// Set for the length of a run by the thread body in start. It stays null on the test's own thread,
// so a blocking call made there cannot be interrupted.
thread_local JavaThread* currentThread = nullptr;

// The text starts with the Java class name, then a colon and the message. Being noreturn, it can
// end a branch of a value-returning function without a dummy return.
[[noreturn]] void Throw(const std::string& javaText) { throw AndroidJavaException(javaText); }

// Thread.interrupted(): a blocking wait of an interrupted thread ends, and the flag is cleared.
void CheckInterrupted() {
    // The exchange reads and clears the flag in one step, so one interrupt ends one wait and a
    // later wait on the same thread runs normally.
    if (currentThread && currentThread->interrupted.exchange(false))
        Throw("java.io.InterruptedIOException: thread interrupted");
}

// A handler asking for an argument the caller did not pass gets a Java exception naming the
// member, not an out-of-range access. The reference points into the call, so it must not be kept
// after the handler returns.
const JavaValue& Arg(const JavaCall& call, std::size_t index) {
    if (index >= call.args.size()) Throw("java.lang.IllegalArgumentException: missing argument to " + call.member);
    return call.args[index];
}

// The cast is unchecked: T must be exactly the type that the class's constructor handler, or the
// handler creating the object, stored in native. Only a null self or an empty native is detected,
// and that becomes a NullPointerException. The returned shared_ptr keeps the object alive while
// the handler works.
template <class T>
std::shared_ptr<T> Native(const JavaCall& call) {
    auto native = std::static_pointer_cast<T>(call.self ? call.self->native : nullptr);
    if (!native) Throw("java.lang.NullPointerException: " + call.className + "." + call.member);
    return native;
}

std::string Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return std::string(text);
}

// One HttpURLConnection: one request on its own TCP connection.
struct Connection {
    std::shared_ptr<JavaHttpStack::ConnectionRecord> record;
    // Points at the mutex inside State, the same one that guards the list of records, so a test
    // copying the records cannot see a half-written setting.
    std::mutex* recordMutex = nullptr;
    std::string url;
    bool doOutput = false;
    std::optional<std::int64_t> fixedLength;

    pf::TcpClient tcp;
    bool connected = false;
    bool headSent = false;
    bool responseRead = false;
    // The failure of the first ReadResponse, kept so that each later query reports the same
    // exception and does not send or read again.
    std::exception_ptr responseError;
    int status = -1;
    std::vector<std::pair<std::string, std::string>> headers;
    // May hold the start of the body once the headers are parsed, as a read takes whatever has
    // arrived. ReadBody therefore drains this before it waits on the socket.
    std::string pending; // bytes received and not yet consumed

    enum class Framing { None, Length, Chunked, Close } framing = Framing::None;
    std::int64_t remaining = 0; // of the body (Length) or of the current chunk (Chunked)
    // Set when a chunk's data is used up but the CRLF after it is still unread. Reading it is put
    // off to the next ReadBody, so bytes already in hand are returned without waiting for more.
    bool chunkEndPending = false;
    bool bodyDone = false;

    // Returns a copy, so callers can wait on the network with the mutex free. Later setter calls
    // do not alter a copy already taken.
    JavaHttpStack::ConnectionRecord Settings() {
        std::lock_guard lock(*recordMutex);
        return *record;
    }
    // Runs fn with the State mutex held. That mutex is not recursive, so fn must not call
    // Settings, Update or anything else that locks it.
    template <class F>
    void Update(F&& fn) {
        std::lock_guard lock(*recordMutex);
        fn(*record);
    }

    pf::Uri Address() const {
        auto uri = pf::Uri::TryParse(url);
        if (!uri) Throw("java.net.MalformedURLException: " + url);
        if (uri->scheme() != "http") Throw("java.io.IOException: only plain http is served here: " + url);
        return *uri;
    }

    // Repeated calls return at once after a success. Short waits are used in place of one long one
    // so that an interrupt or the time-out is noticed between them; a connectTimeout of 0 sets no
    // limit.
    void Connect() {
        if (connected) return;
        const auto settings = Settings();
        const pf::Uri uri = Address();
        try {
            tcp.beginConnect(uri.dnsHost(), uri.port(), 0);
        } catch (const std::exception& e) {
            Throw(std::string("java.net.UnknownHostException: ") + e.what());
        }
        const auto start = Clock::now();
        for (;;) {
            CheckInterrupted();
            const auto state = tcp.waitConnected(20);
            if (state == pf::TcpState::Connected) break;
            if (state == pf::TcpState::Failed)
                Throw("java.net.ConnectException: Failed to connect to " + uri.authority() + ": " + tcp.errorMessage());
            if (settings.connectTimeout > 0 && Clock::now() - start >= std::chrono::milliseconds(settings.connectTimeout))
                Throw("java.net.SocketTimeoutException: failed to connect to " + uri.authority() + " after " +
                      std::to_string(settings.connectTimeout) + "ms");
        }
        connected = true;
    }

    void Write(const void* data, std::size_t size) {
        try {
            tcp.write(data, size, 5000);
        } catch (const std::exception& e) {
            Throw(std::string("java.net.SocketException: ") + e.what());
        }
    }

    // Runs once per connection, either from getOutputStream, so that the body can follow it, or
    // from ReadResponse when nothing was written. The record is read here, so a method or property
    // must be set by then.
    void SendHead() {
        if (headSent) return;
        Connect();
        const auto settings = Settings();
        const pf::Uri uri = Address();
        std::string head = settings.method + " " + uri.pathAndQuery() + " HTTP/1.1\r\n";
        bool hasHost = false;
        for (const auto& [name, value] : settings.properties) {
            if (pf::ascii::EqualsIgnoreCase(name, "Content-Length")) continue; // the streaming mode decides it
            if (pf::ascii::EqualsIgnoreCase(name, "Host")) hasHost = true;
            head += name + ": " + value + "\r\n";
        }
        // A Host property set by the caller wins; the address supplies one only when there is
        // none, so the request carries no second Host line from here.
        if (!hasHost) head += "Host: " + uri.authority() + "\r\n";
        if (fixedLength) head += "Content-Length: " + std::to_string(*fixedLength) + "\r\n";
        head += "\r\n";
        Write(head.data(), head.size());
        // Set only after the write succeeded, and from then on setRequestProperty refuses changes.
        headSent = true;
    }

    // Waits for more bytes within the read time-out; false at the end of the stream.
    bool ReadMore() {
        // The limit is taken afresh and the clock restarts for each wait, so it bounds the gap
        // between arrivals and not the whole reply. A slow peer that keeps sending does not run
        // into it.
        const int readTimeout = Settings().readTimeout;
        const auto start = Clock::now();
        for (;;) {
            CheckInterrupted();
            if (tcp.waitReadable(20)) break;
            if (readTimeout > 0 && Clock::now() - start >= std::chrono::milliseconds(readTimeout))
                Throw("java.net.SocketTimeoutException: Read timed out");
        }
        char buffer[16384];
        pf::TcpRead got;
        try {
            got = tcp.read(buffer, sizeof buffer);
        } catch (const std::exception& e) {
            Throw(std::string("java.net.SocketException: ") + e.what());
        }
        pending.append(buffer, got.bytes);
        // A read that yields nothing while the stream is still open counts as true, so ReadLine
        // simply tries again; only no bytes together with a closed stream means the end.
        return got.bytes > 0 || !got.closed;
    }

    // Takes one line out of pending without its CRLF and leaves the bytes behind it for the next
    // reader. The search is repeated over the whole buffer after each read, so a CRLF split
    // between two reads is found. The size check keeps a peer that sends no line end from growing
    // the buffer without limit.
    std::string ReadLine() {
        for (;;) {
            const auto end = pending.find("\r\n");
            if (end != std::string::npos) {
                std::string line = pending.substr(0, end);
                pending.erase(0, end + 2);
                return line;
            }
            if (pending.size() > 65536) Throw("java.net.ProtocolException: line too long");
            if (!ReadMore()) Throw("java.io.EOFException: \\n not found: size=" + std::to_string(pending.size()));
        }
    }

    // Sends the head if needed, then parses the status line and headers and picks the body
    // framing, leaving the body itself to ReadBody. Both outcomes are remembered: success in
    // responseRead, failure in responseError. An interrupt or time-out during this step is thus
    // also final for the connection.
    void ReadResponse() {
        if (responseError) std::rethrow_exception(responseError);
        if (responseRead) return;
        try {
            SendHead();
            for (;;) {
                const std::string statusLine = ReadLine();
                // Twelve characters are the least that hold a version and a code: in "HTTP/1.1
                // 200" the code starts at index 9 and is three long.
                if (!statusLine.starts_with("HTTP/1.") || statusLine.size() < 12)
                    Throw("java.net.ProtocolException: Unexpected status line: " + statusLine);
                status = std::stoi(statusLine.substr(9, 3));
                // Drops the headers of a preceding 100 reply, so they do not mix with those of the
                // real one.
                headers.clear();
                for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) {
                    const auto colon = line.find(':');
                    if (colon == std::string::npos) continue;
                    headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
                }
                if (status != 100) break; // an interim reply: the real one follows
            }
            const std::string method = Settings().method;
            const auto chunked = Header("Transfer-Encoding");
            const auto length = Header("Content-Length");
            // These replies have no body whatever their headers say. A HEAD reply may carry
            // Content-Length: 500, and waiting for those bytes would block until the time-out or
            // the close. This test must therefore come before the header checks; chunked then goes
            // ahead of Content-Length when both are present.
            if (method == "HEAD" || status == 204 || status == 304 || (status >= 100 && status < 200)) {
                framing = Framing::None;
                bodyDone = true;
            } else if (chunked && pf::ascii::EqualsIgnoreCase(*chunked, "chunked")) {
                framing = Framing::Chunked;
            } else if (length) {
                framing = Framing::Length;
                remaining = std::stoll(*length);
                if (remaining < 0) Throw("java.net.ProtocolException: bad Content-Length " + *length);
            } else {
                framing = Framing::Close;
            }
            responseRead = true;
        } catch (const AndroidJavaException&) {
            responseError = std::current_exception();
            // Rethrown as it is, so its Java class name survives. Other exceptions, such as
            // std::stoi's on a status that is not a number, are turned into an IOException below,
            // so that handlers catching AndroidJavaException see them too.
            throw;
        } catch (const std::exception& e) {
            responseError = std::make_exception_ptr(AndroidJavaException(std::string("java.io.IOException: ") + e.what()));
            std::rethrow_exception(responseError);
        }
    }

    // The last value of a reply header, names compared without case.
    std::optional<std::string> Header(std::string_view name) const {
        std::optional<std::string> found;
        for (const auto& [key, value] : headers)
            if (pf::ascii::EqualsIgnoreCase(key, name)) found = value;
        return found;
    }

    // Copies what is at hand, up to length, and may return fewer bytes than asked; -1 means the
    // end and is given again on later calls. ReadResponse must have run first, since it sets
    // framing and remaining. It blocks only when pending is empty or a chunk's size line is
    // incomplete.
    int ReadBody(std::uint8_t* out, int length) {
        if (length <= 0) return 0;
        if (bodyDone) return -1;
        if (framing == Framing::Chunked && remaining == 0) {
            if (chunkEndPending) {
                if (!ReadLine().empty()) Throw("java.net.ProtocolException: chunk not ended by CRLF");
                chunkEndPending = false;
            }
            const std::string sizeLine = ReadLine();
            std::size_t used = 0;
            // The size is hexadecimal and anything from a semicolon on is an extension to be
            // ignored: "1a;name=x" gives 26.
            const std::int64_t size = std::stoll(sizeLine.substr(0, sizeLine.find(';')), &used, 16);
            if (size == 0) {
                // After the zero-size chunk come optional trailer lines and an empty line; they
                // are read and dropped.
                while (!ReadLine().empty()) {
                }
                bodyDone = true;
                return -1;
            }
            remaining = size;
        }
        if (framing == Framing::Length && remaining == 0) {
            bodyDone = true;
            return -1;
        }
        if (pending.empty() && !ReadMore()) {
            // Without a length or chunks, the peer's close is the normal end of the body. With
            // either of them it means the body was cut short, which must not look like a complete
            // download.
            if (framing == Framing::Close) {
                bodyDone = true;
                return -1;
            }
            Throw("java.net.ProtocolException: unexpected end of stream");
        }
        std::int64_t n = std::min<std::int64_t>(length, static_cast<std::int64_t>(pending.size()));
        // Keeps a read within the current body or chunk. With length 100, 40 bytes pending and 25
        // remaining, 25 are copied and the other 15 stay for the next size line.
        if (framing != Framing::Close) n = std::min(n, remaining);
        std::memcpy(out, pending.data(), static_cast<std::size_t>(n));
        pending.erase(0, static_cast<std::size_t>(n));
        if (framing != Framing::Close) {
            remaining -= n;
            if (framing == Framing::Chunked && remaining == 0) chunkEndPending = true;
        }
        return static_cast<int>(n);
    }
};

// Reads of "([BII)I": fills buffer[offset, offset + length) and returns the count, -1 at the end.
struct ReadArgs {
    JavaByteArray buffer;
    int offset;
    int length;
};
ReadArgs ReadArguments(const JavaCall& call) {
    ReadArgs a{Arg(call, 0).AsByteArray(), Arg(call, 1).AsInt(), Arg(call, 2).AsInt()};
    // The negative checks come first, because the sum is done in an unsigned type, where a
    // negative value would wrap. For a 16-byte buffer, offset 4 with length 12 passes and length
    // 13 throws.
    if (a.offset < 0 || a.length < 0 || static_cast<std::size_t>(a.offset) + a.length > a.buffer.Length())
        Throw("java.lang.IndexOutOfBoundsException: read");
    return a;
}

struct StreamOf {
    std::shared_ptr<Connection> connection;
};
struct WrappedStream {
    JavaObjectRef inner;
    int size = 0;
};
struct GzipStream {
    JavaObjectRef inner;
    int size = 0;
    pf::GzipInflater inflater;
    std::string out;
    bool innerEnded = false;
    JavaObjectRef inflaterObject;
};

// Goes through the bridge by signature and not to a C++ type, so a gzip stream can sit on a
// buffered stream, which in turn sits on the socket stream.
int ReadInner(const JavaObjectRef& inner, JavaByteArray& buffer, int offset, int length) {
    return AndroidJavaObject::Wrap(inner).CallSig<int>("read", "([BII)I", buffer, offset, length);
}

} // namespace

struct JavaHttpStack::State {
    // Guards everything below as well as each ConnectionRecord. Handlers run on the Java threads
    // while tests read from their own, so no blocking network call may be made while it is held.
    mutable std::mutex mutex;
    CacheState cache;
    // Created once and reused, so getInstalled and install hand out the same object even after a
    // close or delete, which only clear the installed flag.
    JavaObjectRef cacheObject;
    std::map<std::string, std::string> properties;
    std::optional<bool> defaultUseCaches;
    std::vector<std::shared_ptr<ConnectionRecord>> connections;
    std::vector<std::thread> threads;
    // Entries are not removed when a thread ends; ThreadsStarted counts them and the destructor
    // interrupts through them.
    std::vector<std::shared_ptr<JavaThread>> javaThreads;
};

JavaHttpStack::JavaHttpStack() : state_(std::make_shared<State>()) {
    Bridge::Reset();
    Bridge::SetDeviceMode(true);
    // The handlers capture this shared pointer and not the JavaHttpStack, so State stays valid for
    // as long as a handler is registered.
    auto s = state_;

    // --- java.lang.System ---
    Bridge::RegisterStatic("java.lang.System", "setProperty", [s](JavaCall& call) {
        std::lock_guard lock(s->mutex);
        const std::string key = Arg(call, 0).AsString();
        JavaValue previous;
        // Must be read before the assignment below replaces it. A key set for the first time
        // leaves it empty, which is what the caller gets back.
        if (auto it = s->properties.find(key); it != s->properties.end()) previous = JavaValue(it->second);
        s->properties[key] = Arg(call, 1).AsString();
        return previous;
    });
    Bridge::RegisterStatic("java.lang.System", "getProperty", [s](JavaCall& call) {
        std::lock_guard lock(s->mutex);
        auto it = s->properties.find(Arg(call, 0).AsString());
        return it == s->properties.end() ? JavaValue() : JavaValue(it->second);
    });

    // --- java.io.File (the bridge's device mode reads its path back) ---
    Bridge::RegisterConstructor("java.io.File", [](JavaCall& call) {
        call.self->native = std::make_shared<std::string>(Arg(call, 0).AsString());
    });

    // --- android.net.http.HttpResponseCache ---
    const char* cache = "android.net.http.HttpResponseCache";
    Bridge::RegisterStatic(cache, "getInstalled", [s](JavaCall&) {
        std::lock_guard lock(s->mutex);
        return s->cache.installed ? JavaValue(s->cacheObject) : JavaValue();
    });
    Bridge::RegisterStatic(cache, "install", [s, cache](JavaCall& call) {
        JavaObjectRef file = Arg(call, 0).AsObject();
        auto folder = std::static_pointer_cast<std::string>(file ? file->native : nullptr);
        if (!folder) Throw("java.lang.NullPointerException: install needs a folder");
        std::lock_guard lock(s->mutex);
        s->cache.installed = true;
        s->cache.folder = *folder;
        s->cache.maxSize = Arg(call, 1).AsLong();
        ++s->cache.installs;
        if (!s->cacheObject) s->cacheObject = Bridge::NewInstance(cache);
        return JavaValue(s->cacheObject);
    });
    Bridge::RegisterInstance(cache, "maxSize", [s](JavaCall&) {
        std::lock_guard lock(s->mutex);
        return JavaValue(s->cache.maxSize);
    });
    Bridge::RegisterInstance(cache, "close", [s](JavaCall&) {
        std::lock_guard lock(s->mutex);
        s->cache.installed = false;
        ++s->cache.closes;
        return JavaValue();
    });
    Bridge::RegisterInstance(cache, "delete", [s](JavaCall&) {
        std::lock_guard lock(s->mutex);
        s->cache.installed = false;
        ++s->cache.deletes;
        return JavaValue();
    });

    // --- java.lang.Thread ---
    Bridge::RegisterConstructor("java.lang.Thread", [](JavaCall& call) {
        auto thread = std::make_shared<JavaThread>();
        thread->runnable = Arg(call, 0).AsObject();
        call.self->native = thread;
    });
    Bridge::RegisterInstance("java.lang.Thread", "start", [s](JavaCall& call) {
        auto thread = Native<JavaThread>(call);
        std::lock_guard lock(s->mutex);
        if (thread->started) Throw("java.lang.IllegalThreadStateException");
        thread->started = true;
        // Set before the std::thread exists, so isAlive is already true when start returns, even
        // if the new thread has not been scheduled yet.
        thread->alive.store(true);
        // Moved out so that the JavaThread, which State keeps, does not hold on to the runnable
        // after the run.
        JavaObjectRef runnable = std::move(thread->runnable);
        s->javaThreads.push_back(thread);
        s->threads.emplace_back([thread, runnable]() mutable {
            currentThread = thread.get();
            try {
                AndroidJavaObject::Wrap(runnable).Call("run");
            } catch (...) {
                // The uncaught-exception handler: the thread ends.
            }
            currentThread = nullptr;
            // As Java's Thread lets its target go when it exits.
            runnable.reset();
            thread->alive.store(false);
        });
        return JavaValue();
    });
    Bridge::RegisterInstance("java.lang.Thread", "isAlive",
                             [](JavaCall& call) { return JavaValue(Native<JavaThread>(call)->alive.load()); });
    Bridge::RegisterInstance("java.lang.Thread", "interrupt", [](JavaCall& call) {
        Native<JavaThread>(call)->interrupted.store(true);
        return JavaValue();
    });

    // --- java.net.URL and its connection ---
    Bridge::RegisterConstructor("java.net.URL", [](JavaCall& call) {
        const std::string url = Arg(call, 0).AsString();
        if (!pf::Uri::TryParse(url)) Throw("java.net.MalformedURLException: " + url);
        call.self->native = std::make_shared<std::string>(url);
    });
    // Does no network work: it only creates the connection and its record. The record is filled
    // before it joins the list and is shared with it, so tests can still read it when the
    // connection object is gone.
    Bridge::RegisterInstance("java.net.URL", "openConnection", [s](JavaCall& call) {
        auto connection = std::make_shared<Connection>();
        connection->url = *Native<std::string>(call);
        connection->record = std::make_shared<ConnectionRecord>();
        connection->record->url = connection->url;
        connection->record->method = "GET";
        connection->recordMutex = &s->mutex;
        {
            std::lock_guard lock(s->mutex);
            s->connections.push_back(connection->record);
        }
        JavaObjectRef object = Bridge::NewInstance("java.net.HttpURLConnection");
        object->native = connection;
        return JavaValue(object);
    });
    const char* http = "java.net.HttpURLConnection";
    // Registers a handler that gets its Connection already unpacked. The temporary shared_ptr
    // lasts until the body returns, so the reference stays valid for the whole call.
    auto on = [http](const char* method, std::function<JavaValue(Connection&, JavaCall&)> body) {
        Bridge::RegisterInstance(http, method, [body](JavaCall& call) { return body(*Native<Connection>(call), call); });
    };
    on("setRequestMethod", [](Connection& c, JavaCall& call) {
        c.Update([&](ConnectionRecord& r) { r.method = Arg(call, 0).AsString(); });
        return JavaValue();
    });
    on("setConnectTimeout", [](Connection& c, JavaCall& call) {
        c.Update([&](ConnectionRecord& r) { r.connectTimeout = Arg(call, 0).AsInt(); });
        return JavaValue();
    });
    on("setReadTimeout", [](Connection& c, JavaCall& call) {
        c.Update([&](ConnectionRecord& r) { r.readTimeout = Arg(call, 0).AsInt(); });
        return JavaValue();
    });
    on("setDefaultUseCaches", [s](Connection&, JavaCall& call) {
        std::lock_guard lock(s->mutex);
        s->defaultUseCaches = Arg(call, 0).AsBool();
        return JavaValue();
    });
    // Replaces a value whose name differs only in case, keeping its place and the first spelling:
    // "accept" after "Accept" leaves one entry, named "Accept".
    on("setRequestProperty", [](Connection& c, JavaCall& call) {
        if (c.headSent) Throw("java.lang.IllegalStateException: Already connected");
        const std::string name = Arg(call, 0).AsString();
        const std::string value = Arg(call, 1).AsString();
        c.Update([&](ConnectionRecord& r) {
            for (auto& [key, existing] : r.properties)
                if (pf::ascii::EqualsIgnoreCase(key, name)) {
                    existing = value;
                    return;
                }
            r.properties.emplace_back(name, value);
        });
        return JavaValue();
    });
    on("setDoOutput", [](Connection& c, JavaCall& call) {
        c.doOutput = Arg(call, 0).AsBool();
        return JavaValue();
    });
    on("setFixedLengthStreamingMode", [](Connection& c, JavaCall& call) {
        c.fixedLength = Arg(call, 0).AsLong();
        return JavaValue();
    });
    // Sends the head at once, so connection errors surface here and not at the first write. A
    // later ReadResponse finds the head sent and goes straight to reading.
    on("getOutputStream", [](Connection& c, JavaCall& call) {
        if (!c.doOutput) Throw("java.net.ProtocolException: doOutput is not set");
        c.SendHead();
        JavaObjectRef stream = Bridge::NewInstance("java.io.OutputStream");
        stream->native = std::make_shared<StreamOf>(StreamOf{Native<Connection>(call)});
        return JavaValue(stream);
    });
    auto inputStream = [](JavaCall& call) {
        JavaObjectRef stream = Bridge::NewInstance("java.io.InputStream");
        stream->native = std::make_shared<StreamOf>(StreamOf{Native<Connection>(call)});
        return JavaValue(stream);
    };
    on("getInputStream", [inputStream](Connection& c, JavaCall& call) {
        c.ReadResponse();
        if (c.status >= 400) {
            if (c.status == 404 || c.status == 410) Throw("java.io.FileNotFoundException: " + c.url);
            Throw("java.io.IOException: Server returned HTTP response code: " + std::to_string(c.status) +
                  " for URL: " + c.url);
        }
        return inputStream(call);
    });
    on("getErrorStream", [inputStream](Connection& c, JavaCall& call) {
        // Does not trigger a read itself, so it gives null until another call has fetched the
        // reply. It also gives null for a status below 400 and for a reply without a body, such as
        // one to HEAD.
        if (!c.responseRead || c.status < 400 || c.framing == Connection::Framing::None) return JavaValue();
        return inputStream(call);
    });
    on("getHeaderFieldKey", [](Connection& c, JavaCall& call) {
        try {
            c.ReadResponse();
        } catch (const AndroidJavaException&) {
            return JavaValue(); // Java gives null when the reply cannot be read
        }
        const int index = Arg(call, 0).AsInt();
        // Null past the last header is how a caller walking up from index 0 finds the end.
        if (index < 0 || static_cast<std::size_t>(index) >= c.headers.size()) return JavaValue();
        return JavaValue(c.headers[static_cast<std::size_t>(index)].first);
    });
    on("getHeaderField", [](Connection& c, JavaCall& call) {
        try {
            c.ReadResponse();
        } catch (const AndroidJavaException&) {
            return JavaValue();
        }
        const JavaValue& key = Arg(call, 0);
        // Java overloads this method on int and String; both arrive here, and the kind of the
        // argument tells them apart.
        if (key.Kind() == JavaKind::Int) {
            const int index = key.AsInt();
            if (index < 0 || static_cast<std::size_t>(index) >= c.headers.size()) return JavaValue();
            return JavaValue(c.headers[static_cast<std::size_t>(index)].second);
        }
        auto value = c.Header(key.AsString());
        return value ? JavaValue(*value) : JavaValue();
    });
    on("getResponseCode", [](Connection& c, JavaCall&) {
        c.ReadResponse();
        return JavaValue(static_cast<std::int32_t>(c.status));
    });
    on("getContentLength", [](Connection& c, JavaCall&) {
        try {
            c.ReadResponse();
        } catch (const AndroidJavaException&) {
            return JavaValue(static_cast<std::int32_t>(-1));
        }
        const auto length = c.Header("Content-Length");
        // Only a body framed by its length has a known size; chunked replies and those read to the
        // close give -1.
        if (c.framing != Connection::Framing::Length || !length) return JavaValue(static_cast<std::int32_t>(-1));
        const long long value = std::stoll(*length);
        // The Java method returns an int, so a length beyond its range is reported as unknown:
        // 3000000000 gives -1 and not a wrapped number.
        return JavaValue(static_cast<std::int32_t>(value > 0x7fffffff ? -1 : value));
    });
    on("disconnect", [](Connection& c, JavaCall&) {
        c.tcp.close();
        c.Update([](ConnectionRecord& r) { r.disconnected = true; });
        return JavaValue();
    });

    // --- the connection's streams ---
    Bridge::RegisterInstance("java.io.OutputStream", "write", [](JavaCall& call) {
        auto stream = Native<StreamOf>(call);
        const JavaByteArray bytes = Arg(call, 0).AsByteArray();
        int offset = 0;
        int length = static_cast<int>(bytes.Length());
        // Serves both write(byte[]) and write(byte[], int, int); with one argument the whole array
        // is sent.
        if (call.args.size() >= 3) {
            offset = Arg(call, 1).AsInt();
            length = Arg(call, 2).AsInt();
        }
        stream->connection->Write(bytes.Bytes().data() + offset, static_cast<std::size_t>(length));
        return JavaValue();
    });
    // Writes go straight to the socket, so there is nothing to flush, and the socket must stay
    // open because the reply comes over it.
    Bridge::RegisterInstance("java.io.OutputStream", "close", [](JavaCall&) { return JavaValue(); });
    Bridge::RegisterInstance("java.io.InputStream", "read", "([BII)I", [](JavaCall& call) {
        auto stream = Native<StreamOf>(call);
        ReadArgs a = ReadArguments(call);
        return JavaValue(stream->connection->ReadBody(a.buffer.Bytes().data() + a.offset, a.length));
    });
    Bridge::RegisterInstance("java.io.InputStream", "close", [](JavaCall&) { return JavaValue(); });

    Bridge::RegisterConstructor("java.io.BufferedInputStream", [](JavaCall& call) {
        call.self->native = std::make_shared<WrappedStream>(WrappedStream{Arg(call, 0).AsObject(), Arg(call, 1).AsInt()});
    });
    Bridge::RegisterInstance("java.io.BufferedInputStream", "read", "([BII)I", [](JavaCall& call) {
        auto stream = Native<WrappedStream>(call);
        ReadArgs a = ReadArguments(call);
        // Nothing is buffered here; the size only caps one inner read. With a size of 4096, a
        // request for 16384 bytes returns at most 4096.
        return JavaValue(ReadInner(stream->inner, a.buffer, a.offset, std::min(a.length, stream->size)));
    });

    Bridge::RegisterConstructor("java.util.zip.GZIPInputStream", [](JavaCall& call) {
        auto stream = std::make_shared<GzipStream>();
        stream->inner = Arg(call, 0).AsObject();
        stream->size = Arg(call, 1).AsInt();
        stream->inflaterObject = Bridge::NewInstance("java.util.zip.Inflater");
        // The inflater object reads the stream's count; a weak link, so the two do not keep each other.
        stream->inflaterObject->native = std::make_shared<std::weak_ptr<GzipStream>>(stream);
        call.self->native = stream;
    });
    Bridge::RegisterField("java.util.zip.GZIPInputStream", "inf",
                          JavaField{[](JavaCall& call) { return JavaValue(Native<GzipStream>(call)->inflaterObject); }, {}});
    Bridge::RegisterInstance("java.util.zip.Inflater", "getBytesRead", [](JavaCall& call) {
        auto stream = Native<std::weak_ptr<GzipStream>>(call)->lock();
        return JavaValue(static_cast<std::int64_t>(stream ? stream->inflater.TotalIn() : 0));
    });
    Bridge::RegisterInstance("java.util.zip.GZIPInputStream", "read", "([BII)I", [](JavaCall& call) {
        auto stream = Native<GzipStream>(call);
        ReadArgs a = ReadArguments(call);
        try {
            // Compressed input may give no output yet, for instance while only the gzip header has
            // arrived, so it keeps feeding until there is something to return. Output beyond the
            // caller's length stays in out and serves the next reads first.
            while (stream->out.empty()) {
                if (stream->innerEnded) return JavaValue(-1);
                JavaByteArray input(static_cast<std::size_t>(stream->size));
                const int n = ReadInner(stream->inner, input, 0, stream->size);
                if (n < 0) {
                    stream->innerEnded = true;
                    stream->inflater.Finish();
                    continue;
                }
                stream->inflater.Feed(std::span<const std::uint8_t>(input.Bytes().data(), static_cast<std::size_t>(n)),
                                      stream->out);
            }
        } catch (const pf::InvalidDataException& e) {
            Throw(std::string("java.util.zip.ZipException: ") + e.what());
        }
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(a.length), stream->out.size());
        std::memcpy(a.buffer.Bytes().data() + a.offset, stream->out.data(), n);
        stream->out.erase(0, n);
        return JavaValue(static_cast<std::int32_t>(n));
    });
}

JavaHttpStack::~JavaHttpStack() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(state_->mutex);
        // The flag is noticed in the connect and read waits. A runnable doing anything else ends
        // in its own time, and the join below waits for it.
        for (auto& thread : state_->javaThreads) thread->interrupted.store(true);
        threads.swap(state_->threads);
    }
    // Joined with the mutex free, because a thread that is finishing may still call handlers that
    // lock it. The bridge is reset only afterwards, as those calls need its registrations.
    for (auto& thread : threads)
        if (thread.joinable()) thread.join();
    Bridge::Reset();
    pf::SystemInfo::Reset();
}

JavaHttpStack::CacheState JavaHttpStack::Cache() const {
    std::lock_guard lock(state_->mutex);
    return state_->cache;
}

// Leaves installs at 0, so a test can tell this cache from one that the code under test installed
// through the bridge.
void JavaHttpStack::PreinstallCache(const std::string& folder, std::int64_t maxSize) {
    std::lock_guard lock(state_->mutex);
    state_->cache.installed = true;
    state_->cache.folder = folder;
    state_->cache.maxSize = maxSize;
    if (!state_->cacheObject) state_->cacheObject = Bridge::NewInstance("android.net.http.HttpResponseCache");
}

std::optional<std::string> JavaHttpStack::SystemProperty(const std::string& name) const {
    std::lock_guard lock(state_->mutex);
    auto it = state_->properties.find(name);
    return it == state_->properties.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::optional<bool> JavaHttpStack::DefaultUseCaches() const {
    std::lock_guard lock(state_->mutex);
    return state_->defaultUseCaches;
}

// Copies the records under the lock, so the result is a snapshot that connections still at work do
// not change.
std::vector<JavaHttpStack::ConnectionRecord> JavaHttpStack::Connections() const {
    std::lock_guard lock(state_->mutex);
    std::vector<ConnectionRecord> out;
    for (const auto& record : state_->connections) out.push_back(*record);
    return out;
}

int JavaHttpStack::ThreadsStarted() const {
    std::lock_guard lock(state_->mutex);
    return static_cast<int>(state_->javaThreads.size());
}

bool JavaHttpStack::AnyThreadAlive() const {
    std::lock_guard lock(state_->mutex);
    return std::any_of(state_->javaThreads.begin(), state_->javaThreads.end(),
                       [](const auto& thread) { return thread->alive.load(); });
}

} // namespace dwtest
