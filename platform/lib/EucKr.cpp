/*
 * Converts between UTF-8 and EUC-KR, and measures or cuts UTF-8 text by its EUC-KR size. Counting,
 * encoding and truncating share EncodeEach, so they agree on what each character costs. Characters
 * that can't be encoded become "?", and undecodable bytes become the replacement character.
 */
#include "platform/lib/EucKr.h"

#include "platform/lib/Iconv.h"
#include "platform/lib/Utf16.h"

namespace pf {
namespace {

// Descriptors carry conversion state, so each thread keeps its own.
Iconv& ToEucKr() {
    thread_local Iconv c("EUC-KR", "UTF-8");
    return c;
}

Iconv& FromEucKr() {
    thread_local Iconv c("UTF-8", "EUC-KR");
    return c;
}

// Encodes character by character so that each one's cost is known; EUC-KR has
// no shift states, so the costs simply add up.
template <typename PerChar>
void EncodeEach(std::string_view utf8, PerChar perChar) {
    Iconv& cv = ToEucKr();
    cv.Reset();
    std::string bytes;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t start = i;
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            ++i;
            perChar(start, i, std::string_view(utf8.data() + start, 1));
            continue;
        }
        const char32_t cp = DecodeUtf8At(utf8, i);
        bytes.clear();
        // The substitute costs one byte. U+FFFD itself also takes this path, whether it was in the
        // text or came from malformed input.
        if (cp == kReplacementChar || !cv.Convert(utf8.substr(start, i - start), bytes)) bytes = "?";
        perChar(start, i, std::string_view(bytes));
    }
}

} // namespace

std::size_t EucKrByteCount(std::string_view utf8) {
    std::size_t n = 0;
    EncodeEach(utf8, [&](std::size_t, std::size_t, std::string_view bytes) { n += bytes.size(); });
    return n;
}

std::string EucKrEncode(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    EncodeEach(utf8, [&](std::size_t, std::size_t, std::string_view bytes) { out.append(bytes); });
    return out;
}

std::string EucKrDecode(std::string_view bytes) {
    Iconv& cv = FromEucKr();
    cv.Reset();
    std::string out;
    // A two-byte Hangul syllable takes three bytes in UTF-8.
    out.reserve(bytes.size() * 3 / 2);
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        // A two-byte character: lead and trail both in A1..FE.
        if (i + 1 < bytes.size() && cv.Convert(bytes.substr(i, 2), out)) {
            i += 2;
            continue;
        }
        AppendUtf8(out, kReplacementChar);
        // Only one byte is skipped, so the next is examined afresh and an ASCII character after a
        // stray lead byte survives.
        ++i;
    }
    return out;
}

std::string EucKrRoundTrip(std::string_view utf8) { return EucKrDecode(EucKrEncode(utf8)); }

std::string EucKrTruncate(std::string_view utf8, std::size_t maxBytes) {
    std::size_t total = 0, keep = 0;
    bool full = false;
    EncodeEach(utf8, [&](std::size_t, std::size_t end, std::string_view bytes) {
        // The walk can't be stopped early, so full makes it ignore the rest; otherwise a shorter
        // later character could still fit and move keep past the dropped one. Two Hangul syllables
        // and "A" with maxBytes 3 keep just the first syllable.
        if (full) return;
        if (total + bytes.size() > maxBytes) {
            full = true;
            return;
        }
        total += bytes.size();
        keep = end;
    });
    return SanitizeUtf8(utf8.substr(0, keep));
}

} // namespace pf
