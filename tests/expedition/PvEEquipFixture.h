#pragma once
// The unit fixture with items, skill rows and the item skill table: every
// scripted item skill has a skill row (id = the Skill value) and an item of
// code 70000 + (id - 5000), a weapon of kind BLADE with one base stat that
// brings no stat effect (ITEM_AP), so the item brings exactly its skill
// effect. The item skill table is read from the text a test gives (the
// sample file by default).
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "data/model/Inventory.h"
#include "data/model/LoadableType.h"
#include "data/tables/SkillDB.h"
#include "expedition/session/tables/ZuPvEItemSkillDB.h"
#include "expedition/session/units/itemskills/ZuPvEEquipEffectSkills.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/PvECharacterFixture.h"

namespace dwtest {

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::LoadableType;
using Duskwarden::Model::Skill;
using Duskwarden::PvE::ZuE_EQUIP_EFFECT_STEP;
using Duskwarden::PvE::ZuPvEDamageData;
using Duskwarden::PvE::ZuPvEEquipEffect;
using Step = ZuE_EQUIP_EFFECT_STEP;

inline constexpr Skill kScriptedSkills[] = {
    Skill::QUEENS_HEART,     Skill::EXPLOSION_PROOF, Skill::TROPHY,         Skill::STARLIGHT,
    Skill::RETURN_THROW,     Skill::VELMIRS_SOUL,    Skill::BOOM,           Skill::DEVILS_SHOT,
    Skill::BOOMBOOMPHEW,     Skill::HOLOVISOR,       Skill::AMONG_MEN_KORVAS, Skill::DEW,
    Skill::SANGUINE_MIRACLE, Skill::HUNGRY_BLADE,    Skill::CRIMSON_CIRCLE, Skill::BAKERS_DOZEN,
    Skill::STORMWIND,        Skill::HEARTDRINKER,    Skill::UMBRELLA_MAKETH_MAN, Skill::MENACING_SPIKES,
    Skill::HALDRINS_BOX,     Skill::ENDLESSARROW};
// A skill with a skill row but no script.
inline constexpr Skill kUnscriptedSkill = Skill::HOMING;

inline std::int32_t SkillItemCode(Skill skill) { return 70000 + (static_cast<std::int32_t>(skill) - 5000); }

inline ItemData SkillItemRow(std::int32_t code, Skill skill, ItemType type,
                             ZuE_WEAPON_TYPE weapon = ZuE_WEAPON_TYPE::BLADE) {
    ItemData row = ItemRow(code, type, {ItemBaseStat(ItemBaseAbility::ITEM_AP, 10)},
                           type == ItemType::WEAPON ? weapon : ZuE_WEAPON_TYPE::NONE);
    row.skillId = static_cast<std::int32_t>(skill);
    return row;
}

inline std::string ItemSkillSampleFile() {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/bundles/lobby_common/tables/PvEItemSkillData.xml",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Installs the skill rows and the skill items in GameDB and serves the item
// skill table's file from `file` (none: no file); answers the item rows.
inline std::vector<ItemData> InstallItemSkills(const std::optional<std::string>* file) {
    dwtest::CoreRoles().Resources().loadTextAsset =
        [file](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != "PvEItemSkillData.xml" || !*file) return std::nullopt;
        return std::vector<std::uint8_t>((*file)->begin(), (*file)->end());
    };
    SkillDB::Model skills;
    std::vector<Skill> all(std::begin(kScriptedSkills), std::end(kScriptedSkills));
    all.push_back(kUnscriptedSkill);
    std::vector<ItemData> items;
    for (const Skill skill : all) {
        SkillData row;
        row.id = static_cast<std::int32_t>(skill);
        row.skillId = row.id;
        skills.skillData.push_back(row);
        items.push_back(SkillItemRow(SkillItemCode(skill), skill, ItemType::WEAPON));
    }
    GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));
    return items;
}

class PvEEquipFixture : public PvECharacterFixture {
protected:
    void SetUp() override {
        PvECharacterFixture::SetUp();
        items = InstallItemSkills(&itemSkillFile);
        SetItems(items);
        LoadItemSkills(SampleFile());
    }
    void TearDown() override { dwtest::CoreRoles().Resources().loadTextAsset = nullptr; }

    static std::string SampleFile() { return ItemSkillSampleFile(); }
    // Reads the item skill table from that text (elements only: the root is
    // added).
    void LoadItemSkills(const std::string& text) {
        itemSkillFile = text;
        ZuPvEItemSkillDB::Instance().Load();
    }
    void LoadItemSkillElements(const std::string& elements) {
        LoadItemSkills("<PvEItemSkillData>" + elements + "</PvEItemSkillData>");
    }

    static ItemData SkillRow(std::int32_t code, Skill skill, ItemType type,
                             ZuE_WEAPON_TYPE weapon = ZuE_WEAPON_TYPE::BLADE) {
        return SkillItemRow(code, skill, type, weapon);
    }
    // Adds rows to the item table (beside the skill items).
    void AddItems(std::vector<ItemData> rows) {
        for (ItemData& row : rows) items.push_back(std::move(row));
        SetItems(items);
    }
    // A unit wearing the skill's item.
    std::shared_ptr<ZuPvECharacter> Wearer(Skill skill, float exp = 0) {
        auto unit = Unit(1, 201, exp);
        unit->EquipFieldItem(Item(SkillItemCode(skill)));
        return unit;
    }
    static Duskwarden::Model::ZuPvEItemSkillData& StateOf(ZuPvECharacter& unit, Skill skill) {
        return unit.FindFieldItem(SkillItemCode(skill))->p_pveItemSkillData();
    }
    // A card's hits on the targets.
    static std::vector<ZuPvEDamageData> Hits(const std::vector<std::shared_ptr<ZuPvECharacter>>& targets,
                                             float damage = 10) {
        std::vector<ZuPvEDamageData> hits;
        for (const auto& target : targets) {
            ZuPvEDamageData hit;
            hit.target = target;
            hit.damage = damage;
            hits.push_back(hit);
        }
        return hits;
    }

    std::vector<ItemData> items;
    std::optional<std::string> itemSkillFile;
};

} // namespace dwtest
