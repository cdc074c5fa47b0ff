/*
 * Turns bytes into Base64 text and back, three bytes to four characters at a time. Both decoders
 * share one template that differs only in the container it fills, and the URL form is the plain
 * encoding with its padding stripped and two characters swapped.
 */
#include "platform/lib/Base64.h"

#include "platform/lib/Exceptions.h"

namespace pf {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

template <typename Out>
void DecodeInto(std::string_view text, Out& out) {
    if (text.size() % 4 != 0)
        throw FormatException("Base64 text length " + std::to_string(text.size()) + " is not a multiple of 4");
    std::size_t pad = 0;
    // The length is a multiple of 4 here, so text that is not empty has at least four characters
    // and size - 2 is in range.
    if (!text.empty() && text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
    out.reserve(text.size() / 4 * 3);
    const std::size_t dataEnd = text.size() - pad;
    std::uint32_t acc = 0;
    int bits = 0;
    for (std::size_t i = 0; i < dataEnd; ++i) {
        int v = Base64Digit(text[i]);
        if (v < 0)
            throw FormatException("Base64 text has an invalid character at offset " + std::to_string(i));
        // Old bits fall off the top of acc, which does no harm as only the lowest 14 bits or fewer
        // are read.
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // "TWE=" gives digits 19, 22, 4: after 12 bits comes 77 ('M'), after 6 more comes 97
            // ('a'), and 2 bits are left unread.
            out.push_back(static_cast<typename Out::value_type>((acc >> bits) & 0xFF));
        }
    }
}

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t n = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
        // n has at most 24 bits, so this shift leaves 0 to 63 without a mask.
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    if (std::size_t rest = bytes.size() - i; rest > 0) {
        std::uint32_t n = bytes[i] << 16 | (rest == 2 ? bytes[i + 1] << 8 : 0);
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    DecodeInto(text, out);
    return out;
}

std::string Base64::DecodeToString(std::string_view text) {
    std::string out;
    DecodeInto(text, out);
    return out;
}

std::string Base64::EncodeUrlNoPadding(std::span<const std::uint8_t> bytes) {
    std::string s = Encode(bytes);
    while (!s.empty() && s.back() == '=') s.pop_back();
    for (char& c : s) {
        if (c == '+') c = '-';
        else if (c == '/') c = '_';
    }
    return s;
}

} // namespace pf
