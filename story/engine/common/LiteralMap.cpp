#include "story/engine/common/LiteralMap.h"

#include "platform/lib/Ascii.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/Utf16.h"

namespace Kestrova {

namespace {

bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

constexpr std::size_t kFnvOffset = 1469598103934665603ull;
constexpr std::size_t kFnvPrime = 1099511628211ull;

} // namespace

// Both paths hash the folded UTF-16 units, so an ASCII key and a non-ASCII key
// that fold alike ("s" and U+017F) land in one bucket.
std::size_t LiteralKeyHash::operator()(std::string_view key) const noexcept {
    std::size_t h = kFnvOffset;
    if (IsAscii(key)) {
        for (char c : key) h = (h ^ static_cast<unsigned char>(pf::ascii::ToUpper(c))) * kFnvPrime;
        return h;
    }
    for (char16_t unit : pf::ToUpperInvariant(pf::Utf8ToUtf16(key))) h = (h ^ unit) * kFnvPrime;
    return h;
}

bool LiteralKeyEqual::operator()(std::string_view a, std::string_view b) const noexcept {
    if (IsAscii(a) && IsAscii(b)) return pf::ascii::EqualsIgnoreCase(a, b);
    return pf::EqualsOrdinalIgnoreCase(a, b);
}

} // namespace Kestrova
