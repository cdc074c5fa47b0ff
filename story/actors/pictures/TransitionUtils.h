#pragma once
// Transition types as the transitional sprite shader knows them: each type's
// keyword ("KESTROVA_TRANSITION_" and the member name in upper case) and its
// default effect parameters, and the one transition keyword a material has
// enabled.
//
// Decided: TypeFromString takes member names only (any letter case); a
// number, which .NET's enum parsing would also take, is refused like any
// other text, since no keyword is made of digits.
#include <string>
#include <string_view>

#include "platform/engine/Vector.h"
#include "story/actors/pictures/TransitionType.h"

namespace pf {
class Material;
}

namespace Kestrova {

class TransitionUtils {
public:
    TransitionUtils() = delete;

    static constexpr std::string_view KeywordPrefix = "KESTROVA_TRANSITION_";

    static std::string GetShaderKeyword(TransitionType type);
    // (0, 0, 0, 0), with an error logged, for a value that has no entry.
    static pf::Vector4 GetDefaultParams(TransitionType type);
    // pf::ArgumentException for a name that is no member.
    static TransitionType TypeFromString(std::string_view name);
    // The type of the first enabled transition keyword; Crossfade when none is.
    static TransitionType GetEnabled(const pf::Material& material);
    // Leaves the type's keyword the only transition keyword enabled (none for Crossfade).
    static void EnableKeyword(pf::Material& material, TransitionType type);
};

} // namespace Kestrova
