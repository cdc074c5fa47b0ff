#pragma once
// The game-ready screen's expedition part, as far as entering the expedition
// needs it: the chosen difficulty, and the start button, which checks the
// LABYRINTH mode and the entering character, asks the server for the stored
// run, starts a new run or continues the stored one, and loads the
// expedition scene on the server's reply.
//
// Decided:
// - A stored run that is still valid and has a living unit is continued:
//   without the box that lets the player choose, a new run must not replace
//   it unasked. A valid stored run without a living unit is offered for
//   deletion; the player then presses start again.
// - Whether a stored run is still valid compares instants (its expiry and
//   the server's clock in UTC), so a device outside Korea sees the same
//   expiry as one inside.
#include <optional>

#include "core/config/ModelEnums.h"
#include "data/records/LabyrinthData.h"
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
    void PvEStartProgress(const std::optional<Duskwarden::Model::LabyrinthData>& data);
    void StartPvE(bool isNewGame);

    ZuE_EXPEDITION_DIFFICULTY _selectDifficultyType = ZuE_EXPEDITION_DIFFICULTY::None;
};
