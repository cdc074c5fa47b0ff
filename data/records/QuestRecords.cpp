/*
 * Ranks quests for the quest lists and maps quest enum values to league steps and localised names.
 * List order rests on the compare factor, which checks expiry against the clock at each call, so a
 * quest can move although its record is unchanged. The paid-pass test alone needs the quest table,
 * reached through a role that may be absent.
 */
#include "data/records/QuestRecords.h"

#include <optional>

#include "core/app/Roles.h"
#include "core/text/LocalizationDB.h"
#include "data/records/RecordGameTables.h"

namespace Duskwarden::Model {

bool QuestProgress::isExpired() const { return getExpireDtmInUTC() <= pf::DateTime::UtcNow(); }

int QuestProgress::GetCompareFactor() const {
    // Expiry is tested first, so a cleared quest with its reward untaken still gives 4 once
    // expired.
    if (isExpired()) return 4;
    if (rewarded) return 3;
    if (!cleared) return 2;
    return 1;
}

bool QuestProgress::IsPaidIsmpassQuest() const {
    if (!QuestTypeExtention::IsZovuzaPassQuest(renewalType)) return false;
    const auto* tables = dw::RoleOf<dw::RecordGameTables>();
    const std::optional<QuestTarget> target = tables ? tables->QuestTargetOf(questId) : std::nullopt;
    // An empty target, from no tables or no row, compares unequal and gives false.
    return target == QuestTarget::ZOVUZA_PAID;
}

bool QuestProgress::CompareForList(const QuestProgress& a, const QuestProgress& b) {
    const int factorA = a.GetCompareFactor();
    const int factorB = b.GetCompareFactor();
    if (factorA != factorB) return factorA < factorB;
    return a.questId < b.questId;
}

bool QuestTypeExtention::IsZovuzaPassQuest(QuestRenewalType renewalType) {
    return renewalType == QuestRenewalType::ZOVUZA_PASS || renewalType == QuestRenewalType::ZOVUZA_PASS_DAILY;
}

int QuestTargetExt::getLeagueType(QuestTarget target) {
    const int number = static_cast<int>(target);
    // Relies on MOUSE to FOX staying consecutive: RABBIT (5) gives 2, ZOVUZA_PAID (101) gives 0.
    if (number >= static_cast<int>(QuestTarget::MOUSE) && number <= static_cast<int>(QuestTarget::FOX))
        return number - 3;
    return 0;
}

std::string QuestWeaponTypeExtension::GetName(QuestWeaponType weaponType) {
    const char* key = nullptr;
    switch (weaponType) {
    case QuestWeaponType::PUNCH: key = "권법"; break;
    case QuestWeaponType::BLUNT: key = "둔기"; break;
    case QuestWeaponType::BLADE: key = "베기"; break;
    case QuestWeaponType::STAB: key = "찌르기"; break;
    case QuestWeaponType::THROW: key = "던지기"; break;
    case QuestWeaponType::BOW: key = "활"; break;
    case QuestWeaponType::GUN: key = "총"; break;
    // Returns before the lookup, so key is never null there.
    default: return std::string();
    }
    return LocalizationDB::Dynamic(key);
}

} // namespace Duskwarden::Model
