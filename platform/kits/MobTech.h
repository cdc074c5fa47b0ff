#pragma once
// The MobTech share kit (QQ authorisation) and SMS kit.
//
// Share defaults: never authorised, empty auth info, and Authorize answers
// at once with Fail and an empty info text.
// SMS default: every request answers OnError with its action and a boxed
// "not available here" text.
//
// Decided: SMS results carry (action, response) with the response boxed,
// as the kit hands them over: text for the doubles and the default. An
// Authorize that is still pending when another is asked answers both
// callbacks with the one result, each exactly once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lib/Box.h"
#include "platform/lib/Event.h"

namespace pf::kits {

// The share kit's result states.
enum class ShareResponseState { Begin = 0, Success = 1, Fail = 2, Cancel = 3, BeginUPLoad = 4 };

// The authorisation's end state and the info text the kit holds then.
using AuthInfoCallback = std::function<void(ShareResponseState state, const std::string& authInfo)>;

class MobTechShare {
public:
    virtual ~MobTechShare() = default;
    virtual bool IsAuthorized() const = 0;
    virtual std::string GetAuthInfo() const = 0;
    virtual void Authorize(AuthInfoCallback callback) = 0;
    virtual void CancelAuthorize() = 0;
};

class UnavailableMobTechShare : public MobTechShare {
public:
    bool IsAuthorized() const override { return false; }
    std::string GetAuthInfo() const override { return {}; }
    void Authorize(AuthInfoCallback callback) override {
        if (callback) callback(ShareResponseState::Fail, {});
    }
    void CancelAuthorize() override {}
};

// A double: Authorize answers `result` after `delayFrames`; a Success
// leaves it authorised with `authInfo`, any other result leaves the
// authorisation as it was. CancelAuthorize drops pending callbacks
// unanswered and clears the authorisation.
class ScriptedMobTechShare final : public MobTechShare {
public:
    std::string authInfo = "{}";
    int delayFrames = 0;
    ShareResponseState result = ShareResponseState::Success;
    bool IsAuthorized() const override { return authorized_; }
    std::string GetAuthInfo() const override { return authorized_ ? authInfo : std::string(); }
    void Authorize(AuthInfoCallback callback) override;
    void CancelAuthorize() override;
    int AuthorizeCount() const { return authorizeCount_; }
    int CancelCount() const { return cancelCount_; }

private:
    bool authorized_ = false;
    int authorizeCount_ = 0;
    int cancelCount_ = 0;
    int generation_ = 0;
    std::vector<AuthInfoCallback> pending_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

enum class SmsCodeType { TextCode = 0 };

namespace SmsAction {
inline constexpr int GetCode = 1;
inline constexpr int CommitCode = 2;
} // namespace SmsAction

class MobTechSms {
public:
    virtual ~MobTechSms() = default;
    virtual void GetCode(SmsCodeType type, const std::string& phone, const std::string& zone) = 0;
    virtual void CommitCode(const std::string& phone, const std::string& zone, const std::string& code) = 0;
    virtual void SubmitPolicyGrantResult(bool granted) = 0;

    // (action, response)
    Event<int, Box> OnComplete;
    Event<int, Box> OnError;
};

class UnavailableMobTechSms : public MobTechSms {
public:
    void GetCode(SmsCodeType, const std::string&, const std::string&) override;
    void CommitCode(const std::string&, const std::string&, const std::string&) override;
    void SubmitPolicyGrantResult(bool) override {}
};

// A double: answers each request after `delayFrames`, OnComplete with the
// response text, or OnError with `error` when set. CommitCode with a code
// other than `expectedCode` (when set) is an error too. Requests before the
// policy is granted are errors, as the kit refuses them.
class ScriptedMobTechSms final : public MobTechSms {
public:
    int delayFrames = 0;
    std::string error;
    std::string expectedCode;
    bool policyGranted = true;
    std::vector<std::string> calls;

    void GetCode(SmsCodeType type, const std::string& phone, const std::string& zone) override;
    void CommitCode(const std::string& phone, const std::string& zone, const std::string& code) override;
    void SubmitPolicyGrantResult(bool granted) override;

private:
    void Answer(int action, bool ok, std::string response);
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace pf::kits
