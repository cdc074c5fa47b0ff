// The sample tables of content/metaData, loaded through the loader's table
// entries and their classes as the development server serves them, checked
// for consistency across tables: every reference names a real row. Each
// table family adds its checks in a block of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Hooks.h"
// --- ZovuzaPassDB, ZuProductConfig and the cosmetic catalogues ---
#include "data/records/ZuAtlasType.h"
#include "data/records/ZuEnum.h"
#include "data/tables/CosmeticCatalogues.h"
#include "data/tables/ProductData.h"
// ---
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

// --- ZovuzaPassDB, ZuProductConfig and the cosmetic catalogues ---

// Serves the bundles' client tables by file name.
void ServeBundleTables() {
    dw::CoreHooks::Get().loadTextAsset = [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/bundles/lobby_common/tables/" + name, std::ios::binary);
        if (!in) return std::nullopt;
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    };
}

TEST_F(SampleTablesTest, TheSeasonPassNamesRealSkinsAndEveryPassTicketARealEpisode) {
    ServeBundleTables();
    Load({"character", "product", "zovuzaPass"});
    const CharacterDB& characters = *GameDB::character();
    const ProductDB& products = *GameDB::product();
    const ZovuzaPassDB& pass = *GameDB::zovuzaPass();
    ASSERT_FALSE(pass.zovuzaPass().empty());
    for (const ZovuzaPassData& row : pass.zovuzaPass()) {
        ASSERT_TRUE(row.goods.has_value()) << row.episode << "/" << row.step;
        const GoodsType type = row.goods->goodsType();
        if (type == GoodsType::CHARACTER_SKIN || type == GoodsType::LIVE2D_SKIN_TICKET)
            EXPECT_NE(characters.FindSkinData(row.goods->GetIntSubType()), nullptr) << row.goods->goodsCode;
    }
    for (const auto& ticket : products.tickets)
        if (ticket.type.rfind("ZOVUZA_PASS_", 0) == 0)
            EXPECT_TRUE(pass.IsExistEpisode(ticket.episode)) << ticket.type;
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST_F(SampleTablesTest, PresentationEntriesNameRealProducts) {
    ServeBundleTables();
    Load({"product"});
    ZuProductConfig::LoadData();
    const ProductDB& products = *GameDB::product();
    ASSERT_FALSE(ZuProductConfig::Entries().empty());
    for (const auto& [name, meta] : ZuProductConfig::Entries()) {
        EXPECT_NE(name, ProductName::NONE) << meta.productId;
        EXPECT_NE(products.Find(meta.productId), nullptr) << meta.productId;
        if (meta.artResourceType == ZuProductConfig::ArtResourceType::Sprite)
            EXPECT_TRUE(meta.atlas && ZuEnum::IsDefined<ZuE_ATLAS_TYPE>(*meta.atlas)) << meta.productId;
    }
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST_F(SampleTablesTest, CosmeticRowsNameRealBackgroundsSkinsAndAvatars) {
    ServeBundleTables();
    Load({"character"});
    const CharacterDB& characters = *GameDB::character();
    CosmeticCatalogues catalogues;
    catalogues.LoadCatalogues();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    for (const FurnitureType& row : catalogues.furnitureList())
        EXPECT_NE(catalogues.FindBackground(row.p_backgroundType().p_type()), nullptr) << row.p_type();
    for (const MatchingCardType& row : catalogues.matchingCardList())
        EXPECT_NE(catalogues.FindBackground(row.p_backgroundType()), nullptr) << row.p_type();
    for (const CharacterVoiceType& row : catalogues.characterVoiceList())
        EXPECT_NE(characters.FindSkinData(row.p_skinCode()), nullptr) << row.p_type();
    for (const MonologueType& row : catalogues.monologueList()) {
        if (row._characterSkinType == 0) continue; // a set of no skin
        const CharacterSkinData* skin = characters.FindSkinData(row._characterSkinType);
        ASSERT_NE(skin, nullptr) << row._type;
        EXPECT_EQ(skin->p_characterClass(), static_cast<std::int32_t>(row._characterClass)) << row._type;
    }
    // The avatar bonuses name avatars by their sub type.
    const pf::JsonValue bonuses = pf::JsonValue::Parse(SampleTable("avatarBonus")).Get("avatarBonus");
    ASSERT_GT(bonuses.Size(), 0u);
    for (std::size_t i = 0; i < bonuses.Size(); ++i) {
        const std::string avatar = bonuses.At(i).Get("avt").AsString();
        EXPECT_NE(catalogues.FindAvatar(avatar), nullptr) << avatar;
    }
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

} // namespace
