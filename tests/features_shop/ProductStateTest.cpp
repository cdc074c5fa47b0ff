// The shop's product state as the core's slots answer it: promotions the
// player's own before the global ones, sale prices from the product table,
// animated skins from the owned-skin list of a characters reply, the skins
// the player's list takes, and the nickname change's product from the
// presentation file and the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/config/ZuUserConfig.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/CharacterResults.h"
#include "data/records/ProductRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/SkillDB.h"
#include "tests/support/ContentFiles.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuProductManager.h"
#include "net/api/NetShopState.h"
#include "core/app/Roles.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;

// Sets no begin date; tests about the order of dates add beginDtm themselves.
Promotion Promo(const std::string& productId, int id, int percent) {
    Promotion p(productId);
    p.promotionId = id;
    p.discountPercent = percent;
    return p;
}

// The skin is marked as owned in each case, so tests vary only the type and the rig switch.
CharacterSkin Skin(int type, bool live2D) {
    CharacterSkin s;
    s.characterSkinType = type;
    s.owned = true;
    s.activeLive2D = live2D;
    return s;
}

// Builds a table row without goods, which is enough for lookups by id, price and purchase method.
Product Row(const std::string& id, float price, PurchaseMethod method) {
    Product row(id, std::nullopt);
    row.price = price;
    row.purchaseMethod = method;
    return row;
}

// Fixture with the shop registered and a small product table. Replies are fed in through the
// network layer's slot, and results are read from ZuProductManager or through the core's slot, so
// the registration is exercised as well.
class ProductStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        RegisterFeaturesShop();
        ProductDB::Model model;
        // The rows are chosen for the tests: 99.9 shows the rounding of a sale price, and pack-c
        // and skin-b have rows so that, in the seen-list tests, only their missing time can keep
        // them out.
        model.products = {Row("nickname_change", 300.0f, PurchaseMethod::GEM), Row("gold_pack", 99.9f, PurchaseMethod::GEM),
                          Row("pack-a", 10.0f, PurchaseMethod::GEM), Row("pack-c", 10.0f, PurchaseMethod::GEM),
                          Row("skin-b", 10.0f, PurchaseMethod::GEM)};
        GameDB::set_product(std::make_shared<ProductDB>(model));
    }
    void TearDown() override {
        GameDB::Clear();
        ZuProductConfig::LoadData(); // no file: no entries left for the next suite
        pf::SetLogEcho(true);
    }
    // A characters reply through the network layer's slot.
    static void Reply(std::vector<Promotion> global, std::vector<Promotion> own, std::vector<CharacterSkin> skins) {
        // Fills only promotions and skins. The other fields stay at their defaults, so a test
        // about product ids or new-product markers builds its own CharacterProductFields.
        CharacterProductFields fields;
        fields.promotions = std::move(global);
        fields.userPromotions = std::move(own);
        fields.ownSkins = std::move(skins);
        dw::RoleOf<dw::NetShopState>()->UpdateAllProduct(fields);
    }

    // As a member it is constructed before SetUp and destroyed after TearDown, so it is there for
    // the registration and for the cleanup.
    pf::Engine engine;
};

TEST_F(ProductStateTest, ThePlayersOwnPromotionComesFirstThenTheFirstGlobalOne) {
    ZuProductManager& shop = ZuProductManager::Instance();
    // This also requires that the shared manager holds no promotions left by an earlier test.
    EXPECT_FALSE(shop.GetPromotion("gold_pack")) << "before any reply";
    // The ids tell the entries apart. For gold_pack the player's 5 beats the global 1 and 2; for
    // other the player's 4 beats the global 3, although 3 has the larger discount.
    Reply({Promo("gold_pack", 1, 10), Promo("gold_pack", 2, 20), Promo("other", 3, 50)},
          {Promo("other", 4, 5), Promo("gold_pack", 5, 40)}, {});
    ASSERT_TRUE(shop.GetPromotion("gold_pack"));
    EXPECT_EQ(shop.GetPromotion("gold_pack")->promotionId, 5);
    EXPECT_EQ(shop.GetPromotion("other")->promotionId, 4);

    // With the player's list empty the choice falls to the global one. Neither entry is dated, so
    // the list order decides: 1 wins although 2 gives the larger discount.
    Reply({Promo("gold_pack", 1, 10), Promo("gold_pack", 2, 20)}, {}, {});
    EXPECT_EQ(shop.GetPromotion("gold_pack")->promotionId, 1) << "a new reply replaces the lists";
    // The core's slot must read the same replaced lists: other was only in the first reply and is
    // gone.
    EXPECT_FALSE(dw::RoleOf<dw::CoreShop>()->IsExistPromotion("other"));
    EXPECT_TRUE(dw::RoleOf<dw::CoreShop>()->IsExistPromotion("gold_pack"));
}

