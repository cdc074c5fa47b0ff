#pragma once
// The game-ready screen's single-play part, as far as the screen relies on
// it: the tutorial chosen for the tutorial start.
#include <cstdint>

#include "ui/ZuUIPart.h"

// L_GameReady_SinglePlay, child "Part_SinglePlay".
class ZuUIL_GameReadyPart_SinglePlay : public ZuUIPart {
public:
    // The tutorial chosen on the part (p_curTutorialData.tutorialNum); 0
    // when none is.
    std::int32_t p_curTutorialNum = 0;

    void _ChangePart() override {}
    void _ClosePart() override {}
    bool _OnBack() override { return false; }
};
