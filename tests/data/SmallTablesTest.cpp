// The avatar bonus, constants and navigation tables: lookups on the sample
// rows of content/metaData, their misses, and the rows they leave out.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "data/records/OwnedGoods.h"
#include "data/tables/AvatarBonusDB.h"
#include "data/tables/CosmeticCatalogues.h"
#include "data/tables/ConstantsDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/NavigationDB.h"
#include "platform/lib/Json.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using BonusType = AvatarBonusData::BonusType;
using Duskwarden::Model::Goods;

// Flattens each entry to code and amount, so one vector comparison checks codes, amounts, order
// and count together, and a failure prints readable text. A goods entry of code 1-GOLD and amount
// 30 becomes "1-GOLD x30".
std::vector<std::string> Codes(const std::vector<Goods>& goods) {
    std::vector<std::string> codes;
    for (const Goods& g : goods) codes.push_back(g.goodsCode + " x" + std::to_string(g.amount));
    return codes;
}

class SmallTablesTest : public ::testing::Test {
protected:
    // GameDB keeps its tables beyond a single test, so a table stored by one test would still be
    // there for the next. The null check on GameDB::navigation() and the loader tests need this
    // clean start. gtest calls TearDown before the fixture's members are destroyed, so the log
    // still lives while the tables go.
    void TearDown() override { GameDB::Clear(); }

    dw::test::CapturedLog log; // holds the engine
};

// --- AvatarBonusDB ---

TEST_F(SmallTablesTest, AvatarBonusesAreFoundByProductAndByAvatarType) {
    const AvatarBonusDB table(pf::FromJson<AvatarBonusDB::Model>(SampleTable("avatarBonus")));
    const AvatarBonusData* fox = table.FindByAvatarType("Fox");
    // Stops the test here when the row is missing, because the lines below dereference the
    // pointer.
    ASSERT_NE(fox, nullptr);
    // Compares addresses, not contents: both lookups must lead to the same row inside the table.
    EXPECT_EQ(table.FindByProductId("avatar_fox"), fox);
    EXPECT_EQ(fox->productId(), "avatar_fox");
    EXPECT_EQ(Codes(fox->GetBonusGoods(BonusType::DNA_PRODUCTION)),
              (std::vector<std::string>{"1-GOLD x30", "1-VORNPOINT x50"}));
    EXPECT_EQ(Codes(fox->GetBonusGoods(BonusType::DAILY_SUPPLY_BONUS)), std::vector<std::string>{"1-GEM x5"});
    EXPECT_TRUE(fox->GetBonusGoods(BonusType::BATTLE_ASSET_BONUS).empty()) << "a kind the row lacks";

    EXPECT_EQ(table.FindByAvatarType("fox"), nullptr) << "exact text";
    EXPECT_EQ(table.FindByProductId("avatar_dog"), nullptr);
    // "Cat" and "Fox" both have three letters, so the predicate matches more than one row and the
    // result shows which one the search meets first.
    EXPECT_EQ(table.Find([](const AvatarBonusData& row) { return row.avatarType().size() == 3; }),
              table.FindByAvatarType("Cat"))
        << "the first match in table order";
    // Covers the misses above as well as the hits, and also the building of the table, since the
    // log is not cleared in between.
    EXPECT_TRUE(log.Texts().empty()) << "lookups log nothing";
}

TEST_F(SmallTablesTest, TheBonusGoodsHandedOutAreACopy) {
    const AvatarBonusDB table(pf::FromJson<AvatarBonusDB::Model>(SampleTable("avatarBonus")));
    const AvatarBonusData* cat = table.FindByAvatarType("Cat");
    ASSERT_NE(cat, nullptr);
    // The vector is taken by value. Changing the amount and clearing the vector below would damage
    // the table's row if the two shared storage, and the second read would then no longer give
    // "1-GOLD x10".
    std::vector<Goods> goods = cat->GetBonusGoods(BonusType::BATTLE_ASSET_BONUS);
    ASSERT_EQ(goods.size(), 1u);
    goods[0].amount = 999;
    goods.clear();
    EXPECT_EQ(Codes(cat->GetBonusGoods(BonusType::BATTLE_ASSET_BONUS)), std::vector<std::string>{"1-GOLD x10"});
}

