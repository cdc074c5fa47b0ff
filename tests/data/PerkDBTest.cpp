// The perk table on the sample rows of content/metaData/perk.json: lookups,
// the ordered lists, the texts, icons and colours of a row, and the battle
// history's perk rows through the slots the data registration fills.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/DataRegistration.h"
#include "data/records/BattleRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "platform/engine/SceneManager.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/data/SampleTable.h"

namespace {

// Keeps the order of the rows, so one comparison checks both the selection and the sorting. The
// rows must not be null.
std::vector<int> Ids(const std::vector<const PerkData*>& rows) {
    std::vector<int> ids;
    for (const PerkData* row : rows) ids.push_back(row->id);
    return ids;
}

// Each test decodes its own table. The rows handed out are pointers into that table and must not
// be used after it is gone. The log comes first because it holds the engine, which then outlives
// the table.
class PerkDBTest : public ::testing::Test {
protected:
    void TearDown() override { LocalizationDB::ResetForTests(); }

    dw::test::CapturedLog log; // holds the engine
    PerkDB table{pf::FromJson<PerkDB::Model>(SampleTable("perk"))};
};

TEST_F(PerkDBTest, FindsRowsById) {
    const PerkData* row = table.GetPerkData(30001);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->category, 30001);
    // The number is the category divided by 10000 without remainder: 30001 gives 3.
    EXPECT_EQ(row->CategoryNumber(), 3);
    EXPECT_TRUE(row->isBasePerk());
    EXPECT_FALSE(table.GetPerkData(30102)->isBasePerk());
    EXPECT_EQ(table.GetPerkData(99999), nullptr);
    EXPECT_TRUE(table.isPerkSkill(5312));
    EXPECT_FALSE(table.isPerkSkill(30102)) << "a perk id is no skill id";
}

// The sort must be stable. Rows 10001, 10002 and 10000 share category 10000 and come out in table
// order, not by id.
TEST_F(PerkDBTest, MainPerksAreSortedByCategoryKeepingTableOrderOnTies) {
    // Table order of the main perks: 10001 (10000), 30001, 20001, 10002 (10000),
    // 10000 (10000), 20000 (20000).
    EXPECT_EQ(Ids(table.GetPerkDatas()), (std::vector<int>{10001, 10002, 10000, 20001, 20000, 30001}));
    EXPECT_TRUE(PerkDB().GetPerkDatas().empty());
}

// The perk-set editor finds a set's main perk as the row whose id is the set's
// category, and a main choice stores the row's category: every main choice
// must lead to a main row, or the editor refuses the set's normal slots.
TEST_F(PerkDBTest, EveryMainChoiceNamesAMainRowOfItsCategory) {
    for (const PerkData* row : table.GetPerkDatas()) {
        // The category is used as a row id here, the same step the editor takes. With the check on
        // the category below, the row found must name itself as its main row.
        const PerkData* main = table.GetPerkData(row->category);
        ASSERT_NE(main, nullptr) << "main choice " << row->id << " names no row " << row->category;
        EXPECT_EQ(main->level, 1) << row->id;
        EXPECT_EQ(main->category, row->category) << row->id;
    }
}

TEST_F(PerkDBTest, NormalPerksOfAPresetAreSortedBySkill) {
    PerkApi::PerkPreset preset(1, 2, "mine", 30001, 0, 0);
    EXPECT_EQ(Ids(table.GetPerkNormalDatas(preset, PerkDB::ZuE_PERK_TYPE::Normal_1)),
              (std::vector<int>{30101, 30102}));
    EXPECT_EQ(Ids(table.GetPerkNormalDatas(preset, PerkDB::ZuE_PERK_TYPE::Normal_2)), (std::vector<int>{30201}));
    // The number 3 belongs to the code 30001, but rows are matched on the full code.
    preset.category = 3; // the category code, not its number, selects
    EXPECT_TRUE(table.GetPerkNormalDatas(preset, PerkDB::ZuE_PERK_TYPE::Normal_1).empty());
}

// Levels from 0 to 200 become the type with the same value, including ones between the round steps
// such as 150. Anything below or above falls back to 0, so 200 is the last level kept.
TEST_F(PerkDBTest, PerkTypeOfALevel) {
    using T = PerkDB::ZuE_PERK_TYPE;
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {1, 1}, {100, 100}, {150, 150}, {200, 200}, {201, 0}};
    for (const auto& [level, type] : cases)
        EXPECT_EQ(PerkDB::GetPerkType(level), static_cast<T>(type)) << "level " << level;
}

