#include "platform/kits/GameCenter.h"

#include "platform/kits/KitSupport.h"

namespace pf::kits {

void UnavailableGameCenter::GenerateIdentityVerificationSignature(IdentitySignatureCallback callback) {
    if (callback) callback(NotAvailableText("Game Center"), IdentitySignature{});
}

void ScriptedGameCenter::GenerateIdentityVerificationSignature(IdentitySignatureCallback callback) {
    ++signatureRequests;
    std::string answerError = !authenticated ? std::string(kNotAuthenticated) : error;
    IdentitySignature answer;
    if (answerError.empty()) {
        answer = signature;
        if (answer.playerId.empty()) answer.playerId = playerId;
    }
    // Values are taken now: a test changing the script afterwards does not
    // rewrite an answer already on its way.
    AfterFrames(delayFrames, [callback = std::move(callback), answerError, answer] {
        if (callback) callback(answerError, answer);
    });
}

} // namespace pf::kits
