#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <set>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "net/websocket/WebSocketFrame.h"
#include "platform/lib/Random.h"
#include "platform/lib/Utf16.h"

using namespace Tolvane::WebSocket;

namespace {

// Scripted mask source: each draw gives the next bytes of 1, 2, 3, ...
class ScriptedMasks {
public:
    ScriptedMasks() {
        pf::StrongRandom::SetSourceForTesting([this](std::span<std::uint8_t> out) {
            ++draws;
            for (auto& b : out) b = ++next;
        });
    }
    ~ScriptedMasks() { pf::StrongRandom::SetSourceForTesting({}); }
    int draws = 0;
    std::uint8_t next = 0;
};

Bytes Serialise(const WebSocketFrame& frame) {
    Bytes out;
    frame.WriteTo(out);
    return out;
}

// Parses one serialised frame back as the receive path does.
std::unique_ptr<WebSocketFrame> Reparse(Bytes wire) {
    auto header = WebSocketFrameHeader::TryGet(wire, 0, wire.size());
    EXPECT_TRUE(header.has_value());
    return WebSocketFrame::Create(*header, wire, static_cast<std::size_t>(header->Length()));
}

} // namespace

TEST(WebSocketFrameHeaderTest, LengthFormsAtTheBorders) {
    struct Case {
        std::int64_t length;
        std::uint8_t code;
        int plain;
    };
    for (const Case c : {Case{0, 0, 2}, Case{125, 125, 2}, Case{126, 126, 4}, Case{65535, 126, 4},
                         Case{65536, 127, 10}, Case{(1LL << 31) - 1, 127, 10}}) {
        SCOPED_TRACE(c.length);
        for (bool masked : {false, true}) {
            std::optional<WebSocketFrameHeader::MaskKey> mask;
            if (masked) mask = WebSocketFrameHeader::MaskKey{9, 8, 7, 6};
            WebSocketFrameHeader h(true, WebSocketOpcodes::Binary, c.length, mask);
            const Bytes raw = h.RawHeader();
            ASSERT_EQ(static_cast<int>(raw.size()), c.plain + (masked ? 4 : 0));
            EXPECT_EQ(h.Length(), static_cast<int>(raw.size()));
            EXPECT_EQ(raw[0], 0x82);
            EXPECT_EQ(raw[1], c.code | (masked ? 0x80 : 0));
            auto back = WebSocketFrameHeader::TryGet(raw, 0, raw.size());
            ASSERT_TRUE(back);
            EXPECT_EQ(back->PayloadLength, c.length);
            EXPECT_EQ(back->Mask, mask);
            EXPECT_TRUE(back->Final);
            // One byte short of the whole header is not yet a header.
            EXPECT_FALSE(WebSocketFrameHeader::TryGet(raw, 0, raw.size() - 1));
        }
    }
}

TEST(WebSocketFrameHeaderTest, ReadsBigEndianLengthsAndKeepsReservedBitsApart) {
    const Bytes raw = {0xF1, 0x7E, 0x01, 0x02};  // FIN, all three reserved bits, text; 16-bit length 258
    auto h = WebSocketFrameHeader::TryGet(raw, 0, raw.size());
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->Final);
    EXPECT_EQ(h->Opcode, WebSocketOpcodes::Text);
    EXPECT_EQ(h->PayloadLength, 258);
    EXPECT_FALSE(h->Mask);
    EXPECT_EQ(h->Reserved, 7);
    for (std::uint8_t bit : {0x40, 0x20, 0x10}) {
        const Bytes one = {static_cast<std::uint8_t>(0x82 | bit), 0x00};
        EXPECT_EQ(WebSocketFrameHeader::TryGet(one, 0, one.size())->Reserved, bit >> 4);
    }
    // Reserved bits are never written.
    EXPECT_EQ(h->RawHeader()[0], 0x81);
    EXPECT_EQ(h->ToString(), "WebSocketFrameHeader: final=True, opcode=Text, payload-length=258, mask=null");
    WebSocketFrameHeader masked(false, WebSocketOpcodes::Ping, 3, WebSocketFrameHeader::MaskKey{0x0A, 0xFF, 0, 1});
    EXPECT_EQ(masked.ToString(), "WebSocketFrameHeader: final=False, opcode=Ping, payload-length=3, mask=0A-FF-00-01");
    EXPECT_THROW(WebSocketFrameHeader::TryGet(raw, 2, 3), pf::ArgumentOutOfRangeException);
}

