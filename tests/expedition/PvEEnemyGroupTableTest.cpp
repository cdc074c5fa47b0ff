// The enemy-group table: its rows under their short keys, the main unit on
// EASY and by weighted draw with the shared exclusion list, companions'
// grades, and the equipment templates by weapon kind, step and code range.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/app/Roles.h"
#include "data/tables/EnemyGroupDB.h"
#include "data/tables/EnemyGroupRolls.h"
#include "data/tables/GameDB.h"
#include "expedition/session/registration/ExpeditionSessionRegistrationParts.h"
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"
#include "platform/lib/Json.h"
#include "platform/lib/Random.h"
#include "tests/expedition/PvETableFiles.h"

namespace {

using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Difficulty = ZuE_EXPEDITION_DIFFICULTY;

// Enough draws that an outcome with a fair share practically has to come up: with three equal
// ones, a given one is missed with a chance of (2/3)^200, below 1e-30.
constexpr int kDraws = 200;

// Classes 3 and 17 have every grade from 201 to 203, 5 and 6 only 201, and 10001 no 203. A class
// and grade without a row here gives no unit even when the draw succeeds.
constexpr const char* kUnits = R"({"expeditionUnit":[
    {"uc":3,"ug":201},{"uc":3,"ug":202},{"uc":3,"ug":203},{"uc":17,"ug":201},{"uc":17,"ug":202},{"uc":17,"ug":203},
    {"uc":5,"ug":201},{"uc":6,"ug":201},{"uc":10001,"ug":201},{"uc":10001,"ug":202}]})";

// 1001: grades 202, 201, 201, 203 (the 201s weighted 0 and 9); 30001 the
// characters 3 and 17 with a crow; 2001 twice; 20001 without rows.
constexpr const char* kGroups = R"({"expeditionEnemyGroup":[
    {"cod":1001,"egl":[{"uc":3,"ug":202,"ar":5},{"uc":5,"ug":201,"ar":0},{"uc":6,"ug":201,"ar":9},
                       {"uc":17,"ug":203,"ar":5}]},
    {"cod":30001,"egl":[{"uc":3,"ug":201,"ar":1},{"uc":17,"ug":201,"ar":1},{"uc":10001,"ug":201,"ar":1}]},
    {"cod":2001,"egl":[{"uc":10001,"ug":201,"ar":1}]},
    {"cod":2001,"egl":[{"uc":3,"ug":201,"ar":1}]},
    {"cod":20001,"egl":[]},
    {"cod":18,"egl":[{"uc":17,"ug":201,"ar":1}]}],
  "expeditionEquipTemplate":[
    {"cod":900,"wtp":1,"idx":2,"its":[1]},{"cod":901,"wtp":1,"idx":2,"its":[2]},{"cod":902,"wtp":4,"idx":2,"its":[3]},
    {"cod":11000,"wtp":1,"idx":3,"its":[4]},{"cod":11001,"wtp":1,"idx":3,"its":[5]},
    {"cod":11002,"wtp":1,"idx":1,"its":[6]},{"cod":17998,"wtp":1,"idx":10,"its":[7]},
    {"cod":17999,"wtp":1,"idx":10,"its":[8]},{"cod":51090,"wtp":6,"idx":0,"its":[9]},
    {"cod":51091,"wtp":6,"idx":0,"its":[10]}]})";

