/*
 * Turns each call on the hub into one event raise, passing the arguments on unchanged and storing
 * nothing. Handlers run inside the call, in subscription order, so the caller resumes after the
 * last one has returned, and an exception from a handler reaches the caller. References and
 * pointers are handed through as given, so a handler that needs the data afterwards must take its
 * own copy. Where a trace line is written, it comes before the raise and so precedes whatever the
 * handlers log. A small helper beside the hub lays out the eight action-log values as an array.
 */
#include "battle/session/state/IngameEventManager.h"

#include "battle/connection/records/BattleUserInfo.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "core/log/ZuLogger.h"
#include "data/model/CharacterAbility.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/Format.h"

namespace {

constexpr const char* kCategory = "IngameEventManager";

// The text is built by the caller before this runs, so its formatting cost is paid whether or not
// the logger keeps the line.
void Trace(std::string_view operation, const std::string& text) { ZuLogger::LogTrace(kCategory, operation, text); }

// Works for an enum type that PfEnumTable accepts; the value is passed once to choose the table by
// its type and once to be looked up in it.
template <class E>
std::string Name(E value) {
    return PfEnumTable(value).ToString(value);
}

} // namespace

// Copies the values into working_ and from there into the result, so later changes to the fields
// do not touch an array already returned. Unset values keep their place as empty strings: with
// only param0 "A" and param2 "C" set, the result is "A", "", "C" and five more empty strings, so
// index n still fits "{n}".
std::array<std::string, 8> ActionLog_Param::GetParams() {
    // Without this, a second call would append after the first call's eight entries and the copy
    // below would return the old values.
    working_.clear();
    for (const std::string* p : {&param0, &param1, &param2, &param3, &param4, &param5, &param6, &param7})
        working_.push_back(*p);
    std::array<std::string, 8> params;
    // Reads working_[0] to working_[7], which is in range because the loop above pushed exactly
    // eight entries.
    for (std::size_t i = 0; i < params.size(); ++i) params[i] = working_[i];
    return params;
}

