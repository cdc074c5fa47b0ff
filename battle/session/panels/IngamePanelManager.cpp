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
    if (!panel || IsRegistered(panel)) return;
    Entry entry;
    entry.panel = panel;
    if (auto* object = dynamic_cast<pf::Object*>(panel)) entry.life = pf::Ref<pf::Object>(object);
    panels_.push_back(entry);
}

void IngamePanelManager::removePanel(Ingame_Panel_Interface* panel) {
    panels_.erase(std::remove_if(panels_.begin(), panels_.end(), [panel](const Entry& e) { return e.panel == panel; }),
                  panels_.end());
}

std::vector<Ingame_Panel_Interface*> IngamePanelManager::p_panels() {
    panels_.erase(std::remove_if(panels_.begin(), panels_.end(), [](const Entry& e) { return !e.IsLive(); }),
                  panels_.end());
    std::vector<Ingame_Panel_Interface*> live;
    live.reserve(panels_.size());
    for (const Entry& e : panels_) live.push_back(e.panel);
    return live;
}

bool IngamePanelManager::IsRegistered(Ingame_Panel_Interface* panel) {
    const auto live = p_panels();
    return std::find(live.begin(), live.end(), panel) != live.end();
}

// Each walk takes the list once and asks IsRegistered before each call: a
// panel removed by an earlier one's hooks is not called.
void IngamePanelManager::openAllStaticPanel() {
    for (Ingame_Panel_Interface* panel : p_panels())
        if (IsRegistered(panel) && panel->IsStaticPanel()) panel->open();
}

void IngamePanelManager::closeOpenedPanel() {
    for (Ingame_Panel_Interface* panel : p_panels())
        if (IsRegistered(panel) && panel->IsClosable() && panel->IsOpened()) panel->close();
}

void IngamePanelManager::closeAllPopupPanel(Ingame_Panel_Interface* excluded) {
    for (Ingame_Panel_Interface* panel : p_panels())
        if (panel != excluded && IsRegistered(panel) && panel->IsClosable() && panel->getAlpha() > 0) panel->close();
}

void IngamePanelManager::closeAll() {
    for (Ingame_Panel_Interface* panel : p_panels())
        if (IsRegistered(panel) && panel->getAlpha() > 0) panel->close();
}

void IngamePanelManager::deactiveAllPopupPanel() {
    for (Ingame_Panel_Interface* panel : p_panels())
        if (IsRegistered(panel) && panel->IsClosable()) panel->onfinishedFadeOut();
}

bool IngamePanelManager::IsExistBlockPanel() {
    for (Ingame_Panel_Interface* panel : p_panels())
        if (panel->IsClosable() && panel->IsOpened() && panel->IsBlockBackEvent()) return true;
    return false;
}

void IngamePanelManager::openPanel(Ingame_Panel_Interface* panel) {
    if (IsRegistered(panel)) panel->open();
}

void IngamePanelManager::closePanel(Ingame_Panel_Interface* panel) {
    if (IsRegistered(panel)) panel->close();
}

void IngamePanelManager::openPopupPanel(Ingame_Panel_Interface* panel) {
    if (IsRegistered(panel)) panel->openPopup();
}
