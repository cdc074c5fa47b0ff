#pragma once
// The latency reports: the REST round trips at the start of a battle (with
// "/user/latency") and the battle socket's figures at its end (with
// "/battle/result"). The fields are the records' short JSON keys; filling
// them from the device, the IP locator and the ping checker belongs to the
// battle connection.
#include <cstdint>
#include <string>

#include "data/records/ModelRecords.h"

namespace Duskwarden::Model {

struct LatencyModel {
    std::int64_t userNum = 0;
    std::string clientIp;
    std::string osName;
    std::string osVersion;
    std::string deviceName;
    std::string isp;
    std::string serverIp;
    std::string netType;
    bool ingame = false;
    std::string locationCode;
    std::int32_t pingMax = 0;
    std::int32_t pingMin = 0;
    std::int32_t pingAvg = 0;
    std::int32_t pingCount = 0;
    std::int32_t disconnectCount = 0;
};
PF_JSON_FIELDS(LatencyModel, PF_JSON_KEY(userNum, "unn"), PF_JSON_KEY(clientIp, "clip"), PF_JSON_KEY(osName, "osna"),
               PF_JSON_KEY(osVersion, "osve"), PF_JSON_KEY(deviceName, "devn"), PF_JSON_KEY(isp, "isp"),
               PF_JSON_KEY(serverIp, "seip"), PF_JSON_KEY(netType, "ntyp"), PF_JSON_KEY(ingame, "isgm"),
               PF_JSON_KEY(locationCode, "lcod"), PF_JSON_KEY(pingMax, "pimx"), PF_JSON_KEY(pingMin, "pimn"),
               PF_JSON_KEY(pingAvg, "piav"), PF_JSON_KEY(pingCount, "picn"), PF_JSON_KEY(disconnectCount, "dicn"));

// The REST runner's round-trip figures in milliseconds.
struct LatencyHttpModel : LatencyModel {
    std::int32_t httpLatencyMax = 0;
    std::int32_t httpLatencyMin = 0;
    std::int32_t httpLatencyAvg = 0;
    std::int32_t httpLatencyCount = 0;
};
PF_JSON_FIELDS(LatencyHttpModel, PF_JSON_BASE(LatencyModel), PF_JSON_KEY(httpLatencyMax, "hlamx"),
               PF_JSON_KEY(httpLatencyMin, "hlamn"), PF_JSON_KEY(httpLatencyAvg, "hlaav"),
               PF_JSON_KEY(httpLatencyCount, "hlacn"));

// The battle socket's latency figures.
struct LatencyBattleResultModel : LatencyModel {
    std::int32_t latencyMax = 0;
    std::int32_t latencyMin = 0;
    std::int32_t latencyAvg = 0;
    std::int32_t latencyCount = 0;
};
PF_JSON_FIELDS(LatencyBattleResultModel, PF_JSON_BASE(LatencyModel), PF_JSON_KEY(latencyMax, "lamx"),
               PF_JSON_KEY(latencyMin, "lamn"), PF_JSON_KEY(latencyAvg, "laav"), PF_JSON_KEY(latencyCount, "lacn"));

} // namespace Duskwarden::Model
