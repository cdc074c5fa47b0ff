#include "platform/lib/Utf16.h"

#include <algorithm>
#include <string>

#include "platform/lib/Exceptions.h"

namespace pf {
namespace {

enum class Step { Ok, Invalid, Incomplete };

struct Decoded {
    Step step;
    char32_t cp;
    std::size_t len; // bytes consumed; for Invalid/Incomplete the maximal subpart
};

// One code point by the Unicode table of well-formed sequences. On a bad byte
// the bytes accepted so far form the maximal subpart that one U+FFFD replaces;
// the offending byte itself is left for the next step.
Decoded DecodeOne(const unsigned char* p, std::size_t n) {
    const unsigned b0 = p[0];
    if (b0 < 0x80) return {Step::Ok, b0, 1};
    std::size_t need;
    char32_t cp;
    unsigned lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;      // overlong
        else if (b0 == 0xED) hi = 0x9F; // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;      // overlong
        else if (b0 == 0xF4) hi = 0x8F; // beyond U+10FFFF
    } else {
        return {Step::Invalid, kReplacementChar, 1};
    }
    for (std::size_t i = 1; i <= need; ++i) {
        if (i >= n) return {Step::Incomplete, kReplacementChar, i};
        const unsigned b = p[i];
        if (b < lo || b > hi) return {Step::Invalid, kReplacementChar, i};
        lo = 0x80;
        hi = 0xBF;
        cp = (cp << 6) | (b & 0x3F);
    }
    return {Step::Ok, cp, need + 1};
}

inline const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

inline std::size_t Utf16UnitsOf(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }

void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

[[noreturn]] void ThrowBadByte(std::size_t offset, unsigned byte) {
    static const char* hex = "0123456789ABCDEF";
    std::string b = "[";
    b += hex[(byte >> 4) & 0xF];
    b += hex[byte & 0xF];
    b += "]";
    throw DecoderFallbackException("Unable to translate bytes " + b + " at index " + std::to_string(offset) +
                                   " from specified code page to Unicode.");
}

template <typename Sink>
void DecodeAll(std::string_view utf8, bool strict, Sink&& sink) {
    const unsigned char* p = Bytes(utf8);
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        const Decoded d = DecodeOne(p + i, n - i);
        if (d.step != Step::Ok && strict) ThrowBadByte(i, p[i]);
        sink(d.cp, i, d.len);
        i += d.len;
    }
}

std::size_t SequenceLength(std::string_view utf8, std::size_t pos) {
    return DecodeOne(Bytes(utf8) + pos, utf8.size() - pos).len;
}

// Appends utf8[from, to) as valid UTF-8; copies valid runs whole.
void AppendSanitized(std::string& out, std::string_view utf8, std::size_t from, std::size_t to) {
    const unsigned char* p = Bytes(utf8);
    std::size_t runStart = from;
    std::size_t i = from;
    while (i < to) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const Decoded d = DecodeOne(p + i, to - i);
        if (d.step == Step::Ok) {
            i += d.len;
            continue;
        }
        out.append(utf8.data() + runStart, i - runStart);
        AppendUtf8(out, kReplacementChar);
        i += d.len;
        runStart = i;
    }
    out.append(utf8.data() + runStart, to - runStart);
}

[[noreturn]] void ThrowRange(const char* what, std::size_t value, std::size_t length) {
    throw ArgumentOutOfRangeException(std::string(what) + " " + std::to_string(value) +
                                      " is out of range for a string of length " + std::to_string(length) + ".");
}

} // namespace

// ---- conversions ---------------------------------------------------------

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    DecodeAll(utf8, false, [&](char32_t cp, std::size_t, std::size_t) { AppendUtf16(out, cp); });
    return out;
}

std::u16string Utf8ToUtf16Strict(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    DecodeAll(utf8, true, [&](char32_t cp, std::size_t, std::size_t) { AppendUtf16(out, cp); });
    return out;
}

