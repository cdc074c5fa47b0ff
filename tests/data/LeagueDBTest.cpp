// The league table on the bundles' sample "LeagueTypeData.xml": points to
// league at each border and one past it, the rows' sprites, ranges and texts
// at the ends of the ladder and across the herbivorous/carnivorous edge, the
// server point conversion, the border lookups, and what a bad file or row
// does (logged, the rest usable).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "data/DataRegistration.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;

std::string LeagueReadFile(const std::string& path) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LeagueDBTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The localization data is static, so names that one test sets would show up in the next;
        // it is reset here as well as in TearDown.
        LocalizationDB::ResetForTests();
        files["LeagueTypeData.xml"] = LeagueReadFile("content/bundles/lobby_common/tables/LeagueTypeData.xml");
        // The lambda captures the fixture and searches files at call time, so a test may change
        // the map after SetUp and the next Load sees it. A name that is not in the map answers
        // nullopt, which is different from a file of zero bytes.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            const auto found = files.find(name);
            if (found == files.end()) return std::nullopt;
            return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
        };
    }
    void TearDown() override { LocalizationDB::ResetForTests(); }

    // The table of the current file, held by GameDB.
    const LeagueDB& Load() {
        // The Model passed in is empty; the rows come from the XML text that the loader answers.
        GameDB::set_league(std::make_shared<LeagueDB>(LeagueDB::Model{}));
        return *GameDB::league();
    }
    const LeagueDB& LoadRows(const std::string& rows) {
        // Overwrites the sample text for the rest of this test; SetUp puts it back for the next
        // one.
        files["LeagueTypeData.xml"] = "<LeagueTypeData>" + rows + "</LeagueTypeData>";
        return Load();
    }

    dw::test::CapturedLog log; // holds the engine, whose reset empties the slots and GameDB
    std::map<std::string, std::string> files;
};

// A complete row with the given attributes replaced or (empty value) left out.
std::string Row(int code, std::map<std::string, std::string> changes = {}) {
    // The upper limit follows the code, so Row(3) ends at 300 and default rows rise in code order.
    // Changes are laid over these values by attribute name.
    std::map<std::string, std::string> attributes{
        {"Code", std::to_string(code)}, {"LeagueType", "HERBIVOROUS"}, {"LeagueDownLimit", "0"},
        {"RankPointUpperLimit", std::to_string(code * 100)}, {"WinGoldReward", "0.5"},
        {"LeagueTypeDetail", "MOUSE"}, {"LeagueBorder", ""}, {"LeagueUpPoint", "10"},
        {"NeedUpgradeLeague", "FALSE"}, {"NeedUpgradePoint", "0"}};
    for (const auto& [name, value] : changes) attributes[name] = value;
    std::string xml = "<LeagueData_" + std::to_string(code);
    // Only the value "-" leaves an attribute out. An empty value is still written, as
    // LeagueBorder="" is by default. Values go in unescaped, so a quote or an ampersand would
    // break the XML.
    for (const auto& [name, value] : attributes)
        if (value != "-") xml += " " + name + "=\"" + value + "\"";
    return xml + "/>";
}

TEST_F(LeagueDBTest, TheSampleFileLoadsEveryLeagueInOrder) {
    const LeagueDB& table = Load();
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    ASSERT_EQ(table.leaguers().size(), 50u);
    // League codes start at 1, so index 0 holds code 1 and index 49 code 50. The size assertion
    // above keeps the indexing in range.
    for (std::size_t i = 0; i < 50; ++i) EXPECT_EQ(table.leaguers()[i].p_code(), static_cast<int>(i) + 1);
    const std::vector<const LeagueData*> carnivorous = table.Find(LeagueType::CARNIVOROUS);
    ASSERT_EQ(carnivorous.size(), 25u);
    EXPECT_EQ(carnivorous.front()->p_code(), static_cast<int>(League::FOX5));
    EXPECT_TRUE(table.Find(LeagueType::NONE).empty());

    const LeagueData& fox5 = *table.Find(League::FOX5);
    EXPECT_EQ(fox5.p_leagueTypeDetail(), LeagueTypeDetail::FOX);
    EXPECT_EQ(fox5.p_leagueBorder(), LeagueBorder::FOX);
    EXPECT_EQ(fox5.p_leagueUpBonus(), 600);
    EXPECT_EQ(fox5.p_needUpgradePoint(), 30);
    EXPECT_TRUE(fox5.p_needUpgradeLeague()) << "written \"true\"";
    EXPECT_TRUE(table.Find(League::HORSE5)->p_needUpgradeLeague()) << "written \"True\"";
    EXPECT_EQ(table.Find(League::MOUSE5)->p_leagueBorder(), LeagueBorder::NONE) << "empty text, no log";
    EXPECT_EQ(table.Find(League::NONE), nullptr);
}

