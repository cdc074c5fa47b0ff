// What the character record reads of the tables once the data model has
// set dw::RecordGameTables: its class row, expedition unit, and the default
// starting set from the character table's first stat block and the item
// table's starting items of the current play mode's map.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/DataRegistration.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Character.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/data/SampleTable.h"

namespace {

using namespace Duskwarden::Model;
using Set = Character::StartingSet;

// The island has a starting weapon for punch, blunt, blade and bow and a
// chest armour; the city has a blade and no chest armour.
constexpr const char* kStartingItems = R"({"startingItems":[
    {"mtp":1,"itp":8,"wtp":2,"did":17000}, {"mtp":1,"itp":8,"wtp":1,"did":101101},
    {"mtp":1,"itp":2,"wtp":0,"did":22001}, {"mtp":1,"itp":8,"wtp":4,"did":12000},
    {"mtp":1,"itp":8,"wtp":7,"did":11000}, {"mtp":1,"itp":2,"wtp":0,"did":22045},
    {"mtp":2,"itp":8,"wtp":1,"did":101101}]})";

// RegisterData comes first because the record reaches the tables through what it sets up. The play
// mode belongs to the shared player object, so a case that changes it must set it back before it
// goes on with the island's rows.
class CharacterDBStartingSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterData();
        GameDB::set_character(
            std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(SampleTable("character"))));
        // The sample items with starting rows of this test's own.
        ItemDB::Model items = pf::FromJson<ItemDB::Model>(SampleTable("item"));
        // Only the starting rows are replaced. The item rows stay those of the sample, and the
        // model is moved into the table afterwards, so this has to happen before ItemDB is built.
        items.startingItems = pf::FromJson<ItemDB::Model>(kStartingItems).startingItems;
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
        // NORMAL leads to the map of type 1, which has six of the seven starting rows above; TEAM
        // leads to type 2 with its single blade.
        ZuPlayerInfo::Get().p_PlayMode = PlayMode::NORMAL;
    }

    // The record holds its class as a plain number, hence the cast. The other fields keep their
    // defaults, so the results below depend on the class, the tables and the play mode.
    static Character OfClass(ZuE_CharacterClass characterClass) {
        Character character;
        character.characterClass = static_cast<std::int32_t>(characterClass);
        return character;
    }

    dw::test::CapturedLog log; // holds the engine, whose reset drops the tables and the player
};

TEST_F(CharacterDBStartingSetTest, TheWeaponOfTheLeadingMasteryAndTheFirstChestArmour) {
    const struct {
        ZuE_CharacterClass characterClass;
        Set expected;
        const char* why;
    } cases[] = {
        {ZuE_CharacterClass::Zividu, {101101, 22001}, "blade leads"},
        {ZuE_CharacterClass::Zahir, {12000, 22001}, "blade and blunt tie at 40: blunt comes first"},
        {ZuE_CharacterClass::Eva, {11000, 22001}, "Eva takes punch whatever her bow and gun"},
        {ZuE_CharacterClass::Vivodu, {0, 22001}, "Vivodu never takes a weapon"},
        {ZuE_CharacterClass::Cathy, {0, 22001}, "no starting weapon for throw on the island"},
        {ZuE_CharacterClass::Rurad, {0, 22001}, "no starting weapon for stab here"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The sevens are stale values: a weapon that is not found must be written as 0, not left
        // as it was.
        Set set{7, 7};
        // A missing weapon is not a failure. Vivodu, Cathy and Rurad still get true with {0,
        // 22001}, because the chest armour was found. Of the two chest rows, 22001 stands before
        // 22045 and wins.
        EXPECT_TRUE(OfClass(c.characterClass).TryGetDefaultStartingItem(set));
        EXPECT_EQ(set, c.expected);
    }
}

TEST_F(CharacterDBStartingSetTest, NothingWithoutAClassRowStartingItemsOrItemTable) {
    Set set{7, 7};
    EXPECT_FALSE(OfClass(ZuE_CharacterClass::Aya).TryGetDefaultStartingItem(set)) << "no row for Aya";
    // A failed call also clears the set, so the caller cannot go on with the old {7, 7}.
    EXPECT_EQ(set, (Set{0, 0}));

    ZuPlayerInfo::Get().p_PlayMode = PlayMode::TEAM;
    // The city has the blade but no chest row, so the armour stays 0 while the weapon is still
    // given.
    EXPECT_EQ(OfClass(ZuE_CharacterClass::Zividu).GetDefaultStartingItem(), (Set{101101, 0})) << "the city's rows";
    ZuPlayerInfo::Get().p_PlayMode = PlayMode::NONE;
    EXPECT_FALSE(OfClass(ZuE_CharacterClass::Zividu).TryGetDefaultStartingItem(set)) << "no map";

    // The mode goes back to one that has a map, so the next failure can come only from the missing
    // item table.
    ZuPlayerInfo::Get().p_PlayMode = PlayMode::NORMAL;
    GameDB::set_item(nullptr);
    EXPECT_FALSE(OfClass(ZuE_CharacterClass::Zividu).TryGetDefaultStartingItem(set));
}

TEST_F(CharacterDBStartingSetTest, EvaRefusesTheRangedWeaponRowsOfTheItemTable) {
    const ItemDB& items = *GameDB::item();
    ItemDB::StartingItems rows;
    // The rows come back in their order in the JSON, which the indices below depend on: 0 is the
    // bow, 1 the blade, 2 the first chest armour.
    ASSERT_TRUE(items.TryGetStartingItem(MapType::TARSEL, rows));
    ASSERT_EQ(rows.size(), 6u);
    const Character eva = OfClass(ZuE_CharacterClass::Eva);
    EXPECT_FALSE(eva.IsValidStartingSetItemType(*rows[0])) << "bow";
    EXPECT_TRUE(eva.IsValidStartingSetItemType(*rows[1])) << "blade";
    EXPECT_TRUE(eva.IsValidStartingSetItemType(*rows[2])) << "chest armour";
    // The bow row that Eva refuses is valid for Zividu, so the refusal depends on the class and
    // not on the row.
    EXPECT_TRUE(OfClass(ZuE_CharacterClass::Zividu).IsValidStartingSetItemType(*rows[0]));
}

TEST_F(CharacterDBStartingSetTest, TheRecordFindsItsRowsInTheTables) {
    GameDB::set_expeditionUnit(
        std::make_shared<ExpeditionUnitDB>(pf::FromJson<ExpeditionUnitDB::Model>(SampleTable("expeditionUnit"))));
    Character character = pf::FromJson<Character>(R"({"cls":1,"crd":2,"ast":102})");
    ASSERT_NE(character.CharData(), nullptr);
    // The same address means the record hands out the table's own row, not a copy. The pointer
    // must not outlive the table.
    EXPECT_EQ(character.CharData(), GameDB::character()->Find(1));
    const ExpeditionUnitData* unit = character.GetExpeditionUnitData();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->unitGrade, 202);
    // The unit is looked up from the record's current grade on each call. The sample has no unit
    // for this class at five stars, so the earlier result must not come back.
    character.characterGrade = CharacterGrade::FIVE_STAR;
    EXPECT_EQ(character.GetExpeditionUnitData(), nullptr);

    // Changing the class after a successful lookup shows that CharData does not keep its first
    // result.
    character.characterClass = 11;
    log.Clear();
    EXPECT_EQ(character.CharData(), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[CharacterDB.Find data is null] characterCode = 11"});
}

} // namespace
