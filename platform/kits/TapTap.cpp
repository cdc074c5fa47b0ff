/*
 * Answers login and play-time calls without a real kit behind them. The unavailable classes report
 * at once that the feature is missing, while the scripted ones replay prepared answers after a
 * number of frames. Login results travel back through a task; play-time results go to the handlers
 * that Init stored, so Init has to come before Startup.
 */
#include "platform/kits/TapTap.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Log.h"
#include "platform/kits/KitSupport.h"

namespace pf::kits {

namespace {
Task<TapAccessToken> Unavailable() {
    return Task<TapAccessToken>::FromException(
        std::make_exception_ptr(KitUnavailableException(NotAvailableText("TapTap login"))));
}
} // namespace

Task<TapAccessToken> UnavailableTapTapLogin::GetAccessToken() { return Unavailable(); }
Task<TapAccessToken> UnavailableTapTapLogin::Login() { return Unavailable(); }

void ScriptedTapTapLogin::Init(const std::string& id, bool cn, bool round) {
    clientId = id;
    chinaRegion = cn;
    roundCorner = round;
    initialised = true;
}

Task<TapAccessToken> ScriptedTapTapLogin::Run(const Script& script) {
    TaskCompletionSource<TapAccessToken> source;
    // The callback may run after this call has returned, so it owns copies of the source and the
    // script. Editing the script afterwards leaves a pending login as it was.
    AfterFrames(script.delayFrames, [source, script] {
        if (script.token) source.TrySetResult(*script.token);
        else source.TrySetException(std::make_exception_ptr(InvalidOperationException(script.error)));
    });
    return source.Task();
}

void UnavailableAntiAddiction::Init(const std::string&, bool, bool, AntiAddictionMessageHandler,
                                    AntiAddictionErrorHandler onError) {
    onError_ = std::move(onError);
    initialised_ = true;
}

void UnavailableAntiAddiction::Startup(bool, const std::string&, const std::string&) {
    // The token is a credential: it is never part of the answer or the log.
    if (!initialised_) {
        LogError("[AntiAddiction] Startup before Init");
        return;
    }
    if (onError_) onError_(NotAvailableText("Anti-addiction"));
}

void ScriptedAntiAddiction::Init(const std::string& id, bool timeLimit, bool payLimit,
                                 AntiAddictionMessageHandler onMessage, AntiAddictionErrorHandler onError) {
    calls.push_back("Init");
    gameId = id;
    useTimeLimit = timeLimit;
    usePaymentLimit = payLimit;
    onMessage_ = std::move(onMessage);
    onError_ = std::move(onError);
}

void ScriptedAntiAddiction::Startup(bool useTapLogin, const std::string& userId, const std::string&) {
    // Recorded before the handler check, so a Startup that came too early still shows in the call
    // list.
    calls.push_back("Startup");
    lastUseTapLogin = useTapLogin;
    lastUserId = userId;
    if (!onMessage_ && !onError_) {
        LogError("[AntiAddiction] Startup before Init");
        return;
    }
    // Delays are relative to the step before, so they are summed: 2, 3 and 0 are scheduled at 2, 5
    // and 5. A negative delay counts as 0 and cannot move a step ahead of its predecessor.
    int at = 0;
    for (const auto& step : startupSteps) {
        at += std::max(0, step.delayFrames);
        // Step and handlers are copied, so a later Init does not redirect answers already
        // scheduled.
        AfterFrames(at, [step, onMessage = onMessage_, onError = onError_] {
            if (!step.error.empty()) {
                if (onError) onError(step.error);
            } else if (onMessage) {
                onMessage(step.result);
            }
        });
    }
}

} // namespace pf::kits
