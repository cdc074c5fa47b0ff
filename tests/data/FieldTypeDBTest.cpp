// The area table on its sample rows (with the sample item table): decoding,
// the rows left out for undefined values, missing neighbours or unknown
// items, area lookups and pictures, placed items with their cache and sort,
// restricted-area durations per play mode, and the crafting navigator's
// scores during a match.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "tests/support/BattleSessionDouble.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;

// Copies codes in the order given and keeps duplicates, so a comparison checks order as well as
// content; the area lists below rely on this, since code 23 can come up twice. Each pointer is
// dereferenced, so the list must hold no null.
std::vector<std::int32_t> Codes(const std::vector<const FieldTypeData*>& rows) {
    std::vector<std::int32_t> codes;
    for (const FieldTypeData* row : rows) codes.push_back(row->code);
    return codes;
}

// Reads the entries vector as it stands instead of going through AtIndex, so the pairs appear in
// whatever order the answer holds them at that moment.
std::vector<std::pair<std::int32_t, std::int32_t>> Entries(const PlacedItemData& answer) {
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    for (const PlacedItemData::Entry& entry : answer.entries) out.emplace_back(entry.fieldTypeCode, entry.count);
    return out;
}

// Flattens an ordered map into a vector, so that EXPECT_EQ compares the order of the keys too,
// which comparing lookups one by one would miss.
template <class K, class V>
std::vector<std::pair<K, V>> Pairs(const pf::OrderedMap<K, V>& map) {
    std::vector<std::pair<K, V>> out;
    for (const auto& [key, value] : map) out.emplace_back(key, value);
    return out;
}

class FieldTypeDBTest : public ::testing::Test {
protected:
    // Items come first because the field table is built with a pointer to them. The log is cleared
    // between the two steps, so whatever it holds when a test begins was logged while the field
    // table was built.
    void SetUp() override {
        items = std::make_unique<ItemDB>(pf::FromJson<ItemDB::Model>(SampleTable("item")));
        log.Clear(); // the item rows look their texts up, which the tests do not set
        table = std::make_unique<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(SampleTable("field")), items.get());
    }
    // The texts, the session double and GameDB outlive the fixture object, so a test that sets
    // them would otherwise leak its values into the next one. This runs before the members are
    // destroyed.
    void TearDown() override {
        LocalizationDB::ResetForTests();
        // Assigning a fresh value drops every hook that Match installed, so no later test finds
        // itself inside a running match.
        dwtest::BattleSession() = {};
        GameDB::Clear();
    }

    // Returns the address of the row inside the fixture's item table. The need and value maps are
    // keyed by such pointers, so a row of the same code from another ItemDB would be a different
    // key.
    const ItemData* Item(std::int32_t code) const { return &items->Find(code); }

    // fieldsJson must be a whole JSON array, brackets included, since it is pasted in as the value
    // of "fields". Only that key is given, so such a table has no restricted-area times of its
    // own. A null withItems turns the item check off.
    FieldTypeDB Built(const std::string& fieldsJson, const ItemDB* withItems) {
        return FieldTypeDB(pf::FromJson<FieldTypeDB::Model>(R"({"fields":)" + fieldsJson + "}"), withItems);
    }

    // A running match on that map at that restricted-area step.
    void Match(MapType map, int step) {
        // The session double is shared state: scoring calls made after this see the new map and
        // step. The hooks run after this function has returned, which is why they capture map and
        // step by value; a reference would dangle.
        dwtest::BattleSessionDouble& ingame = dwtest::BattleSession();
        ingame.sessionExists = [] { return true; };
        ingame.mapType = [map] { return map; };
        ingame.restrictionFieldStep = [step] { return step; };
    }

    dw::test::CapturedLog log; // holds the engine, whose reset empties the core's slots
    // Declared before the table because members are destroyed in reverse order: the table goes
    // first, while the item rows it was built with still exist.
    std::unique_ptr<ItemDB> items;
    std::unique_ptr<FieldTypeDB> table;
};

