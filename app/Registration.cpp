#include "app/Registration.h"

#include "battle/connection/Ingame_Socket.h"
#include "battle/session/Ingame.h"
#include "core/app/CoreRegistration.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuGlobalObject.h"
#include "core/log/ZuFirebase.h"
#include "core/text/StringExtension.h"
#include "data/UrlDB.h"
#include "data/ZuPlayerInfo.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiModelServices.h"
#include "net/api/ApiRequestHandler.h"
#include "net/api/CheckHeader.h"
#include "platform/engine/Application.h"
#include "platform/engine/TypeRegistry.h"
#include "startup/ZuResourceManager.h"
#include "startup/ZuUIS_StartSceneUI.h"
#include "tutorial/ZuTutorialManager.h"
#include "ui/ZuUIG_Door.h"
#include "ui/ZuUIG_Loading.h"

namespace app {

namespace {

void RegisterTypes() {
    RegisterCoreTypes();
    pf::TypeRegistry::Register<ZuUIG_Door>("ZuUIG_Door");
    pf::TypeRegistry::Register<ZuUIG_Loading>("ZuUIG_Loading");
    pf::TypeRegistry::Register<ZuUIS_StartSceneUI>("ZuUIS_StartSceneUI");
    pf::TypeRegistry::Register<Ingame_Socket>("Ingame_Socket");
    pf::TypeRegistry::Register<Ingame>("Ingame");
}

void WireGameManager() {
    ZuGameManagerHooks& hooks = ZuGameManager::Hooks();
    hooks.clearAllPreload = [] { ZuResourceManager::Instance().ClearAllPrelad(); };
    hooks.clearAsyncList = [] { ZuResourceManager::Instance().ClearAsyncList(); };
    hooks.clearPool = [] { ZuResourceManager::Instance().ClearPool(); };
    hooks.clearAtlas = [] { ZuResourceManager::Instance().ClearAtlas(); };
    hooks.destroyIngameSession = [] {
        if (Ingame::inst()) Ingame::Destroy();
    };
    hooks.destroyBattleSocket = [](float delay) {
        if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->DestroySocket(delay);
    };
    hooks.makeUrlTable = [](const std::map<std::string, std::string>& urls) {
        return std::make_shared<UrlDB>(urls);
    };
    hooks.signedInPlayer = []() -> std::optional<ZuSignedInPlayer> {
        ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        if (!player || !player->user) return std::nullopt;
        return ZuSignedInPlayer{player->user->userNum, player->user->nickname};
    };
    hooks.customerServiceBaseUrl = [] { return ApiConstants::pandrelUrl; };
}

std::optional<std::string> SignedInNickname() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->user) return std::nullopt;
    return player->user->nickname;
}

void WirePlayerState() {
    StringExtension::hooks().signedInNickname = &SignedInNickname;
    ApiModelServices::Get().isSignedIn = [] {
        ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        return player && player->user.has_value();
    };
}

void ConfigureRestClient(const std::string& serverRoot) {
    if (!serverRoot.empty()) {
        std::string root = serverRoot;
        while (!root.empty() && root.back() == '/') root.pop_back();
        ApiConstants::apiRoot = root + "/";
    }
    if (ApiConstants::AppClientVersion.empty()) ApiConstants::AppClientVersion = pf::Application::Version();
    CheckHeader::Install();
    // After the root: the session header is bound to the REST server's host.
    ApiRequestHandler::Init();
}

void WireGlobalObject() {
    ZuGlobalObjectHooks& hooks = ZuGlobalObject::Hooks();
    hooks.tutorialUpdate = [] { ZuTutorialManager::Instance().Update(); };
    hooks.applicationFocusLost = [] { CheckHeader::p_forceRefresh = true; };
}

} // namespace

void RegisterGameModules(const RegistrationOptions& options) {
    RegisterTypes();
    WireGameManager();
    WireGlobalObject();
    WirePlayerState();
    ConfigureRestClient(options.apiRoot);
    ZuFirebase::SetEngineLogMirror(options.showGameLog);
}

} // namespace app