TEST_F(ProductStateTest, WithinEachGroupTheLatestBeginWinsAndTheUsersGroupAlwaysFirst) {
    // All entries share one product id and one discount, so only the group and the begin date can
    // decide the winner.
    const auto dated = [](int id, std::optional<pf::DateTime> begin) {
        Promotion p = Promo("gold_pack", id, 10);
        p.beginDtm = begin;
        return p;
    };
    const pf::DateTime early(2026, 4, 1, 9, 0, 0), late(2026, 4, 2, 9, 0, 0), latest(2026, 4, 3, 9, 0, 0);
    struct Case {
        const char* why;
        std::vector<Promotion> global, own;
        int winner;
    };
    // Where a group has two entries the winner stands second, so simply taking the first entry
    // would not pass. In the third case the player's begin is two days earlier than the global one
    // and still wins, because the group is weighed before the date.
    const Case cases[] = {
        {"the later of two of the player's", {}, {dated(1, early), dated(2, late)}, 2},
        {"an undated one loses to a dated one", {}, {dated(1, std::nullopt), dated(2, early)}, 2},
        {"the player's wins over a later global one", {dated(3, latest)}, {dated(4, early)}, 4},
        {"the later of the global ones without the player's", {dated(5, late), dated(6, latest)}, {}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Reply(c.global, c.own, {});
        ASSERT_TRUE(ZuProductManager::Instance().GetPromotion("gold_pack"));
        EXPECT_EQ(ZuProductManager::Instance().GetPromotion("gold_pack")->promotionId, c.winner);
    }
}

TEST_F(ProductStateTest, TheProductsOnSaleAreTheTableRowsOfTheReplysIdsInOrder) {
    ZuProductManager& shop = ZuProductManager::Instance();
    CharacterProductFields fields;
    // The middle id has no table row. It must drop out without disturbing the order of the other
    // two, and it must not count as available either.
    fields.productIds = {"gold_pack", "not-in-table", "nickname_change"};
    dw::RoleOf<dw::NetShopState>()->UpdateAllProduct(fields);
    std::vector<std::string> ids;
    for (const Product& p : shop.GetAvailableProducts()) ids.push_back(p.productId);
    EXPECT_EQ(ids, (std::vector<std::string>{"gold_pack", "nickname_change"})) << "an id without a row is skipped";
    EXPECT_TRUE(shop.IsAvailableProduct("gold_pack"));
    EXPECT_FALSE(shop.IsAvailableProduct("Gold_pack")) << "ids compare case-sensitively";
    EXPECT_FALSE(shop.IsAvailableProduct("not-in-table"));
    // Both remaining rows are priced in GEM, so that filter keeps both and GOLD keeps none.
    EXPECT_EQ(shop.GetAvailableProducts(PurchaseMethod::GEM).size(), 2u);
    EXPECT_TRUE(shop.GetAvailableProducts(PurchaseMethod::GOLD).empty());
    // A reply with default fields carries no ids, so nothing of the earlier list may remain.
    dw::RoleOf<dw::NetShopState>()->UpdateAllProduct(CharacterProductFields{});
    EXPECT_TRUE(shop.GetAvailableProducts().empty()) << "the next reply replaces the list";
}

TEST_F(ProductStateTest, TheSalePriceNeedsBothThePromotionAndTheTableRow) {
    // Three cases in one reply: a discount with a row, a discount without a row, and a promotion
    // of 0 percent, which still counts as a promotion and gives a price.
    Reply({Promo("gold_pack", 1, 30), Promo("missing_row", 2, 30), Promo("nickname_change", 3, 0)}, {}, {});
    const auto sale = [](const auto&... args) { return dw::RoleOf<dw::CoreShop>()->PromotionSalePrice(args...); };
    // 99.9 times 70 over 100 is 69.93, and the fraction is cut off; rounding to the nearest would
    // give 70.
    EXPECT_EQ(sale("gold_pack"), std::optional<int>(69)) << "99.9 at 70 %, rounded down";
    EXPECT_EQ(sale("nickname_change"), std::optional<int>(300)) << "no discount: the listed price";
    EXPECT_EQ(sale("missing_row"), std::nullopt);
    EXPECT_EQ(sale("no_promotion"), std::nullopt);
}

TEST_F(ProductStateTest, AnAnimatedSkinIsAnOwnedSkinWithItsRigSwitchedOn) {
    const auto live2D = [](const auto&... args) { return dw::RoleOf<dw::CoreShop>()->IsActiveLive2D(args...); };
    EXPECT_FALSE(live2D(1001)) << "no skin list yet";
    // Both skins are owned, so 1002 shows that ownership alone is not enough, while 1003 is in no
    // list at all.
    Reply({}, {}, {Skin(1001, true), Skin(1002, false)});
    struct Case {
        int skin;
        bool active;
    };
    for (const Case c : {Case{1001, true}, Case{1002, false}, Case{1003, false}}) {
        SCOPED_TRACE(c.skin);
        EXPECT_EQ(live2D(c.skin), c.active);
    }
    Reply({}, {}, {});
    EXPECT_FALSE(live2D(1001)) << "an empty list replaces the skins";
}

TEST_F(ProductStateTest, ASkinThePlayerTakesReplacesItsTypeInTheListOfAllSkinsOrJoinsIt) {
    // Fills the shop's list of all skins directly; the player has taken nothing yet. The changes
    // below go through ZuPlayerInfo and must reach the shop's list too.
    dw::RoleOf<dw::NetShopState>()->SetAllSkinList({Skin(1001, false), Skin(1002, false)});
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // Type 1002 is already listed, so its entry is replaced in place at index 1. Type 1003 is new
    // and goes to the end.
    player.ChangeCharacterSkinData(Skin(1002, true));
    player.ChangeCharacterSkinData(Skin(1003, false));
    const std::vector<CharacterSkin>& all = ZuProductManager::Instance().cacheAllSkinList;
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].characterSkinType, 1001);
    EXPECT_FALSE(all[0].activeLive2D);
    EXPECT_EQ(all[1].characterSkinType, 1002);
    EXPECT_TRUE(all[1].activeLive2D) << "the taken skin replaces the entry of its type";
    EXPECT_EQ(all[2].characterSkinType, 1003);
    ASSERT_TRUE(player.p_characterSkins);
    // The two lists differ in length because 1001 was never taken by the player: three types in
    // the shop's list, two in the player's.
    EXPECT_EQ(player.p_characterSkins->size(), 2u) << "the player's own list takes both";
}

