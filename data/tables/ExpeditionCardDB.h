#pragma once
// The expedition's card, skill and event tables ("expeditionCard",
// "expeditionSkill", "expeditionEvent"): the rows of each document in its
// order, with the lookups the run and the battle make, and the tests on a
// skill's step. Read-only once built; a new game-data load replaces them.
//
// Decided: the card kinds SKILL_PASSIVE and SKILL_FIELD are labelled by the
// texts "PVE_BATTLE_CARD_PASSIVE_LABEL_01" and "PVE_BATTLE_CARD_FIELD_LABEL_01".
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/model/FieldCharacter.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"
#include "platform/lib/OrderedMap.h"

PF_ENUM(ExpeditionSkillTargetType, std::int32_t, (NONE, 0), (ALL, 1), (MYSELF, 2), (ALL_RANDOM, 11),
        (OUR_RANDOM, 12), (ENEMY_RANDOM, 13), (ENEMY, 21), (ENEMY_TEAM, 22), (ENEMY_BUFF, 23), (OUR, 31),
        (OUR_TEAM, 32), (OUR_TEAM_HP_LOWER, 33), (OUR_TEAM_HP_STATIC, 34), (OUR_TEAM_HP_HIGHER, 35),
        (OUR_TEAM_COMPLETE_EFFECT, 36), (OUR_TEAM_NOT_COMPLETE_EFFECT, 37), (ATTACKED_ENEMY, 101),
        (ENEMY_TEAM_RANDOM_INDEPENDENT, 113), (ENEMY_TEAM_HAVE_EFFECT, 201), (HAVE_DEBUFF_OUR_TEAM, 301));

PF_ENUM(ZuE_CARD_TYPE, std::int32_t, (NONE, 0), (NORMAL, 1), (SKILL_PASSIVE, 11), (SKILL_COMBAT, 12),
        (SKILL_FIELD, 13), (SKILL_SPECIAL_HAVE_EFFECT, 14));

// When in a battle a skill runs.
PF_ENUM(ExpeditionSkillStep, std::int32_t, (NONE, 0), (ALL, 1), (BATTLE_START_1, 10), (USE_CARD_START, 100),
        (USE_CARD_EFFECT_1, 101), (USE_CARD_EFFECT_2, 102), (USE_CARD_EFFECT_3, 103), (USE_CARD_EFFECT_4, 104),
        (USE_CARD_EFFECT_5, 105), (USE_CARD_DAMAGE_1, 201), (USE_CARD_DAMAGE_2, 202), (USE_CARD_DAMAGE_3, 203),
        (USE_CARD_DAMAGE_4, 204), (USE_CARD_DAMAGE_5, 205), (USE_CARD_AFTER_EFFECT_1, 301),
        (USE_CARD_AFTER_EFFECT_2, 302), (USE_CARD_AFTER_EFFECT_3, 303), (USE_CARD_AFTER_EFFECT_4, 304),
        (USE_CARD_AFTER_EFFECT_5, 305), (USE_CARD_END, 400), (INITIAL_START_MY_TURN, 1001), (START_MY_TURN, 1002),
        (INITIAL_START_ENEMY_TURN, 1003), (START_ENEMY_TURN, 1004), (INITIAL_USE_CARD, 1005), (USE_CARD, 1006),
        (INITIAL_USE_COMBAT_CARD, 1007), (USE_COMBAT_CARD, 1008), (INITIAL_END_MY_TURN, 1009), (END_MY_TURN, 1010),
        (AFTER_INITIAL_USE_CARD, 1015), (AFTER_INITIAL_USE_COMBAT_CARD, 1017), (INITIAL_HIT_MYSELF, 2001),
        (HIT_MYSELF, 2002), (AFTER_HIT_MYSELF, 2003), (TARGET_CRITICAL_ATK, 2011), (ACTIVE_GUARD, 2012),
        (USE_INVENTORY_ITEM, 3001), (INITIAL_TARGET_DEAD, 4001), (TARGET_DEAD, 4002), (END_DAMAGE_STEP, 10001),
        (EQUIP_ITEM_DAMAGE, 10002));

