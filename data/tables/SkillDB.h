#pragma once
// The skill table: the passive, field and combat skills of characters, the
// skills of items and potentials, and the effects skills leave on characters
// (buffs, debuffs, wounds ...), one SkillData row each. The battle, the
// spectator view, the character screens and the item rows look skills up by
// row id and ask the row for its texts, icons and colours. The game-data
// loader fills it from the server table "skill" (GameDB::skill); it never
// changes afterwards.
//
// Decided:
// - A row whose enumerations carry a value the client does not define, or
//   whose status effects name an id without row, is left out when the table
//   is built, with one log line "[SkillDB] ..." naming its row id: the battle
//   would otherwise show a skill it cannot describe, or apply an effect it
//   cannot find. The other rows keep the server's order.
// - The icon's atlas is reported by kind (GetOvikSprite); loading the atlas
//   is the widget's business, which holds the resource manager.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/records/MapType.h"
#include "platform/lib/Color.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

PF_ENUM(SkillType, std::int32_t, (NONE, 0), (PASSIVE, 1), (FIELD, 2), (COMBAT, 3), (EFFECT, 4));
PF_ENUM(SkillHolder, std::int32_t, (NONE, 0), (CHARACTER, 1), (ITEM, 2), (POTENTIAL, 3));
PF_ENUM(StackType, std::int32_t, (NONE, 0), (STACK, 1), (DUPLICATION, 2), (USE, 3), (BURST, 4), (CHARGE, 5),
        (EXAUST_CHARGE, 6), (AUTO_DECREASE, 7), (AUTO_INCREASE, 8), (STACK_AVAILABLE, 9),
        (AUTO_INCREASE_STACK_AVAILABLE, 10), (APPEARANCE_STACK, 11), (EXAUST_CHARGE_APPEARANCE_STACK, 12),
        (INVISIBLE, 13), (EXAUST_CHARGE_APPEARANCE_STACK_INVISIBLE, 14));
PF_ENUM(DurationType, std::int32_t, (NONE, 0), (AUTO, 1), (TRIGGER, 2), (INFINITE, 3), (CHANNELING, 4),
        (AUTO_END, 5), (AUTO_UPDATE, 6));
PF_ENUM(SkillActivateType, std::int32_t, (None, 0), (Passive, 1), (Field, 2), (Combat, 3), (Potential, 4));
PF_ENUM(SkillLogNotiType, std::int32_t, (None, 0), (Cast, 1), (Cast_Effect, 2), (BloodSucking, 3), (Defence, 4),
        (DefenceOnlyMe, 5), (Both, 6), (StackAndDuration, 7), (StackAndCooltime, 8), (UseItem, 9),
        (Standalone_Effect, 10), (No_Damage_Cast_Effect, 11));
PF_ENUM(SkillActiveNotiType, std::int32_t, (None, 0), (Activated, 1), (DeActivated, 2), (Activated_UseUI, 3));
PF_ENUM(SkillActiveTarget, std::int32_t, (NONE, 0), (CHARACTER, 1), (MONSTER, 2), (ALL, 3));
PF_ENUM(SkillColor, std::int32_t, (NONE, 0), (WHITE, 1), (GREEN, 2), (RED, 3), (BLUE, 4));

