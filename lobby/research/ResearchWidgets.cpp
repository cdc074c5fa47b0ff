/*
 * Answers whether matchmaking blocks an action, by going from the UI manager to the lobby's global
 * UI and on to its matching overlay. A missing global UI or overlay counts as not running, so the
 * action goes ahead.
 */
#include "lobby/research/ResearchWidgets.h"

#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"

namespace dw::research {

bool MatchingRuns() {
    if (auto* global = ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>())
        if (dw::IMatchingUI* matching = global->p_matchingUI(); matching && matching->IsWaiting(true)) return true;
    return false;
}

} // namespace dw::research
