// The battle controller's operations on units: damage and its consequences,
// recovery, equipment, stamina, effects, action cost, ammunition and
// mastery. They run while the scene's bus is dispatched and announce every
// change to the battle screen, whose parameter order is fixed here.
//
// Decided:
// - A handler whose parameters are missing or of another kind does nothing,
//   as does one naming a unit that is no longer in the battle.
// - An item to equip is boxed as a copy; the bag's own stack with the same
//   instance key and item code is the one worn, so the bag never keeps a
//   copy of a worn item. An item the bag does not hold is not equipped.
// - Kept as the battle has always played, though they look odd: recovered
//   action cost is not capped at the maximum; stamina use has no floor; an
//   enemy's card still announces its ammunition with a count of 0.
#include "expedition/battle/ZuPvEBattleController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "expedition/battle/ZuPvEBattleParams.h"
#include "expedition/session/ZuPvEBattleLog.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/lib/Format.h"
#include "platform/lib/MathUtil.h"

namespace Duskwarden::PvE {

namespace {

using Id = ZuE_EVENT_MESSAGE_ID;
using Obj = ZuE_OBJECT_ID;
using Step = ExpeditionSkillStep;

// Action_Damage runs the effects of this sub type on a target that survived an ATTACK hit from the
// other team.
constexpr ExpeditionSkillSubType kHitCounterAttackSubType = 901; // EFFECT_COUNTER_ATTACK

// The runtime's (int) cast of a float, kept as a float: defined for NaN and
// out-of-range values.
float TruncatedAmount(float value) { return static_cast<float>(pf::TruncateToInt(value)); }

// Both the ordinary and the boss class count, so AddSkillCount applies one play-dead rule to the
// two of them.
bool IsJennyClass(ZuE_UNIT_CLASS unitClass) {
    return unitClass == ZuE_UNIT_CLASS::JENNY || unitClass == ZuE_UNIT_CLASS::BOSS_JENNY;
}

// Sorts a unit class number into the kind under which its kill is counted. The tests run in rising
// order, so each needs only its upper bound: 10001 to 10007 is WILD_ANIMAL_TYPE, 10008 to 20000
// NAMED_TYPE, 20001 to 30000 DUMMY_TYPE, and 30001 upwards BOSS_TYPE. Reordering the lines would
// change the result; with the 20000 test first, 10005 would come out as NAMED_TYPE.
ZuE_UNIT_TYPE KillKind(std::int32_t unitClass) {
    if (unitClass < 10001) return ZuE_UNIT_TYPE::CHARACTER_TYPE;
    if (unitClass <= 10007) return ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE;
    if (unitClass <= 20000) return ZuE_UNIT_TYPE::NAMED_TYPE;
    if (unitClass <= 30000) return ZuE_UNIT_TYPE::DUMMY_TYPE;
    return ZuE_UNIT_TYPE::BOSS_TYPE;
}

} // namespace

// The unit passed in serves only as a key: its team id and slot are looked up again in the battle
// data, and callers go on with the unit returned. A null unit gives null, so handlers can pass on
// an event's object without testing it first.
ZuPvEBattleController::Unit ZuPvEBattleController::GetTarget(const Unit& unit, bool aliveOnly) const {
    if (!unit || !battleData_) return nullptr;
    return battleData_->FindCharacter(unit->p_teamID, unit->p_characterID, aliveOnly);
}

// ---- damage ----

void ZuPvEBattleController::Action_Damage(const ZuPvEDamageData& hit) {
    // The hit holds its target weakly, so a unit that no longer exists locks to null and ends
    // here. So does one that is already down, which keeps a second hit from announcing or counting
    // the same death again.
    const Unit target = GetTarget(hit.target.lock());
    if (!target) return;
    // Has to be read before DamagedHP changes it; both the damage and the death message carry it
    // as the HP before the hit.
    const float hpBefore = target->p_CurHP();
    target->DamagedHP(hit);
    // ATTACK hits get these steps from the card's damage run instead.
    const bool byEffect = static_cast<std::int32_t>(hit.type) >=
                          static_cast<std::int32_t>(ZuE_DAMAGE_TYPE::SEARCH_EXHAUSTION);
    // The hit types are compared by their numeric value, so the order of ZuE_DAMAGE_TYPE matters:
    // SEARCH_EXHAUSTION and every type above it takes this path. The steps run after the HP has
    // changed but before the alive test below, so that test sees whatever they have done to the
    // target by then.
    if (byEffect)
        for (const Step step : {Step::INITIAL_HIT_MYSELF, Step::HIT_MYSELF, Step::AFTER_HIT_MYSELF})
            CheckPassiveSkill(step, Hits{hit});

    // A survivor is fully handled in this block, which returns; everything after it is for a
    // target that went down.
    if (target->p_isAlive()) {
        PlayActionSound(target, ZuE_CHARACTER_SITUATION::HIT);
        Post(Id::BATTLE_BATTLE_UI_DAMAGE, Obj::BATTLE_CONTROLLER, Obj::BATTLE_BATTLE_UI,
             {pf::Box(hit), pf::Box(hpBefore), pf::Box(target->p_CurHP())});
        const Unit attacker = hit.attacker.lock();
        // Counter effects answer only a real blow from the other side: a hit for 0 damage, a type
        // other than ATTACK, an attacker that no longer exists or one of the target's own team
        // sets off none. The effects receive the address of the hit, which is good only for the
        // length of the call.
        if (hit.p_damage() > 0 && hit.type == ZuE_DAMAGE_TYPE::ATTACK && attacker &&
            attacker->p_teamID != target->p_teamID)
            for (const Effect& effect : target->GetEffectListBySubType(kHitCounterAttackSubType)) effect->Execute(&hit);
        return;
    }
    // Carries no HP after the hit, unlike the damage message. It is posted before the kill is
    // counted and before the death steps are checked.
    Post(Id::BATTLE_BATTLE_UI_DEAD, Obj::BATTLE_CONTROLLER, Obj::BATTLE_BATTLE_UI, {pf::Box(hit), pf::Box(hpBefore)});
    // Losses of the user's own team earn nothing; only units of the other side are passed on as
    // kills.
    if (target->p_teamID != battleData_->p_userTeam()) AddSkillCount(target);
    if (byEffect)
        for (const Step step : {Step::INITIAL_TARGET_DEAD, Step::TARGET_DEAD}) CheckPassiveSkill(step, Hits{hit});
    PlayActionSound(target, ZuE_CHARACTER_SITUATION::DIE);
}

// Credits a fallen unit to the run: the kind comes from its class number through KillKind, and the
// count is kept by kind and grade. Without a running game manager nothing is credited.
void ZuPvEBattleController::AddSkillCount(const Unit& killed) {
    if (!killed) return;
    // A JENNY or BOSS_JENNY that goes down without an effect of the play-dead group gives neither
    // experience nor a kill. When it holds one, it counts like any other unit.
    if (IsJennyClass(killed->p_Class) && !killed->HaveEffect(kSkillGroupPlayDead)) return;
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (!run) return;
    const std::int32_t unitClass = static_cast<std::int32_t>(killed->p_Class);
    const ZuE_UNIT_TYPE kind = KillKind(unitClass);
    // Experience is given only for classes below 10001, while the kill count on the next line is
    // raised for each kind.
    if (kind == ZuE_UNIT_TYPE::CHARACTER_TYPE) run->AddGlobalExp(ZuE_PVE_CONSTANT::KILL_ENEMY_EXP);
    run->AddKillCount(kind, killed->p_Grade, 1);
}

// Only tells the screen that a living attacker strikes. No HP changes here and the hits are not
// read; the damage itself arrives through Action_Damage.
void ZuPvEBattleController::Action_Attack(const Unit& attacker, const Hits& /*hits*/) {
    const Unit unit = GetTarget(attacker);
    if (!unit) return;
    Post(Id::BATTLE_BATTLE_UI_NORAML_ATTACK, Obj::BATTLE_CONTROLLER, Obj::BATTLE_BATTLE_UI, {pf::Box(unit)});
}

// Classes below 10001, the same border as CHARACTER_TYPE in KillKind, speak with the voice of
// their skin code. From 10001 on the sound is chosen by the class number itself, and the skin
// plays no part.
void ZuPvEBattleController::PlayActionSound(const Unit& unit, ZuE_CHARACTER_SITUATION situation) {
    if (!unit) return;
    const std::int32_t unitClass = static_cast<std::int32_t>(unit->p_Class);
    if (unitClass < 10001)
        ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, unit->p_SkinCode, situation, std::string(),
                                             false);
    else
        ZuSoundManager::Instance().PlayMonsterSound(unitClass, situation, false);
}