// enemyInfo may be null and is passed on as it is, so handlers have to check it before use.
void IngameEventManager::StartBattle(BattleMode battleMode, const BattleUserInfo* enemyInfo) {
    OnStartBattle.Raise(battleMode, enemyInfo);
}
void IngameEventManager::EndBattle(BattleMode battleMode, const BattleUserInfo* enemyInfo) {
    OnEndBattle.Raise(battleMode, enemyInfo);
}
void IngameEventManager::UpdateBattle() {
    Trace("OnUpdateBattle", "OnUpdateBattle");
    OnUpdateBattle.Raise();
}
// A null itemData does not stop the raise: handlers still receive hp and st and must check the
// pointer themselves.
void IngameEventManager::UseItem(const ItemData* itemData, float hp, float st) { OnUseItem.Raise(itemData, hp, st); }
void IngameEventManager::UpdateCharacterLevelAndExp(int level, float expPercent, bool isLevelUp) {
    Trace("UpdateCharacterLevelAndExp",
          pf::Format("level {0} / exp {1} / isLevelUp {2}", level, expPercent, isLevelUp));
    OnUpdateCharacterLevelAndExp.Raise(level, expPercent, isLevelUp);
}
// Separate from UpdateBattleAbility, which carries the same two floats: raising one does not reach
// the subscribers of the other.
void IngameEventManager::UpdateCharacterOffenceAndDeffence(float offence, float defence) {
    OnUpdateCharacterOffenceAndDeffence.Raise(offence, defence);
}
void IngameEventManager::EquipmentsUpdated(const Duskwarden::Model::Equipments& equipments) {
    OnEquipmentsUpdated.Raise(equipments);
}
// Three floats in the order change, current, maximum; the compiler cannot catch a swap between
// them.
void IngameEventManager::UpdateCharacterHealth(float delta, float current, float max) {
    OnUpdateCharacterHealth.Raise(delta, current, max);
}
void IngameEventManager::UpdateCharacterStamina(float delta, float current, float max) {
    OnUpdateCharacterStamina.Raise(delta, current, max);
}
void IngameEventManager::UpdateInventory(const Duskwarden::Model::Inventory& inventory) {
    OnUpdateInventory.Raise(inventory);
}
void IngameEventManager::UpdateHealthStatus(Duskwarden::Model::HealthStatus healthStatus) {
    Trace("UpdateHealthStatus", Name(healthStatus));
    OnUpdateHealthStatus.Raise(healthStatus);
}
void IngameEventManager::UpdateBattleAbility(float offence, float defence) {
    Trace("UpdateBattleAbility", pf::Format("{0}/{1}", offence, defence));
    OnUpdateBattleAbility.Raise(offence, defence);
}
void IngameEventManager::UpdateCharacterStance(Duskwarden::Model::CharacterStance characterStance) {
    Trace("UpdateCharacterStance", Name(characterStance));
    OnUpdateCharacterStance.Raise(characterStance);
}
void IngameEventManager::EnemyUpdated() {
    Trace("OnEnemyUpdated", "OnEnemyUpdated");
    OnEnemyUpdated.Raise();
}
void IngameEventManager::MuteUpdate() { OnMuteUpdate.Raise(); }
void IngameEventManager::UpdateRestrictedField(const std::vector<std::int32_t>& restricted,
                                               const std::vector<std::int32_t>& reserved) {
    Trace("UpdateRestrictedField", "UpdateRestrictedField");
    OnUpdateRestrictedField.Raise(restricted, reserved);
}
void IngameEventManager::UpdateField() {
    Trace("OnFieldUpdate", "OnFieldUpdate");
    OnFieldUpdate.Raise();
}
// The trace line leaves out the duration; only the handlers see it.
void IngameEventManager::UpdateFieldIcons(float duration) {
    Trace("OnFieldUpdateIcons", "OnFieldUpdateIcons");
    OnFieldUpdateIcons.Raise(duration);
}
void IngameEventManager::StartSkillDuration(const SkillData& data, int stack, float duration, float initialDuration) {
    OnStartSkillDuration.Raise(data, stack, duration, initialDuration);
}
// Here the times come before the stack counts, whereas StartSkillDuration takes the stack first.
// int and float convert into each other implicitly, so a call that mixes up the two orders can
// still compile.
void IngameEventManager::StartSkillCoolTime(const SkillData& data, float cooltime, float initialCooltime, int stack,
                                            int maxStack) {
    OnStartSkillCooltime.Raise(data, cooltime, initialCooltime, stack, maxStack);
}
// The trace reads the status from ctx, so the caller sets ctx.skillStatus before calling;
// otherwise both the trace and the handlers see the previous one.
void IngameEventManager::UpdateSkillStatus(CharacterSkillContext& ctx) {
    Trace("UpdateSkillStatus", pf::Format("{0}: {1}", ctx.GetSkillName(), Name(ctx.skillStatus)));
    OnUpdateSkillStatus.Raise(ctx);
}
void IngameEventManager::ChangeSkillButton(const SkillData& data, const std::string& name, const std::string& icon) {
    Trace("ChangeSkillButton", pf::Format("ChangeSkillButton: {0}", name));
    OnChangeSkillButton.Raise(data, name, icon);
}
void IngameEventManager::UpdateSkillStack(const SkillData& data, int stack, int maxStack) {
    OnUpdateSkillStack.Raise(data, stack, maxStack);
}
// ctx goes out as a mutable reference, so a change made by one handler is seen by those that run
// after it.
void IngameEventManager::UpdateSkillAppearance(CharacterSkillContext& ctx) { OnUpdateSkillAppearance.Raise(ctx); }
void IngameEventManager::ItemSkillActivated(ItemSkillContext& itemSkillContext) {
    OnItemSkillActivated.Raise(itemSkillContext);
}
void IngameEventManager::ItemSkillUpdated(ItemSkillContext& itemSkillContext) {
    OnItemSkillUpdated.Raise(itemSkillContext);
}
void IngameEventManager::ItemSkillDeactivated(ItemSkillContext& itemSkillContext) {
    OnItemSkillDeactivated.Raise(itemSkillContext);
}
// Returns early when there is no handler with a living owner, which also spares building the
// GetInfo text.
void IngameEventManager::StatusEffectActivated(StatusEffectContext& ctx) {
    if (!OnStatusEffectActivated.HasHandlers()) return;
    Trace("StatusEffectActivated", ctx.GetInfo());
    OnStatusEffectActivated.Raise(ctx);
}
void IngameEventManager::StatusEffectUpdated(StatusEffectContext& ctx) {
    if (!OnStatusEffectUpdated.HasHandlers()) return;
    Trace("StatusEffectUpdated", ctx.GetInfo());
    OnStatusEffectUpdated.Raise(ctx);
}
// Only the id is passed, so handlers have to match the ended effect by skillId instead of by its
// context.
void IngameEventManager::StatusEffectDeactivated(int skillId) {
    if (!OnStatusEffectDeactivated.HasHandlers()) return;
    Trace("StatusEffectDeactivated", pf::Format("{0}", skillId));
    OnStatusEffectDeactivated.Raise(skillId);
}
// This event has a handler type of its own, so it differs in type from the activated and updated
// events although the arguments agree.
void IngameEventManager::StatusEffectTransform(StatusEffectContext& ctx) {
    if (!OnStatusEffectTransform.HasHandlers()) return;
    Trace("StatusEffectTransform", ctx.GetInfo());
    OnStatusEffectTransform.Raise(ctx);
}
void IngameEventManager::FieldStatusActivated(const Duskwarden::Model::FieldStatusNoti& fieldStatusNoti) {
    OnFieldStatusActivated.Raise(fieldStatusNoti);
}
void IngameEventManager::FieldStatusDeactivated(const Duskwarden::Model::FieldStatusNoti& fieldStatusNoti) {
    OnFieldStatusDeactivated.Raise(fieldStatusNoti);
}
void IngameEventManager::FieldEffectDeactivated(const Duskwarden::Model::FieldStatusNoti& fieldStatusNoti) {
    OnFieldEffectDeactivated.Raise(fieldStatusNoti);
}
// Unlike FieldEffectDeactivated, this carries no record, so handlers cannot tell from the call
// which field effect is meant.
void IngameEventManager::FieldEffectForceDeactivated() { OnFieldEffectForceDeactivated.Raise(); }
void IngameEventManager::MonsterEffectActivate(Duskwarden::Model::MonsterDebuffResult::MonsterDebuff index) {
    OnMonsterEffectActivate.Raise(index);
}
void IngameEventManager::SpecialtyLogEffect(int skillId, float duration,
                                            Duskwarden::Model::SkillLogNotiType logNotiType) {
    OnSpecialtyLogEffect.Raise(skillId, duration, logNotiType);
}
void IngameEventManager::AddWound(Duskwarden::Model::WoundType woundType) {
    Trace("AddWound", Name(woundType));
    OnAddWound.Raise(woundType);
}
void IngameEventManager::RemoveWound(Duskwarden::Model::WoundType woundType) {
    Trace("RemoveWound", Name(woundType));
    OnRemoveWound.Raise(woundType);
}
// The trace names the weapon type only; value reaches the handlers but not the log.
void IngameEventManager::UpdateTopFamiliarity(Duskwarden::Model::ZuE_WEAPON_TYPE familiarity, float value) {
    Trace("OnUpdateTopFamiliarity", Name(familiarity));
    OnUpdateTopFamiliarity.Raise(familiarity, value);
}
void IngameEventManager::UpdateEquipFamiliarity(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType, float value) {
    Trace("OnUpdateEquipFamiliarity", Name(weaponType));
    OnUpdateEquipFamiliarity.Raise(weaponType, value);
}
void IngameEventManager::DayAndNightUpdated(bool isNight) {
    Trace("OnDayAndNightUpdated", pf::Format("{0}", isNight));
    OnDayAndNightUpdated.Raise(isNight);
}
void IngameEventManager::AnimationUpdate(const std::string& clipName) {
    Trace("OnAnimationUpdate", clipName);
    OnAnimationUpdate.Raise(clipName);
}
void IngameEventManager::AnimationSetTrigger(const std::string& triggerName) {
    Trace("OnAnimationSetTrigger", triggerName);
    OnAnimationSetTrigger.Raise(triggerName);
}
void IngameEventManager::SendNotiMsg(const std::string& message) {
    Trace("OnSendNotiMsg", message);
    OnSendNotiMsg.Raise(message);
}
void IngameEventManager::UpdateTeamSlayer(bool isSlayer) { OnUpdateTeamSlayer.Raise(isSlayer); }
// Raises OnUpdateAllTeamPlayers without data: handlers learn that something about the team changed
// and have to read the state elsewhere.
void IngameEventManager::UpdateTamPlayerStatus() { OnUpdateAllTeamPlayers.Raise(); }
void IngameEventManager::UpdateAliveAllTeamPlayers(bool isAliveAllTeamPlayers) {
    OnUpdateAliveAllTeamPlayers.Raise(isAliveAllTeamPlayers);
}
void IngameEventManager::LeftTeamPlayer(const std::string& nickName) { OnLeftTeamPlayer.Raise(nickName); }
void IngameEventManager::UpdateTeamSearchResult(const Duskwarden::Model::UpdateTeamSearchResultNoti& result) {
    OnUpdateTeamSearchResult.Raise(result);
}
void IngameEventManager::UpdateReviveProgress(const Duskwarden::Model::ReviveProgressNoti& progress) {
    OnUpdateReviveProgress.Raise(progress);
}
void IngameEventManager::UpdateTeamInventory(const std::vector<Duskwarden::Model::TeamInvenBox>& inventory) {
    OnUpdateTeamInventory.Raise(inventory);
}
// Own team first: with 1 for the own team and 3 for the other, the call is (1, 3). Both are plain
// ints, so the reverse compiles just as well.
void IngameEventManager::UpdateTeamScore(int myTeamScore, int otherTeamScore) {
    OnUpdateTeamScore.Raise(myTeamScore, otherTeamScore);
}
void IngameEventManager::UpdateDeadCount(const std::string& nickName, bool isSlayer, int dead) {
    OnUpdateDeadCount.Raise(nickName, isSlayer, dead);
}
// Both lists go out in one raise, so a handler receives the skill statuses and the effects
// together.
void IngameEventManager::ResetStatus(const std::vector<Duskwarden::Model::SkillStatus>& statusList,
                                     const std::vector<Duskwarden::Model::StatusEffect>& effects) {
    OnResetStatus.Raise(statusList, effects);
}
void IngameEventManager::Damaged(int skillId) { OnDamaged.Raise(skillId); }
// LOG with "Hi" writes "[IngameEventManager.MakeActionLog] Hi" to the game log and raises the
// event; LOG with an empty message, or any EMOJI line, only raises it.
void IngameEventManager::MakeActionLog(AllLogType type, const std::string& message, const std::string& emoji) {
    // The game log keeps every text line too: a run without the log window
    // (headless, or before the window is made) still shows what the player read.
    if (type == AllLogType::LOG && !message.empty()) ZuLogger::Log("[IngameEventManager.MakeActionLog] " + message);
    // Outside the condition above, so what is skipped in the game log still reaches the
    // subscribers.
    OnActionLog.Raise(type, message, emoji);
}
