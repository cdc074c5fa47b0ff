#pragma once
// Every number rule of the expedition battle: a unit's final offence and
// defence, a hit's normal and skill damage, the damage-taken adjustments,
// critical hits, true damage, guard, life steal, and the experience of a won
// battle and of a kill. A card's hit goes through GetSkillDamage,
// GetDecrDamage, GetCriticalHitDamage, GetTrueDamage and GetGuardDamage in
// that order, then GetLifeSteal on the result.
//
// Decided:
// - All arithmetic is float, evaluated in the order written; each stat is read
//   into a local one after another, because reading an item skill's value
//   counts as a use and C++ leaves the order of `a() + b()` open.
// - GetWinExp of no enemies is 0 instead of a division by zero.
// - Rolls draw from the engine's one generator through ZuChoose.
// - The traces go to the developer text log (ZuPvEBattleLog::strDamageLog)
//   and never change a result; the offence and defence traces only when asked.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/ExpeditionCardDB.h"
#include "core/config/ModelEnums.h"
#include "expedition/session/units/ZuPvETeam.h"

namespace Duskwarden::PvE {

class ZuPvECharacter;
class ZuPvEDamageFormulaInfo;

class ZuFormula {
public:
    using Units = std::vector<std::shared_ptr<ZuPvECharacter>>;
    // Per unit slot, the trace of the kill exp it earned.
    using KillExpTrace = std::map<ZuPvETeam::CharacterID, std::string>;

    // A critical without bonuses deals this many times the damage.
    static constexpr float kCriticalDamageRate = 1.4f;
    // A guarded hit deals this share.
    static constexpr float kGuardDamageRate = 0.5f;

    ZuFormula() = delete;

    static float GetFinalOffence(ZuPvECharacter& ch, bool showLog);
    static float GetFinalDefence(ZuPvECharacter& ch, bool showLog);

    // (O x 100) / (D + 100) x (1 + rate) + (the attacker's added skill damage
    // against the target + addSkillDamage).
    static float GetNormalDamage(ZuPvECharacter& attacker, ZuPvECharacter& target, float skillDamageRate,
                                 float addSkillDamage);
    static float GetNormalDamage_AddDamageRate(float skillDamageRate, ZuPvECharacter& attacker,
                                               ZuPvECharacter& target);
    static float GetNormalDamage_Rate(float rate, ZuPvECharacter& attacker, ZuPvECharacter& target);
    static float GetSkillDamage(const ZuPvEDamageFormulaInfo& info, ZuPvECharacter& attacker, ZuPvECharacter& target);

    // The target's damage-taken rules; never below 0.
    static float GetDecrDamage(float damage, ZuPvECharacter& attacker, ZuPvECharacter& target, ZuE_CARD_TYPE cardType);

    static bool IsCriticalHit(ZuPvECharacter& attacker);
    static float GetCriticalHitDamage(float damage, ZuPvECharacter& attacker, ZuPvECharacter& target,
                                      bool& isCriticalHit);
    static float GetTrueDamage(float damage, ZuPvECharacter& attacker, ZuPvECharacter& target);

    static bool IsGuard(ZuPvECharacter& attacker, ZuPvECharacter& target);
    // Only a NORMAL card can be guarded; any other leaves isGuard false
    // without a roll.
    static float GetGuardDamage(float damage, ZuPvECharacter& attacker, ZuPvECharacter& target,
                                ZuE_CARD_TYPE cardType, bool& isGuard);

    // HP the attacker regains from the damage it dealt; negative rates and
    // flats count as 0.
    static float GetLifeSteal(float damage, ZuPvECharacter& attacker);

    // The grade's share of an enemy's kill exp: UNCOMMON 1.15, RARE and EPIC
    // 1.3, LEGEND 2, every other 1.
    static float GetGradeFactor(ZuE_UNIT_GRADE grade);
    // The mean over the beaten enemies of grade factor x kill exp; 0 for none.
    static float GetWinExp(const Units& enemies);
    // The kill exp of the enemy for the attacker of the hit that felled it
    // (earner); 0 and no earner without enemy or without such a hit. The
    // trace is appended to the earner's entry of the map.
    static float GetKillExp(const std::shared_ptr<ZuPvECharacter>& enemy, std::shared_ptr<ZuPvECharacter>& earner,
                            KillExpTrace& trace);
};

} // namespace Duskwarden::PvE