TEST(WebSocketFrameHeaderTest, LengthsOfTwoGibibytesOrWithTheTopBitAreTooLarge) {
    for (std::uint64_t wireLength : {std::uint64_t(1) << 31, std::uint64_t(1) << 63, ~std::uint64_t(0)}) {
        Bytes raw = {0x82, 0x7F};
        for (int shift = 56; shift >= 0; shift -= 8) raw.push_back(static_cast<std::uint8_t>(wireLength >> shift));
        auto h = WebSocketFrameHeader::TryGet(raw, 0, raw.size());
        ASSERT_TRUE(h);
        try {
            h->CheckedPayloadLength();
            ADD_FAILURE() << "length " << wireLength << " accepted";
        } catch (const WebSocketException& e) {
            EXPECT_EQ(e.CloseCode(), WebSocketStatusCodes::TooLarge);
            EXPECT_STREQ(e.what(), "TooLarge");
        }
        EXPECT_THROW(WebSocketFrame::Create(*h, Bytes()), WebSocketException);
    }
}

TEST(WebSocketFrameTest, MaskingRoundTripsTextAndBinaryAcrossLengthForms) {
    for (std::size_t n : {0u, 1u, 125u, 126u, 65535u, 65536u}) {
        SCOPED_TRACE(n);
        std::string text;
        for (std::size_t i = 0; i < n; ++i) text += static_cast<char>('a' + i % 26);
        WebSocketTextFrame out(text);
        ASSERT_TRUE(out.Header.Mask);
        Bytes wire = Serialise(out);
        ASSERT_EQ(wire.size(), static_cast<std::size_t>(out.Header.Length()) + n);
        if (n >= 4) {
            EXPECT_NE(0, std::memcmp(wire.data() + out.Header.Length(), text.data(), 4)) << "payload not masked";
        }
        auto in = Reparse(wire);
        EXPECT_EQ(static_cast<WebSocketTextFrame&>(*in).Text, text);

        Bytes data(n);
        for (std::size_t i = 0; i < n; ++i) data[i] = static_cast<std::uint8_t>(i * 7);
        auto bin = Reparse(Serialise(WebSocketBinaryFrame(data)));
        EXPECT_EQ(static_cast<WebSocketBinaryFrame&>(*bin).Data, data);
    }
}

TEST(WebSocketFrameTest, UnmaskedFramesAndUnmaskWithoutKeyLeaveBytesAlone) {
    Bytes wire = {0x82, 0x03, 'a', 'b', 'c'};
    auto h = WebSocketFrameHeader::TryGet(wire, 0, wire.size());
    auto frame = WebSocketFrame::Create(*h, wire, 2);
    EXPECT_EQ(static_cast<WebSocketBinaryFrame&>(*frame).Data, (Bytes{'a', 'b', 'c'}));
    Bytes copy = wire;
    frame->Unmask(copy, 0, copy.size());
    EXPECT_EQ(copy, wire);
    // A payload announced past the end of the buffer is refused, not read.
    Bytes shortWire = {0x82, 0x05, 'a'};
    auto sh = WebSocketFrameHeader::TryGet(shortWire, 0, shortWire.size());
    EXPECT_THROW(WebSocketFrame::Create(*sh, shortWire, 2), pf::ArgumentOutOfRangeException);
}