// The skill rows the client handles by id (the values are row ids). Names
// ending in _TEAM or _TEAM_E are the team-mode versions; names ending in _E
// are effects left on a character.
PF_ENUM(Skill, std::int32_t, (NONE, 0),
        // 1001-1033
        (BLOOD_FEST, 1001), (WEAPON_ENHANCE, 1002), (BRAWLER, 1003), (HOMERUN, 1004), (CYBERNETICS, 1005),
        (GUERILLA_WARFARE, 1006), (TREATMENT, 1007), (COLLECTING, 1008), (STIGMA, 1009), (INNING_EATER, 1010),
        (HACKER, 1011), (COOKING, 1012), (JUSTICE, 1013), (EHWA, 1014), (NO_MERCY, 1015), (SPEEDING, 1016),
        (PLAYING_DEAD, 1017), (DRUNKEN_MASTER, 1018), (TOUGH, 1019), (HUNTING, 1020), (PUNISHMENT, 1021),
        (ARCHAEOLOGICAL_ANALYSIS, 1022), (KEEP_PAIN, 1023), (FRAMING, 1024), (ADJUSTING, 1025), (PABULUM, 1026),
        (SILENT_CLEANER, 1027), (SOLITUDE_ARTIST, 1028), (MANZAC, 1029), (EVA_PASSIVE_SKILL, 1030),
        (BURGLAR_CHIC, 1031), (ENERGY_BURN, 1032), (CREATION_RINK, 1033),
        // 1501-1528
        (BLOOD_FEST_TEAM, 1501), (WEAPON_ENHANCE_TEAM, 1502), (CYBERNETICS_TEAM, 1505),
        (GUERILLA_WARFARE_TEAM, 1506), (INNING_EATER_TEAM, 1510), (HACKER_TEAM, 1511), (HUNTING_TEAM, 1520),
        (KEEP_PAIN_TEAM, 1523), (SOLITUDE_ARTIST_TEAM, 1528),
        // 2001-2036
        (PEACEMAKER, 2001), (NO_EXCAVATION, 2002), (EYE_OF_AZRAEL, 2003), (CLAIRVOYANCE, 2004), (MEMORY, 2005),
        (HIDE_AND_SEEK, 2006), (HIDE, 2007), (SPICY, 2008), (INFRARED_DETECT, 2009), (CONTRE_ATTAQUE, 2010),
        (LEE_HUAZI, 2011), (ACTIVATE_TURRET, 2013), (DUENDE, 2014), (HUNTING_TRAP, 2015), (RELEASE, 2016),
        (PROMOTION, 2017), (ARSON, 2018), (TIME_TRAIL, 2019), (FISHING, 2020), (READING, 2021),
        (HAUTE_COUTURE, 2022), (OCTAGON_FEVER, 2023), (ROZZI_FIELD, 2025), (CHANGE_GAUGE, 2026), (MUKBANG, 2027),
        (VITAL_CRASH, 2028), (STUNT_ACTION, 2029), (CALL_OF_CADMUS, 2030), (BLOOD_TRANSFUSION, 2031),
        (MARIONETTE, 2032), (CONSECRATION, 2033), (TRANSMOG, 2034), (GO_SQUIRREL_GO, 2035), (SPIN_A_SPEAR, 2036),
        // 2501-2527
        (PEACEMAKER_TEAM, 2501), (EYE_OF_AZRAEL_TEAM, 2503), (CLAIRVOYANCE_TEAM, 2504), (MEMORY_TEAM, 2505),
        (INFRARED_DETECT_TEAM, 2509), (ACTIVATE_TURRET_TEAM, 2513), (HUNTING_TRAP_TEAM, 2515),
        (TIME_TRAIL_TEAM, 2519), (FISHING_TEAM, 2520), (MUKBANG_TEAM, 2527),
        // 3001-3039
        (BREAKING_BALL, 3001), (BLITZ, 3002), (REVENGE_PLOT, 3003), (DISSONANCES, 3004), (PHONY_DEAL, 3005),
        (JUDGEMENT, 3006), (ONE_VS_17, 3007), (OMEN, 3008), (HUMAN_TORPEDO, 3009), (ARTERIOTOMY, 3010),
        (DESPERATE_THROW, 3011), (DOUBLE_SHOT, 3012), (CLUTH_HITTER, 3013), (DOGFIGHT, 3014), (ALMA_LADRON, 3015),
        (LEGSHOT, 3016), (CHECK, 3017), (BLAZE, 3018), (UCHI_OTOSHI, 3019), (BLUE_SNAKE, 3020),
        (PATTERN_COLLECT, 3021), (HOT_BLOODED_COMBO, 3022), (CLEANING_SERVICE, 3023), (ROZZI_COMBAT, 3024),
        (CHEER_UP, 3025), (DONATION, 3026), (SCAPEGOAT, 3027), (BALSI, 3028), (LIVER_BLOW, 3029),
        (VENOMOUS_TEETH, 3030), (BLOODY_HANDS, 3031), (WIRE_PULLING, 3032), (SERMON, 3033), (STICKY_BOMB, 3034),
        (CASING_THE_JOINT, 3035), (OVERLOAD, 3036), (PAINT_PLAY, 3037), (DANCE_MACABRE, 3038), (BGS, 3039),
        // 3504-3526
        (DISSONANCES_TEAM, 3504), (ONE_VS_17_TEAM, 3507), (OMEN_TEAM, 3508), (DESPERATE_THROW_TEAM, 3511),
        (CHECK_TEAM, 3517), (PATTERN_COLLECT_TEAM, 3521), (CLEANING_SERVICE_TEAM, 3523), (DONATION_TEAM, 3526),
        // 4001-4017
        (SUPERHUMAN_PATH, 4001), (BANG_BANG_DANCE, 4016), (ONE_TWO_CLAW, 4017),
        // 5001-5077
        (STIMULATION, 5001), (OGRE_POWER, 5002), (WIND_WALK, 5003), (JEOMHYEOL, 5004), (QUEENS_HEART, 5005),
        (LUNAR_PROTECTION, 5006), (SILENCE, 5007), (HACKING, 5008), (PASSCODE, 5009), (NEVER_BROKEN, 5010),
        (EXPLOSION_PROOF, 5011), (FIND, 5012), (SUB_HP, 5013), (SUB_HP_TOP, 5014), (NIMBLE, 5015),
        (WEIGHT_REDUCTION, 5016), (THE_GAME_OF_INJURY, 5017), (HARDENING, 5018), (SUNSET, 5019),
        (BLOOD_SUCKING, 5020), (TROPHY, 5021), (UNION_ATK_DFN, 5022), (CHIPPER, 5023), (ANGUISH, 5024),
        (STARLIGHT, 5025), (RETURN_THROW, 5026), (BURN, 5027), (SMOKE, 5028), (INTEGRATED_GPS, 5029),
        (HEARTBEAT, 5030), (RADAR, 5031), (BULLET_PROOF, 5032), (WINDFURY, 5033), (OPTICAL_CAMOUFLAGE, 5034),
        (VELMIRS_SOUL, 5035), (TRACE, 5036), (DUAL_WIELD, 5037), (OPTICAL_WEAPON, 5038), (TOUCH_OF_ALIEN, 5039),
        (BOOM, 5040), (DEVILS_SHOT, 5041), (HOMING, 5042), (MAJESTIC, 5043), (EXPLOSION_PROOF_LEG, 5044),
        (CLANG, 5045), (BOOMBOOMPHEW, 5046), (GUARDIAN, 5047), (IAMKNIGHT, 5048), (HOLOVISOR, 5049),
        (AMONG_MEN_KORVAS, 5050), (SWALLOW_SLACH, 5051), (WHY_ALWAYS_AFFAIR, 5052), (CURE_WOUND, 5053),
        (IDENTIFICATION, 5054), (POISON, 5055), (DEADLY_POISON, 5056), (TITANIUM_SKIN, 5057),
        (CARBON_NANOTUBE, 5058), (PLEDGE_OF_PANGU, 5059), (DEW, 5060), (GRUDGE, 5061), (SANGUINE_MIRACLE, 5062),
        (HUNGRY_BLADE, 5063), (CRIMSON_CIRCLE, 5064), (TRISTAN, 5065), (BAKERS_DOZEN, 5066), (SUPPORT_FIRE, 5067),
        (STORMWIND, 5068), (HEARTDRINKER, 5069), (UMBRELLA_MAKETH_MAN, 5070), (YOU_WA_POISON, 5071),
        (SAGES_HOOK, 5072), (SHOCK_ABSORPTION, 5073), (MENACING_SPIKES, 5074), (SACROSANCT, 5075),
        (COARSE_SILENCER, 5076), (SPARTOI, 5077),
        // 5501-5999
        (KUNDALLA, 5501), (VERITAS_LUX_MEA, 5502), (HALDRINS_BOX, 5503), (PIRATE_FLAG, 5504),
        (BUDDHA_SARIRA, 5505), (SNIPING_SCOPE, 5506), (DICE_OF_DESTINY, 5507), (TRUE_SAMADHI_FIRE, 5508),
        (MOON_STONE, 5509), (GLACIAL_ICE, 5510), (FLAG, 5511), (CROSS_OF_GOLGOTHA, 5512), (MIRROR_MARBLE, 5513),
        (ANGELWING, 5514), (UCHIWA, 5515), (MOONLIGHT_PENDANT, 5516), (QUIVER, 5517), (MAGAZINE, 5518),
        (DOLL, 5519), (POWDER_OF_LIFE, 5520), (PASSION_OF_FATIH, 5521), (ENDLESSARROW, 5522), (ETHEREAL, 5999),
        // 6001-6008
        (FINDBREAD, 6001), (AMBUSH, 6002), (DETECT, 6003), (COUNTER, 6004), (ACCELATE, 6005), (FINDBULLET, 6006),
        (FINDARROW, 6007), (CHASE, 6008),
        // 6301-6305
        (PROVOKE_TEAM, 6301), (ADAPTATION_TEAM, 6302), (WIDE_HEAL_TEAM, 6303), (POACH_TEAM, 6304),
        (FEVER_TEAM, 6305),
        // 7011-7055
        (HEALING_SELL_MAIN_1, 7011), (HEALING_SELL_BASE_1_1, 7012), (HEALING_SELL_BASE_1_2, 7013),
        (HEALING_SELL_BASE_2_1, 7014), (HEALING_SELL_BASE_2_2, 7015), (BIOMECHANICS_MAIN_1, 7021),
        (BIOMECHANICS_BASE_1_1, 7022), (BIOMECHANICS_BASE_1_2, 7023), (BIOMECHANICS_BASE_2_1, 7024),
        (BIOMECHANICS_BASE_2_2, 7025), (ULTRA_VIBRATION_MAIN_1, 7031), (ULTRA_VIBRATION_BASE_1_1, 7032),
        (ULTRA_VIBRATION_BASE_1_2, 7033), (ULTRA_VIBRATION_BASE_2_1, 7034), (ULTRA_VIBRATION_BASE_2_2, 7035),
        (ENVIRONMENT_VARIABLE_MAIN_1, 7041), (ENVIRONMENT_VARIABLE_BASE_1_1, 7042),
        (ENVIRONMENT_VARIABLE_BASE_1_2, 7043), (ENVIRONMENT_VARIABLE_BASE_2_1, 7044),
        (ENVIRONMENT_VARIABLE_BASE_2_2, 7045), (TISSUE_ENGINEERING_MAIN_1, 7051),
        (TISSUE_ENGINEERING_BASE_1_1, 7052), (TISSUE_ENGINEERING_BASE_1_2, 7053),
        (TISSUE_ENGINEERING_BASE_2_1, 7054), (TISSUE_ENGINEERING_BASE_2_2, 7055),
        // 9997-9998
        (HUNTING_ASSISTANT, 9997), (TRACE_TRACEDONE, 9998),
        // 10001-10010
        (Wound_Head_E, 10001), (Wound_Body_E, 10002), (Wound_Arm_E, 10003), (Wound_Leg_E, 10004), (STUFFED_E, 10008),
        (OVERHYDRATION_E, 10009), (HANGOVER_E, 10010),
        // 11000-11508
        (BLESS_OF_STAR_E, 11000), (STIMULATION_E, 11001), (JEOMHYEOL_E, 11002), (INTEGRATED_GPS_E, 11003),
        (SOUL_OF_PANGU_E, 11004), (BURNED_E, 11501), (BLEEDING_E, 11502), (SLOWED_E, 11503), (POISONED_E, 11504),
        (TRACE_E, 11505), (SPECTRAL_CURSE_E, 11506), (DEADLY_POISONED_E, 11507), (SLOWED2_E, 11508),
        // 12001-12808
        (BLOOD_FEST_E, 12001), (JUSTICE_E, 12002), (SPEEDING_E, 12003), (PLAYING_DEAD_E, 12004),
        (DRUNKEN_MASTER_E, 12005), (MEMORY_E, 12006), (HIDE_E, 12007), (SPICY_E, 12008), (INFRARED_DETECT_E, 12009),
        (CONTRE_ATTAQUE_E, 12010), (DUENDE_E, 12011), (ALMA_LADRON_MYSELF_E, 12012), (KEEP_PAIN_E, 12013),
        (SPIN_A_SPEAR_E, 12036), (BLOOD_FEST_E_TEAM, 12301), (MEMORY_E_TEAM, 12306), (KEEP_PAIN_TEAM_E, 12313),
        (HUNTING_TRAP_TEAM_E, 12315), (STIGMA_E, 12501), (PHONY_DEAL_E, 12502), (JUDGEMENT_E, 12503),
        (OMEN_E, 12504), (ALMA_LADRON_ENEMY_E, 12505), (NOODLY_FINGERS_E, 12506), (SNAKES_COIL_E, 12507),
        (LUKES_CUSTOMER_E, 12508), (LUKES_MARK_E, 12509), (ROZZI_BUFF_E, 12601), (ROZZI_DEBUFF_E, 12602),
        (TRACE_TEAM_E, 12808),
        // 13001-13818
        (SMOKE_E, 13001), (HOT_BLOODED_WILL_E, 13002), (GROGGY, 13003), (PEACEMAKER_E, 13501),
        (NO_EXCAVATION_E, 13502), (ARSON_E, 13503), (TIME_TRAIL_FIRMING, 13504), (TIME_TRAIL_COMPLETE, 13505),
        (TIME_TRAIL_END, 13506), (BOOK_ODYSSEY, 13507), (BOOK_THEBLUEBIRD, 13508), (BOOK_DONKEYXOTE, 13509),
        (MUKBANG_ING_E, 13510), (MUKBANG_END_E, 13511), (SOLITUDE, 13513), (ARTISTIC_MATERIAL, 13514),
        (SUBJECT, 13515), (MASTERPIECE, 13516), (VITAL_CRASH_E, 13517), (EYE_OF_MIND_E, 13519),
        (STUNT_ACTING, 13520), (LIVER_BREAK_E, 13521), (FIORAS_TOUCH_E, 13522), (SEEKER_E, 13523), (TOY_E, 13524),
        (SHARP_FANG_E, 13525), (CONTRACT_COMPLETE_E, 13526), (CHALLENGER_E, 13527), (OCTAGON_E, 13528),
        (BLOOD_VEIL_E, 13529), (BLOOD_DROP_E, 13530), (ATTACK_ORDER_E, 13531), (HELP_E, 13532),
        (BLESS_OF_FATHER_E, 13533), (BLESS_OF_SPIRIT_E, 13534), (TRANSMOG_COMPLETE_E, 13535),
        (TRANSMOG_COOLDOWN_COMMON_E, 13536), (TRANSMOG_COOLDOWN_UNCOMMON_E, 13537),
        (TRANSMOG_COOLDOWN_RARE_E, 13538), (TRANSMOG_COOLDOWN_EPIC_E, 13539), (STICKY_BOMB_E, 13540),
        (SHRINE_OF_CORRUPTION_E, 13541), (OVERLOAD_E, 13542), (FROID_E, 13543), (ELENA_RINK_E, 13544),
        (ENHANCED_ELENA_RINK_E, 13545), (PARRY, 13546), (SOLITUDE_TEAM, 13813), (ARTISTIC_MATERIAL_TEAM, 13814),
        (INNING_EATER_TEAM_E, 13818),
        // 14001-14010
        (AMBUSH_E, 14001), (COUNTER_E, 14002), (ACCELATE_E, 14003), (DETECT_E, 14004), (PROVOKE_TEAM_E, 14005),
        (ADAPTATION_TEAM_E, 14006), (POACH_TEAM_E, 14007), (FEVER_MINE_TEAM_E, 14008), (FEVER_YOUR_TEAM_E, 14009),
        (FULL_METAL_JACKET_E, 14010),
        // 15001-15002
        (STIMULI_TEAM, 15001), (UNSTOPPABLE_TEAM, 15002),
        // 70510-70550
        (RESHAPING_ENFORCE_E, 70510), (ADAPTIVE_PROJECTION_E, 70540), (PROTECTIVE_CELL_E, 70550));

