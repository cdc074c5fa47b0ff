// The expedition's area, card, skill and event tables: the sample rows as the
// loader builds them, the area lookups and the drop map of a district for
// each kind of row, the card costs, targets and kinds, the skill steps, the
// skills of a card level, and an area's progress record.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/records/ZuEnum.h"
#include "data/tables/EnemyGroupDB.h"
#include "data/tables/GameDB.h"
#include "expedition/session/tables/ExpeditionData.h"
#include "platform/lib/Json.h"
#include "tests/expedition/ExpeditionTestRows.h"
#include "tests/expedition/PvETableFiles.h"

namespace {

using Duskwarden::PvE::ZuE_EXPEDITION_EVENT_ID;

// Only the id and subParam2 are set. The rate stays text because GetDropItems reads it from text,
// so a case can also pass one that is no number, such as "lots".
ExpeditionAreaEventData Event(std::int32_t id, std::string rate = "") {
    ExpeditionAreaEventData event;
    event.id = id;
    event.subParam2 = std::move(rate);
    return event;
}

using dwtest::DistrictRow;

// The tables under GameDB and the texts under LocalizationDB are shared by the whole process, so a
// test that installs one would be seen by the next. The fixture therefore resets both, and tests
// may set tables without undoing it themselves.
class PvEExpeditionTableTest : public ::testing::Test {
protected:
    // With no texts loaded, a lookup gives back its key, which is what the label and title tests
    // compare with.
    void SetUp() override { LocalizationDB::ResetForTests(); }
    void TearDown() override {
        // Drops the tables a test installed. GetSkillsByCardLevel, for one, reads the skill table
        // through GameDB, so a leftover table would change its rows.
        GameDB::Clear();
        LocalizationDB::ResetForTests();
    }

