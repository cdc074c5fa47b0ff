#pragma once
// UTF-8 text measured the way .NET measures strings: in UTF-16 code units.
// Game code keeps text as UTF-8 std::string; whenever a length, index or
// substring must agree with what the server computes or what .NET's string
// methods give, it goes through these helpers.
//
// Decided:
// - Invalid UTF-8 is replaced with U+FFFD once per maximal invalid subsequence
//   (the Unicode/WHATWG rule), except in the *Strict functions, which throw
//   pf::DecoderFallbackException naming the byte offset.
// - A lone surrogate half cannot live in valid UTF-8. Converting UTF-16 that
//   holds one to UTF-8 writes U+FFFD for it, as the runtime's UTF-8 encoder did.
//   A substring that cuts a surrogate pair in half therefore yields U+FFFD for
//   the half that remains.
// - Lengths and indexes into UTF-8 text count each U+FFFD produced from bad
//   bytes as one unit, so they agree with converting first and counting after.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pf {

inline constexpr char32_t kReplacementChar = 0xFFFD;

constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// ---- conversions ---------------------------------------------------------

// Replacing conversion (what Encoding.UTF8.GetString does).
std::u16string Utf8ToUtf16(std::string_view utf8);
// Throws pf::DecoderFallbackException with the byte offset of the first bad byte.
std::u16string Utf8ToUtf16Strict(std::string_view utf8);
// Lone surrogate halves become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);
// Throws pf::ArgumentException (naming the unit index) on a lone surrogate.
std::string Utf16ToUtf8Strict(std::u16string_view utf16);

std::u32string Utf8ToUtf32(std::string_view utf8); // replacing
std::string Utf32ToUtf8(std::u32string_view utf32); // surrogates and > 0x10FFFF become U+FFFD
void AppendUtf8(std::string& out, char32_t cp);     // invalid scalars append U+FFFD

// Valid UTF-8 copy of arbitrary bytes, with U+FFFD for each maximal invalid
// subsequence. Valid input comes back unchanged.
std::string SanitizeUtf8(std::string_view bytes);
bool IsValidUtf8(std::string_view bytes);
// Throws pf::DecoderFallbackException naming the offset of the first bad byte.
void ValidateUtf8(std::string_view bytes);

// Decodes one code point at `pos`, advancing `pos`. Bad bytes yield U+FFFD and
// advance past the maximal invalid subsequence (at least one byte).
// Precondition: pos < utf8.size().
char32_t DecodeUtf8At(std::string_view utf8, std::size_t& pos);

// Bytes 0x80..0xFF become '?', as Encoding.ASCII decoded them.
std::string AsciiDecode(std::string_view bytes);

// ---- counting and indexing in UTF-16 units -------------------------------

// string.Length of the text, without converting it.
std::size_t Utf16Length(std::string_view utf8);
// Byte offset in `utf8` where UTF-16 unit `unitIndex` starts; an index equal
// to the length gives utf8.size(). An index on the low half of a surrogate
// pair reports the start of that 4-byte sequence with splitsPair set.
struct Utf8Position {
    std::size_t byteOffset = 0;
    bool splitsPair = false; // the unit is the second half of a 4-byte character
};
// Throws pf::ArgumentOutOfRangeException when unitIndex > Utf16Length(utf8).
Utf8Position Utf8PositionOfUnit(std::string_view utf8, std::size_t unitIndex);
// UTF-16 unit index of a byte offset (counting the units of the bytes before it).
std::size_t Utf16IndexOfByte(std::string_view utf8, std::size_t byteOffset);

// string.Substring(start[, length]); out of range → pf::ArgumentOutOfRangeException.
std::string Utf16Substring(std::string_view utf8, std::size_t start);
std::string Utf16Substring(std::string_view utf8, std::size_t start, std::size_t length);
// string.IndexOf(value[, startIndex]) with ordinal comparison: the UTF-16 index,
// or -1. An empty value is found at startIndex. startIndex > length throws
// pf::ArgumentOutOfRangeException.
std::ptrdiff_t Utf16IndexOf(std::string_view utf8, std::string_view value, std::size_t startIndex = 0);
std::ptrdiff_t Utf16LastIndexOf(std::string_view utf8, std::string_view value);
// The UTF-16 unit at an index (as s[i]); out of range → pf::IndexOutOfRangeException.
char16_t Utf16UnitAt(std::string_view utf8, std::size_t index);

// ---- surrogate halves ----------------------------------------------------

bool HasLoneSurrogate(std::u16string_view utf16);
// UTF-8 text may carry an encoded surrogate (ED A0..BF xx, as produced by
// lenient encoders); such bytes are invalid UTF-8 and count as a lone half here.
bool HasLoneSurrogate(std::string_view utf8);

// ---- byte order marks ------------------------------------------------------

enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

struct BomInfo {
    TextEncoding encoding = TextEncoding::Utf8;
    std::size_t bomLength = 0; // 0 when there is no mark; text starts at this offset
};

// FF FE 00 00 is UTF-32 LE (checked before UTF-16 LE's FF FE), 00 00 FE FF is
// UTF-32 BE, FE FF UTF-16 BE, EF BB BF UTF-8. No mark: UTF-8, length 0.
BomInfo SniffBom(std::string_view bytes);
BomInfo SniffBom(std::span<const std::uint8_t> bytes);

// The whole of a file or resource as UTF-8 text: the BOM picks the encoding
// and is dropped; without one the bytes are UTF-8. Invalid sequences become
// U+FFFD (as StreamReader/File.ReadAllText did); a trailing odd byte of UTF-16
// or partial unit of UTF-32 becomes one U+FFFD.
std::string BytesToText(std::string_view bytes);
std::string BytesToText(std::span<const std::uint8_t> bytes);
// Decoding with a known encoding (no BOM handling: a leading U+FEFF stays).
std::string DecodeText(std::string_view bytes, TextEncoding encoding);

// UTF-8 bytes of the UTF-8 mark, for the few writers that must emit one.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// ---- chunked decoding ------------------------------------------------------

// Decodes a byte stream that arrives in chunks (socket reads). A sequence cut
// between two chunks is held back until the rest arrives, so only truly
// invalid bytes become U+FFFD. Output is always valid UTF-8.
class Utf8StreamDecoder {
public:
    // strict: invalid bytes throw pf::DecoderFallbackException (offset counted
    // from the start of the stream) instead of becoming U+FFFD.
    explicit Utf8StreamDecoder(bool strict = false) : strict_(strict) {}

    // Text completed by this chunk.
    std::string Feed(std::string_view chunk);
    // End of stream: an unfinished sequence becomes one U+FFFD (or throws).
    std::string Flush();
    void Reset();
    std::size_t PendingBytes() const { return pending_.size(); }

private:
    bool strict_;
    std::string pending_;
    std::size_t consumed_ = 0; // bytes of the stream before pending_
};

} // namespace pf