TEST_F(LeagueDBTest, PointsToLeagueAtEachBorder) {
    const LeagueDB& table = Load();
    // An upper limit is exclusive: MOUSE5 ends at 100, so 99 is still MOUSE5 and 100 is MOUSE4.
    // Points below zero fall to the first league, but points at or past the last limit have none:
    // 99999 is DRAGON1 and 100000 is NONE.
    const std::pair<std::int32_t, League> cases[] = {
        {-5, League::MOUSE5},      {0, League::MOUSE5},       {99, League::MOUSE5},     {100, League::MOUSE4},
        {499, League::MOUSE1},     {500, League::RABBIT5},    {2548, League::ELEPHANT1}, {2549, League::FOX5},
        {2748, League::FOX5},      {2749, League::FOX4},      {99999, League::DRAGON1}, {100000, League::NONE},
    };
    for (const auto& [point, league] : cases) EXPECT_EQ(table.GetLeagueByPoint(point), league) << point;
}

// Each row's texts and figures at the ends of an animal and across the edge
// of the two ladders.
TEST_F(LeagueDBTest, RowFiguresAtTheBoundaries) {
    // Each text ends in the space that parts it from the number, as in "Mouse " and "5".
    LocalizationDB::localData.Set("Lobby_LUI/League/MOUSE", "Mouse ");
    LocalizationDB::localData.Set("Lobby_LUI/League/ELEPHANT", "Elephant ");
    LocalizationDB::localData.Set("Lobby_LUI/League/FOX", "Fox ");
    LocalizationDB::localData.Set("Lobby_LUI/League/DRAGON", "Dragon ");
    const LeagueDB& table = Load();
    struct Case {
        League league;
        std::string name;
        std::string mark; // after "..._number_"
        std::string range;
        std::int32_t upperLimit;
        float goldPercent;
    };
    // Carnivorous figures restart at the edge of 2549: FOX5 ends at 2749 on the full ladder and
    // shows 2749 - 2549 = 200, DRAGON1 shows 100000 - 2549 = 97451. The range text also differs by
    // ladder: herbivorous rows print the limit itself ("0 ~ 100"), carnivorous rows one less ("0 ~
    // 199"), and the last row prints MAX.
    const Case cases[] = {
        {League::MOUSE5, "Mouse 5", "05", "0 ~ 100", 100, 0},
        {League::MOUSE1, "Mouse 1", "01", "400 ~ 500", 500, 16},
        {League::ELEPHANT1, "Elephant 1", "01", "2400 ~ 2549", 2549, 96},
        {League::FOX5, "Fox 5", "05", "0 ~ 199", 200, 100},
        {League::FOX4, "Fox 4", "04", "200 ~ 399", 400, 100},
        {League::DRAGON1, "Dragon 1", "01", "4800 ~ MAX", 97451, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PfEnumTable(c.league).ToString(c.league));
        const LeagueData& row = *table.Find(c.league);
        EXPECT_EQ(row.name(), c.name);
        EXPECT_EQ(row.GetLevelMarkSprite(), "Common_Main_Leage_Loading_Result_Icon_number_" + c.mark);
        EXPECT_EQ(table.GetLevelMarkSprite(c.league), row.GetLevelMarkSprite());
        EXPECT_EQ(row.GetExpRange(), c.range);
        EXPECT_EQ(row.UpperLimitPoint(), c.upperLimit);
        // Exact float comparison works here because the percentage is rounded up to a whole
        // number.
        EXPECT_EQ(row.GetWinGoldPercent(), c.goldPercent);
    }
    EXPECT_EQ(table.Find(League::RABBIT4)->GetWinGoldPercent(), 13.f) << "12.3 rounds up";
    EXPECT_EQ(table.GetLevelMarkSprite(League::NONE), "");

    // A default row belongs to no league: its name is a fixed text, while the mark and the range
    // are empty.
    const LeagueData none;
    EXPECT_EQ(none.name(), "????");
    EXPECT_EQ(none.GetLevelMarkSprite(), "");
    EXPECT_EQ(none.GetExpRange(), "");
}

