/*
 * Builds WebSocket frames from outgoing data or received bytes, writes them in wire form and joins
 * fragmented messages. Create picks the class by opcode; its constructor checks the opcode and
 * calls ReceiveFrom for a view into a shared buffer or ReceiveWhole for a buffer it owns. Both
 * unmask the payload, then decode it at once or, for the first fragment of a message, hold it in
 * incompletePayload. Append then gathers the continuations, and the last one hands the joined
 * bytes to OnFinal. Sending goes through WriteTo, which takes the length from Header, so
 * constructors must set it to match the payload.
 */
#include "net/websocket/WebSocketFrame.h"

#include <algorithm>
#include <cstring>

#include "platform/lib/Utf16.h"

namespace Tolvane::WebSocket {

namespace {

// A view without a copy: it is valid only while the string lives unchanged.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The lenient counterpart of DecodeStrictUtf8, for ping and pong payloads, which may be arbitrary
// bytes and must not fail the connection for not being text.
std::string DecodeUtf8(std::span<const std::uint8_t> bytes) {
    return pf::SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Text to send, as pf::SanitizeUtf8 makes it. Plain ASCII, nearly every
// message the game sends, is checked a word at a time and copied as it is.
std::string SendableUtf8(const std::string& text) {
    const char* p = text.data();
    const std::size_t n = text.size();
    std::size_t i = 0;
    // The mask tests the top bit of each of the eight bytes, so byte order does not matter; memcpy
    // is used because the text need not be aligned. A 20-byte text takes two words here and four
    // single bytes below. One high bit sends the whole text, not just the rest, to the sanitizer.
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, sizeof w);
        if (w & 0x8080808080808080ull) return pf::SanitizeUtf8(text);
    }
    for (; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80) return pf::SanitizeUtf8(text);
    return text;
}

// Received text: valid UTF-8 or InconsistentData (1007).
std::string DecodeStrictUtf8(std::span<const std::uint8_t> bytes) {
    // The payload must be a complete message: a character split between two fragments would be
    // refused if each were checked alone.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!pf::IsValidUtf8(text)) throw WebSocketException(WebSocketStatusCodes::InconsistentData);
    return std::string(text);
}

// The payload length of a received frame, or TooLarge past the message cap.
std::size_t ReceivedLength(const WebSocketFrameHeader& header) {
    // Runs before a payload is touched or copied, so an announced length past the cap costs no
    // memory here.
    const std::size_t n = header.CheckedPayloadLength();
    if (n > WebSocketFrame::MessageLimit()) throw WebSocketException(WebSocketStatusCodes::TooLarge);
    return n;
}

// out[i] = in[i] ^ key[(phase + i) mod 4], eight bytes at a time; out may be in.
void XorWithMaskKey(std::uint8_t* out, const std::uint8_t* in, std::size_t n, const WebSocketFrameHeader::MaskKey& key,
                    std::size_t phase) {
    std::uint8_t turned[8];
    // The key is turned to start at phase and written twice. As 8 is a multiple of 4, the same
    // word fits each block: with phase 2 it holds k2 k3 k0 k1 k2 k3 k0 k1.
    for (std::size_t i = 0; i < 8; ++i) turned[i] = key[(phase + i) & 3];
    std::uint64_t word;
    std::memcpy(&word, turned, sizeof word);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        // Key and data are both loaded by memcpy, so the result is the same in either byte order.
        // The word is read in full before it is stored, which is what lets out and in be the same
        // buffer.
        std::uint64_t v;
        std::memcpy(&v, in + i, sizeof v);
        v ^= word;
        std::memcpy(out + i, &v, sizeof v);
    }
    // i is a multiple of 8 when the tail starts, so i & 7 continues the key without a jump.
    for (; i < n; ++i) out[i] = in[i] ^ turned[i & 7];
}

// At most `limit` bytes of valid UTF-8, never splitting a character.
std::string CutUtf8(std::string text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // text[end] is the first byte to be dropped. While it is a continuation byte (10xxxxxx) the
    // cut would split a character, so it moves back to that character's lead byte. With limit 4
    // and "abc" followed by a two-byte character, text[4] is a continuation byte and text[3] the
    // lead, so "abc" remains. This relies on the input being valid UTF-8 already.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

} // namespace