TEST_F(ProductStateTest, TheNicknameChangeProductComesFromThePresentationFileAndTheTable) {
    const auto product = [](const auto&... args) { return dw::RoleOf<dw::CoreShop>()->NicknameProduct(args...); };
    std::string xml;
    // The loader captures xml by reference, so assigning a new text and calling LoadData again is
    // enough to change the presentation file. Other asset names are answered as not found.
    dwtest::CoreRoles().Resources().loadTextAsset =
        [&xml](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != "ProductData.xml") return std::nullopt;
        return std::vector<std::uint8_t>(xml.begin(), xml.end());
    };

    // Nothing has been assigned to xml yet, so this load must leave the shop without a nickname
    // product.
    ZuProductConfig::LoadData();
    EXPECT_FALSE(product()) << "no presentation file";

    xml = R"(<ProductData><NICKNAME_CHANGE ProductId="nickname_change" ResourceType="Sprite" )"
          R"(ResourceName="Ticket_Nickname" Atlas="LobbyUI_4th"/></ProductData>)";
    ZuProductConfig::LoadData();
    ASSERT_TRUE(product());
    // The answer is put together from two sources: the id and sprite name come from the XML, the
    // price and purchase method from the table row with that id.
    EXPECT_EQ(product()->productId, "nickname_change");
    EXPECT_FLOAT_EQ(product()->price, 300.0f);
    EXPECT_EQ(product()->purchaseMethod, static_cast<int>(PurchaseMethod::GEM));
    EXPECT_EQ(product()->spriteName, "Ticket_Nickname");

    // Only the ProductId differs from the text above, so the missing table row alone must make the
    // lookup fail.
    xml = R"(<ProductData><NICKNAME_CHANGE ProductId="not_in_table" ResourceType="Sprite" )"
          R"(ResourceName="Ticket_Nickname" Atlas="LobbyUI_4th"/></ProductData>)";
    ZuProductConfig::LoadData();
    EXPECT_FALSE(product()) << "an id the table does not hold";
    // The loader refers to the local xml and must go before the test returns: TearDown calls
    // LoadData once more, when xml no longer exists.
    dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
}

} // namespace

// --- the shop's seen-lists ---

