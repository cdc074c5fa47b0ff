#pragma once
// Reading an effect's positional spawn parameters: numbers in the invariant
// format, a missing, empty or unreadable element giving the effect's own
// default, and the flag words true and false in any letter case.
#include <cstddef>
#include <optional>
#include <string>

#include "story/actors/spawn/SpawnContracts.h"

namespace Kestrova {

class EffectParameters {
public:
    EffectParameters() = delete;

    static std::optional<std::string> TextAt(const SpawnParameters& parameters, std::size_t index);
    static std::optional<float> FloatAt(const SpawnParameters& parameters, std::size_t index);
    static std::optional<int> IntAt(const SpawnParameters& parameters, std::size_t index);
    // An absent or empty element gives `fallback`; any other word than true
    // or false is pf::FormatException.
    static bool FlagAt(const SpawnParameters& parameters, std::size_t index, bool fallback);
};

} // namespace Kestrova
