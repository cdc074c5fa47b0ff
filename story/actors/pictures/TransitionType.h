#pragma once
// The transition effects a picture changes appearance through. The effects'
// default parameters and shader keywords come with the transitional sprite
// renderer; backgrounds take the type already.
#include <cstdint>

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

} // namespace Kestrova
