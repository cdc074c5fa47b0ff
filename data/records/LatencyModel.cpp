#include "data/records/LatencyModel.h"

#include <optional>

#include "core/app/Roles.h"
#include "core/text/StringUtil.h"
#include "data/records/ClientPlatform.h"
#include "data/records/RecordDeviceNetwork.h"
#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"

namespace Duskwarden::Model {

namespace {

constexpr const char* Unknown = "Unknown";

} // namespace

std::string LatencyModel::Shorten(std::string_view text, int byteLimit, int charLimit) {
    return StringUtil::GetLimitedByte(text, byteLimit, charLimit, StringUtil::Encoding::UTF8);
}

LatencyModel::LatencyModel(std::int64_t user) : userNum(user) {
    const dw::RecordDeviceNetwork* network = dw::RoleOf<dw::RecordDeviceNetwork>();
    const std::optional<dw::RecordDeviceNetwork::IpLocation> located = network ? network->LocatedAddress()
                                                                               : std::nullopt;
    clientIp = located ? located->ip : Unknown;
    isp = located ? Shorten(located->isp, 64, 40) : Unknown;
    osName = PfEnumTable(OsTypeHelper::GetOsType()).ToString(OsTypeHelper::GetOsType());
    osVersion = Shorten(pf::SystemInfo::OperatingSystem(), 50, 30);
    deviceName = Shorten(pf::SystemInfo::DeviceModel(), 64, 40);
    serverIp = network ? network->ServerRoot() : std::string();
    netType = pf::NetworkReachabilityName(pf::Application::InternetReachability());
    locationCode = network ? network->LocationCode() : std::string();
}

LatencyHttpModel::LatencyHttpModel(std::int64_t user, std::int32_t httpMax, std::int32_t httpMin,
                                   std::int32_t httpAvg, std::int32_t httpCount, std::int32_t pMax,
                                   std::int32_t pMin, std::int32_t pAvg, std::int32_t pCount)
    : LatencyModel(user) {
    ingame = false;
    pingMax = pMax;
    pingMin = pMin;
    pingAvg = pAvg;
    pingCount = pCount;
    httpLatencyMax = httpMax;
    httpLatencyMin = httpMin;
    httpLatencyAvg = httpAvg;
    httpLatencyCount = httpCount;
}

LatencyBattleResultModel::LatencyBattleResultModel(std::int64_t user, std::int32_t latMax, std::int32_t latMin,
                                                   std::int32_t latAvg, std::int32_t latCount,
                                                   std::int32_t disconnects, std::int32_t pMax, std::int32_t pMin,
                                                   std::int32_t pAvg, std::int32_t pCount)
    : LatencyModel(user) {
    ingame = true;
    disconnectCount = disconnects;
    pingMax = pMax;
    pingMin = pMin;
    pingAvg = pAvg;
    pingCount = pCount;
    latencyMax = latMax;
    latencyMin = latMin;
    latencyAvg = latAvg;
    latencyCount = latCount;
}

} // namespace Duskwarden::Model
