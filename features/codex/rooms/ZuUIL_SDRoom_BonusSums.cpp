/*
 * Turns bonus goods into fractions by parsing the sub type text into an enum value and switching
 * on it, then adds the fractions as floats. The production time bonus is reached on two paths,
 * from the room's cached avatar slots or from owned goods; both look up a row in the avatar bonus
 * table and hand its goods to the same summing method. Nothing is kept between calls: managers and
 * tables are fetched each time, and a missing one gives a sum of 0.
 */
#include "features/codex/rooms/ZuUIL_SDRoom_BonusSums.h"

#include <optional>
#include <string>

#include "core/log/ZuLogger.h"
#include "data/tables/AvatarBonusDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/codex/rooms/SDCharacterManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Box.h"

using Duskwarden::Model::BoosterType;
using Duskwarden::Model::LabProductBonus;

namespace {

void LogNotABonus(const std::string& subType) {
    ZuLogger::LogException(pf::InvalidCastException("Goods.subType[" + subType + "]"));
}

} // namespace

float ZuUIL_SDRoom_BonusSums::ProductionTimeShare(const Goods& goods) {
    const std::string& subType = goods.subType();
    // Two cases end in 0: a name outside the enum is logged first, while a valid name without a
    // time share falls to the default silently.
    const std::optional<LabProductBonus> bonus = PfEnumTable(LabProductBonus{}).TryParse(subType);
    if (!bonus) {
        LogNotABonus(subType);
        return 0.f;
    }
    switch (*bonus) {
    case LabProductBonus::DECREASE_TIME_005: return 0.05f;
    case LabProductBonus::DECREASE_TIME_010: return 0.10f;
    default: return 0.f;
    }
}

float ZuUIL_SDRoom_BonusSums::BoosterShare(const Goods& goods) {
    const std::string& subType = goods.subType();
    const std::optional<BoosterType> booster = PfEnumTable(BoosterType{}).TryParse(subType);
    if (!booster) {
        LogNotABonus(subType);
        return 0.f;
    }
    switch (*booster) {
    case BoosterType::GOLD:
    case BoosterType::VORNPOINT:
    case BoosterType::CHARACTER_EXP: return 1.f;
    case BoosterType::GOLD_10:
    case BoosterType::VORNPOINT_10: return 0.1f;
    case BoosterType::CHARACTER_EXP_20: return 0.2f;
    default: return 0.f;
    }
}

float ZuUIL_SDRoom_BonusSums::TimeShareOf(const std::vector<Goods>& bonusGoods) {
    float sum = 0.f;
    // Shares are added, not multiplied, and no cap is applied here: goods of 0.05 and 0.10 give
    // 0.15, an empty list gives 0.
    for (const Goods& goods : bonusGoods) sum += ProductionTimeShare(goods);
    return sum;
}

float ZuUIL_SDRoom_BonusSums::ShownAvatarsTimeShare(std::int64_t labNum) {
    float sum = 0.f;
    const SDCharacterManager* avatars = SDCharacterManager::Instance();
    const AvatarBonusDB* bonuses = GameDB::avatarBonus();
    if (!avatars || !bonuses) return sum;
    for (const AvatarInfo& info : avatars->cacheAvatars) {
        if (info.labNum != labNum) continue;
        const pf::SceneObject* object = info.gameObject();
        // Activity is tested through the whole parent chain, so an avatar under a hidden parent
        // adds nothing even if its own object is switched on.
        if (!object || !object->ActiveInHierarchy()) continue;
        const AvatarBonusData* row = bonuses->FindByAvatarType(info.avatar.p_type());
        if (!row) continue;
        sum += TimeShareOf(row->GetBonusGoods(AvatarBonusData::BonusType::DNA_PRODUCTION));
    }
    return sum;
}

float ZuUIL_SDRoom_BonusSums::PlacedAvatarsTimeShare(const std::vector<InvenGoods>& avatars) {
    float sum = 0.f;
    const AvatarBonusDB* bonuses = GameDB::avatarBonus();
    const ProductDB* products = GameDB::product();
    if (!bonuses || !products) return sum;
    for (const InvenGoods& goods : avatars) {
        const AvatarBonusData* row = bonuses->FindByInvenGoods(&goods, *products);
        if (!row) continue;
        sum += TimeShareOf(row->GetBonusGoods(AvatarBonusData::BonusType::DNA_PRODUCTION));
    }
    return sum;
}
