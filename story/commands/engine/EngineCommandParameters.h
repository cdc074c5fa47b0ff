#pragma once
// The parameter kinds the engine's actor, audio and service commands read
// beyond the base's: lists of optional numbers ("pos:50,,2"), lists of texts
// ("toggle:Glow,Shake"), named texts ("Mira.Smile"), and the easing names
// they take in any letter case.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "story/engine/Engine.h"
#include "story/engine/commands/Command.h"
#include "story/engine/common/EasingFunctions.h"

namespace Kestrova {

// Comma-separated; an empty element gives no value for that component.
using DecimalList = std::vector<std::optional<float>>;
using DecimalListParameter = CommandParameter<DecimalList>;
using StringList = std::vector<std::string>;
using StringListParameter = CommandParameter<StringList>;

// "name.value", split at the first "."; without a "." the value is none,
// and a text ending in its only "." has an empty value.
struct NamedText {
    std::string Name;
    std::optional<std::string> Value;
    friend bool operator==(const NamedText&, const NamedText&) = default;
};
using NamedTextParameter = CommandParameter<NamedText>;

template <>
std::optional<DecimalList> DecimalListParameter::Parse(const std::string& text);
template <>
std::optional<StringList> StringListParameter::Parse(const std::string& text);
template <>
std::optional<NamedText> NamedTextParameter::Parse(const std::string& text);
template <>
const char* DecimalListParameter::ValueTypeName() const;
template <>
const char* StringListParameter::ValueTypeName() const;
template <>
const char* NamedTextParameter::ValueTypeName() const;

class EngineCommandValues {
public:
    EngineCommandValues() = delete;

    // Element i when the list has it and it has a value.
    static std::optional<float> At(const std::optional<DecimalList>& list, std::size_t i);
    // An EasingType member name in any letter case; digits are no name.
    static std::optional<EasingType> ParseEasing(std::string_view name);
    // The easing a command names, else `fallback`; a name that is no easing
    // is warned about and gives `fallback`.
    static EasingType EasingOr(EasingType fallback, const StringParameter& name);
    // A parameter's value, or none when unset or when a braced expression in
    // it cannot be read (logged with the command's line).
    template <class T>
    static std::optional<T> Read(const Command& command, const CommandParameter<T>& parameter) {
        if (!parameter.HasValue()) return std::nullopt;
        try {
            return parameter.Value();
        } catch (const ScriptExpressionException& error) {
            LogUnreadable(command, error.what());
            return std::nullopt;
        }
    }

    // The running engine's service, none (silently) without one.
    template <class T>
    static T* FindService() {
        const std::vector<T*> all = Engine::GetAllServices<T>();
        return all.empty() ? nullptr : all.front();
    }

private:
    static void LogUnreadable(const Command& command, const char* what);
};

} // namespace Kestrova