// Each test runs on a fixed seed, the expedition's registered rolls, a small unit table and its
// own group table. The tests call that table directly; the one test of the sample data goes
// through GameDB.
class EnemyGroupTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::EngineRandom::InitState(77);
        // Run again for each test, since some tests replace or remove the EnemyGroupRolls role.
        RegisterEnemyGroups();
        // NORMAL is 3.9 to show that the fraction is cut: day 7 gives 7 / 3 = 2, while 7 / 3.9
        // would give 1. EASY is 0 to cover a divisor that cannot be used.
        Constants(R"(<EQUIP_IDX_EASY VALUE="0"/><EQUIP_IDX_NORMAL VALUE="3.9"/><EQUIP_IDX_HARD VALUE="2"/>)"
                  R"(<EQUIP_IDX_EASY_START VALUE="0"/><EQUIP_IDX_NORMAL_START VALUE="1"/>)"
                  R"(<EQUIP_IDX_HARD_START VALUE="5"/>)");
        GameDB::set_expeditionUnit(std::make_shared<ExpeditionUnitDB>(pf::FromJson<ExpeditionUnitDB::Model>(kUnits)));
        table = std::make_shared<EnemyGroupDB>(pf::FromJson<EnemyGroupDB::Model>(kGroups));
    }
    // Takes the seeded generator away, so that the seed does not reach tests of other fixtures.
    void TearDown() override { pf::EngineRandom::SetGenerator(nullptr); }

    // The load replaces the whole constant table, so a constant not among the rows reads 0
    // afterwards.
    void Constants(const std::string& rows) {
        files.files["PvEGlobalConstantData.xml"] = "<PvEGlobalData><PvEConstantData>" + rows +
                                                   "</PvEConstantData></PvEGlobalData>";
        ZuPvEGlobalConstantDB::Instance().Load();
    }
    // Compares whole lines, so the expected text has to match the message to the last bracket.
    bool Logged(const std::string& text) const {
        for (const std::string& line : files.log.Texts())
            if (line == text) return true;
        return false;
    }
    // The classes of many main-unit draws, each with a fresh exclusion list
    // that starts as given.
    std::set<int> MainClasses(int groupCode, Difficulty difficulty, const std::vector<std::int32_t>& excluded = {}) {
        std::set<int> classes;
        for (int i = 0; i < kDraws; ++i) {
            // GetMainUnit adds to the list it is given. With one list shared by all draws, the
            // characters would be shut out after the first.
            std::vector<std::int32_t> exclusion = excluded;
            const ExpeditionUnitData* row = table->GetMainUnit(groupCode, exclusion, difficulty);
            // A draw without a unit is noted as class 0, so an unexpected failure shows up in the
            // compared set.
            classes.insert(row ? row->unitClass : 0);
        }
        return classes;
    }

    dw::test::PvETableFiles files;
    std::shared_ptr<EnemyGroupDB> table;
};

TEST_F(EnemyGroupTableTest, TheSampleTableLoadsThroughItsGameDataEntry) {
    bool found = false;
    for (const dw::GameDBTable& entry : GameDB::ServerTables()) {
        if (entry.key != "expeditionEnemyGroup") continue;
        found = true;
        // Decode only parses; calling what it returns puts the table in place. The bad text on the
        // next line throws inside Decode, so the sample stays for the checks below.
        entry.Decode(dw::test::PvETableFiles::Content("content/metaData/expeditionEnemyGroup.json"))();
        EXPECT_THROW(entry.Decode(R"({"expeditionEquipTemplate":[{"wtp":1}]})"), std::exception)
            << "a template without its code";
    }
    ASSERT_TRUE(found);
    const EnemyGroupDB* sample = GameDB::enemyGroup();
    ASSERT_NE(sample, nullptr);
    const EnemyGroupData* group = sample->Find(30001);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->enemyGroupList.size(), 3u);
    EXPECT_EQ(group->enemyGroupList[2].unitClass, 3);
    EXPECT_EQ(group->enemyGroupList[2].unitGrade, 201);
    EXPECT_FLOAT_EQ(group->enemyGroupList[2].appearRatio, 0.4f);
    const EquipTemplate* boss = sample->GetBossEquipTemplate(ZuE_WEAPON_TYPE::PUNCH);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->code, 51091);
    EXPECT_EQ(boss->itemIds, (std::vector<std::int32_t>{21001, 22001}));
    EXPECT_EQ(EnemyGroupDB().Find(30001), nullptr) << "the empty table";
}

TEST_F(EnemyGroupTableTest, TheFirstGroupOfACodeIsTheOneUsed) {
    // The second group of code 2001 holds class 3. That it never appears shows that repeated
    // groups are neither merged nor replaced.
    EXPECT_EQ(MainClasses(2001, Difficulty::NORMAL), std::set<int>{10001});
    EXPECT_EQ(table->Find([](const EnemyGroupData& g) { return g.enemyGroupList.empty(); })->code, 20001);
}

TEST_F(EnemyGroupTableTest, OnEasyTheMainUnitIsOneOfTheLowestGradeWhateverWeightsAndExclusions) {
    // The lowest grade in group 1001 is 201, held by classes 5 and 6. Class 5 has weight 0 and
    // still comes up, so EASY picks evenly by chance and not by weight.
    EXPECT_EQ(MainClasses(1001, Difficulty::EASY), (std::set<int>{5, 6}));
    EXPECT_EQ(MainClasses(1001, Difficulty::EASY, {5, 6}), (std::set<int>{5, 6})) << "the exclusion is not read";
    std::vector<std::int32_t> exclusion;
    ASSERT_NE(table->GetMainUnit(1001, exclusion, Difficulty::EASY), nullptr);
    EXPECT_TRUE(exclusion.empty()) << "nor extended";
}

