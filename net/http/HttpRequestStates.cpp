#include "net/http/HttpRequestStates.h"

namespace Tolvane::Http {

std::string ToString(HttpRequestStates state) {
    switch (state) {
    case HttpRequestStates::Unsent: return "Unsent";
    case HttpRequestStates::Opened: return "Opened";
    case HttpRequestStates::Sending: return "Sending";
    case HttpRequestStates::Sent: return "Sent";
    case HttpRequestStates::HeaderReceived: return "HeaderReceived";
    case HttpRequestStates::Loading: return "Loading";
    case HttpRequestStates::Retrying: return "Retrying";
    case HttpRequestStates::Done: return "Done";
    case HttpRequestStates::Aborted: return "Aborted";
    case HttpRequestStates::Error: return "Error";
    case HttpRequestStates::TimedOut: return "TimedOut";
    }
    return std::to_string(static_cast<unsigned>(state));
}

std::string ToString(HttpResultStates result) {
    switch (result) {
    case HttpResultStates::NotFinished: return "NotFinished";
    case HttpResultStates::OK: return "OK";
    case HttpResultStates::Redirected: return "Redirected";
    case HttpResultStates::ClientError: return "ClientError";
    case HttpResultStates::ServerError: return "ServerError";
    case HttpResultStates::Aborted: return "Aborted";
    case HttpResultStates::TimedOut: return "TimedOut";
    case HttpResultStates::Exception: return "Exception";
    }
    return std::to_string(static_cast<unsigned>(result));
}

} // namespace Tolvane::Http