// Defined here because the frame owns continuation frames through unique_ptr, and their class,
// derived from this one, is still incomplete inside this class's definition.
WebSocketFrame::~WebSocketFrame() = default;

// The limit is inclusive: callers compare with >, so a message of exactly this size passes.
std::uint64_t WebSocketFrame::MessageLimit() {
    return std::min<std::uint64_t>(MaxMessageBytes, WebSocketFrameHeader::MaxPayloadLength - 1);
}

// Cannot fire through Create, which chooses the class by the same opcode; it guards constructors
// called directly with a header of another kind. Made from a message alone, the error carries
// ClientError.
void WebSocketFrame::CheckOpcode(const WebSocketFrameHeader& header, WebSocketOpcodes expected) {
    if (header.Opcode != expected) throw WebSocketException("Invalid opcode");
}

// The payload starts at offset in the caller's buffer. It may be unmasked in place there, so those
// bytes must not be read as wire data again.
std::unique_ptr<WebSocketFrame> WebSocketFrame::Create(const WebSocketFrameHeader& header,
                                                       std::span<std::uint8_t> buffer, std::size_t offset) {
    switch (header.Opcode) {
    case WebSocketOpcodes::Continuation: return std::make_unique<WebSocketContinuationFrame>(header, buffer, offset);
    case WebSocketOpcodes::Text: return std::make_unique<WebSocketTextFrame>(header, buffer, offset);
    case WebSocketOpcodes::Binary: return std::make_unique<WebSocketBinaryFrame>(header, buffer, offset);
    case WebSocketOpcodes::ConnectionClose: return std::make_unique<WebSocketCloseFrame>(header, buffer, offset);
    case WebSocketOpcodes::Ping: return std::make_unique<WebSocketPingFrame>(header, buffer, offset);
    case WebSocketOpcodes::Pong: return std::make_unique<WebSocketPongFrame>(header, buffer, offset);
    }
    // An opcode is a cast wire number, so a value such as 3 matches no case and ends here.
    throw WebSocketException(WebSocketStatusCodes::Unsupported);
}

// For a payload collected in a buffer of its own: ownership passes to the frame, so a binary
// message can keep the storage without copying it.
std::unique_ptr<WebSocketFrame> WebSocketFrame::Create(const WebSocketFrameHeader& header, Bytes buffer) {
    switch (header.Opcode) {
    case WebSocketOpcodes::Continuation: return std::make_unique<WebSocketContinuationFrame>(header, std::move(buffer));
    case WebSocketOpcodes::Text: return std::make_unique<WebSocketTextFrame>(header, std::move(buffer));
    case WebSocketOpcodes::Binary: return std::make_unique<WebSocketBinaryFrame>(header, std::move(buffer));
    case WebSocketOpcodes::ConnectionClose: return std::make_unique<WebSocketCloseFrame>(header, std::move(buffer));
    case WebSocketOpcodes::Ping: return std::make_unique<WebSocketPingFrame>(header, std::move(buffer));
    case WebSocketOpcodes::Pong: return std::make_unique<WebSocketPongFrame>(header, std::move(buffer));
    }
    throw WebSocketException(WebSocketStatusCodes::Unsupported);
}

// Appends to whatever the stream already holds. The parts together form one payload, and
// Header.PayloadLength must already equal their sum.
void WebSocketFrame::WriteTo(Bytes& stream, std::initializer_list<std::span<const std::uint8_t>> payloads) const {
    std::uint8_t raw[WebSocketFrameHeader::MaxHeaderLength];
    const std::size_t rawLength = Header.WriteRawHeader(raw);
    std::size_t total = rawLength;
    for (auto part : payloads) total += part.size();
    std::size_t at = stream.size();
    // Grown once for header and payload together; the data pointer is taken only afterwards
    // because resizing may move the storage.
    stream.resize(at + total);
    std::uint8_t* out = stream.data();
    std::memcpy(out + at, raw, rawLength);
    at += rawLength;
    // The mask runs on over the parts as if they were one block. In a close frame the code takes
    // key bytes 0 and 1, so the reason starts at phase 2; restarting at 0 would garble it for the
    // receiver.
    std::size_t phase = 0;
    for (auto part : payloads) {
        // An empty part may have a null data pointer, which memcpy must not be given even for zero
        // bytes.
        if (part.empty()) continue;
        if (Header.Mask)
            XorWithMaskKey(out + at, part.data(), part.size(), *Header.Mask, phase);
        else
            std::memcpy(out + at, part.data(), part.size());
        at += part.size();
        phase += part.size();
    }
}

