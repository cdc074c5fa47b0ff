// The sample tables of content/metaData, loaded through the loader's table
// entries and their classes as the development server serves them, checked
// for consistency across tables: every reference names a real row. Each
// table family adds its checks in a block of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
// --- tutorial, avatar bonus and vote rewards ---
#include <fstream>
#include <iterator>
#include <optional>

#include "core/Hooks.h"
#include "data/records/AssetType.h"
#include "data/records/ZuEnum.h"
#include "data/tables/CosmeticCatalogues.h"
// ---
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

// --- tutorial, avatar bonus and vote rewards ---

TEST_F(SampleTablesTest, TutorialAvatarAndVoteRewardsNameRealGoods) {
    Load({"tutorial", "avatarBonus", "vote"});
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    // An asset reward names a defined asset.
    const auto checkGoods = [](const Goods& goods) {
        SCOPED_TRACE(goods.goodsCode);
        ASSERT_TRUE(ZuEnum::IsDefined(goods.goodsType()));
        EXPECT_GT(goods.amount, 0);
        if (goods.goodsType() == GoodsType::ASSET) EXPECT_TRUE(ZuEnum::IsDefined<AssetType>(goods.subType()));
    };
    ASSERT_TRUE(GameDB::tutorial()->_lstReward());
    EXPECT_EQ(GameDB::tutorial()->_lstReward()->size(), RowsInFile("tutorial", "tutorial"));
    for (const TutorialTransmit& row : *GameDB::tutorial()->_lstReward())
        for (const Goods& goods : row.goods) checkGoods(goods);

    // Each avatar bonus names an avatar of the avatar catalogue.
    dw::CoreHooks::Get().loadTextAsset = [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/bundles/lobby_common/tables/" + name,
                         std::ios::binary);
        if (!in) return std::nullopt;
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    };
    CosmeticCatalogues catalogues;
    catalogues.LoadCatalogues();
    dw::CoreHooks::Get().loadTextAsset = {};
    for (const std::string pid : {"avatar_cat", "avatar_fox"}) {
        const AvatarBonusData* row = GameDB::avatarBonus()->FindByProductId(pid);
        ASSERT_NE(row, nullptr) << pid;
        EXPECT_NE(catalogues.FindAvatar(row->avatarType()), nullptr) << pid;
        for (const auto kind : ZuEnum::GetValues<AvatarBonusData::BonusType>())
            for (const Goods& goods : row->GetBonusGoods(kind)) checkGoods(goods);
    }

    EXPECT_EQ(GameDB::vote()->voteReward.size(), RowsInFile("vote", "voteReward"));
    for (const ZuPhaseReward& row : GameDB::vote()->voteReward) {
        SCOPED_TRACE("vote reward " + row.subType);
        EXPECT_NE(row.GetPhaseType(), ZuE_VOTE_PHASE_TYPE::NONE);
        EXPECT_GT(row.rank, 1) << "a threshold below 2 is reached by no rank";
        if (row.goodsType == GoodsType::ASSET) EXPECT_TRUE(ZuEnum::IsDefined<AssetType>(row.subType));
    }
}

} // namespace
