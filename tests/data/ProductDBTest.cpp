// The product table's lookups over the sample table, their misses and log
// lines, the season-pass ticket amounts, and the rows the table skips.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/tables/ProductDB.h"
#include "platform/lib/Json.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;

// Reads and builds the table anew on each call, so the tests share no rows. Callers keep the
// result in a local, because the lookups return pointers into it.
ProductDB Sample() { return ProductDB(pf::FromJson<ProductDB::Model>(SampleTable("product"))); }

// Builds a product row without JSON. The purchase method stays NONE unless given, which the skin
// lookup treats differently from a row that is sold.
Product Make(std::string id, GoodsType type, std::string subType, std::int32_t amount,
             PurchaseMethod method = PurchaseMethod::NONE) {
    Product product(std::move(id), Goods(type, std::move(subType), amount));
    product.purchaseMethod = method;
    return product;
}

// Turns a miss into the text "none", so a failed lookup shows up as a readable mismatch and not as
// a read through a null pointer.
const char* IdOf(const Product* product) { return product ? product->productId.c_str() : "none"; }

TEST(ProductDBTest, SampleLookupsFindTheirRows) {
    // Opened before the table is built, so the check for no errors at the end covers the loading
    // of the sample as well as the lookups.
    dw::test::CapturedLog log;
    SampleTextAssets assets;
    const ProductDB table = Sample();

    // One character has a row for each way to pay, so the class alone does not name a product; the
    // method picks between the two.
    EXPECT_STREQ(IdOf(table.FindCharacter(1, PurchaseMethod::GOLD)), "character_1_gold");
    EXPECT_STREQ(IdOf(table.FindCharacter(1, PurchaseMethod::GEM)), "character_1_gem");
    // The free skin row stands first; the one sold for gems wins.
    EXPECT_STREQ(IdOf(table.FindCharacterSkin(102)), "skin_00102_gem");
    EXPECT_STREQ(IdOf(table.FindCharacterRecover()), "recover_1");
    EXPECT_STREQ(IdOf(table.FindSupplyBox(SupplyBoxType::ICE_BOX)), "supply_ice_box");
    EXPECT_STREQ(IdOf(table.FindRoulette(ZuE_ROULETTE_TYPE::VORNPOINT_ROULETTE)), "roulette_vp_1");
    // The other form of FindRoulette goes by payment and amount, so the same currency leads to the
    // draw of one or the draw of six.
    EXPECT_STREQ(IdOf(table.FindRoulette(PurchaseMethod::VORNPOINT, 6)), "roulette_vp_6");
    EXPECT_STREQ(IdOf(table.GetChangeTicket("NICKNAME")), "change_ticket_nickname");
    // Skins are asked for by plain number, here 4202, although the product id writes it with a
    // leading zero.
    EXPECT_STREQ(IdOf(table.GetSkinTicket(4202)), "live2d_ticket_04202");
    EXPECT_TRUE(table.IsSkinWithTicket(4202));
    EXPECT_FALSE(table.IsSkinWithTicket(102));
    EXPECT_EQ(table.FindAllByType(GoodsType::ROULETTE).size(), 5u)
        << "two point draws, the season draw of one and of eleven, and the event draw";
    EXPECT_STREQ(IdOf(table.FindIdByType(GoodsType::ROULETTE, "roulette_vp_6")), "roulette_vp_6");
    // The id exists, but the goods type does not match. Both have to fit for a hit.
    EXPECT_EQ(table.FindIdByType(GoodsType::PACK, "roulette_vp_6"), nullptr);

    const PackData* pack = nullptr;
    ASSERT_TRUE(table.TryGetPackData("pack_daily_a", pack));
    EXPECT_EQ(pack->packDetailType, PackDetailType::DAILY);
    EXPECT_EQ(pack->goodsList.size(), 2u);
    // pack still points at the daily pack from the call above. The failed call has to set it back
    // to null, so a caller who ignores the result does not go on with the previous pack.
    EXPECT_FALSE(table.TryGetPackData("gem_100", pack)) << "a product whose sub type is no pack";
    EXPECT_EQ(pack, nullptr);

    ASSERT_NE(table.FindPotentialSkillData("WIDE_HEAL"), nullptr);
    EXPECT_TRUE(table.FindPotentialSkillData("WIDE_HEAL")->IsTeamMode());
    EXPECT_FALSE(table.FindPotentialSkillData("FINDBREAD")->IsTeamMode());
    EXPECT_EQ(table.FindTicket("ZOVUZA_PASS_3")->texture, "Ticket_ZovuzaPass_3");
    EXPECT_EQ(table.FindOfflineGoods("OFFLINE_POSTCARD")->code, 1);
    EXPECT_EQ(table.FindRouletteGradeData(ZuE_RouletteGoodsGrade::SS)->credit, 300);
    // Some calls above find nothing, such as the PACK lookup and the pack data of gem_100. They
    // must stay silent too, since for them a miss is a normal answer.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST(ProductDBTest, EachMissAnswersNoneAndLogsItsLine) {
    dw::test::CapturedLog log;
    SampleTextAssets assets;
    const ProductDB table = Sample();
    // missed returns true when the lookup gave no answer, and lines holds the complete log that
    // the miss must leave, in order. An empty list means that the lookup stays silent.
    struct Case {
        const char* name;
        std::function<bool()> missed;
        std::vector<std::string> lines;
    };
    // The lambdas refer to the table declared above, so it has to outlive this list. The texts are
    // compared whole, double spaces included. A search by roulette kind logs two lines, because it
    // asks FindType first and that logs its own miss. FindRouletteList and FindCharacterSkin log
    // nothing.
    const std::vector<Case> cases = {
        {"Find", [&] { return !table.Find("nope"); }, {"[ProductDB.Find data is null] productId = nope"}},
        {"FindType", [&] { return !table.FindType(GoodsType::PACK, "X"); },
         {"[ProductDB.FindType data is null] GoodsType = PACK  subType = X"}},
        {"FindCharacter", [&] { return !table.FindCharacter(44, PurchaseMethod::GEM); },
         {"[ProductDB.FindCharacter data is null] characterClass = 44  PurchaseMethod = GEM"}},
        {"FindRoulette by kind", [&] { return !table.FindRoulette(ZuE_ROULETTE_TYPE::ZOVUZA_ROULETTE); },
         {"[ProductDB.FindType data is null] GoodsType = ROULETTE  subType = ZOVUZA_ROULETTE",
          "[ProductDB.FindRoulett data is null] ZuE_ROULETTE_TYPE = ZOVUZA_ROULETTE"}},
        {"FindRoulette by method", [&] { return !table.FindRoulette(PurchaseMethod::GEM, 6); },
         {"[ProductDB.FindRoulett data is null] purchaseMethod = GEM  amount = 6"}},
        {"FindRouletteList", [&] { return table.FindRouletteList(PurchaseMethod::GEM, 6).empty(); }, {}},
        {"FindRouletteData", [&] { return !table.FindRouletteData("LUCKY_ROULETTE"); },
         {"[ProductDB.FindRouletteData data is null] rouletteType = LUCKY_ROULETTE"}},
        {"FindRouletteDataList", [&] { return table.FindRouletteDataList("LUCKY_ROULETTE").empty(); },
         {"[ProductDB.FindRouletteData data is Zero] rouletteType = LUCKY_ROULETTE"}},
        {"FindRouletteGradeData", [&] { return !table.FindRouletteGradeData(ZuE_RouletteGoodsGrade::NONE); },
         {"[ProductDB.FindRouletteGradeData data is null] rouletteGrade = NONE"}},
        {"FindSupplyBox", [&] { return !table.FindSupplyBox(SupplyBoxType::BOW_WEAPON_BOX); },
         {"[ProductDB.FindSupplyBox data is null] supplyBoxType = BOW_WEAPON_BOX"}},
        {"FindPackData", [&] { return !table.FindPackData("P"); }, {"[ProductDB.FindPackData data is null] subType = P"}},
        {"GetZovuzaPassTicket", [&] { return !table.GetZovuzaPassTicket(4); },
         {"[ProductDB.GetZovuzaPassTicket data is null] episode = 4"}},
        {"GetPremiumZovuzaPassTicket", [&] { return !table.GetPremiumZovuzaPassTicket(4); },
         {"[ProductDB.GetPremiumZovuzaPassTicket data is null] episode = 4"}},
        {"GetChangeTicket is case-sensitive", [&] { return !table.GetChangeTicket("nickname"); },
         {"[ProductDB.GetChangeTicket data is null] subType = nickname"}},
        {"FindCharacterSkin", [&] { return !table.FindCharacterSkin(999999); }, {}},
    };
    for (const Case& c : cases) {
        // Drops the lines of the case before and, on the first round, anything logged while the
        // table was built, so each case is judged by its own lines.
        log.Clear();
        EXPECT_TRUE(c.missed()) << c.name;
        EXPECT_EQ(log.Errors(), c.lines) << c.name;
    }
}

