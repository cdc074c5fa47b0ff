#pragma once
// The perk table: the research specialisations a player takes into a match,
// a main perk per category and the normal perks of that category at two
// tiers. The game-data loader fills it from the server table "perk"
// (GameDB::perk); it is read-only afterwards.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/api/PerkApi.h"
#include "platform/lib/Color.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

// One perk row. n below is the category number (category / 10000) in decimal
// without leading zeros, s the skill id in decimal.
class PerkData {
public:
    std::int32_t id = 0;       // perk id
    std::int32_t category = 0; // category code; the category number is category / 10000
    std::int32_t level = 0;    // tier: 1 for the main perk, 100 or 200 for normal perks
    std::int32_t skill_id = 0; // the skill the perk grants

    // category / 10000 (integer division).
    std::int32_t CategoryNumber() const { return category / 10000; }
    // level is 1.
    bool isBasePerk() const;
    // The category number in the given numeric format (.NET custom or standard).
    std::string GetCategoryNum(std::string_view format) const;

    // Texts of the text database; a missing key gives the key itself.
    std::string GetPerkTitle_Main() const;         // "Research_Perk_{n}_Head_Title"
    std::string GetPerkFeaturedText_Main() const;  // "Research_Perk_{n}_Head_Ftrtxt"
    std::string GetPerkFlavorText_Main() const;    // "Research_Perk_{n}_Head_Flvrtxt"
    std::string GetPerkTitle_Special() const;      // "Research_Perk_{n}_Specialty_Title"
    std::string GetPerkFlavorText_Special() const; // "Research_Perk_{n}_Specialty_Flvrtxt"
    std::string GetPerkDesc_Special() const;       // "Research_Perk_{n}_Specialty_Desc"
    std::string GetPerkTitle_Normal() const;       // "Research_Perk_{n}_Normal_{s}_Title"
    std::string GetPerkFlavorText_Normal() const;  // "Research_Perk_{n}_Normal_{s}_Flvrtxt"
    std::string GetPerkDesc_Normal() const;        // "Research_Perk_{n}_Normal_{s}_Desc"

    // "PerkIcon_" in the lobby scene, "PerkIcon_InGame_" elsewhere, then the
    // category number with at least two digits.
    std::string GetPerkIconName_Main() const;
    // "SkillIcon_70" and the category number in the format "01" (the 1 is a
    // literal digit): number 3 gives SkillIcon_7031.
    std::string GetPerkIconName_Speical() const;
    // "SkillIcon_" and s.
    std::string GetPerkIconName_Normal() const;

    // The category's colours; opaque white for a category number outside 1..5.
    pf::Color32 GetPerkTitleColor() const;
    pf::Color32 GetPerkTitleOutLine8Color() const;
    pf::Color32 GetLobbyExperimentPerkItemEffectColor() const;
    pf::Color32 GetSelectViewPerkItemEffectColor() const;
};
PF_JSON_FIELDS(PerkData, PF_JSON_KEY(id, "rid"), PF_JSON_KEY(category, "pcg"), PF_JSON_KEY(level, "plv"),
               PF_JSON_KEY(skill_id, "ski"));

class PerkDB {
public:
    // A row's level holds one of these numbers.
    PF_ENUM_IN_CLASS(ZuE_PERK_TYPE, std::int32_t, (None, 0), (Main, 1), (Normal_1, 100), (Normal_2, 200));

    struct Model {
        std::vector<PerkData> perkData;
    };

    PerkDB() = default;
    explicit PerkDB(Model model) : data_list(std::move(model.perkData)) {}

    // The first row with that id; none when there is none.
    const PerkData* GetPerkData(int id) const;
    // The main perks (level 1) ordered by category; equal categories keep
    // table order.
    std::vector<const PerkData*> GetPerkDatas() const;
    // The rows of the preset's category whose level is the type's number,
    // ordered by skill id; ties keep table order.
    std::vector<const PerkData*> GetPerkNormalDatas(const PerkApi::PerkPreset& perk, ZuE_PERK_TYPE type) const;
    // The level itself when it lies in 0..200 (numbers between the named
    // values pass unchanged); None otherwise.
    static ZuE_PERK_TYPE GetPerkType(int level);
    // Some row grants that skill.
    bool isPerkSkill(int skillId) const;
    // The main title of the row whose id is the given number; none without
    // such a row.
    std::optional<std::string> GetPerkTitleMain(int category) const;

    const std::vector<PerkData> data_list{};
};
PF_JSON_FIELDS(PerkDB::Model, perkData);