// The offset must be the first byte of the payload, because the key starts at phase 0. XOR undoes
// itself, so a second call on the same bytes would mask them again.
void WebSocketFrame::Unmask(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) const {
    if (!Header.Mask) return;
    // Compared by subtraction, since offset + count could wrap around and pass.
    if (offset > buffer.size() || count > buffer.size() - offset)
        throw pf::ArgumentOutOfRangeException("WebSocketFrame.Unmask: range exceeds the buffer");
    std::uint8_t* p = buffer.data() + offset;
    XorWithMaskKey(p, p, count, *Header.Mask, 0);
}

void WebSocketFrame::ReceiveFrom(std::span<std::uint8_t> buffer, std::size_t offset) {
    const std::size_t n = ReceivedLength(Header);
    if (offset > buffer.size() || n > buffer.size() - offset)
        throw pf::ArgumentOutOfRangeException("WebSocketFrame: the payload runs past the buffer");
    // A continuation is decoded even when it is not final: its bytes have no meaning of their own
    // and just go into Data for Append to join.
    if (Header.Final || Opcode() == WebSocketOpcodes::Continuation) {
        Unmask(buffer, offset, n);
        Decode(buffer.subspan(offset, n));
    } else {
        // The first fragment of a longer message is copied, because the shared buffer is not this
        // frame's to keep until the rest arrives. Nothing is decoded yet, so a text frame's Text
        // stays empty until then.
        incompletePayload.assign(buffer.begin() + static_cast<std::ptrdiff_t>(offset),
                                 buffer.begin() + static_cast<std::ptrdiff_t>(offset + n));
        Unmask(incompletePayload, 0, n);
    }
}

void WebSocketFrame::ReceiveWhole(Bytes buffer) {
    const std::size_t n = ReceivedLength(Header);
    // The size must match exactly: unlike ReceiveFrom, this takes the entire buffer as the
    // payload.
    if (buffer.size() != n)
        throw pf::ArgumentException("WebSocketFrame: the payload buffer does not match the header's length");
    if (Header.Final || Opcode() == WebSocketOpcodes::Continuation) {
        // True tells OnFinal that the bytes are still masked as received; Append passes false.
        OnFinal(std::move(buffer), true);
    } else {
        Unmask(buffer, 0, n);
        incompletePayload = std::move(buffer);
    }
}

// Called on the message's first frame, once for each continuation in order of arrival. The
// fragment must not be null, and its Data is already unmasked.
void WebSocketFrame::Append(std::unique_ptr<WebSocketContinuationFrame> frame) {
    Header.Add(frame->Header);
    // Counted at every fragment: non-final fragments are kept until the last
    // one, so waiting for it to check the sum would let them pile up unbounded.
    if (static_cast<std::uint64_t>(Header.PayloadLength) > MessageLimit())
        throw WebSocketException(WebSocketStatusCodes::TooLarge);
    continuationFrames.push_back(std::move(frame));
    if (!Header.Final) return;
    // Adds up the bytes really held, which size the joined buffer and become the message's length:
    // "Hel" and "lo" give 3 + 2 = 5.
    std::uint64_t total = incompletePayload.size();
    for (const auto& part : continuationFrames) total += part->Data.size();
    if (total > MessageLimit()) throw WebSocketException(WebSocketStatusCodes::TooLarge);
    Bytes joined;
    joined.reserve(static_cast<std::size_t>(total));
    joined.insert(joined.end(), incompletePayload.begin(), incompletePayload.end());
    for (const auto& part : continuationFrames) joined.insert(joined.end(), part->Data.begin(), part->Data.end());
    Header.PayloadLength = static_cast<std::int64_t>(total);
    // Each fragment was unmasked with its own key on arrival, so another pass with this header's
    // key would scramble the text. Strict UTF-8 checking also happens only now, on the joined
    // bytes.
    OnFinal(std::move(joined), false);
    // Assigning an empty buffer, unlike clear(), lets go of the storage, so the message is not
    // held twice.
    incompletePayload = Bytes();
    continuationFrames.clear();
}