namespace {
template <bool Strict>
std::string FromUtf16(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (IsHighSurrogate(s[i]) && i + 1 < s.size() && IsLowSurrogate(s[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (IsSurrogate(s[i])) {
            if constexpr (Strict)
                throw ArgumentException("Unpaired surrogate U+" + [&] {
                    static const char* hex = "0123456789ABCDEF";
                    std::string h;
                    for (int sh = 12; sh >= 0; sh -= 4) h += hex[(s[i] >> sh) & 0xF];
                    return h;
                }() + " at index " + std::to_string(i) + ".");
            c = kReplacementChar;
        }
        AppendUtf8(out, c);
    }
    return out;
}
} // namespace

std::string Utf16ToUtf8(std::u16string_view utf16) { return FromUtf16<false>(utf16); }
std::string Utf16ToUtf8Strict(std::u16string_view utf16) { return FromUtf16<true>(utf16); }

std::u32string Utf8ToUtf32(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    DecodeAll(utf8, false, [&](char32_t cp, std::size_t, std::size_t) { out.push_back(cp); });
    return out;
}

std::string Utf32ToUtf8(std::u32string_view utf32) {
    std::string out;
    out.reserve(utf32.size());
    for (char32_t c : utf32) AppendUtf8(out, c);
    return out;
}

std::string SanitizeUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    AppendSanitized(out, bytes, 0, bytes.size());
    return out;
}

bool IsValidUtf8(std::string_view bytes) {
    const unsigned char* p = Bytes(bytes);
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const Decoded d = DecodeOne(p + i, bytes.size() - i);
        if (d.step != Step::Ok) return false;
        i += d.len;
    }
    return true;
}

void ValidateUtf8(std::string_view bytes) {
    DecodeAll(bytes, true, [](char32_t, std::size_t, std::size_t) {});
}

char32_t DecodeUtf8At(std::string_view utf8, std::size_t& pos) {
    if (pos >= utf8.size()) throw ArgumentOutOfRangeException("Byte offset " + std::to_string(pos) +
                                                              " is past the end of the text.");
    const Decoded d = DecodeOne(Bytes(utf8) + pos, utf8.size() - pos);
    pos += d.len;
    return d.cp;
}

std::string AsciiDecode(std::string_view bytes) {
    std::string out(bytes);
    for (char& c : out)
        if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    return out;
}

// ---- counting and indexing -------------------------------------------------

std::size_t Utf16Length(std::string_view utf8) {
    const unsigned char* p = Bytes(utf8);
    const std::size_t n = utf8.size();
    std::size_t units = 0, i = 0;
    while (i < n) {
        if (p[i] < 0x80) {
            ++units;
            ++i;
            continue;
        }
        const Decoded d = DecodeOne(p + i, n - i);
        units += Utf16UnitsOf(d.cp);
        i += d.len;
    }
    return units;
}

Utf8Position Utf8PositionOfUnit(std::string_view utf8, std::size_t unitIndex) {
    const unsigned char* p = Bytes(utf8);
    const std::size_t n = utf8.size();
    std::size_t units = 0, i = 0;
    while (i < n) {
        if (units == unitIndex) return {i, false};
        const Decoded d = DecodeOne(p + i, n - i);
        const std::size_t u = Utf16UnitsOf(d.cp);
        if (u == 2 && units + 1 == unitIndex) return {i, true};
        units += u;
        i += d.len;
    }
    if (units == unitIndex) return {n, false};
    ThrowRange("Index", unitIndex, units);
}

std::size_t Utf16IndexOfByte(std::string_view utf8, std::size_t byteOffset) {
    if (byteOffset > utf8.size()) ThrowRange("Byte offset", byteOffset, utf8.size());
    const unsigned char* p = Bytes(utf8);
    std::size_t units = 0, i = 0;
    while (i < byteOffset) {
        const Decoded d = DecodeOne(p + i, utf8.size() - i);
        if (i + d.len > byteOffset) break; // offset inside a sequence: count what precedes it
        units += Utf16UnitsOf(d.cp);
        i += d.len;
    }
    return units;
}

std::string Utf16Substring(std::string_view utf8, std::size_t start) {
    const std::size_t length = Utf16Length(utf8);
    if (start > length) ThrowRange("startIndex", start, length);
    return Utf16Substring(utf8, start, length - start);
}

std::string Utf16Substring(std::string_view utf8, std::size_t start, std::size_t length) {
    const std::size_t total = Utf16Length(utf8);
    if (start > total) ThrowRange("startIndex", start, total);
    if (length > total - start) ThrowRange("length", length, total - start);
    std::string out;
    if (length == 0) return out;
    const Utf8Position a = Utf8PositionOfUnit(utf8, start);
    const Utf8Position b = Utf8PositionOfUnit(utf8, start + length);
    std::size_t from = a.byteOffset;
    if (a.splitsPair) {
        // The substring starts with a low surrogate alone.
        AppendUtf8(out, kReplacementChar);
        from += SequenceLength(utf8, from);
    }
    if (from < b.byteOffset) AppendSanitized(out, utf8, from, b.byteOffset);
    if (b.splitsPair) AppendUtf8(out, kReplacementChar); // ends with a high surrogate alone
    return out;
}

