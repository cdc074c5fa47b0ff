#pragma once
// The MobTech bridge: QQ authorisation through the share kit, the SMS code
// request through the SMS kit, the details of the current SMS sign-in, the
// answer the shared server-error handler calls to ask for a new code after
// a wrong one, and the sign-out of both.
//
// The kits are the stand-ins of platform/kits (Kits::Share(), Kits::Sms(),
// Kits::PlayTime() for the play-time kit the sign-out leaves).
// Initialize binds the SMS kit's results to cb_OnComplete and cb_OnError
// once per manager and submits the privacy-policy grant on every call;
// GetCode binds first when nobody has, without granting.
//
// Decided:
// - The SMS kit's response reaches the lists as text (a response that is
//   not text reads as empty), and the lists are events with subscription
//   tokens, so a box removes exactly the handler it added.
// - An authorisation that ends in Cancel or Fail hands the receiver an
//   empty text, never the kit's stale record: the server must not get a
//   cancelled sign-in as its authorisation code.
// - The QQ record, the phone number and the SMS code are never logged
//   (every log line reaches the crash report); lines name only states,
//   actions and kits.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/app/ZuSingleton.h"
#include "platform/kits/MobTech.h"
#include "platform/lib/Event.h"

struct Mobtech_SMS_Info {
    std::string _zone_number;
    std::string _phone_number;
    std::string _auth_number;
};

class ZuMobtechManager : public ZuSingleton<ZuMobtechManager> {
public:
    using CodeType = pf::kits::SmsCodeType;
    using SmsCallback = std::function<void(const std::optional<Mobtech_SMS_Info>& info)>;

    void Initialize();

    // A new p_inputSMSInfo of the three texts.
    void InputSMSInfo(const std::string& zone, const std::string& phone, const std::string& auth);
    const std::optional<Mobtech_SMS_Info>& p_inputSMSInfo() const { return _inputSMSInfo; }
    void ClearInputSMSInfo() { _inputSMSInfo.reset(); }

    void GetCode(CodeType codeType, const std::string& phoneNumber, const std::string& zone);

    bool IsAuthorized() const;
    std::string GetAuthInfo() const;
    // Keeps the callback and starts the share kit's authorisation; the
    // kit's result calls it once: with GetAuthInfo() on Success, with an
    // empty text on any other end.
    void Authorize(std::function<void(const std::string& authInfo)> callback);
    void CancelAuthorize();

    // Leaves the play-time kit, forgets the stored sign-in (login type, SMS
    // zone, phone and token, the account number, the transfer flag) and the
    // QQ authorisation. A sign-in session (the settings page's logout) then
    // goes back to the start scene as a new sign-in; without one (a failed
    // identification) the caller shows its own message and nothing more
    // happens.
    void Logout(bool isSigninSession);

    // (kit action, response text).
    pf::Event<int, const std::string&> cb_OnComplete;
    pf::Event<int, const std::string&> cb_OnError;

    // The pending SMS answer (set while an SMS sign-in waits for input).
    SmsCallback actionSMSCall;

    // Expires with this manager (a test's engine reset), so objects that
    // outlive it do not make a new one while they are torn down.
    std::weak_ptr<int> Life() const { return _alive; }

private:
    friend class ZuSingleton<ZuMobtechManager>;
    ZuMobtechManager() = default;

    void Bind();
    void SubmitPolicyGrantResult();

    std::optional<Mobtech_SMS_Info> _inputSMSInfo;
    bool _bound = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
