/*
 * Turns states, close codes and opcodes into text, and builds the library's exception so that it
 * holds both a message and a close code, whichever of the two the thrower leaves out.
 */
#include "net/websocket/WebSocketException.h"

namespace Tolvane::WebSocket {

std::string ToString(WebSocketStates state) {
    switch (state) {
    case WebSocketStates::Connecting: return "Connecting";
    case WebSocketStates::Handshaking: return "Handshaking";
    case WebSocketStates::Open: return "Open";
    case WebSocketStates::Closing: return "Closing";
    case WebSocketStates::Closed: return "Closed";
    }
    // The switch has no default, so a value cast from a number outside the enumeration gets here
    // instead of being mistaken for a named one.
    return std::to_string(static_cast<int>(state));
}

std::string ToString(WebSocketStatusCodes code) {
    switch (code) {
    case WebSocketStatusCodes::Normal: return "Normal";
    case WebSocketStatusCodes::GoingAway: return "GoingAway";
    case WebSocketStatusCodes::ProtocolError: return "ProtocolError";
    case WebSocketStatusCodes::Unsupported: return "Unsupported";
    case WebSocketStatusCodes::NoStatus: return "NoStatus";
    case WebSocketStatusCodes::Abnormal: return "Abnormal";
    case WebSocketStatusCodes::InconsistentData: return "InconsistentData";
    case WebSocketStatusCodes::ViolatePolicy: return "ViolatePolicy";
    case WebSocketStatusCodes::TooLarge: return "TooLarge";
    case WebSocketStatusCodes::ClientError: return "ClientError";
    case WebSocketStatusCodes::UncleanClose: return "UncleanClose";
    }
    // Reached by codes a peer may send that have no enumerator: 1012 passes
    // WebSocketCloseFrame::IsValidReceivedCode and comes out as "1012".
    return std::to_string(static_cast<unsigned>(code));
}

std::string ToString(WebSocketOpcodes opcode) {
    switch (opcode) {
    case WebSocketOpcodes::Continuation: return "Continuation";
    case WebSocketOpcodes::Text: return "Text";
    case WebSocketOpcodes::Binary: return "Binary";
    case WebSocketOpcodes::ConnectionClose: return "ConnectionClose";
    case WebSocketOpcodes::Ping: return "Ping";
    case WebSocketOpcodes::Pong: return "Pong";
    }
    return std::to_string(static_cast<unsigned>(opcode));
}

WebSocketException::WebSocketException() : WebSocketException(WebSocketStatusCodes::ClientError) {}

// The base is built before closeCode_, so the name must come from the parameter; the member is not
// set yet at that point.
WebSocketException::WebSocketException(WebSocketStatusCodes closeCode)
    : pf::Exception(ToString(closeCode)), closeCode_(closeCode) {}

// The code given here is what WebSocketCloseFrame later copies from the exception into a close
// frame.
WebSocketException::WebSocketException(const std::string& message)
    : pf::Exception(message), closeCode_(WebSocketStatusCodes::ClientError) {}

WebSocketException::WebSocketException(WebSocketStatusCodes closeCode, const std::string& message)
    : pf::Exception(message), closeCode_(closeCode) {}

} // namespace Tolvane::WebSocket