// "{}" leaves the model without its list, which the constructor reports once. The lookups
// afterwards must cope with the absent list and return null. The default-constructed table takes
// the same path without any model.
TEST_F(SmallTablesTest, AnAvatarBonusModelWithoutAListLogsOnceAndFindsNothing) {
    const AvatarBonusDB table(pf::FromJson<AvatarBonusDB::Model>("{}"));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"System.Exception: Failed to load AvatarBonusDB."});
    EXPECT_EQ(table.FindByProductId("avatar_cat"), nullptr);
    EXPECT_EQ(table.FindByAvatarType("Cat"), nullptr);
    EXPECT_EQ(AvatarBonusDB().FindByAvatarType("Cat"), nullptr);
}

// Rows fail one at a time. Row 0 has an unknown kind name, row 1 a number outside the enum, and
// row 3 an amount that is text. Row 2 gives its kind as the number 2, which reads as
// DAILY_SUPPLY_BONUS, so it is the one row kept.
TEST_F(SmallTablesTest, ABonusRowOfAnUndefinedKindIsLeftOutAndTheRestServes) {
    const AvatarBonusDB table(pf::FromJson<AvatarBonusDB::Model>(R"({"avatarBonus":[
        {"pid":"avatar_a","avt":"A","bgl":{"LUCKY_BONUS":[{"c":"1-GOLD","a":1}]}},
        {"pid":"avatar_b","avt":"B","bgl":{"7":[{"c":"1-GOLD","a":1}]}},
        {"pid":"avatar_c","avt":"C","bgl":{"2":[{"c":"1-GEM","a":3}]}},
        {"pid":"avatar_d","avt":"D","bgl":{"DAILY_SUPPLY_BONUS":[{"c":"1-GOLD","a":"many"}]}}]})"));
    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 3u);
    // rfind with start position 0 can match at position 0 alone, so a result of 0 means "starts
    // with". The end of the message stays open, as its wording is not pinned here.
    EXPECT_EQ(errors[0].rfind("[AvatarBonusDB] row 0 (pid avatar_a) skipped: ", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("[AvatarBonusDB] row 1 (pid avatar_b) skipped: bonus kind 7 is no BonusType", 0), 0u)
        << errors[1];
    // Rows are numbered by their place in the input, not among the rows kept: the fourth row is
    // reported as row 3 although two before it were dropped.
    EXPECT_EQ(errors[2].rfind("[AvatarBonusDB] row 3 (pid avatar_d) skipped: ", 0), 0u) << errors[2];
    EXPECT_EQ(table.FindByProductId("avatar_a"), nullptr);
    EXPECT_EQ(table.FindByProductId("avatar_b"), nullptr);
    EXPECT_EQ(table.FindByProductId("avatar_d"), nullptr);
    ASSERT_NE(table.FindByAvatarType("C"), nullptr) << "a kind given by its number";
    EXPECT_EQ(Codes(table.FindByAvatarType("C")->GetBonusGoods(BonusType::DAILY_SUPPLY_BONUS)),
              std::vector<std::string>{"1-GEM x3"});
}

// The avatar catalogue with the sample avatars Cat and Fox and one more,
// Owl, that has no bonus row.
CosmeticCatalogues AvatarCatalogue() {
    const std::string xml = R"(<AvatarTypeData>
  <AvatarType_Cat AvatarType="Cat" Code="1" Texture="Avatar_Cat" X="0.5" Y="-12.25"/>
  <AvatarType_Owl AvatarType="Owl" Code="3" Texture="Avatar_Owl" X="0" Y="0"/>
</AvatarTypeData>)";
    // The lambda captures the text by value, so it does not depend on this function's local
    // variable. It must be in place before LoadCatalogues asks for the file.
    dwtest::CoreRoles().Resources().loadTextAsset =
        [xml](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        // Any other file name is answered as missing, so the catalogues are filled from the avatar
        // text alone.
        if (name != "AvatarTypeData.xml") return std::nullopt;
        return std::vector<std::uint8_t>(xml.begin(), xml.end());
    };
    CosmeticCatalogues catalogues;
    catalogues.LoadCatalogues();
    // The role double is shared and outlives this function. Resetting the hook keeps the avatar
    // text from reaching later loads; the catalogues have read it by now.
    dwtest::CoreRoles().Resources().loadTextAsset = {};
    return catalogues;
}

