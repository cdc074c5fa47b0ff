#pragma once
// The numbers of the expedition's item skills, the client table
// "PvEItemSkillData.xml" of the bundles: one element per item skill, named
// by its Skill name, with optional attributes. The table also decides which
// item skills exist in the expedition at all (SkillData::UseableSkill asks it
// through the role dw::DataExpeditionItemSkills). A plain-object singleton;
// each Load replaces what the previous one read, and a file that does not
// load leaves it empty.
//
// Decided:
// - A skill given twice keeps its first row; the repeat is logged and
//   skipped, and the rest of the file loads.
// - An element that names no skill and has no "Id" of 1 or more is kept
//   under NONE (the name's conversion has logged it); a second such element
//   is a repeat.
// - An element whose number does not convert is logged and skipped; the
//   elements after it still load.
#include <cstdint>
#include <string>

#include "core/app/ZuSingleton.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/OrderedMap.h"

namespace Duskwarden::Model {
struct ZuPvEItemSkillData;
}

// One row: the numbers one item-skill script reads.
struct ZuPvEItemSkillData {
    // When a run of the script refreshes the battle UI.
    PF_ENUM_IN_CLASS(ZuE_UPDATE_UI_TYPE, std::int32_t, (None, 0), (All, 1), (Main, 2), (Sub, 3));

    std::int32_t skillId = 0;       // "Id"; the element's skill when absent
    bool isPermanentEffect = false; // "IsPermanentEffect": counters survive a battle's end
    float conditionValue = 0;       // "ConditionValue"
    float value = 0;                // "Value"
    float conditionValue2 = 0;      // "ConditionValue2"
    float value2 = 0;               // "Value2"
    float maxValue = 0;             // "MaxValue"
    ZuE_UPDATE_UI_TYPE updateUIType = ZuE_UPDATE_UI_TYPE::None; // "UpdateUIType"
};

class ZuPvEItemSkillDB : public ZuSingleton<ZuPvEItemSkillDB> {
public:
    using Skill = Duskwarden::Model::Skill;

    // Empties the table, then reads "PvEItemSkillData.xml".
    void Load();

    bool Exist(Skill skill) const { return dic_.Find(skill) != nullptr; }
    bool Exist(std::int32_t skillId) const { return Exist(static_cast<Skill>(skillId)); }
    // The row, or none with the error "ZuPvEItemSkillDB.Find) Not Exist {skill}".
    const ZuPvEItemSkillData* Find(Skill skill) const;
    const ZuPvEItemSkillData* Find(std::int32_t skillId) const { return Find(static_cast<Skill>(skillId)); }

    const pf::OrderedMap<Skill, ZuPvEItemSkillData>& p_dic() const { return dic_; }

private:
    friend class ZuSingleton<ZuPvEItemSkillDB>;
    ZuPvEItemSkillDB() = default;

    pf::OrderedMap<Skill, ZuPvEItemSkillData> dic_;
};

using ZuE_UPDATE_UI_TYPE = ZuPvEItemSkillData::ZuE_UPDATE_UI_TYPE;

// The item screens' text of an item's offence bonus: empty below 1, else
// "([54CA58]+{bonus}[-])" (a plus sign and the bonus in green, in the UI
// kit's colour markup).
std::string GetOffenceAddToString(const Duskwarden::Model::ZuPvEItemSkillData& state);
