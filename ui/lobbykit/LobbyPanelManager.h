#pragma once
// The one list of the older lobby panels (Lobby_Panel.h), in registration
// order and without duplicates, through which groups of panels open or
// close at once. It refers to the panels without owning them: a panel
// leaves the list when it is destroyed.
#include <functional>
#include <vector>

#include "core/app/ZuSingleton.h"

class Lobby_Panel_Interface;

class LobbyPanelManager : public ZuSingleton<LobbyPanelManager> {
public:
    using Predicate = std::function<bool(Lobby_Panel_Interface*)>;
    using Callback = std::function<void(Lobby_Panel_Interface*)>;

    // Appends the panel unless the list holds it; a second registration logs
    // "[Lobby_Panel] already exist panel = <name>" and keeps one entry.
    void addPanel(Lobby_Panel_Interface* panel);
    void removePanel(Lobby_Panel_Interface* panel);
    const std::vector<Lobby_Panel_Interface*>& getPanels() const { return panelList; }
    // Hands the first panel the predicate accepts to the callback; nothing
    // without a match or a callback.
    void findPanel(const Predicate& predicate, const Callback& callback) const;
    // Open or close the target when it is registered.
    void openPanel(Lobby_Panel_Interface* targetPanel);
    void closePanel(Lobby_Panel_Interface* targetPanel);
    void closeAll();
    void closeAll(Lobby_Panel_Interface* excludePanel);
    void openAllStaticPanel();
    void closeAllStaticPanel();
    // Closes every panel that is not static, is closable and is open with
    // no fade running.
    void closeAllPopupPanel();
    // Some panel that is not static and is closable answers IsOpened(includeFading).
    bool IsOpenedPopupPanel(bool includeFading) const;
    // closeAll(), then openAllStaticPanel().
    void returnLobby();

private:
    bool Holds(const Lobby_Panel_Interface* panel) const;
    // Walks the list by index: a panel's hook may open, close or destroy
    // panels while the walk runs.
    void ForEach(const std::function<void(Lobby_Panel_Interface*)>& action);

    std::vector<Lobby_Panel_Interface*> panelList;
};
