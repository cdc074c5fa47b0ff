#pragma once
// The start-up step that signs the player in (step type LoginRequest, on the
// start-scene object "Step_LoginRequest").
//
// A stored encrypted user number is asked about ("/isGuest"); a guest signs
// in with it ("/login"). Without one, or for an account of the MobTech
// kits, the stored provider (or the choice box) picks QQ or SMS, whose
// token goes to "/authenticate". The login reply opens the session
// (ApiRequestHandler::InitSessionHeader), refuses entry during maintenance
// and to blocked accounts (their boxes; the step goes no further), stores
// what the next start needs in the encrypted preferences ("EncryptedUserNum",
// "MobtechLoginType", "MobtecSMSZone", "MobtecSMSPhone", "MobtecSMSToken"),
// then starts the TapTap login and play-time kits, after which the step ends
// (at once in the editor).
//
// Failed requests come back through the step base's delayed retry. Decided:
// - "/login" refused with 9022 (machine number) or 9064 (number not
//   decryptable) is refused again on every try, so the step does not loop
//   on it: the first refusal starts again at once, the next ones through the
//   delayed retry, and after kMachineRefusalLimit refusals in a row a box
//   asks: OK forgets the stored number (the player chooses an account
//   again), the other button tries again from the start.
// - A stored SMS token goes out as the code; when the server refuses it as a
//   wrong code (9066) the server-error handler shows the SMS box again
//   through the pending SMS answer, which this step sets on that path too:
//   the box's answer drops the refused token and goes on as a typed code
//   does, so the step never waits for an answer that cannot come.
// - The provider choice box closes when the QQ token arrives and also when
//   it fails: the failure box's answers (guest sign-in or quit) end the
//   choice, and a login that starts over shows the box again.
// - The log never carries the session, a token or the encrypted number.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/config/ModelEnums.h"
#include "net/api/UserApi.h"
#include "platform/engine/Task.h"
#include "platform/kits/TapTap.h"
#include "startup/ZuMobtechManager.h"
#include "startup/ZuUIS_StepBase.h"

#ifndef DW_TAPTAP_CLIENT_ID
#define DW_TAPTAP_CLIENT_ID "duskwardentap00001"
#endif

class ZuUIS_Step_Login : public ZuUIS_StepBase {
public:
    using AuthProvider = Duskwarden::Model::AuthProvider;
    using TokenPtr = pf::kits::TokenPtr;
    static constexpr const char* TapTapClientId = DW_TAPTAP_CLIENT_ID;
    static constexpr int kMachineRefusalLimit = 3;

    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::LoginRequest; }

    void BeginLogin();
    void IsGuestPlayer(const std::string& encryptedUserNum, std::function<void(bool isGuest)> callback);
    void ReqesutGuestLogin();
    void BeginMobtechLogin();
    void SelectProvider(AuthProvider provider);
    void MobtechLoginFailed();
    void MobtechQQLogin();
    void MobtechSMSLogin();
    void InputSMSLonginInfo(const std::optional<Mobtech_SMS_Info>& info);
    void RequestAuthenticateLogin();
    void RequestAuthenticateLogin(AuthProvider authProvider, TokenPtr token);
    void CreateTokenFailed();
    void LoginComplete(const UserApi::LoginResult& res);

    static pf::Task<void> AsyncCheckTapTapLogin(pf::Ref<ZuUIS_Step_Login> step);
    static pf::Task<void> AsyncRequestLogin_TapTap(pf::Ref<ZuUIS_Step_Login> step);
    static void OnCallback_AntiAddiction(const pf::kits::AntiAddictionResult& result);
    static void OnException_AntiAddiction(const std::string& msg);
    // Ends the step; nothing calls it.
    void AntiAddictionComplete() { End(); }

    bool p_isFirstInstall() const { return _isFirstInstall; }
    int p_machineRefusals() const { return _machineRefusals; }

protected:
    void _Execute() override;

private:
    void DelayRetry(std::function<void(ZuUIS_Step_Login&)> action);
    void OnToken(const std::string& error, AuthProvider provider, TokenPtr token, bool closeChoiceBox);
    void FetchToken(bool closeChoiceBox);
    void OnMachineRefusal();
    void ShowMaintenance(const UserApi::LoginResult& res);
    void ShowBlocked(const UserApi::LoginResult& res);
    static void StartPlayTime(std::int64_t userNum, const pf::kits::TapAccessToken& token);

    bool _isFirstInstall = false;
    int _machineRefusals = 0;
    std::int64_t _userNum = 0;
};
