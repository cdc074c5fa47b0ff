#pragma once
// Developer traces of the expedition battle, in Korean at the logger's green
// debug level; nothing reads them back and the battle does not depend on
// them. Each operation also answers the text it wrote, so a caller (or a
// test) can keep it.
//
// Decided:
// - The damage buffer is one process-wide text: the battle's damage run
//   empties it and its formulas append to it; the card-use trace prints it.
//   Game thread only, unlocked.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/units/ZuPvECharacter.h"

class ZuPvEBattleLog {
public:
    using Unit = Duskwarden::PvE::ZuPvECharacter;
    using Units = std::vector<std::shared_ptr<Unit>>;

    ZuPvEBattleLog() = delete;

    static std::string& strDamageLog();

    // The attacker, the defenders, the card with its skill rows at its level
    // (ExpeditionCardDB), then the damage buffer.
    static std::string UseCardSkillLog(const Unit& user, const Units& listTarget,
                                       const Duskwarden::PvE::ZuPvEGameManager::ZuPvESimpleCardInfo& cardInfo);
    static std::string ItemRecoveryHPLog(std::string_view name, float recoveryValue, float curHP);
    static std::string ItemRecoveryStaminaLog(std::string_view name, float recoveryValue, float curStamina);
    static std::string SkillRecoveryHPLog(std::int32_t id, float recoveryValue);
    // `formula` is the caller's own formula text, written before the unit.
    static std::string AddMastery(Duskwarden::PvE::ZuPvETeam::TeamID teamId,
                                  Duskwarden::PvE::ZuPvETeam::CharacterID chID, std::string_view name,
                                  float oldMastery, float curMastery, std::string_view formula);
    static std::string SkillChooseConditon(std::int32_t id, float rate, bool isSuccess);
    static std::string ActionCostCount(const Units& listCharacter);
    static std::string ActionCostConsumeCount(const Unit& ch, std::int32_t consumeActionCost);
    static std::string ActionCostRecoveryCount(const Unit& ch, std::int32_t recoveryActionCost);
    static std::string BattleFinish(const Units& user, const Units& enemy);
    // "damage = value * the skill's effect value", for damage over time and
    // for a counter-attack.
    static std::string DotDamage(const Unit& give, const Unit& target, float damage, float value,
                                 const ExpeditionSkillData& skill);
    static std::string CounterDamage(const Unit& give, const Unit& target, float damage, float value,
                                     const ExpeditionSkillData& skill);

    static std::string SeparatorLine();
    static std::string DashLine();
};
