/*
 * Works out what a hand card costs and whether it can be played, who plays it on whom, and what a
 * hit really deals, and copies the outcome into history records. A card being played passes most
 * questions on to the hand card it wraps. A hit stores the raw damage and rolled flags and applies
 * immunity and rounding each time it is asked, so its answers follow the target's current effects.
 * The damage log asks once, in its constructor, and keeps those values from then on.
 */
#include "expedition/session/units/ZuPvEBattleRecords.h"

#include <cmath>

#include "core/text/LocalizationDB.h"
#include "data/tables/ItemData.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "platform/lib/Format.h"

namespace Duskwarden::PvE {

// ===== a card in a hand =====
ZuPvESimpleCardInfo::ZuPvESimpleCardInfo(std::int32_t cardNum, std::shared_ptr<ZuPvECharacter> ch,
                                         const ExpeditionCardData* data, std::int32_t level)
    : _cardNum(cardNum), _ch(std::move(ch)), _level(level), _cardType(ZuE_CARD_TYPE::Skill) {
    // A null row leaves _data empty: the card then costs 0 and its label, name and text are empty.
    if (data) _data = *data;
}

// An item card gets no owner, which is why p_user of a played card turns to the targets for it.
ZuPvESimpleCardInfo::ZuPvESimpleCardInfo(std::int32_t cardNum, const Duskwarden::Model::FieldItem& fieldItem,
                                         const ExpeditionCardData* data)
    : _cardNum(cardNum), _fieldItem(fieldItem), _level(1), _cardType(ZuE_CARD_TYPE::Item) {
    if (data) _data = *data;
}

std::int32_t ZuPvESimpleCardInfo::GetCost() const {
    if (_cardType != ZuE_CARD_TYPE::Skill) return 1;
    return _data ? _data->GetCost(_level) : 0;
}

bool ZuPvESimpleCardInfo::IsUsableCard(std::int32_t actionCost) const {
    switch (_cardType) {
        // Costs are whole numbers, so above 0 means the same as covering the 1 that GetCost gives
        // an item card.
        case ZuE_CARD_TYPE::Item: return actionCost > 0;
        case ZuE_CARD_TYPE::Skill:
            if (!_ch || !_ch->IsUseCard()) return false;
            return _ch->p_ActionCost() >= GetCost();
        default: return false;
    }
}

std::int32_t ZuPvESimpleCardInfo::GetCostAfterUseCard() const {
    if (_cardType != ZuE_CARD_TYPE::Skill) return 0;
    const std::int32_t have = _ch ? _ch->p_ActionCost() : 0;
    // The 0 is a filler, since only Skill cards get this far and they look at their owner's
    // points. With 3 points and cost 2 the result is 1; with 1 point and cost 2 the card is
    // unusable and the result stays 1, so it does not drop below zero.
    if (!IsUsableCard(0)) return have;
    return have - GetCost();
}

std::string ZuPvESimpleCardInfo::GetCardTypeName() const {
    using Duskwarden::Model::ItemType;
    using Duskwarden::Model::LoadableType;
    if (_cardType == ZuE_CARD_TYPE::Item) {
        const ItemData* row = _fieldItem ? _fieldItem->GetItemData() : nullptr;
        if (!row) return "";
        // Food is decided by item type before loadableType is looked at, so a food item gets the
        // food label whatever its loadableType.
        if (row->itemType() == ItemType::HEALTH_FOOD || row->itemType() == ItemType::STAMINA_FOOD)
            return LocalizationDB::Dynamic("PVE_BATTLE_CARD_FOOD_LABEL_01");
        if (row->loadableType == LoadableType::ARROW) return LocalizationDB::Dynamic("PVE_BATTLE_CARD_ARROW_LABEL_01");
        if (row->loadableType == LoadableType::BULLET)
            return LocalizationDB::Dynamic("PVE_BATTLE_CARD_BULLET_LABEL_01");
        return "";
    }
    if (_cardType == ZuE_CARD_TYPE::Skill && _data) return _data->GetCardTypeName();
    return "";
}

std::string ZuPvESimpleCardInfo::GetCardName() const {
    if (!_data) return "";
    // The name key has no level but the description key does: card 12 at level 2 reads
    // CARDNAME/EXPEDITION/12 and CARDDESC/EXPEDITION/12/2.
    return LocalizationDB::Dynamic(pf::Format("CARDNAME/EXPEDITION/{0}", _data->cardId));
}

std::string ZuPvESimpleCardInfo::GetCardDesc() const {
    if (!_data) return "";
    return LocalizationDB::Dynamic(pf::Format("CARDDESC/EXPEDITION/{0}/{1}", _data->cardId, _level));
}

// ===== a card being played =====
ZuPvESimpleUseCardInfo::ZuPvESimpleUseCardInfo(CardPtr card, std::shared_ptr<ZuPvECharacter> target)
    : _cardSimpleData(std::move(card)) {
    // A null target is stored too, so the list then has one null entry rather than being empty.
    _target.push_back(std::move(target));
}

ZuPvESimpleUseCardInfo::ZuPvESimpleUseCardInfo(CardPtr card, const UnitList& targets)
    : _cardSimpleData(std::move(card)), _target(targets) {}

ZuPvESimpleUseCardInfo::ZuPvESimpleUseCardInfo(CardPtr card, std::shared_ptr<ZuPvETeam> team)
    : _cardSimpleData(std::move(card)) {
    // Only the team list is filled. An item card played this way has no user until SetTargetList
    // supplies units.
    _targetTeam.push_back(std::move(team));
}

ZuPvESimpleUseCardInfo::ZuPvESimpleUseCardInfo(CardPtr card, const TeamList& teams)
    : _cardSimpleData(std::move(card)), _targetTeam(teams) {}

std::shared_ptr<ZuPvECharacter> ZuPvESimpleUseCardInfo::p_user() const {
    // A Skill card without an owner returns null here; it does not fall back to the first target.
    if (_cardSimpleData && _cardSimpleData->p_cardType() == ZuPvESimpleCardInfo::ZuE_CARD_TYPE::Skill)
        return _cardSimpleData->p_ch();
    return _target.empty() ? nullptr : _target.front();
}

const ExpeditionCardData* ZuPvESimpleUseCardInfo::p_data() const {
    return _cardSimpleData ? _cardSimpleData->p_data() : nullptr;
}

std::int32_t ZuPvESimpleUseCardInfo::p_cardNum() const { return _cardSimpleData ? _cardSimpleData->p_cardNum() : 0; }

ZuE_CARD_TYPE ZuPvESimpleUseCardInfo::p_cardType() const {
    const ExpeditionCardData* row = p_data();
    // This is the row's own kind, not the hand card's Skill or Item kind that p_user tests, so an
    // item card made without a row answers NONE.
    return row ? row->cardType : ZuE_CARD_TYPE::NONE;
}

std::int32_t ZuPvESimpleUseCardInfo::p_level() const { return _cardSimpleData ? _cardSimpleData->p_level() : 0; }

// Without a card the cost is 1, as for a card that is not a Skill, while the number and level are
// 0.
std::int32_t ZuPvESimpleUseCardInfo::p_cost() const { return _cardSimpleData ? _cardSimpleData->GetCost() : 1; }

// ===== one hit =====
ZuPvEDamageData::ZuPvEDamageData(ExpeditionSkillStep step, const std::shared_ptr<ZuPvECharacter>& attacker,
                                 const std::shared_ptr<ZuPvECharacter>& target, float damage, std::int32_t turn,
                                 bool isCriticalHit, bool isGuard)
    : ZuPvEDamageData(step, attacker, target, damage, turn, isCriticalHit, isGuard, ZuE_DAMAGE_TYPE::ATTACK) {}

ZuPvEDamageData::ZuPvEDamageData(ExpeditionSkillStep step, const std::shared_ptr<ZuPvECharacter>& attacker,
                                 const std::shared_ptr<ZuPvECharacter>& target, float damage, std::int32_t turn,
                                 bool isCriticalHit, bool isGuard, ZuE_DAMAGE_TYPE type)
    : attacker(attacker), target(target), turn(turn), type(type), step(step), isCritical(isCriticalHit),
      isGuard(isGuard), damage(damage) {
    // The other constructors with arguments delegate here, so each such hit has its survival
    // computed. A default-built hit keeps targetAlive false until DiedAfterFormula is called on
    // it.
    DiedAfterFormula();
}

ZuPvEDamageData::ZuPvEDamageData(const std::shared_ptr<ZuPvECharacter>& attacker,
                                 const std::shared_ptr<ZuPvECharacter>& target, float damage, ZuE_DAMAGE_TYPE type)
    : ZuPvEDamageData(ExpeditionSkillStep::NONE, attacker, target, damage, 0, false, false, type) {}

// The target is passed as attacker too, so IsAttacker matches the target's own side and slot.
ZuPvEDamageData::ZuPvEDamageData(const std::shared_ptr<ZuPvECharacter>& target, float damage, ZuE_DAMAGE_TYPE type)
    : ZuPvEDamageData(target, target, damage, type) {}

void ZuPvEDamageData::DiedAfterFormula() {
    const std::shared_ptr<ZuPvECharacter> hit = target.lock();
    // With 10 HP, damage 8 leaves 2 and counts as alive, damage 9 leaves 1 and does not. The
    // target's HP must still be the value from before the hit, or the damage is subtracted twice.
    // A target that no longer exists counts as not alive.
    targetAlive = hit && hit->p_CurHP() - damage > 1;
}

bool ZuPvEDamageData::IsImmuneTarget() const {
    if (type == ZuE_DAMAGE_TYPE::CONSUME) return false;
    const std::shared_ptr<ZuPvECharacter> hit = target.lock();
    // Looked up afresh on each call, so the answer can change when the effect starts or ends; a
    // target that is gone is not immune.
    return hit && hit->HaveEffectBySubType(kImmuneSubType);
}

float ZuPvEDamageData::p_damage() const {
    // Immunity must come before the minimum, or a blocked hit would still deal 1.
    if (IsImmuneTarget()) return 0;
    // An attack of 0.4 is raised to 1 and one of 7.9 is cut to 7, while a search exhaustion of 0.4
    // becomes 0.
    if (type != ZuE_DAMAGE_TYPE::SEARCH_EXHAUSTION && damage <= 1) return 1;
    return std::trunc(damage);
}

bool ZuPvEDamageData::IsAttacker(ZuPvETeam::TeamID teamID, ZuPvETeam::CharacterID chID) const {
    const std::shared_ptr<ZuPvECharacter> by = attacker.lock();
    return by && by->p_teamID == teamID && by->p_characterID == chID;
}

bool ZuPvEDamageData::IKillTarget(std::int32_t atTurn, ZuPvETeam::TeamID teamID, ZuPvETeam::CharacterID chID) const {
    // Rests on turn and attacker alone; whether the target fell is held in targetAlive.
    return turn == atTurn && IsAttacker(teamID, chID);
}

// ===== a unit's history =====
ZuPvESimpleDamageLog::ZuPvESimpleDamageLog(const ZuPvEDamageData& data, const ZuPvESimpleDamageHPLog& hpLog)
    : damage(data.p_damage()), isCritical(data.p_isCriticalHit()), isGuard(data.p_isGuard()), turn(data.turn),
      hpLog(hpLog), time(pf::DateTime::Now()) {
    // Side and slot are copied out of the unit, so the log can still answer after the unit is
    // gone. If the attacker has already expired, hasAttacker stays false.
    if (const auto by = data.attacker.lock()) {
        hasAttacker = true;
        attackerTeamID = by->p_teamID;
        attackerCharacterID = by->p_characterID;
    }
    if (const auto hit = data.target.lock()) {
        hasTarget = true;
        targetTeamID = hit->p_teamID;
        targetCharacterID = hit->p_characterID;
    }
}

bool ZuPvESimpleDamageLog::IsAttacker(ZuPvETeam::TeamID teamID, ZuPvETeam::CharacterID chID) const {
    // The flag is needed because the default side RED is also a real one: without it, a log with
    // no attacker would match a query for RED and NONE.
    return hasAttacker && attackerTeamID == teamID && attackerCharacterID == chID;
}

ZuPvESimpleUseCardLog::ZuPvESimpleUseCardLog(const ZuPvESimpleUseCardInfo& info, std::int32_t turn) : turn(turn) {
    if (const ExpeditionCardData* row = info.p_data()) cardId = row->cardId;
    // For an item card the user recorded is its first target, as p_user decides.
    if (const auto user = info.p_user()) {
        hasUser = true;
        userTeamID = user->p_teamID;
        userCharacterID = user->p_characterID;
    }
}

bool ZuPvESimpleUseCardLog::IsUser(ZuPvETeam::TeamID teamID, ZuPvETeam::CharacterID chID) const {
    return hasUser && userTeamID == teamID && userCharacterID == chID;
}

// Giver and receiver are kept as weak references, not as side and slot, so p_give and p_target
// return null once the unit is gone.
ZuPvESimpleEffectLog::ZuPvESimpleEffectLog(const ZuPvESkillEffectBase& effect, std::int32_t turn,
                                           ZuE_EFFECT_STATUS_ID statusId)
    : skillId(effect.p_id()), turn(turn), giver(effect.p_giveUser()), receiver(effect.p_target()), statusId(statusId) {}

ZuPvESimpleEffectLog::ZuPvESimpleEffectLog(const ZuPvESkillEffectSimpleData& data, std::int32_t turn,
                                           ZuE_EFFECT_STATUS_ID statusId)
    : skillId(data.p_skillData().expeditionSkillId), turn(turn), giver(data.p_giveUser()), receiver(data.p_target()),
      statusId(statusId) {}

} // namespace Duskwarden::PvE