    // Loads in the order of ServerTables, not in the order of the keys. A key that matches no
    // table is passed over without a word, so tests assert that the table they need is not null.
    // Decode returns a callable, and the second pair of parentheses runs it.
    void LoadSamples(const std::vector<std::string>& keys) {
        for (const dw::GameDBTable& entry : GameDB::ServerTables())
            if (std::find(keys.begin(), keys.end(), entry.key) != keys.end())
                entry.Decode(dw::test::PvETableFiles::Content("content/metaData/" + entry.key + ".json"))();
    }
    // The game data's area table with these areas' drops.
    static void SetFields(const std::vector<std::pair<std::int32_t, pf::OrderedMap<std::int32_t, std::int32_t>>>& rows) {
        // Each call installs a whole new table, so the areas of an earlier call are gone. Fields
        // other than the code and the drops keep their defaults.
        FieldTypeDB::Model model;
        for (const auto& [code, items] : rows) {
            FieldTypeData field;
            field.code = code;
            field.fixedItems = items;
            model.fields.push_back(field);
        }
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(model, nullptr));
    }
    // Looks for the text anywhere inside a line, over everything logged so far in the test.
    // Nothing here clears that log, so a check that a message is absent has to come before the
    // step that logs it.
    bool Logged(const std::string& text) const {
        for (const std::string& line : files.log.Texts())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // gtest builds a new fixture object for each test, so the log read by Logged belongs to the
    // running test.
    dw::test::PvETableFiles files;
};

// The card and skill tables must both be loaded, since GetSkillsByCardLevel takes the ids from the
// card and the rows from the skill table.
TEST_F(PvEExpeditionTableTest, TheSampleTablesBuildThroughTheLoader) {
    LoadSamples({"expeditionArea", "expeditionCard", "expeditionSkill", "expeditionEvent"});
    const ExpeditionAreaDB* areas = GameDB::expeditionArea();
    ASSERT_NE(areas, nullptr);
    // The keys are compared as an ordered list, so a sample area that moves within the file can
    // fail this as well as one that is missing.
    EXPECT_EQ(areas->p_areas().Keys(), (std::vector<std::int32_t>{201, 202, 211, 250, 261, 262}));
    EXPECT_EQ(areas->p_expeditionAreaMaxClear(), 3);
    EXPECT_EQ(areas->GetOpenLabDay(2), 8);
    EXPECT_EQ(areas->GetLabDefeatDay(3), 1);
    const ExpeditionAreaData* first = areas->FindAreaData(201, 1);
    ASSERT_NE(first, nullptr);
    // A fatal check, because the next line indexes the list and would read past its end if it were
    // empty.
    ASSERT_EQ(first->eventList.size(), 2u);
    EXPECT_EQ(first->eventList[0].subParam1, "ENEMY_PUNCH_01");
    EXPECT_EQ(first->fixedItems.Keys(), (std::vector<std::int32_t>{11000, 41001, 61001}));

    // Every skill a sample card names is a sample skill row.
    const ExpeditionCardDB* cards = GameDB::expeditionCard();
    ASSERT_NE(cards, nullptr);
    for (const ExpeditionCardData& card : cards->cards)
        for (const auto& [level, ids] : card.skillForCardLevel)
            for (std::int32_t id : ids) EXPECT_NE(GameDB::expeditionSkill()->Find(id), nullptr) << card.cardId;
    // ZAHIR's combat card at level 3: its basic hit, then the second damage
    // step's row with its half-HP condition.
    const auto skills = cards->GetSkillsByCardLevel(302, 3);
    // The optional is dereferenced from here on, so a missing value has to end the test at this
    // point.
    ASSERT_TRUE(skills.has_value());
    ASSERT_EQ(skills->size(), 2u);
    EXPECT_EQ((*skills)[0].expeditionSkillId, 1423);
    EXPECT_EQ((*skills)[1].skillStep, ExpeditionSkillStep::USE_CARD_DAMAGE_2);
    EXPECT_EQ((*skills)[1].subParam1, "ENEMY_LOSS_HP_DMG_S");
    ASSERT_EQ((*skills)[1].skillConditionParamList.size(), 1u);
    EXPECT_FLOAT_EQ((*skills)[1].skillConditionParamList[0].conditionParam, 0.5f);
    // Cost 1 is the fallback for a level without a stored cost, not a number read from the sample
    // row.
    EXPECT_EQ(cards->FindCardData(103)->GetCost(1), 1) << "a passive card, whose costs are null";
    EXPECT_EQ(cards->FindCardData(302)->GetCost(3), 3);
    // Event rows are found by a predicate, not by id, so the enumerator is cast to compare it with
    // the plain number in the row.
    const ExpeditionEventData* event = GameDB::expeditionEvent()->Find(
        [](const ExpeditionEventData& row) { return row.id == static_cast<int>(ZuE_EXPEDITION_EVENT_ID::ITEM_TARGET_MAJEONGSEOK_01); });
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->eventType, 301);
}

// The units the sample groups bring hold cards of the sample, each card's rows
// are rows, every effect a row adds is a row, and the wild animals' only
// card runs the shared basic attacks.
TEST_F(PvEExpeditionTableTest, TheSampleUnitsPlayOnlySampleRows) {
    // The enemy group file is loaded too, so that GameDB::enemyGroup() is set for the check below.
    LoadSamples({"expeditionUnit", "expeditionCard", "expeditionSkill", "expeditionEnemyGroup"});
    const ExpeditionUnitDB* units = GameDB::expeditionUnit();
    const ExpeditionCardDB* cards = GameDB::expeditionCard();
    const ExpeditionSkillDB* skills = GameDB::expeditionSkill();
    ASSERT_TRUE(units && cards && skills && GameDB::enemyGroup());
    // The group file is decoded once more into a plain model, which lets the test walk its list of
    // groups directly.
    const auto groups = pf::FromJson<EnemyGroupDB::Model>(
        dw::test::PvETableFiles::Content("content/metaData/expeditionEnemyGroup.json"));
    for (const EnemyGroupData& group : groups.expeditionEnemyGroup)
        for (const EnemyGroupParam& unit : group.enemyGroupList)
            EXPECT_NE(units->Find(unit.unitClass, unit.unitGrade), nullptr) << group.code << ": " << unit.unitClass;

    // A row of this type holds the id of another skill row in effectValue, which is why the loop
    // casts that value and looks it up.
    constexpr ExpeditionSkillType kAddEffect = 201;
    for (const ExpeditionSkillData& row : skills->skills) {
        if (row.skillType == kAddEffect) {
            EXPECT_NE(skills->Find(static_cast<std::int32_t>(row.effectValue)), nullptr) << row.expeditionSkillId;
        }
    }

    for (const ExpeditionUnitData& unit : units->p_expeditionUnit()) {
        // Set once one card of the unit is a NORMAL card. A unit with an empty card list leaves it
        // false and fails the check after the loop.
        bool attacks = false;
        for (std::int32_t id : unit.cardIdList) {
            const ExpeditionCardData* card = cards->FindCardData(id);
            // Fatal, because the card is dereferenced on the next lines.
            ASSERT_NE(card, nullptr) << unit.unitClass << ": card " << id;
            attacks = attacks || card->GetCardType() == ZuE_CARD_TYPE::NORMAL;
            for (const auto& [level, ids] : card->skillForCardLevel)
                for (std::int32_t skill : ids) {
                    EXPECT_NE(skills->Find(skill), nullptr) << id << " level " << level;
                    // Both ends count: classes 10001 to 10007 may use skill rows 1, 2 and 3 only.
                    // The limit holds for each level of each card the unit has.
                    if (unit.unitClass >= 10001 && unit.unitClass <= 10007) {
                        EXPECT_TRUE(skill >= 1 && skill <= 3) << "a wild animal's row " << skill;
                    }
                }
        }
        EXPECT_TRUE(attacks) << unit.unitClass << " has no basic attack card";
    }
}

