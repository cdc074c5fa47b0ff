/*
 * Turns a sign-in provider into an acquirer, and a token request to that acquirer into a token
 * that lays out its identity as key and value attributes. Create chooses the class; its
 * FetchTokenInternal gathers the identity from the device, the configuration, a manager singleton
 * or a kit, and passes answer either a token or an error text with a null token. The acquirers
 * keep no identity themselves, so the managers and the store must be filled or initialised before
 * the request. Most tokens put their main value under authorizationCode; the DMM, WeChat, Pandrel
 * and SMS tokens nest further values under authorizationParam.
 */
#include "startup/AuthTokenAcquirer.h"

#include <utility>

#include "core/log/ZuLogger.h"
#include "net/api/ApiConstants.h"
#include "platform/engine/SystemInfo.h"
#include "platform/kits/DesktopStore.h"
#include "platform/kits/Kits.h"
#include "startup/ZuDmmManager.h"
#include "startup/ZuMobtechManager.h"

using pf::kits::AttributeMap;

// --- tokens ---

AuthToken_Guest::AuthToken_Guest() : deviceId(pf::SystemInfo::DeviceUniqueIdentifier()) {}

AttributeMap AuthToken_Guest::GetAttributesMap() const { return AttributeMap().Set("authorizationCode", deviceId); }

// Asks the system on each call, unlike the guest token, which keeps the value it read when it was
// constructed.
std::string AuthToken_Empty::GetPlayerId() const { return pf::SystemInfo::DeviceUniqueIdentifier(); }

AttributeMap AuthToken_AppleGameCenter::GetAttributesMap() const {
    AttributeMap map;
    // The player id goes out twice, as the authorizationCode and under its own key. Game Center's
    // signature covers the player id, salt and timestamp together, so these must all come from the
    // same vs.
    map.Set("authorizationCode", vs.playerId)
        .Set("publicKeyUrl", vs.publicKeyUrl)
        .Set("signature", vs.signature)
        .Set("salt", vs.salt)
        .Set("timestamp", vs.timestamp)
        .Set("playerId", vs.playerId);
    return map;
}

AttributeMap AuthToken_Email::GetAttributesMap() const { return AttributeMap().Set("authorizationCode", email); }

AttributeMap AuthToken_Ombrel::GetAttributesMap() const {
    AttributeMap map;
    // One address fills all five keys. This map has no authorizationCode, so a reader of the
    // attributes cannot count on that key for every provider.
    for (const char* key : {"mobileinfo", "account", "accountid", "logintype", "token"}) map.Set(key, email);
    return map;
}

AttributeMap AuthToken_DMM::GetAttributesMap() const {
    AttributeMap map;
    map.Set("authorizationCode", viewerId).Set("authorizationParam", AttributeMap().Set("onetimeToken", onetimeToken));
    return map;
}

AuthToken_Steam::AuthToken_Steam(const std::uint8_t* ticket, std::size_t length) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Each byte gives its high nibble first: 0x4F becomes "4" then "F", and 1024 bytes become 2048
    // characters. With a length of zero the loop never reads ticket, so the null data pointer of
    // an empty vector is acceptable.
    sessionTicket.reserve(length * 2);
    for (std::size_t i = 0; i < length; ++i) {
        sessionTicket.push_back(kDigits[ticket[i] >> 4]);
        sessionTicket.push_back(kDigits[ticket[i] & 0x0F]);
    }
}

std::string AuthToken_Steam::GetPlayerId() const {
    const pf::kits::DesktopStore& store = pf::kits::Kits::Store();
    return store.Initialised() ? store.PersonaName() : std::string();
}

AttributeMap AuthToken_Steam::GetAttributesMap() const { return AttributeMap().Set("authorizationCode", sessionTicket); }

AttributeMap AuthToken_WeChat::GetAttributesMap() const {
    AttributeMap param;
    // machine_num appears at both levels, while id and the access token travel only in the nested
    // map.
    param.Set("id", id).Set("authorizationCode", machine_num).Set("token", access_token);
    AttributeMap map;
    map.Set("authorizationCode", machine_num).Set("authorizationParam", std::move(param));
    return map;
}

