// The shop's category blocks as their template makes them: the tiles grow
// with the entry list and are reused (the surplus hidden), an empty list
// hides the block, the two table layouts, the order of package tiles, and
// the countdown to the daily reset on the hand-moved clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/records/ProductRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/screens/ZuUIL_ShopCategoryItem.h"
#include "features/shop/screens/ZuUIL_ShopItem.h"
#include "features/shop/screens/ZuUIL_ShopPackageItem.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "features/shop/ZuUIL_Purchase_Popup.h"
#include "features/shop/ZuUIL_Simple_Purchase_Popup.h"
#include "core/ui/ZuUIPopupManager.h"
#include "ui/base/ZuUIButton.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "ui/UiRegistration.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

namespace {

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;
using Duskwarden::Model::PurchaseHistory;
using Duskwarden::Model::PurchaseMethod;
using Duskwarden::Model::UserDailyProduct;
using Duskwarden::Model::ZuProductConfig;
using pf::DateTime;
using pf::DateTimeKind;
using Type = ZuE_CATEGORY_TYPE;

// Amount and price both follow from i: gold-2 is 300 gold for 12 gems. As no two prices are equal,
// a price label is enough to tell which entry a tile shows.
Product GoldProduct(int i) {
    Product product("gold-" + std::to_string(i), Goods(GoodsType::ASSET, "GOLD", 100 * (i + 1)));
    product.purchaseMethod = PurchaseMethod::GEM;
    product.price = 10.f + static_cast<float>(i);
    return product;
}

// The type must equal that of the PackData it is paired with. The price is the same for all packs,
// so it cannot be what decides their order.
Product PackProduct(const std::string& id, const std::string& type) {
    Product product(id, Goods(GoodsType::PACK, type, 1));
    product.purchaseMethod = PurchaseMethod::GEM;
    product.price = 990.f;
    return product;
}

PackData Pack(const std::string& type, PackDetailType kind) {
    PackData pack;
    pack.type = type;
    pack.packDetailType = kind;
    return pack;
}

// SetUp creates gold-0 to gold-11, so a count above 12 would name products the table does not
// have.
std::vector<std::string> Ids(int count) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) ids.push_back("gold-" + std::to_string(i));
    return ids;
}

