#pragma once
// The lobby's persistent overlay over every lobby screen: the navigation
// bar, the matching overlay and the background. Reached through
// ZuUIManager::p_lobbyGlobalUI while the lobby scene is loaded; the UI
// manager tells it of every screen change before the new screen shows and
// offers it the back key before the screen.
#include "core/ui/ZuUITypes.h"
#include "lobby/shell/ZuUIL_MatchingUI.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIGlobal.h"

class ZuNotchAnchor;
class ZuUIL_LobbyBackground;
class ZuUIL_LobbyGlobalUI_NaviBar;

class ZuUIL_LobbyGlobalUI : public ZuUIGlobal, public dw::ILobbyGlobalUI {
public:
    static constexpr const char* kNaviBar = "NaviBar";
    static constexpr const char* kMatchingUI = "MatchingUI";
    static constexpr const char* kLobbyBackground = "LobbyBackground";

    void Awake() override;
    void ChangeScene(ZuE_UI_SCENE type, ZuE_UI_PART part) override;
    // The matching overlay first, then the bar.
    bool OnBack() override;
    void Show(bool show);

    ZuUIL_LobbyGlobalUI_NaviBar* p_lobbyNaviBar() const;
    ZuUIL_MatchingUI* p_matchingUI() override;
    ZuUIL_LobbyBackground* p_lobbyBackground() const;
    dw::ILobbyBackground* p_roomBackground() override;
    dw::ILobbyNaviBar* p_naviBar() override;

    // "UIL_LobbyGlobalUI": the bar, the matching overlay with its strip and
    // the background.
    static void BuildTemplate(pf::SceneObject& root);

private:
    pf::Ref<ZuNotchAnchor> _notch;
    pf::Ref<ZuUIL_LobbyBackground> _lobbyBackground;
    pf::Ref<ZuUIL_LobbyGlobalUI_NaviBar> _lobbyNaviBar;
    pf::Ref<ZuUIL_MatchingUI> _matchingUI;
};