TEST_F(EnemyGroupTableTest, OnEasyGroupsOutsideTheLowestGradeRangeDrawByWeight) {
    const struct {
        int groupCode;
        bool warned;
    } cases[] = {{1000, true}, {1001, false}, {30000, false}, {30001, true}};
    // The range without a warning runs from 1001 to 30000, both included; the codes just outside
    // it, 1000 and 30001, bring the message.
    for (const auto& c : cases) {
        files.log.Clear();
        std::vector<std::int32_t> exclusion;
        // Only the message matters here, so the result is dropped; 1000 and 30000 have no group in
        // the table.
        table->GetEasyMainUnitParam(c.groupCode);
        EXPECT_EQ(Logged("[EnemyGroupDB.GetEasyMainUnit] Invalid groupCode[" + std::to_string(c.groupCode) + "]"),
                  c.warned)
            << c.groupCode;
    }
    // Code 18 lies below the range, so EASY falls back to the weighted draw for it.
    EXPECT_EQ(MainClasses(18, Difficulty::EASY), std::set<int>{17}) << "an ally group: weighted";
    EXPECT_EQ(table->GetEasyMainUnitParam(20001), nullptr) << "no candidates";
    EXPECT_EQ(table->GetEasyMainUnitParam(1002), nullptr);
    EXPECT_TRUE(Logged("[EnemyGroupDB.GetEasyMainUnit] EnemyGroupData is null. groupCode[1002]"));
}

TEST_F(EnemyGroupTableTest, AWeightedDrawSkipsExcludedClassesAndExcludesEveryCharacterItOffers) {
    EXPECT_EQ(MainClasses(30001, Difficulty::NORMAL, {3}), (std::set<int>{17, 10001}));
    std::vector<std::int32_t> exclusion{99};
    ASSERT_NE(table->GetMainUnit(30001, exclusion, Difficulty::HARD), nullptr);
    // Every character among the candidates is added, not only the one drawn. Another draw from
    // this group with the same list could give only the crow.
    EXPECT_EQ(exclusion, (std::vector<std::int32_t>{99, 3, 17})) << "not the crow: it is no character";
    // Off EASY the grade does not narrow the choice: classes 3 and 17 stand here with grades 202
    // and 203.
    EXPECT_EQ(MainClasses(1001, Difficulty::NORMAL, {5, 6}), (std::set<int>{3, 17}));

    // With all three classes excluded no candidate is left, and the answer is null with a message,
    // not a repeat.
    std::vector<std::int32_t> all{3, 17, 10001};
    EXPECT_EQ(table->GetMainUnit(30001, all, Difficulty::NORMAL), nullptr);
    EXPECT_TRUE(Logged("[EnemyGroupDB.GetMainUnit] Choosen error."));
    EXPECT_EQ(table->GetMainUnit(404, all, Difficulty::NORMAL), nullptr);
    EXPECT_TRUE(Logged("[EnemyGroupDB - GetMainUnit] EnemyGroupData is null. groupCode[404]"));
}

TEST_F(EnemyGroupTableTest, AMainUnitWithoutAUnitRowIsNone) {
    GameDB::set_expeditionUnit(std::make_shared<ExpeditionUnitDB>());
    std::vector<std::int32_t> exclusion;
    // The draw itself succeeds, since the group has a single entry. What fails is the search for
    // that entry's unit row, and the message names all three parts of the key.
    EXPECT_EQ(table->GetMainUnit(2001, exclusion, Difficulty::NORMAL), nullptr);
    EXPECT_TRUE(Logged("Failed to find ExpeditionUnitData. GropuCode[2001], UnitClass[10001], UnitGrade[201]"));
}

