// The goods record's code and its split, the owned goods by type and sub
// type, the product table's lookup and the character's class and default
// starting items.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "data/tables/GameDB.h"
#include "data/player/ZuInvenManager.h"
#include "data/records/Goods.h"
#include "data/records/ModelRecords.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"

namespace {

using namespace Duskwarden::Model;

Goods FromReply(const std::string& code, int amount = 1) {
    return pf::FromJson<Goods>(R"({"c":")" + code + R"(","a":)" + std::to_string(amount) + "}");
}

TEST(GoodsTest, AReplysCodeSplitsAtTheFirstDash) {
    const Goods dna = FromReply("35-Zividu-A_GROWTH");
    EXPECT_EQ(dna.goodsType(), GoodsType::DNA);
    EXPECT_EQ(dna.subType(), "Zividu-A_GROWTH");

    const Goods noDash = FromReply("GOLD");
    EXPECT_EQ(noDash.goodsType(), GoodsType::NONE);
    EXPECT_EQ(noDash.subType(), "");

    EXPECT_THROW(FromReply("x-GOLD").goodsType(), pf::FormatException);
}

TEST(GoodsTest, BuiltGoodsCarryTheirCodeAndWriteAllFourKeys) {
    const Goods gold(GoodsType::ASSET, "GOLD", 100);
    EXPECT_EQ(gold.goodsCode, "1-GOLD");
    const Goods copy(FromReply("1-GOLD", 100));
    EXPECT_EQ(copy.goodsCode, "1-GOLD");
    EXPECT_EQ(copy.amount, 100);
    EXPECT_EQ(pf::ToJson(gold), R"({"goodsType":1,"subType":"GOLD","c":"1-GOLD","a":100})");
    // "goodsType" is not read back: the code decides.
    const Goods read = pf::FromJson<Goods>(R"({"goodsType":8,"c":"10-BOX","a":2})");
    EXPECT_EQ(read.goodsType(), GoodsType::SUPPLY_BOX);
}

// A copy rebuilds the code from the split; what does not split is copied as
// it stands, so copying a list of server goods never fails or empties one.
TEST(GoodsTest, ACopyRebuildsASplittableCodeAndKeepsAnyOther) {
    const struct {
        const char* code;
        const char* copied;
    } cases[] = {{"01-GOLD", "1-GOLD"}, {"10-BOX", "10-BOX"}, {"x-GOLD", "x-GOLD"}, {"GOLD", "GOLD"}, {"", ""}};
    for (const auto& c : cases) {
        const Goods source = FromReply(c.code, 3);
        std::vector<Goods> list{source};
        const std::vector<Goods> copies = list;
        EXPECT_EQ(copies.front().goodsCode, c.copied) << c.code;
        EXPECT_EQ(copies.front().amount, 3) << c.code;
    }
}

TEST(ZuInvenManagerTest, ANewerEntryReplacesTheOldOneAndGoesLast) {
    ZuInvenManager inventory;
    InvenGoods a;
    a.goodsCode = "10-BOX_A";
    a.amount = 1;
    InvenGoods b;
    b.goodsCode = "8-BOX_A";
    b.amount = 4;
    inventory.Update(a, false);
    inventory.Update(b, false);
    a.amount = 3;
    inventory.Update(a, false);

    ASSERT_EQ(inventory.GetInvenGoodsList().size(), 2u);
    EXPECT_EQ(inventory.GetInvenGoodsList()[0].goodsCode, "8-BOX_A");
    EXPECT_EQ(inventory.GetInvenGoodsList()[1].amount, 3);
    EXPECT_EQ(inventory.GetInvenGoods(GoodsType::SUPPLY_BOX, "BOX_A")->amount, 3);
    EXPECT_EQ(inventory.GetInvenGoods(GoodsType::SUPPLY_BOX, "BOX_B"), nullptr);
}

TEST(ProductDBTest, FindTakesTheEarlierOfTwoAndLogsAMiss) {
    pf::Engine engine;
    // Built before the lines are kept: building also reads the cosmetic
    // catalogues, which this test serves none of.
    ProductDB::Model twoOfOneId;
    twoOfOneId.products = {{"p", Goods(GoodsType::BOOSTER, "A", 1)}, {"p", std::nullopt}};
    const ProductDB table(std::move(twoOfOneId));
    std::vector<std::string> lines;
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    ASSERT_NE(table.Find("p"), nullptr);
    EXPECT_TRUE(table.Find("p")->goods);
    EXPECT_EQ(table.Find("q"), nullptr);
    ZuFirebase::SetLineView({});
    EXPECT_EQ(lines, std::vector<std::string>{"[ProductDB.Find data is null] productId = q"});

    // The server's table under its keys.
    const auto model = pf::FromJson<ProductDB::Model>(R"({"products":[{"pid":"s1","gs":{"c":"10-BOX","a":1}}]})");
    ASSERT_EQ(model.products.size(), 1u);
    EXPECT_EQ(model.products[0].goods->subType(), "BOX");
}

TEST(CharacterTest, TheClassOfItsCode) {
    pf::Engine engine;
    Character character;
    EXPECT_EQ(character.GetCharacterClassType(), ZuE_CharacterClass::None);
    character = pf::FromJson<Character>(R"({"cls":999})");
    EXPECT_EQ(character.characterClass, 999);
    EXPECT_EQ(character.GetCharacterClassType(), ZuE_CharacterClass::None) << "no such class";
    character = pf::FromJson<Character>(R"({"cls":1})");
    EXPECT_EQ(character.GetCharacterClassType(), ZuE_CharacterClass::Zividu);
}

} // namespace