// --- text ---

WebSocketTextFrame::WebSocketTextFrame(const std::string& text)
    : WebSocketFrame(WebSocketFrameHeader(true, WebSocketOpcodes::Text, 0)), Text(SendableUtf8(text)) {
    // Set after Text exists, because the length counts the bytes of the sanitized text, which need
    // not equal those of the argument.
    Header.PayloadLength = static_cast<std::int64_t>(Text.size());
}

WebSocketTextFrame::WebSocketTextFrame(const WebSocketFrameHeader& header, std::span<std::uint8_t> buffer,
                                       std::size_t offset)
    : WebSocketFrame(header) {
    CheckOpcode(header, WebSocketOpcodes::Text);
    // Called from this constructor's body, not the base's, because the virtual Decode reaches this
    // class only once the base part is complete.
    ReceiveFrom(buffer, offset);
}

WebSocketTextFrame::WebSocketTextFrame(const WebSocketFrameHeader& header, Bytes buffer) : WebSocketFrame(header) {
    CheckOpcode(header, WebSocketOpcodes::Text);
    ReceiveWhole(std::move(buffer));
}

void WebSocketTextFrame::WriteTo(Bytes& stream) const { WebSocketFrame::WriteTo(stream, {AsBytes(Text)}); }

void WebSocketTextFrame::OnFinal(Bytes payload, bool unmask) {
    if (unmask) Unmask(payload, 0, payload.size());
    Decode(payload);
}

void WebSocketTextFrame::Decode(std::span<const std::uint8_t> payload) { Text = DecodeStrictUtf8(payload); }

// --- binary ---

WebSocketBinaryFrame::WebSocketBinaryFrame(Bytes data)
    : WebSocketFrame(WebSocketFrameHeader(true, WebSocketOpcodes::Binary, static_cast<std::int64_t>(data.size()))),
      Data(std::move(data)) {}

WebSocketBinaryFrame::WebSocketBinaryFrame(const WebSocketFrameHeader& header, std::span<std::uint8_t> buffer,
                                           std::size_t offset)
    : WebSocketFrame(header) {
    CheckOpcode(header, WebSocketOpcodes::Binary);
    ReceiveFrom(buffer, offset);
}

WebSocketBinaryFrame::WebSocketBinaryFrame(const WebSocketFrameHeader& header, Bytes buffer) : WebSocketFrame(header) {
    CheckOpcode(header, WebSocketOpcodes::Binary);
    ReceiveWhole(std::move(buffer));
}

void WebSocketBinaryFrame::WriteTo(Bytes& stream) const { WebSocketFrame::WriteTo(stream, {Data}); }

// Keeps the buffer itself, so a large message is not copied again; Decode has to copy because its
// view belongs to the caller.
void WebSocketBinaryFrame::OnFinal(Bytes payload, bool unmask) {
    if (unmask) Unmask(payload, 0, payload.size());
    Data = std::move(payload);
}

void WebSocketBinaryFrame::Decode(std::span<const std::uint8_t> payload) { Data.assign(payload.begin(), payload.end()); }

// --- continuation ---

WebSocketContinuationFrame::WebSocketContinuationFrame(Bytes data, bool final)
    : WebSocketFrame(
          WebSocketFrameHeader(final, WebSocketOpcodes::Continuation, static_cast<std::int64_t>(data.size()))),
      Data(std::move(data)) {}

WebSocketContinuationFrame::WebSocketContinuationFrame(const WebSocketFrameHeader& header,
                                                       std::span<std::uint8_t> buffer, std::size_t offset)
    : WebSocketFrame(header) {
    CheckOpcode(header, WebSocketOpcodes::Continuation);
    ReceiveFrom(buffer, offset);
}

WebSocketContinuationFrame::WebSocketContinuationFrame(const WebSocketFrameHeader& header, Bytes buffer)
    : WebSocketFrame(header) {
    CheckOpcode(header, WebSocketOpcodes::Continuation);
    ReceiveWhole(std::move(buffer));
}

