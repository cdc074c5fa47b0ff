#pragma once
// Where a character faces.
#include <cstdint>

namespace Kestrova {

enum class CharacterLookDirection : std::int32_t { Center = 0, Left = 1, Right = 2 };

} // namespace Kestrova