TEST(WebSocketFrameTest, CloseFrameWireBytesAreOneMaskedRun) {
    ScriptedMasks masks;
    WebSocketCloseFrame close;
    const WebSocketFrameHeader::MaskKey key = *close.Header.Mask;
    EXPECT_EQ(key, (WebSocketFrameHeader::MaskKey{1, 2, 3, 4}));
    Bytes wire = Serialise(close);
    ASSERT_EQ(wire.size(), 6u + 14u);
    EXPECT_EQ(wire[0], 0x88);
    EXPECT_EQ(wire[1], 0x80 | 14);
    const std::string reason = "Normal Close";
    Bytes plain = {0x03, 0xE8};
    plain.insert(plain.end(), reason.begin(), reason.end());
    for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(wire[6 + i], plain[i] ^ key[i % 4]) << i;
}

TEST(WebSocketFrameTest, CloseFramePayloadDecoding) {
    struct Case {
        Bytes payload;
        WebSocketStatusCodes code;
        std::string reason;
        std::optional<WebSocketStatusCodes> refused;  // the error's close code
    };
    auto withCode = [](int code, std::string_view reason = {}) {
        Bytes b = {static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code)};
        b.insert(b.end(), reason.begin(), reason.end());
        return b;
    };
    const auto protocolError = WebSocketStatusCodes::ProtocolError;
    const auto inconsistent = WebSocketStatusCodes::InconsistentData;
    const Case cases[] = {
        {{}, WebSocketStatusCodes::NoStatus, "", {}},
        {{0x03}, WebSocketStatusCodes::NoStatus, "", {}},
        {{0x03, 0xE9}, WebSocketStatusCodes::GoingAway, "", {}},
        {{0x10, 0x04, 'b', 'y', 'e'}, static_cast<WebSocketStatusCodes>(4100), "bye", {}},
        {withCode(1000, "d\xC3\xA9j\xC3\xA0"), WebSocketStatusCodes::Normal, "d\xC3\xA9j\xC3\xA0", {}},
        // The edges of the codes a peer may send (RFC 6455, section 7.4).
        {withCode(1003), WebSocketStatusCodes::Unsupported, "", {}},
        {withCode(1007), WebSocketStatusCodes::InconsistentData, "", {}},
        {withCode(1014), static_cast<WebSocketStatusCodes>(1014), "", {}},
        {withCode(3000), static_cast<WebSocketStatusCodes>(3000), "", {}},
        {withCode(4999), static_cast<WebSocketStatusCodes>(4999), "", {}},
        {withCode(0), {}, "", protocolError},
        {withCode(999), {}, "", protocolError},
        {withCode(1004), {}, "", protocolError},
        {withCode(1005), {}, "", protocolError},
        {withCode(1006), {}, "", protocolError},
        {withCode(1015), {}, "", protocolError},
        {withCode(1016), {}, "", protocolError},
        {withCode(2999), {}, "", protocolError},
        {withCode(5000), {}, "", protocolError},
        {withCode(65535), {}, "", protocolError},
        // A reason that is not UTF-8: a stray byte, a cut sequence, an encoded surrogate.
        {{0x03, 0xE8, 0xFF}, {}, "", inconsistent},
        {withCode(1000, "ok\xC3"), {}, "", inconsistent},
        {withCode(1000, "\xED\xA0\x80"), {}, "", inconsistent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.payload));
        WebSocketFrameHeader h(true, WebSocketOpcodes::ConnectionClose, static_cast<std::int64_t>(c.payload.size()),
                               std::nullopt);
        try {
            WebSocketCloseFrame frame(h, c.payload);
            EXPECT_FALSE(c.refused);
            EXPECT_EQ(frame.StatusCode, c.code);
            EXPECT_EQ(frame.Reason, c.reason);
        } catch (const WebSocketException& e) {
            ASSERT_TRUE(c.refused) << e.what();
            EXPECT_EQ(e.CloseCode(), *c.refused);
        }
    }
}

