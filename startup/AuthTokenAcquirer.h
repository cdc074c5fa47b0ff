#pragma once
// The per-provider proof of identity that "/authenticate" carries, and the
// acquirers that fetch it. AuthTokenAcquirer::Create picks the acquirer of a
// provider:
//
//   GOOGLE                  none (logs the error "NO_GPGS")
//   APPLE                   Game Center: "Not supported platform"
//   EMAIL, OMBREL           the connection e-mail (ApiConstants::connectEmail)
//   STEAM                   the desktop store's session ticket
//   DMM                     the launcher's viewer id and one-time token (ZuDmmManager)
//   WECHAT, QQ              never answer a token request on this platform
//   PANDREL_IOS, _ANDROID   "Not supported platform"
//   MOBTECH_QQ              the share kit's QQ authorisation (ZuMobtechManager)
//   MOBTECH_SMS             the SMS details of ZuMobtechManager::p_inputSMSInfo
//   every other value       the guest (its answers name GUEST)
//
// Every answer goes through the kit base (pf::kits::TokenAcquirer): an empty
// error with a token, or an error and no token; each FetchToken request is
// answered at most once, and an answer that comes after the acquirer is gone
// still reaches its caller. The Steam and QQ answers come later, from their
// kits; the others inside FetchToken.
//
// Decided:
// - The e-mail and Ombrel acquirers refuse to answer with an empty address
//   ("No connection e-mail"): the connection e-mail exists only where the
//   build gives one (the debug account file is read in debug builds only),
//   and an empty identity must not go to the server as an account.
// - QQ authorisation that gives an empty info text ("QQ authorisation
//   failed") and an SMS request without SMS details ("No SMS details") are
//   errors, not empty tokens.
// - Tokens never go to the log; GetPlayerId is the only part logged.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/config/ModelEnums.h"
#include "platform/kits/LoginToken.h"
#include "startup/OvikIosGameCenter.h"

using ZuAuthToken = pf::kits::LoginToken;

// --- tokens ---

class AuthToken_Guest final : public ZuAuthToken {
public:
    // The device's unique identifier.
    AuthToken_Guest();
    std::string GetPlayerId() const override { return deviceId; }
    pf::kits::AttributeMap GetAttributesMap() const override;
    std::string deviceId;
};

class AuthToken_Empty final : public ZuAuthToken {
public:
    std::string GetPlayerId() const override;
    pf::kits::AttributeMap GetAttributesMap() const override { return {}; }
};

class AuthToken_AppleGameCenter final : public ZuAuthToken {
public:
    explicit AuthToken_AppleGameCenter(OvikIosGameCenter::VerificationSignature signature) : vs(std::move(signature)) {}
    std::string GetPlayerId() const override { return vs.playerId; }
    pf::kits::AttributeMap GetAttributesMap() const override;
    OvikIosGameCenter::VerificationSignature vs;
};

class AuthToken_Email final : public ZuAuthToken {
public:
    explicit AuthToken_Email(std::string address) : email(std::move(address)) {}
    std::string GetPlayerId() const override { return email; }
    pf::kits::AttributeMap GetAttributesMap() const override;
    std::string email;
};

class AuthToken_Ombrel final : public ZuAuthToken {
public:
    explicit AuthToken_Ombrel(std::string address) : email(std::move(address)) {}
    std::string GetPlayerId() const override { return email; }
    pf::kits::AttributeMap GetAttributesMap() const override;
    std::string email;
};

class AuthToken_DMM final : public ZuAuthToken {
public:
    AuthToken_DMM(std::string viewer, std::string token) : viewerId(std::move(viewer)), onetimeToken(std::move(token)) {}
    std::string GetPlayerId() const override { return viewerId; }
    pf::kits::AttributeMap GetAttributesMap() const override;
    std::string viewerId;
    std::string onetimeToken;
};

class AuthToken_Steam final : public ZuAuthToken {
public:
    // The ticket bytes as upper-case hexadecimal, two digits a byte.
    explicit AuthToken_Steam(const std::uint8_t* ticket, std::size_t length);
    // The store's persona name while its library is initialised, else empty.
    std::string GetPlayerId() const override;
    pf::kits::AttributeMap GetAttributesMap() const override;
    std::string sessionTicket;
};

// The WeChat and plain QQ tokens (their acquirers never make one here).
class AuthToken_WeChat final : public ZuAuthToken {
public:
    AuthToken_WeChat(std::string id, std::string machineNum, std::string accessToken)
        : id(std::move(id)), machine_num(std::move(machineNum)), access_token(std::move(accessToken)) {}
    std::string GetPlayerId() const override { return id; }
    pf::kits::AttributeMap GetAttributesMap() const override;
    std::string id;
    std::string machine_num;
    std::string access_token;
};
using AuthToken_QQ = AuthToken_WeChat;

// The publisher's tokens; the iOS one carries only pid and token, its other
// three values go as null.
class AuthToken_Pandrel final : public ZuAuthToken {
public:
    std::string GetPlayerId() const override { return pid; }
    pf::kits::AttributeMap GetAttributesMap() const override;
    std::string pid;
    std::string token;
    std::optional<std::string> userName;
    std::optional<std::string> appId;
    std::optional<std::string> channelId;
};

class AuthToken_MOBTECH_QQ final : public ZuAuthToken {
public:
    // The share kit's authorisation info (JSON text).
    explicit AuthToken_MOBTECH_QQ(std::string authInfo) : code(std::move(authInfo)) {}
    std::string GetPlayerId() const override { return {}; }
    pf::kits::AttributeMap GetAttributesMap() const override;
    std::string code;
};

