#pragma once
// The field skill panel in a battle scene: the session with the panel's
// skills as contexts of the local player, a few weapons that evolve, the
// panel built from its template under the main camera, and sub-panel
// templates made from their registered builders (counted; a name in
// `missingTemplates` fails as a template the content lacks).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/FieldSkillPanel.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/Hooks.h"
#include "core/config/ModelEnums.h"
#include "core/text/LocalizationDB.h"
#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "tests/battle/ItemPopupFixture.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"

namespace dwtest {

namespace fieldskill {
using Duskwarden::Model::Skill;
// Weapons of the test table: one that evolves into one target, one with
// three, one whose list is empty; the targets, one without base stats.
inline constexpr int kOneTarget = 790001, kThreeTargets = 790002, kNoTarget = 790003;
inline constexpr int kTargetA = 790011, kTargetB = 790012, kTargetC = 790013, kBareTarget = 790014;
// Item type code of a weapon, the key of its equipment slot.
inline constexpr int kWeaponSlot = 8;
// Guns (one whose main stat is 0) and a blade for the turret's slots.
inline constexpr int kGun = 790021, kZeroGun = 790022, kBlade = 790023;

// The weapons, guns and targets above in the item table, and a skill table
// of field skills; the skill rows come back for making contexts.
inline std::vector<SkillData> LoadTables(const std::vector<Skill>& skillList = {
                                             Skill::CALL_OF_CADMUS, Skill::ACTIVATE_TURRET,
                                             Skill::ACTIVATE_TURRET_TEAM, Skill::CONSECRATION, Skill::PEACEMAKER}) {
    dwtest::LoadItemTable([](ItemDB::Model& model) {
        auto add = [&model](int code, std::vector<std::int32_t> children, bool stats) {
            ItemData& row = dwtest::RowOf(model, code);
            row.itemName = "item " + std::to_string(code);
            row.childItemList = std::move(children);
            if (!stats) row.properties.clear();
        };
        add(kOneTarget, {kTargetA}, true);
        add(kThreeTargets, {kTargetA, kTargetB, kTargetC}, true);
        add(kNoTarget, {}, true);
        add(kTargetA, {}, true);
        add(kTargetB, {}, true);
        add(kTargetC, {}, true);
        add(kBareTarget, {}, false);
        auto weapon = [&model](int code, Duskwarden::Model::ZuE_WEAPON_TYPE type, float stat) {
            ItemData& row = dwtest::RowOf(model, code);
            row.itemTypeCode = kWeaponSlot;
            row.weaponType = type;
            row.properties = {ItemBaseStat(Duskwarden::Model::ItemBaseAbility::ITEM_AP, stat)};
        };
        weapon(kGun, Duskwarden::Model::ZuE_WEAPON_TYPE::GUN, 12.7f);
        weapon(kZeroGun, Duskwarden::Model::ZuE_WEAPON_TYPE::GUN, 0.f);
        weapon(kBlade, Duskwarden::Model::ZuE_WEAPON_TYPE::BLADE, 9.f);
    });
    SkillDB::Model skills;
    for (Skill skill : skillList) {
        SkillData row;
        row.id = row.skillId = static_cast<int>(skill);
        row.skillType = Duskwarden::Model::SkillType::FIELD;
        skills.skillData.push_back(row);
    }
    std::vector<SkillData> rows = skills.skillData;
    GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));
    return rows;
}
} // namespace fieldskill

class FieldSkillPanelFixture : public ::testing::Test {
protected:
    using Skill = Duskwarden::Model::Skill;

    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        RegisterBattlePanels();
        LocalizationDB::localData.clear();
        using namespace fieldskill;
        const std::vector<SkillData> rows = fieldskill::LoadTables();

        dwtest::CoreRoles().Resources().loadInstantiate = [this](const std::string& name) -> pf::SceneObject* {
            if (missingTemplates.count(name)) return nullptr;
            const pf::Template* source = pf::Resources::Load<pf::Template>(name);
            if (!source) return nullptr;
            ++instantiated[name];
            return pf::BuildTemplate(source, nullptr);
        };

        session = Ingame::InitScenario();
        session->game->mode = static_cast<int>(Duskwarden::Model::PlayMode::NORMAL);
        session->game->gameStatus = GameContext::IngameStatus::Idle;
        if (!session->player->equipments)
            session->player->equipments = std::make_shared<Duskwarden::Model::Equipments>();
        for (const SkillData& row : rows)
            if (row.skillId != static_cast<int>(Skill::CONSECRATION))
                session->player->characterSkillContextList.push_back(
                    CharacterSkillContextFactory::Create(row, *session->player));
        Equip(fieldskill::kOneTarget);

        pf::SceneObject* camera = pf::SceneObject::Create("Camera");
        camera->AddComponent<pf::Camera>();
        camera->SetTag("MainCamera");
        pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/FieldSkillPanel"), camera);
        panel = FieldSkillPanel::inst();
        ASSERT_NE(panel, nullptr);
        Step();
    }
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadInstantiate = nullptr;
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::set_item(nullptr);
        GameDB::set_skill(nullptr);
        LocalizationDB::localData.clear();
    }

    // The weapon in the player's hand; 0 takes it away.
    void Equip(int itemCode) {
        auto& equips = session->player->equipments->equips;
        if (!itemCode) {
            equips.erase(fieldskill::kWeaponSlot);
            return;
        }
        Duskwarden::Model::FieldItem weapon;
        weapon.fieldItemCode = "fi-weapon";
        weapon.item = itemCode;
        weapon.quantity = 1;
        equips[fieldskill::kWeaponSlot] = weapon;
    }
    // The bag's stacks, in order.
    void Hold(const std::vector<int>& codes) {
        if (!session->player->inventory) session->player->inventory = std::make_shared<Duskwarden::Model::Inventory>();
        auto& items = session->player->inventory->FieldItems;
        items.clear();
        for (int code : codes) {
            Duskwarden::Model::FieldItem item;
            item.fieldItemCode = "fi-" + std::to_string(code);
            item.item = code;
            item.quantity = 1;
            items.push_back(item);
        }
    }
    void Step(float seconds = 0.05f) {
        for (float t = 0; t < seconds; t += 0.05f) pf::Engine::Current()->Step(0.05f);
    }
    // As the HUD's button does; then the fade-in ends.
    void Open(Skill skill) {
        panel->SetSkillId(static_cast<int>(skill));
        panel->openPopup();
        Step(0.3f);
    }
    void Close() {
        panel->close();
        Step(0.2f);
    }
    bool Logged(const std::string& text) const {
        const auto lines = log.Texts();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    dw::test::CapturedLog log;
    Ingame* session = nullptr;
    FieldSkillPanel* panel = nullptr;
    std::set<std::string> missingTemplates;
    std::map<std::string, int> instantiated;
};

} // namespace dwtest