TEST_F(FieldTypeDBTest, SampleRowsDecodeUnderTheShortKeys) {
    // Works only because SetUp cleared the log after loading the items; their missing texts would
    // otherwise show up here as errors.
    EXPECT_TRUE(log.Errors().empty()) << "every sample row is whole";
    const FieldTypeData* harbor = table->Find(1);
    ASSERT_NE(harbor, nullptr);
    EXPECT_EQ(harbor->mapType, MapType::TARSEL);
    EXPECT_EQ(Pairs(harbor->fixedItems),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{101101, 2}, {401101, 5}, {61001, 3}}));
    EXPECT_EQ(harbor->nearField, (std::vector<std::int32_t>{2, 21}));
    EXPECT_EQ(harbor->fieldProperties, (std::vector<FieldProperty>{FieldProperty::RESTRICT_ABLE,
                                                                   FieldProperty::FISH_ABLE}));
    EXPECT_EQ(harbor->SkillPanelPositionX, -120.0f);
    EXPECT_EQ(harbor->SkillPanelPositionY, 85.5f);
    // ASSERT rather than EXPECT, because the lines below index element 0 and must not run on an
    // empty list.
    ASSERT_EQ(table->restrictFieldTimes().size(), 3u);
    EXPECT_EQ(table->restrictFieldTimes()[0].step, 1);
    EXPECT_EQ(table->restrictFieldTimes()[0].tarselDuration, 180);
    EXPECT_EQ(table->restrictFieldTimes()[0].seoulDuration, 150);

    // A null list decodes as an empty one, and an absent "mtp" leaves the map at NONE, so a sparse
    // row decodes without failing. Whether such a row may stay in a table is decided later, when
    // the table is built.
    const FieldTypeData bare = pf::FromJson<FieldTypeData>(R"({"cod":5,"fit":null,"nfd":null,"cntx":null,"x":1})");
    EXPECT_EQ(bare.code, 5);
    EXPECT_EQ(bare.mapType, MapType::NONE);
    EXPECT_TRUE(bare.fixedItems.empty());
    EXPECT_TRUE(bare.nearField.empty());
    EXPECT_EQ(bare.SkillPanelPositionX, 0.f);

    const NearField near = pf::FromJson<NearField>(R"({"cod":4,"nfd":[3,5]})");
    EXPECT_EQ(near.code, 4);
    EXPECT_EQ(near.nearField, (std::vector<std::int32_t>{3, 5}));

    // A default-built table answers instead of crashing, but in two ways: Find gives null, while
    // the placed-item lookup gives a real object with no entries, so callers may dereference the
    // second without a check.
    const FieldTypeDB empty;
    EXPECT_EQ(empty.Find(1), nullptr);
    EXPECT_EQ(empty.FindPlacedItemData(MapType::TARSEL, 401101)->Count(), 0);
    EXPECT_TRUE(empty.FindAll(MapType::TARSEL, false).empty());
}

