#pragma once
// The two state families of an HTTP request: where the exchange stands, and
// how a finished exchange is judged.
#include <cstdint>
#include <string>

namespace Tolvane::Http {

enum class HttpRequestStates : std::uint16_t {
    Unsent = 0,
    Opened = 1,
    Sending = 2,
    Sent = 3,
    HeaderReceived = 4,
    Loading = 5,
    Retrying = 6,
    Done = 7,
    Aborted = 8,
    Error = 9,
    TimedOut = 10,
};

// There is no value 1.
enum class HttpResultStates : std::uint16_t {
    NotFinished = 0,
    OK = 2,
    Redirected = 3,
    ClientError = 4,
    ServerError = 5,
    Aborted = 6,
    TimedOut = 7,
    Exception = 8,
};

struct HttpRequestStatesExtensions {
    static bool IsFinal(HttpRequestStates state) { return static_cast<std::uint16_t>(state) > 6; }
    static bool IsDone(HttpRequestStates state) { return state == HttpRequestStates::Done; }
};

struct HttpResultStatesExtensions {
    static bool IsOK(HttpResultStates result) { return result == HttpResultStates::OK; }
};

// The enumerator's name ("Done"); the number in decimal for a value without one.
std::string ToString(HttpRequestStates state);
std::string ToString(HttpResultStates result);

} // namespace Tolvane::Http