// ---- recovery, equipment, stamina ----

void ZuPvEBattleController::Action_Recovery_HP(const Unit& /*user*/, const Unit& target, float amount,
                                               bool resurrection) {
    // Passing false also finds a unit that is down, which a resurrection needs. The check after
    // next then turns away a fallen unit when this is an ordinary recovery.
    const Unit unit = GetTarget(target, false);
    if (!unit) return;
    if (!unit->p_isAlive() && !resurrection) return;
    // An HP below zero counts as 0, so the gain shown is not inflated: a unit at -5 that ends at
    // 30 is reported as 0, 30 and a gain of 30, not 35.
    const float hpBefore = unit->p_CurHP() > 0 ? unit->p_CurHP() : 0.f;
    // A positive amount below 1 still heals 1 point; anything else loses its fraction. So 0.4
    // becomes 1, 2.9 becomes 2, and 0 stays 0.
    const float applied = (amount > 0 && amount < 1) ? 1.f : TruncatedAmount(amount);
    unit->RecoveryHP(applied, resurrection);
    const float hpAfter = unit->p_CurHP();
    // The gain is worked out from the HP read back after the recovery, not from the amount asked
    // for, so the screen shows what the unit really received.
    Post(Id::BATTLE_BATTLE_UI_RECOVERY_HP, Obj::BATTLE_CONTROLLER, Obj::BATTLE_BATTLE_UI,
         {pf::Box(unit), pf::Box(hpBefore), pf::Box(hpAfter), pf::Box(hpAfter - hpBefore), pf::Box(resurrection)});
}

