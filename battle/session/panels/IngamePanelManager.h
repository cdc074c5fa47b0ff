#pragma once
// The registry of the battle panels, in registration order, each seen
// through Ingame_Panel_Interface. Panels add themselves when created and
// leave when destroyed; the registry itself lives for the whole run.
//
// A panel may stand in the list more than once when it registered more than
// once; every list-wide operation then reaches it once per entry.
//
// Every operation walks a copy of the list and asks each panel its state
// when it reaches it, so an open or close that shows, hides, registers or
// destroys panels on the way does not disturb the walk. A panel that left
// the registry (or was destroyed) before the walk reached it is not called:
// its memory may be gone.
//
// Decided: an entry whose panel has been destroyed without leaving reads as
// gone and is skipped (and dropped), never called.
#include <functional>
#include <vector>

#include "platform/engine/Object.h"

class Ingame_Panel_Interface;

class IngamePanelManager {
public:
    using Predicate = std::function<bool(Ingame_Panel_Interface*)>;
    using Callback = std::function<void(Ingame_Panel_Interface*)>;

    static IngamePanelManager& Instance();

    // Appends, also a panel already listed.
    void addPanel(Ingame_Panel_Interface* panel);
    // Removes the first entry of that panel; none does nothing.
    void removePanel(Ingame_Panel_Interface* panel);
    // The live entries, in order (a panel listed twice appears twice).
    std::vector<Ingame_Panel_Interface*> getPanels();
    // The first panel the predicate accepts, handed to `callback` when there
    // is one and a callback is given.
    void findPanel(const Predicate& predicate, const Callback& callback);

    // open / close on the target once for each of its entries; nothing when
    // it is not registered.
    void openPanel(Ingame_Panel_Interface* target);
    void closePanel(Ingame_Panel_Interface* target);
    // openPopup on the target when it is registered (once).
    void openPopupPanel(Ingame_Panel_Interface* target);

    // open on every Static panel.
    void openAllStaticPanel();
    // close on every Closable panel that is opened.
    void closeOpenedPanel();
    // close on every panel whose alpha is above 0, the static HUD included.
    void closeAll();
    // close on every Closable panel whose alpha is above 0, but `excluded`.
    void closeAllPopupPanel(Ingame_Panel_Interface* excluded);
    void closeAllPopupPanel();
    // onfinishedFadeOut on every Closable panel: all popups hidden at once.
    void deactiveAllPopupPanel();
    // Some Closable panel is opened and blocks the back event.
    bool IsExistBlockPanel();

private:
    struct Entry {
        Ingame_Panel_Interface* panel = nullptr;
        pf::Ref<pf::Object> life; // set when the panel is an engine object
        bool IsLive() const;
    };
    // The live entries as they stand now; drops those of destroyed panels.
    std::vector<Entry> Snapshot();
    bool IsRegistered(const Ingame_Panel_Interface* panel) const;
    // Calls `action` on each entry of the snapshot that is still registered
    // and alive when reached and that `test` accepts then.
    void ForEach(const std::function<bool(Ingame_Panel_Interface&)>& test,
                 const std::function<void(Ingame_Panel_Interface&)>& action);

    std::vector<Entry> panelList_;
};
