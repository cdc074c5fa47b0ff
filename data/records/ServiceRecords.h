#pragma once
// Small records of the start-up and the battle connection: the region servers
// the ping checker measures, the battle server's "Exception" notification,
// an account's provider mapping and the device models whose screens have a
// display cutout. The debug identity component is data/records/DebugInfo.h.
#include <cstdint>
#include <string>

#include "core/config/ModelEnums.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

// One region server the ping checker measures. The first three fields come
// from the server's list and stay as decoded; pingTime is the measured round
// trip in milliseconds, written by the checker (which then sorts the list by
// it, fastest first).
struct PingServerData {
    std::string regionDetail;
    std::string region;
    std::string ipAddr;
    std::int32_t pingTime = 0;
};
PF_JSON_FIELDS(PingServerData, PF_JSON_KEY(regionDetail, "rgd"), PF_JSON_KEY(region, "rg"), PF_JSON_KEY(ipAddr, "ip"),
               pingTime);

// The message of the battle server's "Exception" notification.
struct ExceptionResult {
    std::string msg;
};
PF_JSON_FIELDS(ExceptionResult, msg);

// A game account and its id at one login provider. The client reads none of
// it; the server may send it.
struct AuthMapping {
    std::int32_t userNum = 0;
    AuthProvider authProvider = AuthProvider::NONE;
    std::string providerId;
};
PF_JSON_FIELDS(AuthMapping, PF_JSON_KEY(userNum, "unm"), PF_JSON_KEY(authProvider, "apd"),
               PF_JSON_KEY(providerId, "pid"));

// One device model whose screen has a display cutout.
struct DisplayCutoutInfo {
    std::string deviceModel;
};
PF_JSON_FIELDS(DisplayCutoutInfo, PF_JSON_KEY(deviceModel, "dvm"));

} // namespace Duskwarden::Model