// Works like the HP recovery but for living units only and without the minimum of 1: an amount of
// 0.4 is cut to 0, and the message is still posted.
void ZuPvEBattleController::Action_Recovery_Stamina(const Unit& /*user*/, const Unit& target, float amount) {
    const Unit unit = GetTarget(target);
    if (!unit) return;
    const float before = unit->p_CurStamina();
    unit->RecoveryStamina(TruncatedAmount(amount));
    const float after = unit->p_CurStamina();
    Post(Id::BATTLE_BATTLE_UI_RECOVERY_STAMINA, Obj::BATTLE_CONTROLLER, Obj::BATTLE_BATTLE_UI,
         {pf::Box(unit), pf::Box(before), pf::Box(after), pf::Box(after - before)});
}

void ZuPvEBattleController::Action_Recovery_AMMO(const Unit& /*user*/, const Unit& target, std::int32_t amount) {
    const Unit unit = GetTarget(target);
    if (!unit) return;
    // Ammunition goes only to a unit wearing a weapon whose item row marks it as a projectile
    // weapon. No weapon, or a weapon without a row, ends the call.
    const Duskwarden::Model::FieldItem* weapon = unit->GetEquipItem(Duskwarden::Model::ItemType::WEAPON);
    const ItemData* row = weapon ? weapon->GetItemData() : nullptr;
    if (!row || !row->IsPVEProjectileWeapon()) return;
    const std::int32_t loaded = unit->RecoveryAMMO(amount);
    // The screen is told the number RecoveryAMMO returned, not the number requested; when that is
    // below 1 there is nothing to show.
    if (loaded < 1) return;
    Post(Id::BATTLE_BATTLE_UI_RECOVERY_AMMO, Obj::BATTLE_CONTROLLER, Obj::BATTLE_BATTLE_UI,
         {pf::Box(unit), pf::Box(loaded)});
}

