#pragma once
// The unit and item records of the expedition's stored run, shared by the run
// record, the continue save and the run logs. Their JSON keys are the short
// names the server stores.
//
// Decided: the mastery map keeps insertion order (pf::OrderedMap): the best
// kind of a new run is found by walking it, and its order is part of the
// written text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/tables/ExpeditionUnitEnums.h"
#include "platform/lib/Json.h"
#include "platform/lib/OrderedMap.h"

namespace Duskwarden::Model {

using Duskwarden::PvE::ZuE_MASTERY_TYPE;

struct ZuPvEItemSkillData;

// What an item's skill has gained, kept across the run.
struct PvEFieldItemSkillData {
    std::int32_t offenceAdd = 0;
    float cumulativeDamage = 0;

    // The two stored values of a per-item skill state; both 0 without one.
    static PvEFieldItemSkillData From(const ZuPvEItemSkillData* state);
};
PF_JSON_FIELDS(PvEFieldItemSkillData, PF_JSON_KEY(offenceAdd, "oa"), PF_JSON_KEY(cumulativeDamage, "cd"));

// One item instance.
struct PvEFieldItemData {
    std::string fieldItemCode; // the item code and a 12-character random key joined by a hyphen
    std::int32_t itemCode = 0; // 0 marks no item (a null entry of a stored list reads as one)
    std::int32_t quantity = 0;
    std::int32_t loadingQuantity = 0;
    PvEFieldItemSkillData itemSkillData;
};
PF_JSON_FIELDS(PvEFieldItemData, PF_JSON_KEY(fieldItemCode, "fic"), PF_JSON_KEY(itemCode, "ic"),
               PF_JSON_KEY(quantity, "qt"), PF_JSON_KEY(loadingQuantity, "lqt"),
               PF_JSON_KEY(itemSkillData, "isd"));

using PvEItemList = std::optional<std::vector<PvEFieldItemData>>; // none is written as null

// One unit of the player's team.
struct PvECharacterData {
    std::int32_t teamIdx = 0; // the team slot: 0, 1 or 2
    std::int32_t unitClass = 0;
    std::int32_t unitGrade = 0;
    float curHp = 0;
    float curSp = 0;
    float exp = 0;
    pf::OrderedMap<ZuE_MASTERY_TYPE, float> mastery;
    PvEItemList equipments;
    std::int32_t skinCode = 0;
};
PF_JSON_FIELDS(PvECharacterData, PF_JSON_KEY(teamIdx, "tix"), PF_JSON_KEY(unitClass, "uc"),
               PF_JSON_KEY(unitGrade, "ug"), PF_JSON_KEY(curHp, "chp"), PF_JSON_KEY(curSp, "csp"),
               PF_JSON_KEY(exp, "exp"), PF_JSON_KEY(mastery, "mstr"), PF_JSON_KEY(equipments, "eqs"),
               PF_JSON_KEY(skinCode, "sc"));

} // namespace Duskwarden::Model