std::ptrdiff_t Utf16IndexOf(std::string_view utf8, std::string_view value, std::size_t startIndex) {
    const Utf8Position start = Utf8PositionOfUnit(utf8, startIndex);
    if (value.empty()) return static_cast<std::ptrdiff_t>(startIndex);
    if (!IsValidUtf8(utf8) || !IsValidUtf8(value)) {
        const std::u16string h = Utf8ToUtf16(utf8), v = Utf8ToUtf16(value);
        const std::size_t at = h.find(v, startIndex);
        return at == std::u16string::npos ? -1 : static_cast<std::ptrdiff_t>(at);
    }
    // Valid UTF-8 is self-synchronising: a byte match of a valid needle always
    // starts on a character boundary, and a match cannot begin on a low half.
    std::size_t from = start.byteOffset;
    if (start.splitsPair) from += SequenceLength(utf8, from);
    const std::size_t at = utf8.find(value, from);
    if (at == std::string_view::npos) return -1;
    return static_cast<std::ptrdiff_t>(Utf16IndexOfByte(utf8, at));
}

std::ptrdiff_t Utf16LastIndexOf(std::string_view utf8, std::string_view value) {
    if (value.empty()) return static_cast<std::ptrdiff_t>(Utf16Length(utf8));
    if (!IsValidUtf8(utf8) || !IsValidUtf8(value)) {
        const std::u16string h = Utf8ToUtf16(utf8), v = Utf8ToUtf16(value);
        const std::size_t at = h.rfind(v);
        return at == std::u16string::npos ? -1 : static_cast<std::ptrdiff_t>(at);
    }
    const std::size_t at = utf8.rfind(value);
    if (at == std::string_view::npos) return -1;
    return static_cast<std::ptrdiff_t>(Utf16IndexOfByte(utf8, at));
}

char16_t Utf16UnitAt(std::string_view utf8, std::size_t index) {
    const std::size_t length = Utf16Length(utf8);
    if (index >= length)
        throw IndexOutOfRangeException("Index " + std::to_string(index) +
                                       " was outside the bounds of a string of length " + std::to_string(length) + ".");
    const Utf8Position pos = Utf8PositionOfUnit(utf8, index);
    std::size_t at = pos.byteOffset;
    const char32_t cp = DecodeUtf8At(utf8, at);
    if (cp < 0x10000) return static_cast<char16_t>(cp);
    const char32_t v = cp - 0x10000;
    return pos.splitsPair ? static_cast<char16_t>(0xDC00 + (v & 0x3FF)) : static_cast<char16_t>(0xD800 + (v >> 10));
}

// ---- surrogate halves ------------------------------------------------------

bool HasLoneSurrogate(std::u16string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsHighSurrogate(s[i])) {
            if (i + 1 < s.size() && IsLowSurrogate(s[i + 1])) {
                ++i;
                continue;
            }
            return true;
        }
        if (IsLowSurrogate(s[i])) return true;
    }
    return false;
}

bool HasLoneSurrogate(std::string_view utf8) {
    const unsigned char* p = Bytes(utf8);
    for (std::size_t i = 0; i + 2 < utf8.size(); ++i) {
        // A surrogate pair encoded as two 3-byte halves is still two halves
        // outside valid UTF-8; the runtime would not have produced them.
        if (p[i] == 0xED && p[i + 1] >= 0xA0 && p[i + 1] <= 0xBF && p[i + 2] >= 0x80 && p[i + 2] <= 0xBF)
            return true;
    }
    return false;
}

// ---- byte order marks ------------------------------------------------------

BomInfo SniffBom(std::string_view b) {
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
    if (b.size() >= 4 && at(0) == 0xFF && at(1) == 0xFE && at(2) == 0 && at(3) == 0) return {TextEncoding::Utf32LE, 4};
    if (b.size() >= 4 && at(0) == 0 && at(1) == 0 && at(2) == 0xFE && at(3) == 0xFF) return {TextEncoding::Utf32BE, 4};
    if (b.size() >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) return {TextEncoding::Utf8, 3};
    if (b.size() >= 2 && at(0) == 0xFF && at(1) == 0xFE) return {TextEncoding::Utf16LE, 2};
    if (b.size() >= 2 && at(0) == 0xFE && at(1) == 0xFF) return {TextEncoding::Utf16BE, 2};
    return {TextEncoding::Utf8, 0};
}

