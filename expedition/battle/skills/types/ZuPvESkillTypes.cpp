/*
 * Turns one skill table row into battle events. CreateSkillType picks the action object for a
 * row's type, and its ExecuteSkill reads effectValue as the amount, count or id and subParam1 as
 * the variant, then works over the target list. Apart from mastery gain, which changes the target
 * directly, the actions leave battle state alone and queue messages for the battle controller, so
 * nothing they read here reflects their own effect yet. Conditions on the row as a whole are
 * tested before the first message, so a refused row queues nothing.
 */
#include "expedition/battle/skills/types/ZuPvESkillTypes.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/session/ZuPvEBattleLog.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "platform/lib/Format.h"
#include "platform/lib/MathUtil.h"
#include "platform/lib/Random.h"

namespace Duskwarden::PvE {

namespace {

using SkillTypeName = ExpeditionSkillTypeName;

// Every message goes to the battle controller; only the sender varies. The parameters are
// positional, so the order of the boxes at each call is part of the contract with the handler of
// that event.
void SkillTypePost(ZuE_EVENT_MESSAGE_ID id, std::vector<pf::Box> param,
                   ZuE_OBJECT_ID sender = ZuE_OBJECT_ID::BATTLE_SKILL_BASE) {
    ZuPvEScene::RegistEvent(id, sender, ZuE_OBJECT_ID::BATTLE_CONTROLLER, std::move(param));
}

// Drops the fraction, so 2.9 becomes 2 and 0.5 becomes 0. A value that passed a test for being
// positive can therefore still turn into 0, which is why ids and card counts are tested again
// after conversion.
std::int32_t SkillTypeTruncated(float value) { return pf::TruncateToInt(value); }

} // namespace

// Here effectValue is no strength but the row id of the effect to attach. The parameter and the
// stack count are settled once through the skill base before the loop, so the targets share them,
// and a refusal by either check stops the action before a message is queued.
bool ZuPvESkillType_ADD_EFFECT::ExecuteSkill() {
    const ExpeditionSkillData& row = p_data();
    if (row.effectValue <= 0 || row.subParam1 != "EXPEDITION_SKILL_ID") return false;
    const ExpeditionSkillId effectId = SkillTypeTruncated(row.effectValue);
    if (p_listTarget().empty() || effectId <= 0) return false;
    const ExpeditionSkillDB* table = GameDB::expeditionSkill();
    const ExpeditionSkillData* effectRow = table ? table->Find(effectId) : nullptr;
    if (!effectRow || !p_skillBase()) return false;

    pf::Box param;
    if (!p_skillBase()->CheckAddEffectParam(param)) return false;
    std::int32_t stacks = 1;
    // The type tested is that of the effect's row, while the count comes from the row being
    // executed. Effects of another type go out with the 1 set above and skip the stack check.
    if (effectRow->skillType == static_cast<ExpeditionSkillType>(SkillTypeName::STACK)) {
        stacks = row.additionStack;
        if (!p_skillBase()->CheckAddEffectStack(stacks)) return false;
    }
    const Unit user = p_user();
    for (const Unit& target : p_listTarget()) {
        SkillTypePost(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ADD_EFFECT,
                      {pf::Box(user), pf::Box(target), pf::Box(effectId), pf::Box(stacks), param});
    }
    return true;
}

// The amount is worked out once, from the user's stats or the damage dealt, and each target is
// then sent that same figure; a target's own maximum or current HP plays no part.
bool ZuPvESkillType_RECOVERY::ExecuteSkill() {
    const ExpeditionSkillData& row = p_data();
    const float ev = row.effectValue;
    const Unit user = p_user();
    if (ev <= 0 || !user) return false;

    float amount = 0;
    bool revive = false;
    const std::string& kind = row.subParam1;
    if (kind == "CHARACTER_MAX_HP") {
        amount = user->p_MaxHP * ev;
    } else if (kind == "RESURRECTION_CHARACTER_MAX_HP") {
        // Same sum as the plain maximum HP variant. Only the flag differs, and it travels as the
        // last box of the event.
        amount = user->p_MaxHP * ev;
        revive = true;
    } else if (kind == "NOW_CHARACTER_HP") {
        amount = user->p_CurHP() * ev;
    } else if (kind == "CURRENCY_MY_SP_FOR_HP") {
        amount = user->p_CurStamina() * ev;
    } else if (kind == "CHARACTER_LEVEL_MULTIPLY") {
        // The added 1 lies outside the product: level 10 with effectValue 2 gives 21.
        amount = ev * static_cast<float>(user->p_Level) + 1;
    } else if (kind == "CHARACTER_LEVEL_DIVISION") {
        // Division is safe from zero because ev was tested as positive above. Level 10 with
        // effectValue 4 gives 3.5, as the level is made a float first.
        amount = static_cast<float>(user->p_Level) / ev + 1;
    } else if (kind == "DAMAGE_RESULT") {
        // Heals by a share of the damage recorded on the skill base, summed over its hits, so it
        // depends on those hits being recorded before this runs. Hits of 30 and 50 with
        // effectValue 0.5 heal 40.
        const auto* hits = p_skillBase() ? p_skillBase()->p_damageInfo() : nullptr;
        if (!hits || hits->empty()) return false;
        float dealt = 0;
        for (const ZuPvEDamageData& hit : *hits) dealt += hit.p_damage();
        if (!(dealt > 0)) return false;
        amount = ev * dealt;
    } else {
        return false;
    }

    // Written as a negated comparison so that NaN is refused along with zero and negative amounts.
    if (!(amount > 0) || p_listTarget().empty()) return false;
    for (const Unit& target : p_listTarget()) {
        SkillTypePost(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ACTION_RECOVERY_HP,
                      {pf::Box(user), pf::Box(target), pf::Box(amount), pf::Box(revive)});
        ZuPvEBattleLog::SkillRecoveryHPLog(row.expeditionSkillId, amount);
    }
    return true;
}

bool ZuPvESkillType_RECOVERY_ACTION_COST::ExecuteSkill() {
    const float ev = p_data().effectValue;
    if (ev <= 0 || p_listTarget().empty()) return false;
    const std::int32_t points = SkillTypeTruncated(ev);
    for (const Unit& target : p_listTarget())
        SkillTypePost(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_RECOVERY_ACTION_COST, {pf::Box(target), pf::Box(points)});
    return true;
}

// Both variants take a fraction of what the target, not the user, has at this moment: a target
// with 200 HP and effectValue 0.25 takes a hit of 50. The user is only recorded as the source of
// that hit.
bool ZuPvESkillType_CONSUME::ExecuteSkill() {
    const ExpeditionSkillData& row = p_data();
    const float ev = row.effectValue;
    if (ev <= 0) return false;
    const Unit user = p_user();
    if (row.subParam1 == "CURRENCY_MY_HP") {
        if (p_listTarget().empty()) return false;
        for (const Unit& target : p_listTarget()) {
            // The target's HP is read just below, so an empty entry has to be passed over; the
            // others are still handled.
            if (!target) continue;
            const ZuPvEDamageData hit(user, target, target->p_CurHP() * ev, ZuE_DAMAGE_TYPE::CONSUME);
            SkillTypePost(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ACTION_DAMAGE, {pf::Box(hit)});
        }
        return true;
    }
    if (row.subParam1 == "CURRENCY_MY_SP") {
        if (p_listTarget().empty()) return false;
        for (const Unit& target : p_listTarget()) {
            if (!target) continue;
            const float stamina = target->p_CurStamina() * ev;
            SkillTypePost(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ACTION_CONSUME_STAMINA,
                          {pf::Box(target), pf::Box(stamina)});
        }
        return true;
    }
    return false;
}

// The meaning of effectValue depends on subParam1: a group or skill id for the first two variants,
// a number of removals for the other two.
bool ZuPvESkillType_REMOVE::ExecuteSkill() {
    const ExpeditionSkillData& row = p_data();
    const float ev = row.effectValue;
    if (ev <= 0) return false;
    const std::string& kind = row.subParam1;

    if (kind == "EXPEDITION_GROUP_ID" || kind == "EXPEDITION_SKILL_ID") {
        const std::int32_t id = SkillTypeTruncated(ev);
        if (id < 1 || p_listTarget().empty()) return false;
        // Both variants send target and id in the same layout, so only the event tells the
        // controller which kind of id it holds.
        const ZuE_EVENT_MESSAGE_ID event = kind == "EXPEDITION_GROUP_ID"
                                               ? ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_REMOVE_EFFECT_BY_GROUP_ID
                                               : ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_REMOVE_EFFECT;
        for (const Unit& target : p_listTarget()) SkillTypePost(event, {pf::Box(target), pf::Box(id)});
        return true;
    }

    if (kind == "RANDOM_CARD") {
        const std::int32_t count = SkillTypeTruncated(ev);
        ZuPvEBattleData* battle = p_battleData();
        const Unit user = p_user();
        if (count <= 0 || !battle || battle->p_listCard().empty() || !user) return false;
        // The removals are queued, so the hand stays as it is between draws
        // and a card can be drawn again.
        const ZuPvEBattleData::CardList& hand = battle->p_listCard();
        for (std::int32_t i = 0; i < count; ++i) {
            // The draw relies on an exclusive upper bound: a hand of 5 must give 0 to 4, since 5
            // would index past the end. The hand was tested as not empty before the loop.
            const auto& card = hand[static_cast<std::size_t>(pf::EngineRandom::Range(0, static_cast<int>(hand.size())))];
            // An empty slot uses up its draw, so fewer than count removals may be queued.
            if (!card) continue;
            SkillTypePost(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_REMOVE_CARD,
                          {pf::Box(user->p_teamID), pf::Box(card->p_cardType()), pf::Box(card->p_cardNum())},
                          ZuE_OBJECT_ID::BATTLE_STATE_USE_CARD_OR_ITEM);
        }
        return true;
    }

    if (kind == "EXPEDITION_EFFECT_TYPE") {
        const auto type = static_cast<ExpeditionSkillType>(PfEnumTable(SkillTypeName{}).Convert(row.subParam2));
        const std::int32_t count = SkillTypeTruncated(ev);
        if (type == static_cast<ExpeditionSkillType>(SkillTypeName::NONE) || p_listTarget().empty()) return false;
        for (const Unit& target : p_listTarget()) {
            if (!target) continue;
            const ZuPvECharacter::EffectList effects = target->GetEffectListByType(type);
            if (effects.empty()) continue;
            // The count applies to each target separately and is capped by what that target has: 3
            // asked with 2 present takes 2. The clamp to 0 comes before the cast, because a
            // negative number would become a huge unsigned one.
            const std::size_t take = std::min(static_cast<std::size_t>(std::max(count, 0)), effects.size());
            std::vector<std::size_t> picked;
            // Draws positions until enough different ones are found. The cap above guarantees that
            // an unpicked position remains on each pass, so the loop can end; without it, asking
            // for 3 of 2 would spin forever.
            while (picked.size() < take) {
                const auto at = static_cast<std::size_t>(pf::EngineRandom::Range(0, static_cast<int>(effects.size())));
                if (std::find(picked.begin(), picked.end(), at) == picked.end()) picked.push_back(at);
            }
            for (const std::size_t at : picked) {
                SkillTypePost(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_REMOVE_EFFECT,
                              {pf::Box(target), pf::Box(effects[at]->p_id())});
            }
        }
        return true;
    }
    return false;
}

bool ZuPvESkillType_ADD_MASTERY::ExecuteSkill() {
    const ExpeditionSkillData& row = p_data();
    const float ev = row.effectValue;
    if (p_listTarget().empty() || ev <= 0) return false;
    const std::string formula = pf::Format("숙련도 증가량 = 효과값\n{0} = {1}\n", ev, ev) + ZuPvEBattleLog::DashLine() + "\n";
    for (const Unit& target : p_listTarget()) {
        if (!target) continue;
        // The mastery type is read once, so the value before, the gain and the value after all
        // concern the same mastery. The gain is applied at once rather than queued, which lets the
        // log read the new value straight away.
        const ZuE_MASTERY_TYPE kind = target->GetCurMasteryType();
        const float before = target->GetMasteryExp(kind);
        if (row.subParam1 == "TOP_MASTERY") target->AddMasteryExp(kind, ev);
        ZuPvEBattleLog::AddMastery(target->p_teamID, target->p_characterID,
                                   LocalizationDB::Dynamic(target->p_className()), before, target->GetMasteryExp(kind),
                                   formula);
    }
    return false;
}

// Works from the user alone and ignores the target list; effectValue holds the card id.
bool ZuPvESkillType_ADD_CARD_TARGET::ExecuteSkill() {
    const ExpeditionSkillData& row = p_data();
    if (row.subParam1 == "EXPEDITION_CARD_ID") {
        SkillTypePost(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_CREATE_TARGET_CARD,
                      {pf::Box(p_user()), pf::Box(SkillTypeTruncated(row.effectValue))});
    }
    return false;
}

// Hands the caller a new object on each call, and null for a type with no case here, so callers
// must test the result. A new action class stays unreachable through this factory until it gets
// its own case.
std::unique_ptr<ZuPvESkillTypeBase> CreateSkillType(ExpeditionSkillType type) {
    switch (static_cast<SkillTypeName>(type)) {
        case SkillTypeName::ADD_EFFECT: return std::make_unique<ZuPvESkillType_ADD_EFFECT>();
        case SkillTypeName::RECOVERY: return std::make_unique<ZuPvESkillType_RECOVERY>();
        case SkillTypeName::RECOVERY_ACTION_COST: return std::make_unique<ZuPvESkillType_RECOVERY_ACTION_COST>();
        case SkillTypeName::BUFF: return std::make_unique<ZuPvESkillType_BUFF>();
        case SkillTypeName::DEBUFF: return std::make_unique<ZuPvESkillType_DEBUFF>();
        case SkillTypeName::REMOVE: return std::make_unique<ZuPvESkillType_REMOVE>();
        case SkillTypeName::ADD_MASTERY: return std::make_unique<ZuPvESkillType_ADD_MASTERY>();
        case SkillTypeName::ADD_CARD_TARGET: return std::make_unique<ZuPvESkillType_ADD_CARD_TARGET>();
        case SkillTypeName::CONSUME: return std::make_unique<ZuPvESkillType_CONSUME>();
        default: return nullptr;
    }
}

} // namespace Duskwarden::PvE