// The label colours of a skill's name by holder.
struct SkillHolderExtension {
    // CHARACTER and POTENTIAL: "[EE82EE]" + text + "[-]"; ITEM: "[E0FFFF]" +
    // text + "[-]"; any other holder: the text unchanged.
    static std::string GetColor(SkillHolder holder, const std::string& param);
    // CHARACTER or POTENTIAL.
    static bool IsUnique(SkillHolder holder);
};

// The frame colours of skills.
struct SkillColorExtension {
    static const pf::Color RED_COLOR;   // (0.99, 0.28, 0.25), opaque
    static const pf::Color BLUE_COLOR;  // (0.34, 0.96, 0.87), opaque
    static const pf::Color GREEN_COLOR; // (161, 255, 100) in bytes, opaque
    // GREEN, RED and BLUE: the constants' skill colours; any other: white.
    static pf::Color GetColor(SkillColor color);
};

} // namespace Duskwarden::Model

// The fixed UI atlases (data/records/ZuAtlasType.h). Declared, not included:
// the start-up module declares the same kinds in its resource header, and
// this header reaches it through GameDB.h.
enum class ZuE_ATLAS_TYPE : std::int32_t;

// The icon of a skill as a sprite of a UI atlas: the atlas by kind and the
// sprite's name.
struct SkillSprite {
    ZuE_ATLAS_TYPE atlas = static_cast<ZuE_ATLAS_TYPE>(-1); // None
    std::string spriteName;
    bool operator==(const SkillSprite&) const = default;
};