AttributeMap AuthToken_Pandrel::GetAttributesMap() const {
    // An absent value goes out as null and a present but empty one as an empty text, so the two
    // stay distinct. The return type is spelled out because the two returns have different types
    // and could not be deduced.
    auto valueOf = [](const std::optional<std::string>& text) -> pf::kits::AttributeValue {
        if (!text) return nullptr;
        return *text;
    };
    AttributeMap param;
    param.Set("id", pid)
        .Set("access_token", token)
        .Set("userName", valueOf(userName))
        .Set("appId", valueOf(appId))
        .Set("channelId", valueOf(channelId));
    AttributeMap map;
    map.Set("authorizationCode", pid).Set("authorizationParam", std::move(param));
    return map;
}

AttributeMap AuthToken_MOBTECH_QQ::GetAttributesMap() const { return AttributeMap().Set("authorizationCode", code); }

AttributeMap AuthToken_MOBTECH_SMS::GetAttributesMap() const {
    AttributeMap map;
    map.Set("authorizationCode", _phone_number)
        .Set("authorizationParam", AttributeMap().Set("zone", _zone_number).Set("code", _auth_number));
    return map;
}

// --- acquirers ---

std::shared_ptr<AuthTokenAcquirer> AuthTokenAcquirer::Create(AuthProvider provider) {
    // Callers must check for null, which GOOGLE returns. Cases that share a class pass provider
    // on, because the instance uses it later to choose or build its log text.
    switch (provider) {
    case AuthProvider::GOOGLE: ZuLogger::LogError("NO_GPGS"); return nullptr;
    case AuthProvider::APPLE: return std::make_shared<AuthTokenAcquirer_AppleGameCenter>();
    case AuthProvider::EMAIL: return std::make_shared<AuthTokenAcquirer_Email>();
    case AuthProvider::STEAM: return std::make_shared<AuthTokenAcquirer_Steam>();
    case AuthProvider::DMM: return std::make_shared<AuthTokenAcquirer_DMM>();
    case AuthProvider::OMBREL: return std::make_shared<AuthTokenAcquirer_Ombrel>();
    case AuthProvider::WECHAT:
    case AuthProvider::QQ: return std::make_shared<AuthTokenAcquirer_Silent>(provider);
    case AuthProvider::PANDREL_IOS:
    case AuthProvider::PANDREL_ANDROID: return std::make_shared<AuthTokenAcquirer_Pandrel>(provider);
    case AuthProvider::MOBTECH_QQ: return std::make_shared<AuthTokenAcquirer_MOBTECH_QQ>();
    case AuthProvider::MOBTECH_SMS: return std::make_shared<AuthTokenAcquirer_MOBTECH_SMS>();
    default: return std::make_shared<AuthTokenAcquirer_Guest>();
    }
}

bool AuthTokenAcquirer_Unsupported::IsAuthenticated() const {
    // A mere query logs an error too, so calling this repeatedly repeats the message.
    ZuLogger::LogError(kNotSupported);
    return false;
}

void AuthTokenAcquirer_Unsupported::AuthenticateInternal(pf::kits::AuthenticateCallback callback) {
    // The base note is an empty text, not null, so testing its first character is enough to skip
    // the log. Only the Pandrel acquirer overrides it; the Game Center one answers without a note.
    if (const char* note = AuthenticateNote(); *note) ZuLogger::LogError(note);
    callback(false, kNotSupported);
}

void AuthTokenAcquirer_Guest::FetchTokenInternal(Answer answer) { answer({}, std::make_shared<AuthToken_Guest>()); }

namespace {
// The connection e-mail, or the refusal when the build has none.
constexpr const char* kNoEmail = "No connection e-mail";
} // namespace

void AuthTokenAcquirer_Email::FetchTokenInternal(Answer answer) {
    std::string email = ApiConstants::connectEmail();
    if (email.empty()) answer(kNoEmail, nullptr);
    else answer({}, std::make_shared<AuthToken_Email>(std::move(email)));
}

void AuthTokenAcquirer_Ombrel::FetchTokenInternal(Answer answer) {
    std::string email = ApiConstants::connectEmail();
    if (email.empty()) answer(kNoEmail, nullptr);
    else answer({}, std::make_shared<AuthToken_Ombrel>(std::move(email)));
}

