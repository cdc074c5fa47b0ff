// The sample tables of content/metaData, loaded through the loader's table
// entries and their classes as the development server serves them, checked
// for consistency across tables: every reference names a real row. Each
// table family adds its checks in a block of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/data/SampleTable.h"

namespace {

using namespace Duskwarden::Model;

// Rows of a list in a sample file, as the file holds them.
std::size_t RowsInFile(const std::string& key, const std::string& list) {
    return pf::JsonValue::Parse(SampleTable(key)).Get(list).Size();
}

class SampleTablesTest : public ::testing::Test {
protected:
    // Builds the sample tables of these keys, in this order, through the
    // loader's entries, and stores them in GameDB.
    void Load(const std::vector<std::string>& keys) {
        const std::vector<dw::GameDBTable> tables = GameDB::ServerTables();
        for (const std::string& key : keys) {
            const auto entry = std::find_if(tables.begin(), tables.end(),
                                            [&](const dw::GameDBTable& table) { return table.key == key; });
            ASSERT_NE(entry, tables.end()) << key;
            entry->Decode(SampleTable(key))();
        }
    }
    // The table log lines that name a row left out.
    std::vector<std::string> SkippedRows() const {
        std::vector<std::string> skipped;
        for (const std::string& line : log.Errors())
            if (line.find("skipped") != std::string::npos) skipped.push_back(line);
        return skipped;
    }
    void TearDown() override { GameDB::Clear(); }

    dw::test::CapturedLog log; // holds the engine
};

// --- items, skills, areas and monsters ---

TEST_F(SampleTablesTest, ItemsSkillsAreasAndMonstersNameRealRows) {
    // Areas check their items and monsters their areas and items against
    // the tables already built, so those come first.
    Load({"item", "skill", "field", "monster"});
    EXPECT_EQ(SkippedRows(), std::vector<std::string>{});
    const ItemDB& items = *GameDB::item();
    const SkillDB& skills = *GameDB::skill();
    const FieldTypeDB& fields = *GameDB::fieldType();
    const MonsterDB& monsters = *GameDB::monster();
    ASSERT_EQ(skills.skillData.size(), RowsInFile("skill", "skillData"));
    ASSERT_EQ(fields.fields().size(), RowsInFile("field", "fields"));
    ASSERT_EQ(monsters.monsters().size(), RowsInFile("monster", "monsters"));

    const auto isItem = [&](std::int32_t code) {
        const ItemData* row = nullptr;
        return items.TryFind(code, row);
    };
    const auto onMap = [&](std::int32_t code, MapType map) {
        const std::vector<MapType>& maps = items.Find(code).mapTypeList;
        return std::find(maps.begin(), maps.end(), map) != maps.end();
    };

    // Recipes name real items; item skills name real skills.
    for (const ItemCombinationData& recipe : items.GetCombinationsData()) {
        EXPECT_TRUE(isItem(recipe.augend)) << "recipe " << recipe.code;
        EXPECT_TRUE(isItem(recipe.addend)) << "recipe " << recipe.code;
        EXPECT_TRUE(isItem(recipe.result)) << "recipe " << recipe.code;
    }
    for (const ItemData& item : items.GetItems()) {
        if (item.skillId != 0) {
            EXPECT_NE(skills.Find(item.skillId), nullptr) << "item " << item.code;
        }
    }

    // Skills apply effects that are rows of their own.
    for (const SkillData& skill : skills.skillData)
        for (std::int32_t effect : skill.statusEffects) EXPECT_NE(skills.Find(effect), nullptr) << skill.id;

    // Areas border real areas of their own map, each both ways, and place
    // items that exist on that map.
    for (const FieldTypeData& area : fields.fields()) {
        SCOPED_TRACE("area " + std::to_string(area.code));
        for (std::int32_t code : area.nearField) {
            const FieldTypeData* near = fields.Find(code);
            ASSERT_NE(near, nullptr) << code;
            EXPECT_EQ(near->mapType, area.mapType) << code;
            EXPECT_NE(std::find(near->nearField.begin(), near->nearField.end(), area.code), near->nearField.end())
                << code << " does not border it back";
        }
        for (const auto& [code, count] : area.fixedItems) {
            EXPECT_TRUE(isItem(code)) << code;
            EXPECT_TRUE(onMap(code, area.mapType)) << code;
            EXPECT_GT(count, 0) << code;
        }
    }

    // Restricted-area steps are numbered from 1 without gaps.
    for (std::size_t i = 0; i < fields.restrictFieldTimes().size(); ++i)
        EXPECT_EQ(fields.restrictFieldTimes()[i].step, static_cast<int>(i + 1));

    // Monsters stand in real areas of their own map and drop real items of it.
    for (const MonsterData& monster : monsters.monsters()) {
        SCOPED_TRACE("monster " + std::to_string(monster.code));
        for (std::int32_t code : monster.appearFieldTypes) {
            const FieldTypeData* area = fields.Find(code);
            ASSERT_NE(area, nullptr) << code;
            EXPECT_EQ(area->mapType, monster.mapType) << code;
        }
        for (std::int32_t code : monster.fixedDropItem) {
            EXPECT_TRUE(isItem(code)) << code;
            EXPECT_TRUE(onMap(code, monster.mapType)) << code;
        }
    }
}

} // namespace

