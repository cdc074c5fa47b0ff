#include "data/records/LatencyModel.h"

#include "core/app/EngineReset.h"
#include "core/text/StringUtil.h"
#include "data/records/ClientPlatform.h"
#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"

namespace dw {

LatencySources& LatencySources::Get() { return ResetWithEngineInstance<LatencySources>(); }

} // namespace dw

namespace Duskwarden::Model {

namespace {

constexpr const char* Unknown = "Unknown";

} // namespace

std::string LatencyModel::Shorten(std::string_view text, int byteLimit, int charLimit) {
    return StringUtil::GetLimitedByte(text, byteLimit, charLimit, StringUtil::Encoding::UTF8);
}

LatencyModel::LatencyModel(std::int64_t user) : userNum(user) {
    const dw::LatencySources& sources = dw::LatencySources::Get();
    const std::optional<dw::LatencySources::IpLocation> located =
        sources.ipLocator ? sources.ipLocator() : std::nullopt;
    clientIp = located ? located->ip : Unknown;
    isp = located ? Shorten(located->isp, 64, 40) : Unknown;
    osName = PfEnumTable(OsTypeHelper::GetOsType()).ToString(OsTypeHelper::GetOsType());
    osVersion = Shorten(pf::SystemInfo::OperatingSystem(), 50, 30);
    deviceName = Shorten(pf::SystemInfo::DeviceModel(), 64, 40);
    serverIp = sources.serverRoot ? sources.serverRoot() : std::string();
    netType = pf::NetworkReachabilityName(pf::Application::InternetReachability());
    locationCode = sources.locationCode ? sources.locationCode() : std::string();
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