// The skill ids, groups, types and sub-types are plain numbers the skill
// scripts interpret.
using ExpeditionSkillId = std::int32_t;
using ExpeditionSkillGroupId = std::int32_t;
using ExpeditionSkillType = std::int32_t;
using ExpeditionSkillSubType = std::int32_t;

class ZuPvE_ExpeditionSkillStepExtension {
public:
    // 201-205.
    static bool IsDamageStep(ExpeditionSkillStep step);
    // The steps of playing a card: 100-105, 201-205, 301-305, 400, 1005-1009,
    // 1015, 1017, 2001-2003, 2011, 2012, 4001, 4002, 10001, 10002.
    static bool IsUseCardStep(ExpeditionSkillStep step);
    // 10002 only.
    static bool IsDamageStepFromItemSkill(ExpeditionSkillStep step);
};

// One skill row.
struct ExpeditionSkillData {
    ExpeditionSkillId expeditionSkillId = 0;    // "sid"
    ExpeditionSkillGroupId skillGroupId = 0;    // "sgid"
    std::vector<Duskwarden::Model::SkillConditionParam> skillConditionParamList; // "scpl"
    ExpeditionSkillTargetType expeditionTargetType = ExpeditionSkillTargetType::NONE; // "ett"
    ExpeditionSkillType skillType = 0;          // "est"
    ExpeditionSkillSubType skillSubType = 0;    // "sst"
    ExpeditionSkillStep skillStep = ExpeditionSkillStep::NONE; // "ess"
    float targetParam = 0;                      // "tpr"
    std::int32_t level = 0;                     // "lvl"
    float effectValue = 0;                      // "evl"
    float effectValue2 = 0;                     // "efvl"
    std::string subParam1;                      // "sp1"
    std::string subParam2;                      // "sp2"
    std::int32_t duration = 0;                  // "dur"
    std::int32_t stackType = 0;                 // "stt"
    std::int32_t maxStack = 0;                  // "mst"
    std::int32_t initialStack = 0;              // "ist"
    std::int32_t additionStack = 0;             // "ast"
};
PF_JSON_FIELDS(ExpeditionSkillData, PF_JSON_KEY(expeditionSkillId, "sid"), PF_JSON_KEY(skillGroupId, "sgid"),
               PF_JSON_KEY(skillConditionParamList, "scpl"), PF_JSON_KEY(expeditionTargetType, "ett"),
               PF_JSON_KEY(skillType, "est"), PF_JSON_KEY(skillSubType, "sst"), PF_JSON_KEY(skillStep, "ess"),
               PF_JSON_KEY(targetParam, "tpr"), PF_JSON_KEY(level, "lvl"), PF_JSON_KEY(effectValue, "evl"),
               PF_JSON_KEY(effectValue2, "efvl"), PF_JSON_KEY(subParam1, "sp1"), PF_JSON_KEY(subParam2, "sp2"),
               PF_JSON_KEY(duration, "dur"), PF_JSON_KEY(stackType, "stt"), PF_JSON_KEY(maxStack, "mst"),
               PF_JSON_KEY(initialStack, "ist"), PF_JSON_KEY(additionStack, "ast"));

// One battle card.
struct ExpeditionCardData {
    std::int32_t cardId = 0; // "cid"
    ExpeditionSkillTargetType targetType = ExpeditionSkillTargetType::NONE; // "ett"
    ZuE_CARD_TYPE cardType = ZuE_CARD_TYPE::NONE; // "ctp"
    pf::OrderedMap<std::int32_t, std::vector<ExpeditionSkillId>> skillForCardLevel; // "csk": level -> skill ids
    pf::OrderedMap<std::int32_t, std::int32_t> costPerLevel; // "cpl": level -> action cost
    std::string skillIconName; // "sin"