// --- LeagueDB, MiniLeagueDB, BattleDB ---

namespace {

TEST_F(SampleTablesTest, MiniLeagueRewardsAndMasteryRanksAreConsistent) {
    Load({"miniLeague", "battle", "league"});
    EXPECT_EQ(SkippedRows(), std::vector<std::string>{});

    // Every reward names real goods of a tier that has borders; a tier's
    // ranges do not overlap, and promotion lies above relegation.
    const MiniLeagueDB& mini = *GameDB::miniLeague();
    ASSERT_EQ(mini.tier().size(), RowsInFile("miniLeague", "tier"));
    ASSERT_EQ(mini.rewards().size(), RowsInFile("miniLeague", "rewards"));
    for (const MiniLeagueTierData& tier : mini.tier()) EXPECT_LT(tier.promotionRank, tier.relegationRank) << tier.code;
    for (const MiniLeagueReward& reward : mini.rewards()) {
        EXPECT_TRUE(std::any_of(mini.tier().begin(), mini.tier().end(),
                                [&](const MiniLeagueTierData& tier) { return tier.code == static_cast<int>(reward.tier); }))
            << static_cast<int>(reward.tier);
        EXPECT_NE(reward.rewardGoods->goodsType(), GoodsType::NONE);
        EXPECT_GT(reward.rewardGoods->amount, 0);
        for (const MiniLeagueReward& other : mini.rewards())
            if (&other != &reward && other.tier == reward.tier)
                EXPECT_TRUE(other.endRank < reward.startRank || other.startRank > reward.endRank)
                    << static_cast<int>(reward.tier) << " ranks " << reward.startRank;
    }

    // Each weapon kind's grades rise in table order with thresholds that do
    // not fall, so the familiarity walk ends at the highest grade reached.
    const BattleDB& battle = *GameDB::battle();
    const pf::JsonValue battleFile = pf::JsonValue::Parse(SampleTable("battle")).Get("battleData");
    ASSERT_EQ(battle.battleData.masteryRanks.size(), battleFile.Get("mts").Size());
    ASSERT_EQ(battle.battleData.stances.size(), battleFile.Get("sts").Size());
    for (const CharacterMasteryRankData& row : battle.battleData.masteryRanks)
        for (const CharacterMasteryRankData& later : battle.battleData.masteryRanks) {
            if (&later <= &row || later.weaponType != row.weaponType) continue;
            EXPECT_GT(later.grade, row.grade) << later.masteryId;
            EXPECT_GE(later.familiarityExp, row.familiarityExp) << later.masteryId;
            EXPECT_GE(later.teamFamiliarityExp, row.teamFamiliarityExp) << later.masteryId;
        }
}

TEST_F(SampleTablesTest, TheLeagueFileCoversTheLadderInOrder) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/bundles/lobby_common/tables/LeagueTypeData.xml",
                     std::ios::binary);
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    dw::CoreHooks::Get().loadTextAsset = [xml](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != "LeagueTypeData.xml") return std::nullopt;
        return std::vector<std::uint8_t>(xml.begin(), xml.end());
    };
    Load({"league"});
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    const LeagueDB& leagues = *GameDB::league();
    // Every league once, in value order, with ceilings that rise (the point
    // lookup takes the first row at or above a point); the animal and border
    // agree with the league; ELEPHANT1 ends the herbivorous ladder at 2548,
    // where the carnivorous points count from.
    ASSERT_EQ(leagues.leaguers().size(), 50u);
    for (std::size_t i = 0; i < leagues.leaguers().size(); ++i) {
        const LeagueData& row = leagues.leaguers()[i];
        const auto league = static_cast<League>(row.p_code());
        EXPECT_EQ(row.p_code(), static_cast<int>(i) + 1);
        if (i > 0) EXPECT_GT(row.p_rankPointUpperLimit(), leagues.leaguers()[i - 1].p_rankPointUpperLimit()) << i;
        EXPECT_EQ(LeagueTypeDetailExtension::GetLeague(row.p_leagueTypeDetail()),
                  static_cast<League>((row.p_code() - 1) / 5 * 5 + 1));
        EXPECT_EQ(row.p_leagueType(),
                  LeagueExtension::IsHerbivoreLeague(league) ? LeagueType::HERBIVOROUS : LeagueType::CARNIVOROUS);
        if (row.IsCarnivorous())
            EXPECT_EQ(static_cast<int>(row.p_leagueBorder()) + 5, static_cast<int>(row.p_leagueTypeDetail()));
        else
            EXPECT_EQ(row.p_leagueBorder(), LeagueBorder::NONE);
    }
    EXPECT_EQ(leagues.Find(League::ELEPHANT1)->p_rankPointUpperLimit(), 2548);
}

} // namespace