TEST(ProductDBTest, AnEmptyTableAnswersEveryLookupWithNone) {
    dw::test::CapturedLog log;
    SampleTextAssets assets;
    // Built without a model, so there are no rows at all. Each lookup must cope with that and
    // return null, false or an empty list.
    const ProductDB table;
    EXPECT_EQ(table.Find("a"), nullptr);
    EXPECT_TRUE(table.FindAllByType(GoodsType::ASSET).empty());
    EXPECT_EQ(table.FindCharacterSkin(1), nullptr);
    EXPECT_EQ(table.FindCharacterRecover(), nullptr);
    EXPECT_FALSE(table.CheckSchedule(ZuE_ROULETTE_TYPE::EVENT_ROULETTE));
    EXPECT_FALSE(table.CheckServerTimeSchedule(ZuE_ROULETTE_TYPE::EVENT_ROULETTE));
    // The braces start both pointers at null, so they never hold an undefined value, even when the
    // lookup below finds nothing.
    std::pair<const Product*, const RouletteData*> info{};
    EXPECT_FALSE(table.TryFindRouletteInfo(ZuE_ROULETTE_TYPE::EVENT_ROULETTE, info));
    EXPECT_EQ(table.GetZovuzaPassTicket(1, true), nullptr);
    EXPECT_EQ(table.GetSkinTicket(1), nullptr);
    EXPECT_EQ(table.FindTicket("t"), nullptr);
    EXPECT_EQ(table.FindOfflineGoods("t"), nullptr);
    EXPECT_EQ(table.FindPotentialSkillData("t"), nullptr);
    const PackData* pack = nullptr;
    EXPECT_FALSE(table.TryGetPackData("a", pack));
}