TEST_F(FieldTypeDBTest, RowsWithUndefinedValuesMissingNeighboursOrUnknownItemsAreLeftOut) {
    // Each row is paired with a word its log line must contain: the field's name for an undefined
    // value, or the offending number for a missing neighbour or unknown item. In the neighbour
    // case 1 exists, as the good row added below, so only 999 is at fault.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"cod":25,"mtp":1})", "code"},
        {R"({"cod":3,"mtp":4})", "mapType"},
        {R"({"cod":3,"mtp":1,"fpr":[2,5]})", "fieldProperties"},
        {R"({"cod":3,"mtp":1,"nfd":[1,999]})", "999"},
        {R"({"cod":3,"mtp":1,"fit":{"401101":1,"555555":2}})", "555555"},
    };
    for (const auto& [json, named] : bad) {
        SCOPED_TRACE(json);
        log.Clear();
        // Decoding the row alone succeeds even for a bad one, because the checks belong to the
        // table's constructor. That lets the test take the code from the row itself.
        const std::int32_t code = pf::FromJson<FieldTypeData>(json).code;
        // The good row names the bad one as its neighbour. For the first case it is
        // {"cod":1,"mtp":1,"nfd":[25]}: area 25 is dropped, yet area 1 stays, so leaving a row out
        // does not cascade to those that point at it.
        const std::string good = R"({"cod":1,"mtp":1,"nfd":[)" + std::to_string(code) + "]},";
        const FieldTypeDB built = Built("[" + good + json + "]", items.get());
        ASSERT_EQ(built.fields().size(), 1u);
        EXPECT_EQ(built.fields()[0].code, 1) << "the neighbour that was left out does not take this one along";
        EXPECT_EQ(built.Find(code), nullptr);
        EXPECT_EQ(built.GetFieldName(code), "");
        const std::vector<std::string> errors = log.Errors();
        // Exactly one error: the row left out is reported, and the good row that still points at
        // it adds none.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("[FieldTypeDB]"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("cod " + std::to_string(code)), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(named), std::string::npos) << errors[0];
    }

    // Without an item table the items are not checked.
    log.Clear();
    const FieldTypeDB unchecked = Built(R"([{"cod":3,"mtp":1,"fit":{"555555":2}}])", nullptr);
    EXPECT_NE(unchecked.Find(3), nullptr);
    EXPECT_TRUE(log.Errors().empty());
    // The model constructor checks against GameDB's item table as it stands.
    GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(SampleTable("item"))));
    log.Clear();
    const FieldTypeDB checked(pf::FromJson<FieldTypeDB::Model>(R"({"fields":[{"cod":3,"mtp":1,"fit":{"555555":2}}]})"));
    EXPECT_EQ(checked.Find(3), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(FieldTypeDBTest, AreasByMapEndWithThePrisonCampUnlessItIsExcepted) {
    using V = std::vector<std::int32_t>;
    // The flag does not filter the camp's own row: 23 lies on this map and stays in the list. It
    // only stops the extra camp that is otherwise appended, which is why the next call ends in 23
    // twice.
    EXPECT_EQ(Codes(table->FindAllByMapType(MapType::TARSEL, true)), (V{1, 2, 4, 7, 11, 15, 17, 18, 21, 22, 23}));
    EXPECT_EQ(Codes(table->FindAllByMapType(MapType::TARSEL, false)), (V{1, 2, 4, 7, 11, 15, 17, 18, 21, 22, 23, 23}));
    // The camp is not a row of this map, so here it comes from the append alone and shows up once.
    EXPECT_EQ(Codes(table->FindAll(MapType::SEOUL, false)), (V{101, 102, 23}));
    EXPECT_EQ(Codes(table->FindAll(MapType::SEOUL, true)), (V{101, 102}));
    // The sample's expedition areas (the map's 22, 201 to 222), then the camp.
    V expedition;
    for (std::int32_t code = 201; code <= 222; ++code) expedition.push_back(code);
    expedition.push_back(23);
    EXPECT_EQ(Codes(table->FindAll(MapType::EXPEDITION, false)), expedition);
    // With no camp row in the table nothing is appended. A null in its place would crash Codes,
    // which dereferences every element.
    const FieldTypeDB noCamp = Built(R"([{"cod":1,"mtp":1}])", nullptr);
    EXPECT_EQ(Codes(noCamp.FindAll(MapType::TARSEL, false)), (V{1}));

    EXPECT_EQ(table->GetMapCode(101), "SS4");
    EXPECT_EQ(table->GetMapCode(5), "") << "no such area";
    EXPECT_TRUE(table->HaveMinimap(1));
    EXPECT_FALSE(table->HaveMinimap(23));
    EXPECT_FALSE(table->HaveMinimap(5));
}

TEST_F(FieldTypeDBTest, PictureCodesAndAreaProperties) {
    // The rows below carry a code and nothing else, so the picture code depends on the code alone.
    // Codes 200 higher share a picture: 201 gives A1 like 1, and 223 gives S1 like 23. The ranges
    // have holes, though: 224 gives nothing although 24 gives SR2, and 113 is empty between SP1
    // and SR3.
    const std::pair<int, const char*> codes[] = {
        {1, "A1"},     {8, "B8"},     {12, "C6"},  {16, "D5"},  {22, "F8"},  {23, "S1"},  {24, "SR2"},
        {201, "A1"},   {211, "C4"},   {223, "S1"}, {224, ""},   {101, "SS4"}, {112, "SP1"}, {113, ""},
        {114, "SR3"},  {115, ""},     {200, ""},   {0, ""},     {250, ""},   {25, ""},    {100, ""},
    };
    for (const auto& [code, mapCode] : codes) {
        FieldTypeData row;
        row.code = code;
        EXPECT_EQ(row.MapCode(), mapCode) << code;
    }

    struct Case {
        int code;
        bool rizErad, night, minimap;
    };
    // 223 has the same picture code as 23 but none of its special treatment: it is not RizErad,
    // and it has both a night and a minimap. Code 0, an unset row, counts as having a night but no
    // minimap.
    const Case cases[] = {{0, false, true, false}, {1, false, true, true}, {11, false, false, true},
                          {23, true, false, false}, {223, false, true, true}};
    for (const Case& c : cases) {
        FieldTypeData row;
        row.code = c.code;
        EXPECT_EQ(row.IsRizErad(), c.rizErad) << c.code;
        EXPECT_EQ(row.IsHavingNight(), c.night) << c.code;
        EXPECT_EQ(row.HaveMinimap(), c.minimap) << c.code;
    }

    // Swimming and fishing come from a row's fieldProperties, not from its code, so these need
    // decoded rows. Area 1 lists FISH_ABLE among its properties and no swimming, hence false then
    // true for it.
    EXPECT_TRUE(table->Find(21)->EnableSwim());
    EXPECT_TRUE(table->Find(21)->EnableFishing());
    EXPECT_FALSE(table->Find(1)->EnableSwim());
    EXPECT_TRUE(table->Find(1)->EnableFishing());
    EXPECT_FALSE(table->Find(11)->EnableSwim());
    EXPECT_FALSE(table->Find(11)->EnableFishing());
}

TEST_F(FieldTypeDBTest, NamesAndPicturesOfAnArea) {
    // Both names end in the same HARBOR suffix and differ only in the prefix, so setting two
    // different texts shows that Name and NaviName do not read each other's key.
    LocalizationDB::localData.Set("Concept/Map_Name/HARBOR", "Harbor");
    LocalizationDB::localData.Set("Concept/Navi_Name/HARBOR", "Harbor (navi)");
    EXPECT_EQ(table->GetFieldName(1), "Harbor");
    EXPECT_EQ(table->Find(1)->NaviName(), "Harbor (navi)");
    EXPECT_EQ(table->GetFieldName(999), "");
    // A default row gives empty names rather than a bare key, and further down it gives null
    // pictures without asking the loader.
    FieldTypeData none;
    EXPECT_EQ(none.Name(), "");
    EXPECT_EQ(none.NaviName(), "");

    std::vector<std::string> loaded;
    pf::Texture2D* picture = pf::Texture2D::Create(1, 1);
    // The stub returns one texture for every name, so the returned pointers cannot tell pictures
    // apart. The recorded names are what proves which picture was asked for.
    dwtest::CoreRoles().Resources().loadTexture2D = [&](const std::string& name, bool) -> pf::Texture2D* {
        loaded.push_back(name);
        return picture;
    };
    EXPECT_EQ(table->Find(1)->Background(), picture);
    EXPECT_EQ(table->Find(1)->NightBackground(), picture);
    EXPECT_EQ(table->Find(11)->NightBackground(), picture) << "the laboratory's night is its day picture";
    EXPECT_EQ(table->Find(23)->NightBackground(), picture);
    // A night picture is the map code with N appended, as in A1N. Areas 11 and 23 have no night,
    // so their night call loads the plain day name.
    EXPECT_EQ(loaded, (std::vector<std::string>{"A1", "A1N", "C4", "S1"}));
    // Emptied so that the check below can show that the next three calls return null before
    // reaching the loader.
    loaded.clear();
    EXPECT_EQ(table->Find(101)->NightBackground(), nullptr) << "the second map has no night picture";
    EXPECT_EQ(none.Background(), nullptr);
    EXPECT_EQ(none.NightBackground(), nullptr);
    EXPECT_TRUE(loaded.empty());
    EXPECT_NE(table->Find(101)->Background(), nullptr);
}

TEST_F(FieldTypeDBTest, PlacedItemsAreCachedPerItemUntilAnotherMapIsAsked) {
    const std::shared_ptr<PlacedItemData> island = table->FindPlacedItemData(MapType::TARSEL, 401101);
    // Areas 1 and 11 both hold 5, and the tie leaves them in table order.
    EXPECT_EQ(Entries(*island), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 5}, {11, 5}, {21, 2}}));
    EXPECT_EQ(island->entries[0].fieldTypeData, table->Find(1));
    // Comparing shared pointers compares identity, so this proves the same object came back and
    // not merely an equal one.
    EXPECT_EQ(table->FindPlacedItemData(MapType::TARSEL, 401101), island) << "the cached answer";
    std::shared_ptr<PlacedItemData> tried;
    EXPECT_TRUE(table->TryFindPlacedItemData(MapType::TARSEL, 401101, tried));
    EXPECT_EQ(tried, island);

    // Asking for another map drops what was cached for the first, so the island's answer is built
    // anew afterwards. Callers share ownership, which keeps an answer they already hold alive and
    // unchanged.
    const std::shared_ptr<PlacedItemData> city = table->FindPlacedItemData(MapType::SEOUL, 401101);
    EXPECT_NE(city, island);
    EXPECT_EQ(Entries(*city), (std::vector<std::pair<std::int32_t, std::int32_t>>{{101, 5}}));
    const std::shared_ptr<PlacedItemData> again = table->FindPlacedItemData(MapType::TARSEL, 401101);
    EXPECT_NE(again, island) << "rebuilt for the island";
    EXPECT_EQ(Entries(*again), Entries(*island));
    EXPECT_EQ(island->AtIndex(2)->fieldTypeCode, 21) << "a replaced answer stays whole for its holder";

    const std::shared_ptr<PlacedItemData> nowhere = table->FindPlacedItemData(MapType::TARSEL, 22045);
    EXPECT_EQ(nowhere->Count(), 0);
    EXPECT_EQ(nowhere->AtIndex(0), nullptr);
    // The return value therefore cannot tell whether anything was placed; a caller has to look at
    // the answer's Count.
    EXPECT_TRUE(table->TryFindPlacedItemData(MapType::TARSEL, 22045, tried)) << "always true";
}