BomInfo SniffBom(std::span<const std::uint8_t> bytes) {
    return SniffBom(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string DecodeText(std::string_view bytes, TextEncoding encoding) {
    const unsigned char* p = Bytes(bytes);
    const std::size_t n = bytes.size();
    switch (encoding) {
    case TextEncoding::Utf8:
        return SanitizeUtf8(bytes);
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        const bool le = encoding == TextEncoding::Utf16LE;
        std::u16string units;
        units.reserve(n / 2);
        for (std::size_t i = 0; i + 1 < n; i += 2)
            units.push_back(static_cast<char16_t>(le ? (p[i] | (p[i + 1] << 8)) : ((p[i] << 8) | p[i + 1])));
        std::string out = Utf16ToUtf8(units);
        if (n % 2) AppendUtf8(out, kReplacementChar);
        return out;
    }
    case TextEncoding::Utf32LE:
    case TextEncoding::Utf32BE: {
        const bool le = encoding == TextEncoding::Utf32LE;
        std::string out;
        out.reserve(n);
        for (std::size_t i = 0; i + 3 < n; i += 4) {
            const char32_t c = le ? (char32_t(p[i]) | char32_t(p[i + 1]) << 8 | char32_t(p[i + 2]) << 16 |
                                     char32_t(p[i + 3]) << 24)
                                  : (char32_t(p[i]) << 24 | char32_t(p[i + 1]) << 16 | char32_t(p[i + 2]) << 8 |
                                     char32_t(p[i + 3]));
            AppendUtf8(out, c);
        }
        if (n % 4) AppendUtf8(out, kReplacementChar);
        return out;
    }
    }
    return SanitizeUtf8(bytes);
}

std::string BytesToText(std::string_view bytes) {
    const BomInfo bom = SniffBom(bytes);
    return DecodeText(bytes.substr(bom.bomLength), bom.encoding);
}

std::string BytesToText(std::span<const std::uint8_t> bytes) {
    return BytesToText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// ---- chunked decoding ------------------------------------------------------

std::string Utf8StreamDecoder::Feed(std::string_view chunk) {
    std::string out;
    out.reserve(chunk.size() + pending_.size());
    const std::size_t chunkBase = consumed_ + pending_.size(); // stream offset of chunk[0]
    std::size_t i = 0;
    if (!pending_.empty()) {
        // Complete the held-back sequence with at most three more bytes.
        std::string head = pending_;
        head.append(chunk.substr(0, std::min<std::size_t>(3, chunk.size())));
        const Decoded d = DecodeOne(Bytes(head), head.size());
        if (d.step == Step::Incomplete) {
            pending_ = std::move(head); // the chunk was too short to finish it
            return out;
        }
        if (d.step == Step::Invalid && strict_) {
            pending_.clear();
            ThrowBadByte(consumed_, static_cast<unsigned char>(head[0]));
        }
        AppendUtf8(out, d.cp);
        // The pending bytes were a valid prefix, so the step covers all of them.
        i = d.len - pending_.size();
        pending_.clear();
    }
    const unsigned char* p = Bytes(chunk);
    const std::size_t n = chunk.size();
    std::size_t runStart = i;
    bool tail = false;
    while (i < n) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const Decoded d = DecodeOne(p + i, n - i);
        if (d.step == Step::Ok) {
            i += d.len;
            continue;
        }
        if (d.step == Step::Incomplete) {
            tail = true;
            break;
        }
        if (strict_) ThrowBadByte(chunkBase + i, p[i]);
        out.append(chunk.data() + runStart, i - runStart);
        AppendUtf8(out, kReplacementChar);
        i += d.len;
        runStart = i;
    }
    out.append(chunk.data() + runStart, i - runStart);
    if (tail) pending_.assign(chunk.data() + i, n - i);
    consumed_ = chunkBase + i;
    return out;
}

std::string Utf8StreamDecoder::Flush() {
    std::string out;
    if (!pending_.empty()) {
        if (strict_) {
            const unsigned char b = static_cast<unsigned char>(pending_[0]);
            pending_.clear();
            ThrowBadByte(consumed_, b);
        }
        AppendUtf8(out, kReplacementChar);
        consumed_ += pending_.size();
        pending_.clear();
    }
    return out;
}

void Utf8StreamDecoder::Reset() {
    pending_.clear();
    consumed_ = 0;
}

} // namespace pf