TEST_F(PvEExpeditionTableTest, AreaLookupsGoByFieldTypeInDocumentOrder) {
    ExpeditionAreaDB::Model model;
    // The rows are mixed on purpose: 250 comes before 201, and districts 250/1 and 201/1 each
    // occur twice. The lookups can then show whether they go by document order or by number.
    model.expeditionArea = {DistrictRow(250, 1), DistrictRow(201, 2), DistrictRow(201, 1), DistrictRow(250, 1),
                            DistrictRow(201, 1)};
    model.expeditionArea[3].maxDistance = 99; // a second row for (250, 1)
    model.expeditionArea[4].maxDistance = 77; // a second row for (201, 1)
    // Two rows share id 1. The lookups below expect 10 and 3, so the first row wins and the 20 and
    // 4 of the second are not used.
    model.expeditionGlobalInfo = {{1, 0, 0, 10, 3}, {1, 0, 0, 20, 4}};
    const ExpeditionAreaDB table(model);

    // Groups stand in the order in which a field type first appears, so 250 comes before 201
    // although it is the larger number.
    EXPECT_EQ(table.p_areas().Keys(), (std::vector<std::int32_t>{250, 201}));
    ASSERT_NE(table.FindArea(201), nullptr);
    // A repeated district is kept in its group: districts 2, 1 and 1 make three rows. Only the
    // lookup by district settles on one of them.
    EXPECT_EQ(table.FindArea(201)->size(), 3u);
    EXPECT_EQ(table.FindArea(202), nullptr);
    EXPECT_TRUE(Logged("ArgumentException. fieldType[202]"));

    ASSERT_NE(table.FindAreaData(201, 1), nullptr);
    EXPECT_EQ(table.FindAreaData(201, 1)->maxDistance, 0) << "the first row of the district";
    EXPECT_EQ(table.FindAreaData(201, 3), nullptr);
    EXPECT_EQ(table.FindAreaData(202, 1), nullptr);
    // The static form searches a group it is handed. A null group gives null, as FindArea does for
    // an unknown field type.
    EXPECT_EQ(ExpeditionAreaDB::FindAreaData(nullptr, 1), nullptr);

    // District 1 is in both groups: the group whose field type came first.
    ASSERT_NE(table.FindSpecialArea(1), nullptr);
    EXPECT_EQ(table.FindSpecialArea(1)->fieldType, 250);
    // District 2 is only in the 201 group, so the search has to go on past the first group.
    EXPECT_EQ(table.FindSpecialArea(2)->fieldType, 201);
    EXPECT_EQ(table.FindSpecialArea(3), nullptr);

    EXPECT_EQ(table.GetOpenLabDay(1), 10);
    EXPECT_EQ(table.GetLabDefeatDay(1), 3);
    // An id without a global row gives 0 for both values, so a caller can't tell a missing row
    // from a stored 0.
    EXPECT_EQ(table.GetOpenLabDay(2), 0);
    EXPECT_EQ(table.GetLabDefeatDay(2), 0);
    // A table built without a model has no rows, and the lookup answers null.
    EXPECT_EQ(ExpeditionAreaDB().FindGlobalInfo(1), nullptr);
}

