#include "startup/ZuMobtechManager.h"

#include <memory>
#include <utility>

#include "platform/kits/Kits.h"

namespace {
std::string TextOf(const pf::Box& response) {
    const std::string* text = response.TryValue<std::string>();
    return text ? *text : std::string();
}
} // namespace

void ZuMobtechManager::Initialize() {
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
    Initialize();
    pf::kits::Kits::Sms().GetCode(codeType, phoneNumber, zone);
}

bool ZuMobtechManager::IsAuthorized() const { return pf::kits::Kits::Share().IsAuthorized(); }

std::string ZuMobtechManager::GetAuthInfo() const { return pf::kits::Kits::Share().GetAuthInfo(); }

void ZuMobtechManager::Authorize(std::function<void(const std::string& authInfo)> callback) {
    std::weak_ptr<int> alive = _alive;
    pf::kits::Kits::Share().Authorize([this, alive, callback = std::move(callback)](const std::string&) {
        if (alive.expired() || !callback) return;
        callback(GetAuthInfo());
    });
}
