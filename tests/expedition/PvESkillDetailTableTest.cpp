// The expedition's skill detail table: rows by card and level in file order,
// the effect lookup (first row of an id wins), the element names that are
// skipped, the logged faults, and the texts of a row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "expedition/session/tables/ZuPvESkillDetailDB.h"
#include "tests/expedition/PvETableFiles.h"

namespace {

// The asset hook looks files up by this exact name, so a test's text reaches the table only when
// it is stored in table.files under the name that Load asks for.
constexpr const char* kFile = "PvESkillDetailData.xml";

// Each test stores XML in `table`, calls Load on the one shared ZuPvESkillDetailDB and queries it.
// The instance outlives the test, so every test loads its own text before it reads.
class PvESkillDetailTableTest : public ::testing::Test {
protected:
    // The localization texts are shared by the whole process. Clearing them on both sides keeps
    // texts from another test out of the last test here, which expects bare keys.
    void SetUp() override { LocalizationDB::ResetForTests(); }
    void TearDown() override { LocalizationDB::ResetForTests(); }

    ZuPvESkillDetailDB& LoadText(const std::string& body) {
        // The body holds only the card elements; the root is added here. The reference returned is
        // the shared instance, so a later LoadText also changes what an earlier reference sees.
        table.files[kFile] = "<PvESkillDetailData>" + body + "</PvESkillDetailData>";
        ZuPvESkillDetailDB& db = ZuPvESkillDetailDB::Instance();
        db.Load();
        return db;
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : table.log.Texts())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // Its constructor installs the asset hook and its destructor removes it, so Load can be served
    // only while this member lives.
    dw::test::PvETableFiles table;
};

TEST_F(PvESkillDetailTableTest, TheSampleFileListsItsCardsByLevel) {
    // Content gives an empty text when the file cannot be opened, so a wrong path shows up in the
    // checks below and not here.
    table.files[kFile] = dw::test::PvETableFiles::Content("content/bundles/lobby_common/tables/" + std::string(kFile));
    ZuPvESkillDetailDB& db = ZuPvESkillDetailDB::Instance();
    db.Load();
    EXPECT_EQ(table.log.Errors(), std::vector<std::string>{});
    ASSERT_NE(db.FindSkillDatas(1001), nullptr);
    EXPECT_EQ(db.FindSkillDatas(1001)->Keys(), (std::vector<int>{1, 2, 3}));
    const auto* rows = db.FindSkillDatas(1001, 3);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[1].skillIconSpriteName, "PvE_SkillIcon_Bleed");
    ASSERT_NE(db.FindFromEffectID(200101), nullptr);
    EXPECT_EQ(db.FindFromEffectID(200101)->cardID, 2001);
    EXPECT_EQ(db.FindSkillDatas(2001, 1)->size(), 2u) << "a comment between rows leaves the card whole";
}

TEST_F(PvESkillDetailTableTest, RowsKeepFileOrderAndTheFirstRowOfAnEffect) {
    // The sort orders stand as 2, 1, 3, 4, so sorting the rows would show. Effect 55 is on the
    // rows with icons "b" and "c", which tells the first from the last.
    ZuPvESkillDetailDB& db = LoadText(
        R"(<Card_7><Level_2>)"
        R"(<S SortOrder="2" SkillIcon="b" EffectID="55"/><S SortOrder="1" SkillIcon="a"/>)"
        R"(<S SortOrder="3" SkillIcon="c" EffectID="55"/><S SortOrder="4" SkillIcon="d" EffectID="0"/>)"
        R"(</Level_2></Card_7>)");
    const auto* rows = db.FindSkillDatas(7, 2);
    ASSERT_NE(rows, nullptr);
    std::vector<int> orders;
    for (const ZuPvESkillDetailData& row : *rows) {
        EXPECT_EQ(row.cardID, 7);
        EXPECT_EQ(row.level, 2);
        orders.push_back(row.sortOrder);
    }
    EXPECT_EQ(orders, (std::vector<int>{2, 1, 3, 4}));
    EXPECT_EQ((*rows)[1].effectID, 0) << "a row without EffectID";
    ASSERT_NE(db.FindFromEffectID(55), nullptr);
    EXPECT_EQ(db.FindFromEffectID(55)->skillIconSpriteName, "b");
    EXPECT_TRUE(Logged("[ZuPvESkillDetailDB.LoadData_Level] EffectID is Duplicate => EffectID 55"));
    // An effect id of 0 means no effect: neither the row without the attribute nor the one with
    // "0" can be looked up.
    EXPECT_EQ(db.FindFromEffectID(0), nullptr);
    EXPECT_EQ(db.FindSkillDatas(7, 1), nullptr);
    EXPECT_EQ(db.FindSkillDatas(8), nullptr);
    EXPECT_EQ(db.FindSkillDatas(8, 2), nullptr);
}

