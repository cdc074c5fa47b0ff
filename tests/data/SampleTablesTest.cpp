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
#include <sstream>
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
#include "tests/support/CoreRoleDoubles.h"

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

// --- ProductDB ---

TEST_F(SampleTablesTest, ProductsNameRealGoodsCharactersAndSkins) {
    Load({"skill", "character", "product"});
    EXPECT_EQ(SkippedRows(), std::vector<std::string>{});
    const ProductDB& products = *GameDB::product();
    const CharacterDB& characters = *GameDB::character();
    const SkillDB& skills = *GameDB::skill();
    ASSERT_EQ(products.products.size(), RowsInFile("product", "products"));
    ASSERT_EQ(products.roulettes.size(), RowsInFile("product", "roulettes"));
    ASSERT_EQ(products.rouletteGrades.size(), RowsInFile("product", "rouletteGrades"));
    ASSERT_EQ(products.packs.size(), RowsInFile("product", "packs"));

    // Goods that name a character or skin name a real one; sub types of the
    // kinds with an enumeration are its value names.
    const auto checkGoods = [&](const Goods& goods, const std::string& where) {
        SCOPED_TRACE(where + " " + goods.goodsCode);
        switch (goods.goodsType()) {
            case GoodsType::CHARACTER: EXPECT_NE(characters.Find(goods.GetIntSubType()), nullptr); break;
            case GoodsType::CHARACTER_SKIN:
            case GoodsType::LIVE2D_SKIN:
            case GoodsType::LIVE2D_SKIN_TICKET:
                EXPECT_NE(characters.FindClassDataBySkinType(goods.GetIntSubType(), false), nullptr);
                break;
            case GoodsType::ASSET: EXPECT_TRUE(ZuEnum::IsDefined<AssetType>(goods.subType())); break;
            case GoodsType::SUPPLY_BOX: EXPECT_TRUE(ZuEnum::IsDefined<SupplyBoxType>(goods.subType())); break;
            case GoodsType::INSTANT: EXPECT_TRUE(ZuEnum::IsDefined<InstantType>(goods.subType())); break;
            case GoodsType::ROULETTE: EXPECT_TRUE(ZuEnum::IsDefined<ZuE_ROULETTE_TYPE>(goods.subType())); break;
            case GoodsType::POTENTIAL_SKILL: EXPECT_NE(products.FindPotentialSkillData(goods.subType()), nullptr); break;
            case GoodsType::PACK: EXPECT_NE(products.FindPackData(goods.subType()), nullptr); break;
            case GoodsType::TICKET: EXPECT_NE(products.FindTicket(goods.subType()), nullptr); break;
            default: break;
        }
    };
    for (const Product& product : products.products)
        if (product.goods) checkGoods(*product.goods, product.productId);
    for (const PackData& pack : products.packs)
        for (const Goods& goods : pack.goodsList) checkGoods(goods, pack.type);
    for (const RouletteData& draw : products.roulettes) {
        EXPECT_LT(draw.startDtm, draw.endDtm) << draw.type;
        for (const RoulettePmf& entry : draw.pmf) {
            checkGoods(entry.goods, draw.type);
            // Each entry's grade is a grade row of the table.
            EXPECT_NE(products.FindRouletteGradeData(entry.goods.rouletteGoodsGrade.grade), nullptr) << draw.type;
        }
    }
    // Potential skills grant real skills.
    for (const PotentialSkillData& row : products.potentialSkills)
        EXPECT_NE(skills.Find(row.characterSpecialty), nullptr) << row.type;
    for (const std::string& line : log.Errors()) EXPECT_EQ(line.find("[ProductDB"), std::string::npos) << line;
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
        if (quest.questTarget == QuestTarget::ZOVUZA_PAID) {
            EXPECT_TRUE(QuestTypeExtention::IsZovuzaPassQuest(quest.questRenewalType));
        }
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

// --- ResearchLevelDB, RadarChartDB, CollectionDB ---

TEST_F(SampleTablesTest, ResearcherLevelsRadarRangesAndCollectionsNameRealThings) {
    Load({"researcherLevel", "radarMinMax", "collection"});
    const ResearchLevelDB& levels = *GameDB::researcherLevel();
    ASSERT_EQ(levels.researcherLevels.size(), RowsInFile("researcherLevel", "researcherLevels"));
    // Levels count up from 1 with rising thresholds; rewards are real goods.
    for (std::size_t i = 0; i < levels.researcherLevels.size(); ++i) {
        const ResearcherLevelData& row = levels.researcherLevels[i];
        EXPECT_EQ(row.level, static_cast<std::int32_t>(i + 1));
        if (i > 0) {
            EXPECT_GT(row.minExp, levels.researcherLevels[i - 1].minExp) << row.level;
        }
        EXPECT_NE(row.rewardGoods.goodsType(), GoodsType::NONE) << row.level;
        EXPECT_GT(row.rewardGoods.amount, 0) << row.level;
    }

    // Radar ranges name a chart axis (not the count) and run upward.
    const RadarChartDB& radar = *GameDB::radarChart();
    ASSERT_EQ(radar.radarMinMax.size(), RowsInFile("radarMinMax", "radarMinMax"));
    for (const UserRadarData& row : radar.radarMinMax) {
        const auto& axes = PfEnumTable(UserRadarInfo::ChartCategory{});
        EXPECT_TRUE(axes.IsDefined(row.name)) << row.name;
        EXPECT_NE(axes.TryParse(row.name), UserRadarInfo::ChartCategory::Count) << row.name;
        EXPECT_LT(row.min, row.max) << row.name;
        EXPECT_GT(row.GetMax(), 0) << row.name;
    }

    // Collections are sets of skins of the client's skin catalogue.
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/bundles/lobby_common/tables/CharacterSkinData.xml");
    std::stringstream xml;
    xml << in.rdbuf();
    const CollectionDB& collections = *GameDB::collection();
    ASSERT_EQ(collections.skinCollectionList.size(), RowsInFile("collection", "skinCollectionList"));
    for (const SkinCollectionData& row : collections.skinCollectionList) {
        SCOPED_TRACE("collection " + std::to_string(row.code));
        EXPECT_FALSE(row.characterSkinTypes.empty());
        for (std::int32_t skin : row.characterSkinTypes)
            EXPECT_NE(xml.str().find("<Skin_" + std::to_string(skin) + " "), std::string::npos) << skin;
        EXPECT_NE(row.goods.goodsType(), GoodsType::NONE);
        EXPECT_GT(row.goods.amount, 0);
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
            if (&other != &reward && other.tier == reward.tier) {
                EXPECT_TRUE(other.endRank < reward.startRank || other.startRank > reward.endRank)
                    << static_cast<int>(reward.tier) << " ranks " << reward.startRank;
            }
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
    dwtest::CoreRoles().Resources().loadTextAsset =
        [xml](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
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
        if (i > 0) {
            EXPECT_GT(row.p_rankPointUpperLimit(), leagues.leaguers()[i - 1].p_rankPointUpperLimit()) << i;
        }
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

// --- tutorial, avatar bonus and vote rewards ---

TEST_F(SampleTablesTest, TutorialAvatarAndVoteRewardsNameRealGoods) {
    Load({"tutorial", "avatarBonus", "vote"});
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    // An asset reward names a defined asset.
    const auto checkGoods = [](const Goods& goods) {
        SCOPED_TRACE(goods.goodsCode);
        ASSERT_TRUE(ZuEnum::IsDefined(goods.goodsType()));
        EXPECT_GT(goods.amount, 0);
        if (goods.goodsType() == GoodsType::ASSET) {
            EXPECT_TRUE(ZuEnum::IsDefined<AssetType>(goods.subType()));
        }
    };
    ASSERT_TRUE(GameDB::tutorial()->_lstReward());
    EXPECT_EQ(GameDB::tutorial()->_lstReward()->size(), RowsInFile("tutorial", "tutorial"));
    for (const TutorialTransmit& row : *GameDB::tutorial()->_lstReward())
        for (const Goods& goods : row.goods) checkGoods(goods);

    // Each avatar bonus names an avatar of the avatar catalogue.
    dwtest::CoreRoles().Resources().loadTextAsset =
        [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/bundles/lobby_common/tables/" + name,
                         std::ios::binary);
        if (!in) return std::nullopt;
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    };
    CosmeticCatalogues catalogues;
    catalogues.LoadCatalogues();
    dwtest::CoreRoles().Resources().loadTextAsset = {};
    for (const std::string pid : {"avatar_cat", "avatar_fox", "avatar_zividu", "avatar_zuzozad"}) {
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
        if (row.goodsType == GoodsType::ASSET) {
            EXPECT_TRUE(ZuEnum::IsDefined<AssetType>(row.subType));
        }
    }
}

// --- ZovuzaPassDB, ZuProductConfig and the cosmetic catalogues ---

// Serves the bundles' client tables by file name.
void ServeBundleTables() {
    dwtest::CoreRoles().Resources().loadTextAsset =
        [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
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
        if (type == GoodsType::CHARACTER_SKIN || type == GoodsType::LIVE2D_SKIN_TICKET) {
            EXPECT_NE(characters.FindSkinData(row.goods->GetIntSubType()), nullptr) << row.goods->goodsCode;
        }
    }
    for (const auto& ticket : products.tickets)
        if (ticket.type.rfind("ZOVUZA_PASS_", 0) == 0) {
            EXPECT_TRUE(pass.IsExistEpisode(ticket.episode)) << ticket.type;
        }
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
        if (meta.artResourceType == ZuProductConfig::ArtResourceType::Sprite) {
            EXPECT_TRUE(meta.atlas && ZuEnum::IsDefined<ZuE_ATLAS_TYPE>(*meta.atlas)) << meta.productId;
        }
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