TEST(ProductDBTest, TheRouletteInfoIsFoundWhenEitherHalfIs) {
    dw::test::CapturedLog log;
    SampleTextAssets assets;
    // Each roulette kind gets a different half: SEASON has a product but no draw data, ZOVUZA has
    // draw data but no product, and EVENT has neither.
    ProductDB::Model model;
    model.products = {Make("r", GoodsType::ROULETTE, "SEASON_ROULETTE", 1)};
    model.roulettes = {RouletteData{"ZOVUZA_ROULETTE", false, {}, {}, {RoulettePmf{{}, 1.0}}}};
    const ProductDB table(std::move(model));
    std::pair<const Product*, const RouletteData*> info{};
    EXPECT_TRUE(table.TryFindRouletteInfo(ZuE_ROULETTE_TYPE::SEASON_ROULETTE, info));
    EXPECT_NE(info.first, nullptr);
    EXPECT_EQ(info.second, nullptr);
    // Uses the same pair as the call above, which left a product in its first half. The check for
    // null after it therefore shows that both halves are written anew and that the season product
    // does not linger.
    EXPECT_TRUE(table.TryFindRouletteInfo(ZuE_ROULETTE_TYPE::ZOVUZA_ROULETTE, info));
    EXPECT_EQ(info.first, nullptr);
    EXPECT_NE(info.second, nullptr);
    // Only when both halves are missing does the lookup report failure.
    EXPECT_FALSE(table.TryFindRouletteInfo(ZuE_ROULETTE_TYPE::EVENT_ROULETTE, info));
}

