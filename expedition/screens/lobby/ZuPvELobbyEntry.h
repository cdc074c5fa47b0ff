#pragma once
// The server steps of entering the expedition from the game-ready screen's
// expedition tab: ask for the stored run, offer to continue it or start a
// new run at the chosen difficulty, and load the expedition scene on the
// server's reply; the tab's ticket refresh and ticket purchase with the
// owned goods reloaded after them. The tab itself
// (lobby/gameready/ZuUIL_GameReadyPart_PvE) keeps the difficulty, the mode,
// character and membership checks, the stored-run cache and the ticket
// board, and reaches these steps through the lobby's hooks: the lobby does
// not link the expedition.
//
// Decided:
// - Whether a stored run is still valid compares instants (its expiry and
//   the server's clock in UTC), so a device outside Korea sees the same
//   expiry as one inside.
// - Starting, continuing, deleting and buying change the server's state:
//   their requests are never resent by the HTTP layer (LabyrinthApi).
#include <functional>
#include <optional>
#include <string>

#include "core/config/ModelEnums.h"
#include "core/config/PvEEntryStart.h"
#include "data/records/LabyrinthData.h"
#include "platform/lib/TimeSpan.h"

class ZuPvELobbyEntry {
public:
    ZuPvELobbyEntry() = delete;
    using Start = dw::PvEEntryStart;

    // Asks the server for the stored run; the callback gets it (none without).
    static void RequestInfo(std::function<void(const std::optional<Duskwarden::Model::LabyrinthData>&)> callback);
    // No valid stored run: a new run; a valid one with a living unit: the
    // continue box; a valid one without: the box offering its deletion.
    static void PvEStartProgress(const std::optional<Duskwarden::Model::LabyrinthData>& data, Start start);
    // A new run (after the ticket check and, before the first, the
    // prologue) or the stored one; the expedition scene on the reply.
    static void StartPvE(bool isNewGame, const Start& start);
    // The ticket refresh and the ticket purchase, then the owned goods.
    static void Refresh(std::function<void()> callback);
    static void PurchaseTicket(std::function<void()> callback);

    // The continue box's time left: "{0} 남음" of the two largest units.
    static std::string RemainText(const pf::TimeSpan& left);
};
