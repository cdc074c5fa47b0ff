/*
 * Keeps the list of registered panels and runs open, close and search requests over it. Each walk
 * uses a copy of the list, because a panel's own code may add, remove or destroy panels while it
 * runs. Most requests are a test and an action passed to ForEach, while findPanel stops at the
 * first match.
 */
#include "battle/session/panels/IngamePanelManager.h"

#include <algorithm>

#include "battle/session/panels/Ingame_Panel_Interface.h"
#include "core/app/EngineReset.h"

IngamePanelManager& IngamePanelManager::Instance() { return dw::ResetWithEngineInstance<IngamePanelManager>(); }

bool IngamePanelManager::Entry::IsLive() const {
    if (!panel) return false;
    // An engine object reads as gone once destroyed; others live until removed.
    return life.LifeOf() == nullptr || static_cast<bool>(life);
}

void IngamePanelManager::addPanel(Ingame_Panel_Interface* panel) {
    if (!panel) return;
    Entry entry;
    entry.panel = panel;
    // Only a panel that is also an engine object gets a life reference; for any other, removePanel
    // is the one way out of the list, so it must be called before the panel is deleted.
    if (auto* object = dynamic_cast<pf::Object*>(panel)) entry.life = pf::Ref<pf::Object>(object);
    panelList_.push_back(entry);
}

void IngamePanelManager::removePanel(Ingame_Panel_Interface* panel) {
    auto found = std::find_if(panelList_.begin(), panelList_.end(), [panel](const Entry& e) { return e.panel == panel; });
    if (found != panelList_.end()) panelList_.erase(found);
}

std::vector<IngamePanelManager::Entry> IngamePanelManager::Snapshot() {
    // Entries of destroyed engine objects are dropped here, at the start of a walk, so panels that
    // go without calling removePanel do not pile up.
    std::erase_if(panelList_, [](const Entry& e) { return !e.IsLive(); });
    return panelList_;
}

std::vector<Ingame_Panel_Interface*> IngamePanelManager::getPanels() {
    std::vector<Ingame_Panel_Interface*> panels;
    for (const Entry& e : Snapshot()) panels.push_back(e.panel);
    return panels;
}

bool IngamePanelManager::IsRegistered(const Ingame_Panel_Interface* panel) const {
    // Compares the address before anything else and never calls into the panel, so a pointer to a
    // panel that is gone can be asked about.
    return std::any_of(panelList_.begin(), panelList_.end(),
                       [panel](const Entry& e) { return e.panel == panel && e.IsLive(); });
}

void IngamePanelManager::ForEach(const std::function<bool(Ingame_Panel_Interface&)>& test,
                                 const std::function<void(Ingame_Panel_Interface&)>& action) {
    for (const Entry& entry : Snapshot()) {
        // Checked again for each entry, since an earlier action in this walk may have destroyed or
        // removed this panel after the copy was made. Panels added during the walk are not
        // visited.
        if (!entry.IsLive() || !IsRegistered(entry.panel)) continue;
        if (test(*entry.panel)) action(*entry.panel);
    }
}

void IngamePanelManager::findPanel(const Predicate& predicate, const Callback& callback) {
    if (!predicate) return;
    for (const Entry& entry : Snapshot()) {
        if (!entry.IsLive() || !IsRegistered(entry.panel) || !predicate(entry.panel)) continue;
        if (callback) callback(entry.panel);
        return;
    }
}

void IngamePanelManager::openPanel(Ingame_Panel_Interface* target) {
    // The target is only compared by address, so null or an unregistered panel matches nothing and
    // the call has no effect.
    ForEach([target](Ingame_Panel_Interface& p) { return &p == target; }, [](Ingame_Panel_Interface& p) { p.open(); });
}

void IngamePanelManager::closePanel(Ingame_Panel_Interface* target) {
    ForEach([target](Ingame_Panel_Interface& p) { return &p == target; }, [](Ingame_Panel_Interface& p) { p.close(); });
}

void IngamePanelManager::openPopupPanel(Ingame_Panel_Interface* target) {
    findPanel([target](Ingame_Panel_Interface* p) { return p == target; },
              [](Ingame_Panel_Interface* p) { p->openPopup(); });
}

void IngamePanelManager::openAllStaticPanel() {
    ForEach([](Ingame_Panel_Interface& p) { return p.IsStaticPanel(); }, [](Ingame_Panel_Interface& p) { p.open(); });
}

void IngamePanelManager::closeOpenedPanel() {
    ForEach([](Ingame_Panel_Interface& p) { return p.IsClosable() && p.IsOpened(); },
            [](Ingame_Panel_Interface& p) { p.close(); });
}

void IngamePanelManager::closeAll() {
    // Goes by visibility and not by IsOpened or IsClosable, so static panels are closed too, as is
    // any panel whose alpha is still above zero.
    ForEach([](Ingame_Panel_Interface& p) { return p.getAlpha() > 0; }, [](Ingame_Panel_Interface& p) { p.close(); });
}

void IngamePanelManager::closeAllPopupPanel(Ingame_Panel_Interface* excluded) {
    ForEach([excluded](Ingame_Panel_Interface& p) { return &p != excluded && p.IsClosable() && p.getAlpha() > 0; },
            [](Ingame_Panel_Interface& p) { p.close(); });
}

// No panel has a null address, so nothing is excluded.
void IngamePanelManager::closeAllPopupPanel() { closeAllPopupPanel(nullptr); }

void IngamePanelManager::deactiveAllPopupPanel() {
    // Runs the fade-out's end step directly on every closable panel, open or not, without going
    // through close().
    ForEach([](Ingame_Panel_Interface& p) { return p.IsClosable(); },
            [](Ingame_Panel_Interface& p) { p.onfinishedFadeOut(); });
}

bool IngamePanelManager::IsExistBlockPanel() {
    bool found = false;
    findPanel([](Ingame_Panel_Interface* p) { return p->IsClosable() && p->IsOpened() && p->IsBlockBackEvent(); },
              [&found](Ingame_Panel_Interface*) { found = true; });
    return found;
}
