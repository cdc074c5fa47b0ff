#pragma once
// The TapTap login kit and its anti-addiction (play-time) kit.
//
// Defaults: GetAccessToken/Login give a task faulted with
// KitUnavailableException; anti-addiction Startup answers onError with a
// "not available here" text. Doubles answer after scripted frame delays.
// Decided: anti-addiction calls before Init log an error and answer nothing
// (there is no handler to answer to).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/kits/LoginToken.h"

namespace pf::kits {

// The kit's access token; its fields go out as a JSON object.
struct TapAccessToken {
    AttributeMap fields;
    std::string ToJson() const { return fields.ToJson(); }
};

class TapTapLogin {
public:
    virtual ~TapTapLogin() = default;
    virtual void Init(const std::string& clientId, bool chinaRegion, bool roundCorner) = 0;
    virtual Task<TapAccessToken> GetAccessToken() = 0;
    virtual Task<TapAccessToken> Login() = 0;
};

class UnavailableTapTapLogin : public TapTapLogin {
public:
    void Init(const std::string&, bool, bool) override {}
    Task<TapAccessToken> GetAccessToken() override;
    Task<TapAccessToken> Login() override;
};

class ScriptedTapTapLogin final : public TapTapLogin {
public:
    struct Script {
        std::optional<TapAccessToken> token;  // none: the task faults
        std::string error = "TapTap login failed";
        int delayFrames = 0;
    };
    Script accessTokenScript;
    Script loginScript;
    std::string clientId;
    bool chinaRegion = false;
    bool roundCorner = false;
    bool initialised = false;

    void Init(const std::string& id, bool cn, bool round) override;
    Task<TapAccessToken> GetAccessToken() override { return Run(accessTokenScript); }
    Task<TapAccessToken> Login() override { return Run(loginScript); }

private:
    static Task<TapAccessToken> Run(const Script& script);
};

// Result codes the client acts on.
namespace AntiAddictionCode {
inline constexpr int LoginSuccess = 500;
inline constexpr int Exited = 1000;
inline constexpr int SwitchAccount = 1001;
inline constexpr int PeriodRestrict = 1030;
inline constexpr int OpenAlertTip = 1095;
inline constexpr int RealNameStop = 9002;
} // namespace AntiAddictionCode

struct AntiAddictionExtras {
    std::string title;
    std::string description;
};
struct AntiAddictionResult {
    int code = 0;
    std::optional<AntiAddictionExtras> extras;
};
using AntiAddictionMessageHandler = std::function<void(const AntiAddictionResult&)>;
using AntiAddictionErrorHandler = std::function<void(const std::string& message)>;

class AntiAddiction {
public:
    virtual ~AntiAddiction() = default;
    virtual void Init(const std::string& gameId, bool useTimeLimit, bool usePaymentLimit,
                      AntiAddictionMessageHandler onMessage, AntiAddictionErrorHandler onError) = 0;
    virtual void Startup(bool useTapLogin, const std::string& userId, const std::string& token) = 0;
    virtual void EnterGame() = 0;
    virtual void LeaveGame() = 0;
    virtual void Logout() = 0;
};

class UnavailableAntiAddiction : public AntiAddiction {
public:
    void Init(const std::string& gameId, bool useTimeLimit, bool usePaymentLimit,
              AntiAddictionMessageHandler onMessage, AntiAddictionErrorHandler onError) override;
    void Startup(bool useTapLogin, const std::string& userId, const std::string& token) override;
    void EnterGame() override {}
    void LeaveGame() override {}
    void Logout() override {}

private:
    AntiAddictionErrorHandler onError_;
    bool initialised_ = false;
};

// Records every call by name ("Init", "Startup", "EnterGame", ...) and, on
// each Startup, delivers the scripted results in order, each `delayFrames`
// after the one before.
class ScriptedAntiAddiction final : public AntiAddiction {
public:
    struct Step {
        AntiAddictionResult result;
        int delayFrames = 0;
        std::string error;  // non-empty: delivered to onError instead
    };
    std::vector<Step> startupSteps;
    std::vector<std::string> calls;
    std::string gameId;
    bool useTimeLimit = false;
    bool usePaymentLimit = false;
    std::string lastUserId;
    bool lastUseTapLogin = false;

    void Init(const std::string& gameId, bool useTimeLimit, bool usePaymentLimit,
              AntiAddictionMessageHandler onMessage, AntiAddictionErrorHandler onError) override;
    void Startup(bool useTapLogin, const std::string& userId, const std::string& token) override;
    void EnterGame() override { calls.push_back("EnterGame"); }
    void LeaveGame() override { calls.push_back("LeaveGame"); }
    void Logout() override { calls.push_back("Logout"); }

private:
    AntiAddictionMessageHandler onMessage_;
    AntiAddictionErrorHandler onError_;
};

} // namespace pf::kits