TEST_F(LeagueDBTest, ServerPointsAndBorders) {
    const LeagueDB& table = Load();
    // 2600 - 2548 = 52. The base is one less than ELEPHANT1's limit of 2549, which the row figures
    // subtract in full, so the two conversions are not interchangeable.
    EXPECT_EQ(table.GetPointFromServer(true, 2600), 52) << "counted from ELEPHANT1's 2548";
    EXPECT_EQ(table.GetPointFromServer(false, 2600), 2600);

    EXPECT_EQ(table.GetCarnivorousLeagueBorder(LeagueBorder::FOX), LeagueTypeDetail::FOX);
    EXPECT_EQ(table.GetCarnivorousLeagueBorder(LeagueBorder::DRAGON), LeagueTypeDetail::DRAGON);
    EXPECT_EQ(table.GetCarnivorousLeagueBorder(static_cast<LeagueBorder>(6)), LeagueTypeDetail::NONE);

    // This load replaces the table held by GameDB, so the checks on the sample table have to come
    // before it.
    const LeagueDB& foxOnly = LoadRows(Row(26, {{"LeagueType", "CARNIVOROUS"}, {"LeagueTypeDetail", "FOX"}}));
    EXPECT_EQ(foxOnly.GetCarnivorousLeagueBorder(LeagueBorder::WOLF), LeagueTypeDetail::NONE) << "no wolf row";
    // Drops what was logged so far, so the count below belongs to the conversion alone. Without
    // its base row the conversion hands the points back unchanged and logs once.
    log.Clear();
    EXPECT_EQ(foxOnly.GetPointFromServer(true, 2600), 2600) << "no ELEPHANT1 row";
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(LeagueDBTest, TheLevelMarkSlotReadsTheHeldTable) {
    RegisterData();
    EXPECT_EQ(LeagueExtension::GetLevelMarkSpriteName(League::MOUSE4), "") << "no table";
    // Registration came before the table, so the slot must look at GameDB on each call instead of
    // keeping what it found when it was registered.
    Load();
    EXPECT_EQ(LeagueExtension::GetLevelMarkSpriteName(League::MOUSE4), "Common_Main_Leage_Loading_Result_Icon_number_04");
}

TEST_F(LeagueDBTest, BadRowsAreLoggedAndTheRestLoads) {
    // Two grades of damage are mixed. A missing LeagueUpPoint or an unknown LeagueTypeDetail costs
    // only that field, which takes its default; an unreadable limit (code 4) or a code that is no
    // league (77) costs the whole row. The XML comment before row 5 must not end the reading.
    const LeagueDB& table = LoadRows(Row(1, {{"NeedUpgradeLeague", "tRuE"}}) +
                                     Row(2, {{"NeedUpgradeLeague", "1"}, {"LeagueUpPoint", "-"}}) +
                                     Row(3, {{"LeagueTypeDetail", "CAT"}}) +
                                     Row(4, {{"RankPointUpperLimit", "12x"}}) + Row(77) +
                                     "<!-- a comment -->" + Row(5));
    std::vector<int> codes;
    for (const LeagueData& row : table.leaguers()) codes.push_back(row.p_code());
    EXPECT_EQ(codes, (std::vector<int>{1, 2, 3, 5}));
    // Within an animal the number falls as the code rises: code 1 is MOUSE5, code 2 is MOUSE4 and
    // the skipped code 4 is MOUSE2. The flag ignores case, so "tRuE" holds, but "1" does not count
    // as true.
    EXPECT_TRUE(table.Find(League::MOUSE5)->p_needUpgradeLeague());
    EXPECT_FALSE(table.Find(League::MOUSE4)->p_needUpgradeLeague());
    EXPECT_EQ(table.Find(League::MOUSE4)->p_leagueUpBonus(), 0);
    EXPECT_EQ(table.Find(League::MOUSE3)->p_leagueTypeDetail(), LeagueTypeDetail::NONE);
    EXPECT_EQ(table.Find(League::MOUSE2), nullptr);

    const auto has = [&](const std::string& part) {
        // Held in one variable so that begin() and end() belong to the same vector.
        const std::vector<std::string> errors = log.Errors();
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("[DataLoad] LeagueData - DataLoad Failed !!! -  LeagueUpPoint"));
    EXPECT_TRUE(has("CAT"));
    EXPECT_TRUE(has("[DataLoad] LeagueTypeData - row skipped: Code 4"));
    EXPECT_TRUE(has("[DataLoad] LeagueTypeData - row skipped: Code 77"));
}

TEST_F(LeagueDBTest, FiguresNearTheEndsOfTheRangeHoldTo32Bits) {
    const LeagueDB& table = LoadRows(
        Row(25, {{"RankPointUpperLimit", "2147483647"}}) +
        Row(26, {{"LeagueType", "CARNIVOROUS"}, {"RankPointUpperLimit", "-2147483648"}}));
    const LeagueData& top = *table.Find(League::ELEPHANT1);
    const LeagueData& fox = *table.Find(League::FOX5);
    EXPECT_EQ(top.UpperLimitPoint(), INT32_MAX);
    EXPECT_EQ(fox.UpperLimitPoint(), INT32_MIN);
    // Subtracting 2549 from the lowest 32-bit value would wrap to a large positive number; the
    // result stays at the floor instead. The two ends are not sorted, so this range reads from
    // high to low.
    EXPECT_EQ(fox.GetExpRange(), "2147481099 ~ -2147483648") << "lower from 2^31 - 2549, upper held at the floor";
    EXPECT_EQ(table.GetPointFromServer(true, INT32_MIN), INT32_MIN);
}

TEST_F(LeagueDBTest, AMissingFileLeavesAnEmptyTable) {
    // Emptying the map makes the loader answer nullopt, after SetUp has already put the sample in.
    files.clear();
    const LeagueDB& table = Load();
    EXPECT_TRUE(table.leaguers().empty());
    EXPECT_EQ(table.Find(League::MOUSE5), nullptr);
    // With no rows there is no first league to fall back to, so 0 points answer NONE here, while
    // the sample table gives MOUSE5 even for -5.
    EXPECT_EQ(table.GetLeagueByPoint(0), League::NONE);
    EXPECT_EQ(table.GetLevelMarkSprite(League::MOUSE5), "");
    EXPECT_FALSE(log.Errors().empty()) << "the reader's load error";
}

} // namespace