// Tests a single block made straight from its template, without the page that normally holds it.
// The tests drive it through SetData and SetTimer and read the tiles it keeps.
class ShopCategoryBlocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterFeaturesShop();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        ProductDB::Model model;
        // Twelve is the longest list the tests ask for.
        for (int i = 0; i < 12; ++i) model.products.push_back(GoldProduct(i));
        GameDB::set_product(std::make_shared<ProductDB>(model));
        // The package tiles need the products' names.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            if (name != "ProductData.xml") return std::nullopt;
            // pack-b and pack-c get the names CHARACTER_PACK and CHARACTER_PACK2; they are the
            // pair whose order has to be settled by name. gold-0 and gold-2 are listed as well
            // because the tap test opens purchases for them.
            const std::string xml = R"(<ProductData><BEGINNERS_PACK ProductId="pack-a"/>)"
                                    R"(<CHARACTER_PACK ProductId="pack-b"/><CHARACTER_PACK2 ProductId="pack-c"/>)"
                                    R"(<LEAGUE_UP_ELEPHANT ProductId="pack-d"/>)"
                                    R"(<GOLD_5600 ProductId="gold-0"/><GOLD_70000 ProductId="gold-2"/></ProductData>)";
            return std::vector<std::uint8_t>(xml.begin(), xml.end());
        };
        // Has to follow the loader above, which supplies the names it reads.
        ZuProductConfig::LoadData();
        // Purchases left over from another test would change which packages are sold out, and with
        // that their order.
        ZuPurchaseManager::ResetInstanceForTests();
        pf::SceneObject* object = dwtest::InstantiateRegisteredTemplate(ZuUIL_ShopCategoryItem::TEMPLATE_NAME);
        block = object ? object->GetComponent<ZuUIL_ShopCategoryItem>() : nullptr;
        // Checked before Init is called on it; if it fails, the test body is skipped and TearDown
        // still runs.
        ASSERT_NE(block, nullptr);
        block->Init();
    }
    void TearDown() override {
        ZuPurchaseManager::ResetInstanceForTests();
        // Cleared before the reload, so the names of this suite are not loaded a second time.
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        ZuProductConfig::LoadData();
        LocalizationDB::ResetForTests();
        GameDB::Clear();
        pf::Application::Reset();
    }

    // The tests call this before SetData, because the block works out the order and the sold-out
    // marks while it fills its tiles.
    void Bought(const std::string& productId) {
        PurchaseHistory history;
        history.productId = productId;
        ZuPurchaseManager::Instance().AddPurchaseHistory({history});
    }
    // A snapshot of object identities in list order. Comparing two of them shows whether tiles
    // were reused, which their texts could not prove. An empty slot becomes null, so positions
    // still line up.
    std::vector<pf::SceneObject*> Tiles() const {
        std::vector<pf::SceneObject*> out;
        for (const auto& tile : block->p_shopItemList()) out.push_back(tile ? tile->gameObject() : nullptr);
        return out;
    }
    // Counts active tiles only. The list itself keeps the hidden ones, so its size and this count
    // differ after a shorter list.
    int ShownTiles() const {
        const auto tiles = Tiles();
        return static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [](auto* t) { return t && t->ActiveSelf(); }));
    }
    // Null if the tile is of the other kind. The index is not checked, which is why tests assert
    // the list's size before they walk it.
    ZuUIL_ShopItem* Tile(std::size_t i) const { return dynamic_cast<ZuUIL_ShopItem*>(block->p_shopItemList()[i].Get()); }
    ZuUIL_ShopPackageItem* PackageTile(std::size_t i) const {
        return dynamic_cast<ZuUIL_ShopPackageItem*>(block->p_shopItemList()[i].Get());
    }
    // A tap on the tile, past the buttons' double-tap guard.
    void TapTile(std::size_t i) const {
        auto* button = block->p_shopItemList()[i]->gameObject()->GetComponent<ZuUIButton>();
        ASSERT_NE(button, nullptr);
        // The tap test taps tile 0 twice within moments; without this the second tap could be
        // dropped as a double tap.
        button->_time = DateTime::MinValue;
        button->OnClick();
    }
    bool BlockShown() const { return block->gameObject()->ActiveSelf(); }

    dw::test::CapturedLog log;
    ZuUIL_ShopCategoryItem* block = nullptr;
};

// ---------------------------------------------------------------- growing and reusing tiles

TEST_F(ShopCategoryBlocksTest, TilesGrowWithTheListAreReusedAndTheSurplusIsHidden) {
    // A std::any gives its value back only as the exact type put in, so the list has to be a
    // std::vector<std::string> here.
    block->SetData(Type::GOLD, std::any(Ids(10)));
    ASSERT_EQ(block->p_shopItemList().size(), 10u);
    EXPECT_EQ(ShownTiles(), 10);
    EXPECT_EQ(block->p_titleLabel()->Text(), LocalizationDB::Dynamic("금화"));
    const std::vector<pf::SceneObject*> first = Tiles();

    // Going from ten entries to eight leaves all ten tiles in the list; those at index 8 and 9 are
    // merely switched off.
    block->SetData(Type::GOLD, std::any(Ids(8)));
    EXPECT_EQ(Tiles(), first) << "no tile made or dropped";
    EXPECT_EQ(ShownTiles(), 8);
    EXPECT_FALSE(first[8]->ActiveSelf());
    EXPECT_FALSE(first[9]->ActiveSelf());

    // From eight to twelve, the two hidden tiles come back and two new ones are made behind them.
    block->SetData(Type::GOLD, std::any(Ids(12)));
    ASSERT_EQ(block->p_shopItemList().size(), 12u);
    // This form of std::equal reads as many tiles as first holds, ten, from the second range; the
    // size of twelve asserted above covers that.
    EXPECT_TRUE(std::equal(first.begin(), first.end(), Tiles().begin()));
    EXPECT_EQ(ShownTiles(), 12);
    // Tile 0 must show 10 and tile 11 must show 21. This proves that the reused tiles were
    // refilled as well, not only the new ones.
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(Tile(i)->p_priceLabel()->Text(), std::to_string(10 + i)) << "tile " << i << " shows entry " << i;
    // Ordinary tiles stand in six columns; the package test below expects the other layout, with
    // four.
    EXPECT_EQ(block->p_table()->columns, 6);
    EXPECT_EQ(block->p_table()->padding.x, 9.f);
    EXPECT_EQ(block->p_table()->padding.y, 12.f);
}

