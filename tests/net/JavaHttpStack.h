#pragma once
// The Java side of the Android transport for tests: the classes it calls
// through the bridge, registered as handlers that do the real work on this
// machine. "java.net.URL" connections speak HTTP/1.1 over a TCP socket to a
// real peer (the development server on loopback), one request per
// connection, reading the reply as it arrives (Content-Length, chunked or to
// the close) in the manner of Android's HttpURLConnection:
// - header index 0 is the first reply header (not the status line);
// - getInputStream fails for a status of 400 and above, the body is then on
//   getErrorStream;
// - time-outs and Thread.interrupt end a blocking wait with the Java
//   exception's text ("java.net.SocketTimeoutException: ...",
//   "java.io.InterruptedIOException: thread interrupted").
// Threads are real threads running the runnable, joined when the stack goes.
// The response cache and system properties are kept here for tests to read.
//
// Construction resets the bridge and turns on its device mode (the SDK level
// is the device stand-in's, pf::SystemInfo); destruction interrupts and joins
// every thread and resets the bridge and the device again.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dwtest {

class JavaHttpStack {
public:
    JavaHttpStack();
    ~JavaHttpStack();
    JavaHttpStack(const JavaHttpStack&) = delete;
    JavaHttpStack& operator=(const JavaHttpStack&) = delete;

    struct CacheState {
        bool installed = false;
        std::string folder;
        std::int64_t maxSize = 0;
        int installs = 0;
        int closes = 0;
        int deletes = 0;
    };
    CacheState Cache() const;
    // A cache installed before the application runs (another library's).
    void PreinstallCache(const std::string& folder, std::int64_t maxSize);

    std::optional<std::string> SystemProperty(const std::string& name) const;
    // The last value given to a connection's setDefaultUseCaches.
    std::optional<bool> DefaultUseCaches() const;

    // What the connections were set to, one entry per openConnection, in order.
    struct ConnectionRecord {
        std::string url;
        std::string method;
        int connectTimeout = 0;
        int readTimeout = 0;
        std::vector<std::pair<std::string, std::string>> properties;
        bool disconnected = false;
    };
    std::vector<ConnectionRecord> Connections() const;

    int ThreadsStarted() const;
    // True while a thread started through the bridge still runs.
    bool AnyThreadAlive() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace dwtest