TEST_F(FieldTypeDBTest, PlacedEntriesSortOnceLargestFirstWithTiesInTableOrder) {
    const FieldTypeData& a = *table->Find(1);
    const FieldTypeData& b = *table->Find(2);
    const FieldTypeData& c = *table->Find(11);
    PlacedItemData answer;
    answer.Add(a, 1);
    answer.Add(b, 4);
    answer.Add(c, 4);
    // The first AtIndex call does the sorting: counts 1, 4, 4 for areas 1, 2, 11 become 2, 11, 1.
    // An index outside the entries, negative or too large, gives null.
    EXPECT_EQ(answer.AtIndex(0)->fieldTypeCode, 2);
    EXPECT_EQ(answer.AtIndex(1)->fieldTypeCode, 11) << "equal counts keep their order";
    EXPECT_EQ(answer.AtIndex(2)->fieldTypeCode, 1);
    EXPECT_EQ(answer.AtIndex(3), nullptr);
    EXPECT_EQ(answer.AtIndex(-1), nullptr);
    // Added after the sort, so 9 stays last although it is the largest. Whoever fills an answer
    // has to add every entry before the first read by index.
    answer.Add(a, 9);
    EXPECT_EQ(answer.AtIndex(3)->count, 9) << "sorted once: a later entry stays at the end";

    using V = std::vector<std::int32_t>;
    // The index counts only the entries that remain. The list is now 2, 11, 1, 1; without area 2
    // it reads 11, 1, 1, so index 0 is area 11, index 2 is the late entry with 9, and index 3 is
    // past the end.
    EXPECT_EQ(answer.AtIndexExclude(0, V{2})->fieldTypeCode, 11);
    EXPECT_EQ(answer.AtIndexExclude(2, V{2})->count, 9);
    EXPECT_EQ(answer.AtIndexExclude(3, V{2}), nullptr) << "fewer remain";
    EXPECT_EQ(answer.AtIndexExclude(4, V{}), nullptr) << "past the count";
    std::vector<std::int32_t> kept;
    // Excluding a code removes every entry that has it, here both of area 1's.
    for (const PlacedItemData::Entry& entry : answer.GetExclude(V{1})) kept.push_back(entry.fieldTypeCode);
    EXPECT_EQ(kept, (V{2, 11}));

    LocalizationDB::localData.Set("Concept/Map_Name/FACTORY", "Factory");
    EXPECT_EQ(answer.AtIndex(0)->GetFieldName(), "Factory");
}