// The lookup runs in steps: the goods give a sub type, the catalogue turns it into an avatar, and
// the avatar's type finds the bonus row. The misses below break that chain at one step after
// another.
TEST_F(SmallTablesTest, OwnedAvatarGoodsFindTheirBonusThroughTheAvatarCatalogue) {
    using Duskwarden::Model::GoodsType;
    using Duskwarden::Model::InvenGoods;
    const CosmeticCatalogues catalogues = AvatarCatalogue();
    const AvatarBonusDB table(pf::FromJson<AvatarBonusDB::Model>(SampleTable("avatarBonus")));
    // Drops whatever loading the catalogues logged, so the checks below see the lookup's own
    // errors.
    log.Clear();

    const InvenGoods cat(GoodsType::AVATAR, "Cat", 1);
    EXPECT_EQ(table.FindByInvenGoods(&cat, catalogues), table.FindByProductId("avatar_cat"));
    EXPECT_TRUE(log.Errors().empty());

    // Each case lists its complete log. "Dog" gives two errors, one from the catalogue and one
    // from the bonus table, while "Owl" passes the catalogue and fails at the bonus row, so it
    // gives one.
    const struct {
        const char* name;
        std::optional<InvenGoods> goods;
        std::vector<std::string> errors;
    } misses[] = {
        {"no goods", std::nullopt, {"System.Exception: InvenGoods is null."}},
        {"a sub type that names no avatar", InvenGoods(GoodsType::AVATAR, "Dog", 1),
         {"[ProductDB.FindAvatar data is null] subType = Dog", "System.Exception: AvatarType[Dog] is null."}},
        {"an avatar without a bonus row", InvenGoods(GoodsType::AVATAR, "Owl", 1),
         {"System.Exception: AvatarBonusData[Owl] is null."}},
    };
    for (const auto& miss : misses) {
        SCOPED_TRACE(miss.name);
        log.Clear();
        // An empty optional becomes a null pointer, which is how the "no goods" case reaches the
        // function.
        EXPECT_EQ(table.FindByInvenGoods(miss.goods ? &*miss.goods : nullptr, catalogues), nullptr);
        EXPECT_EQ(log.Errors(), miss.errors);
    }

    // A goods code that does not start with its type number names no avatar.
    InvenGoods malformed;
    // The code is written straight into the field, since the constructor used above builds goods
    // from a type and a sub type.
    malformed.goodsCode = "x-Cat";
    log.Clear();
    EXPECT_EQ(table.FindByInvenGoods(&malformed, catalogues), nullptr);
    // back() on an empty vector is undefined, hence the fatal check first. The last error alone is
    // compared, so errors logged earlier in the lookup do not matter. Its empty brackets show that
    // the malformed code gave an empty sub type.
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_EQ(log.Errors().back(), "System.Exception: AvatarType[] is null.");
}

// --- ConstantsDB ---

TEST_F(SmallTablesTest, TheConstantsAreTheirOwnServerForm) {
    // Loading takes two steps: Decode parses the text and returns a callable, and calling that
    // callable stores the table in GameDB. The second pair of parentheses in the loop is that
    // call.
    const std::vector<dw::GameDBTable> tables = GameDB::ServerTables();
    for (const dw::GameDBTable& entry : tables)
        if (entry.key == "constants") entry.Decode(SampleTable("constants"))();
    // Also catches a missing "constants" entry, in which case the loop above would have stored
    // nothing.
    ASSERT_NE(GameDB::constants(), nullptr);
    EXPECT_EQ(GameDB::constants()->FREE_VP_ROULETTE_HOURS, 8);
    const ConstantsDB copy(*GameDB::constants());
    EXPECT_EQ(copy.FREE_VP_ROULETTE_HOURS, 8);
    // A constant that the text leaves out reads as 0 and raises no error.
    EXPECT_EQ(pf::FromJson<ConstantsDB>("{}").FREE_VP_ROULETTE_HOURS, 0);
}

// --- NavigationDB ---

TEST_F(SmallTablesTest, ALaterNavigationRowOfATypeWins) {
    // Type 1 appears twice, with 10 and then 15. The result is 15, so the later row replaces the
    // earlier one; the scores are neither added up to 25 nor answered by the first match.
    const NavigationDB table(pf::FromJson<NavigationDB::Model>(
        R"({"navigation":[{"cod":1,"asr":10},{"cod":2,"asr":20},{"cod":1,"asr":15}]})"));
    EXPECT_EQ(table.GetActionScore(1), 15);
    EXPECT_EQ(table.GetActionScore(2), 20);
    EXPECT_EQ(table.GetActionScore(3), 0) << "a type without a row";
    EXPECT_EQ(NavigationDB().GetActionScore(1), 0);
    EXPECT_EQ(GameDB::navigation(), nullptr) << "the loader does not load it";
}

} // namespace