void ZuPvEBattleController::Action_Change_Equip(const Unit& unit, const Duskwarden::Model::FieldItem& item) {
    const Unit wearer = GetTarget(unit);
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (!wearer || !run) return;
    Duskwarden::Model::FieldItem* inBag = nullptr;
    // Both the item code and the item key have to agree, and empty entries are skipped. The search
    // yields the bag's own pointer because EquipItem is given that together with the bag.
    for (Duskwarden::Model::FieldItem* held : run->p_Bag.GetAllItems())
        if (held && held->fieldItemCode == item.fieldItemCode && held->item == item.item) {
            inBag = held;
            break;
        }
    if (!inBag) return;
    wearer->EquipItem(inBag, &run->p_Bag);
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::ITEM_EQUIP);
    // The item cards are rebuilt from the bag, so this has to come after EquipItem; built earlier,
    // the list would show the bag as it was before the change. The message names
    // BATTLE_STATE_START as its sender although the controller posts it.
    Post(Id::BATTLE_CONTROLLER_SET_ITEM_CARD, Obj::BATTLE_STATE_START, Obj::BATTLE_CARD_CONTROLLER,
         {pf::Box(run->GetBattleItemListFromBag()), pf::Box(true)});
    // The screen gets the copy that came with the request; the pointer into the bag is not used
    // again after EquipItem.
    Post(Id::BATTLE_BATTLE_UI_CHANGE_EQUIP, Obj::BATTLE_CONTROLLER, Obj::BATTLE_BATTLE_UI,
         {pf::Box(wearer), pf::Box(item)});
}

// The amount loses its fraction before use, so 1.9 costs 1. The screen receives a general update
// with the unit alone, not the before and after values of a recovery.
void ZuPvEBattleController::Action_Conume_Stamina(const Unit& unit, float amount) {
    const Unit user = GetTarget(unit);
    if (!user) return;
    user->UseStamina(TruncatedAmount(amount));
    Post(Id::BATTLE_BATTLE_UI_UPDATE, Obj::BATTLE_CONTROLLER, Obj::BATTLE_BATTLE_UI, {pf::Box(user)});
}

// ---- effects ----

void ZuPvEBattleController::AddEffect(const Unit& giver, const Unit& target, ExpeditionSkillId skillId,
                                      std::int32_t stackCount, pf::Box param) {
    // The holder must be alive and the skill must have a row in the table. After that the holder's
    // effect of the same group decides the outcome: a stack effect grows, a timed one is replaced,
    // one with a negative turn count stays, and with none present the new effect is added.
    const Unit holder = GetTarget(target);
    const auto table = GameDB::expeditionSkill();
    const ExpeditionSkillData* row = table ? table->Find(skillId) : nullptr;
    if (!holder || !row) return;
    // The giver is used as passed in and is not looked up again, so one that is already down can
    // still give an effect. Without a giver no effect is made, and the call ends in the error line
    // below.
    Effect effect = giver ? engines_->MakeEffectSkill(skillController_.get(), *giver, row->expeditionSkillId) : nullptr;
    if (!effect) {
        ZuLogger::LogError(pf::Format("[BATTLE LOG] Not find skill effect script. ID: {0}", skillId));
        return;
    }
    // The effect needs its skill data before its group is asked for on the next lines. The
    // parameter is moved into that data and must not be used afterwards.
    effect->Initialize(ZuPvESkillEffectSimpleData(giver, holder, *row, std::move(param)));

    const ExpeditionSkillGroupId group = effect->p_groupID();
    if (const Effect existing = holder->GetEffect(group)) {
        // The effect already held keeps its place and only gains stacks; the newly made one is
        // dropped. When AddStack refuses, the screen is told nothing.
        if (existing->IsStackEffect()) {
            if (!holder->AddStack(group, stackCount)) return;
            UpdateEffect(holder->p_teamID, holder->p_characterID, existing);
            return;
        }
        // A held effect with a negative turn count is left as it is, and the new one is discarded
        // without a message.
        if (existing->p_turnCount() < 0) return;
        holder->UpdateEffect(effect);
        // The unit's UpdateEffect above swaps the effect; this one, the controller's, tells the
        // screen, or removes the effect at once if its turn count is 0.
        UpdateEffect(holder->p_teamID, holder->p_characterID, effect);
        return;
    }
    holder->AddEffect(effect);
    // Asked for again because the unit may not have taken the effect; if its group is still empty,
    // nothing is announced.
    const Effect added = holder->GetEffect(group);
    if (!added) return;
    // A new stack effect receives the requested stacks only while it is below its maximum. One
    // that starts at 1 with a maximum of 1 skips AddStack and is still announced, whereas a
    // refused AddStack ends the call in silence.
    if (added->IsStackEffect() && added->p_stackCount() < added->p_skillData().maxStack &&
        !holder->AddStack(group, stackCount))
        return;
    // An effect without this flag stays on the unit and works, but its arrival is not shown.
    if (added->p_uiActiveEffect())
        Post(Id::BATTLE_BATTLE_UI_ADD_EFFECT, Obj::BATTLE_CONTROLLER, Obj::BATTLE_BATTLE_UI,
             {pf::Box(holder), pf::Box(added)});
}

