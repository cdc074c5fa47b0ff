#pragma once
// The WebSocket library's enumerations and its error type.
#include <cstdint>
#include <string>

#include "platform/lib/Exceptions.h"

namespace Tolvane::WebSocket {

enum class WebSocketStates : std::int16_t { Connecting = 0, Handshaking = 1, Open = 2, Closing = 3, Closed = 4 };

struct WebSocketStatesExtension {
    static bool IsOpen(WebSocketStates state) { return state == WebSocketStates::Open; }
};

// Close status codes; the 4000 range is this library's own.
enum class WebSocketStatusCodes : std::uint16_t {
    Normal = 1000,
    GoingAway = 1001,
    ProtocolError = 1002,
    Unsupported = 1003,
    NoStatus = 1005,
    Abnormal = 1006,
    InconsistentData = 1007,
    ViolatePolicy = 1008,
    TooLarge = 1009,
    ClientError = 4000,    // an error made without a code of its own
    UncleanClose = 4001,   // the connection ended without a close frame
};

enum class WebSocketOpcodes : std::uint8_t {
    Continuation = 0,
    Text = 1,
    Binary = 2,
    ConnectionClose = 8,
    Ping = 9,
    Pong = 10,
};

// Enumeration names; a value without a name gives its digits.
std::string ToString(WebSocketStates state);
std::string ToString(WebSocketStatusCodes code);
std::string ToString(WebSocketOpcodes opcode);

// The message of an error made from a close code alone is the code's name.
// An error made from a message alone carries ClientError: a ping left
// unanswered is one of those, so its close frame goes out with 4000.
class WebSocketException : public pf::Exception {
public:
    WebSocketException();
    explicit WebSocketException(WebSocketStatusCodes closeCode);
    explicit WebSocketException(const std::string& message);
    WebSocketException(WebSocketStatusCodes closeCode, const std::string& message);

    const char* TypeName() const noexcept override { return "Tolvane.WebSocket.WebSocketException"; }
    WebSocketStatusCodes CloseCode() const { return closeCode_; }

private:
    WebSocketStatusCodes closeCode_;
};

} // namespace Tolvane::WebSocket
