#include "data/records/SocialRecords.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/LocalizationDB.h"
#include "data/records/ZuEnum.h"

namespace Duskwarden::Model {

std::string RequestTypeExtension::GetTitle(RequestType type) {
    switch (type) {
    case RequestType::GAME_INVITE: return LocalizationDB::LoadText("SB_CM_008");
    case RequestType::FRIEND_ADD: return LocalizationDB::LoadText("SB_CM_009");
    default: return {};
    }
}

std::string RequestTypeExtension::GetLabel(RequestType type, std::string_view nickName, std::string_view param) {
    switch (type) {
    case RequestType::GAME_INVITE: return LocalizationDB::StringFormat("SB_CM_010", nickName, param);
    case RequestType::FRIEND_ADD: return LocalizationDB::StringFormat("SB_CM_011", nickName);
    default: return {};
    }
}

RankingBattleRegion::ZuE_REGION RankingBattleRegion::GetRegion() const {
    if (region.empty()) return ZuE_REGION::NONE;
    return ZuEnum::Convert<ZuE_REGION>(region);
}

float RankingBattleRegion::GetUseRate() const {
    if (region.empty()) return 0.f;
    const auto own = regionDic.find(region);
    if (own == regionDic.end()) return 0.f;
    // Summed in 64 bits: the counts are the server's and may add past 32 bits.
    std::int64_t total = 0;
    for (const auto& [name, games] : regionDic) total += games;
    // Decided: a season without games answers 0, not the NaN of 0/0 (and a
    // total that is not positive, which only a corrupt reply gives, too):
    // the ranking screen prints the rate as a percentage.
    if (total <= 0) return 0.f;
    return static_cast<float>(own->second) / static_cast<float>(total);
}

} // namespace Duskwarden::Model