void WebSocketContinuationFrame::WriteTo(Bytes& stream) const { WebSocketFrame::WriteTo(stream, {Data}); }

void WebSocketContinuationFrame::OnFinal(Bytes payload, bool unmask) {
    // False comes only from Append, which would mean a continuation was used as the start of a
    // message.
    if (!unmask) throw WebSocketException(WebSocketStatusCodes::ProtocolError);
    Unmask(payload, 0, payload.size());
    Data = std::move(payload);
}

void WebSocketContinuationFrame::Decode(std::span<const std::uint8_t> payload) {
    Data.assign(payload.begin(), payload.end());
}

// --- close ---

WebSocketCloseFrame::WebSocketCloseFrame() : WebSocketCloseFrame(WebSocketStatusCodes::Normal, "Normal Close") {}

// This is how an error becomes the close frame sent for it: the message travels as the reason, cut
// to MaxReasonBytes if it is longer.
WebSocketCloseFrame::WebSocketCloseFrame(const WebSocketException& exception)
    : WebSocketCloseFrame(exception.CloseCode(), exception.Message()) {}

WebSocketCloseFrame::WebSocketCloseFrame(WebSocketStatusCodes statusCode, const std::string& reason)
    : WebSocketFrame(WebSocketFrameHeader(true, WebSocketOpcodes::ConnectionClose, 0)), StatusCode(statusCode),
      Reason(CutUtf8(pf::SanitizeUtf8(reason), MaxReasonBytes)) {
    // Two bytes for the status code, then the reason as cut: "Normal Close" gives 2 + 12 = 14. The
    // reason is sanitized before it is cut, so the limit holds for the bytes that are sent.
    Header.PayloadLength = static_cast<std::int64_t>(2 + Reason.size());
}

WebSocketCloseFrame::WebSocketCloseFrame(const WebSocketFrameHeader& header, std::span<std::uint8_t> buffer,
                                         std::size_t offset)
    : WebSocketFrame(header) {
    CheckOpcode(header, WebSocketOpcodes::ConnectionClose);
    ReceiveFrom(buffer, offset);
}

WebSocketCloseFrame::WebSocketCloseFrame(const WebSocketFrameHeader& header, Bytes buffer) : WebSocketFrame(header) {
    CheckOpcode(header, WebSocketOpcodes::ConnectionClose);
    ReceiveWhole(std::move(buffer));
}

void WebSocketCloseFrame::WriteTo(Bytes& stream) const {
    const auto code = static_cast<std::uint16_t>(StatusCode);
    // High byte first, as the protocol sends numbers: 1000 is 0x03E8 and goes out as 03 E8.
    const std::uint8_t codeBytes[2] = {static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code)};
    WebSocketFrame::WriteTo(stream, {std::span<const std::uint8_t>(codeBytes), AsBytes(Reason)});
}

void WebSocketCloseFrame::OnFinal(Bytes payload, bool unmask) {
    if (unmask) Unmask(payload, 0, payload.size());
    Decode(payload);
}

void WebSocketCloseFrame::Decode(std::span<const std::uint8_t> payload) {
    // An empty payload is a valid close without a code. NoStatus records that locally; a peer that
    // actually sent 1005 would be refused below.
    if (payload.size() < 2) {
        StatusCode = WebSocketStatusCodes::NoStatus;
        Reason.clear();
        return;
    }
    // Bytes 03 E9 give 3 * 256 + 233 = 1001, GoingAway.
    const auto code = static_cast<std::uint16_t>((payload[0] << 8) | payload[1]);
    if (!IsValidReceivedCode(code)) throw WebSocketException(WebSocketStatusCodes::ProtocolError);
    // The code may have no enumerator, such as 3000; the enumeration's fixed 16-bit type can still
    // hold it.
    StatusCode = static_cast<WebSocketStatusCodes>(code);
    Reason = payload.size() == 2 ? std::string() : DecodeStrictUtf8(payload.subspan(2));
}

