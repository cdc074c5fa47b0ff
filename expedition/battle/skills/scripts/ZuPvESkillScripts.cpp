/*
 * Fills in the script hooks that need more than a single test: what an added effect is given, and
 * whether a row runs at all. The _CheckAddEffectParam hooks box an int32 count or a shared unit
 * list, _CheckAddEffectStack sets a stack count, and _AddCondition answers yes or no. A hook that
 * refuses returns false before it writes its output, so the caller's value stays as it was.
 */
#include "expedition/battle/skills/scripts/ZuPvESkillScripts.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/lib/MathUtil.h"

namespace Duskwarden::PvE {

namespace {
// The skill groups the hooks read.
constexpr ExpeditionSkillGroupId kScriptGroupKeepPain = 4;
constexpr ExpeditionSkillGroupId kScriptGroupStigma = 23;
constexpr ExpeditionSkillGroupId kScriptGroupUnnerved = 27;
} // namespace

bool ZuPvESkill_ADD_KEEP_PAIN::_CheckAddEffectParam(pf::Box& parameter) {
    std::int32_t stacks = 0;
    if (!p_user() || !GetEffectStackCount(*p_user(), kScriptGroupKeepPain, stacks)) return false;
    parameter = stacks;
    return true;
}

bool ZuPvESkill_ADD_SHRINE_OF_CRRPUTION::_CheckAddEffectParam(pf::Box& parameter) {
    std::int32_t stacks = 0;
    if (!GetEeffectStackCount(p_listTarget(), kScriptGroupStigma, stacks)) return false;
    parameter = stacks;
    return true;
}

bool ZuPvESkill_PASSIVE_ADD_MALICE::_CheckAddEffectParam(pf::Box& parameter) {
    if (!p_user() || !p_battleData()) return false;
    const ZuPvEBattleData::UnitList enemies = p_battleData()->FindEnemyCharacterList(p_user()->p_teamID);
    const auto unnerved = std::count_if(enemies.begin(), enemies.end(), [](const Unit& unit) {
        return unit && unit->HaveEffect(kScriptGroupUnnerved);
    });
    if (unnerved == 0) return false;
    // count_if yields a ptrdiff_t; the cast hands the box an int32, as the stack hooks above do.
    parameter = static_cast<std::int32_t>(unnerved);
    return true;
}

bool ZuPvESkill_ADD_ALMA_LADRON::_CheckAddEffectParam(pf::Box& parameter) {
    parameter = std::make_shared<UnitList>(p_listTarget());
    return true;
}

bool ZuPvESkill_PASSIVE_ADD_BLOOD_TRANSFUSION::_CheckAddEffectStack(std::int32_t& stack) {
    const DamageList* hits = p_damageInfo();
    if (!hits || hits->empty()) return false;
    // Summed before the cut, so fractions add up: hits of 1.6 and 1.6 make 3.2 and give 3 stacks,
    // where cutting each hit first would give 2.
    float total = 0;
    for (const ZuPvEDamageData& hit : *hits) total += hit.p_damage();
    stack = pf::TruncateToInt(total);
    return true;
}

bool ZuPvESkill_PASSIVE_ADD_LEEHUAZI::_AddCondition() {
    if (!IsOurUseCard()) return false;
    // The card info is read only after IsOurUseCard has passed, so that test has to stay first.
    const ExpeditionCardData* card = p_useCardInfo()->p_data();
    return card && card->cardId != kIgnoredCardId;
}

bool ZuPvESkill_PASSIVE_ADD_ARCHAEOLOGICAL_DISCOVERY::_AddCondition() {
    UnitList candidates = _GetSkillTypeTarget();
    if (candidates.empty() && p_battleData() && p_user()) {
        candidates = p_battleData()->GetTarget(p_listTarget(), p_data().expeditionTargetType, p_user()->p_teamID,
                                               p_user()->p_characterID, p_data().targetParam);
    }
    // The effect id is compared as the row's real number, as the unit's
    // lookup by skill id does.
    const double effectId = p_data().effectValue;
    // An empty list gives false, so without targets the row does not run; null entries never count
    // as lacking the effect.
    return std::any_of(candidates.begin(), candidates.end(),
                       [effectId](const Unit& unit) { return unit && !unit->HaveEffectBySkillId(effectId); });
}

} // namespace Duskwarden::PvE
