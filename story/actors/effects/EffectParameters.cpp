/*
 * Turns one positional spawn parameter into text, a number or a flag. Each reader goes through
 * TextAt, which gives nothing for an index past the end or an empty element, so the others need no
 * bounds check. Unreadable numbers come back as an empty optional for the caller to default, while
 * an unknown flag word throws.
 */
#include "story/actors/effects/EffectParameters.h"

#include <cmath>

#include "platform/lib/Exceptions.h"
#include "story/engine/common/ParseUtils.h"

namespace Kestrova {

std::optional<std::string> EffectParameters::TextAt(const SpawnParameters& parameters, std::size_t index) {
    if (index >= parameters.size() || parameters[index].empty()) return std::nullopt;
    return parameters[index];
}

std::optional<float> EffectParameters::FloatAt(const SpawnParameters& parameters, std::size_t index) {
    const std::optional<std::string> text = TextAt(parameters, index);
    if (!text) return std::nullopt;
    const std::optional<float> value = ParseUtils::AsInvariantFloat(*text);
    // Infinity and NaN count as unreadable, so neither reaches a caller's arithmetic.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<int> EffectParameters::IntAt(const SpawnParameters& parameters, std::size_t index) {
    const std::optional<std::string> text = TextAt(parameters, index);
    if (!text) return std::nullopt;
    return ParseUtils::AsInvariantInt(*text);
}

bool EffectParameters::FlagAt(const SpawnParameters& parameters, std::size_t index, bool fallback) {
    const std::optional<std::string> text = TextAt(parameters, index);
    if (!text) return fallback;
    std::string lower;
    // Only A to Z are folded, whatever the locale.
    for (const char c : *text) lower.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw pf::FormatException("String '" + *text + "' was not recognized as a valid Boolean.");
}

} // namespace Kestrova
