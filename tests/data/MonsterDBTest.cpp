// The monster table on its sample rows: decoding, the rows left out for
// undefined values, unknown areas or unknown items, lookups by class and map
// or play mode, texts, textures and crops, and the appearance log line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/MonsterDB.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Json.h"
#include "platform/lib/Random.h"
#include "tests/support/CapturedLog.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;

// Reduces the found rows to their codes, keeping their order, so a lookup can be compared with a
// short list. The pointers must not be null.
std::vector<std::int32_t> Codes(const std::vector<const MonsterData*>& rows) {
    std::vector<std::int32_t> codes;
    for (const MonsterData* row : rows) codes.push_back(row->code);
    return codes;
}

// Decodes a single row without building a table, so none of the table's checks apply. Tests use it
// for rows that a table would refuse.
MonsterData Row(const std::string& json) { return pf::FromJson<MonsterData>(json); }

// Always the same 64 bits: the low half of a range, or the high half.
class FixedRandom : public pf::Random {
public:
    explicit FixedRandom(std::uint64_t bits) : bits_(bits) {}
    std::uint64_t NextUInt64() override { return bits_; }

private:
    std::uint64_t bits_;
};
// A quarter and three quarters of the 64-bit range: the middle of the lower and the upper half, so
// a draw between two choices lands clearly on the first or the second.
constexpr std::uint64_t kLow = 1ull << 62;
constexpr std::uint64_t kHigh = 3ull << 62;

class MonsterDBTest : public ::testing::Test {
protected:
    // The order matters: the area table is built with the items, and the monster table with both,
    // because it checks its rows against them. The log is cleared just before the last step, so
    // what it holds afterwards is about the monster rows alone.
    void SetUp() override {
        items = std::make_unique<ItemDB>(pf::FromJson<ItemDB::Model>(SampleTable("item")));
        fields = std::make_unique<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(SampleTable("field")), items.get());
        log.Clear(); // the item rows look their texts up, which the tests do not set
        table = std::make_unique<MonsterDB>(pf::FromJson<MonsterDB::Model>(SampleTable("monster")), fields.get(),
                                            items.get());
    }
    // The texts, the random generator and GameDB are shared by the whole program. Passing null
    // takes the fixed generator away again.
    void TearDown() override {
        LocalizationDB::ResetForTests();
        pf::EngineRandom::SetGenerator(nullptr);
        GameDB::Clear();
    }

    // Builds a table from the given rows with the same area and item checks as the sample table.
    MonsterDB Built(const std::string& monstersJson) {
        return MonsterDB(pf::FromJson<MonsterDB::Model>(R"({"monsters":)" + monstersJson + "}"), fields.get(),
                         items.get());
    }

    dw::test::CapturedLog log; // holds the engine, whose reset empties the core's slots
    // Members are destroyed in reverse order, so the monster table goes before the two tables
    // whose raw pointers it was given.
    std::unique_ptr<ItemDB> items;
    std::unique_ptr<FieldTypeDB> fields;
    std::unique_ptr<MonsterDB> table;
};

