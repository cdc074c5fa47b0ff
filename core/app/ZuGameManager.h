#pragma once
// The one way between the game's scenes, and the holder of the play-mode
// status, the server's link table and the quit paths.
//
// Scene change (ChangeScene / ChangeSceneAsync):
// - The scene already active is refused; only when it is the start scene
//   and the current scene is the start scene too does the start screen
//   restart its steps (ZuUIManager.p_startUI().GameStart()).
// - A battle scene with a door screen waits for the door's callback (1.0 s
//   of game time) before the clean-up and the load; otherwise both run at
//   once. The load-complete routine starts at once either way, on the
//   persistent host, and moves p_currentGameScene (and p_prevGameScene) only
//   when the target scene is active.
// - Clean-up order: ZuUIManager.CloseUI; the resource manager's preloads,
//   pending loads, pools, atlases; the team-room list; then for a battle
//   scene the win flag and the UI a battle does not use, for any other the
//   in-game session and the battle socket (after 0.1 s); the main camera's
//   background to opaque black; unused assets unloaded.
//
// Decided:
// - No persistent host registered yet: the routine's host is made on
//   demand, persistent from the start (ZuGlobalObject::EnsureHost).
// - A load that fails inside the door's callback is logged and its
//   load-complete routine stopped (it would otherwise wait for ever); a load
//   that fails on the direct path raises to the caller before any routine
//   starts.
// - GoToPandrelCS without a signed-in player logs and opens nothing.
// - QuitApplication off Android: the bridge's "not available on this
//   platform" error is caught and the application quits the ordinary way
//   (pf::Application::Quit).
// - The in-app web view comes from the web view kit (pf::kits::Kits::Web());
//   the one made is kept on a child object of the persistent host.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/app/GameSceneTypes.h"
#include "core/Hooks.h"
#include "core/app/ZuSingleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"

namespace pf {
class SceneObject;
namespace kits {
class WebView;
}
} // namespace pf

class ZuGameManager : public ZuSingleton<ZuGameManager> {
public:
    void ChangeScene(ZuE_GAMESCENE_TYPE eGameSceneType);
    // None when the scene is already active and on the door path (the load
    // then starts later and its operation is not handed out).
    std::shared_ptr<pf::SceneOperation> ChangeSceneAsync(ZuE_GAMESCENE_TYPE eGameSceneType);

    bool IsLoadedScene(ZuE_GAMESCENE_TYPE sceneName) const;
    bool IsLoadedBattleScene() const;
    static bool IsBattleSecne(ZuE_GAMESCENE_TYPE scene);

    ZuE_GAMESCENE_TYPE p_prevGameScene() const { return _prevGameScene; }
    ZuE_GAMESCENE_TYPE p_currentGameScene() const { return currentGameScene; }
    ZuE_GAME_MODE p_modeStatus() const { return _modeStatus; }
    void set_p_modeStatus(ZuE_GAME_MODE status) { _modeStatus = status; }
    bool requestOpencommunity = false;

    // The application's version text, read from the platform each time.
    std::string p_gameVersion() const;
    // The version without its dots as a decimal number, cached once above 0
    // ("2.10.1" -> 2101). pf::FormatException for a text that is not digits
    // and dots.
    int p_gameVersionInt();

    // The link table; an empty one until the server's map arrives.
    dw::IUrlTable* p_URL();
    void SetURLData(const std::map<std::string, std::string>& urls);

    void GoToWebHelpShift(const std::string& nickName, std::int64_t userNumber);
    void GoToWebHelpShift();
    void GoToQQ(bool isSupportWebView);
    void GoToPandrel();
    void GoToPandrelDiscord();
    void GoToPandrelCS();
    void GoToCafe();
    void OpenStore();

    void OpenWebView(const std::string& url);

    void QuitApplication();
    void GotoCummunityAndQuit();
    void GotoCummunityAndStartScene();

private:
    friend class ZuSingleton<ZuGameManager>;
    ZuGameManager();

    std::shared_ptr<pf::SceneOperation> Change(ZuE_GAMESCENE_TYPE target, bool async);
    void Execute(ZuE_GAMESCENE_TYPE target);
    std::string Link(std::string_view name);
    static void OpenURL(const std::string& url);
    static pf::Routine LoadComplete(ZuE_GAMESCENE_TYPE target);

    ZuE_GAMESCENE_TYPE _prevGameScene = ZuE_GAMESCENE_TYPE::StartScene;
    ZuE_GAMESCENE_TYPE currentGameScene = ZuE_GAMESCENE_TYPE::StartScene;
    ZuE_GAME_MODE _modeStatus = ZuE_GAME_MODE::NONE;
    pf::Ref<pf::SceneObject> _webViewObject;
    std::shared_ptr<pf::kits::WebView> _webView;
    int _gameVersionInt = 0;
    std::shared_ptr<dw::IUrlTable> _urlDB;
};
