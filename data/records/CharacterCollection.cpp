#include "data/records/CharacterCollection.h"

#include <charconv>

#include "platform/lib/NumberFormat.h"

namespace Duskwarden::Model {

bool CharacterSkin::IsSameChracter(int characterClassCode) const {
    // The code's decimal digits are ASCII, so two characters are two bytes.
    const std::string digits = pf::ToString(characterSkinType, "D4");
    int leading = 0;
    const char* end = digits.data() + 2;
    const auto [at, error] = std::from_chars(digits.data(), end, leading);
    if (error != std::errc() || at != end) return false;
    return leading == characterClassCode;
}

} // namespace Duskwarden::Model
