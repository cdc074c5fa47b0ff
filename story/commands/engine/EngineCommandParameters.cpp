/*
 * Turns the text of list, named and easing parameters into values. Both list kinds share one comma
 * splitter, which keeps empty elements so that positions hold. A number that cannot be read
 * rejects its whole list, while an easing that cannot be read only costs a warning and gives way
 * to the caller's fallback.
 */
#include "story/commands/engine/EngineCommandParameters.h"

#include <array>
#include <cmath>

#include "core/log/ZuLogger.h"
#include "story/engine/common/ParseUtils.h"
#include "story/engine/common/StringUtils.h"

namespace Kestrova {

namespace engine_command_parameters {

// Gives one part more than there are commas, so empty text yields one empty part and "a," yields
// "a" and "". The parts are views into the caller's text, which must outlive them.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const auto comma = text.find(',', from);
        if (comma == std::string_view::npos) {
            parts.push_back(text.substr(from));
            return parts;
        }
        parts.push_back(text.substr(from, comma - from));
        from = comma + 1;
    }
}

// In EasingType's order, Linear (0) first.
constexpr std::array<std::string_view, 33> kEasingNames = {
    "Linear",         "SmoothStep",     "Spring",          "EaseInQuad",    "EaseOutQuad",    "EaseInOutQuad",
    "EaseInCubic",    "EaseOutCubic",   "EaseInOutCubic",  "EaseInQuart",   "EaseOutQuart",   "EaseInOutQuart",
    "EaseInQuint",    "EaseOutQuint",   "EaseInOutQuint",  "EaseInSine",    "EaseOutSine",    "EaseInOutSine",
    "EaseInExpo",     "EaseOutExpo",    "EaseInOutExpo",   "EaseInCirc",    "EaseOutCirc",    "EaseInOutCirc",
    "EaseInBounce",   "EaseOutBounce",  "EaseInOutBounce", "EaseInBack",    "EaseOutBack",    "EaseInOutBack",
    "EaseInElastic",  "EaseOutElastic", "EaseInOutElastic",
};
// ParseEasing casts a table index straight to the enum. This pins the last name to the last value;
// the order in between has to be kept by hand.
static_assert(static_cast<int>(EasingType::EaseInOutElastic) == 32);

} // namespace engine_command_parameters
using namespace engine_command_parameters;

// "50, ,2" gives 50, none and 2, and empty text gives a list of one none. "50,x" gives no list at
// all, as does an element that reads as infinity or NaN.
template <>
std::optional<DecimalList> DecimalListParameter::Parse(const std::string& text) {
    DecimalList values;
    for (std::string_view part : SplitAtCommas(text)) {
        const std::string trimmed = StringUtils::TrimFull(part);
        if (trimmed.empty()) {
            values.emplace_back();
            continue;
        }
        const auto value = ParseUtils::AsInvariantFloat(trimmed);
        if (!value || !std::isfinite(*value)) return std::nullopt;
        values.emplace_back(*value);
    }
    return values;
}

// Does not fail: "Glow,,Shake" gives three texts, the middle one empty.
template <>
std::optional<StringList> StringListParameter::Parse(const std::string& text) {
    StringList values;
    for (std::string_view part : SplitAtCommas(text)) values.push_back(StringUtils::TrimFull(part));
    return values;
}

// Later dots stay in the value, so "Mira.Smile.Big" gives "Mira" and "Smile.Big". Nothing is
// trimmed here, unlike in the lists.
template <>
std::optional<NamedText> NamedTextParameter::Parse(const std::string& text) {
    const auto dot = text.find('.');
    if (dot == std::string::npos) return NamedText{text, std::nullopt};
    return NamedText{text.substr(0, dot), text.substr(dot + 1)};
}

template <>
const char* DecimalListParameter::ValueTypeName() const {
    return "decimal list";
}
template <>
const char* StringListParameter::ValueTypeName() const {
    return "string list";
}
template <>
const char* NamedTextParameter::ValueTypeName() const {
    return "named string";
}

std::optional<float> EngineCommandValues::At(const std::optional<DecimalList>& list, std::size_t i) {
    if (!list || i >= list->size()) return std::nullopt;
    return (*list)[i];
}

// " easeoutquad " is trimmed and matches index 4, which is EaseOutQuad.
std::optional<EasingType> EngineCommandValues::ParseEasing(std::string_view name) {
    const std::string trimmed = StringUtils::TrimFull(name);
    for (std::size_t i = 0; i < kEasingNames.size(); ++i) {
        if (StringUtils::EqualsFastIgnoreCase(trimmed, kEasingNames[i])) return static_cast<EasingType>(i);
    }
    return std::nullopt;
}

EasingType EngineCommandValues::EasingOr(EasingType fallback, const StringParameter& name) {
    if (!name.HasValue()) return fallback;
    std::string text;
    try {
        text = name.Value();
    } catch (const ScriptExpressionException& error) {
        ZuLogger::LogWarning(std::string(error.what()));
        return fallback;
    }
    // An empty text counts as no easing named and gives the fallback without a warning.
    if (text.empty()) return fallback;
    if (const auto easing = ParseEasing(text)) return *easing;
    ZuLogger::LogWarning("Failed to parse `" + text + "` easing.");
    return fallback;
}

void EngineCommandValues::LogUnreadable(const Command& command, const char* what) {
    ZuLogger::LogError("Script `" + command.ScriptName + "` at line #" + std::to_string(command.LineNumber()) + ": " +
                       what);
}

} // namespace Kestrova