struct SkillData {
    using SkillType = Duskwarden::Model::SkillType;
    using SkillHolder = Duskwarden::Model::SkillHolder;
    using StackType = Duskwarden::Model::StackType;
    using DurationType = Duskwarden::Model::DurationType;
    using SkillActivateType = Duskwarden::Model::SkillActivateType;
    using SkillLogNotiType = Duskwarden::Model::SkillLogNotiType;
    using SkillActiveNotiType = Duskwarden::Model::SkillActiveNotiType;
    using SkillActiveTarget = Duskwarden::Model::SkillActiveTarget;
    using SkillColor = Duskwarden::Model::SkillColor;
    using MapType = Duskwarden::Model::MapType;

    std::int32_t id = 0;      // row id: every lookup matches it; Skill values are row ids
    std::int32_t skillId = 0; // presentation id: text keys, icons and the server's potential-skill ids
    SkillType skillType = SkillType::NONE;
    SkillHolder holder = SkillHolder::NONE;
    StackType stackType = StackType::NONE;
    std::int32_t maxStack = 0;
    std::int32_t initialStack = 0;
    DurationType durationType = DurationType::NONE;
    std::int32_t duration = 0;
    std::int32_t coolTime = 0; // seconds; below 1 means none
    std::int32_t castingTime = 0;
    bool criticalHappen = false;
    bool alwaysHit = false;
    SkillActiveTarget skillActiveTarget = SkillActiveTarget::NONE;
    bool isShowEffect = false;
    SkillLogNotiType skillLogNotiType = SkillLogNotiType::None;
    SkillActiveNotiType skillActiveNotiType = SkillActiveNotiType::None;
    std::vector<std::int32_t> statusEffects{}; // row ids of the effects it applies
    SkillColor skillColor = SkillColor::NONE;
    MapType mapType = MapType::NONE;
    bool allowSameCharacterClass = false;

