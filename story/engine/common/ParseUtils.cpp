/*
 * Parses numbers independently of the player's culture, in two forms: the Try methods report
 * success as a bool, and the As methods wrap them into an optional.
 */
#include "story/engine/common/ParseUtils.h"

#include "platform/lib/Culture.h"
#include "platform/lib/NumberParse.h"
#include "platform/lib/TextUtil.h"

namespace Kestrova {

bool ParseUtils::TryInvariantInt(std::string_view text, std::int32_t& result) {
    return pf::TryParseInt32(text, result, pf::NumberStyles::Integer, pf::Culture::Invariant());
}

bool ParseUtils::TryInvariantFloat(std::string_view text, float& result) {
    return pf::TryParseInvariantFloat(text, result);
}

std::optional<std::int32_t> ParseUtils::AsInvariantInt(std::string_view text) {
    std::int32_t value = 0;
    // Empty or blank text gives no value rather than 0, so a caller can tell "" from "0".
    if (pf::IsNullOrWhiteSpace(text) || !TryInvariantInt(text, value)) return std::nullopt;
    return value;
}

std::optional<float> ParseUtils::AsInvariantFloat(std::string_view text) {
    float value = 0;
    if (pf::IsNullOrWhiteSpace(text) || !TryInvariantFloat(text, value)) return std::nullopt;
    return value;
}

} // namespace Kestrova
