/*
 * Answers questions about expedition cards, skills and events: which class a skill step falls in,
 * whom a card targets, what it costs, and which skills it carries at a level. The table lookups
 * scan in stored order and return a pointer to the first matching row, or null. Only the skill
 * query joins two tables, taking skill ids from the card row and resolving them through the skill
 * table held by GameDB.
 */
#include "data/tables/ExpeditionCardDB.h"

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "platform/lib/Format.h"

namespace {

// Shared by the card and event lookups. An empty std::function would throw when called, so it is
// treated as matching nothing.
template <class Row>
const Row* FirstMatch(const std::vector<Row>& rows, const std::function<bool(const Row&)>& match) {
    if (!match) return nullptr;
    for (const Row& row : rows)
        if (match(row)) return &row;
    return nullptr;
}

// Both ends count: with 201 and 205, the values 201 and 205 pass and 206 does not.
bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) { return value >= low && value <= high; }

} // namespace

// ===== ZuPvE_ExpeditionSkillStepExtension =====

bool ZuPvE_ExpeditionSkillStepExtension::IsDamageStep(ExpeditionSkillStep step) {
    return InRange(static_cast<std::int32_t>(step), 201, 205);
}

// Works on the numeric values of the steps, so renumbering the enum changes the answer. The span
// 201 to 205 is the one IsDamageStep accepts, so every damage step is also a use-card step; 105
// passes, 106 does not.
bool ZuPvE_ExpeditionSkillStepExtension::IsUseCardStep(ExpeditionSkillStep step) {
    const auto value = static_cast<std::int32_t>(step);
    return InRange(value, 100, 105) || InRange(value, 201, 205) || InRange(value, 301, 305) || value == 400 ||
           InRange(value, 1005, 1009) || value == 1015 || value == 1017 || InRange(value, 2001, 2003) ||
           value == 2011 || value == 2012 || value == 4001 || value == 4002 || value == 10001 || value == 10002;
}

bool ZuPvE_ExpeditionSkillStepExtension::IsDamageStepFromItemSkill(ExpeditionSkillStep step) {
    return step == ExpeditionSkillStep::EQUIP_ITEM_DAMAGE;
}

// ===== ExpeditionCardData =====

std::int32_t ExpeditionCardData::GetCost(std::int32_t level) const {
    const std::int32_t* cost = costPerLevel.Find(level);
    // Only a level without an entry falls back to 1; a listed cost of 0 is returned as 0.
    return cost ? *cost : 1;
}

bool ExpeditionCardData::IsEnemyTarget() const {
    using T = ExpeditionSkillTargetType;
    return targetType == T::ALL || targetType == T::ENEMY || targetType == T::ENEMY_TEAM ||
           targetType == T::ENEMY_RANDOM;
}

// Not the opposite of IsEnemyTarget: ALL satisfies both, and a target type in neither list
// satisfies neither.
bool ExpeditionCardData::IsUserTarget() const {
    using T = ExpeditionSkillTargetType;
    return targetType == T::ALL || targetType == T::MYSELF || targetType == T::OUR || targetType == T::OUR_TEAM;
}

// SKILL_PASSIVE is left out here, although GetCardTypeName has a label for it.
bool ExpeditionCardData::IsSkillCard() const {
    return cardType == ZuE_CARD_TYPE::NORMAL || cardType == ZuE_CARD_TYPE::SKILL_COMBAT ||
           cardType == ZuE_CARD_TYPE::SKILL_FIELD || cardType == ZuE_CARD_TYPE::SKILL_SPECIAL_HAVE_EFFECT;
}

std::string ExpeditionCardData::GetCardTypeName() const {
    switch (cardType) {
        case ZuE_CARD_TYPE::NORMAL: return LocalizationDB::Dynamic("PVE_BATTLE_CARD_NORMAL_LABEL_01");
        case ZuE_CARD_TYPE::SKILL_COMBAT:
        case ZuE_CARD_TYPE::SKILL_SPECIAL_HAVE_EFFECT:
            return LocalizationDB::Dynamic("PVE_BATTLE_CARD_COMBAT_LABEL_01");
        case ZuE_CARD_TYPE::SKILL_PASSIVE: return LocalizationDB::Dynamic("PVE_BATTLE_CARD_PASSIVE_LABEL_01");
        case ZuE_CARD_TYPE::SKILL_FIELD: return LocalizationDB::Dynamic("PVE_BATTLE_CARD_FIELD_LABEL_01");
        default: return "";
    }
}

// ===== the tables =====

const ExpeditionSkillData* ExpeditionSkillDB::Find(ExpeditionSkillId skillId) const {
    for (const ExpeditionSkillData& skill : skills)
        if (skill.expeditionSkillId == skillId) return &skill;
    return nullptr;
}

const ExpeditionCardData* ExpeditionCardDB::FindCardData(std::int32_t cardId) const {
    for (const ExpeditionCardData& card : cards)
        if (card.cardId == cardId) return &card;
    return nullptr;
}

const ExpeditionCardData* ExpeditionCardDB::Find(const std::function<bool(const ExpeditionCardData&)>& match) const {
    return FirstMatch(cards, match);
}

std::optional<std::vector<ExpeditionSkillData>> ExpeditionCardDB::GetSkillsByCardLevel(std::int32_t cardId,
                                                                                       std::int32_t level) const {
    const ExpeditionCardData* card = FindCardData(cardId);
    // An unknown card and a level the card does not list both end as null here, so they share one
    // warning and one nullopt.
    const std::vector<ExpeditionSkillId>* ids = card ? card->skillForCardLevel.Find(level) : nullptr;
    if (!ids) {
        ZuLogger::LogWarning(pf::Format("Could not found Skills. cardID[{0}], level[{1}]", cardId, level));
        return std::nullopt;
    }
    std::vector<ExpeditionSkillData> skills;
    const ExpeditionSkillDB* table = GameDB::expeditionSkill();
    // Ids without a skill row are dropped silently, so positions in the result need not match
    // those in the card's list: three ids with the second unknown give two skills. Without a skill
    // table the result is an empty list, not nullopt. The skills are copies, independent of the
    // table's rows.
    for (ExpeditionSkillId id : *ids)
        if (const ExpeditionSkillData* skill = table ? table->Find(id) : nullptr) skills.push_back(*skill);
    return skills;
}

const ExpeditionEventData* ExpeditionEventDB::Find(const std::function<bool(const ExpeditionEventData&)>& match) const {
    return FirstMatch(events, match);
}