TEST_F(EnemyGroupTableTest, ACompanionsGradeIsDrawnUpToTheMainUnitsGrade) {
    // The grade is drawn from 201 up to the main unit's grade. A main grade below 201, such as
    // 105, still gives 201. The group's own entry for class 3 says 201, so the higher grades do
    // not come from there.
    const struct {
        int mainGrade;
        std::set<int> grades;
    } cases[] = {{203, {201, 202, 203}}, {201, {201}}, {105, {201}}};
    for (const auto& c : cases) {
        std::set<int> grades;
        for (int i = 0; i < kDraws; ++i) {
            std::vector<std::int32_t> exclusion{17, 10001}; // always class 3, which has every grade
            const ExpeditionUnitData* row = table->GetSubUnit(30001, c.mainGrade, exclusion);
            ASSERT_NE(row, nullptr);
            grades.insert(row->unitGrade);
        }
        EXPECT_EQ(grades, c.grades) << c.mainGrade;
    }
    // With both characters excluded only the crow is left. It has a 201 row, which is the only
    // grade a main grade of 201 allows.
    std::vector<std::int32_t> exclusion{3, 17};
    const ExpeditionUnitData* crow = table->GetSubUnit(30001, 201, exclusion);
    ASSERT_NE(crow, nullptr);
    EXPECT_EQ(crow->unitClass, 10001);
    EXPECT_EQ(table->GetSubUnit(404, 203, exclusion), nullptr);
    EXPECT_EQ(table->GetSubUnit(20001, 203, exclusion), nullptr);
}

