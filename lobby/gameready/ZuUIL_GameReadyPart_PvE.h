#pragma once
// The game-ready screen's expedition part, as far as entering the expedition
// needs it: the chosen difficulty, and the start button, which checks the
// LABYRINTH mode and the entering character, keeps the difficulty for the
// run and hands over to the expedition's lobby steps (the stored run, a new
// or continued run, the expedition scene), which the lobby reaches through
// its hooks (LobbyHooks::pvELobbyEntryStart).
#include "core/config/ModelEnums.h"
#include "ui/ZuUIPart.h"

// L_GameReady_PvE, child "Part_PvE".
class ZuUIL_GameReadyPart_PvE : public ZuUIPart {
public:
    static constexpr const char* kStartButton = "Btn_Start";
    // The difficulty buttons, children of the part.
    static constexpr const char* kEasyButton = "Easy";
    static constexpr const char* kNormalButton = "Normal";
    static constexpr const char* kHardButton = "Hard";

    void Awake() override;
    // Each showing starts at the easy difficulty.
    void _ChangePart() override;
    void _ClosePart() override;
    bool _OnBack() override { return false; }

    void OnClickDifficultyButton(ZuE_EXPEDITION_DIFFICULTY type);
    void OnClickStartButton();
    ZuE_EXPEDITION_DIFFICULTY p_selectDifficultyType() const { return _selectDifficultyType; }

private:
    ZuE_EXPEDITION_DIFFICULTY _selectDifficultyType = ZuE_EXPEDITION_DIFFICULTY::None;
};
