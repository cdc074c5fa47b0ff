/*
 * Moves the game between scenes and opens its outside pages. A scene change runs Execute, which
 * closes the UI and clears what the old scene held, then asks the engine for the load; a battle
 * scene with a door screen does both from the door's callback. A routine on the global object
 * waits until the engine reports the target as active and only then moves currentGameScene, so
 * that field lags behind the engine during a load. The page openers get their addresses by name
 * through Link, which replaces the placeholder table once the player-data role can supply a real
 * one.
 */
#include "core/app/ZuGameManager.h"

#include <charconv>
#include <exception>

#include "core/app/CoreBattleSession.h"
#include "core/app/CoreBattleSockets.h"
#include "core/app/CorePlayerData.h"
#include "core/app/CoreResources.h"
#include "core/app/CoreServer.h"
#include "core/app/Roles.h"
#include "core/app/ZuGlobalObject.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/kits/Kits.h"
#include "platform/kits/WebView.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/UrlEncoding.h"

namespace {

// Bit n set for battle scene n + 2: Ingame 2, Observer 3, Story 4,
// PrologueTutorial 6, PvE 8.
constexpr unsigned kBattleScenesFrom2 = 0x57;

// With no active scene the answer is -1, which matches no build index, so LoadComplete just waits
// another frame.
int ActiveBuildIndex() {
    pf::Scene* active = pf::SceneManager::GetActiveScene();
    return active ? active->BuildIndex() : -1;
}

// Link table used until the server's map arrives and when no data module
// installed a table: every name is missing.
class NoLinks final : public dw::IUrlTable {
public:
    // A lookup gives the empty text instead of failing. Link recognises this class by its type to
    // tell that no real table is in place yet.
    std::string GetUrl(std::string_view name) const override {
        ZuLogger::Log("[GameDB] Failed to find url path. key : " + std::string(name));
        return {};
    }
};

// Read anew at each call, so a language change takes effect at the next link opened.
SupportLanguage TextLanguage() { return LocalizationDB::language; }

} // namespace

// Gives _urlDB a table from the start; Link dereferences it without a null check.
ZuGameManager::ZuGameManager() { SetURLData({}); }

void ZuGameManager::ChangeScene(ZuE_GAMESCENE_TYPE eGameSceneType) { Change(eGameSceneType, false); }

std::shared_ptr<pf::SceneOperation> ZuGameManager::ChangeSceneAsync(ZuE_GAMESCENE_TYPE eGameSceneType) {
    return Change(eGameSceneType, true);
}

// The operation comes back only for an async change without a door. It is null when the target is
// already active, when the load is synchronous, and when a door defers the load, because the
// callback drops the operation it gets.
std::shared_ptr<pf::SceneOperation> ZuGameManager::Change(ZuE_GAMESCENE_TYPE target, bool async) {
    if (IsLoadedScene(target)) {
        if (currentGameScene == ZuE_GAMESCENE_TYPE::StartScene)
            if (auto* startUI = ZuUIManager::Instance().p_startUI<dw::IStartScreen>()) startUI->GameStart();
        return nullptr;
    }

    // The enum's values double as the engine's build indices, so the two numberings must stay in
    // step.
    const int index = static_cast<int>(target);
    dw::IDoorScreen* door = IsBattleSecne(target) ? ZuUIManager::Instance().p_door<dw::IDoorScreen>() : nullptr;
    std::shared_ptr<pf::SceneOperation> operation;
    if (!door) {
        Execute(target);
        if (async) operation = pf::SceneManager::LoadSceneAsync(index);
        else pf::SceneManager::LoadScene(index);
    }

    // Without a door the load has been requested by now, so an exception from it leaves no routine
    // behind. With a door the routine starts first, because the callback needs its handle.
    ZuGlobalObject* host = ZuGlobalObject::EnsureHost();
    pf::RoutineHandle waiting = host->StartRoutine(LoadComplete(target), "LoadComplete");

    if (door) {
        pf::Ref<ZuGlobalObject> hostRef(host);
        // Everything is captured by value since the callback may run after Change has returned;
        // hostRef can be tested in case the host is gone by then.
        door->PlayStart(1.0f, [target, async, index, hostRef, waiting] {
            ZuGameManager& self = ZuGameManager::Instance();
            try {
                self.Execute(target);
                if (async) {
                    pf::SceneManager::LoadSceneAsync(index);
                } else {
                    pf::SceneManager::LoadScene(index);
                    if (target == ZuE_GAMESCENE_TYPE::PvE)
                        if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>())
                            loading->Show(false, 10.0f);
                }
            } catch (const std::exception& error) {
                ZuLogger::LogException(error);
                // After a failed load the target may never become active, and the routine would
                // poll every frame without end. Stopping it leaves currentGameScene and
                // _prevGameScene as they were.
                if (hostRef) hostRef->StopRoutine(waiting);
            }
        });
    }
    return operation;
}