TEST(WebSocketFrameTest, OpcodeErrors) {
    for (int op : {3, 4, 5, 6, 7, 11, 12, 13, 14, 15}) {
        WebSocketFrameHeader h(true, static_cast<WebSocketOpcodes>(op), 0, std::nullopt);
        try {
            WebSocketFrame::Create(h, Bytes());
            ADD_FAILURE() << "opcode " << op;
        } catch (const WebSocketException& e) {
            EXPECT_EQ(e.CloseCode(), WebSocketStatusCodes::Unsupported);
            EXPECT_STREQ(e.what(), "Unsupported");
        }
    }
    WebSocketFrameHeader text(true, WebSocketOpcodes::Text, 0, std::nullopt);
    try {
        WebSocketBinaryFrame wrong(text, Bytes());
        ADD_FAILURE();
    } catch (const WebSocketException& e) {
        EXPECT_STREQ(e.what(), "Invalid opcode");
    }
    EXPECT_THROW(WebSocketPingFrame(text, Bytes()), WebSocketException);
}

TEST(WebSocketFrameTest, FragmentsJoinOnTheFirstAfterTheLastArrives) {
    const std::string message = "h\xC3\xA9llo";  // the two bytes of é end up in different fragments
    auto part = [](std::string_view bytes, bool fin, WebSocketOpcodes op) {
        Bytes wire = {static_cast<std::uint8_t>((fin ? 0x80 : 0) | static_cast<int>(op)),
                      static_cast<std::uint8_t>(0x80 | bytes.size()), 0x11, 0x22, 0x33, 0x44};
        for (std::size_t i = 0; i < bytes.size(); ++i)
            wire.push_back(static_cast<std::uint8_t>(bytes[i]) ^ wire[2 + i % 4]);
        return Reparse(wire);
    };
    auto first = part(message.substr(0, 2), false, WebSocketOpcodes::Text);
    auto asContinuation = [](std::unique_ptr<WebSocketFrame> f) {
        return std::unique_ptr<WebSocketContinuationFrame>(static_cast<WebSocketContinuationFrame*>(f.release()));
    };
    first->Append(asContinuation(part(message.substr(2, 2), false, WebSocketOpcodes::Continuation)));
    EXPECT_FALSE(first->Header.Final);
    first->Append(asContinuation(part(message.substr(4), true, WebSocketOpcodes::Continuation)));
    EXPECT_TRUE(first->Header.Final);
    EXPECT_EQ(first->Header.PayloadLength, 6);
    EXPECT_EQ(static_cast<WebSocketTextFrame&>(*first).Text, message);

    // Joining onto a final frame, or a non-continuation, is a plain error.
    try {
        first->Append(std::make_unique<WebSocketContinuationFrame>(Bytes{1}));
        ADD_FAILURE();
    } catch (const WebSocketException&) {
        ADD_FAILURE() << "must not be a WebSocketException";
    } catch (const pf::Exception& e) {
        EXPECT_STREQ(e.what(), "Final frame");
    }
    WebSocketFrameHeader open(false, WebSocketOpcodes::Binary, 0, std::nullopt);
    WebSocketBinaryFrame start(open, Bytes());
    WebSocketFrameHeader notContinuation(true, WebSocketOpcodes::Binary, 0, std::nullopt);
    try {
        start.Header.Add(notContinuation);
        ADD_FAILURE();
    } catch (const pf::Exception& e) {
        EXPECT_STREQ(e.what(), "Not continuation frame");
    }
    WebSocketContinuationFrame orphan(Bytes{1, 2});
    try {
        orphan.OnFinal(Bytes{1, 2}, false);
        ADD_FAILURE();
    } catch (const WebSocketException& e) {
        EXPECT_EQ(e.CloseCode(), WebSocketStatusCodes::ProtocolError);
    }
}

