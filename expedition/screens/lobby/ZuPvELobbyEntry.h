#pragma once
// The server steps of entering the expedition from the game-ready screen's
// expedition tab: ask for the stored run, then continue it or start a new
// run at the chosen difficulty, and load the expedition scene on the
// server's reply. The tab itself (lobby/gameready/ZuUIL_GameReadyPart_PvE)
// keeps the difficulty, the mode check and the character check, and reaches
// these steps through the lobby's hooks: the lobby does not link the
// expedition.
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

class ZuPvELobbyEntry {
public:
    ZuPvELobbyEntry() = delete;

    // Asks the server for the stored run, then goes on with PvEStartProgress.
    static void Start(ZuE_EXPEDITION_DIFFICULTY difficulty);
    // No valid stored run: a new run; a valid one with a living unit: that
    // run; a valid one without: the box offering its deletion.
    static void PvEStartProgress(const std::optional<Duskwarden::Model::LabyrinthData>& data,
                                 ZuE_EXPEDITION_DIFFICULTY difficulty);
    // Asks the server to start (or continue) the run and loads the
    // expedition scene on its reply.
    static void StartPvE(bool isNewGame, ZuE_EXPEDITION_DIFFICULTY difficulty);
};