// Decides whether an effect is refreshed on the screen or taken away. Only a turn count of exactly
// 0 on an effect that does not stack removes it: counts of 2 or -1 are announced as updates, and
// so is a stack effect at 0.
void ZuPvEBattleController::UpdateEffect(TeamID id, CharacterID slot, const Effect& effect) {
    if (!effect || !battleData_) return;
    const Unit unit = battleData_->FindCharacter(id, slot, true);
    if (!unit) return;
    if (effect->p_turnCount() != 0 || effect->IsStackEffect()) {
        Post(Id::BATTLE_BATTLE_UI_UPDATE_EFFECT, Obj::BATTLE_CONTROLLER, Obj::BATTLE_BATTLE_UI,
             {pf::Box(unit), pf::Box(effect)});
        return;
    }
    RemoveEffect(unit, effect);
}

// The other removals, by skill id and by group, end here, so this is where the screen hears of a
// removal. The unit is asked to drop the effect by its group, and the effect object then goes to
// the screen so that it knows which one to clear.
void ZuPvEBattleController::RemoveEffect(const Unit& unit, const Effect& effect) {
    const Unit holder = GetTarget(unit);
    if (!holder || !effect) return;
    holder->RemoveEffect(effect->p_groupID());
    Post(Id::BATTLE_BATTLE_UI_REMOVE_EFFECT, Obj::BATTLE_CONTROLLER, Obj::BATTLE_BATTLE_UI,
         {pf::Box(holder), pf::Box(effect)});
}

// The table turns the skill id into its group, and the group is what gets removed. An effect that
// another skill of the same group put on the unit is therefore removed as well.
void ZuPvEBattleController::RemoveEffect(const Unit& unit, ExpeditionSkillId skillId) {
    const auto table = GameDB::expeditionSkill();
    const ExpeditionSkillData* row = table ? table->Find(skillId) : nullptr;
    if (!row || !unit) return;
    RemoveEffectByGroupID(unit, row->skillGroupId);
}

// A group the unit does not hold is passed over without a message. The local pointer keeps the
// effect alive after the unit has let go of it, until the screen message is built.
void ZuPvEBattleController::RemoveEffectByGroupID(const Unit& unit, ExpeditionSkillGroupId groupId) {
    const Unit holder = GetTarget(unit);
    if (!holder) return;
    if (const Effect effect = holder->GetEffect(groupId)) RemoveEffect(holder, effect);
}

