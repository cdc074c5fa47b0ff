#pragma once
// The client's session record: what the "X-Yv-Session" header carries (as
// compact JSON, then Base64) and what the log-in reply hands back. Its keys
// are written in the order below, which the server reads them in.
#include <cstdint>
#include <optional>
#include <string>

#include "core/config/ModelEnums.h"
#include "data/records/ClientPlatform.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

using BuildPlatform = Duskwarden::Model::BuildPlatform;
using OsType = Duskwarden::Model::OsType;
PF_ENUM(Market, std::int32_t, (NONE, 0), (APP_STORE, 1), (GOOGLE, 2), (STEAM, 6), (DMM, 8), (XSOLLA, 10));

class Session {
public:
    using AuthProvider = Duskwarden::Model::AuthProvider;

    std::int32_t shardNum = 0;
    AuthProvider authProvider = AuthProvider::NONE;
    BuildPlatform buildPlatform = BuildPlatform::CORVAN_TESSEL;
    OsType osType = OsType::NONE;
    std::string osVersion;
    std::string appVersion;
    bool guest = false;
    // Issued by the log-in reply; none (JSON null) before.
    std::optional<std::string> sessionKey;
    std::string deviceLanguageCode;
    std::string appLanguageCode;
    Market market = Market::NONE;
    std::string attribution;

    // The session of this client for a shard and key: the application
    // version, the text language's code, the device's location and language,
    // the build platform and operating system (network hooks; Mobtech and
    // ANDROID when empty), the operating-system version (the third word of the
    // platform's description, "1.0.0" when it has fewer), the XSOLLA market.
    static Session Create(std::int32_t shardNum, std::optional<std::string> sessionKey);
    // Stores the provider; QQ and WECHAT buy through XSOLLA.
    void setAuthProvider(AuthProvider provider);

    const std::string& p_deviceLocationCode() const { return deviceLocationCode; }

private:
    std::string deviceLocationCode;

    PF_JSON_FIELDS_IN_CLASS(Session, PF_JSON_KEY(shardNum, "snm"), PF_JSON_KEY(authProvider, "atp"),
                            PF_JSON_KEY(buildPlatform, "bpf"), PF_JSON_KEY(osType, "otp"),
                            PF_JSON_KEY(osVersion, "ovs"), PF_JSON_KEY(appVersion, "avs"), PF_JSON_KEY(guest, "gst"),
                            PF_JSON_KEY(sessionKey, "snk"), PF_JSON_KEY(deviceLanguageCode, "dlc"),
                            PF_JSON_KEY(appLanguageCode, "alc"), PF_JSON_KEY(market, "mkt"),
                            PF_JSON_KEY(attribution, "atb"), PF_JSON_KEY(deviceLocationCode, "dloc"));
};

// The preferences record of the server's format: music, sound effects and
// push notices on or off. Nothing else in the client reads it.
struct Setting {
    bool bgm = false;
    bool soundEffect = false;
    bool recvPush = false;
};
PF_JSON_FIELDS(Setting, PF_JSON_KEY(bgm, "bgm"), PF_JSON_KEY(soundEffect, "sef"), PF_JSON_KEY(recvPush, "rvp"));