TEST_F(PvEExpeditionTableTest, DropMapOfADistrict) {
    // Field 23 has drops here but no area row in the model below, so its case shows that field
    // drops alone are not enough. Field 202 is in neither table.
    SetFields({{201, {{11000, 4}, {41001, 2}}}, {23, {{61001, 1}}}});
    ExpeditionAreaDB::Model model;
    ExpeditionAreaData own = DistrictRow(201, 1);
    // sameFieldInfo is not set on this row, so its own items are used and its rate event is passed
    // over.
    own.fixedItems = {{12000, 3}};
    own.eventList = {Event(1011, "2")};
    // Given both items and sameFieldInfo, so that the empty result can only come from the PATH
    // kind.
    ExpeditionAreaData path = DistrictRow(201, 2, ZuE_AREA_FIELD_TYPE::PATH);
    path.fixedItems = {{12000, 1}};
    path.sameFieldInfo = true;
    ExpeditionAreaData shared = DistrictRow(201, 3);
    // With this flag the drops come from the field table, {11000, 41001} for field 201, and the
    // row's own 12000 is left out.
    shared.sameFieldInfo = true;
    shared.fixedItems = {{12000, 9}};
    // Five events leave three rates. 1021 gives PROTECTOR 0.5, 110001 is no rate event, 1041 gives
    // MATERIAL 1.25, the second 1021 is skipped and logged, and 1031 gives FOOD 0 because its text
    // is no number.
    shared.eventList = {Event(1021, "0.5"), Event(110001, "7"), Event(1041, "1.25"), Event(1021, "3"),
                        Event(1031, "lots")};
    ExpeditionAreaData plain = DistrictRow(201, 4);
    plain.sameFieldInfo = true;
    // Neither id is a rate event, even though the second carries a number in subParam2.
    plain.eventList = {Event(201), Event(40001, "2")};
    model.expeditionArea = {own, path, shared, plain};
    const ExpeditionAreaDB table(model);

    // drops and rates say whether each optional holds a value. An empty map is a value, so
    // district 4 has rates set to true.
    struct Case {
        std::int32_t fieldType, district;
        bool drops;
        std::vector<std::int32_t> items;
        bool rates;
    };
    const std::vector<Case> cases = {
        {201, 1, true, {12000}, false},        // its own drops, no rate map
        {201, 2, false, {}, false},            // a path has none, whatever it lists
        {201, 3, true, {11000, 41001}, true},  // the field type's drops
        {201, 4, true, {11000, 41001}, true},  // no rate events: an empty rate map
        {201, 9, false, {}, false},            // no such district
        {202, 3, false, {}, false},            // the field type has no area row
        {23, 3, false, {}, false},             // the prisoner camp
    };
    for (const Case& c : cases) {
        // Starts out holding a value, so a false in the rates column proves that GetDropItems
        // cleared it and did not just leave it alone.
        std::optional<ExpeditionAreaDB::DropRates> rates = ExpeditionAreaDB::DropRates{};
        // The second argument is 201 in each case, so only the first one makes the rows for 202
        // and 23 fail.
        const auto drops = table.GetDropItems(c.fieldType, 201, c.district, rates);
        EXPECT_EQ(drops.has_value(), c.drops) << c.fieldType << "/" << c.district;
        // Only the item codes are compared here, not the amounts.
        if (drops) {
            EXPECT_EQ(drops->Keys(), c.items) << c.fieldType << "/" << c.district;
        }
        EXPECT_EQ(rates.has_value(), c.rates) << c.fieldType << "/" << c.district;
    }
    EXPECT_TRUE(Logged("Failed to find ExpeditionAreaData[201 - 9]."));
    EXPECT_TRUE(Logged("Invalid FieldType Code. [202]"));
    EXPECT_TRUE(Logged("Invalid FieldType Code. [23]"));

    // Starts without a value this time, so GetDropItems has to create the map itself.
    std::optional<ExpeditionAreaDB::DropRates> rates;
    table.GetDropItems(201, 201, 3, rates);
    ASSERT_TRUE(rates.has_value());
    using P = ZuE_PROBABILITY_CATEGORY;
    // The categories follow the order of their first event.
    EXPECT_EQ(rates->Keys(), (std::vector<P>{P::PROTECTOR, P::MATERIAL, P::FOOD}));
    EXPECT_FLOAT_EQ(rates->At(P::PROTECTOR), 0.5f) << "a repeated rate event keeps the first";
    EXPECT_FLOAT_EQ(rates->At(P::MATERIAL), 1.25f);
    EXPECT_FLOAT_EQ(rates->At(P::FOOD), 0.0f) << "an unreadable rate";
    EXPECT_TRUE(Logged("Duplicate drop rate event skipped. [201 - 3] eventID[1021]"));
    // rates still holds three entries from the call before. The empty map below shows that each
    // call replaces the content and does not add to it.
    table.GetDropItems(201, 201, 4, rates);
    ASSERT_TRUE(rates.has_value());
    EXPECT_TRUE(rates->empty());
}