TEST_F(PvESkillDetailTableTest, ElementNamesThatGiveNoIdAreSkipped) {
    struct Case {
        const char* card;
        const char* level;
        bool loaded;
        bool logged;
    };
    // One underscore must part the name from a number. "Card" and "Card_5_b" are passed over
    // silently, "Card_x", "Card_" and "Level_1a" are logged, and "Card_-5" loads as card -5.
    const std::vector<Case> cases = {
        {"Card_5", "Level_1", true, false},   {"Card", "Level_1", false, false},
        {"Card_5_b", "Level_1", false, false}, {"Card_5", "Level", false, false},
        {"Card_x", "Level_1", false, true},   {"Card_", "Level_1", false, true},
        {"Card_5", "Level_1a", false, true},  {"Card_-5", "Level_1", true, false},
    };
    for (const Case& c : cases) {
        // Lines pile up in the log. Without this, the message for "Card_x" would still be found in
        // the later case "Card_-5", which expects none.
        table.log.Clear();
        const std::string card = c.card, level = c.level;
        ZuPvESkillDetailDB& db = LoadText("<" + card + "><" + level + R"(><S SortOrder="1" SkillIcon="a"/></)" +
                                          level + "></" + card + ">");
        bool any = false;
        for (int id : {5, -5})
            if (db.FindSkillDatas(id, 1)) any = true;
        EXPECT_EQ(any, c.loaded) << card << "/" << level;
        EXPECT_EQ(Logged("id is not a number, skipped"), c.logged) << card << "/" << level;
    }
}

TEST_F(PvESkillDetailTableTest, MissingAttributesAreLoggedAndBadNumbersDropTheirRow) {
    ZuPvESkillDetailDB& db = LoadText(
        R"(<Card_3><Level_1>)"
        R"(<S SkillIcon="a"/><S SortOrder="2"/><S SortOrder="two" SkillIcon="c"/>)"
        R"(<S SortOrder="4" SkillIcon="d" EffectID="x"/><S SortOrder="5" SkillIcon="e" EffectID="9"/>)"
        R"(</Level_1></Card_3>)");
    EXPECT_TRUE(Logged("[ZuPvESkillDetailDB.LoadData_Level] SortOrder is Not Exist => CardID 3 || Level 1"));
    EXPECT_TRUE(Logged("[ZuPvESkillDetailDB.LoadData_Level] SkillIcon is Not Exist => CardID 3 || Level 1"));
    const auto* rows = db.FindSkillDatas(3, 1);
    ASSERT_NE(rows, nullptr);
    std::vector<int> orders;
    for (const ZuPvESkillDetailData& row : *rows) orders.push_back(row.sortOrder);
    // Row one lacks SortOrder and keeps 0, row two lacks only its icon, and the rows with "two"
    // and "x" are dropped, which leaves 0, 2 and 5.
    EXPECT_EQ(orders, (std::vector<int>{0, 2, 5}));
    EXPECT_EQ((*rows)[1].skillIconSpriteName, "");
    ASSERT_NE(db.FindFromEffectID(9), nullptr);
}

TEST_F(PvESkillDetailTableTest, ALoadReplacesTheLast) {
    ZuPvESkillDetailDB& db = LoadText(R"(<Card_1><Level_1><S SortOrder="1" SkillIcon="a" EffectID="4"/></Level_1></Card_1>)");
    ASSERT_NE(db.FindFromEffectID(4), nullptr);
    LoadText(R"(<Card_2><Level_1><S SortOrder="1" SkillIcon="a"/></Level_1></Card_2>)");
    // The second load has to empty both lookups, by card and by effect, as a leftover effect entry
    // would lead to a row of the old table.
    EXPECT_EQ(db.FindSkillDatas(1), nullptr);
    EXPECT_EQ(db.FindFromEffectID(4), nullptr);
    ASSERT_NE(db.FindSkillDatas(2, 1), nullptr);
}

// Sort order and level differ here, so a key that swapped them would read 1001/3/2 and fail.
TEST_F(PvESkillDetailTableTest, RowTextsAreKeyedByCardSortOrderAndLevel) {
    ZuPvESkillDetailData row;
    row.cardID = 1001;
    row.sortOrder = 2;
    row.level = 3;
    // Without texts the key itself comes back.
    EXPECT_EQ(row.GetSkillName(), "SKILLNAME/EXPEDITION/1001/2/3");
    EXPECT_EQ(row.GetSkillDesc(), "SKILLDESC/EXPEDITION/1001/2/3");
}

} // namespace
