#pragma once
// The receiver of the publisher's native login library's notifications, on
// the persistent object "Pandrel_Handler" (the library addresses it by that
// name and the methods OnLogin and OnLogout). The client never makes it
// itself; the library does, through p_instance.
//
// - OnLogin(msg): the NativeMethod JSON. "LoginSuccess" keeps the user data,
//   stores the publisher's support address (ApiConstants::pandrelUrl) and
//   makes the PANDREL_ANDROID token acquirer the current one;
//   "SwitchSuccess" logs out; "LoadUserInfo" and "SaveUserInfo" are logged;
//   any other name is ignored. The token is never logged.
// - OnLogout(): forgets the sign-in and the stored account and returns to the
//   start scene.
//
// Decided:
// - The support address's query values are escaped: a token or an id holding
//   "&", "=" or "#" would otherwise rewrite the query the support page reads.
// - A message that is not the notification's JSON is logged and changes
//   nothing; it does not escape into the message delivery.
// - The support-page address (scheme and host) is a setting, defaulting to
//   the build's DW_PANDREL_SUPPORT_URL.
#include <functional>
#include <optional>
#include <string>

#include "core/config/ModelEnums.h"
#include "platform/engine/ScriptBehaviour.h"
#include "startup/NativeMethod.h"

class ZuAuthTokenAcquirer_Pandrel_Handler : public pf::ScriptBehaviour {
public:
    using AuthProvider = Duskwarden::Model::AuthProvider;
    using AuthenticateCallback = std::function<void(bool success, const std::string& error)>;

    static ZuAuthTokenAcquirer_Pandrel_Handler* p_instance();
    static void Create();

    // "https://host"; tests and builds may change it.
    static std::string& p_supportPageUrl();

    bool p_isAuthenticated = false;
    AuthProvider p_authProvider = AuthProvider::NONE;
    std::optional<NativeData> p_nativeData;

    void Awake() override;

    void setCallback(AuthenticateCallback callback) { _authenticateCallback = std::move(callback); }
    // The support address from p_nativeData (empty values when none).
    std::string getCsURL() const;
    static std::string BuildCsURL(const NativeData& data);

    void OnLogin(const std::string& msg);
    void Logout();
    void OnLogout();
    void TryLogin() {}
    void LoginResult(const std::string&) {}

private:
    static pf::Ref<ZuAuthTokenAcquirer_Pandrel_Handler>& Slot();
    AuthenticateCallback _authenticateCallback;
};