namespace {

TEST_F(ProductStateTest, TheMarkersComeWithTheReplyAndTheSeenListsFromTheUserSettings) {
    // The seen-lists live in the user settings, so they are cleared before and after the test;
    // records left over from another test would change the counts.
    pf::PlayerPrefs::Reset();
    NewProduct marker;
    marker.productId = "pack-a";
    CharacterProductFields fields;
    fields.newProduct = {marker};
    fields.promotions = {Promo("global", 1, 10)};
    // The id global is in both groups on purpose. GetAllPromotionList joins the lists without
    // merging, unlike GetPromotion, which picks one entry.
    fields.userPromotions = {Promo("own", 2, 20), Promo("global", 3, 30)};
    dw::RoleOf<dw::NetShopState>()->UpdateAllProduct(fields);
    ZuProductManager& products = ZuProductManager::Instance();
    ASSERT_EQ(products.newProducts.size(), 1u);
    EXPECT_EQ(products.newProducts[0].productId, "pack-a");
    std::vector<int> ids;
    for (const Promotion& p : products.GetAllPromotionList()) ids.push_back(p.promotionId);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3})) << "the global ones, then the player's, duplicates kept";

    const pf::DateTime begin(2026, 4, 2, 10, 0, 0);
    ZuUserConfig& config = ZuUserConfig::Instance();
    // The second argument is the slot within a goods type. Of the five records written here only
    // the first has an id, a time, a table row and the type PACK, so it alone comes back.
    config.SetNewProductHistory(GoodsType::PACK, 0, "pack-a", begin);
    config.SetNewProductHistory(GoodsType::PACK, 1, "", begin); // an emptied entry
    config.SetNewProductHistory(GoodsType::PACK, 2, "pack-c", std::nullopt); // a marker without a begin
    config.SetNewProductHistory(GoodsType::PACK, 3, "no-row", begin);       // a product the table lacks
    // Slot 0 again, but for another goods type: it must neither overwrite the pack in slot 0 nor
    // show up among the packs.
    config.SetNewProductHistory(GoodsType::BOOSTER, 0, "other-kind", begin);
    const auto packs = ZuProductManager::GetNewProductHistoryList();
    ASSERT_EQ(packs.size(), 1u) << "an entry without a time or without a table row is no seen record";
    EXPECT_EQ(packs[0].productId, "pack-a");
    EXPECT_EQ(packs[0].dateTime, begin);

    EXPECT_TRUE(ZuProductManager::GetPromotionHistoryList().empty());
    // The product table has no row named own, yet the record is returned: promotion records need a
    // time but, unlike the new-product ones, no table row.
    config.SetPromotionHistory(0, "own", begin);
    config.SetPromotionHistory(1, "undated", std::nullopt);
    const auto seen = ZuProductManager::GetPromotionHistoryList();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].productId, "own");
    EXPECT_EQ(seen[0].dateTime, begin);
    pf::PlayerPrefs::Reset();
}

// A visit of the packages writes what is current over what was seen before:
// a longer old list leaves nothing behind, a marker of any goods type and a
// promotion listed twice are each written once per entry, with its begin.
TEST_F(ProductStateTest, LookingAtThePackagesRewritesBothSeenListsFromTheCurrentState) {
    pf::PlayerPrefs::Reset();
    ZuUserConfig& config = ZuUserConfig::Instance();
    const pf::DateTime old(2026, 3, 1, 9, 0, 0);
    // Three old entries against two current ones, so a rewrite that only overwrote slots 0 and 1
    // would leave the third behind.
    for (int i = 0; i < 3; ++i) {
        config.SetNewProductHistory(GoodsType::PACK, i, "old-" + std::to_string(i), old);
        config.SetPromotionHistory(i, "old-" + std::to_string(i), old);
    }
    ZuProductManager& products = ZuProductManager::Instance();
    const pf::DateTime begin(2026, 4, 2, 10, 0, 0);
    NewProduct dated, undated;
    dated.productId = "pack-a";
    dated.beginDtm = begin;
    undated.productId = "skin-b";
    // The manager's lists are set directly instead of through a reply, since only what
    // RefreshPackageHistory makes of them matters here.
    products.newProducts = {dated, undated};
    Promotion global = Promo("twice", 1, 10);
    global.beginDtm = begin;
    products.promotions = {global};
    products.userPromotions = {global};

    products.RefreshPackageHistory();
    const auto packs = ZuProductManager::GetNewProductHistoryList();
    // The count and the raw entries are read from the settings, because GetNewProductHistoryList
    // leaves out undated records and would hide what was really written.
    EXPECT_EQ(config.GetNewProductHistoryCount(GoodsType::PACK), 2);
    EXPECT_EQ(config.GetNewProductHistory(GoodsType::PACK, 2), "") << "the old third entry is gone";
    EXPECT_EQ(config.GetNewProductHistory(GoodsType::PACK, 1), "skin-b") << "written whatever its goods type";
    // skin-b does have a table row, so its missing begin is the only thing that can drop it from
    // this list.
    ASSERT_EQ(packs.size(), 1u) << "the undated marker is written with 0 ticks and never read back";
    EXPECT_EQ(packs[0].productId, "pack-a");
    EXPECT_EQ(packs[0].dateTime, begin);
    const auto seen = ZuProductManager::GetPromotionHistoryList();
    // The same promotion stands in both lists and takes a slot in each case: slot 0 for the global
    // one, slot 1 for the player's, and slot 2 must be empty.
    ASSERT_EQ(seen.size(), 2u) << "the global and the player's copy";
    EXPECT_EQ(config.GetPromotionHistory(2), "");
    EXPECT_EQ(seen[1].productId, "twice");
    EXPECT_EQ(seen[1].dateTime, begin);

    // With nothing current, a refresh must empty both seen-lists and not leave the last records
    // standing.
    products.newProducts.clear();
    products.promotions.clear();
    products.userPromotions.clear();
    products.RefreshPackageHistory();
    EXPECT_TRUE(ZuProductManager::GetNewProductHistoryList().empty());
    EXPECT_TRUE(ZuProductManager::GetPromotionHistoryList().empty());
    pf::PlayerPrefs::Reset();
}

