// The sample tables of content/metaData, loaded through the loader's table
// entries and their classes as the development server serves them, checked
// for consistency across tables: every reference names a real row. Each
// table family adds its checks in a block of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/records/ZuEnum.h"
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

// --- QuestDB, AttendanceEventDB ---

TEST_F(SampleTablesTest, QuestsAndAttendanceEventsNameRealRows) {
    // Quests check what their parameters name against the tables already
    // built, so those come first.
    Load({"item", "skill", "field", "monster", "perk", "character", "quest", "attendanceEvent"});
    EXPECT_EQ(SkippedRows(), std::vector<std::string>{});
    const QuestDB& quests = *GameDB::quest();
    const AttendanceEventDB& events = *GameDB::attendanceEvent();
    ASSERT_EQ(quests.questData.size(), RowsInFile("quest", "questData"));
    ASSERT_EQ(events.attendanceEvent.size(), RowsInFile("attendanceEvent", "attendanceEvent"));

    // Rewards are goods of a real kind; a reward left out is no goods of no
    // amount (a copied empty goods carries the code "0-").
    const auto isGoods = [](const Goods& goods) {
        if (goods.goodsType() == GoodsType::NONE) return goods.amount == 0;
        return ZuEnum::IsDefined(goods.goodsType());
    };
    std::set<std::int32_t> ids;
    for (const QuestData& quest : quests.questData) {
        SCOPED_TRACE("quest " + std::to_string(quest.questId));
        EXPECT_TRUE(ids.insert(quest.questId).second) << "ids are unique";
        EXPECT_TRUE(isGoods(quest.rewardGoods));
        EXPECT_TRUE(isGoods(quest.bonusGoods));
        // A paid-pass target belongs to a pass quest.
        if (quest.questTarget == QuestTarget::ZOVUZA_PAID)
            EXPECT_TRUE(QuestTypeExtention::IsZovuzaPassQuest(quest.questRenewalType));
    }
    for (const AttendanceEvent& event : events.attendanceEvent) {
        SCOPED_TRACE("event " + std::to_string(event.eventId));
        EXPECT_FALSE(event.rewards.empty());
        for (const auto& [day, goods] : event.rewards) {
            EXPECT_GE(day, 1);
            EXPECT_LE(day, event.maxSize);
            EXPECT_TRUE(isGoods(goods)) << day;
        }
    }
}

} // namespace
