#pragma once
// The frame family, one class per opcode. A frame is either built for sending
// (it writes itself, masked, with WriteTo) or built from received bytes (it
// unmasks and decodes its payload). A fragmented message is joined on the
// object of its first fragment when the final continuation arrives.
//
// Decided:
// - Text handed to a text frame, a ping or a close reason is UTF-8; invalid
//   sequences are replaced by U+FFFD before sending, as .NET's UTF-8 encoder
//   replaces lone surrogates, so a peer never sees invalid UTF-8.
// - Control frames may carry at most 125 payload bytes: a ping of more is
//   pf::ArgumentException, and a close reason is cut, at a character boundary,
//   to the 123 bytes that fit beside the code.
// - Received text and close reasons must be valid UTF-8; anything else is
//   WebSocketException(InconsistentData), since RFC 6455 (section 8.1) fails
//   the connection on it rather than letting a replaced text through.
// - A received close code that may not be sent (RFC 6455, section 7.4: below
//   1000, 1004-1006, 1015, the unassigned 1016-2999, 5000 and up) is
//   WebSocketException(ProtocolError).
// - A received payload, alone or joined from fragments, may be at most
//   MaxMessageBytes long (TooLarge past it). Fragments are counted as they are
//   appended, so a message that never ends is refused once it passes the cap.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "net/websocket/WebSocketFrameHeader.h"

namespace Tolvane::WebSocket {

class WebSocketContinuationFrame;

using Bytes = std::vector<std::uint8_t>;

class WebSocketFrame {
public:
    virtual ~WebSocketFrame();

    // The largest message received, one frame or the sum of its fragments: far
    // beyond any message the game's servers send. Tests lower it.
    static inline std::size_t MaxMessageBytes = std::size_t(64) << 20;
    // MaxMessageBytes, held under the 2^31 that no payload may reach.
    static std::uint64_t MessageLimit();

    WebSocketFrameHeader Header;

    virtual WebSocketOpcodes Opcode() const = 0;
    // Appends the header and the (masked) payload to the stream.
    virtual void WriteTo(Bytes& stream) const = 0;
    // Completes the frame from a buffer that holds exactly its payload.
    virtual void OnFinal(Bytes payload, bool unmask) = 0;

    // The frame of the header's opcode, from the payload at `offset` in `buffer`
    // (unmasked there in place) or from a buffer that is exactly the payload.
    // An unknown opcode is WebSocketException(Unsupported); a payload that would
    // run past the buffer is pf::ArgumentOutOfRangeException.
    static std::unique_ptr<WebSocketFrame> Create(const WebSocketFrameHeader& header, std::span<std::uint8_t> buffer,
                                                  std::size_t offset);
    static std::unique_ptr<WebSocketFrame> Create(const WebSocketFrameHeader& header, Bytes buffer);

    // Header, then the parts in order, masked as one run when there is a key.
    void WriteTo(Bytes& stream, std::initializer_list<std::span<const std::uint8_t>> payloads) const;
    // XOR in place with key byte (i - offset) mod 4; nothing without a key.
    void Unmask(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) const;
    // Adds a continuation frame to this first fragment; joins at the final one.
    // TooLarge when the fragments so far pass MessageLimit().
    void Append(std::unique_ptr<WebSocketContinuationFrame> frame);

protected:
    explicit WebSocketFrame(const WebSocketFrameHeader& header) : Header(header) {}
    static void CheckOpcode(const WebSocketFrameHeader& header, WebSocketOpcodes expected);

    // Receiving: completes a final frame (or stores a first fragment) from the buffer.
    void ReceiveFrom(std::span<std::uint8_t> buffer, std::size_t offset);
    void ReceiveWhole(Bytes buffer);
    // Decodes a final payload that stays owned by the caller (copied as needed).
    virtual void Decode(std::span<const std::uint8_t> payload) = 0;

    Bytes incompletePayload;
    std::vector<std::unique_ptr<WebSocketContinuationFrame>> continuationFrames;
};

class WebSocketTextFrame : public WebSocketFrame {
public:
    explicit WebSocketTextFrame(const std::string& text);
    WebSocketTextFrame(const WebSocketFrameHeader& header, std::span<std::uint8_t> buffer, std::size_t offset);
    WebSocketTextFrame(const WebSocketFrameHeader& header, Bytes buffer);