bool WebSocketCloseFrame::IsValidReceivedCode(std::uint16_t code) {
    // 1004 is reserved, 1005, 1006 and 1015 stand for "no code", "dropped" and
    // "TLS failed" in reports and never travel in a frame.
    if (code >= 1000 && code <= 1003) return true;
    // Wider than the enumeration: 1010 to 1014 are accepted although they have no name there.
    if (code >= 1007 && code <= 1014) return true;
    // Takes in this library's own 4000 and 4001. Everything else, such as 0, 999, 2000 or 5000, is
    // refused.
    return code >= 3000 && code <= 4999;
}

// --- ping and pong ---

namespace {
Bytes CheckedControlPayload(Bytes data) {
    // Longer payloads would need the extended length field, which control frames may not use.
    if (data.size() > 125) throw pf::ArgumentException("A ping carries at most 125 payload bytes");
    return data;
}
} // namespace

WebSocketPingFrame::WebSocketPingFrame(const std::string& text_)
    : WebSocketPingFrame([&] {
          const std::string clean = pf::SanitizeUtf8(text_);
          return Bytes(clean.begin(), clean.end());
      }()) {
    // A delegating constructor cannot initialize members itself, so the cached text is set here.
    // The constructor it delegates to has applied the 125-byte limit to the sanitized bytes.
    text = pf::SanitizeUtf8(text_);
}

WebSocketPingFrame::WebSocketPingFrame(Bytes data)
    : WebSocketBinaryFrame(Unchecked{}, WebSocketFrameHeader(true, WebSocketOpcodes::Ping, 0)) {
    // Data belongs to the base class, so it can only be assigned in the body; the length is filled
    // in once the size has passed the check.
    Data = CheckedControlPayload(std::move(data));
    Header.PayloadLength = static_cast<std::int64_t>(Data.size());
}

WebSocketPingFrame::WebSocketPingFrame(const WebSocketFrameHeader& header, std::span<std::uint8_t> buffer,
                                       std::size_t offset)
    : WebSocketBinaryFrame(Unchecked{}, header) {
    // The binary frame's own header constructor would reject this opcode, so the base is built
    // through Unchecked and the checking and reading are done here.
    CheckOpcode(header, WebSocketOpcodes::Ping);
    ReceiveFrom(buffer, offset);
}

WebSocketPingFrame::WebSocketPingFrame(const WebSocketFrameHeader& header, Bytes buffer)
    : WebSocketBinaryFrame(Unchecked{}, header) {
    CheckOpcode(header, WebSocketOpcodes::Ping);
    ReceiveWhole(std::move(buffer));
}

const std::string& WebSocketPingFrame::Text() {
    // Decoded on first use and then kept, so later changes to Data do not show. A text that
    // decoded to nothing counts as cached too.
    if (!text && Header.Final) text = DecodeUtf8(Data);
    // Static, so that the returned reference stays valid when there is no text to give.
    static const std::string empty;
    return text ? *text : empty;
}

WebSocketPongFrame::WebSocketPongFrame(const WebSocketPingFrame& ping)
    : WebSocketBinaryFrame(Unchecked{}, WebSocketFrameHeader(true, WebSocketOpcodes::Pong,
                                                             static_cast<std::int64_t>(ping.Data.size()))) {
    // Echoes the ping's unmasked bytes under a fresh header, so nothing of the ping's own mask is
    // carried over.
    Data = ping.Data;
}

WebSocketPongFrame::WebSocketPongFrame(const WebSocketFrameHeader& header, std::span<std::uint8_t> buffer,
                                       std::size_t offset)
    : WebSocketBinaryFrame(Unchecked{}, header) {
    CheckOpcode(header, WebSocketOpcodes::Pong);
    ReceiveFrom(buffer, offset);
}

WebSocketPongFrame::WebSocketPongFrame(const WebSocketFrameHeader& header, Bytes buffer)
    : WebSocketBinaryFrame(Unchecked{}, header) {
    CheckOpcode(header, WebSocketOpcodes::Pong);
    ReceiveWhole(std::move(buffer));
}

const std::string& WebSocketPongFrame::Text() {
    // Cached as in the ping frame; a pong that is not final gives the empty string.
    if (!text && Header.Final) text = DecodeUtf8(Data);
    static const std::string empty;
    return text ? *text : empty;
}

} // namespace Tolvane::WebSocket
