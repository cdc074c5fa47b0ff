/*
 * Turns the native login library's JSON notifications into the client's sign-in state. A
 * successful login keeps the user data, derives the support address from it and makes a token
 * acquirer current. Signing out takes two steps: Logout only asks the publisher's acquirer, while
 * OnLogout forgets the sign-in and leaves for the start scene. One handler serves the run, held in
 * a static handle and made on first use.
 */
#include "startup/ZuAuthTokenAcquirer_Pandrel_Handler.h"

#include <exception>
#include <utility>

#include "core/app/EngineReset.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "net/api/ApiConstants.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/UrlEncoding.h"
#include "startup/AuthTokenAcquirer.h"

#ifndef DW_PANDREL_SUPPORT_URL
#define DW_PANDREL_SUPPORT_URL "https://support.pandrel.net"
#endif

using Duskwarden::Model::AuthProvider;

pf::Ref<ZuAuthTokenAcquirer_Pandrel_Handler>& ZuAuthTokenAcquirer_Pandrel_Handler::Slot() {
    static pf::Ref<ZuAuthTokenAcquirer_Pandrel_Handler> instance;
    return instance;
}

// The setting is handed out by reference, so a caller changes it by assigning to the result.
std::string& ZuAuthTokenAcquirer_Pandrel_Handler::p_supportPageUrl() {
    static std::string url = DW_PANDREL_SUPPORT_URL;
    // The static flag makes the hook register once, on the first call. The lambda needs no capture
    // because url is static. Without the hook, an address assigned in one run would outlast an
    // engine reset.
    static const bool resets = (dw::OnEngineReset([] { url = DW_PANDREL_SUPPORT_URL; }), true);
    (void)resets;
    return url;
}

ZuAuthTokenAcquirer_Pandrel_Handler* ZuAuthTokenAcquirer_Pandrel_Handler::p_instance() {
    Create();
    return Slot().Get();
}

void ZuAuthTokenAcquirer_Pandrel_Handler::Create() {
    // Repeated calls keep the existing handler; a second object of the same name would make the
    // library's addressing by name ambiguous.
    if (Slot()) return;
    pf::SceneObject* object = pf::SceneObject::Create("Pandrel_Handler");
    Slot() = pf::Ref<ZuAuthTokenAcquirer_Pandrel_Handler>(object->AddComponent<ZuAuthTokenAcquirer_Pandrel_Handler>());
}

void ZuAuthTokenAcquirer_Pandrel_Handler::Awake() {
    pf::ScriptBehaviour::Awake();
    ZuLogger::Log(">>> Created Pandrel_Handler : " + gameObject()->Name());
    // Keeps the object through scene changes, including the one OnLogout itself asks for.
    pf::DontDestroyOnLoad(gameObject());
}

std::string ZuAuthTokenAcquirer_Pandrel_Handler::BuildCsURL(const NativeData& data) {
    std::string url = p_supportPageUrl();
    while (!url.empty() && url.back() == '/') url.pop_back();
    // An empty field keeps its key with nothing after the "=", so the query has the same keys with
    // or without a sign-in.
    return url + "/supportPage/en/services?abbr=Duskwarden&lang=en-us&accessToken=" + pf::EscapeQueryValue(data.token) +
           "&userId=" + pf::EscapeQueryValue(data.uniqueNum) + "&sdk=" + pf::EscapeQueryValue(data.channelId) +
           "&appId=" + pf::EscapeQueryValue(data.appId) + "&aid=-1";
}

std::string ZuAuthTokenAcquirer_Pandrel_Handler::getCsURL() const { return BuildCsURL(p_nativeData.value_or(NativeData{})); }

void ZuAuthTokenAcquirer_Pandrel_Handler::OnLogin(const std::string& msg) {
    NativeMethod nativeMethod;
    try {
        nativeMethod = pf::FromJson<NativeMethod>(msg);
    } catch (const std::exception& error) {
        ZuLogger::LogError(std::string("[ZuAuthTokenAcquirer_Pandrel_Handler.OnLogin] unreadable notification: ") +
                           error.what());
        // Leaves before any field is touched, so an earlier sign-in stays as it was.
        return;
    }
    const NativeData& data = nativeMethod.data;
    ZuLogger::LogError("[ZuAuthTokenAcquirer_Pandrel_Handler.OnLogin] method = " + nativeMethod.method +
                       ", userName = " + data.userName);
    const std::string who = " userName = " + data.userName + ", uniqueNum = " + data.uniqueNum;

    if (nativeMethod.method == "LoginSuccess") {
        ZuLogger::Log("[ZuAuthTokenAcquirer_Pandrel_Handler] LoginSuccess" + who);
        p_nativeData = data;
        ApiConstants::setPandrelUrl(BuildCsURL(data));
        p_authProvider = AuthProvider::PANDREL_ANDROID;
        // The Android acquirer's finishLogin has no effect on this platform,
        // so making it current is all the notification changes.
        ZuNetworkManager::Instance().set_p_tokenAcquirer(AuthTokenAcquirer::Create(p_authProvider));
    } else if (nativeMethod.method == "SwitchSuccess") {
        ZuLogger::Log("[ZuAuthTokenAcquirer_Pandrel_Handler] SwitchSuccess" + who);
        // Leaves p_nativeData and p_authProvider alone; they are cleared in OnLogout.
        Logout();
    } else if (nativeMethod.method == "LoadUserInfo" || nativeMethod.method == "SaveUserInfo") {
        ZuLogger::Log("[ZuAuthTokenAcquirer_Pandrel_Handler] " + nativeMethod.method + who);
    }
}

void ZuAuthTokenAcquirer_Pandrel_Handler::Logout() {
    ZuLogger::LogError("[ZuAuthTokenAcquirer_Pandrel_Handler.Logout]");
    // Both publishers' acquirers log out with no effect on this platform.
    const AuthProvider provider = ZuNetworkManager::Instance().GetAuthProvider();
    // The provider comes from the network manager, not from p_authProvider, so the choice follows
    // the acquirer that is current there. With any other provider nothing happens beyond the log
    // line.
    if (provider == AuthProvider::PANDREL_ANDROID || provider == AuthProvider::PANDREL_IOS)
        AuthTokenAcquirer_Pandrel(provider).Logout();
}

void ZuAuthTokenAcquirer_Pandrel_Handler::OnLogout() {
    p_isAuthenticated = false;
    p_authProvider = AuthProvider::NONE;
    p_nativeData.reset();
    ZuUserConfig::Instance().RemoveEncryptedUserNum();
    // Worked out before ChangeScene below, because it depends on the scene the logout came from:
    // true from any other scene, false when already on the start scene.
    ZuNetworkManager::Instance().isSigninSession =
        ZuGameManager::Instance().p_currentGameScene() != ZuE_GAMESCENE_TYPE::StartScene;
    ZuUserConfig::Instance().SetExistTransferAccountAuth(false);
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
}
