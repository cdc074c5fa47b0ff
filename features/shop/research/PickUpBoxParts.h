#pragma once
// What the pick-up box's tab, widgets and result popup share: their parts
// found by child name, shown or hidden, and the lobby's navigation bar they
// hide while they cover the screen.
#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIManager.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace pickupbox {

template <class T>
pf::Ref<T> Find(pf::SceneObject* root, const char* name) {
    return pf::Ref<T>(root ? ZuObjectFinder::FindComponent<T>(root, name, true) : nullptr);
}

inline void Show(const pf::Component* widget, bool show) {
    if (widget) widget->gameObject()->SetActive(show);
}

// None outside the lobby (no overlay, or one without its bar).
inline ZuUIL_LobbyGlobalUI_NaviBar* NaviBar() {
    auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    return overlay ? overlay->p_lobbyNaviBar() : nullptr;
}

inline void ShowLobbyNaviBar(bool show) {
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = NaviBar()) bar->gameObject()->SetActive(show);
}

} // namespace pickupbox