    static constexpr const char* SKILL_FORMAT = "SkillIcon_{0}";

    // ---- texts (isPvEModeItem: the expedition's texts, keyed by skillId + 100000) ----
    // "Skill_Name/{0}", the line-break marker removed where the language needs it.
    std::string GetName(bool isPvEModeItem) const;
    // The same name; empty when the key has no text.
    std::string GetName_EnableEmpty() const;
    // The name with the line-break marker turned into a line break.
    std::string GetCaseByCaseName() const;
    // The name in its holder's colour.
    std::string GetColorName() const;
    std::string GetDesc(bool isPvEModeItem) const;    // "Skill_Desc/{0}", empty when missing
    std::string GetDescAdd(bool isPvEModeItem) const; // "Skill_Desc_Add/{0}"
    std::string GetBroadcastDescAdd() const;          // "Skill_Broadcast_Desc_Add/{0}"
    std::string GetActionLog() const;                 // "Skill/ActionLog/{0}"
    // "타입" + ": " + "패시브" / "필드" / "컴뱃"; empty for other skill types.
    std::string GetSkillTypeDesc() const;
    // Empty when coolTime is below 1; else "쿨타임" + ": " + "{0}초" with coolTime.
    std::string getCoolTimeDesc() const;
    // Empty when coolTime is below 1; else "(" + "쿨타임 {0}초" with coolTime + ")".
    std::string GetCoolTimeTooltipLabel() const;