// Counts down in two passes. The first only lowers the counts and notes what it touched; the
// second lets UpdateEffect announce or remove. Doing both at once would remove effects from a unit
// while its list is still being walked.
void ZuPvEBattleController::RemoveOneTurnEffect() {
    if (!battleData_) return;
    const TeamID current = battleData_->p_curTeam();
    std::vector<std::pair<Unit, Effect>> counted;
    const TeamID user = battleData_->p_userTeam();
    for (const TeamID side : {user, ZuPvEBattleData::GetEnemyTeamID(user)})
        for (const Unit& unit : battleData_->FindCharacterList(side))
            for (const Effect& effect : unit->GetEffectList()) {
                // The side that gave the effect decides, not the side that carries it: an effect
                // the user's team put on an enemy counts down when the user's team is the current
                // one. Stack effects do not run out by turns.
                if (effect->p_giveTeamID() != current || effect->IsStackEffect()) continue;
                effect->RemvoeOneTurn();
                counted.emplace_back(unit, effect);
            }
    // The pairs own their units and effects, so they stay valid while removals change the lists.
    // An effect now at 0 goes; the others are shown with their new count.
    for (const auto& [unit, effect] : counted) UpdateEffect(unit->p_teamID, unit->p_characterID, effect);
}

// Runs the effects of the current team's units for one step. Those that ExecuteEffect returns go
// through UpdateEffect, which refreshes them on the screen or drops those whose turns are used up.
void ZuPvEBattleController::CheckEffect(ExpeditionSkillStep step) {
    if (!battleData_) return;
    for (const Unit& unit : battleData_->FindCharacterList(battleData_->p_curTeam()))
        for (const Effect& acted : unit->ExecuteEffect(step)) UpdateEffect(unit->p_teamID, unit->p_characterID, acted);
}

// ---- action cost, ammunition, mastery ----

void ZuPvEBattleController::ConsumeActionCost(const Unit& unit, std::int32_t cost) {
    // A zero or negative cost is ignored, so this path can never raise a unit's action cost.
    if (!unit || cost <= 0) return;
    const Unit user = GetTarget(unit);
    if (!user || user->p_ActionCost() <= 0) return;
    // Stops at 0: a unit with 2 left that pays 3 ends at 0. The log call below still receives the
    // full cost of 3.
    const std::int32_t left = std::max(0, user->p_ActionCost() - cost);
    user->SetActionCost(left);
    Post(Id::BATTLE_BATTLE_UI_UPDATE_ACTION_COST, Obj::BATTLE_CONTROLLER, Obj::BATTLE_BATTLE_UI,
         {pf::Box(user), pf::Box(left)});
    ZuPvEBattleLog::ActionCostConsumeCount(*user, cost);
}

void ZuPvEBattleController::InitializeActionCost(TeamID id) {
    // Only the side whose turn it is gets refilled; a request naming the other team does nothing.
    if (!battleData_ || id != battleData_->p_curTeam()) return;
    const Team team = battleData_->GetTeam(id);
    if (!team) return;
    const std::vector<Unit> units = team->GetCharacters();
    for (const Unit& unit : units) {
        if (!unit) continue;
        // The maximum has to be refreshed first, because the next line fills the unit up to it.
        unit->UpdateMaxActionCost();
        unit->SetActionCost(unit->p_MaxActionCost);
        Post(Id::BATTLE_BATTLE_UI_UPDATE_ACTION_COST, Obj::BATTLE_CONTROLLER, Obj::BATTLE_BATTLE_UI,
             {pf::Box(unit), pf::Box(unit->p_ActionCost())});
    }
    ZuPvEBattleLog::ActionCostCount(units);
}

void ZuPvEBattleController::RecoveryActionCost(const Unit& unit, std::int32_t cost) {
    if (!unit || cost <= 0) return;
    const Unit user = GetTarget(unit);
    // A unit at or above its maximum gets nothing, but one below it receives the whole amount.
    // With 2 of 3, a recovery of 2 gives 4, and further recoveries are then refused until the unit
    // is below 3 again.
    if (!user || user->p_ActionCost() >= user->p_MaxActionCost) return;
    const std::int32_t now = user->p_ActionCost() + cost;
    user->SetActionCost(now);
    Post(Id::BATTLE_BATTLE_UI_UPDATE_ACTION_COST, Obj::BATTLE_CONTROLLER, Obj::BATTLE_BATTLE_UI,
         {pf::Box(user), pf::Box(now)});
    ZuPvEBattleLog::ActionCostRecoveryCount(*user, cost);
}

