#include "expedition/battle/ZuFormula.h"

#include "expedition/session/ExpeditionHooks.h"
#include "expedition/session/units/ZuPvECharacter.h"

namespace Duskwarden::PvE {

void RegisterBattleFormulas() {
    dw::ExpeditionHooks& hooks = dw::ExpeditionHooks::Get();
    hooks.unitFinalOffence = [](ZuPvECharacter& ch, bool showLog) { return ZuFormula::GetFinalOffence(ch, showLog); };
    hooks.unitFinalDefence = [](ZuPvECharacter& ch, bool showLog) { return ZuFormula::GetFinalDefence(ch, showLog); };
    // The run's hit logs hold their units as const; the units themselves are
    // shared objects, never const, and the formula may fire their item skills.
    hooks.formulaNormalDamage = [](const ZuPvECharacter& attacker, const ZuPvECharacter& target, float rate,
                                   float addDamage) {
        return ZuFormula::GetNormalDamage(const_cast<ZuPvECharacter&>(attacker), const_cast<ZuPvECharacter&>(target),
                                          rate, addDamage);
    };
}

} // namespace Duskwarden::PvE