    // ---- rules ----
    // PASSIVE: Passive; COMBAT: Combat; FIELD: Potential for a POTENTIAL
    // holder, else Field; any other type: None.
    SkillActivateType skillActivateType() const;
    // Defence or DefenceOnlyMe; also Both when containBoth.
    bool IsDefenceSkill(bool containBoth) const;
    bool IsTeamStimuli() const;     // skillId 15001
    bool IsTeamUnstoppable() const; // skillId 15002
    bool IsBuffEffect() const;      // EFFECT and GREEN
    bool IsRecoveryDeBuff() const;  // skillId 10008, 10009 or 10010
    // True outside the expedition; for an expedition item, whether the
    // expedition's item-skill table holds skillId.
    bool UseableSkill(bool isPvEModeItem) const;
    bool PlayerTarget() const;          // skillActiveTarget CHARACTER
    bool IsStackAvailableType() const;  // STACK_AVAILABLE or AUTO_INCREASE_STACK_AVAILABLE
    pf::Color GetFrameColor() const;    // the colour of skillColor
    // The skill's colour when the caster is the local player, else red.
    pf::Color GetFrameColor(const std::string& casterName) const;
    // The id whose icon and effects represent this skill: the skill a team
    // version or an effect comes from, else skillId.
    std::int32_t UISkillId() const;
    std::string GetIconSprite() const;
    std::string GetIconSprite(std::int32_t skillId) const;                   // "SkillIcon_{0}"
    std::string GetDefaultAppearanceIconSprite(std::int32_t skillId) const; // "SkillIcon_{0}_{1}"
    // PotentialIcons for a POTENTIAL holder, StatusIcons otherwise.
    ZuE_ATLAS_TYPE GetAtlas() const;
    // The icon on PotentialIcons for a POTENTIAL holder or skillId 14009,
    // else on StatusIcons.
    SkillSprite GetOvikSprite() const;
    // The area-effect icon; empty for skills without one.
    std::string GetFieldEffectIcon() const;
};
PF_JSON_FIELDS(SkillData, PF_JSON_KEY(id, "rid"), PF_JSON_KEY(skillId, "sid"), PF_JSON_KEY(skillType, "stp"),
               PF_JSON_KEY(holder, "shd"), PF_JSON_KEY(stackType, "stt"), PF_JSON_KEY(maxStack, "mst"),
               PF_JSON_KEY(initialStack, "ist"), PF_JSON_KEY(durationType, "drt"), PF_JSON_KEY(duration, "drs"),
               PF_JSON_KEY(coolTime, "cot"), PF_JSON_KEY(castingTime, "cat"), PF_JSON_KEY(criticalHappen, "crh"),
               PF_JSON_KEY(alwaysHit, "alh"), PF_JSON_KEY(skillActiveTarget, "sat"), PF_JSON_KEY(isShowEffect, "ise"),
               PF_JSON_KEY(skillLogNotiType, "slnt"), PF_JSON_KEY(skillActiveNotiType, "sant"),
               PF_JSON_KEY(statusEffects, "sei"), PF_JSON_KEY(skillColor, "scol"), PF_JSON_KEY(mapType, "mtp"),
               PF_JSON_KEY(allowSameCharacterClass, "asc"));

