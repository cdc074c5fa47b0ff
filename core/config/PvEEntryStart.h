#pragma once
// What the game-ready screen's expedition tab hands the expedition's entry
// steps when the player starts: the lobby shows the tab, the expedition
// screens send the requests, and neither links the other.
#include <functional>

#include "core/config/ModelEnums.h"

namespace dw {

struct PvEEntryStart {
    ZuE_EXPEDITION_DIFFICULTY difficulty = ZuE_EXPEDITION_DIFFICULTY::None;
    // StartPvE(true) opens the ticket-empty box instead of starting.
    bool newRunWithoutTicket = false;
    // The continue box's "new run" answer opens it instead.
    bool continueBoxNewRunWithoutTicket = false;
    std::function<void()> openTicketEmptyPopup;
    // OnClickPrologue(then) of the tab.
    std::function<void(std::function<void()> then)> playPrologue;
    // The unusable stored run was deleted on the server.
    std::function<void()> storedRunDeleted;
};

} // namespace dw