TEST_F(MonsterDBTest, SampleRowsDecodeUnderTheShortKeys) {
    EXPECT_TRUE(log.Errors().empty()) << "every sample row is whole";
    const MonsterData* bear = table->Find(7, MapType::TARSEL);
    ASSERT_NE(bear, nullptr);
    EXPECT_EQ(bear->code, 7);
    EXPECT_EQ(bear->appearFieldTypes, (std::vector<std::int32_t>{11, 21}));
    EXPECT_EQ(bear->fixedDropItem, (std::vector<std::int32_t>{101201, 601101}));
    EXPECT_EQ(bear->health, 1500);
    EXPECT_EQ(bear->attack, 90);
    EXPECT_EQ(bear->defence, 30);
    EXPECT_EQ(bear->expContribution, 150);
    EXPECT_EQ(bear->initialIntervalSeconds, 400);
    EXPECT_EQ(bear->regenIntervalSeconds, 300);
    EXPECT_EQ(bear->monsterWeaponType, MonsterWeaponType::Claw);
    EXPECT_EQ(bear->defaultDamage, 60);
    EXPECT_EQ(bear->supplyBoxTypes, (std::vector<SupplyBoxType>{SupplyBoxType::OFFENSIVE_BOX,
                                                                 SupplyBoxType::DEFENSIVE_BOX}));

    // Null lists and a null number keep their defaults, and the unknown key "zzz" is skipped even
    // with an object as its value.
    const MonsterData bare = Row(R"({"cod":9,"aft":null,"sbt":null,"hlt":null,"zzz":{}})");
    EXPECT_EQ(bare.code, 9);
    EXPECT_TRUE(bare.appearFieldTypes.empty());
    EXPECT_TRUE(bare.supplyBoxTypes.empty());
    EXPECT_EQ(bare.health, 0);
    EXPECT_EQ(bare.monsterWeaponType, MonsterWeaponType::None);

    // A table without rows still answers: null for a lookup and 0 for the interval.
    const MonsterDB empty;
    EXPECT_EQ(empty.Find(1, MapType::TARSEL), nullptr);
    EXPECT_EQ(empty.GetInitialIntervalCount(1), 0);
}

// Each faulty row is built together with a valid one. Only the faulty row may go, with a single
// error that names its code and the value at fault.
TEST_F(MonsterDBTest, RowsWithUndefinedValuesUnknownAreasOrUnknownItemsAreLeftOut) {
    const std::pair<const char*, const char*> bad[] = {
        {R"({"cod":20,"mtp":1,"msc":11})", "monsterClass"},
        {R"({"cod":21,"mtp":5,"msc":1})", "mapType"},
        {R"({"cod":22,"mtp":1,"msc":1,"mwt":5})", "monsterWeaponType"},
        {R"({"cod":23,"mtp":1,"msc":1,"sbt":[1,117]})", "supplyBoxTypes"},
        {R"({"cod":24,"mtp":1,"msc":1,"aft":[1,5]})", "area 5"},
        {R"({"cod":25,"mtp":1,"msc":1,"fdi":[401101,999999]})", "item 999999"},
    };
    for (const auto& [json, named] : bad) {
        SCOPED_TRACE(json);
        log.Clear();
        const MonsterDB built = Built(std::string("[") + json + R"(,{"cod":30,"mtp":1,"msc":2,"aft":[1]}])");
        ASSERT_EQ(built.monsters().size(), 1u);
        EXPECT_EQ(built.monsters()[0].code, 30);
        // The surviving row has class 2, which none of the faulty rows uses, so a search for the
        // faulty row's class must come back empty.
        EXPECT_EQ(built.FindClass(Row(json).monsterClass), (std::vector<const MonsterData*>{}));
        const std::vector<std::string> errors = log.Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("[MonsterDB]"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("cod " + std::to_string(Row(json).code)), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(named), std::string::npos) << errors[0];
    }

    // Without the other tables nothing of theirs is checked.
    log.Clear();
    // Area 5 and item 999999 both cost a row its place above. With null for both tables the same
    // values are accepted without an error.
    const MonsterDB unchecked(pf::FromJson<MonsterDB::Model>(R"({"monsters":[{"cod":1,"mtp":1,"msc":1,"aft":[5],)"
                                                             R"("fdi":[999999]}]})"),
                              nullptr, nullptr);
    EXPECT_EQ(unchecked.monsters().size(), 1u);
    EXPECT_TRUE(log.Errors().empty());
    // The model constructor checks against GameDB's tables as they stand.
    GameDB::set_fieldType(std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(SampleTable("field")),
                                                        nullptr));
    // No tables are passed here, yet area 5 is refused again, because the area table was put into
    // GameDB just before.
    const MonsterDB checked(pf::FromJson<MonsterDB::Model>(R"({"monsters":[{"cod":1,"mtp":1,"msc":1,"aft":[5]}]})"));
    EXPECT_TRUE(checked.monsters().empty());
}