TEST_F(FieldTypeDBTest, ExceptListsSpanEveryMapAndTheMostPlacedAreaWins) {
    using V = std::vector<std::int32_t>;
    const V except{11};
    EXPECT_EQ(Entries(*table->FindPlacedItemDataExceptList(401101, &except)),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{101, 5}, {1, 5}, {21, 2}}));
    // A null list excludes nothing and still spans all maps: three island areas and one city area
    // make 4.
    EXPECT_EQ(table->FindPlacedItemDataExceptList(401101, nullptr)->Count(), 4);
    // Both temporaries live until the end of the full expression, so two separate objects cannot
    // happen to share an address and the comparison is reliable.
    EXPECT_NE(table->FindPlacedItemDataExceptList(401101, nullptr),
              table->FindPlacedItemDataExceptList(401101, nullptr))
        << "not cached";

    // Without a list only the given map is searched. Areas 1 and 11 tie at 5, and the earlier one
    // wins.
    EXPECT_EQ(table->GetMostAcquiarableFieldData(MapType::TARSEL, 401101, nullptr), table->Find(1));
    const V first{1};
    // With a list every map is searched: the city's station comes first in
    // the table and holds as many as the laboratory.
    EXPECT_EQ(table->GetMostAcquiarableFieldData(MapType::TARSEL, 401101, &first), table->Find(101));
    EXPECT_EQ(table->GetMostAcquiarableFieldData(MapType::TARSEL, 101101, nullptr), table->Find(2));
    EXPECT_EQ(table->GetMostAcquiarableFieldData(MapType::TARSEL, 22045, nullptr), nullptr);

    EXPECT_TRUE(table->isDropItem(MapType::SEOUL, *Item(24018)));
    EXPECT_FALSE(table->isDropItem(MapType::TARSEL, *Item(24018)));
    // These come as plain codes and not by amount: area 2 holds more of this item than area 1, as
    // the lookup above shows, yet 1 is listed first.
    EXPECT_EQ(table->getDropFields(MapType::TARSEL, *Item(101101)), (V{1, 2}));
    EXPECT_TRUE(table->getDropFields(MapType::EXPEDITION, *Item(101101)).empty());
}

