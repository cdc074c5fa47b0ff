/*
 * Implements the share and SMS doubles and the default SMS answers. Share requests queue in
 * pending_ behind one delayed answer, while each SMS request schedules its own through Answer and
 * reports by event. Both doubles hold a weak_ptr to alive_ in the delayed work, so nothing touches
 * a destroyed object.
 */
#include "platform/kits/MobTech.h"

#include "platform/kits/KitSupport.h"

namespace pf::kits {

void ScriptedMobTechShare::Authorize(AuthInfoCallback callback) {
    ++authorizeCount_;
    pending_.push_back(std::move(callback));
    if (pending_.size() > 1) return;  // the running authorisation answers all
    int generation = generation_;
    AfterFrames(delayFrames, [this, alive = std::weak_ptr<int>(alive_), generation] {
        // The alive check must come first, as reading generation_ goes through this. A changed
        // generation means a cancel came in between, and this answer must not serve requests
        // queued since.
        if (alive.expired() || generation != generation_) return;
        if (result == ShareResponseState::Success) authorized_ = true;
        // The queue is emptied before any callback runs, so an Authorize made from inside one
        // starts a new round.
        auto callbacks = std::move(pending_);
        pending_.clear();
        for (auto& cb : callbacks)
            if (cb) cb(result, GetAuthInfo());
    });
}

void ScriptedMobTechShare::CancelAuthorize() {
    ++cancelCount_;
    ++generation_;
    pending_.clear();
    authorized_ = false;
}

void UnavailableMobTechSms::GetCode(SmsCodeType, const std::string&, const std::string&) {
    OnError(SmsAction::GetCode, Box(NotAvailableText("SMS login")));
}

void UnavailableMobTechSms::CommitCode(const std::string&, const std::string&, const std::string&) {
    OnError(SmsAction::CommitCode, Box(NotAvailableText("SMS login")));
}

void ScriptedMobTechSms::GetCode(SmsCodeType type, const std::string& phone, const std::string& zone) {
    calls.push_back("GetCode " + std::to_string(static_cast<int>(type)) + " " + phone + " " + zone);
    Answer(SmsAction::GetCode, error.empty(), error.empty() ? "code sent" : error);
}

void ScriptedMobTechSms::CommitCode(const std::string& phone, const std::string& zone, const std::string& code) {
    // The code is a one-time secret: it is not kept in the call record.
    calls.push_back("CommitCode " + phone + " " + zone);
    // An empty expectedCode accepts any code, but a scripted error fails even the right one.
    bool ok = error.empty() && (expectedCode.empty() || code == expectedCode);
    Answer(SmsAction::CommitCode, ok, ok ? "verified" : (error.empty() ? std::string("wrong code") : error));
}

void ScriptedMobTechSms::SubmitPolicyGrantResult(bool granted) {
    calls.push_back(granted ? "SubmitPolicyGrantResult true" : "SubmitPolicyGrantResult false");
    policyGranted = granted;
}

void ScriptedMobTechSms::Answer(int action, bool ok, std::string response) {
    // The policy is checked when the request is made, not when the answer arrives, and overrides
    // any scripted result.
    if (!policyGranted) {
        ok = false;
        response = "privacy policy not granted";
    }
    AfterFrames(delayFrames, [this, alive = std::weak_ptr<int>(alive_), action, ok, response = std::move(response)] {
        if (alive.expired()) return;
        if (ok) OnComplete(action, Box(response));
        else OnError(action, Box(response));
    });
}

} // namespace pf::kits
