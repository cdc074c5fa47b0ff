#pragma once
// The latency reports: the REST round trips at the start of a battle (with
// "/user/latency") and the battle socket's figures at its end (with
// "/battle/result"). The fields travel under the records' short JSON keys.
// The constructors with figures fill the device's side themselves: the
// operating system and the device model (shortened by UTF-8 length), the
// reachability state by name, and through the role dw::RecordDeviceNetwork
// the public address and provider the IP locator found, the REST root and
// the location code. The figures come from the caller (the REST runner's round trips, the
// ping checker, the battle socket's latency logger).
//
// The reports carry the device's public address and internet provider as a
// third-party lookup found them; the server asks for them, so they are sent
// as they are.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/records/ModelRecords.h"

namespace Duskwarden::Model {

struct LatencyModel {
    LatencyModel() = default;
    // The device's side as above for that user; ingame and the figures stay
    // for the derived records.
    explicit LatencyModel(std::int64_t userNum);

    // The shortening of the reports' texts: a text longer than byteLimit
    // UTF-8 bytes becomes its first charLimit UTF-16 units and "...".
    static std::string Shorten(std::string_view text, int byteLimit, int charLimit);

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
    LatencyHttpModel() = default;
    // Not in a game; no disconnections.
    LatencyHttpModel(std::int64_t userNum, std::int32_t httpMax, std::int32_t httpMin, std::int32_t httpAvg,
                     std::int32_t httpCount, std::int32_t pingMax, std::int32_t pingMin, std::int32_t pingAvg,
                     std::int32_t pingCount);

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
    LatencyBattleResultModel() = default;
    // In a game.
    LatencyBattleResultModel(std::int64_t userNum, std::int32_t latencyMax, std::int32_t latencyMin,
                             std::int32_t latencyAvg, std::int32_t latencyCount, std::int32_t disconnectCount,
                             std::int32_t pingMax, std::int32_t pingMin, std::int32_t pingAvg, std::int32_t pingCount);

    std::int32_t latencyMax = 0;
    std::int32_t latencyMin = 0;
    std::int32_t latencyAvg = 0;
    std::int32_t latencyCount = 0;
};
PF_JSON_FIELDS(LatencyBattleResultModel, PF_JSON_BASE(LatencyModel), PF_JSON_KEY(latencyMax, "lamx"),
               PF_JSON_KEY(latencyMin, "lamn"), PF_JSON_KEY(latencyAvg, "laav"), PF_JSON_KEY(latencyCount, "lacn"));

} // namespace Duskwarden::Model
