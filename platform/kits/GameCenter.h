#pragma once
// The phone's game-service identity: the player's verification signature
// that the Apple token carries to the server, and the tracking-permission
// request. Neither exists on this platform: the default answers every
// signature request at once with "Game Center is not available here" and
// ignores the tracking request.
//
// Decided: the callback runs exactly once per request, with an empty error
// and the signature on success, or a non-empty error and an empty signature.
// The signature and salt are Base64 text, as the server receives them.
#include <cstdint>
#include <functional>
#include <string>

namespace pf::kits {

struct IdentitySignature {
    std::string publicKeyUrl;
    std::string signature;
    std::string salt;
    std::int64_t timestamp = 0; // milliseconds since 1970, as the service gives it
    std::string playerId;
};

using IdentitySignatureCallback = std::function<void(const std::string& error, const IdentitySignature& signature)>;

class GameCenter {
public:
    virtual ~GameCenter() = default;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string PlayerId() const = 0;
    virtual void GenerateIdentityVerificationSignature(IdentitySignatureCallback callback) = 0;
    virtual void RequestTrackingAuthorization() = 0;
};

class UnavailableGameCenter : public GameCenter {
public:
    bool IsAuthenticated() const override { return false; }
    std::string PlayerId() const override { return {}; }
    void GenerateIdentityVerificationSignature(IdentitySignatureCallback callback) override;
    void RequestTrackingAuthorization() override {}
};

// A test double: answers with `signature` (its playerId filled from
// `playerId` when empty) or, when `error` is set, with that error; an
// unauthenticated player gets kNotAuthenticated. Answers after
// `delayFrames` frames (KitSupport.h).
class ScriptedGameCenter final : public GameCenter {
public:
    static constexpr const char* kNotAuthenticated = "the Game Center player is not authenticated";

    bool authenticated = true;
    std::string playerId = "G:0000000001";
    IdentitySignature signature;
    std::string error;
    int delayFrames = 0;
    int signatureRequests = 0;
    int trackingRequests = 0;

    bool IsAuthenticated() const override { return authenticated; }
    std::string PlayerId() const override { return authenticated ? playerId : std::string(); }
    void GenerateIdentityVerificationSignature(IdentitySignatureCallback callback) override;
    void RequestTrackingAuthorization() override { ++trackingRequests; }
};

} // namespace pf::kits
