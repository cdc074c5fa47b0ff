/*
 * Turns a unit class into its skill set, and a skill or effect id into a new object. Create scans
 * kSkillSetOfClass for the class and builds that set, whose constructor ties it to a script table,
 * an effect table and an id raise. CreateSkill and CreateEffectSkill then run the same range
 * search over those tables, after taking the raise off the id. Boss sets reuse the tables of the
 * ordinary class with kBossIdRaise, so one table row serves both. The tables are constant data and
 * the lookups keep no state; an id or class that matches nothing gives a null pointer.
 */
#include "expedition/battle/skills/sets/ZuPvESkillSets.h"

#include <cstdint>
#include <memory>
#include <span>

#include "data/tables/ExpeditionUnitEnums.h"
#include "expedition/battle/skills/effects/ZuPvESkillEffects.h"
#include "expedition/battle/skills/scripts/ZuPvESkillScripts.h"

namespace Duskwarden::PvE {

namespace {

// One instantiation per script class gives every script factory the same plain function type, so a
// constexpr table row can hold its address. Script must be default constructible and derive from
// ZuPvESkillBase. The id is not passed in, so the new object does not yet know which row it was
// made for.
template <class Script>
std::shared_ptr<ZuPvESkillBase> ZuPvESkillSetMake() {
    // The shared pointer converts to the base type here, but its control block still destroys the
    // object as the concrete Script.
    return std::make_shared<Script>();
}
// The twin of ZuPvESkillSetMake for effects. Its different return type keeps the two kinds apart:
// a script class named in an effect table does not compile, as it cannot convert to
// ZuPvESkillEffectBase.
template <class Effect>
std::shared_ptr<ZuPvESkillEffectBase> ZuPvESkillSetMakeEffect() {
    return std::make_shared<Effect>();
}

// The sets' tables; the comments give the ids' names.

// ZIVIDU 1
constexpr ZuPvESkillSetScriptRow kSetScripts_ZIVIDU[] = {
    {100, 100, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_BLOOD_FEST>}, // ADD_BLOOD_FEST
    {101, 101, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_EFFECT_TOY>}, // ADD_EFFECT_TOY
    {121, 123, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},          // BASIC_ATK_HIDE_AND_SEEK_01 to _03
    {141, 143, &ZuPvESkillSetMake<ZuPvESkill_ADD_ATK_HIDE_AND_SEEK>},  // ADD_ATK_HIDE_AND_SEEK_01 to _03
};
// Scripts and effects are looked up separately, so an id counts only in its own table.
// CreateEffectSkill(131) makes the BLOOD_FEST effect, while CreateSkill(131) gives null, because
// no script range holds 131. BOSS_ZIVIDU reads these same rows.
constexpr ZuPvESkillSetEffectRow kSetEffects_ZIVIDU[] = {
    {131, 131, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_BLOOD_FEST>}, // EFFECT_BLOOD_FEST
    {132, 132, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_TOY>},        // EFFECT_TOY
};
// RURAD 2
constexpr ZuPvESkillSetScriptRow kSetScripts_RURAD[] = {
    {2401, 2401, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_WEAPON_POLISHING>}, // ADD_WEAPON_POLISHING
    // REMOVE_WEAPON_POLISHING
    {2403, 2403, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_REMOVE_WEAPON_POLISHING>},
    {2411, 2411, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_RURAD_TOUCH>}, // ADD_RURAD_TOUCH
    {2421, 2423, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},           // BASIC_ATK_CONTRE_ATTAQUE_01 to _03
    {2431, 2433, &ZuPvESkillSetMake<ZuPvESkill_ADD_CONTRE_ATTAQUE>},      // ADD_CONTRE_ATTAQUE_01 to _03
};
// Effect 2402 lies between the scripts 2401 and 2403. Stretching the 2401 script row to 2403 would
// make CreateSkill(2402) return a script and would also hide the REMOVE row behind it.
constexpr ZuPvESkillSetEffectRow kSetEffects_RURAD[] = {
    // EFFECT_WEAPON_POLISHING
    {2402, 2402, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_WEAPON_POLISHING>},
    {2412, 2412, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_RURAD_TOUCH>}, // EFFECT_RURAD_TOUCH
    // EFFECT_CONTRE_ATTAQUE_01 to _03
    {2441, 2443, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_CONTRE_ATTAQUE>},
};
// ZAHIR 3
constexpr ZuPvESkillSetScriptRow kSetScripts_ZAHIR[] = {
    {1402, 1402, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_PUNISHMENT>}, // ADD_PUNISHMENT
    {1421, 1423, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},          // BASIC_ATK_EYE_OF_AZRAEL_01 to _03
    {1431, 1431, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_PUNISHMENT>},   // BASIC_ATK_PUNISHMENT
};
// ZUZOZAD 4
constexpr ZuPvESkillSetScriptRow kSetScripts_ZUZOZAD[] = {
    {400, 400, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_RECOVERY_BRAWLER>}, // RECOVERY_BRAWLER
    {401, 403, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},            // BASIC_ATK_DOGFIGHT_01 to _03
    {411, 411, &ZuPvESkillSetMake<ZuPvESkill_ADD_DOGFIGHT>},             // ADD_DOGFIGHT
    {431, 431, &ZuPvESkillSetMake<ZuPvESkill_REMOVE_DOGFIGHT>},          // REMOVE_DOGFIGHT
};
// The one effect this set can make. The rows that add and remove it, 411 and 431, are scripts, so
// CreateEffectSkill gives null for both of them.
constexpr ZuPvESkillSetEffectRow kSetEffects_ZUZOZAD[] = {
    {421, 421, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_DOGFIGHT>}, // EFFECT_DOGFIGHT
};
// ROSALIO 6
constexpr ZuPvESkillSetScriptRow kSetScripts_ROSALIO[] = {
    {701, 701, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_HOMERUN>}, // ADD_HOMERUN
    {711, 711, &ZuPvESkillSetMake<ZuPvESkill_ADD_CLUTH_HITTER>},    // ADD_CLUTH_HITTER
    {721, 723, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},       // BASIC_ATK_CLUTH_HITTER_01 to _03
    {731, 731, &ZuPvESkillSetMake<ZuPvESkill_REMOVE_CLUTH_HITTER>}, // REMOVE_CLUTH_HITTER
};
// Ids between the rows belong to nothing: 702 and 712 each find an effect, but 703 to 711 match
// neither row and give null, with no fallback to the nearest one.
constexpr ZuPvESkillSetEffectRow kSetEffects_ROSALIO[] = {
    {702, 702, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_HOMERUN>},      // EFFECT_HOMERUN
    {712, 712, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_CLUTH_HITTER>}, // EFFECT_CLUTH_HITTER
};
// JENNY 7
constexpr ZuPvESkillSetScriptRow kSetScripts_JENNY[] = {
    {1801, 1801, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_PLAY_DEAD>},      // ADD_PLAY_DEAD
    {1802, 1802, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_RECOVORY_PLAY_DEAD>}, // RECOVERY_PLAY_DEAD
    {1811, 1811, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_REVENGE>},        // ADD_REVENGE
    {1812, 1812, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_CHANGE_REVENGE>},     // CHANGE_REVENGE
    {1821, 1823, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},              // BASIC_ATK_REVENGE_PLAY_01 to _03
    {1831, 1831, &ZuPvESkillSetMake<ZuPvESkill_ADD_ATK_REVENGE_PLAY>},       // ADD_ATK_REVENGE_PLAY
    {1841, 1841, &ZuPvESkillSetMake<ZuPvESkill_ADD_RECOVORY_REVENGE_PLAY>},  // ADD_RECOVERY_REVENGE_PLAY
    {1851, 1851, &ZuPvESkillSetMake<ZuPvESkill_REMOVE_REVENGE>},             // REMOVE_REVENGE
};
// The second class is spelt with EFFECT twice, unlike its id's name, so a search for the id's name
// alone misses the class. Both effects also serve BOSS_JENNY, which asks for 1803 and 1813 with
// kBossIdRaise added.
constexpr ZuPvESkillSetEffectRow kSetEffects_JENNY[] = {
    {1803, 1803, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_PLAY_DEAD>},      // EFFECT_PLAY_DEAD
    {1813, 1813, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_EFFECT_REVENGE>}, // EFFECT_REVENGE
};
// XIUKAI 9
constexpr ZuPvESkillSetScriptRow kSetScripts_XIUKAI[] = {
    {601, 601, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_COOKING>}, // ADD_COOKING
    {611, 613, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},       // BASIC_ATK_SPICY_01 to _03
    {621, 623, &ZuPvESkillSetMake<ZuPvESkill_SPICY_HP_DOWN>},       // SPICY_HP_DOWN_01 to _03
    {631, 633, &ZuPvESkillSetMake<ZuPvESkill_ADD_ATK_SPICY>},       // ADD_ATK_SPICY_01 to _03
};
// The ranges 611 to 613, 621 to 623 and 631 to 633 above make scripts only. The levels _01 to _03
// of a range share one class, so what sets them apart has to come from their data rows, not from
// this table.
constexpr ZuPvESkillSetEffectRow kSetEffects_XIUKAI[] = {
    {602, 602, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_COOKING>}, // EFFECT_COOKING
};
// NADINE 10
constexpr ZuPvESkillSetScriptRow kSetScripts_NADINE[] = {
    {2101, 2101, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_HUNTERS_SIGHT>}, // ADD_HUNTERS_SIGHT
    {2111, 2113, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},             // BASIC_ATK_BULLSEYE_01 to _03
    {2121, 2123, &ZuPvESkillSetMake<ZuPvESkill_ADD_ATK_BULLSEYE>},          // ADD_ATK_BULLSEYE_01 to _03
};
// Nothing here links script 2101 to effect 2102, although the numbers are neighbours. The tables
// only say which class an id makes; which effect a script adds is a matter of its skill row.
constexpr ZuPvESkillSetEffectRow kSetEffects_NADINE[] = {
    // EFFECT_HUNTERS_SIGHT
    {2102, 2102, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_HUNTERS_SIGHT>},
};
// AYA 11
constexpr ZuPvESkillSetScriptRow kSetScripts_AYA[] = {
    {2701, 2701, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_RECOVERY_JUSTICE>}, // RECOVERY_JUSTICE
    // REMOVE_DEBUFF_FOR_JUSTICE
    {2702, 2702, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_REMOVE_DEBUFF_FOR_JUSTICE>},
    {2704, 2704, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_REMOVE_JUSTICE>}, // REMOVE_JUSTICE
    {2711, 2711, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},          // BASIC_ATK_DOUBLE_SHOT_01_1
    {2712, 2712, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},          // BASIC_ATK_DOUBLE_SHOT_01_2
    {2721, 2721, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},          // BASIC_ATK_DOUBLE_SHOT_02_1
    {2722, 2722, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},          // BASIC_ATK_DOUBLE_SHOT_02_2
    {2731, 2731, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},          // BASIC_ATK_DOUBLE_SHOT_03_1
    {2732, 2732, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},          // BASIC_ATK_DOUBLE_SHOT_03_2
    {2741, 2743, &ZuPvESkillSetMake<ZuPvESkill_ADD_JUSTICE>},            // ADD_JUSTICE_01 to _03
};
// Effect 2703 fills the gap between scripts 2702 and 2704. The six basic attack rows above stay
// separate for a like reason: a single range from 2711 to 2732 would also answer ids such as 2715,
// which now give null.
constexpr ZuPvESkillSetEffectRow kSetEffects_AYA[] = {
    {2703, 2703, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_JUSTICE>}, // EFFECT_JUSTICE
};
// CATHY 14
constexpr ZuPvESkillSetScriptRow kSetScripts_CATHY[] = {
    {111, 113, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},              // BASIC_ATK_ARTERIOTOMY_01 to _03
    {200, 200, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_RECOVERY_TREATMENT>}, // RECOVERY_TREATMENT
    {50201, 50203, &ZuPvESkillSetMake<ZuPvESkill_ADD_BLOODING>},           // ADD_BLOODING_01 to _03
};
// Scripts and effects share one unbroken run of ids, split between 50203 and 50204. The script for
// level _02 is 50202 and the effect for level _02 is 50205; moving either bound by one would lose
// a level or answer for the wrong kind.
constexpr ZuPvESkillSetEffectRow kSetEffects_CATHY[] = {
    // EFFECT_BLOODING_01 to _03
    {50204, 50206, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_BLOODING>},
};
// MAGNUS 18
constexpr ZuPvESkillSetScriptRow kSetScripts_MAGNUS[] = {
    {901, 901, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_TOUGH>}, // ADD_TOUGH
    {911, 913, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},     // BASIC_ATK_ONE_VS_17_01 to _03
    {921, 921, &ZuPvESkillSetMake<ZuPvESkill_ADD_ATK_ONE_VS_17>}, // ADD_ATK_ONE_VS_17
};
// Both ends of a row are inclusive, so a single id is written twice: {902, 902} matches 902 alone,
// while {902, 903} would take 903 as well.
constexpr ZuPvESkillSetEffectRow kSetEffects_MAGNUS[] = {
    {902, 902, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_TOUGH>}, // EFFECT_TOUGH
};
// VUVEVA 20
constexpr ZuPvESkillSetScriptRow kSetScripts_VUVEVA[] = {
    {3101, 3101, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_LEEHUAZI>},    // ADD_LEEHUAZI
    {3102, 3102, &ZuPvESkillSetMake<ZuPvESkill_EFFECT_LEEHUAZI>},         // EFFECT_LEEHUAZI
    {3104, 3104, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_REMOVE_LEEHUAZI>}, // REMOVE_LEEHUAZI
    {3111, 3111, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},           // BASIC_ATK_DRUNKEN_MASTER_01
    {3121, 3121, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},           // BASIC_ATK_DRUNKEN_MASTER_02
    {3131, 3131, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},           // BASIC_ATK_DRUNKEN_MASTER_03
    {3141, 3141, &ZuPvESkillSetMake<ZuPvESkill_ADD_ATK_DRUNKEN_MASTER>},  // ADD_ATK_DRUNKEN_MASTER
};
// Only 3103 is an effect object. Id 3102 is named EFFECT_LEEHUAZI but is a script row above, so
// CreateSkill(3102) succeeds and CreateEffectSkill(3102) gives null. The table an id stands in
// decides its kind, not its name.
constexpr ZuPvESkillSetEffectRow kSetEffects_VUVEVA[] = {
    // EFFECT_LEEHUAZI_STACK
    {3103, 3103, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_LEEHUAZI_STACK>},
};
// CHIARA 21
constexpr ZuPvESkillSetScriptRow kSetScripts_CHIARA[] = {
    {1201, 1201, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_STIGMA>},      // ADD_STIGMA
    {1212, 1212, &ZuPvESkillSetMake<ZuPvESkill_REMOVE_STIGMA>},           // REMOVE_STIGMA
    {1221, 1223, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},           // BASIC_ATK_JUDGEMENT_01 to _03
    {1231, 1233, &ZuPvESkillSetMake<ZuPvESkill_JUDGEMENT>},               // ADD_ATK_JUDGEMENT_01 to _03
    {1241, 1241, &ZuPvESkillSetMake<ZuPvESkill_ADD_SHRINE_OF_CRRPUTION>}, // ADD_SHRINE_OF_CRRPUTION
};
// Script 1241 hands the effect it adds an int32, the STIGMA stacks summed over its targets:
// targets with 2 and 3 stacks give 5. The effect objects made here start without that number,
// since the factories take no arguments. BOSS_CHIARA shares both rows.
constexpr ZuPvESkillSetEffectRow kSetEffects_CHIARA[] = {
    {1202, 1202, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_STIGMA>}, // EFFECT_STIGMA
    // EFFECT_SHRINE_OF_CRRPUTION
    {1242, 1242, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_SHRINE_OF_CRRPUTION>},
};
// HART 22
constexpr ZuPvESkillSetScriptRow kSetScripts_HART[] = {
    {2501, 2501, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_PEACE_MAKER>}, // ADD_PEACE_MAKER
    {2511, 2511, &ZuPvESkillSetMake<ZuPvESkill_ADD_PEACE_ZONE>},          // ADD_PEACE_ZONE
    {2521, 2523, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},           // BASIC_ATK_DISSONANCE_01 to _03
    {2531, 2533, &ZuPvESkillSetMake<ZuPvESkill_ADD_DISSONANCE>},          // ADD_DISSONANCE_01 to _03
};
// For DISSONANCE the level's last digit matches across the tables: level _02 is script 2532 and
// effect 2542. PEACE_ZONE does not follow that step of ten, with script 2511 and effect 2512.
constexpr ZuPvESkillSetEffectRow kSetEffects_HART[] = {
    {2512, 2512, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_PEACE_ZONE>}, // EFFECT_PEACE_ZONE
    // EFFECT_DISSONANCE_01 to _03
    {2541, 2543, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_DISSONANCE>},
};
// SHOICHI 23
constexpr ZuPvESkillSetScriptRow kSetScripts_SHOICHI[] = {
    {2201, 2201, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_NO_MERCY>},          // ADD_NO_MERCY
    {2204, 2204, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_REMOVE_NO_MERCY>},       // REMOVE_NO_MERCY
    {2205, 2205, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_REMOVE_NO_MERCY_STACK>}, // REMOVE_NO_MERCY_STACK
    // ADD_NO_MERCY_CRITICAL_HAPPEN
    {2206, 2206, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_NO_MERCY_CRITICAL_HAPPEN>},
    {2211, 2213, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},        // BASIC_ATK_PHONY_DEAL_01 to _03
    {2221, 2221, &ZuPvESkillSetMake<ZuPvESkill_ADD_ENEMY_PHONY_DEAL>}, // ADD_ENEMY_PHONY_DEAL
    // RECOVERY_ACTION_COST_MYSELF_PHONY_DEAL_01 to _03
    {2241, 2243, &ZuPvESkillSetMake<ZuPvESkill_RECOVERY_ACTION_COST_MYSELF_PHONY_DEAL_01>},
};
// The NO_MERCY ids run from 2201 to 2206, but only 2202 and 2203 are effects. The script for
// CRITICAL_HAPPEN is 2206 and its like-named effect is 2203, so the order of the numbers does not
// pair them.
constexpr ZuPvESkillSetEffectRow kSetEffects_SHOICHI[] = {
    {2202, 2202, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_NO_MERCY>}, // EFFECT_NO_MERCY
    // EFFECT_NO_MERCY_CRITICAL_HAPPEN
    {2203, 2203, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_NO_MERCY_CRITICAL_HAPPEN>},
    // EFFECT_ENEMY_PHONY_DEAL
    {2222, 2222, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_ENEMY_PHONY_DEAL>},
};
// ARDA 24
constexpr ZuPvESkillSetScriptRow kSetScripts_ARDA[] = {
    // ADD_ARCHAEOLOGICAL_ANALYSIS
    {2801, 2801, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_ARCHAEOLOGICAL_ANALYSIS>},
    // ADD_ARCHAEOLOGICAL_DISCOVERY
    {2811, 2811, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_ARCHAEOLOGICAL_DISCOVERY>},
    // REMOVE_ARCHAEOLOGICAL_DISCOVERY
    {2813, 2813, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_REMOVE_ARCHAEOLOGICAL_DISCOVERY>},
    {2821, 2823, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>}, // BASIC_ATK_NO_EXCAVATION_01 to _03
    // ADD_CONSERVATION_OBJECT_01 to _03
    {2831, 2833, &ZuPvESkillSetMake<ZuPvESkill_ADD_CONSERVATION_OBJECT>},
};
// Script 2811 tests its targets with HaveEffectBySkillId against its row's effectValue.
// Renumbering an effect here therefore also means changing the data rows that name it, or that
// test would look for an id that is no longer made.
constexpr ZuPvESkillSetEffectRow kSetEffects_ARDA[] = {
    // EFFECT_ARCHAEOLOGICAL_ANALYSIS
    {2802, 2802, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_ARCHAEOLOGICAL_ANALYSIS>},
    // EFFECT_ARCHAEOLOGICAL_DISCOVERY
    {2812, 2812, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_ARCHAEOLOGICAL_DISCOVERY>},
    // EFFECT_CONSERVATION_OBJECT_01 to _03
    {2841, 2843, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_CONSERVATION_OBJECT>},
};
// CAMILO 25
constexpr ZuPvESkillSetScriptRow kSetScripts_CAMILO[] = {
    {1601, 1601, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_DUENDE>},     // ADD_DUENDE
    {1611, 1613, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},          // BASIC_ATK_ALMA_LADRON_01 to _03
    {1621, 1623, &ZuPvESkillSetMake<ZuPvESkill_ADD_LADRON_DE_ALMAS>},    // ADD_LADRON_DE_ALMAS_01 to _03
    {1641, 1641, &ZuPvESkillSetMake<ZuPvESkill_REMOVE_LADRON_DE_ALMAS>}, // REMOVE_LADRON_DE_ALMAS
    {1651, 1653, &ZuPvESkillSetMake<ZuPvESkill_ADD_ALMA_LADRON>},        // ADD_ALMA_LADRON_01 to _03
    {1671, 1671, &ZuPvESkillSetMake<ZuPvESkill_REMOVE_ALMA_LADRON>},     // REMOVE_ALMA_LADRON
};
// LADRON_DE_ALMAS and ALMA_LADRON are two different effects with nearly the same name, and
// swapping their classes would still compile. The ALMA_LADRON scripts, 1651 to 1653, box a shared
// pointer to a copied target list, not a number.
constexpr ZuPvESkillSetEffectRow kSetEffects_CAMILO[] = {
    {1602, 1602, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_DUENDE>}, // EFFECT_DUENDE
    // EFFECT_LADRON_DE_ALMAS_01 to _03
    {1631, 1633, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_LADRON_DE_ALMAS>},
    // EFFECT_ALMA_LADRON_01 to _03
    {1661, 1663, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_ALMA_LADRON>},
};
// BERNICE 26
constexpr ZuPvESkillSetScriptRow kSetScripts_BERNICE[] = {
    {1001, 1001, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_HUNTING_TIME>}, // ADD_HUNTING_TIME
    {1011, 1013, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},            // BASIC_ATK_LEGSHOT_01 to _03
    {1021, 1023, &ZuPvESkillSetMake<ZuPvESkill_ADD_SLOWED>},               // ADD_SLOWED_01 to _03
};
// Worked for both users of this table: BERNICE asks for 1032 and BOSS_BERNICE for kBossIdRaise +
// 1032. Taking off each set's raise leaves 1032 in both cases, which misses the first row and
// falls in 1031 to 1033.
constexpr ZuPvESkillSetEffectRow kSetEffects_BERNICE[] = {
    {1002, 1002, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_HUNTING_TIME>}, // EFFECT_HUNTING_TIME
    {1031, 1033, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_SLOWED>},       // EFFECT_SLOWED_01 to _03
};
// SISSELA 27
constexpr ZuPvESkillSetScriptRow kSetScripts_SISSELA[] = {
    {300, 300, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_KEEP_PAIN>},      // ADD_KEEP_PAIN
    {304, 304, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_KEEP_PAIN_RECOVERY>}, // KEEP_PAIN_RECOVERY
    {305, 305, &ZuPvESkillSetMake<ZuPvESkill_KEEP_PAIN_STACK_REMOVE>},     // REMOVE_KEEP_PAIN
    {306, 308, &ZuPvESkillSetMake<ZuPvESkill_ADD_KEEP_PAIN>},              // ADD_KEEP_PAIN_01 to _03
    {321, 323, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},              // BASIC_ATK_RELEASE_01 to _03
    // ADD_KEEP_PAIN_START_FULL_STACK
    {351, 351, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_KEEP_PAIN_START_FULL_STACK>},
};
// Ids need not be close together, since the search walks the rows: 50300 misses 301 to 303 and
// 352, then matches the last row. Effects 301 to 303 also sit among the scripts, between 300 and
// 304, and are found only through CreateEffectSkill.
constexpr ZuPvESkillSetEffectRow kSetEffects_SISSELA[] = {
    // EFFECT_KEEP_PAIN_DP_DOWN_01 to _03
    {301, 303, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_KEEP_PAIN_DP_DOWN>},
    // EFFECT_KEEP_PAIN_START_FULL_STACK
    {352, 352, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_KEEP_PAIN_START_FULL_STACK>},
    {50300, 50300, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_KEEP_PAIN>}, // EFFECT_KEEP_PAIN
};
// ADELA 28
constexpr ZuPvESkillSetScriptRow kSetScripts_ADELA[] = {
    {500, 500, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_PROMOTION>},        // ADD_PROMOTION
    {501, 501, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_PROMOTION_ATK_UP>}, // ADD_PROMOTION_ATK_UP
    {502, 502, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_REMOVE_PROMOTION>},     // REMOVE_PROMOTION
    {511, 513, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},                // BASIC_ATK_CHECK_01 to _03
    {521, 521, &ZuPvESkillSetMake<ZuPvESkill_ADD_Check>},                    // ADD_CHECK
    {523, 523, &ZuPvESkillSetMake<ZuPvESkill_REMOVE_DRAW_CARD>},             // REMOVE_DRAW_CARD
};
// PROMOTION uses 500 to 502 for scripts and 503 to 504 for effects, while DRAW_CARD has its effect
// at 522, just before the script that removes it at 523. BOSS_ADELA reads the same rows through
// its raise.
constexpr ZuPvESkillSetEffectRow kSetEffects_ADELA[] = {
    {503, 503, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_PROMOTION>}, // EFFECT_PROMOTION
    // EFFECT_PROMOTION_ATK_UP
    {504, 504, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_PROMOTION_ATK_UP>},
    {522, 522, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_DRAW_CARD>}, // EFFECT_DRAW_CARD
};
// ADRIANA 29
constexpr ZuPvESkillSetScriptRow kSetScripts_ADRIANA[] = {
    {1901, 1903, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},     // BASIC_ATK_BLAZE_01 to _03
    {1911, 1913, &ZuPvESkillSetMake<ZuPvESkill_ADD_BLAZE>},         // ADD_BLAZE_01 to _03
    {1914, 1916, &ZuPvESkillSetMake<ZuPvESkill_REMOVE_BLAZE>},      // REMOVE_BLAZE_01 to _03
    {1921, 1923, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_ARSON>}, // ADD_ARSON_01 to _03
    {1931, 1933, &ZuPvESkillSetMake<ZuPvESkill_ADD_ATK_BLAZE>},     // ADD_ATK_BLAZE_01 to _03
};
// The distance from a script to its like-named effect is not fixed: BLAZE goes from 1911 to 1917,
// a step of 6, and ARSON from 1921 to 1924, a step of 3. An effect id cannot be worked out from a
// script id.
constexpr ZuPvESkillSetEffectRow kSetEffects_ADRIANA[] = {
    {1917, 1919, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_BLAZE>}, // EFFECT_BLAZE_01 to _03
    {1924, 1926, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_ARSON>}, // EFFECT_ARSON_01 to _03
};
// RUZI 31
constexpr ZuPvESkillSetScriptRow kSetScripts_RUZI[] = {
    {801, 801, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_ADJUSTING>},    // ADD_ADJUSTING
    {803, 803, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_REMOVE_ADJUSTING>}, // REMOVE_ADJUSTING
    {811, 813, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},            // BASIC_ATK_UCHI_OTOSHI_01 to _03
    {814, 816, &ZuPvESkillSetMake<ZuPvESkill_ADD_UCHI_OTOSHI>},          // ADD_ATK_UCHI_OTOSHI_01 to _03
    {821, 823, &ZuPvESkillSetMake<ZuPvESkill_ADD_NOODLY_FINGERS>},       // ADD_NOODLY_FINGERS_01 to _03
};
// The effect class is spelt NOODY and the script class NOODLY, so searching for one does not find
// the other. Level _01 is script 821 and effect 831.
constexpr ZuPvESkillSetEffectRow kSetEffects_RUZI[] = {
    {802, 802, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_ADJUSTING>}, // EFFECT_ADJUSTING
    // EFFECT_NOODY_FINGERS_01 to _03
    {831, 833, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_NOODY_FINGERS>},
};
// JAN 35
constexpr ZuPvESkillSetScriptRow kSetScripts_JAN[] = {
    {1101, 1101, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_OCTAGON_FEVER>},  // ADD_OCTAGON_FEVER
    {1103, 1103, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_ARDENT_WILL>},    // ADD_ARDENT_WILL
    {1105, 1105, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_REMOVE_ARDENT_WILL>}, // REMOVE_ARDENT_WILL
    {1111, 1113, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},              // BASIC_ATK_HOT_BLOODED_COMBO_01 to _03
    // ADD_ATK_HOT_BLOODED_COMBO_01
    {1114, 1114, &ZuPvESkillSetMake<ZuPvESkill_ADD_ATK_HOT_BLOODED_COMBO>},
    // ADD_ATK_HOT_BLOODED_COMBO_02
    {1115, 1115, &ZuPvESkillSetMake<ZuPvESkill_ADD_ATK_HOT_BLOODED_COMBO>},
    {1116, 1116, &ZuPvESkillSetMake<ZuPvESkill_ADD_GROGGY>}, // ADD_GROGGY
};
// From 1101 to 1105 the kinds alternate: odd ids are scripts, and the even ids 1102 and 1104 are
// effects. GROGGY breaks that pattern, with script 1116 and effect 1121.
constexpr ZuPvESkillSetEffectRow kSetEffects_JAN[] = {
    // EFFECT_OCTAGON_FEVER
    {1102, 1102, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_OCTAGON_FEVER>},
    {1104, 1104, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_ARDENT_WILL>}, // EFFECT_ARDENT_WILL
    {1121, 1121, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_GROGGY>},      // EFFECT_GROGGY
};
// ROZZI 37
constexpr ZuPvESkillSetScriptRow kSetScripts_ROZZI[] = {
    {1501, 1501, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_UNNERVED>}, // ADD_UNNERVED
    {1511, 1511, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_MALICE>},   // ADD_MALICE
    // ADD_MASTERY_DISTORTED_MALICE
    {1521, 1521, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_MASTERY_DISTORTED_MALICE>},
    {1531, 1533, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},        // BASIC_ATK_EASYSHOT_01 to _03
    {1541, 1543, &ZuPvESkillSetMake<ZuPvESkill_ADD_EASY_SHOT>},        // ADD_ATK_EASYSHOT_01 to _03
    {1551, 1551, &ZuPvESkillSetMake<ZuPvESkill_REMOVE_RANDOM_CARD_1>}, // REMOVE_RANDOM_CARD_1
};
// Script 1511 passes the number of UNNERVED enemies to the effect it adds, so two such enemies
// give 2, however many stacks each holds. With none it adds nothing, and no parameter is handed
// over.
constexpr ZuPvESkillSetEffectRow kSetEffects_ROZZI[] = {
    {1502, 1502, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_UNNERVED>}, // EFFECT_UNNERVED
    {1514, 1514, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_MALICE>},   // EFFECT_MALICE
};
// VOZE 38
constexpr ZuPvESkillSetScriptRow kSetScripts_VOZE[] = {
    {1701, 1701, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_CHEER_UP>}, // ADD_CHEERUP
    {1711, 1713, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},        // BASIC_ATK_CHANGE_01 to _03
    {1721, 1723, &ZuPvESkillSetMake<ZuPvESkill_ADD_CHANGE>},           // ADD_CHANGE_01 to _03
    {1741, 1743, &ZuPvESkillSetMake<ZuPvESkill_RECOVERY_CHANGE>},      // RECOVERY_CHANGE_01 to _03
};
// This class carries the ZuPvESkill_ prefix that script classes use, yet it is an effect:
// ZuPvESkillSetMakeEffect compiles only for a class that converts to ZuPvESkillEffectBase.
constexpr ZuPvESkillSetEffectRow kSetEffects_VOZE[] = {
    {1702, 1702, &ZuPvESkillSetMakeEffect<ZuPvESkill_EFFECT_CHEER_UP>}, // EFFECT_CHEERUP
};
// ELEVEN 39
constexpr ZuPvESkillSetScriptRow kSetScripts_ELEVEN[] = {
    {2602, 2602, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_RECOVERY_MUKBANG>}, // RECOVERY_MUKBANG
    {2604, 2604, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_REMOVE_SUBSCRIBE>}, // REMOVE_SUBSCRIBE
    {2611, 2613, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},            // BASIC_ATK_DONATION_01 to _03
    {2621, 2621, &ZuPvESkillSetMake<ZuPvESkill_ADD_SUBSCRIBE>},            // ADD_SUBSCRIBE_01
    {2622, 2622, &ZuPvESkillSetMake<ZuPvESkill_ADD_SUBSCRIBE>},            // ADD_SUBSCRIBE_02
    {2631, 2631, &ZuPvESkillSetMake<ZuPvESkill_ADD_ONAIR>},                // ADD_ONAIR
};
// Effect 2603 stands between the scripts 2602 and 2604, and effect 2632 follows script 2631.
// Neither table has 2601, so both lookups give null for it.
constexpr ZuPvESkillSetEffectRow kSetEffects_ELEVEN[] = {
    {2603, 2603, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_SUBSCRIBE>}, // EFFECT_SUBSCRIBE
    {2632, 2632, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_ONAIR>},     // EFFECT_ONAIR
};
// RIO 41
constexpr ZuPvESkillSetScriptRow kSetScripts_RIO[] = {
    {2301, 2301, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_MANZAK>}, // ADD_MANZAK
    {2311, 2313, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},      // BASIC_ATK_BALCI_01 to _03
    // ADD_ATK_BALCI_01_1 to ADD_ATK_BALCI_03_3
    {2321, 2326, &ZuPvESkillSetMake<ZuPvESkill_ADD_ATK_BALCI>},
};
// Each lookup makes a new object: asking twice for 2302 gives two separate MANZAK effects that
// share nothing through this table.
constexpr ZuPvESkillSetEffectRow kSetEffects_RIO[] = {
    {2302, 2302, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_MANZAK>}, // EFFECT_MANZAK
};
// NICKY 43
constexpr ZuPvESkillSetScriptRow kSetScripts_NICKY[] = {
    {1301, 1301, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_STUNT_ACTING>}, // ADD_STUNT_ACTING
    {1311, 1313, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},            // BASIC_ATK_LIVER_BLOW_01 to _03
    {1321, 1321, &ZuPvESkillSetMake<ZuPvESkill_ADD_LIVER_BREAK>},          // ADD_LIVER_BREAK
    {1331, 1333, &ZuPvESkillSetMake<ZuPvESkill_ADD_ATK_LIVER_BREAK>},      // ADD_ATK_LIVER_BREAK_01 to _03
};
// NICKY and BOSS_NICKY are built over this same array, so a row added or changed here takes effect
// for both. A change meant for the boss alone needs a table of its own.
constexpr ZuPvESkillSetEffectRow kSetEffects_NICKY[] = {
    {1302, 1302, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_STUNT_ACTING>}, // EFFECT_STUNT_ACTING
    {1322, 1322, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_LIVER_BREAK>},  // EFFECT_LIVER_BREAK
};
// BIANCA 45
constexpr ZuPvESkillSetScriptRow kSetScripts_BIANCA[] = {
    {3001, 3001, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_BLOOD_TRANSFUSION>}, // ADD_BLOOD_TRANSFUSION
    {3003, 3003, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_ATK_BLOOD_VEIL>},    // ADD_ATK_BLOOD_VEIL
    // REMOVE_BLOOD_TRANSFUSION
    {3004, 3004, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_REMOVE_BLOOD_TRANSFUSION>},
    {3011, 3013, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},        // BASIC_ATK_BLOODY_HANDS_01 to _03
    {3021, 3023, &ZuPvESkillSetMake<ZuPvESkill_ADD_ATK_BLOODY_HANDS>}, // ADD_ATK_BLOODY_HANDS_01 to _03
    {3031, 3033, &ZuPvESkillSetMake<ZuPvESkill_BLOODY_HANDS_HP_DOWN>}, // BLOODY_HANDS_HP_DOWN_01 to _03
};
constexpr ZuPvESkillSetEffectRow kSetEffects_BIANCA[] = {
    // EFFECT_BLOOD_TRANSFUSION
    {3002, 3002, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_BLOOD_TRANSFUSION>},
};
// CHLOE 46
constexpr ZuPvESkillSetScriptRow kSetScripts_CHLOE[] = {
    {2001, 2001, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_MARIONETTE>},    // ADD_MARIONETTE
    {2003, 2003, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_REMOVE_MARIONETTE>}, // REMOVE_MARIONETTE
    {2011, 2013, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},             // BASIC_ATK_PULLING_STRINGS_01 to _03
    {2021, 2023, &ZuPvESkillSetMake<ZuPvESkill_ADD_PULLING_STRINGS>},       // ADD_PULLING_STRINGS_01 to _03
};
// Script 2001 is tested with IsEnemyUseCard, whereas the removing script 2003 has no test in its
// class. For PULLING_STRINGS, level _03 is script 2023 and effect 2033.
constexpr ZuPvESkillSetEffectRow kSetEffects_CHLOE[] = {
    {2002, 2002, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_MARIONETTE>}, // EFFECT_MARIONETTE
    // EFFECT_PULLING_STRINGS_01 to _03
    {2031, 2033, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_PULLING_STRINGS>},
};
// JOHANN 47
constexpr ZuPvESkillSetScriptRow kSetScripts_JOHANN[] = {
    {2901, 2901, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_CONSECRATION>}, // ADD_CONSECRATION
    {2911, 2913, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},            // BASIC_ATK_SERMON_01 to _03
    {2921, 2923, &ZuPvESkillSetMake<ZuPvESkill_ADD_ATK_SERMON>},           // ADD_ATK_SERMON_01 to _03
};
// The effect is spelt CONCENRATION and the script that shares its number block CONSECRATION;
// searching for either name misses the other, so go by the ids 2901 and 2902.
constexpr ZuPvESkillSetEffectRow kSetEffects_JOHANN[] = {
    {2902, 2902, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_CONCENRATION>}, // EFFECT_CONCENRATION
};
// DUMMY_DEALER 20001
constexpr ZuPvESkillSetScriptRow kSetScripts_DUMMY_DEALER[] = {
    {20001, 20001, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_ENHANCE_VF>}, // ADD_ENHANCE_VF
    {20011, 20013, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},          // BASIC_ATK_VF_ATTACK_01 to _03
};
// Unit classes and skill ids are separate number spaces. The 20001 in the heading is the class,
// passed to Create; the 20001 in the script table is a skill id, passed to CreateSkill.
constexpr ZuPvESkillSetEffectRow kSetEffects_DUMMY_DEALER[] = {
    {20002, 20002, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_ENHANCE_VF>}, // EFFECT_ENHANCE_VF
};
// DUMMY_SUPPORTER 20011
constexpr ZuPvESkillSetScriptRow kSetScripts_DUMMY_SUPPORTER[] = {
    {20101, 20101, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_INJECTION_VF>}, // ADD_INJECTION_VF
    {20111, 20113, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},            // BASIC_ATK_RELEASE_VF_01 to _03
    {20121, 20123, &ZuPvESkillSetMake<ZuPvESkill_RECOVERY_RELEASE_VF>},      // RECOVERY_RELEASE_VF_01 to _03
};
// The heading's 20011 is again a unit class. As a skill id 20011 is a basic attack of
// DUMMY_DEALER, and this set gives null for it, because a set searches only its own tables.
constexpr ZuPvESkillSetEffectRow kSetEffects_DUMMY_SUPPORTER[] = {
    // EFFECT_INJECTION_VF
    {20102, 20102, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_INJECTION_VF>},
};
// DUMMY_DEBUFFER 20021
constexpr ZuPvESkillSetScriptRow kSetScripts_DUMMY_DEBUFFER[] = {
    {20201, 20201, &ZuPvESkillSetMake<ZuPvESkill_PASSIVE_ADD_NEURASTHENIA>}, // ADD_NEURASTHENIA
    {20211, 20213, &ZuPvESkillSetMake<ZuPvESkill_BASIC_ATK_DMG>},            // BASIC_ATK_NERVE_ATTACK_01 to _03
    {20214, 20216, &ZuPvESkillSetMake<ZuPvESkill_ADD2_NEURASTHENIA>},        // ADD2_NEURASTHENIA_01 to _03
};
// The basic attack range above ends at 20213 and the next begins at 20214. Were both to include
// 20213, the earlier row would win, since the search stops at its first match.
constexpr ZuPvESkillSetEffectRow kSetEffects_DUMMY_DEBUFFER[] = {
    // EFFECT_NEURASTHENIA
    {20202, 20202, &ZuPvESkillSetMakeEffect<ZuPvESkillEffect_EFFECT_NEURASTHENIA>},
};

// Shared by scripts and effects: Row is deduced from the span, and the return type is whatever
// that row's factory returns. The rows.front() in the decltype is never evaluated, so an empty
// span is fine. Raise is 0 for ordinary sets and kBossIdRaise for boss sets.
template <class Row>
auto ZuPvESkillSetFind(std::span<const Row> rows, ExpeditionSkillId id, ExpeditionSkillId raise)
    -> decltype(rows.front().make()) {
    // Lowered in 64 bits so an id near the int range's end cannot overflow.
    const std::int64_t own = static_cast<std::int64_t>(id) - raise;
    // A linear scan with inclusive bounds, where the first match wins, so ranges within a table
    // should not overlap. In the ZIVIDU scripts, id 122 with raise 0 misses 100 and 101, falls in
    // 121 to 123 and makes a BASIC_ATK_DMG script.
    for (const Row& row : rows)
        if (own >= row.first && own <= row.last) return row.make();
    // Becomes an empty shared pointer of the row's type. An empty table comes straight here, so
    // callers have to test the result before using it.
    return nullptr;
}

// A constructor's address cannot be taken, so this wraps it in a function that kSkillSetOfClass
// can point to. Set must derive from ZuPvESkillCharacterBase and be constructible from a unit row.
template <class Set>
std::unique_ptr<ZuPvESkillCharacterBase> ZuPvESkillSetMakeSet(const ExpeditionUnitData& row) {
    // The base class holds its unit row by value, so the set does not depend on the caller's row
    // staying alive.
    return std::make_unique<Set>(row);
}

// Pairs one unit class with the factory of its skill set.
struct ZuPvESkillSetOfClass {
    // The enum value as a plain int32, so Create can compare its argument without a cast.
    std::int32_t unitClass;
    // Must not be null: Create calls it without a test.
    std::unique_ptr<ZuPvESkillCharacterBase> (*make)(const ExpeditionUnitData&);
};

// A class is known to Create only through a row here; one left out gives null even if its set
// class exists. The order of the rows matters only if a class were listed twice, when the first
// would win. Every boss has a row of its own, and so have the classes whose tables are empty: for
// CROW, Create returns a real set that then finds no script or effect.
constexpr ZuPvESkillSetOfClass kSkillSetOfClass[] = {
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::ZIVIDU), &ZuPvESkillSetMakeSet<ZuPvESkill_ZIVIDU>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::RURAD), &ZuPvESkillSetMakeSet<ZuPvESkill_RURAD>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::ZAHIR), &ZuPvESkillSetMakeSet<ZuPvESkill_ZAHIR>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::ZUZOZAD), &ZuPvESkillSetMakeSet<ZuPvESkill_ZUZOZAD>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::ROSALIO), &ZuPvESkillSetMakeSet<ZuPvESkill_ROSALIO>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::JENNY), &ZuPvESkillSetMakeSet<ZuPvESkill_JENNY>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::XIUKAI), &ZuPvESkillSetMakeSet<ZuPvESkill_XIUKAI>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::NADINE), &ZuPvESkillSetMakeSet<ZuPvESkill_NADINE>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::AYA), &ZuPvESkillSetMakeSet<ZuPvESkill_AYA>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::CATHY), &ZuPvESkillSetMakeSet<ZuPvESkill_CATHY>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::MAGNUS), &ZuPvESkillSetMakeSet<ZuPvESkill_MAGNUS>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::VUVEVA), &ZuPvESkillSetMakeSet<ZuPvESkill_VUVEVA>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::CHIARA), &ZuPvESkillSetMakeSet<ZuPvESkill_CHIARA>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::HART), &ZuPvESkillSetMakeSet<ZuPvESkill_HART>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::SHOICHI), &ZuPvESkillSetMakeSet<ZuPvESkill_SHOICHI>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::ARDA), &ZuPvESkillSetMakeSet<ZuPvESkill_ARDA>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::CAMILO), &ZuPvESkillSetMakeSet<ZuPvESkill_CAMILO>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::BERNICE), &ZuPvESkillSetMakeSet<ZuPvESkill_BERNICE>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::SISSELA), &ZuPvESkillSetMakeSet<ZuPvESkill_SISSELA>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::ADELA), &ZuPvESkillSetMakeSet<ZuPvESkill_ADELA>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::ADRIANA), &ZuPvESkillSetMakeSet<ZuPvESkill_ADRIANA>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::RUZI), &ZuPvESkillSetMakeSet<ZuPvESkill_RUZI>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::JAN), &ZuPvESkillSetMakeSet<ZuPvESkill_JAN>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::ROZZI), &ZuPvESkillSetMakeSet<ZuPvESkill_ROZZI>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::VOZE), &ZuPvESkillSetMakeSet<ZuPvESkill_VOZE>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::ELEVEN), &ZuPvESkillSetMakeSet<ZuPvESkill_ELEVEN>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::RIO), &ZuPvESkillSetMakeSet<ZuPvESkill_RIO>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::NICKY), &ZuPvESkillSetMakeSet<ZuPvESkill_NICKY>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::BIANCA), &ZuPvESkillSetMakeSet<ZuPvESkill_BIANCA>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::CHLOE), &ZuPvESkillSetMakeSet<ZuPvESkill_CHLOE>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::JOHANN), &ZuPvESkillSetMakeSet<ZuPvESkill_JOHANN>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::DUMMY_DEALER), &ZuPvESkillSetMakeSet<ZuPvESkill_DUMMY_DEALER>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::DUMMY_SUPPORTER), &ZuPvESkillSetMakeSet<ZuPvESkill_DUMMY_SUPPORTER>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::DUMMY_DEBUFFER), &ZuPvESkillSetMakeSet<ZuPvESkill_DUMMY_DEBUFFER>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::BOSS_ZIVIDU), &ZuPvESkillSetMakeSet<ZuPvESkill_BOSS_ZIVIDU>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::BOSS_ZAHIR), &ZuPvESkillSetMakeSet<ZuPvESkill_BOSS_ZAHIR>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::BOSS_ZUZOZAD), &ZuPvESkillSetMakeSet<ZuPvESkill_BOSS_ZUZOZAD>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::BOSS_JENNY), &ZuPvESkillSetMakeSet<ZuPvESkill_BOSS_JENNY>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::BOSS_CHIARA), &ZuPvESkillSetMakeSet<ZuPvESkill_BOSS_CHIARA>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::BOSS_BERNICE), &ZuPvESkillSetMakeSet<ZuPvESkill_BOSS_BERNICE>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::BOSS_ADELA), &ZuPvESkillSetMakeSet<ZuPvESkill_BOSS_ADELA>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::BOSS_NICKY), &ZuPvESkillSetMakeSet<ZuPvESkill_BOSS_NICKY>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::CROW), &ZuPvESkillSetMakeSet<ZuPvESkill_CROW>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::OSPREY), &ZuPvESkillSetMakeSet<ZuPvESkill_OSPREY>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::BAT), &ZuPvESkillSetMakeSet<ZuPvESkill_BAT>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::HUNTING_DOG), &ZuPvESkillSetMakeSet<ZuPvESkill_HUNTING_DOG>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::BLOOD_HOUND), &ZuPvESkillSetMakeSet<ZuPvESkill_BLOOD_HOUND>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::GORILLA), &ZuPvESkillSetMakeSet<ZuPvESkill_GORILLA>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::BEAR), &ZuPvESkillSetMakeSet<ZuPvESkill_BEAR>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::RERIZAZID), &ZuPvESkillSetMakeSet<ZuPvESkill_RERIZAZID>},
    {static_cast<std::int32_t>(ZuE_UNIT_CLASS::MAGE), &ZuPvESkillSetMakeSet<ZuPvESkill_MAGE>},
};

} // namespace

