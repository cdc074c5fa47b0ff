/*
 * Passes sign-in requests to the share, SMS and play-time kits and hands their answers back to the
 * game. SMS results arrive through handlers that Bind adds and are raised again on cb_OnComplete
 * and cb_OnError, while an authorisation answers only the callback given with it. Logout undoes
 * both kinds of sign-in and may move the game to the start scene.
 */
#include "startup/ZuMobtechManager.h"

#include <memory>
#include <utility>

#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "platform/kits/Kits.h"
#include "platform/kits/TapTap.h"

namespace {
std::string TextOf(const pf::Box& response) {
    const std::string* text = response.TryValue<std::string>();
    return text ? *text : std::string();
}
} // namespace

void ZuMobtechManager::Initialize() {
    ZuLogger::Debug("[MobTech] Initialize");
    Bind();
    SubmitPolicyGrantResult();
}

void ZuMobtechManager::Bind() {
    // A second pass would add the handlers again, and every SMS result would then be raised twice.
    if (_bound) return;
    _bound = true;
    // The kit may outlive this manager (a test's engine reset drops the
    // manager first): the handlers check that it is still there.
    std::weak_ptr<int> alive = _alive;
    pf::kits::MobTechSms& sms = pf::kits::Kits::Sms();
    sms.OnComplete.Add([this, alive](int action, pf::Box response) {
        if (!alive.expired()) cb_OnComplete.Raise(action, TextOf(response));
    });
    sms.OnError.Add([this, alive](int action, pf::Box response) {
        if (!alive.expired()) cb_OnError.Raise(action, TextOf(response));
    });
}

void ZuMobtechManager::InputSMSInfo(const std::string& zone, const std::string& phone, const std::string& auth) {
    _inputSMSInfo = Mobtech_SMS_Info{zone, phone, auth};
}

void ZuMobtechManager::GetCode(CodeType codeType, const std::string& phoneNumber, const std::string& zone) {
    // Comes first so that the kit's answer finds a handler even if Initialize never ran.
    Bind();
    pf::kits::Kits::Sms().GetCode(codeType, phoneNumber, zone);
}

bool ZuMobtechManager::IsAuthorized() const { return pf::kits::Kits::Share().IsAuthorized(); }

std::string ZuMobtechManager::GetAuthInfo() const { return pf::kits::Kits::Share().GetAuthInfo(); }

void ZuMobtechManager::SubmitPolicyGrantResult() { pf::kits::Kits::Sms().SubmitPolicyGrantResult(true); }

void ZuMobtechManager::Authorize(std::function<void(const std::string& authInfo)> callback) {
    std::weak_ptr<int> alive = _alive;
    pf::kits::Kits::Share().Authorize(
        [this, alive, callback = std::move(callback)](pf::kits::ShareResponseState state, const std::string&) {
            // Checked before anything else, because the captured pointer to the manager does not
            // keep it alive and the success path calls GetAuthInfo on it.
            if (alive.expired()) return;
            ZuLogger::Log("[MobTech] OnAuthResultHandler - state[" + std::to_string(static_cast<int>(state)) + "]");
            // An empty callback is allowed; the state is still logged.
            if (!callback) return;
            callback(state == pf::kits::ShareResponseState::Success ? GetAuthInfo() : std::string());
        });
}

void ZuMobtechManager::CancelAuthorize() { pf::kits::Kits::Share().CancelAuthorize(); }

void ZuMobtechManager::Logout(bool isSigninSession) {
    ZuLogger::Log(std::string("[MobTech] Logout - signinSession[") + (isSigninSession ? "True" : "False") + "]");
    pf::kits::AntiAddiction& playTime = pf::kits::Kits::PlayTime();
    playTime.Logout();
    playTime.LeaveGame();

    ZuUserConfig& config = ZuUserConfig::Instance();
    config.RemoveMobtechLoginType();
    config.RemoveMobtechSMS_Zone();
    config.RemoveMobtechSMS_Phone();
    config.RemoveMobtechSMS_Token();
    config.RemoveEncryptedUserNum();
    config.SetExistTransferAccountAuth(false);
    CancelAuthorize();

    // The stored sign-in is gone by here in either case; only the scene change depends on the
    // flag.
    if (!isSigninSession) return;
    // Set before the scene change is asked for, so the start scene can already read it.
    ZuNetworkManager::Instance().isSigninSession = true;
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
}
