/*
 * Checks the helpers that keep text as UTF-8 but count and cut it in UTF-16 units, as .NET strings
 * do. The replacing functions turn broken input into U+FFFD, while the strict ones throw and name
 * the byte offset. Further groups cover byte order marks with conversion to UTF-8, and a stream
 * decoder that holds an unfinished sequence between chunks. Many checks compare two routes to the
 * same answer, so replacement must follow the same rule in each of them.
 */
#include "platform/lib/Utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lib/Exceptions.h"

namespace {

const std::string R = "\xEF\xBF\xBD"; // U+FFFD in UTF-8

// "가" U+AC00 (3 bytes, 1 unit), "😀" U+1F600 (4 bytes, 2 units), "é" (2 bytes).
const std::string kGa = "\xEA\xB0\x80";
// A code point above U+FFFF takes two units: 0x1F600 - 0x10000 = 0xF600, whose upper ten bits give
// D83D and lower ten bits DE00.
const std::string kSmile = "\xF0\x9F\x98\x80";
const std::string kE = "\xC3\xA9";

TEST(Utf16Conversion, RoundTripsAllPlanes) {
    const std::string text = "A" + kE + kGa + kSmile + "\xF4\x8F\xBF\xBF"; // up to U+10FFFF
    const std::u16string u = pf::Utf8ToUtf16(text);
    // Five code points become seven units, because the last two each need a pair. DBFF DFFF is the
    // highest pair there is.
    EXPECT_EQ(u, (std::u16string{u'A', 0x00E9, 0xAC00, 0xD83D, 0xDE00, 0xDBFF, 0xDFFF}));
    EXPECT_EQ(pf::Utf16ToUtf8(u), text);
    // On valid text the strict functions must agree with the replacing ones.
    EXPECT_EQ(pf::Utf16ToUtf8Strict(u), text);
    EXPECT_EQ(pf::Utf8ToUtf16Strict(text), u);
    EXPECT_EQ(pf::Utf32ToUtf8(pf::Utf8ToUtf32(text)), text);
}

TEST(Utf16Conversion, LoneSurrogatesBecomeReplacementOrThrowWhenStrict) {
    struct Case {
        std::u16string in;
        std::string out;
    };
    // In the last row the first high half is alone, but the second starts a valid pair. The
    // decoder must look at that second unit again and not swallow it together with the broken one.
    const std::vector<Case> cases = {
        {{u'a', 0xD800}, "a" + R},
        {{0xDC00, u'b'}, R + "b"},
        {{0xDE00, 0xD83D}, R + R}, // reversed pair
        {{0xD83D, 0xD83D, 0xDE00}, R + kSmile},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pf::Utf16ToUtf8(c.in), c.out);
        EXPECT_TRUE(pf::HasLoneSurrogate(c.in));
        EXPECT_THROW(pf::Utf16ToUtf8Strict(c.in), pf::ArgumentException);
    }
    EXPECT_FALSE(pf::HasLoneSurrogate(std::u16string{0xD83D, 0xDE00}));
    EXPECT_FALSE(pf::HasLoneSurrogate(std::u16string{}));
    // Values that are no Unicode scalar, a surrogate or anything above 0x10FFFF, turn into one
    // U+FFFD each.
    EXPECT_EQ(pf::Utf32ToUtf8(std::u32string{0xD800, 0x110000, U'x'}), R + R + "x");
}

TEST(Utf16Conversion, LoneSurrogateEncodedInUtf8IsDetected) {
    // ED A0 80 is what U+D800 would look like in three bytes, and ED BF BF is U+DFFF. After ED, a
    // second byte of A0 or more is what marks a surrogate.
    EXPECT_TRUE(pf::HasLoneSurrogate(std::string_view("ab\xED\xA0\x80")));
    EXPECT_TRUE(pf::HasLoneSurrogate(std::string_view("\xED\xBF\xBFz")));
    EXPECT_FALSE(pf::HasLoneSurrogate(std::string_view("\xED\x9F\xBF"))); // U+D7FF is fine
    EXPECT_FALSE(pf::HasLoneSurrogate(std::string_view(kSmile + kGa)));
}

