/*
 * Passes screen changes and the back key on to the lobby's shared layers: the background, the
 * matching overlay and the navigation bar. Awake finds these children by name, and each later use
 * tolerates a missing one. ChangeScene first decides whether the overlay is visible at all, then
 * sets which layers are active, and then lets each layer react to the new screen.
 */
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"

#include "core/app/ZuGameManager.h"
#include "core/app/ZuObjectFinder.h"
#include "lobby/shell/ZuUIL_LobbyBackground.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Panel.h"
#include "ui/base/ZuNotchAnchor.h"

void ZuUIL_LobbyGlobalUI::Awake() {
    pf::SceneObject* self = gameObject();
    _notch = self->GetComponent<ZuNotchAnchor>();
    // Reuses an anchor already on the object and adds one only when there is none.
    if (!_notch) _notch = self->AddComponent<ZuNotchAnchor>();
    ZuObjectFinder::FindComponent(self, kLobbyBackground, _lobbyBackground, false);
    ZuObjectFinder::FindComponent(self, kNaviBar, _lobbyNaviBar, false);
    ZuObjectFinder::FindComponent(self, kMatchingUI, _matchingUI, false);
}

void ZuUIL_LobbyGlobalUI::ChangeScene(ZuE_UI_SCENE type, ZuE_UI_PART part) {
    // Outside the lobby scene the whole overlay is hidden and the children are not told of the
    // change.
    if (!ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene)) {
        Show(false);
        return;
    }
    Show(true);

    // Entering the waiting screen closes the matching overlay and leaves the background's active
    // state alone. On other screens the background is active for the home screen and the research
    // room and inactive elsewhere.
    if (type == ZuE_UI_SCENE::L_GameWaiting) {
        if (_matchingUI) _matchingUI->Close();
    } else if (_lobbyBackground) {
        _lobbyBackground->gameObject()->SetActive(type == ZuE_UI_SCENE::L_Lobby ||
                                                  type == ZuE_UI_SCENE::L_ResearchRoom);
    }
    if (_notch) _notch->UpdateAnchor();
    if (_matchingUI) {
        // Visible only while something is waiting; it is told of the screen even when hidden.
        _matchingUI->gameObject()->SetActive(_matchingUI->IsWaiting(false));
        _matchingUI->ChangeScene(type, part);
    }
    if (_lobbyNaviBar) {
        _lobbyNaviBar->UIActive(true);
        _lobbyNaviBar->ChangeScene(type, part);
    }
    // Also called for an inactive background, so its blur already fits the screen when it is shown
    // again.
    if (_lobbyBackground) _lobbyBackground->ChangeScene(type, part);
}

// The matching overlay is asked first, and the bar only if the overlay did not take the key. False
// means neither did.
bool ZuUIL_LobbyGlobalUI::OnBack() {
    if (_matchingUI && _matchingUI->OnBack()) return true;
    return _lobbyNaviBar && _lobbyNaviBar->OnBack();
}

void ZuUIL_LobbyGlobalUI::Show(bool show) { gameObject()->SetActive(show); }

ZuUIL_LobbyGlobalUI_NaviBar* ZuUIL_LobbyGlobalUI::p_lobbyNaviBar() const { return _lobbyNaviBar.Get(); }
ZuUIL_MatchingUI* ZuUIL_LobbyGlobalUI::p_matchingUI() { return _matchingUI.Get(); }
ZuUIL_LobbyBackground* ZuUIL_LobbyGlobalUI::p_lobbyBackground() const { return _lobbyBackground.Get(); }

// The same object as p_lobbyBackground, seen through the interface for callers that do not know
// the class.
dw::ILobbyBackground* ZuUIL_LobbyGlobalUI::p_roomBackground() { return _lobbyBackground.Get(); }

dw::ILobbyNaviBar* ZuUIL_LobbyGlobalUI::p_naviBar() { return _lobbyNaviBar.Get(); }

void ZuUIL_LobbyGlobalUI::BuildTemplate(pf::SceneObject& root) {
    // Above the screens' panels, below the depths popups take from theirs
    // (ZuUIPopupManager::POPUP_PANEL_DEPTH on), so an open popup covers the bar.
    root.AddComponent<pf::ui::Panel>()->SetDepth(10);
    BuildLobbyBackground(root);
    ZuUIL_LobbyGlobalUI_NaviBar::BuildTemplate(*pf::CreateChild(root, kNaviBar, pf::TemplateRoot::UI));
    ZuUIL_MatchingUI::BuildTemplate(*pf::CreateChild(root, kMatchingUI, pf::TemplateRoot::UI));
    ZuUIL_MatchingUI::BuildInfoStrip(*pf::CreateChild(root, ZuUIL_MatchingUI::kInfoStrip, pf::TemplateRoot::UI));
    // Added after the children, which Awake looks up by the same names used here.
    root.AddComponent<ZuUIL_LobbyGlobalUI>();
}
