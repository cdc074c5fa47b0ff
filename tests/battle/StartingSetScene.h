#pragma once
// The battle scene with a small starting-item table for the starting-set
// panel: four weapon rows (blade, bow, gun, stab; the second blade is
// offered in the stab row too), two armour rows (a chest row of two, a head
// row of three) and a food row that fits neither kind; a character table
// where Zividu, Eva and Vivodu know the gun best and the blade least at one
// star; and the local player in a session, wearing what a test gives it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/panels/ZuUIB_StartingSetItems.h"
#include "battle/panels/ZuUIB_StartingSetPanel.h"
#include "battle/session/state/PlayerContext.h"
#include "core/text/LocalizationDB.h"
#include "data/DataRegistration.h"
#include "data/model/CharacterAbility.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "tests/battle/BattleUiFixture.h"
#include "tests/support/StartingSetCharacters.h"
#include "ui/widgets/ZuUIGrid.h"
#include "ui/widgets/ZuUITabButton.h"
#include "ui/widgets/ZuUITable.h"

namespace dwtest {

namespace startingset {

using Duskwarden::Model::CharacterGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::MapType;
using Duskwarden::Model::ZuE_CharacterClass;
using W = Duskwarden::Model::ZuE_WEAPON_TYPE;

enum : std::int32_t {
    kBlade = 101101,
    kBlade2 = 101201,
    kBow = 201101,
    kGun = 501101,
    kStab = 601101,
    kChest = 22001,
    kChest2 = 22101,
    kHead = 23001,
    kFood = 61001,
    kUnknown = 99999,
};

inline ItemData Item(std::int32_t code, ItemType type, W weapon = W::NONE) {
    ItemData item;
    item.code = code;
    item.mapTypeList = {MapType::TARSEL};
    item.itemTypeCode = static_cast<std::int32_t>(type);
    item.weaponType = weapon;
    return item;
}

inline StartingItemData Row(ItemType type, W weapon, std::vector<std::pair<std::int32_t, std::int32_t>> choices) {
    StartingItemData row;
    row.mapType = MapType::TARSEL;
    row.itemType = type;
    row.weaponType = weapon;
    for (const auto& [code, count] : choices) row.changedItemSetList.push_back({code, count});
    row.defaultId = choices.front().first;
    return row;
}

inline std::shared_ptr<ItemDB> Items() {
    using enum ItemType;
    ItemDB::Model m;
    m.items = {Item(kBlade, WEAPON, W::BLADE), Item(kBlade2, WEAPON, W::BLADE), Item(kBow, WEAPON, W::BOW),
               Item(kGun, WEAPON, W::GUN),     Item(kStab, WEAPON, W::STAB),    Item(kChest, CHEST_PROTECTOR),
               Item(kChest2, CHEST_PROTECTOR), Item(kHead, HEAD_PROTECTOR),     Item(kFood, HEALTH_FOOD)};
    m.startingItems = {Row(WEAPON, W::BLADE, {{kBlade, 1}, {kBlade2, 1}}),
                       Row(WEAPON, W::BOW, {{kBow, 1}}),
                       Row(WEAPON, W::GUN, {{kGun, 1}}),
                       Row(WEAPON, W::STAB, {{kStab, 1}, {kBlade2, 1}}),
                       Row(CHEST_PROTECTOR, W::NONE, {{kChest, 1}, {kChest2, 1}}),
                       Row(HEAD_PROTECTOR, W::NONE, {{kHead, 3}}),
                       Row(HEALTH_FOOD, W::NONE, {{kFood, 2}})};
    return std::make_shared<ItemDB>(std::move(m));
}

class Scene {
public:
    using Panel = ZuUIB_StartingSetPanel;
    using TableRow = ZuUIB_StartingSetTableItem;
    using Cell = ZuUIB_StartingSetItem;

    void Build(pf::Engine& engine) {
        battle.Build(engine);
        // The data module's record rules (a class barred from ranged rows).
        RegisterData();
        GameDB::set_item(Items());
        // Zividu, Eva and Vivodu know the gun best and the blade least; Rurad
        // has no class row.
        GameDB::set_character(dwtest::StartingSetCharacters(
            {ZuE_CharacterClass::Zividu, ZuE_CharacterClass::Eva, ZuE_CharacterClass::Vivodu}));
        ZuPlayerInfo::Create().p_PlayMode = Duskwarden::Model::PlayMode::NORMAL;
        Enter(ZuE_CharacterClass::Zividu);
    }
    void TearDown() {
        battle.TearDown();
        ZuPlayerInfo::Clear();
        GameDB::Clear();
        LocalizationDB::ResetForTests();
    }

    PlayerContext& Player() const { return *battle.session->player; }
    // The character the player entered the match with, and is.
    void Enter(ZuE_CharacterClass characterClass, CharacterGrade grade = CharacterGrade::ONE_STAR) const {
        Duskwarden::Model::Character character;
        character.characterClass = static_cast<std::int32_t>(characterClass);
        character.characterGrade = grade;
        ZuPlayerInfo::Get().p_enterCharacter = character;
        Player().fieldCharacter->characterClass = character.characterClass;
        Player().fieldCharacter->characterGrade = grade;
    }
    void Wear(ItemType slot, std::int32_t code) const {
        Duskwarden::Model::FieldItem item;
        item.fieldItemCode = "fi-" + std::to_string(code);
        item.item = code;
        item.quantity = 1;
        Player().equipments->equips[static_cast<std::int32_t>(slot)] = item;
    }

    Panel& Open() const {
        battle.service->OpenUI<Panel>();
        return *battle.service->GetUI<Panel>();
    }
    Panel* Made() const {
        Panel* panel = nullptr;
        battle.service->TryGetIsActiveUI(panel);
        return panel;
    }
    std::vector<TableRow*> Rows() const {
        std::vector<TableRow*> rows;
        for (IZuItem* item : battle.service->GetUI<Panel>()->p_uiTable()->Items())
            if (item->GetSceneObject()->ActiveSelf()) rows.push_back(static_cast<TableRow*>(item));
        return rows;
    }
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        for (TableRow* row : Rows()) names.push_back(row->p_nameLabel()->Text());
        return names;
    }
    static std::vector<Cell*> Cells(TableRow* row) {
        std::vector<Cell*> cells;
        for (IZuItem* item : row->p_grid()->Items())
            if (item->GetSceneObject()->ActiveSelf()) cells.push_back(static_cast<Cell*>(item));
        return cells;
    }
    // The codes of every marked cell, row by row.
    std::vector<std::int32_t> Marked() const {
        std::vector<std::int32_t> codes;
        for (TableRow* row : Rows())
            for (Cell* cell : Cells(row))
                if (cell->p_isSelected()) codes.push_back(cell->p_bindItemData()->code);
        return codes;
    }
    // The first shown cell of an item code.
    Cell* CellOf(std::int32_t code) const {
        for (TableRow* row : Rows())
            for (Cell* cell : Cells(row))
                if (cell->p_bindItemData() && cell->p_bindItemData()->code == code) return cell;
        return nullptr;
    }

    BattleUiScene battle;
};

} // namespace startingset

} // namespace dwtest
