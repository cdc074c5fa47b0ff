/*
 * Holds plain pointers to panels and passes open and close calls to one of them or to a group. The
 * calls for a single target check Holds first, which compares addresses only, so a pointer outside
 * the list is never read through. The group calls walk the list with ForEach, and apart from the
 * closeAll pair they choose by what each panel answers about itself at that moment.
 */
#include "ui/lobbykit/LobbyPanelManager.h"

#include <algorithm>

#include "core/log/ZuLogger.h"
#include "ui/lobbykit/Lobby_Panel.h"

bool LobbyPanelManager::Holds(const Lobby_Panel_Interface* panel) const {
    return std::find(panelList.begin(), panelList.end(), panel) != panelList.end();
}

void LobbyPanelManager::addPanel(Lobby_Panel_Interface* panel) {
    if (!panel) return;
    if (Holds(panel)) {
        ZuLogger::DebugHighlight("[Lobby_Panel] already exist panel = " + panel->Name());
        return;
    }
    panelList.push_back(panel);
}

void LobbyPanelManager::removePanel(Lobby_Panel_Interface* panel) {
    // A pointer that is not in the list, null included, leaves it unchanged, so a removal may be
    // repeated.
    panelList.erase(std::remove(panelList.begin(), panelList.end(), panel), panelList.end());
}

void LobbyPanelManager::findPanel(const Predicate& predicate, const Callback& callback) const {
    if (!predicate || !callback) return;
    for (Lobby_Panel_Interface* panel : panelList) {
        if (predicate(panel)) {
            callback(panel);
            // Leaving right after the callback keeps the loop from stepping on through a list the
            // callback may have changed.
            return;
        }
    }
}

void LobbyPanelManager::openPanel(Lobby_Panel_Interface* targetPanel) {
    if (targetPanel && Holds(targetPanel)) targetPanel->open();
}

void LobbyPanelManager::closePanel(Lobby_Panel_Interface* targetPanel) {
    if (targetPanel && Holds(targetPanel)) targetPanel->close();
}

void LobbyPanelManager::ForEach(const std::function<void(Lobby_Panel_Interface*)>& action) {
    // The size is read again on each step, so a panel added by the action is visited in the same
    // walk.
    for (std::size_t i = 0; i < panelList.size(); ++i) action(panelList[i]);
}

void LobbyPanelManager::closeAll() {
    ForEach([](Lobby_Panel_Interface* panel) { panel->close(); });
}

void LobbyPanelManager::closeAll(Lobby_Panel_Interface* excludePanel) {
    ForEach([excludePanel](Lobby_Panel_Interface* panel) {
        // Null is never registered, so a null excludePanel spares nothing and every listed panel
        // is closed.
        if (panel != excludePanel) panel->close();
    });
}

void LobbyPanelManager::openAllStaticPanel() {
    ForEach([](Lobby_Panel_Interface* panel) {
        if (panel->IsStaticPanel()) panel->open();
    });
}

void LobbyPanelManager::closeAllStaticPanel() {
    ForEach([](Lobby_Panel_Interface* panel) {
        if (panel->IsStaticPanel()) panel->close();
    });
}

void LobbyPanelManager::closeAllPopupPanel() {
    ForEach([](Lobby_Panel_Interface* panel) {
        if (!panel->IsStaticPanel() && panel->IsClosable() && panel->IsOpened(true)) panel->close();
    });
}

bool LobbyPanelManager::IsOpenedPopupPanel(bool includeFading) const {
    return std::any_of(panelList.begin(), panelList.end(), [includeFading](Lobby_Panel_Interface* panel) {
        return !panel->IsStaticPanel() && panel->IsClosable() && panel->IsOpened(includeFading);
    });
}

void LobbyPanelManager::returnLobby() {
    // This closes the static panels too. Lobby_PanelBase::open returns early on an open panel, so
    // without the close first they would not run their opening again.
    closeAll();
    openAllStaticPanel();
}