TEST_F(PvEExpeditionTableTest, CardCostsTargetsAndKinds) {
    // One card is changed step by step through the whole test, so each block sets the field it is
    // about before it checks.
    ExpeditionCardData card;
    EXPECT_EQ(card.GetCost(1), 1) << "no costs at all";
    // Level 2 is left out and level 3 costs 0, to tell a missing level from a free one.
    card.costPerLevel = {{1, 2}, {3, 0}};
    EXPECT_EQ(card.GetCost(1), 2);
    EXPECT_EQ(card.GetCost(2), 1) << "a level the map lacks";
    // A stored 0 counts as a cost. The fallback of 1 applies only where the map has no entry.
    EXPECT_EQ(card.GetCost(3), 0);

    using T = ExpeditionSkillTargetType;
    // Walks all the enumerators, so a target added later is expected to be neither enemy nor user
    // until it is listed here. ALL is the one target that is both.
    for (T target : ZuEnum::GetValues<T>()) {
        card.targetType = target;
        const bool enemy = target == T::ALL || target == T::ENEMY || target == T::ENEMY_TEAM || target == T::ENEMY_RANDOM;
        const bool user = target == T::ALL || target == T::MYSELF || target == T::OUR || target == T::OUR_TEAM;
        EXPECT_EQ(card.IsEnemyTarget(), enemy) << PfEnumTable(target).ToString(target);
        EXPECT_EQ(card.IsUserTarget(), user) << PfEnumTable(target).ToString(target);
    }

    struct Case {
        ZuE_CARD_TYPE type;
        bool skill;
        const char* label;
    };
    using K = ZuE_CARD_TYPE;
    // The last row is a number outside the enumerators: it must count as no skill card and give an
    // empty name.
    const std::vector<Case> cases = {
        {K::NONE, false, ""},
        {K::NORMAL, true, "PVE_BATTLE_CARD_NORMAL_LABEL_01"},
        {K::SKILL_PASSIVE, false, "PVE_BATTLE_CARD_PASSIVE_LABEL_01"},
        {K::SKILL_COMBAT, true, "PVE_BATTLE_CARD_COMBAT_LABEL_01"},
        {K::SKILL_FIELD, true, "PVE_BATTLE_CARD_FIELD_LABEL_01"},
        {K::SKILL_SPECIAL_HAVE_EFFECT, true, "PVE_BATTLE_CARD_COMBAT_LABEL_01"},
        {static_cast<K>(99), false, ""},
    };
    for (const Case& c : cases) {
        card.cardType = c.type;
        EXPECT_EQ(card.GetCardType(), c.type);
        EXPECT_EQ(card.IsSkillCard(), c.skill) << static_cast<int>(c.type);
        // The two checks are exact opposites, so a passive card and a card of type NONE also
        // answer true to IsFoodCard.
        EXPECT_EQ(card.IsFoodCard(), !c.skill) << static_cast<int>(c.type);
        EXPECT_EQ(card.GetCardTypeName(), c.label) << static_cast<int>(c.type); // the key, without texts
    }
}

