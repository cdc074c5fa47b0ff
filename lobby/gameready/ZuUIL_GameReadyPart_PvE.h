#pragma once
// The game-ready screen's expedition part, as far as the screen relies on it:
// its start button checks the LABYRINTH mode.
#include "ui/ZuUIPart.h"

// L_GameReady_PvE, child "Part_PvE".
class ZuUIL_GameReadyPart_PvE : public ZuUIPart {
public:
    static constexpr const char* kStartButton = "Btn_Start";

    void Awake() override;
    void _ChangePart() override {}
    void _ClosePart() override {}
    bool _OnBack() override { return false; }
};