TEST(WebSocketFrameTest, ControlFramesStayWithinOneHundredTwentyFiveBytes) {
    EXPECT_NO_THROW(WebSocketPingFrame(Bytes(125)));
    EXPECT_THROW(WebSocketPingFrame(Bytes(126)), pf::ArgumentException);
    // 61 two-byte characters are 122 bytes; the 62nd would pass 123, so it is dropped whole.
    std::string reason;
    for (int i = 0; i < 70; ++i) reason += "\xC3\xA9";
    WebSocketCloseFrame close(WebSocketStatusCodes::GoingAway, reason);
    EXPECT_EQ(close.Reason.size(), 122u);
    EXPECT_EQ(close.Header.PayloadLength, 124);
    WebSocketPingFrame ping(std::string("hi"));
    WebSocketPongFrame pong(ping);
    EXPECT_EQ(pong.Data, (Bytes{'h', 'i'}));
    EXPECT_EQ(pong.Text(), "hi");
}

TEST(WebSocketFrameTest, EachFrameDrawsItsOwnMaskFromTheStrongSource) {
    ScriptedMasks masks;
    WebSocketTextFrame a("x");
    WebSocketBinaryFrame b(Bytes{1});
    EXPECT_EQ(masks.draws, 2);
    EXPECT_EQ(*a.Header.Mask, (WebSocketFrameHeader::MaskKey{1, 2, 3, 4}));
    EXPECT_EQ(*b.Header.Mask, (WebSocketFrameHeader::MaskKey{5, 6, 7, 8}));
}

// Keys are drawn from a per-thread batch of system bytes: thousands of frames
// use up several batches, and a batch handed out twice, a stale position or a
// wiped byte handed out again would show as a repeated or zero key.
TEST(WebSocketFrameTest, SystemMaskKeysStayFreshAcrossManyBatches) {
    const auto keyWord = [](const WebSocketFrame& f) {
        std::uint32_t w;
        std::memcpy(&w, f.Header.Mask->data(), sizeof w);
        return w;
    };
    std::set<std::uint64_t> pairs;
    int sameAsNext = 0, repeatedPairs = 0, zeroKeys = 0;
    for (int i = 0; i < 5000; ++i) {
        const WebSocketBinaryFrame a(Bytes{1});
        const WebSocketTextFrame b("x");
        const std::uint32_t ka = keyWord(a), kb = keyWord(b);
        sameAsNext += ka == kb;
        zeroKeys += (ka == 0) + (kb == 0);
        repeatedPairs += !pairs.insert((std::uint64_t(ka) << 32) | kb).second;
    }
    EXPECT_EQ(sameAsNext, 0);
    EXPECT_EQ(repeatedPairs, 0);
    EXPECT_LE(zeroKeys, 1);
}

TEST(WebSocketFrameTest, ATestSourceTakesOverFromTheBatchAtOnceAndLeavesNothingBehind) {
    const WebSocketTextFrame warm("x"); // the batch now holds system bytes not yet handed out
    {
        ScriptedMasks masks;
        std::vector<WebSocketFrameHeader::MaskKey> keys;
        for (int i = 0; i < 3; ++i) keys.push_back(*WebSocketTextFrame("x").Header.Mask);
        EXPECT_EQ(keys, (std::vector<WebSocketFrameHeader::MaskKey>{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}));
    }
    // A zero source gives zero keys, so the wire carries the payload as it is.
    pf::StrongRandom::SetSourceForTesting([](std::span<std::uint8_t> out) { std::fill(out.begin(), out.end(), 0); });
    const WebSocketTextFrame zero("abc");
    pf::StrongRandom::SetSourceForTesting({});
    EXPECT_EQ(*zero.Header.Mask, (WebSocketFrameHeader::MaskKey{0, 0, 0, 0}));
    EXPECT_EQ(Serialise(zero), (Bytes{0x81, 0x83, 0, 0, 0, 0, 'a', 'b', 'c'}));
    // Cleared, the system source is back: neither zero nor the script's next bytes.
    const auto after = *WebSocketTextFrame("x").Header.Mask;
    EXPECT_NE(after, (WebSocketFrameHeader::MaskKey{0, 0, 0, 0}));
    EXPECT_NE(after, (WebSocketFrameHeader::MaskKey{13, 14, 15, 16}));
}