TEST_F(FieldTypeDBTest, RestrictedAreaDurationsByPlayModeAndStep) {
    struct Case {
        PlayMode mode;
        int step, duration;
    };
    // The two team modes read the seoulDuration column and the others read tarselDuration, AI and
    // NONE included. At step 1 that is 150 for TEAM against 180 for RANK.
    const Case cases[] = {{PlayMode::RANK, 1, 180},        {PlayMode::NORMAL, 3, 120}, {PlayMode::TEAM, 1, 150},
                          {PlayMode::TEAM_PRIVATE, 3, 90}, {PlayMode::AI, 2, 150},     {PlayMode::NONE, 2, 150}};
    for (const Case& c : cases)
        EXPECT_EQ(table->GetRestrcitFieldDuration(c.mode, c.step), c.duration)
            << PfEnumTable(c.mode).ToString(c.mode) << " " << c.step;
    EXPECT_TRUE(log.Errors().empty());

    // An unknown step falls back to 120 in either column and logs an error. Since 120 is also a
    // genuine value, as NORMAL at step 3 shows, only the log tells the two apart.
    EXPECT_EQ(table->GetRestrcitFieldDuration(PlayMode::RANK, 4), 120);
    EXPECT_EQ(table->GetRestrcitFieldDuration(PlayMode::TEAM, 0), 120);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>(2, "[FieldTypeDB.GetRestrcitFieldDuration] not found step")));

    // The drop from this step to the next in the mode's own column: 180 at step 1 less 150 at step
    // 2 gives 30. If either step is missing the result is 0, not a difference against the 120
    // fallback.
    EXPECT_EQ(table->GetNextReducedTime(PlayMode::RANK, 1), 30);
    EXPECT_EQ(table->GetNextReducedTime(PlayMode::TEAM, 2), 30);
    EXPECT_EQ(table->GetNextReducedTime(PlayMode::TEAM_PRIVATE, 1), 30);
    EXPECT_EQ(table->GetNextReducedTime(PlayMode::RANK, 3), 0) << "no next step";
    EXPECT_EQ(table->GetNextReducedTime(PlayMode::RANK, 0), 0) << "no such step";
}