void ZuPvEBattleController::ConsumeAMMO(const Unit& unit, std::int32_t count, const Hits& hits) {
    if (!unit || count <= 0) return;
    const Unit user = GetTarget(unit);
    if (!user) return;
    const Team team = battleData_->GetTeam(user->p_teamID);
    // Computer-played enemies shoot without using ammunition, while a user team played by the
    // computer still pays. The zero is set after the check at the top, which would otherwise end
    // the call before ConsumeAMMO and the message.
    if (team && team->p_isAI && team->p_TeamID != battleData_->p_userTeam()) count = 0;
    // One guarded hit is enough to mark the whole use as guarded; an empty list of hits counts as
    // not guarded.
    const bool guarded = std::any_of(hits.begin(), hits.end(),
                                     [](const ZuPvEDamageData& hit) { return hit.p_isGuard(); });
    if (!user->ConsumeAMMO(count, guarded)) return;
    Post(Id::BATTLE_BATTLE_UI_UPDATE_AMMO, Obj::BATTLE_CONTROLLER, Obj::BATTLE_BATTLE_UI,
         {pf::Box(user), pf::Box(count)});
}

void ZuPvEBattleController::AddTopMastery(const Unit& unit, std::int32_t value, ZuE_MASTERY_TYPE kind) {
    const Unit user = GetTarget(unit);
    if (!user) return;
    // Both values are filled in by whichever mastery call runs below. If it leaves them alone, the
    // screen receives NONE and 0, since the message is posted either way.
    ZuE_MASTERY_TYPE changed = ZuE_MASTERY_TYPE::NONE;
    float exp = 0;
    const float gain = static_cast<float>(value);
    // NONE leaves the choice of mastery to the unit; any other kind is raised directly.
    if (kind == ZuE_MASTERY_TYPE::NONE)
        user->AddTopMastery(gain, changed, exp);
    else
        user->AddMastery(kind, gain, changed, exp);
    Post(Id::BATTLE_BATTLE_UI_UPDATE_MASTERY, Obj::BATTLE_CONTROLLER, Obj::BATTLE_BATTLE_UI,
         {pf::Box(user), pf::Box(changed), pf::Box(exp)});
}

// ---- the events ----