void AuthTokenAcquirer_Steam::FetchTokenInternal(Answer answer) {
    pf::kits::DesktopStore& store = pf::kits::Kits::Store();
    // The ticket request needs an initialised store, so this is refused before the kit is called.
    if (!store.Initialised()) {
        answer("SteamManager is not initialized.", nullptr);
        return;
    }
    // The lambda holds its own copy of answer because the result can arrive after this method has
    // returned. The ticket bytes are turned into text inside the callback, so nothing keeps a
    // reference to the vector.
    const std::uint32_t handle = store.GetAuthSessionTicket(
        SESSION_TICKET_MAX_LEN, [answer](int result, const std::vector<std::uint8_t>& ticket) {
            if (result != pf::kits::StoreResultOK) {
                ZuLogger::LogError("SessionTicket is not valid!");
                answer("SessionTicket is not valid!", nullptr);
                return;
            }
            ZuLogger::Log("[AuthTokenAcquirer_Steam] SessionTicket Result : " + std::to_string(result));
            answer({}, std::make_shared<AuthToken_Steam>(ticket.data(), ticket.size()));
        });
    // An invalid handle means the request itself failed, so the refusal is given here instead of
    // waiting for the callback. Should both paths answer, the base lets only the first through.
    if (handle == pf::kits::InvalidTicketHandle)
        answer("SessionTicket is not valid! I think session ticket array overflow.", nullptr);
}

void AuthTokenAcquirer_DMM::FetchTokenInternal(Answer answer) {
    const ZuDmmManager& dmm = ZuDmmManager::Instance();
    // Both values are required: a viewer id without a one-time token is refused just like no
    // values at all.
    if (dmm.GetViewerId().empty() || dmm.GetOnetimeToken().empty()) {
        answer("DMM args err", nullptr);
        return;
    }
    answer({}, std::make_shared<AuthToken_DMM>(dmm.GetViewerId(), dmm.GetOnetimeToken()));
}

// The answer is dropped unnamed, so the caller's callback does not run; a caller must not block
// its flow waiting for it. The warning is the only trace of the request.
void AuthTokenAcquirer_Silent::FetchTokenInternal(Answer) {
    ZuLogger::LogWarning(std::string("[AuthTokenAcquirer] ") + pf::kits::AuthProviderName(Provider()) +
                         " has no sign-in service on this platform; the request is not answered");
}

const char* AuthTokenAcquirer_Pandrel::AuthenticateNote() const {
    return Provider() == pf::kits::AuthProvider::PANDREL_IOS
               ? "[AuthTokenAcquirer_Pandrel_iOS] the publisher's iOS login is not available here"
               : "[AuthTokenAcquirer_Pandrel_Android] the publisher's Android login is not available through this path";
}

void AuthTokenAcquirer_Pandrel::ShowUserCenter() { ZuLogger::LogError("[ShowUserCenter]"); }

void AuthTokenAcquirer_MOBTECH_QQ::FetchTokenInternal(Answer answer) {
    ZuMobtechManager& mobtech = ZuMobtechManager::Instance();
    const bool authorized = mobtech.IsAuthorized();
    ZuLogger::Log(std::string("[MobTech] IsAuthorized - [") + (authorized ? "True" : "False") + "]");
    // Shared by both paths below, so stored and freshly granted info pass the same empty check. It
    // copies answer because Authorize may call it after this method has ended.
    auto authorize = [answer](const std::string& authInfo) {
        if (authInfo.empty()) answer("QQ authorisation failed", nullptr);
        else answer({}, std::make_shared<AuthToken_MOBTECH_QQ>(authInfo));
    };
    // An existing authorisation is answered at once from the stored info, without asking the
    // player again.
    if (authorized) authorize(mobtech.GetAuthInfo());
    else mobtech.Authorize(authorize);
}

void AuthTokenAcquirer_MOBTECH_SMS::FetchTokenInternal(Answer answer) {
    const std::optional<Mobtech_SMS_Info>& info = ZuMobtechManager::Instance().p_inputSMSInfo();
    if (!info) {
        answer("No SMS details", nullptr);
        return;
    }
    // The token gets its own copies of the three texts, so later changes to the manager's details
    // do not alter a token already handed out.
    answer({}, std::make_shared<AuthToken_MOBTECH_SMS>(info->_phone_number, info->_zone_number, info->_auth_number));
}