TEST_F(FieldTypeDBTest, FoundCountsAreCappedAtTheNeed) {
    NeedItemMap need;
    need.Set(Item(61002), 1);
    need.Set(Item(401101), 2);
    need.Set(Item(101101), 5);
    const std::optional<NeedItemMap> found = table->getCanFoundItemList(1, need);
    ASSERT_TRUE(found.has_value());
    // Each count is the smaller of need and stock: 2 needed of 5 held gives 2, and 5 needed of 2
    // held also gives 2. The order follows the need map, not the area's own list, and an item the
    // area does not hold gets no entry.
    EXPECT_EQ(Pairs(*found), (std::vector<std::pair<const ItemData*, std::int32_t>>{{Item(401101), 2},
                                                                                    {Item(101101), 2}}));
    // An unknown area gives no map at all, while an area that holds nothing useful gives an empty
    // one; callers have to treat the two differently.
    EXPECT_FALSE(table->getCanFoundItemList(999, need).has_value());
    EXPECT_TRUE(table->getCanFoundItemList(23, need)->empty());
}

TEST_F(FieldTypeDBTest, AreaValuesCountSurplusCopiesAThird) {
    // Scoring depends on the running match's map and step, so the session double has to be set
    // before any value is computed.
    Match(MapType::TARSEL, 1);
    const FieldTypeDB small = Built(R"([{"cod":1,"mtp":1,"fit":{"401101":5,"61001":1,"61002":3}}])", items.get());
    NeedItemMap need;
    need.Set(Item(401101), 2);
    need.Set(Item(61001), 2);
    need.Set(Item(61002), 3);
    need.Set(Item(31007), 1); // not held
    NeedItemMap values;
    values.Set(Item(401101), 30);
    values.Set(Item(61001), 30);
    const NeedItemMap scored = small.Find(1)->getValueFoundItemList(1, need, values);
    // 30 x 2 + (30 x 3) / 3; one held of two needed; no value for the iron ore.
    EXPECT_EQ(Pairs(scored), (std::vector<std::pair<const ItemData*, std::int32_t>>{
                                 {Item(401101), 90}, {Item(61001), 30}, {Item(61002), 0}}));

    // One surplus copy of value 10 adds 3 (10 / 3 truncated); a negative
    // value truncates toward zero too (-10 / 3 is -3, not -4).
    need.Set(Item(61002), 2);
    const std::pair<int, int> surplus[] = {{10, 20 + 3}, {-10, -20 - 3}, {2, 4 + 0}, {3, 6 + 1}};
    for (const auto& [value, expected] : surplus) {
        values.Set(Item(61002), value);
        EXPECT_EQ(*small.Find(1)->getValueFoundItemList(1, need, values).Find(Item(61002)), expected) << value;
    }
    // Exactly as many as needed: no surplus.
    need.Set(Item(61002), 3);
    values.Set(Item(61002), 10);
    EXPECT_EQ(*small.Find(1)->getValueFoundItemList(1, need, values).Find(Item(61002)), 30);
}