pf::Routine ZuGameManager::LoadComplete(ZuE_GAMESCENE_TYPE target) {
    while (ActiveBuildIndex() != static_cast<int>(target)) co_await pf::NextFrame{};
    ZuGameManager& self = Instance();
    self._prevGameScene = self.currentGameScene;
    self.currentGameScene = target;
}

// Runs before the load is requested, while the old scene is still active. A role that is not
// installed has its step skipped.
void ZuGameManager::Execute(ZuE_GAMESCENE_TYPE target) {
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.CloseUI();

    if (auto* resources = dw::RoleOf<dw::CoreResources>()) {
        resources->ClearAllPreload();
        resources->ClearAsyncList();
        resources->ClearPool();
        resources->ClearAtlas();
    }

    ZuNetworkManager& network = ZuNetworkManager::Instance();
    network.p_teamRoomUserList().clear();

    // The win flag is reset only on entering a battle, so a result stays readable in the scenes
    // after it. Session and sockets are destroyed only for a non-battle target; going from one
    // battle scene to another leaves them alone here.
    if (IsBattleSecne(target)) {
        if (network.isGameWin) network.isGameWin = false;
        ui.ClearGlobalUIWhenStartBattle();
        ui.ClearUIWhenStartBattle();
    } else {
        if (auto* session = dw::RoleOf<dw::CoreBattleSession>()) session->DestroyIngameSession();
        if (auto* sockets = dw::RoleOf<dw::CoreBattleSockets>()) sockets->DestroyBattleSocket(0.1f);
    }

    if (pf::Camera* main = pf::Camera::Main()) main->SetBackgroundColor(pf::Color{0.0f, 0.0f, 0.0f, 1.0f});
    pf::Resources::UnloadUnusedAssets();
}

bool ZuGameManager::IsLoadedScene(ZuE_GAMESCENE_TYPE sceneName) const {
    pf::Scene* active = pf::SceneManager::GetActiveScene();
    return active && active->BuildIndex() == static_cast<int>(sceneName);
}

// Goes by currentGameScene, so while a battle is loading it still answers for the scene being
// left, whereas IsLoadedScene asks the engine.
bool ZuGameManager::IsLoadedBattleScene() const { return IsBattleSecne(currentGameScene); }

// Scene 4 gives bit 2, which is set in 0x57, so true; scene 5 gives bit 3, which is clear, so
// false. The range test comes first because shifting by a negative count, as scene 1 would, is
// undefined.
bool ZuGameManager::IsBattleSecne(ZuE_GAMESCENE_TYPE scene) {
    const int bit = static_cast<int>(scene) - 2;
    return bit >= 0 && bit <= 6 && ((kBattleScenesFrom2 >> bit) & 1u) != 0;
}

std::string ZuGameManager::p_gameVersion() const { return pf::Application::Version(); }

// Drops the dots and reads the rest as one number: "2.14.0" gives 2140. Only a positive result
// counts as cached, so a version of all zeros is parsed again at each call.
int ZuGameManager::p_gameVersionInt() {
    if (_gameVersionInt > 0) return _gameVersionInt;
    const std::string version = p_gameVersion();
    std::string digits;
    for (char c : version)
        if (c != '.') digits.push_back(c);
    bool allDigits = !digits.empty();
    for (char c : digits) allDigits = allDigits && c >= '0' && c <= '9';
    if (!allDigits)
        throw pf::FormatException("[ZuGameManager] the version \"" + version + "\" is not digits and dots");
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        throw pf::OverflowException("[ZuGameManager] the version \"" + version + "\" is too large");
    _gameVersionInt = value;
    return value;
}

// Borrowed pointer: SetURLData, and Link through it, may replace the table, so do not keep it
// across those calls.
dw::IUrlTable* ZuGameManager::p_URL() { return _urlDB.get(); }

// Replaces the whole table; entries of the previous one are not merged in here.
void ZuGameManager::SetURLData(const std::map<std::string, std::string>& urls) {
    std::shared_ptr<dw::IUrlTable> table;
    if (auto* data = dw::RoleOf<dw::CorePlayerData>()) table = data->MakeUrlTable(urls);
    _urlDB = table ? std::move(table) : std::make_shared<NoLinks>();
}

// The manager may have been built before the player-data role was installed, so the placeholder is
// retried at each lookup. A real table is left alone, which keeps the server's map from being
// overwritten by an empty one.
std::string ZuGameManager::Link(std::string_view name) {
    if (dw::RoleOf<dw::CorePlayerData>() && dynamic_cast<NoLinks*>(_urlDB.get())) SetURLData({});
    return _urlDB->GetUrl(name);
}