bool ZuPvEBattleController::OnEventActions(const ZuEventMessage& m) {
    using namespace BattleParams;
    // A list of hits boxed as a value; an empty list for a slot without one.
    const auto hitsAt = [&m](std::size_t i) {
        const Hits* hits = Value<Hits>(m, i);
        return hits ? *hits : Hits{};
    };
    // A known id returns true even when its parameters are unusable, so true means that the event
    // belongs here, not that something changed. Numbers and flags are tested before the call,
    // while unit objects are passed on as found, because the operations themselves turn away null.
    switch (static_cast<Id>(m.eventId)) {
    case Id::BATTLE_CONTROLLER_CONSUME_ACTION_COST:
        if (const auto cost = Number<std::int32_t>(m, 1)) ConsumeActionCost(Object<ZuPvECharacter>(m, 0), *cost);
        return true;
    case Id::BATTLE_CONTROLLER_INITIALIZE_ACTION_COST:
        if (const auto id = Number<TeamID>(m, 0)) InitializeActionCost(*id);
        return true;
    case Id::BATTLE_CONTROLLER_ADD_EFFECT: {
        const auto skillId = Number<std::int32_t>(m, 2);
        const auto stacks = Number<std::int32_t>(m, 3);
        // The fifth parameter is optional: without it the effect is made with an empty box. The
        // skill id and the stack count are required.
        const pf::Box* param = Slot(m.param, 4);
        if (skillId && stacks)
            AddEffect(Object<ZuPvECharacter>(m, 0), Object<ZuPvECharacter>(m, 1), *skillId, *stacks,
                      param ? *param : pf::Box());
        return true;
    }
    case Id::BATTLE_CONTROLLER_REMOVE_EFFECT:
        if (const auto skillId = Number<std::int32_t>(m, 1)) RemoveEffect(Object<ZuPvECharacter>(m, 0), *skillId);
        return true;
    case Id::BATTLE_CONTROLLER_REMOVE_EFFECT_BY_GROUP_ID:
        if (const auto group = Number<std::int32_t>(m, 1)) RemoveEffectByGroupID(Object<ZuPvECharacter>(m, 0), *group);
        return true;
    case Id::BATTLE_CONTROLLER_REMOVE_ONE_TURN_EFFECT:
        RemoveOneTurnEffect();
        return true;
    case Id::BATTLE_CONTROLLER_EXECUTE_EFFECT:
        if (const auto step = Number<ExpeditionSkillStep>(m, 0)) CheckEffect(*step);
        return true;
    case Id::BATTLE_CONTROLLER_UPDATE_EFFECT: {
        const auto id = Number<TeamID>(m, 0);
        const auto slot = Number<CharacterID>(m, 1);
        if (id && slot) UpdateEffect(*id, *slot, Object<ZuPvESkillEffectBase>(m, 2));
        return true;
    }
    case Id::BATTLE_CONTROLLER_ADD_TOP_MASTERY: {
        // The kind has to be sent as well. A sender that wants the unit to choose must pass NONE,
        // as leaving the slot out drops the event.
        const auto value = Number<std::int32_t>(m, 1);
        const auto kind = Number<ZuE_MASTERY_TYPE>(m, 2);
        if (value && kind) AddTopMastery(Object<ZuPvECharacter>(m, 0), *value, *kind);
        return true;
    }
    case Id::BATTLE_CONTROLLER_CONSUME_AMMO:
        if (const auto count = Number<std::int32_t>(m, 1)) ConsumeAMMO(Object<ZuPvECharacter>(m, 0), *count, hitsAt(2));
        return true;
    case Id::BATTLE_CONTROLLER_RECOVERY_ACTION_COST:
        if (const auto cost = Number<std::int32_t>(m, 1)) RecoveryActionCost(Object<ZuPvECharacter>(m, 0), *cost);
        return true;
    case Id::BATTLE_CONTROLLER_ACTION_ATTACK:
        Action_Attack(Object<ZuPvECharacter>(m, 0), hitsAt(1));
        return true;
    case Id::BATTLE_CONTROLLER_ACTION_DAMAGE:
        if (const ZuPvEDamageData* hit = Value<ZuPvEDamageData>(m, 0)) Action_Damage(*hit);
        return true;
    case Id::BATTLE_CONTROLLER_ACTION_RECOVERY_HP: {
        // HP and stamina amounts are read as boxed floats, whereas costs and ammunition go through
        // Number as integers. The resurrection flag has no default; without it nothing is
        // recovered.
        const float* amount = Value<float>(m, 2);
        const auto resurrection = Flag(m, 3);
        if (amount && resurrection)
            Action_Recovery_HP(Object<ZuPvECharacter>(m, 0), Object<ZuPvECharacter>(m, 1), *amount, *resurrection);
        return true;
    }
    case Id::BATTLE_CONTROLLER_ACTION_RECOVERY_STAMINA:
        if (const float* amount = Value<float>(m, 2))
            Action_Recovery_Stamina(Object<ZuPvECharacter>(m, 0), Object<ZuPvECharacter>(m, 1), *amount);
        return true;
    case Id::BATTLE_CONTROLLER_ACTION_RECOVERY_AMMO:
        if (const auto amount = Number<std::int32_t>(m, 2))
            Action_Recovery_AMMO(Object<ZuPvECharacter>(m, 0), Object<ZuPvECharacter>(m, 1), *amount);
        return true;
    case Id::BATTLE_CONTROLLER_ACTION_CHANGE_EQUIP:
        if (const auto* item = Value<Duskwarden::Model::FieldItem>(m, 1))
            Action_Change_Equip(Object<ZuPvECharacter>(m, 0), *item);
        return true;
    case Id::BATTLE_CONTROLLER_ACTION_CONSUME_STAMINA:
        if (const float* amount = Value<float>(m, 1)) Action_Conume_Stamina(Object<ZuPvECharacter>(m, 0), *amount);
        return true;
    // Leaves every other id to the caller, which learns from false that nothing was done with it
    // here.
    default:
        return false;
    }
}

} // namespace Duskwarden::PvE