TEST(WebSocketFrameTest, AForkedChildDrawsOtherMaskKeysThanItsParent) {
    const WebSocketTextFrame warm("x"); // a batch with unused bytes for the child to inherit
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const auto key = *WebSocketTextFrame("x").Header.Mask;
        _exit(write(fds[1], key.data(), key.size()) == static_cast<ssize_t>(key.size()) ? 0 : 1);
    }
    ASSERT_GT(pid, 0);
    close(fds[1]);
    WebSocketFrameHeader::MaskKey child{};
    const ssize_t got = read(fds[0], child.data(), child.size());
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(got, 4);
    EXPECT_NE(child, *WebSocketTextFrame("x").Header.Mask);
}

// Masking goes a word at a time: every length around the word size, a run
// split between parts (a close frame's code, then its reason) and an unmask
// at an odd offset must match the key applied byte by byte.
TEST(WebSocketFrameTest, MaskingMatchesTheKeyByteByByteAtEveryLengthAndSplit) {
    ScriptedMasks masks;
    const auto firstMismatch = [](const Bytes& wire, std::size_t at, const Bytes& plain,
                                  const WebSocketFrameHeader::MaskKey& key) -> std::ptrdiff_t {
        if (wire.size() != at + plain.size()) return -2;
        for (std::size_t i = 0; i < plain.size(); ++i)
            if (wire[at + i] != (plain[i] ^ key[i % 4])) return static_cast<std::ptrdiff_t>(i);
        return -1;
    };
    std::vector<std::size_t> lengths;
    for (std::size_t n = 0; n <= 19; ++n) lengths.push_back(n);
    for (std::size_t n : {121u, 123u, 125u, 126u, 1000u, 65537u}) lengths.push_back(n);
    for (const std::size_t n : lengths) {
        SCOPED_TRACE(n);
        Bytes data(n);
        for (std::size_t i = 0; i < n; ++i) data[i] = static_cast<std::uint8_t>(i * 31 + 7);
        const WebSocketBinaryFrame binary(data);
        EXPECT_EQ(firstMismatch(Serialise(binary), static_cast<std::size_t>(binary.Header.Length()), data,
                                *binary.Header.Mask),
                  -1);

        if (n <= WebSocketCloseFrame::MaxReasonBytes) {
            const WebSocketCloseFrame close(WebSocketStatusCodes::Normal, std::string(n, 'r'));
            Bytes plain = {0x03, 0xE8};
            plain.insert(plain.end(), n, 'r');
            EXPECT_EQ(firstMismatch(Serialise(close), 6, plain, *close.Header.Mask), -1);
        }

        Bytes buffer(n + 3);
        for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<std::uint8_t>(0xF0 ^ i);
        const Bytes before = buffer;
        binary.Unmask(buffer, 3, n);
        EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 3), Bytes(before.begin(), before.begin() + 3));
        EXPECT_EQ(firstMismatch(buffer, 3, Bytes(before.begin() + 3, before.end()), *binary.Header.Mask), -1);
    }
}