class AuthToken_MOBTECH_SMS final : public ZuAuthToken {
public:
    AuthToken_MOBTECH_SMS(std::string phone, std::string zone, std::string code)
        : _phone_number(std::move(phone)), _zone_number(std::move(zone)), _auth_number(std::move(code)) {}
    std::string GetPlayerId() const override { return {}; }
    pf::kits::AttributeMap GetAttributesMap() const override;
    std::string _phone_number;
    std::string _zone_number;
    std::string _auth_number;
};

// --- acquirers ---

class AuthTokenAcquirer : public pf::kits::TokenAcquirer {
public:
    using AuthProvider = Duskwarden::Model::AuthProvider;
    static constexpr const char* kNotSupported = "Not supported platform";

    // None for GOOGLE (see the table above).
    static std::shared_ptr<AuthTokenAcquirer> Create(AuthProvider provider);

    AuthProvider authProvider() const { return static_cast<AuthProvider>(static_cast<int>(Provider())); }

protected:
    explicit AuthTokenAcquirer(AuthProvider provider)
        : pf::kits::TokenAcquirer(static_cast<pf::kits::AuthProvider>(static_cast<int>(provider))) {}
};

// An acquirer that is always authenticated and answers (true, "").
class AuthTokenAcquirer_Ready : public AuthTokenAcquirer {
public:
    bool IsAuthenticated() const override { return true; }

protected:
    using AuthTokenAcquirer::AuthTokenAcquirer;
    void AuthenticateInternal(pf::kits::AuthenticateCallback callback) override { callback(true, {}); }
};

// "Not supported platform" for every request.
class AuthTokenAcquirer_Unsupported : public AuthTokenAcquirer {
public:
    bool IsAuthenticated() const override;

protected:
    using AuthTokenAcquirer::AuthTokenAcquirer;
    void AuthenticateInternal(pf::kits::AuthenticateCallback callback) override;
    void FetchTokenInternal(Answer answer) override { answer(kNotSupported, nullptr); }
    // Logged before the answer of an Authenticate (empty: nothing).
    virtual const char* AuthenticateNote() const { return ""; }
};

class AuthTokenAcquirer_Guest final : public AuthTokenAcquirer_Ready {
public:
    AuthTokenAcquirer_Guest() : AuthTokenAcquirer_Ready(AuthProvider::GUEST) {}

protected:
    void FetchTokenInternal(Answer answer) override;
};

class AuthTokenAcquirer_AppleGameCenter final : public AuthTokenAcquirer_Unsupported {
public:
    AuthTokenAcquirer_AppleGameCenter() : AuthTokenAcquirer_Unsupported(AuthProvider::APPLE) {}
};

class AuthTokenAcquirer_Email final : public AuthTokenAcquirer_Ready {
public:
    AuthTokenAcquirer_Email() : AuthTokenAcquirer_Ready(AuthProvider::EMAIL) {}

protected:
    void FetchTokenInternal(Answer answer) override;
};

class AuthTokenAcquirer_Ombrel final : public AuthTokenAcquirer_Ready {
public:
    AuthTokenAcquirer_Ombrel() : AuthTokenAcquirer_Ready(AuthProvider::OMBREL) {}

protected:
    void FetchTokenInternal(Answer answer) override;
};

class AuthTokenAcquirer_Steam final : public AuthTokenAcquirer_Ready {
public:
    static constexpr int SESSION_TICKET_MAX_LEN = 1024;
    AuthTokenAcquirer_Steam() : AuthTokenAcquirer_Ready(AuthProvider::STEAM) {}

protected:
    void FetchTokenInternal(Answer answer) override;
};

class AuthTokenAcquirer_DMM final : public AuthTokenAcquirer_Ready {
public:
    AuthTokenAcquirer_DMM() : AuthTokenAcquirer_Ready(AuthProvider::DMM) {}

protected:
    void FetchTokenInternal(Answer answer) override;
};

// WECHAT and QQ: authenticated, but no token request is ever answered.
class AuthTokenAcquirer_Silent final : public AuthTokenAcquirer_Ready {
public:
    explicit AuthTokenAcquirer_Silent(AuthProvider provider) : AuthTokenAcquirer_Ready(provider) {}

protected:
    void FetchTokenInternal(Answer answer) override;
};

class AuthTokenAcquirer_Pandrel final : public AuthTokenAcquirer_Unsupported {
public:
    explicit AuthTokenAcquirer_Pandrel(AuthProvider provider) : AuthTokenAcquirer_Unsupported(provider) {}
    // No effect here.
    static void SetHandler() {}
    void TryLogin() {}
    void Logout() {}
    static void RequestTrackingAuth() {}
    // Logs the error "[ShowUserCenter]".
    void ShowUserCenter();

protected:
    const char* AuthenticateNote() const override;
};

class AuthTokenAcquirer_MOBTECH_QQ final : public AuthTokenAcquirer_Ready {
public:
    AuthTokenAcquirer_MOBTECH_QQ() : AuthTokenAcquirer_Ready(AuthProvider::MOBTECH_QQ) {}

protected:
    void FetchTokenInternal(Answer answer) override;
};

class AuthTokenAcquirer_MOBTECH_SMS final : public AuthTokenAcquirer_Ready {
public:
    AuthTokenAcquirer_MOBTECH_SMS() : AuthTokenAcquirer_Ready(AuthProvider::MOBTECH_SMS) {}

protected:
    void FetchTokenInternal(Answer answer) override;
};