TEST_F(PerkDBTest, IconNames) {
    const PerkData& row = *table.GetPerkData(30001);
    EXPECT_EQ(row.GetPerkIconName_Speical(), "SkillIcon_7031");
    EXPECT_EQ(row.GetPerkIconName_Normal(), "SkillIcon_5301");
    EXPECT_EQ(row.GetCategoryNum("00"), "03");
    EXPECT_EQ(row.GetPerkIconName_Main(), "PerkIcon_InGame_03") << "outside the lobby";
    // Category 120000 gives the number 12, which has two digits. The special icon puts it between
    // 70 and 1, so 3 makes 7031 and 12 makes 70121; the padded form stays at two digits.
    const PerkData twelve{1, 120000, 1, 7};
    EXPECT_EQ(twelve.GetPerkIconName_Speical(), "SkillIcon_70121") << "the format's 1 is a literal digit";
    EXPECT_EQ(twelve.GetCategoryNum("00"), "12");

    pf::SceneManager::ClearBuildList();
    pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {});
    pf::SceneManager::RegisterScene(1, "LobbyScene", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(1);
    // One frame of zero length lets the requested scene load take effect before the name is asked
    // for; the lobby's icon name has no InGame part.
    pf::Engine::Require().Step(0.f);
    EXPECT_EQ(row.GetPerkIconName_Main(), "PerkIcon_03");
}

// A key is built from the category's number, not its code, and for normal perks from the skill as
// well: row 30101 has skill 5311 and reads Research_Perk_3_Normal_5311_Desc.
TEST_F(PerkDBTest, TextsOfACategoryAndSkill) {
    LocalizationDB::localData.Set("Research_Perk_3_Head_Title", "Hunter");
    LocalizationDB::localData.Set("Research_Perk_3_Normal_5311_Desc", "Sharper blades");
    const PerkData& main = *table.GetPerkData(30001);
    const PerkData& normal = *table.GetPerkData(30101);
    EXPECT_EQ(main.GetPerkTitle_Main(), "Hunter");
    EXPECT_EQ(normal.GetPerkDesc_Normal(), "Sharper blades");
    EXPECT_EQ(main.GetPerkFlavorText_Special(), "Research_Perk_3_Specialty_Flvrtxt") << "a missing key: the key";
    EXPECT_EQ(normal.GetPerkTitle_Normal(), "Research_Perk_3_Normal_5311_Title");
    EXPECT_EQ(table.GetPerkTitleMain(30001), "Hunter");
    EXPECT_EQ(table.GetPerkTitleMain(3), std::nullopt) << "looked up by row id";
}

// The whole range of a number shares its colours: 59999 is still number 5, while 60000 is number 6
// and has none. Numbers without colours, 0 included, give opaque white. The alphas are fixed for
// each use: 179 for the outline, 51 for the lobby and 102 for the select view, which is 70, 20 and
// 40 percent of 255.
TEST_F(PerkDBTest, ColoursByCategoryNumber) {
    struct Case {
        int category;
        pf::Color32 title, outline, lobby, select;
    };
    const pf::Color32 white{255, 255, 255, 255};
    const Case cases[] = {
        {10000, {126, 225, 168, 255}, {29, 99, 39, 179}, {82, 199, 128, 51}, {67, 159, 121, 102}},
        {20000, {100, 230, 252, 255}, {44, 101, 159, 179}, {81, 180, 197, 51}, {66, 152, 160, 102}},
        {30001, {255, 140, 128, 255}, {121, 51, 35, 179}, {142, 64, 46, 51}, {150, 85, 78, 102}},
        {40000, {205, 195, 255, 255}, {106, 47, 140, 179}, {104, 82, 201, 51}, {129, 85, 149, 102}},
        {59999, {255, 150, 243, 255}, {150, 28, 152, 179}, {255, 73, 219, 51}, {226, 110, 193, 102}},
        {60000, white, white, white, white},
        {9999, white, white, white, white}, // number 0
    };
    for (const Case& c : cases) {
        const PerkData row{1, c.category, 1, 1};
        EXPECT_EQ(row.GetPerkTitleColor(), c.title) << c.category;
        EXPECT_EQ(row.GetPerkTitleOutLine8Color(), c.outline) << c.category;
        EXPECT_EQ(row.GetLobbyExperimentPerkItemEffectColor(), c.lobby) << c.category;
        EXPECT_EQ(row.GetSelectViewPerkItemEffectColor(), c.select) << c.category;
    }
}

// The history stores perk ids and looks the rows up at each call through the registered slots. The
// same object therefore finds nothing before the table is set and finds its rows afterwards,
// without being decoded again.
TEST_F(PerkDBTest, BattleHistoryFindsItsPerksInTheTable) {
    RegisterData();
    const auto history =
        pf::FromJson<Duskwarden::Model::BattleHistory>(R"({"rak":2,"mpk":30001,"fpk":30101,"spk":4242})");
    EXPECT_EQ(history.GetPerkData(), nullptr) << "no perk table yet";
    GameDB::set_perk(std::make_shared<PerkDB>(pf::FromJson<PerkDB::Model>(SampleTable("perk"))));
    ASSERT_TRUE(history.GetPerkData());
    EXPECT_EQ(history.GetPerkData()->id, 30001);
    EXPECT_EQ(history.GetFirstAchievementPerkData()->id, 30101);
    // The table is present by now, so null here means that no row has the id 4242.
    EXPECT_EQ(history.GetSecondAchievementPerkData(), nullptr);
}

} // namespace