TEST_F(PvEExpeditionTableTest, SkillStepTests) {
    using S = ZuPvE_ExpeditionSkillStepExtension;
    // The complete list of step numbers that count as use-card steps. A new enumerator is expected
    // to answer false until its number is added here.
    const std::vector<int> useCard = {100,  101,  102,  103,  104,  105,  201,  202,  203,  204,  205,  301,  302,
                                      303,  304,  305,  400,  1005, 1006, 1007, 1008, 1009, 1015, 1017, 2001, 2002,
                                      2003, 2011, 2012, 4001, 4002, 10001, 10002};
    for (ExpeditionSkillStep step : ZuEnum::GetValues<ExpeditionSkillStep>()) {
        const int value = static_cast<int>(step);
        const bool inUseCard = std::find(useCard.begin(), useCard.end(), value) != useCard.end();
        EXPECT_EQ(S::IsUseCardStep(step), inUseCard) << value;
        // The range includes both ends, 201 and 205.
        EXPECT_EQ(S::IsDamageStep(step), value >= 201 && value <= 205) << value;
        // 10002 is a use-card step as well, but it lies outside the damage range, so IsDamageStep
        // stays false for it.
        EXPECT_EQ(S::IsDamageStepFromItemSkill(step), value == 10002) << value;
    }
    // Numbers between the named steps.
    for (int value : {99, 106, 200, 206, 300, 306, 399, 401, 1011, 1016, 10003})
        EXPECT_FALSE(S::IsUseCardStep(static_cast<ExpeditionSkillStep>(value))) << value;
}

TEST_F(PvEExpeditionTableTest, SkillsOfACardLevel) {
    ExpeditionSkillDB::Model skills;
    for (int id : {5, 6, 7}) {
        ExpeditionSkillData row;
        row.expeditionSkillId = id;
        // The level marks the row: 50, 60 and 70 for ids 5, 6 and 7. The results can then be
        // checked by level alone.
        row.level = id * 10;
        skills.expeditionSkill.push_back(row);
    }
    // Copying an element of the vector into itself is allowed by the standard, even when push_back
    // has to move the storage.
    skills.expeditionSkill.push_back(skills.expeditionSkill[0]);
    skills.expeditionSkill.back().level = 99; // a second row of id 5
    // The card table takes the skill rows from GameDB, so this one has to be installed before the
    // first lookup.
    GameDB::set_expeditionSkill(std::make_shared<ExpeditionSkillDB>(skills));
    ExpeditionCardDB::Model cards;
    ExpeditionCardData card;
    card.cardId = 1;
    // Sets up three outcomes: level 1 has ids, one of them unknown, level 2 has an empty list, and
    // level 3 is missing.
    card.skillForCardLevel = {{1, {7, 404, 5}}, {2, {}}};
    cards.expeditionCard = {card};
    const ExpeditionCardDB table(cards);

    const auto levelOne = table.GetSkillsByCardLevel(1, 1);
    ASSERT_TRUE(levelOne.has_value());
    std::vector<int> levels;
    for (const ExpeditionSkillData& row : *levelOne) levels.push_back(row.level);
    // 7 gives 70, 404 has no row, and 5 gives 50 from its first row, not 99 from its second.
    EXPECT_EQ(levels, (std::vector<int>{70, 50})) << "in the level's order, the unknown id left out";
    const auto levelTwo = table.GetSkillsByCardLevel(1, 2);
    ASSERT_TRUE(levelTwo.has_value());
    EXPECT_TRUE(levelTwo->empty());
    // Must stand before the failing lookups below. Up to here neither an unknown skill id nor an
    // empty level may have logged this message.
    EXPECT_FALSE(Logged("Could not found Skills."));

    // A level the card lacks gives no value at all, unlike the empty list of level 2.
    EXPECT_FALSE(table.GetSkillsByCardLevel(1, 3).has_value());
    EXPECT_TRUE(Logged("Could not found Skills. cardID[1], level[3]"));
    EXPECT_FALSE(table.GetSkillsByCardLevel(2, 1).has_value());
    EXPECT_TRUE(Logged("Could not found Skills. cardID[2], level[1]"));

    // The card table already exists and still sees the change, so it fetches the skill table on
    // each call and keeps no copy of it.
    GameDB::set_expeditionSkill(nullptr);
    ASSERT_TRUE(table.GetSkillsByCardLevel(1, 1).has_value());
    EXPECT_TRUE(table.GetSkillsByCardLevel(1, 1)->empty()) << "no skill table: no rows, no crash";

    // Find gives the address of the row inside the table, not of a copy, so the pointer is good
    // only while the table lives.
    EXPECT_EQ(table.Find([](const ExpeditionCardData& row) { return row.cardId == 1; }), &table.cards[0]);
    EXPECT_EQ(table.Find(nullptr), nullptr);
    EXPECT_EQ(table.FindCardData(2), nullptr);
}