// Each row: bytes, the replacing decode, the offset the strict decoder names.
// The first rows are the maximal-subpart examples of the Unicode standard.
TEST(Utf16Conversion, InvalidUtf8Table) {
    struct Case {
        std::string in;
        std::string replaced;
        // The space after the number is part of the search text: it stops "index 1" from matching
        // "index 10".
        std::string offset;
    };
    // One U+FFFD stands for the longest prefix that could still have become a valid sequence: F1
    // 80 80 gives one, but C0 AF gives two, since C0 can start nothing. The literals are split
    // before b, c and d because those letters are hex digits and would be absorbed into the
    // escape.
    const std::vector<Case> cases = {
        {"a\xF1\x80\x80\xE1\x80\xC2" "b\x80" "c\x80\xBF" "d", "a" + R + R + R + "b" + R + "c" + R + R + "d", "index 1 "},
        {"\xC0\xAF", R + R, "index 0 "},                       // overlong '/'
        {"\xE0\x80\xAF", R + R + R, "index 0 "},               // overlong, E0 needs A0..BF
        {"\xED\xA0\x80", R + R + R, "index 0 "},               // encoded surrogate
        {"\xF4\x90\x80\x80", R + R + R + R, "index 0 "},       // above U+10FFFF
        {"\xF5\x80", R + R, "index 0 "},
        {"\xFF" "x", R + "x", "index 0 "},
        {"ok\xE2\x82", "ok" + R, "index 2 "},                  // truncated at the end
        {"ok\xF0\x9F\x98", "ok" + R, "index 2 "},
        {"\xE2\x82" "A", R + "A", "index 0 "},
        {"x" + kGa + "\x80", "x" + kGa + R, "index 4 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replaced);
        EXPECT_EQ(pf::SanitizeUtf8(c.in), c.replaced);
        // Going through UTF-16 must lose nothing beyond what SanitizeUtf8 replaces.
        EXPECT_EQ(pf::Utf16ToUtf8(pf::Utf8ToUtf16(c.in)), c.replaced);
        // The length is that of the replaced text, so broken bytes count as the U+FFFD units they
        // turn into.
        EXPECT_EQ(pf::Utf16Length(c.in), pf::Utf8ToUtf16(c.replaced).size());
        EXPECT_FALSE(pf::IsValidUtf8(c.in));
        try {
            pf::Utf8ToUtf16Strict(c.in);
            ADD_FAILURE() << "strict decode accepted invalid bytes";
        } catch (const pf::DecoderFallbackException& e) {
            // The offset is where the broken sequence starts, not where the decoder noticed it:
            // "ok" followed by E2 82 reports 2.
            EXPECT_NE(std::string(e.what()).find(c.offset), std::string::npos) << e.what();
        }
        EXPECT_THROW(pf::ValidateUtf8(c.in), pf::DecoderFallbackException);
    }
    EXPECT_TRUE(pf::IsValidUtf8("plain " + kGa + kSmile));
    EXPECT_TRUE(pf::IsValidUtf8(""));
}

TEST(Utf16Conversion, AsciiDecodeReplacesHighBytes) {
    // Each byte from 0x80 up becomes a question mark, not U+FFFD, so the result stays ASCII and
    // keeps its length.
    EXPECT_EQ(pf::AsciiDecode("GET /\x80\xFF HTTP"), "GET /?? HTTP");
}

// ---- counting, indexing ----------------------------------------------------

TEST(Utf16Units, LengthCountsUnitsNotBytesOrCodePoints) {
    struct Case {
        std::string in;
        std::size_t units;
    };
    // The fifth row adds 1 + 2 + 1 units for eight UTF-8 bytes' worth of mixed widths less one;
    // the last shows that a zero byte is counted and does not end the text.
    const std::vector<Case> cases = {
        {"", 0}, {"abc", 3}, {kGa + kGa, 2}, {kSmile, 2}, {"a" + kSmile + kE, 4}, {std::string("a\0b", 3), 3},
    };
    for (const auto& c : cases) EXPECT_EQ(pf::Utf16Length(c.in), c.units) << c.in;
}

TEST(Utf16Units, SubstringTable) {
    // Ten...
    const std::string s = "a" + kGa + kSmile + "b"; // units: a, 가, hi, lo, b
    struct Case {
        std::size_t start, length;
        std::string out;
    };
    // Cutting through the pair leaves a half that UTF-8 cannot hold, so it comes out as U+FFFD.
    // Start 1 with length 2 takes 가 and the high half, giving 가 and a replacement. Two substrings
    // that split a pair therefore do not join back into the original.
    const std::vector<Case> cases = {
        {0, 5, s},
        {0, 0, ""},
        {5, 0, ""},
        {1, 1, kGa},
        {1, 3, kGa + kSmile},
        {2, 2, kSmile},
        {2, 1, R},         // high half alone
        {3, 1, R},         // low half alone
        {3, 2, R + "b"},
        {1, 2, kGa + R},
        {4, 1, "b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pf::Utf16Substring(s, c.start, c.length), c.out) << c.start << "," << c.length;
        // Same answer as cutting the UTF-16 form, as .NET's Substring does.
        EXPECT_EQ(pf::Utf16Substring(s, c.start, c.length),
                  pf::Utf16ToUtf8(pf::Utf8ToUtf16(s).substr(c.start, c.length)));
    }
    EXPECT_EQ(pf::Utf16Substring(s, 2), kSmile + "b");
    // A start equal to the length is allowed and gives empty text; only a start beyond it throws.
    EXPECT_EQ(pf::Utf16Substring(s, 5), "");
}

TEST(Utf16Units, OutOfRangeThrows) {
    const std::string s = "ab" + kSmile; // 4 units
    EXPECT_THROW(pf::Utf16Substring(s, 5), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(pf::Utf16Substring(s, 3, 2), pf::ArgumentOutOfRangeException);
    // The largest size_t is not a marker for "to the end"; it is refused like other lengths that
    // are too long.
    EXPECT_THROW(pf::Utf16Substring(s, 0, static_cast<std::size_t>(-1)), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(pf::Utf16IndexOf(s, "a", 5), pf::ArgumentOutOfRangeException);
    // Reading a unit needs an existing one, so 4 fails here with the index exception, although 4
    // is a valid start or position for the other functions.
    EXPECT_THROW(pf::Utf16UnitAt(s, 4), pf::IndexOutOfRangeException);
    EXPECT_THROW(pf::Utf8PositionOfUnit(s, 5), pf::ArgumentOutOfRangeException);
}

TEST(Utf16Units, IndexOfCountsUnits) {
    const std::string s = kSmile + "x" + kGa + "x" + kSmile; // units: 2, x@2, 가@3, x@4, 😀@5
    EXPECT_EQ(pf::Utf16IndexOf(s, "x"), 2);
    EXPECT_EQ(pf::Utf16IndexOf(s, "x", 3), 4);
    EXPECT_EQ(pf::Utf16IndexOf(s, kGa), 3);
    // The pair at unit 0 began before the start, so the search finds the one at 5.
    EXPECT_EQ(pf::Utf16IndexOf(s, kSmile, 1), 5); // from a low half
    EXPECT_EQ(pf::Utf16IndexOf(s, "y"), -1);
    // An empty search text is found at the start index itself.
    EXPECT_EQ(pf::Utf16IndexOf(s, "", 3), 3);
    // The text has 7 units, so 7 is a valid start with nothing left to find: -1, and no exception.
    EXPECT_EQ(pf::Utf16IndexOf(s, "x", 7), -1);
    EXPECT_EQ(pf::Utf16LastIndexOf(s, "x"), 4);
    EXPECT_EQ(pf::Utf16LastIndexOf(s, kSmile), 5);
    EXPECT_EQ(pf::Utf16LastIndexOf(s, "q"), -1);
    // Invalid bytes count as one U+FFFD each.
    EXPECT_EQ(pf::Utf16IndexOf("\xFF\xFEz", "z"), 2);
}

TEST(Utf16Units, UnitAtAndPositions) {
    const std::string s = "a" + kSmile + kGa;
    const std::vector<char16_t> units = {u'a', 0xD83D, 0xDE00, 0xAC00};
    for (std::size_t i = 0; i < units.size(); ++i) EXPECT_EQ(pf::Utf16UnitAt(s, i), units[i]) << i;
    EXPECT_EQ(pf::Utf8PositionOfUnit(s, 1).byteOffset, 1u);
    EXPECT_FALSE(pf::Utf8PositionOfUnit(s, 1).splitsPair);
    // Unit 2 is the low half. It has no byte position of its own, so the offset is that of the
    // whole character, 1, and splitsPair tells the caller that the cut falls inside it.
    EXPECT_EQ(pf::Utf8PositionOfUnit(s, 2).byteOffset, 1u);
    EXPECT_TRUE(pf::Utf8PositionOfUnit(s, 2).splitsPair);
    EXPECT_EQ(pf::Utf8PositionOfUnit(s, 3).byteOffset, 5u);
    // The position after the last unit maps to the byte length, 1 + 4 + 3 = 8.
    EXPECT_EQ(pf::Utf8PositionOfUnit(s, 4).byteOffset, s.size());
    // The way back, from byte offset to unit: byte 5 is where 가 starts, after 1 + 2 units.
    EXPECT_EQ(pf::Utf16IndexOfByte(s, 5), 3u);
    EXPECT_EQ(pf::Utf16IndexOfByte(s, s.size()), 4u);
}

// ---- byte order marks ------------------------------------------------------

TEST(Utf16Bom, SniffTable) {
    struct Case {
        std::string bytes;
        pf::TextEncoding enc;
        std::size_t len;
    };
    // FF FE opens both the UTF-16LE and the UTF-32LE mark, so the four-byte mark has to be tried
    // first. Length 0 means that no mark was found, and the encoding then defaults to UTF-8.
    const std::vector<Case> cases = {
        {"\xEF\xBB\xBFx", pf::TextEncoding::Utf8, 3},
        {"\xFF\xFEx\0", pf::TextEncoding::Utf16LE, 2},
        {std::string("\xFF\xFE\0\0", 4), pf::TextEncoding::Utf32LE, 4},
        {"\xFE\xFF", pf::TextEncoding::Utf16BE, 2},
        {std::string("\0\0\xFE\xFF", 4), pf::TextEncoding::Utf32BE, 4},
        {"\xEF\xBB", pf::TextEncoding::Utf8, 0}, // truncated mark is just bytes
        {"<xml", pf::TextEncoding::Utf8, 0},
        {"", pf::TextEncoding::Utf8, 0},
    };
    for (const auto& c : cases) {
        const pf::BomInfo b = pf::SniffBom(c.bytes);
        EXPECT_EQ(b.encoding, c.enc);
        EXPECT_EQ(b.bomLength, c.len);
    }
    const std::vector<std::uint8_t> v = {0xFE, 0xFF, 0x00, 0x41};
    EXPECT_EQ(pf::SniffBom(std::span<const std::uint8_t>(v)).encoding, pf::TextEncoding::Utf16BE);
    // The mark chooses the encoding and is left out of the text: 00 41 in big-endian order is "A".
    EXPECT_EQ(pf::BytesToText(std::span<const std::uint8_t>(v)), "A");
}

TEST(Utf16Bom, BytesToTextConvertsEveryEncoding) {
    using namespace std::string_literals;
    struct Case {
        std::string bytes;
        std::string text;
    };
    // The s suffix keeps the zero bytes within these literals. In the little-endian row, 61 00, 00
    // AC, 3D D8 and 00 DE read as 0061, AC00, D83D and DE00, with '=' supplying the byte 3D.
    const std::vector<Case> cases = {
        {"\xEF\xBB\xBF" "a" + kGa, "a" + kGa},
        {"a" + kGa, "a" + kGa},
        {"\xFF\xFE" "a\0\x00\xAC=\xD8\x00\xDE"s, "a" + kGa + kSmile},
        {"\xFE\xFF\0a\xAC\x00\xD8=\xDE\x00"s, "a" + kGa + kSmile},
        {"\xFF\xFE\0\0" "a\0\0\0\x00\xF6\x01\0"s, "a" + kSmile},
        {"\0\0\xFE\xFF\0\0\0a\0\x01\xF6\x00"s, "a" + kSmile},
        {"\xFF\xFE" "a\0b"s, "a" + R},                  // odd trailing byte
        {"\xFF\xFE\x00\xD8" "a\0"s, R + "a"},           // lone high half
        {"\0\0\xFE\xFF\0\x11\0\0"s, R},                 // beyond U+10FFFF
        {"\xEF\xBB\xBF\xFF", R},
        {"\xEF\xBB\xBF\xEF\xBB\xBF", "\xEF\xBB\xBF"},  // only the first mark is dropped
    };
    for (const auto& c : cases) EXPECT_EQ(pf::BytesToText(c.bytes), c.text);
}

// ---- chunked decoding ------------------------------------------------------

TEST(Utf16Stream, SequenceSplitAtEveryPointDecodesWhole) {
    const std::string text = "a" + kE + kGa + kSmile + "z";
    // Both cuts run over each byte position of the 11-byte text, ends included, so empty chunks
    // and splits inside each multi-byte character are covered.
    for (std::size_t cut1 = 0; cut1 <= text.size(); ++cut1) {
        for (std::size_t cut2 = cut1; cut2 <= text.size(); ++cut2) {
            pf::Utf8StreamDecoder d;
            std::string out = d.Feed(text.substr(0, cut1));
            out += d.Feed(text.substr(cut1, cut2 - cut1));
            out += d.Feed(text.substr(cut2));
            // Flush ends the stream; for complete text it must add nothing.
            out += d.Flush();
            ASSERT_EQ(out, text) << cut1 << "," << cut2;
        }
    }
}

TEST(Utf16Stream, ByteAtATimeMatchesWholeDecodeOnInvalidInput) {
    // Ends with F0 9F, an unfinished sequence that stays held until Flush turns it into a single
    // U+FFFD, as the whole decode does.
    const std::string bad = "a\xF1\x80\x80\xE1\x80\xC2" "b\x80" "c\x80\xBF" "d\xF0\x9F";
    pf::Utf8StreamDecoder d;
    std::string out;
    for (char c : bad) out += d.Feed(std::string_view(&c, 1));
    out += d.Flush();
    EXPECT_EQ(out, pf::SanitizeUtf8(bad));
    EXPECT_EQ(d.PendingBytes(), 0u);
}

TEST(Utf16Stream, HeldBytesDoNotLeakUntilCompleted) {
    pf::Utf8StreamDecoder d;
    // F0 announces four bytes and only two have come, so they are held back and the output stops
    // at the last complete character.
    EXPECT_EQ(d.Feed("ab\xF0\x9F"), "ab");
    EXPECT_EQ(d.PendingBytes(), 2u);
    EXPECT_EQ(d.Feed("\x98"), "");
    EXPECT_EQ(d.Feed("\x80!"), kSmile + "!");
    // A held prefix broken by the next chunk: one U+FFFD, then the new byte.
    EXPECT_EQ(d.Feed("\xE2\x82"), "");
    EXPECT_EQ(d.Feed("A"), R + "A");
    EXPECT_EQ(d.Feed("\xEA"), "");
    // Flush replaces the held byte and also forgets it, which is why the second call returns
    // nothing.
    EXPECT_EQ(d.Flush(), R);
    EXPECT_EQ(d.Flush(), "");
}

TEST(Utf16Stream, StrictReportsStreamOffset) {
    pf::Utf8StreamDecoder d(true);
    EXPECT_EQ(d.Feed("abc"), "abc");
    EXPECT_EQ(d.Feed("d\xE2"), "d");
    try {
        // Four bytes, "abcd", were passed on before E2, so the error names index 4 counted over
        // the whole stream. Neither the position in this chunk nor that of the offending Z is
        // reported.
        d.Feed("\x82Z");
        ADD_FAILURE();
    } catch (const pf::DecoderFallbackException& e) {
        EXPECT_NE(std::string(e.what()).find("index 4 "), std::string::npos) << e.what();
    }
    pf::Utf8StreamDecoder d2(true);
    EXPECT_EQ(d2.Feed("xy"), "xy");
    // The valid z ahead of the bad byte is not returned, since the exception replaces the result
    // of the whole call.
    EXPECT_THROW(d2.Feed("z\xFF"), pf::DecoderFallbackException);
    pf::Utf8StreamDecoder d3(true);
    d3.Feed("\xF0");
    // A lone F0 is no error while more bytes may follow; only the end of the stream makes it one.
    EXPECT_THROW(d3.Flush(), pf::DecoderFallbackException);
}

} // namespace