TEST_F(ShopCategoryBlocksTest, AnEmptyListHidesTheBlockUntilTheNextNonEmptyList) {
    // Starts with a filled block, so that hiding it is a visible change.
    block->SetData(Type::ITEM, std::any(Ids(3)));
    // Drops what the set-up and the first fill logged, so only the empty list can cause the error
    // expected below.
    log.Clear();
    block->SetData(Type::ITEM, std::any(std::vector<std::string>{}));
    EXPECT_FALSE(BlockShown());
    std::vector<std::string> blockErrors = log.Errors();
    // Other parts may log errors of their own; only lines that name the block are compared.
    std::erase_if(blockErrors, [](const std::string& line) { return line.find("ShopCategoryItem") == std::string::npos; });
    EXPECT_EQ(blockErrors, std::vector<std::string>{"[ZuUIL_ShopCategoryItem.SetShopItemList] Count is Zero"});
    block->SetData(Type::ITEM, std::any(Ids(1)));
    EXPECT_TRUE(BlockShown());
    EXPECT_EQ(ShownTiles(), 1);
}

TEST_F(ShopCategoryBlocksTest, AnUnknownListOrAPackageListOfTheOtherKindSetsOnlyTheTitle) {
    // These entries carry no end time, so their type is not the one a limited list is made of.
    const std::vector<ZuUIL_ShopCategoryItem::PackageEntry> normal = {
        {PackProduct("pack-a", "BEGINNERS"), Pack("BEGINNERS", PackDetailType::DAILY)}};
    struct Case {
        const char* name;
        Type type;
        std::any data;
    };
    const std::vector<Case> cases = {
        {"numbers", Type::GOLD, std::any(std::vector<int>{1, 2})},
        {"nothing", Type::GEM, std::any()},
        {"normal packages as limited", Type::PACKAGE_LIMITED, std::any(normal)},
    };
    // The cases share one block. A tile wrongly made in one of them would stay in the list and
    // fail the later ones too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        block->SetData(c.type, c.data);
        EXPECT_EQ(block->p_titleLabel()->Text(), CategoryTypeExtension::GetCategoryName(c.type));
        EXPECT_TRUE(block->p_shopItemList().empty());
    }
    block->SetData(Type::BANNER, std::any());
    EXPECT_EQ(block->p_titleLabel()->Text(), "");
}

TEST_F(ShopCategoryBlocksTest, ATapOnATileOpensThePurchaseOfWhatItShowsNow) {
    block->SetData(Type::GOLD, std::any(Ids(3)));
    std::vector<std::string> refilled = Ids(3);
    std::reverse(refilled.begin(), refilled.end());
    // Reversing three entries puts gold-2 where gold-0 was, so tile 0 must now offer the price 12.
    // A handler kept from the first fill would still offer 10.
    block->SetData(Type::GOLD, std::any(refilled));
    TapTile(0);
    ZuUIL_Simple_Purchase_Popup* offer = ZuUIPopupManager::Instance().p_simplePurchase();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->gameObject()->ActiveSelf());
    EXPECT_EQ(offer->p_data().price, "12") << "the refill replaced the tile's handler: gold-2 costs 12";
    // Closed before the next tap, because the second check reads the same popup accessor and has
    // to see it opened anew.
    offer->Close();

    UserDailyProduct deal;
    deal.productId = "gold-0";
    deal.paySubType = PurchaseMethod::GEM;
    // gold-0 itself costs 10, so a price of 30 in the popup can only come from the deal.
    deal.payAmount = 30;
    block->SetData(Type::DAILY, std::any(std::vector<UserDailyProduct>{deal}));
    TapTile(0);
    ZuUIL_Simple_Purchase_Popup* confirm = ZuUIPopupManager::Instance().p_simplePurchase();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->gameObject()->ActiveSelf());
    EXPECT_EQ(confirm->p_data().price, "30");
    EXPECT_EQ(confirm->p_data().purchaseMethod, PurchaseMethod::GEM);
}