TEST_F(PvEExpeditionTableTest, AreaProgress) {
    // The area starts with a count of 0 and a maximum of 3, which is where the thirds in the steps
    // below come from.
    ExpeditionData area(201, 0, 3);
    EXPECT_FALSE(area.p_IsOpen);
    EXPECT_TRUE(area.p_Districts.empty());
    // The count is below the maximum, so only the closed state can make this false.
    EXPECT_FALSE(area.p_IsExplorable()) << "closed";
    area.SetFieldOpen(true);
    EXPECT_TRUE(area.p_IsExplorable());

    struct Step {
        int count;
        float rate;
        bool complete;
    };
    // The fourth step repeats the third: adding at the maximum leaves the count at 3 and the rate
    // at 1.
    const std::vector<Step> steps = {{1, 1.0f / 3, false}, {2, 2.0f / 3, false}, {3, 1.0f, true}, {3, 1.0f, true}};
    for (const Step& step : steps) {
        area.AddExpeditionCount();
        EXPECT_EQ(area.p_ExpeditionCount, step.count);
        EXPECT_FLOAT_EQ(area.p_ExpeditionRate(), step.rate);
        EXPECT_EQ(area.p_ExpeditionComplete(), step.complete);
        // The area stays open throughout, so being complete is what ends exploring.
        EXPECT_EQ(area.p_IsExplorable(), !step.complete);
    }
    area.SetExpeditionCount(7);
    EXPECT_FLOAT_EQ(area.p_ExpeditionRate(), 1.0f) << "held to 1";
    area.SetExpeditionCount(-2);
    EXPECT_FLOAT_EQ(area.p_ExpeditionRate(), 0.0f) << "held to 0";
    area.AddExpeditionCount();
    // From -2 the add would reach -1 and is held to 0. Had the setter already held the count at 0,
    // the add would have given 1.
    EXPECT_EQ(area.p_ExpeditionCount, 0);
    area.ClearExpeditionCount();
    EXPECT_EQ(area.p_ExpeditionCount, 0);

    // With a maximum of 0 the rate would be 0 divided by 0, so it needs an answer of its own. The
    // area still counts as complete, since 0 has reached 0.
    ExpeditionData empty(202, 0, 0);
    EXPECT_FLOAT_EQ(empty.p_ExpeditionRate(), 0.0f) << "no maximum, nothing explored";
    EXPECT_TRUE(empty.p_ExpeditionComplete());
    // Raising the maximum takes the complete state back at once, so the state follows from the two
    // numbers and is not remembered.
    empty.SetMaxExploreCount(2);
    EXPECT_FALSE(empty.p_ExpeditionComplete());

    const std::vector<ExpeditionAreaData> districts = {DistrictRow(201, 1), DistrictRow(201, 2)};
    area.SetDistrict(districts);
    ASSERT_EQ(area.p_Districts.size(), 2u);
    EXPECT_EQ(area.p_Districts[1].district, 2);
    // A null list empties the districts and does not keep the two set before.
    area.SetDistrict(nullptr);
    EXPECT_TRUE(area.p_Districts.empty());
}

TEST_F(PvEExpeditionTableTest, DistrictTitleText) {
    // The key is put together from the field type and the district, and it comes back unchanged
    // because no texts are loaded.
    EXPECT_EQ(DistrictRow(201, 2).GetFieldName(), "PVE_EXPEDITION_201_2_TITLE");
}

} // namespace