// Searches only the script table, so an effect id gives null here unless a script range also holds
// it. The object is new on each call and belongs to the caller.
std::shared_ptr<ZuPvESkillBase> ZuPvESkillSetTable::CreateSkill(ExpeditionSkillId id) const {
    return ZuPvESkillSetFind(_scripts, id, _raise);
}

// The same search over the effect table, with the same raise: a boss set expects raised ids for
// its effects as well as its scripts.
std::shared_ptr<ZuPvESkillEffectBase> ZuPvESkillSetTable::CreateEffectSkill(ExpeditionSkillId id) const {
    return ZuPvESkillSetFind(_effects, id, _raise);
}

// Defines the constructor of one set class; the class itself is declared elsewhere, and the macro
// is undefined after the list. Scripts and Effects are arrays with static storage, so the views
// the set keeps of them stay valid for the whole run. A macro argument must not contain a bare
// comma, so rows cannot be written in place.
#define DW_PVE_SET_TABLES(Name, Scripts, Effects, Raise)                                                               \
    ZuPvESkill_##Name::ZuPvESkill_##Name(const ExpeditionUnitData& unitData)                                           \
        : ZuPvESkillSetTable(unitData, Scripts, Effects, Raise) {}

// Each line ties a set to its tables, and three patterns occur. Ordinary sets name their own pair
// with raise 0. The eight BOSS_ sets name the ordinary class's pair with kBossIdRaise, so
// BOSS_ZIVIDU turns kBossIdRaise + 121 into 121 and makes the basic attack script ZIVIDU makes for
// 121. The nine sets from CROW to MAGE pass empty tables. ZAHIR and BOSS_ZAHIR have scripts but no
// effects, hence the empty effect span.
DW_PVE_SET_TABLES(ZIVIDU, kSetScripts_ZIVIDU, kSetEffects_ZIVIDU, 0)
DW_PVE_SET_TABLES(RURAD, kSetScripts_RURAD, kSetEffects_RURAD, 0)
DW_PVE_SET_TABLES(ZAHIR, kSetScripts_ZAHIR, std::span<const ZuPvESkillSetEffectRow>{}, 0)
DW_PVE_SET_TABLES(ZUZOZAD, kSetScripts_ZUZOZAD, kSetEffects_ZUZOZAD, 0)
DW_PVE_SET_TABLES(ROSALIO, kSetScripts_ROSALIO, kSetEffects_ROSALIO, 0)
DW_PVE_SET_TABLES(JENNY, kSetScripts_JENNY, kSetEffects_JENNY, 0)
DW_PVE_SET_TABLES(XIUKAI, kSetScripts_XIUKAI, kSetEffects_XIUKAI, 0)
DW_PVE_SET_TABLES(NADINE, kSetScripts_NADINE, kSetEffects_NADINE, 0)
DW_PVE_SET_TABLES(AYA, kSetScripts_AYA, kSetEffects_AYA, 0)
DW_PVE_SET_TABLES(CATHY, kSetScripts_CATHY, kSetEffects_CATHY, 0)
DW_PVE_SET_TABLES(MAGNUS, kSetScripts_MAGNUS, kSetEffects_MAGNUS, 0)
DW_PVE_SET_TABLES(VUVEVA, kSetScripts_VUVEVA, kSetEffects_VUVEVA, 0)
DW_PVE_SET_TABLES(CHIARA, kSetScripts_CHIARA, kSetEffects_CHIARA, 0)
DW_PVE_SET_TABLES(HART, kSetScripts_HART, kSetEffects_HART, 0)
DW_PVE_SET_TABLES(SHOICHI, kSetScripts_SHOICHI, kSetEffects_SHOICHI, 0)
DW_PVE_SET_TABLES(ARDA, kSetScripts_ARDA, kSetEffects_ARDA, 0)
DW_PVE_SET_TABLES(CAMILO, kSetScripts_CAMILO, kSetEffects_CAMILO, 0)
DW_PVE_SET_TABLES(BERNICE, kSetScripts_BERNICE, kSetEffects_BERNICE, 0)
DW_PVE_SET_TABLES(SISSELA, kSetScripts_SISSELA, kSetEffects_SISSELA, 0)
DW_PVE_SET_TABLES(ADELA, kSetScripts_ADELA, kSetEffects_ADELA, 0)
DW_PVE_SET_TABLES(ADRIANA, kSetScripts_ADRIANA, kSetEffects_ADRIANA, 0)
DW_PVE_SET_TABLES(RUZI, kSetScripts_RUZI, kSetEffects_RUZI, 0)
DW_PVE_SET_TABLES(JAN, kSetScripts_JAN, kSetEffects_JAN, 0)
DW_PVE_SET_TABLES(ROZZI, kSetScripts_ROZZI, kSetEffects_ROZZI, 0)
DW_PVE_SET_TABLES(VOZE, kSetScripts_VOZE, kSetEffects_VOZE, 0)
DW_PVE_SET_TABLES(ELEVEN, kSetScripts_ELEVEN, kSetEffects_ELEVEN, 0)
DW_PVE_SET_TABLES(RIO, kSetScripts_RIO, kSetEffects_RIO, 0)
DW_PVE_SET_TABLES(NICKY, kSetScripts_NICKY, kSetEffects_NICKY, 0)
DW_PVE_SET_TABLES(BIANCA, kSetScripts_BIANCA, kSetEffects_BIANCA, 0)
DW_PVE_SET_TABLES(CHLOE, kSetScripts_CHLOE, kSetEffects_CHLOE, 0)
DW_PVE_SET_TABLES(JOHANN, kSetScripts_JOHANN, kSetEffects_JOHANN, 0)
DW_PVE_SET_TABLES(DUMMY_DEALER, kSetScripts_DUMMY_DEALER, kSetEffects_DUMMY_DEALER, 0)
DW_PVE_SET_TABLES(DUMMY_SUPPORTER, kSetScripts_DUMMY_SUPPORTER, kSetEffects_DUMMY_SUPPORTER, 0)
DW_PVE_SET_TABLES(DUMMY_DEBUFFER, kSetScripts_DUMMY_DEBUFFER, kSetEffects_DUMMY_DEBUFFER, 0)
DW_PVE_SET_TABLES(BOSS_ZIVIDU, kSetScripts_ZIVIDU, kSetEffects_ZIVIDU, kBossIdRaise)
DW_PVE_SET_TABLES(BOSS_ZAHIR, kSetScripts_ZAHIR, std::span<const ZuPvESkillSetEffectRow>{}, kBossIdRaise)
DW_PVE_SET_TABLES(BOSS_ZUZOZAD, kSetScripts_ZUZOZAD, kSetEffects_ZUZOZAD, kBossIdRaise)
DW_PVE_SET_TABLES(BOSS_JENNY, kSetScripts_JENNY, kSetEffects_JENNY, kBossIdRaise)
DW_PVE_SET_TABLES(BOSS_CHIARA, kSetScripts_CHIARA, kSetEffects_CHIARA, kBossIdRaise)
DW_PVE_SET_TABLES(BOSS_BERNICE, kSetScripts_BERNICE, kSetEffects_BERNICE, kBossIdRaise)
DW_PVE_SET_TABLES(BOSS_ADELA, kSetScripts_ADELA, kSetEffects_ADELA, kBossIdRaise)
DW_PVE_SET_TABLES(BOSS_NICKY, kSetScripts_NICKY, kSetEffects_NICKY, kBossIdRaise)
DW_PVE_SET_TABLES(CROW, {}, {}, 0)
DW_PVE_SET_TABLES(OSPREY, {}, {}, 0)
DW_PVE_SET_TABLES(BAT, {}, {}, 0)
DW_PVE_SET_TABLES(HUNTING_DOG, {}, {}, 0)
DW_PVE_SET_TABLES(BLOOD_HOUND, {}, {}, 0)
DW_PVE_SET_TABLES(GORILLA, {}, {}, 0)
DW_PVE_SET_TABLES(BEAR, {}, {}, 0)
DW_PVE_SET_TABLES(RERIZAZID, {}, {}, 0)
DW_PVE_SET_TABLES(MAGE, {}, {}, 0)
#undef DW_PVE_SET_TABLES

std::unique_ptr<ZuPvESkillCharacterBase> ZuPvESkillCharacterBase::Create(std::int32_t unitClass,
                                                                         const ExpeditionUnitData& row) {
    // The unitClass argument alone picks the set; the row is handed on without checking that it
    // belongs to that class, so the caller has to pass a matching pair.
    for (const ZuPvESkillSetOfClass& set : kSkillSetOfClass)
        if (set.unitClass == unitClass) return set.make(row);
    // Null means the class has no row in kSkillSetOfClass, which differs from a set with empty
    // tables.
    return nullptr;
}

// Static and free of any table, so it works without a set and takes no id: each basic attack id
// gets the same script class.
std::shared_ptr<ZuPvESkillBase> ZuPvESkillCharacterBase::CreateAttackBase() {
    // A new object on every call, so two basic attacks do not share script state.
    return std::make_shared<ZuPvESkill_ATTACK_BASE>();
}

} // namespace Duskwarden::PvE