class SkillDB {
public:
    struct Model {
        std::vector<SkillData> skillData;
    };

    SkillDB() = default;
    // Keeps the rows that pass the checks above, in server order.
    explicit SkillDB(Model model);

    // The first row whose id equals; none when there is none.
    const SkillData* Find(std::int32_t id) const;
    const SkillData* Find(Duskwarden::Model::Skill skill) const;

    // The row's answers; empty (NONE) without row.
    std::string GetName(std::int32_t id) const;        // GetName(false)
    std::string GetColorName(std::int32_t id) const;
    std::string GetTooltipName(std::int32_t id) const; // GetCaseByCaseName()
    std::string GetDesc(std::int32_t id) const;        // GetDesc(false)
    std::string GetIconSprite(std::int32_t id) const;
    Duskwarden::Model::SkillHolder GetHolder(std::int32_t id) const;

    // A row at an index drawn uniformly (pf::EngineRandom); none when empty.
    const SkillData* GetRandom() const;

    const std::vector<SkillData> skillData{};
};
PF_JSON_FIELDS(SkillDB::Model, skillData);

namespace Duskwarden::Model {
struct SkillExtension {
    // None for NONE (no lookup); else the row of GameDB's skill table, none
    // without table or row.
    static const SkillData* data(Skill skill);
};
} // namespace Duskwarden::Model
