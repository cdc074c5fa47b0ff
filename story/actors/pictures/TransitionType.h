#pragma once
// The transition effects a picture changes appearance through, each drawn by
// the transitional sprite shader under its own keyword (TransitionUtils);
// Crossfade is the shader's path without a keyword.
#include <cstdint>

#include "platform/lib/EnumTable.h"

namespace Kestrova {

enum class TransitionType : std::int32_t {
    Crossfade = 0,
    BandedSwirl = 1,
    Blinds = 2,
    CircleReveal = 3,
    CircleStretch = 4,
    CloudReveal = 5,
    Crumble = 6,
    Disolve = 7,
    DropFade = 8,
    LineReveal = 9,
    Pixelate = 10,
    RadialBlur = 11,
    RadialWiggle = 12,
    RandomCircleReveal = 13,
    Ripple = 14,
    RotateCrumble = 15,
    Saturate = 16,
    Shrink = 17,
    SlideIn = 18,
    SwirlGrid = 19,
    Swirl = 20,
    Water = 21,
    Waterfall = 22,
    Wave = 23,
    Custom = 24,
};
PF_ENUM_TABLE(TransitionType, Crossfade, BandedSwirl, Blinds, CircleReveal, CircleStretch, CloudReveal, Crumble,
              Disolve, DropFade, LineReveal, Pixelate, RadialBlur, RadialWiggle, RandomCircleReveal, Ripple,
              RotateCrumble, Saturate, Shrink, SlideIn, SwirlGrid, Swirl, Water, Waterfall, Wave, Custom);

} // namespace Kestrova