TEST(ProductDBTest, PassTicketsAreToldApartByAmount) {
    dw::test::CapturedLog log;
    SampleTextAssets assets;
    ProductDB::Model model;
    // The order of the rows is part of the test: the amount 0 row stands before the others, so a
    // rule that takes the first row with a fitting amount meets it first.
    model.products = {Make("zero", GoodsType::TICKET, "ZOVUZA_PASS_5", 0),
                      Make("normal", GoodsType::TICKET, "ZOVUZA_PASS_5", 1),
                      Make("premium", GoodsType::TICKET, "ZOVUZA_PASS_5", 2),
                      Make("other-type", GoodsType::PACK, "ZOVUZA_PASS_6", 1)};
    const ProductDB table(std::move(model));
    EXPECT_STREQ(IdOf(table.GetZovuzaPassTicket(5)), "normal");
    // Spells out the default: leaving the second argument away means the unpaid pass, the row with
    // amount 1.
    EXPECT_STREQ(IdOf(table.GetZovuzaPassTicket(5, false)), "normal");
    // Paid takes any amount but 1: the amount-0 row comes first.
    EXPECT_STREQ(IdOf(table.GetZovuzaPassTicket(5, true)), "zero");
    // The premium lookup passes over the amount 0 row that the paid lookup just returned, and
    // finds the row with amount 2. The two are therefore not interchangeable.
    EXPECT_STREQ(IdOf(table.GetPremiumZovuzaPassTicket(5)), "premium");
    // The row for episode 6 has the right sub type and an amount of 1 but is a PACK, so it must
    // not be taken for a pass.
    EXPECT_EQ(table.GetZovuzaPassTicket(6), nullptr) << "only TICKET goods are passes";
}

TEST(ProductDBTest, ASkinGivenAwayOnlyIsStillFound) {
    dw::test::CapturedLog log;
    SampleTextAssets assets;
    ProductDB::Model model;
    // Neither row has a purchase method, so there is no sold row to prefer, unlike skin 102 in the
    // sample. The lookup then falls back to the first match, and it accepts both kinds of skin
    // goods. The number 101 is matched against the sub type text "101".
    model.products = {Make("free-a", GoodsType::LIVE2D_SKIN, "101", 1),
                      Make("free-b", GoodsType::CHARACTER_SKIN, "101", 1)};
    const ProductDB table(std::move(model));
    EXPECT_STREQ(IdOf(table.FindCharacterSkin(101)), "free-a");
}

TEST(ProductDBTest, AProductOfAnUnknownGoodsTypeIsSkippedWithOneLine) {
    dw::test::CapturedLog log;
    SampleTextAssets assets;
    // The number before the hyphen in a goods code is the goods type and the rest is the sub type,
    // so "99-THING" asks for type 99, which does not exist. The row without goods has no code to
    // judge and is kept.
    auto model = pf::FromJson<ProductDB::Model>(R"({"products":[
        {"pid":"good-1","gs":{"c":"1-GOLD","a":1}},
        {"pid":"bad-number","gs":{"c":"99-THING","a":1}},
        {"pid":"no-goods"},
        {"pid":"good-2","gs":{"c":"8-GOLD","a":1}}]})");
    const ProductDB table(std::move(model));
    // Rows are counted from 0, so the second product is row 1. The line also gives the product id
    // and the whole code, which lets the entry be found in the data.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "[ProductDB] products row 1 (bad-number) skipped: unknown goods type in \"99-THING\""}));
    log.Clear();
    // Four rows came in and one was skipped. The row without goods is among the three kept, so
    // code that walks over products has to allow for missing goods.
    EXPECT_EQ(table.products.size(), 3u);
    EXPECT_EQ(table.Find("bad-number"), nullptr);
    EXPECT_NE(table.Find("good-2"), nullptr);
    // This row can be found by its id, but no search by goods type will return it.
    EXPECT_NE(table.Find("no-goods"), nullptr);
    // Scans over goods types pass the row without goods.
    EXPECT_EQ(table.FindAllByType(GoodsType::BOOSTER).size(), 1u);
}