TEST_F(MonsterDBTest, LookupsByClassMapAndPlayMode) {
    using V = std::vector<std::int32_t>;
    // Class 1 has a row on each of two maps, codes 1 and 3, so the class alone does not identify a
    // row and the map decides.
    EXPECT_EQ(table->Find(1, MapType::TARSEL)->code, 1);
    EXPECT_EQ(table->Find(1, MapType::SEOUL)->code, 3);
    EXPECT_EQ(table->Find(1, MapType::EXPEDITION), nullptr);
    EXPECT_EQ(table->Find(1, PlayMode::TEAM)->code, 3) << "team modes play on the second map";
    EXPECT_EQ(table->Find(1, PlayMode::TEAM_PRIVATE)->code, 3);
    EXPECT_EQ(table->Find(1, PlayMode::RANK)->code, 1);
    EXPECT_EQ(table->Find(1, PlayMode::NONE)->code, 1) << "every other mode is the island";
    // Class 2 exists only on the first map. The lookup does not fall back to it for a team mode.
    EXPECT_EQ(table->Find(2, PlayMode::TEAM), nullptr);
    EXPECT_EQ(table->Find(99, MapType::TARSEL), nullptr);

    EXPECT_EQ(Codes(table->FindClass(1)), (V{1, 3}));
    EXPECT_EQ(Codes(table->FindClass(51)), (V{51}));
    EXPECT_TRUE(table->FindClass(8).empty());
    EXPECT_EQ(Codes(table->FindClassAll(MapType::TARSEL)), (V{1, 2, 7}));
    EXPECT_EQ(Codes(table->FindClassAll(MapType::SEOUL)), (V{3, 51}));
    // ALL is compared like any other map value and is no wildcard: no row carries it, so nothing
    // is found.
    EXPECT_TRUE(table->FindClassAll(MapType::ALL).empty());

    // First appearance in 180-second steps.
    EXPECT_EQ(table->GetInitialIntervalCount(7), 2) << "400 seconds";
    EXPECT_EQ(table->GetInitialIntervalCount(2), 1) << "180 seconds";
    EXPECT_EQ(table->GetInitialIntervalCount(1), 0) << "60 seconds; the first row of the class answers";
    EXPECT_EQ(table->GetInitialIntervalCount(8), 0) << "no row";
    // One second short of a full step does not count: 179 gives 0 and 359 gives 1.
    const MonsterDB edge = Built(R"([{"cod":40,"mtp":1,"msc":4,"iis":179},{"cod":41,"mtp":1,"msc":5,"iis":359}])");
    EXPECT_EQ(edge.GetInitialIntervalCount(4), 0);
    EXPECT_EQ(edge.GetInitialIntervalCount(5), 1);
}