TEST_F(EnemyGroupTableTest, TheTemplateStepIsTheDayByTheDifficultysDivisorUpToTen) {
    // The day is divided in whole numbers and capped: 29 / 3 = 9, 30 / 3 = 10, and 40 / 3 = 13 is
    // held to 10. EASY has divisor 0 and gives step 0. None gives 3 for day 7, the same as HARD
    // with 7 / 2.
    const struct {
        int day;
        Difficulty difficulty;
        int index;
    } cases[] = {{7, Difficulty::NORMAL, 2},   {40, Difficulty::NORMAL, 10}, {29, Difficulty::NORMAL, 9},
                 {30, Difficulty::NORMAL, 10}, {0, Difficulty::NORMAL, 0},   {7, Difficulty::HARD, 3},
                 {9, Difficulty::EASY, 0},     {7, Difficulty::None, 3},     {25, Difficulty::None, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(table->GetEquipTemplateIdx(c.day, c.difficulty), c.index)
            << PfEnumTable(c.difficulty).ToString(c.difficulty) << " day " << c.day;
}

TEST_F(EnemyGroupTableTest, AnEnemyTemplateIsTheFirstOfItsKindAndStepWhateverItsCode) {
    ASSERT_NE(table->GetEquipTemplate(ZuE_WEAPON_TYPE::BLADE, 2), nullptr);
    // 901 has the same kind and step but stands later in the table, so table order decides.
    EXPECT_EQ(table->GetEquipTemplate(ZuE_WEAPON_TYPE::BLADE, 2)->code, 900);
    EXPECT_EQ(table->GetEquipTemplate(ZuE_WEAPON_TYPE::BLUNT, 2)->code, 902);
    EXPECT_EQ(table->GetEquipTemplate(ZuE_WEAPON_TYPE::BLADE, 3)->code, 11000) << "an ally code serves too";
    EXPECT_EQ(table->GetEquipTemplate(ZuE_WEAPON_TYPE::BOW, 2), nullptr);
    EXPECT_TRUE(Logged("[EquipTemplate] WeaponType[BOW], Index[2]"));
}

TEST_F(EnemyGroupTableTest, AnAllyTemplateIsRaisedByTheDifficultyHeldToOneToTenAndAnAllyCode) {
    // The difficulty's start value is added to the base, then the step is held to 1 to 10: 2 + 1 =
    // 3, 8 + 5 = 13 becomes 10, and 0 + 0 becomes 1. Step 3 gives 11001, not 11000, so ally codes
    // begin above 11000. 5 + 1 = 6 has no template.
    const struct {
        int base;
        Difficulty difficulty;
        int code; // 0: none
    } cases[] = {{2, Difficulty::NORMAL, 11001}, {0, Difficulty::EASY, 11002}, {0, Difficulty::None, 11002},
                 {9, Difficulty::NORMAL, 17998}, {8, Difficulty::HARD, 17998}, {3, Difficulty::None, 11001},
                 {5, Difficulty::NORMAL, 0}};
    for (const auto& c : cases) {
        const EquipTemplate* found = table->GetAllyEquipTemplate(ZuE_WEAPON_TYPE::BLADE, c.base, c.difficulty);
        // A missing template is compared as 0, which no template in this table has as its code.
        EXPECT_EQ(found ? found->code : 0, c.code) << c.base << " " << PfEnumTable(c.difficulty).ToString(c.difficulty);
    }
    // Here the weapon kind is printed as its number, while the line for an enemy template spells
    // its name.
    EXPECT_TRUE(Logged("[Ally EquipTemplate] WeaponType[1], Index[3]"));
}

TEST_F(EnemyGroupTableTest, ABossTemplateHasACodeAbove51090) {
    ASSERT_NE(table->GetBossEquipTemplate(ZuE_WEAPON_TYPE::STAB), nullptr);
    // 51090 has the same kind and stands first, yet 51091 is returned, so the limit itself is not
    // a boss code.
    EXPECT_EQ(table->GetBossEquipTemplate(ZuE_WEAPON_TYPE::STAB)->code, 51091);
    EXPECT_EQ(table->GetBossEquipTemplate(ZuE_WEAPON_TYPE::BLADE), nullptr);
}

TEST_F(EnemyGroupTableTest, WithoutTheExpeditionsRollsNoDrawComesUp) {
    // The cast gives the null its pointer type. Without the role there is nobody to draw or to
    // supply the constants.
    dw::SetRole<dw::EnemyGroupRolls>(static_cast<dw::EnemyGroupRolls*>(nullptr));
    std::vector<std::int32_t> exclusion;
    EXPECT_EQ(table->GetMainUnit(30001, exclusion, Difficulty::NORMAL), nullptr);
    // A divisor of 0 gives step 0; the division is never carried out.
    EXPECT_EQ(table->GetEquipTemplateIdx(9, Difficulty::NORMAL), 0) << "a divisor of 0";
}

// Rolls that hand back a set index and constant, noting what they were asked.
struct EnemyGroupRollsNotes final : dw::EnemyGroupRolls {
    // The answer every Choose call gives; left empty, it stands for a draw that picked nothing.
    std::optional<std::size_t> index;
    float value = 0;
    // Mutable because the role's methods are const and still have to note what they were asked.
    mutable std::vector<std::vector<float>> weights;
    mutable std::vector<Constant> constants;

    std::optional<std::size_t> Choose(const std::vector<float>& offered) const override {
        weights.push_back(offered);
        return index;
    }
    float ConstantValue(Constant constant) const override {
        constants.push_back(constant);
        return value;
    }
};

TEST_F(EnemyGroupTableTest, TheRollsGetTheCandidatesLeftInTableOrderAndTheDifficultysConstant) {
    EnemyGroupRollsNotes rolls;
    // The role keeps a pointer to this local object, so it has to be cleared before the test ends.
    dw::SetRole<dw::EnemyGroupRolls>(&rolls);
    rolls.index = 1;
    // Leaving out 17 keeps classes 3, 5 and 6 with weights 5, 0 and 9. Index 1 then means class 5:
    // the index counts the candidates left, not the group's entries, and the table takes it even
    // at weight 0.
    std::vector<std::int32_t> exclusion{17};
    const ExpeditionUnitData* row = table->GetMainUnit(1001, exclusion, Difficulty::NORMAL);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->unitClass, 5) << "the second of the candidates left";
    ASSERT_EQ(rolls.weights.size(), 1u);
    EXPECT_EQ(rolls.weights[0], (std::vector<float>{5, 0, 9})) << "without the excluded 17";
    // 17 was there from the start and is not repeated. The three candidates follow in table order,
    // including the two not chosen.
    EXPECT_EQ(exclusion, (std::vector<std::int32_t>{17, 3, 5, 6}));
    // Three candidates have the indexes 0 to 2, so 3 is the first one past the end; it gives null
    // just as an empty answer does.
    for (const std::optional<std::size_t> index : {std::optional<std::size_t>(3), std::optional<std::size_t>()}) {
        rolls.index = index;
        std::vector<std::int32_t> again{17};
        EXPECT_EQ(table->GetMainUnit(1001, again, Difficulty::NORMAL), nullptr) << "past the candidates, or none";
    }
    // One call from the first draw and two from the loop: each draw asks for exactly one choice.
    EXPECT_EQ(rolls.weights.size(), 3u);

    using Constant = dw::EnemyGroupRolls::Constant;
    // 2.9 is cut to 2, so day 9 gives 9 / 2 = 4; dividing by 2.9 itself would give 3.
    rolls.value = 2.9f;
    EXPECT_EQ(table->GetEquipTemplateIdx(9, Difficulty::HARD), 4) << "the constant read truncated";
    EXPECT_EQ(table->GetEquipTemplateIdx(9, Difficulty::EASY), 4);
    // Each step asks for one constant, picked by the difficulty, and in the order of the calls.
    EXPECT_EQ(rolls.constants, (std::vector<Constant>{Constant::EQUIP_IDX_HARD, Constant::EQUIP_IDX_EASY}));
    dw::SetRole<dw::EnemyGroupRolls>(static_cast<dw::EnemyGroupRolls*>(nullptr));
}

} // namespace