// The character and potential lookups of a product read the tables by the
// goods' sub type; a product, goods or row that is missing gives nothing.
TEST_F(ProductStateTest, AProductsCharacterAndPotentialRowsComeFromItsGoodsSubType) {
    // Replaces the fixture's small table with the real content files, because the lookups below
    // need character, potential and skill rows that belong together. TearDown clears GameDB again.
    GameDB::set_product(std::make_shared<ProductDB>(
        pf::FromJson<ProductDB::Model>(dwtest::ReadContentFile("metaData/product.json"))));
    GameDB::set_skill(
        std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(dwtest::ReadContentFile("metaData/skill.json"))));
    GameDB::set_character(std::make_shared<CharacterDB>(
        pf::FromJson<CharacterDB::Model>(dwtest::ReadContentFile("metaData/character.json"))));
    const ZuProductManager& manager = ZuProductManager::Instance();

    // The product is built by hand and is not looked up by id; the sub type 2 of its goods is what
    // leads to character number 2.
    const Product character("character_2", Goods(GoodsType::CHARACTER, "2", 1));
    ASSERT_NE(manager.GetCharacterClassData(&character), nullptr);
    EXPECT_EQ(manager.GetCharacterClassData(&character)->characterNum, 2);
    const Product unknown("character_x", Goods(GoodsType::CHARACTER, "987", 1));
    EXPECT_EQ(manager.GetCharacterClassData(&unknown), nullptr);
    EXPECT_EQ(manager.GetCharacterClassData(nullptr), nullptr);

    const Product potential("potential_heal", Goods(GoodsType::POTENTIAL_SKILL, "WIDE_HEAL", 1));
    // The lookup goes in two steps: the sub type WIDE_HEAL finds the potential's row, and that
    // row's characterSpecialty, 6303, is the id of the skill row. The name is looked up separately
    // and can be NONE while both rows are found.
    const auto [row, skill, name] = manager.GetPotentialSkillData(&potential);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->characterSpecialty, 6303);
    ASSERT_NE(skill, nullptr) << "the skill row the potential grants";
    EXPECT_EQ(skill->id, 6303);
    EXPECT_EQ(name, ProductName::NONE) << "an id the presentation file does not name";
    const Product noRow("potential_x", Goods(GoodsType::POTENTIAL_SKILL, "NO_SUCH", 1));
    const Product noGoods("potential_y", std::nullopt);
    // A null product, goods without a matching row and a product without goods must all give the
    // same empty answer. The cast is needed because the braced list has to deduce a single element
    // type, and a bare nullptr has a type of its own.
    for (const Product* missing : {static_cast<const Product*>(nullptr), &noRow, &noGoods}) {
        const auto [r, k, n] = manager.GetPotentialSkillData(missing);
        EXPECT_EQ(r, nullptr);
        EXPECT_EQ(k, nullptr);
        EXPECT_EQ(n, ProductName::NONE);
    }
    // The character lookup must cope with a product without goods as well, not only with a null
    // product or an unknown sub type.
    EXPECT_EQ(manager.GetCharacterClassData(&noGoods), nullptr);
}

} // namespace
