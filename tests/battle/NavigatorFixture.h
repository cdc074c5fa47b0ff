#pragma once
// The crafting navigator's sample tables (content/navigator/item.json and
// field.json) in a scenario session on the island (TARSEL), with the
// player's bag and worn items to fill. The tables' recipes:
//   Storm Cleaver 900001 = Edged Haft 900010 + Tempered Plate 900020
//   Edged Haft 900010 = Pocket Knife 900011 + Wood Haft 900012
//   Tempered Plate 900020 = Iron Scrap 900021 + Forge Coal 900022
//   Forge Coal 900022 = Charcoal 900031 + Charcoal 900031
//   Fire Bomb 900040 (a trap, stacks by 3) = Charcoal + Glass Bottle 900041
//   Charm Bracelet 900095 = Lucky Charm 900050 + Lucky Charm (lying nowhere)
//   on SEOUL only: Seoul Coat 900070 (epic) = Pocket Knife + Wood Haft,
//                  Scout Vest 900090 = Jump Boots 900080 (epic) + Pebble 900060
//   Dusk Edge I..III, Dusk Warden's Edge 900101..900104: a deep chain over
//   the Storm Cleaver (twice), the Fire Bomb, the Tempered Plate and the
//   Edged Haft.
// Areas: Pocket Knife in 1 (2) and 2 (1), Wood Haft in 3, Iron Scrap in 2
// (3) and 4, Charcoal in 5 (2), Glass Bottle in 1 and 6 (2), Seoul Coat and
// Pocket Knife in 101, Jump Boots and Wood Haft (2) in 102; Pebble in all 22
// island and 12 city areas, Sand in one fewer of each.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/Ingame.h"
#include "data/model/Inventory.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Json.h"
#include "tests/support/EmptyScene.h"

namespace navtest {

constexpr std::int32_t kStormCleaver = 900001, kEdgedHaft = 900010, kPocketKnife = 900011, kWoodHaft = 900012,
                       kTemperedPlate = 900020, kIronScrap = 900021, kForgeCoal = 900022, kCharcoal = 900031,
                       kFireBomb = 900040, kGlassBottle = 900041, kLuckyCharm = 900050, kPebble = 900060,
                       kSand = 900061, kSeoulCoat = 900070, kJumpBoots = 900080, kScoutVest = 900090,
                       kCharmBracelet = 900095, kDuskWardensEdge = 900104;

inline std::string NavigatorTable(const std::string& key) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/navigator/" + key + ".json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loads the tables into GameDB.
inline void LoadNavigatorTables() {
    auto items = std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(NavigatorTable("item")));
    GameDB::set_item(items);
    GameDB::set_fieldType(
        std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(NavigatorTable("field")), items.get()));
}

inline Duskwarden::Model::FieldItem Stack(std::int32_t code, std::int32_t quantity = 1) {
    Duskwarden::Model::FieldItem item;
    item.item = code;
    item.quantity = quantity;
    item.fieldItemCode = std::to_string(code) + "-" + std::to_string(quantity);
    return item;
}

class NavigatorSession : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        // The session's slots (the map and restriction step the area table reads).
        RegisterBattleSession();
        RegisterBattlePanels();
        LoadNavigatorTables();
        session = Ingame::InitScenario();
        OnMap(Duskwarden::Model::MapType::TARSEL);
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::Clear();
    }

    void OnMap(Duskwarden::Model::MapType map, int step = 0) {
        session->game->mapType = map;
        session->game->restrictionFieldStep = step;
    }
    void Close(std::vector<std::int32_t> areas) { session->game->restrictedFieldTypes = std::move(areas); }
    void Hold(std::int32_t code, std::int32_t quantity = 1) {
        session->player->inventory->FieldItems.push_back(Stack(code, quantity));
    }
    void Wear(std::int32_t code) {
        const ItemData& row = Row(code);
        Duskwarden::Model::FieldItem item = Stack(code);
        session->player->equipments->equips[row.itemTypeCode] = item;
    }
    std::vector<Duskwarden::Model::FieldItem> Held() const { return session->player->inventory->FieldItems; }
    const ItemData& Row(std::int32_t code) const { return GameDB::item()->Find(code); }

    pf::Engine engine;
    Ingame* session = nullptr;
};

} // namespace navtest