TEST_F(MonsterDBTest, TextsByClassWeaponPlaceAndSupplyBoxes) {
    const std::pair<const char*, const char*> texts[] = {
        {"Concept/Monster_Name/BEAR", "Bear"},
        {"Concept/Monster_Desc/BEAR", "Big and angry"},
        {"Game_Event/Monster_WatchWord/BEAR", "Growl"},
        {"Game_Event/Monster/Claw", "Claw"},
        {"Lobby_LUI/Common/None", "None"},
        {"Concept/Map_Name/LABORATORY", "Laboratory"},
        {"Concept/Map_Name/SANDY_BEACH", "Beach"},
        {"등장후 일정 시간마다 랜덤한 위치로 이동", "Moves about"},
        {"MonsterView/Item/OFFENSIVE_BOX", "Attack box"},
        {"MonsterView/Item/DEFENSIVE_BOX", "Guard box"},
    };
    // The keys are built from enum names such as BEAR, Claw or OFFENSIVE_BOX, so renaming an enum
    // value would also change which text is found.
    for (const auto& [key, text] : texts) LocalizationDB::localData.Set(key, text);
    // A row holds only area numbers and looks their names up through GameDB. The fixture's own
    // area table is not there, so one has to be set.
    GameDB::set_fieldType(std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(SampleTable("field")),
                                                        nullptr));

    const MonsterData& bear = *table->Find(7, MapType::TARSEL);
    EXPECT_EQ(bear.GetName(), "Bear");
    EXPECT_EQ(bear.GetDesc(), "Big and angry");
    EXPECT_EQ(bear.GetWatchword(), "Growl");
    EXPECT_EQ(bear.GetWeaponName(), "Claw");
    // The areas 11 and 21 are named in the order of the row and joined with a comma and a space.
    EXPECT_EQ(bear.monsterPlaceDesc(), "Laboratory, Beach");
    EXPECT_EQ(bear.GetRandomItemDesc(), "Attack box, Guard box");
    EXPECT_EQ(table->GetName(7), "Bear");
    EXPECT_EQ(table->GetDesc(7), "Big and angry");
    // A class without a row gives an empty text, so callers of the table need no null check here.
    EXPECT_EQ(table->GetName(8), "");
    EXPECT_EQ(table->GetDesc(8), "");

    const MonsterData& osprey = *table->Find(2, MapType::TARSEL);
    EXPECT_EQ(osprey.monsterPlaceDesc(), "Moves about") << "no areas: it moves at random";
    EXPECT_EQ(osprey.GetRandomItemDesc(), "");
    // Weapon 0 takes the shared "None" text of the lobby and not one under the monster keys.
    EXPECT_EQ(Row(R"({"mwt":0})").GetWeaponName(), "None");
    // An area without row gives an empty name in its place.
    EXPECT_EQ(Row(R"({"aft":[11,5,21]})").monsterPlaceDesc(), "Laboratory, , Beach");
}

TEST_F(MonsterDBTest, TexturesUseTheBaseClassCodeAndCropsByClass) {
    std::vector<std::string> loaded;
    pf::Texture2D* picture = pf::Texture2D::Create(1, 1);
    // Records each requested name and returns the same texture for all. The lambda refers to
    // locals of this test, so nothing may load through it once the test body has ended.
    dwtest::CoreRoles().Resources().loadTexture = [&](const std::string& name, bool) -> pf::Texture* {
        loaded.push_back(name);
        return picture;
    };
    // Class 51 is a second variant of class 1 and shares its pictures: the file number is 51 - 50
    // = 1, padded to three digits.
    const MonsterData& crow2 = *table->Find(51, MapType::SEOUL);
    EXPECT_EQ(crow2.GetProfileTexture(), picture);
    EXPECT_EQ(crow2.GetFullTexture(), picture);
    EXPECT_EQ(crow2.GetEventStatTexture(), picture);
    EXPECT_EQ(loaded, (std::vector<std::string>{"MobProfile_001", "MobFull_001", "Fx_Event_Attack_MobProfile_001"}));

    // 57 is reduced to 7 like 51 to 1, while 50 and 58, just outside, keep their own number.
    // Shorter numbers are padded to three digits and 1234 keeps all four.
    const std::pair<int, const char*> codes[] = {{1, "MobProfile_001"},   {57, "MobProfile_007"},
                                                 {9, "MobProfile_009"},   {10, "MobProfile_010"},
                                                 {58, "MobProfile_058"},  {50, "MobProfile_050"},
                                                 {1234, "MobProfile_1234"}, {0, "MobProfile_000"}};
    for (const auto& [monsterClass, name] : codes) {
        loaded.clear();
        Row(R"({"msc":)" + std::to_string(monsterClass) + "}").GetProfileTexture();
        EXPECT_EQ(loaded, std::vector<std::string>{name}) << monsterClass;
    }

    loaded.clear();
    // Asked by class, the table finds the row and passes the request on to it; a class without a
    // row gives null.
    EXPECT_EQ(table->GetProfileTexture(7), picture);
    EXPECT_EQ(table->GetFullTexture(7), picture);
    EXPECT_EQ(loaded, (std::vector<std::string>{"MobProfile_007", "MobFull_007"}));
    EXPECT_EQ(table->GetProfileTexture(8), nullptr);
    EXPECT_EQ(table->GetFullTexture(8), nullptr);

    struct Crop {
        int monsterClass;
        pf::Rect rect;
    };
    // Classes 1 to 9 each have their own crop, and the others get an empty one. Unlike the
    // pictures, the crop does not reduce the class first: 51 gets zeros and not the crop of class
    // 1.
    const Crop crops[] = {
        {1, {0.21f, 0.24f, 0.576f, 0.7f}}, {2, {0.25f, 0.28f, 0.576f, 0.7f}}, {3, {0.24f, 0.2f, 0.576f, 0.7f}},
        {4, {0.21f, 0.28f, 0.576f, 0.7f}}, {5, {0.1f, 0.1f, 0.776f, 0.9f}},   {6, {0.27f, 0.26f, 0.576f, 0.7f}},
        {7, {0.1f, 0.2f, 0.676f, 0.8f}},   {8, {0.26f, 0.24f, 0.576f, 0.7f}}, {9, {0.21f, 0.3f, 0.576f, 0.7f}},
        {0, {0.f, 0.f, 0.f, 0.f}},         {10, {0.f, 0.f, 0.f, 0.f}},        {51, {0.f, 0.f, 0.f, 0.f}},
    };
    for (const Crop& c : crops) {
        const pf::Rect got = Row(R"({"msc":)" + std::to_string(c.monsterClass) + "}").GetTextureUVRect();
        // Floats are compared exactly here, which works because a crop is a set of fixed values;
        // one that came out of a calculation could differ in the last bit.
        EXPECT_EQ(got.x, c.rect.x) << c.monsterClass;
        EXPECT_EQ(got.y, c.rect.y) << c.monsterClass;
        EXPECT_EQ(got.width, c.rect.width) << c.monsterClass;
        EXPECT_EQ(got.height, c.rect.height) << c.monsterClass;
    }
}