void ZuGameManager::OpenURL(const std::string& url) { pf::Application::OpenURL(url); }

void ZuGameManager::GoToWebHelpShift(const std::string& /*nickName*/, std::int64_t /*userNumber*/) {
    OpenURL(Link(TextLanguage() == SupportLanguage::ChineseSimplified ? "chinaCS" : "helpShift"));
}

void ZuGameManager::GoToWebHelpShift() { OpenURL(Link("helpShift")); }

void ZuGameManager::GoToQQ(bool /*isSupportWebView*/) { OpenURL(Link("cafeQQ")); }

void ZuGameManager::GoToPandrel() { OpenURL(Link("cafePandrel")); }

void ZuGameManager::GoToPandrelDiscord() { OpenURL(Link("PandrelDiscord")); }

void ZuGameManager::GoToPandrelCS() {
    std::optional<dw::SignedInPlayer> player;
    if (auto* data = dw::RoleOf<dw::CorePlayerData>()) player = data->SignedIn();
    if (!player) {
        ZuLogger::LogWarning("[ZuGameManager.GoToPandrelCS] no signed-in player");
        return;
    }
    std::string base;
    if (auto* server = dw::RoleOf<dw::CoreServer>()) base = server->CustomerServiceBaseUrl();
    // Each added piece starts with "&", so the base must already carry the start of its query.
    // Escaping keeps an "&" or "=" in a nickname from being read as another parameter.
    OpenURL(base + "&roleId=" + pf::EscapeQueryValue(std::to_string(player->userNum)) +
            "&nickName=" + pf::EscapeQueryValue(player->nickname) +
            "&gameVersion=" + pf::EscapeQueryValue(p_gameVersion()));
}

void ZuGameManager::GoToCafe() {
    ZuLogger::Debug("[ZuGamemanager.GoToCafe()] Go to link ");
    switch (TextLanguage()) {
    case SupportLanguage::Korean: OpenURL(Link("cafeNaver")); break;
    case SupportLanguage::Japanese: OpenURL(Link("cafeJapan")); break;
    case SupportLanguage::ChineseSimplified: GoToQQ(false); break;
    default: OpenURL(Link("cafeDefault")); break;
    }
}

void ZuGameManager::OpenStore() { OpenURL(Link("storeChina")); }

// The view is created on first use and then reused. An exception on the way falls back to opening
// the address outside the game.
void ZuGameManager::OpenWebView(const std::string& url) {
    ZuLogger::Log("[ZuGameManager.OpenURL] OprnURL");
    try {
        if (!_webView) {
            pf::SceneObject* object = pf::SceneObject::Create("WebViewObject");
            object->transform()->SetParent(ZuGlobalObject::EnsureHost()->transform(), false);
            object->transform()->SetLocalPosition(pf::Vector3{0.0f, 0.0f, 0.0f});
            _webView = pf::kits::Kits::Web().Create();
            if (!_webView) {
                // _webView stays null here, so the next call tries again; destroying the object
                // keeps failed attempts from piling up.
                pf::Destroy(object);
                ZuLogger::LogError("[ZuGameManager.OpenWebView] the web view could not be created");
                return;
            }
            _webViewObject = pf::Ref<pf::SceneObject>(object);
        }
        // Set at every opening, since the reused view would otherwise keep the frame of an earlier
        // screen size.
        _webView->ShowToolbar(true);
        _webView->SetFrame(0, 0, pf::Screen::Width(), pf::Screen::Height());
        _webView->Load(url);
        _webView->Show(pf::kits::WebViewTransition::None, pf::kits::WebViewTransitionSeconds);
    } catch (const std::exception& error) {
        ZuLogger::LogError(error.what());
        OpenURL(url);
    }
}

// AN_Exit is called on the object that the plug-in's static Instance returns. Only a Java
// exception leads to the ordinary quit; others pass to the caller.
void ZuGameManager::QuitApplication() {
    ZuLogger::Log("[GameManager] QuitApplication");
    try {
        pf::android::AndroidJavaClass helper("AN_QuitHelper");
        auto quitter = helper.CallStatic<pf::android::AndroidJavaObject>("Instance");
        quitter.Call("AN_Exit");
    } catch (const pf::android::AndroidJavaException& error) {
        // Off Android there is no plug-in: quit the ordinary way.
        ZuLogger::Log(std::string("[GameManager] QuitApplication: ") + error.what());
        pf::Application::Quit();
    }
}

// The flag is set first so that code run during the quit already sees it; no page is opened here.
void ZuGameManager::GotoCummunityAndQuit() {
    requestOpencommunity = true;
    QuitApplication();
}

// If the start scene is already active, ChangeScene loads nothing and at most calls the start
// screen's GameStart.
void ZuGameManager::GotoCummunityAndStartScene() {
    GoToCafe();
    ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
}