// ---------------------------------------------------------------- package tiles

TEST_F(ShopCategoryBlocksTest, NormalPackagesListTheUnboughtFirstThenByKindThenByName) {
    Bought("pack-d");
    // Given in an order that breaks each rule. pack-d is bought and goes last despite its kind; of
    // the rest, the LEAGUE_UP packs precede the DAILY one, and FIRST precedes SECOND although it
    // is listed after it.
    const std::vector<ZuUIL_ShopCategoryItem::PackageEntry> entries = {
        {PackProduct("pack-d", "ELEPHANT"), Pack("ELEPHANT", PackDetailType::LEAGUE_UP)},
        {PackProduct("pack-a", "BEGINNERS"), Pack("BEGINNERS", PackDetailType::DAILY)},
        {PackProduct("pack-c", "SECOND"), Pack("SECOND", PackDetailType::LEAGUE_UP)},
        {PackProduct("pack-b", "FIRST"), Pack("FIRST", PackDetailType::LEAGUE_UP)},
    };
    block->SetData(Type::PACKAGE_NORMAL, std::any(entries));
    ASSERT_EQ(block->p_shopItemList().size(), 4u);
    const char* order[] = {"FIRST", "SECOND", "BEGINNERS", "ELEPHANT"};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(order[i]);
        // The expected name is made from the type with kind NONE, so the check relies on the name
        // not depending on the kind.
        EXPECT_EQ(PackageTile(i)->p_nameLabel()->Text(), Pack(order[i], PackDetailType::NONE).GetName());
        EXPECT_EQ(PackageTile(i)->p_soldOutObject()->ActiveSelf(), i == 3);
        EXPECT_EQ(PackageTile(i)->p_backgroundSprite()->SpriteName(), "Package_Normal");
    }
    EXPECT_EQ(PackageTile(3)->p_soldOutLabel()->Text(), LocalizationDB::Dynamic("구매완료"));
    EXPECT_EQ(block->p_table()->columns, 4);
    EXPECT_EQ(block->p_table()->padding.x, 18.f);
    EXPECT_EQ(block->p_table()->padding.y, 4.f);
}

TEST_F(ShopCategoryBlocksTest, ALimitedPackageNotBoughtComesBeforeABoughtOneEndingSooner) {
    Bought("pack-a");
    // Read once, so both end times count from the same moment and lie exactly two days apart.
    const DateTime now = DateTime::Now();
    const std::vector<ZuUIL_ShopCategoryItem::LimitedPackageEntry> entries = {
        {PackProduct("pack-a", "BEGINNERS"), Pack("BEGINNERS", PackDetailType::DAILY), now.AddDays(1)},
        {PackProduct("pack-b", "FIRST"), Pack("FIRST", PackDetailType::LEAGUE_UP), now.AddDays(3)},
    };
    // By end time alone pack-a would lead, with one day left against three. Having been bought, it
    // falls behind pack-b.
    block->SetData(Type::PACKAGE_LIMITED, std::any(entries));
    ASSERT_EQ(block->p_shopItemList().size(), 2u);
    EXPECT_EQ(PackageTile(0)->p_nameLabel()->Text(), Pack("FIRST", PackDetailType::NONE).GetName());
    EXPECT_TRUE(PackageTile(0)->p_expiredTimeLabel()->IsRunning());
    EXPECT_EQ(PackageTile(0)->p_backgroundSprite()->SpriteName(), "Package_Limited");
    EXPECT_EQ(PackageTile(1)->p_nameLabel()->Text(), Pack("BEGINNERS", PackDetailType::NONE).GetName());
    // The sold-out text depends on the kind: the bought LEAGUE_UP pack in the test above shows a
    // different one from this DAILY pack.
    EXPECT_EQ(PackageTile(1)->p_soldOutLabel()->Text(), LocalizationDB::Dynamic("SHOP_RECOMMEND_SOLDOUT_BTN_01"))
        << "a bought daily pack is sold out for the day";

    // The same block with one entry fewer hides the second tile.
    block->SetData(Type::PACKAGE_LIMITED, std::any(std::vector<ZuUIL_ShopCategoryItem::LimitedPackageEntry>{
                                              entries[1]}));
    // The remaining entry is pack-b, which was not bought. The second tile stays in the list, so
    // index 1 is still valid here.
    EXPECT_TRUE(PackageTile(0)->gameObject()->ActiveSelf());
    EXPECT_FALSE(PackageTile(1)->gameObject()->ActiveSelf());
}

