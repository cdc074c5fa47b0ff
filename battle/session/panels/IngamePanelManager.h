#pragma once
// The registry of the battle panels, in registration order, each seen
// through Ingame_Panel_Interface. Panels add themselves when created and
// remove themselves when destroyed; the list-wide operations walk a copy of
// the list, so a panel closed or removed on the way does not disturb them.
//
// Decided: an entry whose panel has been destroyed without removing itself
// reads as gone and is skipped (and dropped), never called.
#include <cstddef>
#include <vector>

#include "platform/engine/Object.h"

class Ingame_Panel_Interface;

class IngamePanelManager {
public:
    static IngamePanelManager& Instance();

    // Appends (a panel already listed is not listed twice).
    void addPanel(Ingame_Panel_Interface* panel);
    void removePanel(Ingame_Panel_Interface* panel);

    // open on every Static panel.
    void openAllStaticPanel();
    // close on every Closable panel that is opened.
    void closeOpenedPanel();
    // close on every Closable panel whose alpha is above 0 (but `excluded`).
    void closeAllPopupPanel(Ingame_Panel_Interface* excluded = nullptr);
    // close on every panel whose alpha is above 0, the static HUD included.
    void closeAll();
    // onfinishedFadeOut on every Closable panel: all popups hidden at once.
    void deactiveAllPopupPanel();
    // Some Closable panel is opened and blocks the back event.
    bool IsExistBlockPanel();
    // open, close, openPopup on that panel when it is registered.
    void openPanel(Ingame_Panel_Interface* panel);
    void closePanel(Ingame_Panel_Interface* panel);
    void openPopupPanel(Ingame_Panel_Interface* panel);

    // The live registered panels, in order.
    std::vector<Ingame_Panel_Interface*> p_panels();

private:
    struct Entry {
        Ingame_Panel_Interface* panel = nullptr;
        pf::Ref<pf::Object> life; // set when the panel is an engine object
        bool IsLive() const;
    };
    bool IsRegistered(Ingame_Panel_Interface* panel);

    std::vector<Entry> panels_;
};