TEST(WebSocketFrameTest, InvalidUtf8IsReplacedWhenSentAndRefusedWhenReceived) {
    WebSocketTextFrame out(std::string("a\xFF" "b"));
    EXPECT_EQ(out.Text, "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(out.Header.PayloadLength, 5);

    auto expectInconsistent = [](auto&& make) {
        try {
            make();
            ADD_FAILURE() << "invalid UTF-8 accepted";
        } catch (const WebSocketException& e) {
            EXPECT_EQ(e.CloseCode(), WebSocketStatusCodes::InconsistentData);
            EXPECT_STREQ(e.what(), "InconsistentData");
        }
    };
    WebSocketFrameHeader h(true, WebSocketOpcodes::Text, 2, std::nullopt);
    // From a buffer of its own, and from the read buffer at an offset.
    expectInconsistent([&] { WebSocketTextFrame(h, Bytes{'a', 0xC3}); });
    Bytes wire = {0x81, 0x02, 'a', 0xC3};
    expectInconsistent([&] { WebSocketFrame::Create(h, wire, 2); });
    // Joined fragments are judged whole: a character split between them is
    // fine, a sequence that the last fragment leaves cut is not.
    auto first = [] {
        WebSocketFrameHeader start(false, WebSocketOpcodes::Text, 1, std::nullopt);
        return std::make_unique<WebSocketTextFrame>(start, Bytes{0xC3});
    };
    auto split = first();
    split->Append(std::make_unique<WebSocketContinuationFrame>(Bytes{0xA9}));
    EXPECT_EQ(static_cast<WebSocketTextFrame&>(*split).Text, "\xC3\xA9");
    auto cut = first();
    expectInconsistent([&] { cut->Append(std::make_unique<WebSocketContinuationFrame>(Bytes{'a'})); });
}

// Text frames skip the sanitiser for plain ASCII, a word at a time: a byte at
// or past 0x80 in any place of a word or of the tail must still take it, so a
// text frame holds what pf::SanitizeUtf8 makes of its text for every input.
TEST(WebSocketFrameTest, SentTextIsWhatTheSanitiserMakesOfItAtEveryPlace) {
    std::vector<std::string> texts;
    for (std::size_t n = 0; n <= 17; ++n) texts.push_back(std::string(n, 'a') + std::string(n % 3, '~'));
    for (const std::string odd : {"\xC3\xA9", "\xFF", "\x80", "\xE2\x82", "\xF0\x9F\x98\x80", "\xED\xA0\x80"}) {
        for (std::size_t at = 0; at <= 17; ++at) {
            std::string t(20, 'x');
            t.insert(at, odd);
            texts.push_back(t);
            texts.push_back(std::string(at, 'y') + odd); // the odd bytes end the text
        }
    }
    for (const std::string& t : texts) {
        SCOPED_TRACE(::testing::PrintToString(t));
        const WebSocketTextFrame frame(t);
        EXPECT_EQ(frame.Text, pf::SanitizeUtf8(t));
        EXPECT_EQ(frame.Header.PayloadLength, static_cast<std::int64_t>(frame.Text.size()));
    }
}

TEST(WebSocketFrameTest, ReceivedMessagesStopAtTheCapAloneAndJoined) {
    const std::size_t saved = WebSocketFrame::MaxMessageBytes;
    WebSocketFrame::MaxMessageBytes = 10;
    auto tooLarge = [](auto&& make) {
        try {
            make();
            ADD_FAILURE() << "past the cap accepted";
        } catch (const WebSocketException& e) {
            EXPECT_EQ(e.CloseCode(), WebSocketStatusCodes::TooLarge);
        }
    };
    WebSocketFrameHeader atCap(true, WebSocketOpcodes::Binary, 10, std::nullopt);
    EXPECT_EQ(WebSocketBinaryFrame(atCap, Bytes(10)).Data.size(), 10u);
    WebSocketFrameHeader past(true, WebSocketOpcodes::Binary, 11, std::nullopt);
    tooLarge([&] { WebSocketBinaryFrame(past, Bytes(11)); });
    Bytes wire(13);
    tooLarge([&] { WebSocketFrame::Create(past, wire, 2); });

    // Fragments are counted as they come, not only at the last: 4 + 6 is the
    // cap, and one more byte is refused although the message is not final.
    auto start = [] {
        WebSocketFrameHeader h(false, WebSocketOpcodes::Binary, 4, std::nullopt);
        return std::make_unique<WebSocketBinaryFrame>(h, Bytes(4));
    };
    auto whole = start();
    whole->Append(std::make_unique<WebSocketContinuationFrame>(Bytes(6), false));
    whole->Append(std::make_unique<WebSocketContinuationFrame>(Bytes()));
    EXPECT_EQ(static_cast<WebSocketBinaryFrame&>(*whole).Data.size(), 10u);
    auto endless = start();
    endless->Append(std::make_unique<WebSocketContinuationFrame>(Bytes(6), false));
    tooLarge([&] { endless->Append(std::make_unique<WebSocketContinuationFrame>(Bytes(1), false)); });
    WebSocketFrame::MaxMessageBytes = saved;
}