TEST_F(FieldTypeDBTest, OnTheSecondMapRareMaterialsCountFromTheThirdStep) {
    NeedItemMap need;
    need.Set(Item(24018), 1);  // epic
    need.Set(Item(401101), 1); // common
    NeedItemMap values;
    values.Set(Item(24018), 100);
    values.Set(Item(401101), 10);
    const FieldTypeData& station = *table->Find(101);
    // Below step 3 the epic item is missing from the result altogether rather than scored 0, hence
    // the ContainsKey check. The common item scores the same at every step: one needed copy at 10,
    // plus four surplus copies worth 40 / 3 = 13, makes 23.
    const std::pair<int, bool> steps[] = {{0, false}, {2, false}, {3, true}, {4, true}};
    for (const auto& [step, counts] : steps) {
        Match(MapType::SEOUL, step);
        const NeedItemMap scored = station.getValueFoundItemList(101, need, values);
        EXPECT_EQ(scored.ContainsKey(Item(24018)), counts) << step;
        EXPECT_EQ(*scored.Find(Item(401101)), 10 + 40 / 3) << step;
    }
    // The island counts them at once.
    Match(MapType::TARSEL, 1);
    const FieldTypeDB island = Built(R"([{"cod":11,"mtp":1,"fit":{"103301":1}}])", items.get());
    NeedItemMap epic;
    epic.Set(Item(103301), 1);
    NeedItemMap epicValue;
    epicValue.Set(Item(103301), 50);
    EXPECT_EQ(*island.Find(11)->getValueFoundItemList(11, epic, epicValue).Find(Item(103301)), 50);
}

TEST_F(FieldTypeDBTest, RecommendedAreasByScoreWithTiesInTableOrder) {
    Match(MapType::TARSEL, 1);
    NeedItemMap need;
    need.Set(Item(401101), 5);
    need.Set(Item(101101), 1);
    NeedItemMap values;
    values.Set(Item(401101), 10);
    values.Set(Item(101101), 20);
    // Harbor 50 + (20 + 20 / 3) = 76; factory 20 + 40 / 3 = 33; laboratory 50;
    // beach 20; the prison camp holds nothing.
    using Scores = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // The surplus is multiplied before it is divided: the factory's two spare copies give 40 / 3 =
    // 13 and a total of 33, whereas dividing per copy would give 6 + 6 and a total of 32.
    EXPECT_EQ(Pairs(table->getRecommandFieldDic(MapType::TARSEL, 0, need, values)),
              (Scores{{1, 76}, {11, 50}, {2, 33}, {21, 20}}));
    // The second argument names an area to leave out. Area 1 disappears and the others keep their
    // scores; 0 matches no area, so the call above drops none.
    EXPECT_EQ(Pairs(table->getRecommandFieldDic(MapType::TARSEL, 1, need, values)),
              (Scores{{11, 50}, {2, 33}, {21, 20}}));

    NeedItemMap bandages;
    bandages.Set(Item(401101), 5);
    NeedItemMap bandageValue;
    bandageValue.Set(Item(401101), 10);
    EXPECT_EQ(Pairs(table->getRecommandFieldDic(MapType::TARSEL, 0, bandages, bandageValue)),
              (Scores{{1, 50}, {11, 50}, {21, 20}}))
        << "equal scores keep table order";
    // Areas that score 0 are left out here, unlike getValueFoundItemList, which keeps an entry of
    // 0 for a held item without a value.
    EXPECT_TRUE(table->getRecommandFieldDic(MapType::TARSEL, 0, bandages, NeedItemMap{}).empty())
        << "nothing of value";
}

} // namespace