// A code of type 0 reads as NONE on every read of its type. A lookup by that
// row's own sub type reads every row's type while it holds the sub type, a
// text too long to be stored inline, so splitting the code again would free
// what the lookup holds.
TEST(ProductDBTest, ALookupByTheSubTypeOfARowOfTypeNoneFindsThatRow) {
    dw::test::CapturedLog log;
    SampleTextAssets assets;
    const ProductDB table(pf::FromJson<ProductDB::Model>(
        R"({"products":[{"pid":"a","gs":{"c":"0-AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA","a":1}}]})"));
    // An ASSERT and not an EXPECT, because the next line reads row 0 and must not run on an empty
    // table.
    ASSERT_EQ(table.products.size(), 1u);
    const Goods& goods = *table.products[0].goods;
    // A reference into the row itself, not a copy. Passing it to FindType makes the lookup compare
    // the row's text with itself while the row's type is being read.
    const std::string& subType = goods.subType();
    EXPECT_STREQ(IdOf(table.FindType(goods.goodsType(), subType)), "a");
    // Thirty characters are more than the common standard libraries keep inside a string object,
    // so the text lives on the heap and a second split of the code would move it.
    EXPECT_EQ(subType, std::string(30, 'A')) << "the sub type read before is still the row's";
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST(ProductDBTest, UndefinedEnumerationValuesAndGradeNamesAreSkipped) {
    dw::test::CapturedLog log;
    SampleTextAssets assets;
    // Every list mixes rows to be skipped with one that is fine, so a check that threw away the
    // whole list would be noticed. P1 has an undefined condition and P2 an undefined kind, so each
    // of the two checks on packs is met once.
    const auto model = pf::FromJson<ProductDB::Model>(R"({
        "packs":[{"t":"P1","pc":9,"pt":1},{"t":"P2","pc":2,"pt":42},{"t":"P3","pc":2,"pt":1}],
        "rouletteGrades":[{"grd":"SSS","crd":1},{"grd":"NONE","crd":1},{"grd":"A","crd":50}],
        "potentialSkills":[{"t":"ODD","bmd":21},{"t":"TEAM","bmd":40}]})");
    const ProductDB table(model);
    // The lines come in the order in which the table checks its lists, grades first and packs
    // last, not in the order of the JSON. Row numbers refer to the list as it was read: P2 is
    // still row 1 although P1 was skipped before it. NONE is refused as a grade just like the
    // unknown name SSS.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "[ProductDB] rouletteGrades row 0 (SSS) skipped: no such grade",
                                "[ProductDB] rouletteGrades row 1 (NONE) skipped: no such grade",
                                "[ProductDB] potentialSkills row 0 (ODD) skipped: undefined play mode 21",
                                "[ProductDB] packs row 0 (P1) skipped: undefined pack condition 9",
                                "[ProductDB] packs row 1 (P2) skipped: undefined pack kind 42"}));
    ASSERT_EQ(table.packs.size(), 1u);
    EXPECT_EQ(table.packs[0].type, "P3");
    ASSERT_EQ(table.rouletteGrades.size(), 1u);
    EXPECT_EQ(table.rouletteGrades[0].grade, "A");
    log.Clear();
    // After the load a skipped row behaves like one that was never there, so looking it up is an
    // ordinary miss.
    EXPECT_EQ(table.FindPotentialSkillData("ODD"), nullptr);
    EXPECT_NE(table.FindPotentialSkillData("TEAM"), nullptr);
}

} // namespace