    // The action cost at a level; 1 when the card gives none for it.
    std::int32_t GetCost(std::int32_t level) const;
    // ALL, ENEMY, ENEMY_TEAM or ENEMY_RANDOM.
    bool IsEnemyTarget() const;
    // ALL, MYSELF, OUR or OUR_TEAM.
    bool IsUserTarget() const;
    ZuE_CARD_TYPE GetCardType() const { return cardType; }
    // NORMAL, SKILL_COMBAT, SKILL_FIELD or SKILL_SPECIAL_HAVE_EFFECT; every
    // other kind is a food card.
    bool IsSkillCard() const;
    bool IsFoodCard() const { return !IsSkillCard(); }
    // The label text of the card's kind; empty for NONE and unknown kinds.
    std::string GetCardTypeName() const;
};
PF_JSON_FIELDS(ExpeditionCardData, PF_JSON_KEY(cardId, "cid"), PF_JSON_KEY(targetType, "ett"),
               PF_JSON_KEY(cardType, "ctp"), PF_JSON_KEY(skillForCardLevel, "csk"), PF_JSON_KEY(costPerLevel, "cpl"),
               PF_JSON_KEY(skillIconName, "sin"));

// One event row.
struct ExpeditionEventData {
    std::int32_t code = 0;      // "cod"
    std::int32_t id = 0;        // "eid"
    std::int32_t eventType = 0; // "etp"
    std::string subParam1;      // "esp1"
    std::string subParam2;      // "esp2"
};
PF_JSON_FIELDS(ExpeditionEventData, PF_JSON_KEY(code, "cod"), PF_JSON_KEY(id, "eid"), PF_JSON_KEY(eventType, "etp"),
               PF_JSON_KEY(subParam1, "esp1"), PF_JSON_KEY(subParam2, "esp2"));

class ExpeditionSkillDB {
public:
    struct Model {
        std::vector<ExpeditionSkillData> expeditionSkill;
    };
    ExpeditionSkillDB() = default;
    explicit ExpeditionSkillDB(Model model) : skills(std::move(model.expeditionSkill)) {}

    // The first row with that id, or none.
    const ExpeditionSkillData* Find(ExpeditionSkillId skillId) const;

    const std::vector<ExpeditionSkillData> skills{};
};
PF_JSON_FIELDS(ExpeditionSkillDB::Model, expeditionSkill);

class ExpeditionCardDB {
public:
    struct Model {
        std::vector<ExpeditionCardData> expeditionCard;
    };
    ExpeditionCardDB() = default;
    explicit ExpeditionCardDB(Model model) : cards(std::move(model.expeditionCard)) {}

    // The first card with that id, or none.
    const ExpeditionCardData* FindCardData(std::int32_t cardId) const;
    // The first card the test holds for, or none.
    const ExpeditionCardData* Find(const std::function<bool(const ExpeditionCardData&)>& match) const;
    // The skill rows (from GameDB's skill table) the card runs at a level,
    // in the level's order, ids without a row left out; none (logged) when
    // the card or its level is missing.
    std::optional<std::vector<ExpeditionSkillData>> GetSkillsByCardLevel(std::int32_t cardId,
                                                                         std::int32_t level) const;

    const std::vector<ExpeditionCardData> cards{};
};
PF_JSON_FIELDS(ExpeditionCardDB::Model, expeditionCard);

class ExpeditionEventDB {
public:
    struct Model {
        std::vector<ExpeditionEventData> expeditionEvent;
    };
    ExpeditionEventDB() = default;
    explicit ExpeditionEventDB(Model model) : events(std::move(model.expeditionEvent)) {}

    // The first event the test holds for, or none.
    const ExpeditionEventData* Find(const std::function<bool(const ExpeditionEventData&)>& match) const;

    const std::vector<ExpeditionEventData> events{};
};
PF_JSON_FIELDS(ExpeditionEventDB::Model, expeditionEvent);