    std::string Text;

    WebSocketOpcodes Opcode() const override { return WebSocketOpcodes::Text; }
    void WriteTo(Bytes& stream) const override;
    void OnFinal(Bytes payload, bool unmask) override;

protected:
    void Decode(std::span<const std::uint8_t> payload) override;
};

class WebSocketBinaryFrame : public WebSocketFrame {
public:
    explicit WebSocketBinaryFrame(Bytes data);
    WebSocketBinaryFrame(const WebSocketFrameHeader& header, std::span<std::uint8_t> buffer, std::size_t offset);
    WebSocketBinaryFrame(const WebSocketFrameHeader& header, Bytes buffer);

    Bytes Data;

    WebSocketOpcodes Opcode() const override { return WebSocketOpcodes::Binary; }
    void WriteTo(Bytes& stream) const override;
    void OnFinal(Bytes payload, bool unmask) override;

protected:
    struct Unchecked {};
    WebSocketBinaryFrame(Unchecked, const WebSocketFrameHeader& header) : WebSocketFrame(header) {}
    void Decode(std::span<const std::uint8_t> payload) override;
};

class WebSocketContinuationFrame : public WebSocketFrame {
public:
    explicit WebSocketContinuationFrame(Bytes data, bool final = true);
    WebSocketContinuationFrame(const WebSocketFrameHeader& header, std::span<std::uint8_t> buffer, std::size_t offset);
    WebSocketContinuationFrame(const WebSocketFrameHeader& header, Bytes buffer);

    Bytes Data;

    WebSocketOpcodes Opcode() const override { return WebSocketOpcodes::Continuation; }
    void WriteTo(Bytes& stream) const override;
    // Unmasking false means this frame would start a message: ProtocolError.
    void OnFinal(Bytes payload, bool unmask) override;

protected:
    void Decode(std::span<const std::uint8_t> payload) override;
};

class WebSocketCloseFrame : public WebSocketFrame {
public:
    WebSocketCloseFrame();  // Normal, "Normal Close"
    explicit WebSocketCloseFrame(const WebSocketException& exception);
    WebSocketCloseFrame(WebSocketStatusCodes statusCode, const std::string& reason);
    WebSocketCloseFrame(const WebSocketFrameHeader& header, std::span<std::uint8_t> buffer, std::size_t offset);
    WebSocketCloseFrame(const WebSocketFrameHeader& header, Bytes buffer);

    static constexpr std::size_t MaxReasonBytes = 123;
    // A code a peer may send in a close frame (RFC 6455, section 7.4, and the
    // codes 1012-1014 registered since with IANA).
    static bool IsValidReceivedCode(std::uint16_t code);

    WebSocketStatusCodes StatusCode = WebSocketStatusCodes::NoStatus;
    std::string Reason;

    WebSocketOpcodes Opcode() const override { return WebSocketOpcodes::ConnectionClose; }
    void WriteTo(Bytes& stream) const override;
    void OnFinal(Bytes payload, bool unmask) override;

protected:
    void Decode(std::span<const std::uint8_t> payload) override;
};

class WebSocketPingFrame : public WebSocketBinaryFrame {
public:
    explicit WebSocketPingFrame(const std::string& text);
    explicit WebSocketPingFrame(Bytes data);
    WebSocketPingFrame(const WebSocketFrameHeader& header, std::span<std::uint8_t> buffer, std::size_t offset);
    WebSocketPingFrame(const WebSocketFrameHeader& header, Bytes buffer);

    WebSocketOpcodes Opcode() const override { return WebSocketOpcodes::Ping; }
    // The text it was made from, or the payload decoded as UTF-8 (cached).
    const std::string& Text();

private:
    std::optional<std::string> text;
};

class WebSocketPongFrame : public WebSocketBinaryFrame {
public:
    explicit WebSocketPongFrame(const WebSocketPingFrame& ping);
    WebSocketPongFrame(const WebSocketFrameHeader& header, std::span<std::uint8_t> buffer, std::size_t offset);
    WebSocketPongFrame(const WebSocketFrameHeader& header, Bytes buffer);

    WebSocketOpcodes Opcode() const override { return WebSocketOpcodes::Pong; }
    const std::string& Text();

private:
    std::optional<std::string> text;
};

} // namespace Tolvane::WebSocket