// ---------------------------------------------------------------- the daily reset countdown

TEST_F(ShopCategoryBlocksTest, TheDailyCountdownRunsToFifteenHundredUtcAndOnlyAfterSetTimer) {
    // Fixes the local zone and the clock before the block is filled, so the result depends neither
    // on the machine's zone nor on the time of the run.
    pf::ScopedLocalTimeZone zone{pf::TimeZone::Kst()};
    pf::ManualWallClock clock{DateTime(2026, 12, 27, 14, 59, 0, DateTimeKind::Utc)};
    // Short patterns make the label easy to check. One minute and no seconds give "1m" and "0s",
    // and the joined text goes into the last pattern to give "1m 0s left".
    for (const auto& [key, text] : {std::pair{"몇일남음", "{0}d"}, std::pair{"몇시간남음", "{0}h"},
                                    std::pair{"몇분남음", "{0}m"}, std::pair{"몇초남음", "{0}s"},
                                    std::pair{"{0} 남음", "{0} left"}})
        LocalizationDB::localData.Set(key, text);
    UserDailyProduct deal;
    deal.productId = "gold-0";
    deal.payAmount = 30;
    block->SetData(Type::DAILY, std::any(std::vector<UserDailyProduct>{deal}));
    EXPECT_FALSE(block->p_timer()->ActiveSelf()) << "no countdown until the page asks for one";

    // Midnight in Korea is 15:00 UTC: today's until 14:59:59, tomorrow's from 15:00.
    struct Case {
        DateTime utcNow;
        const char* text;
    };
    // The label shows two neighbouring units. At 15:00:00 a whole day remains, hence "1d 0h" and
    // not zero; a minute later it is 23h 59m. At 03:00 on the 28th, twelve hours are left until
    // 15:00.
    const Case cases[] = {
        {DateTime(2026, 12, 27, 14, 59, 0, DateTimeKind::Utc), "1m 0s left"},
        {DateTime(2026, 12, 27, 14, 59, 59, DateTimeKind::Utc), "0m 1s left"},
        {DateTime(2026, 12, 27, 15, 0, 0, DateTimeKind::Utc), "1d 0h left"},
        {DateTime(2026, 12, 27, 15, 1, 0, DateTimeKind::Utc), "23h 59m left"},
        {DateTime(2026, 12, 28, 3, 0, 0, DateTimeKind::Utc), "12h 0m left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utcNow.ToIso8601());
        clock.Set(c.utcNow);
        // Called again after each move of the clock, so that the label is worked out from the new
        // time.
        block->SetTimer();
        EXPECT_TRUE(block->p_timer()->ActiveSelf());
        EXPECT_EQ(block->p_expiredTimeLabel()->_timeLabel->Text(), c.text);
    }
    block->SetData(Type::DAILY, std::any(std::vector<UserDailyProduct>{deal}));
    EXPECT_FALSE(block->p_timer()->ActiveSelf()) << "a refill hides it again";
}

} // namespace