TEST_F(MonsterDBTest, TheAppearanceLogDrawsOneOfTwoLinesForBirdsAndMammals) {
    const std::pair<const char*, const char*> texts[] = {
        {"actionlog/notice/wild_animal_appearance/birds_1", "Birds one"},
        {"actionlog/notice/wild_animal_appearance/birds_2", "Birds two"},
        {"actionlog/notice/wild_animal_appearance/mammals_1", "Mammals one"},
    };
    // The second mammal line is left without a text, so drawing it must give an empty string.
    for (const auto& [key, text] : texts) LocalizationDB::localData.Set(key, text);
    struct Case {
        MonsterClass monster;
        std::uint64_t bits;
        const char* text;
    };
    // Low bits draw the line ending in _1 and high bits the one ending in _2. The last four
    // monsters use low bits, for which both groups have a text, so their empty result means that
    // they belong to neither group.
    const Case cases[] = {
        {MonsterClass::CROW, kLow, "Birds one"},      {MonsterClass::BAT, kHigh, "Birds two"},
        {MonsterClass::OSPREY, kHigh, "Birds two"},   {MonsterClass::HUNTING_DOG, kLow, "Mammals one"},
        {MonsterClass::BEAR, kLow, "Mammals one"},    {MonsterClass::GORILLA, kHigh, ""}, // no text for _2
        {MonsterClass::BLOOD_HOUND, kHigh, ""},       {MonsterClass::CROW2, kLow, ""},
        {MonsterClass::BEAR2, kLow, ""},              {MonsterClass::RERIZAZID, kLow, ""},
        {MonsterClass::NONE, kLow, ""},
    };
    for (const Case& c : cases) {
        // A new generator is set for each case and the engine takes ownership of it, replacing the
        // one before.
        pf::EngineRandom::SetGenerator(std::make_unique<FixedRandom>(c.bits));
        EXPECT_EQ(MonsterActionLog::GetMonsterGenActionLog(c.monster), c.text)
            << PfEnumTable(c.monster).ToString(c.monster);
    }
}

} // namespace
