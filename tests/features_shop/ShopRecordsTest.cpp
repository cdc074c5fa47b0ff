// The shop's records as the shop answers them once registered: an event draw
// knows it was bought from the purchase histories of the last characters
// reply, and a daily deal shows the texts, sprite and atlas of its product
// id's entry in the presentation file.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/Roles.h"
#include "core/app/ZuTimer.h"
#include "core/text/LocalizationDB.h"
#include "data/DataRegistration.h"
#include "data/records/CharacterResults.h"
#include "data/records/ProductRecords.h"
#include "data/records/ProductTableRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "features/shop/ShopRegistration.h"
#include "net/api/NetShopState.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/WallClock.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;

class ShopRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        RegisterData();
        RegisterFeaturesShop();
        ZuTimer::SetServerTime();
        // The product table's event draw is on sale from ten days before now
        // to ten days after, whatever the zones.
        ProductDB::Model model;
        RouletteData draw;
        draw.type = "EVENT_ROULETTE";
        draw.startDtm = pf::DateTime::Now().AddDays(-10);
        draw.endDtm = pf::DateTime::Now().AddDays(10);
        RoulettePmf certain;
        certain.ratio = 1; // the table keeps only a draw whose odds add up
        draw.pmf = {certain};
        model.roulettes = {draw};
        GameDB::set_product(std::make_shared<ProductDB>(model));
    }
    void TearDown() override {
        GameDB::Clear();
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        dwtest::CoreRoles().Resources().loadAtlas = nullptr;
        ZuProductConfig::LoadData(); // no file: no entries left for the next suite
        LocalizationDB::ResetForTests();
        pf::SetLogEcho(true);
    }
    // A characters reply through the network layer's role, with one purchase
    // history for each product id given.
    static void ReplyWithPurchases(const std::vector<std::string>& productIds) {
        CharacterProductFields fields;
        for (const std::string& id : productIds) {
            PurchaseHistory history;
            history.productId = id;
            fields.purchaseHistories.push_back(history);
        }
        dw::RoleOf<dw::NetShopState>()->UpdateAllProduct(fields);
    }
    static Product EventDraw(ZuE_PurchaseConditionType condition, std::int32_t count) {
        Product product("ev_roulette_1", Goods(GoodsType::ROULETTE, "EVENT_ROULETTE", 1));
        product.purchaseConditionType = condition;
        product.purchaseCount = count;
        return product;
    }

    pf::ManualWallClock clock{pf::DateTime::FromUnixTimeMilliseconds(1767225600000)};
    pf::Engine engine;
};

TEST_F(ShopRecordsTest, AnEventDrawBoughtOnceLeavesTheSaleAfterTheReplyThatHoldsThePurchase) {
    const Product once = EventDraw(ZuE_PurchaseConditionType::ONLY_ONCE, 1);
    EXPECT_TRUE(once.IsActiveEventRoulette()) << "no purchase yet";
    ReplyWithPurchases({"other_product"});
    EXPECT_TRUE(once.IsActiveEventRoulette()) << "another product's purchase";
    ReplyWithPurchases({"other_product", "ev_roulette_1"});
    EXPECT_FALSE(once.IsActiveEventRoulette());
    ReplyWithPurchases({});
    EXPECT_TRUE(once.IsActiveEventRoulette()) << "a reply replaces the histories";
}

TEST_F(ShopRecordsTest, ALimitedEventDrawCountsThePurchaseHistoriesOfItsProduct) {
    const Product limited = EventDraw(ZuE_PurchaseConditionType::ONLY_COUNT, 2);
    const struct {
        std::vector<std::string> bought;
        bool onSale;
    } table[] = {
        {{}, true},
        {{"ev_roulette_1"}, true},
        {{"ev_roulette_1", "other_product", "ev_roulette_1"}, false},
        {{"other_product", "other_product", "other_product"}, true},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.bought.size());
        ReplyWithPurchases(row.bought);
        EXPECT_EQ(limited.IsActiveEventRoulette(), row.onSale);
    }
}

TEST_F(ShopRecordsTest, ADailyDealShowsThePresentationEntryOfItsProductId) {
    const std::string xml = R"(<ProductData>)"
                            R"(<GOLD_5600 ProductId="gold_daily" ResourceType="Sprite" ResourceName="Gold_Pile" )"
                            R"(Atlas="LobbyUI_4th" Name="Shop/GoldName"/>)"
                            R"(</ProductData>)";
    dwtest::CoreRoles().Resources().loadTextAsset =
        [&xml](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != "ProductData.xml") return std::nullopt;
        return std::vector<std::uint8_t>(xml.begin(), xml.end());
    };
    // Stands in for the loaded atlas: the deal only hands the pointer on.
    int atlasMarker = 0;
    auto* const lobbyAtlas = reinterpret_cast<pf::ui::Atlas*>(&atlasMarker);
    dwtest::CoreRoles().Resources().loadAtlas = [&](const std::string& name) -> pf::ui::Atlas* {
        return name == "LobbyUI_4th" ? lobbyAtlas : nullptr;
    };
    ZuProductConfig::LoadData();
    LocalizationDB::localData.Set("Shop/GoldName", "A pile of gold");
    LocalizationDB::localData.Set("Lobby_LUI/Shop_Item_Desc/gold_daily", "Gold for the day");

    UserDailyProduct deal;
    deal.productId = "gold_daily";
    EXPECT_EQ(deal.GetLocalizationName(), "A pile of gold") << "the entry's own key";
    EXPECT_EQ(deal.GetLocalizationDesc(), "Gold for the day") << "the key of the product id";
    EXPECT_EQ(deal.GetLocalizationPopupTooltipKey(), "Lobby_LUI/Shop_Item_PopUp_Tooltip/gold_daily");
    EXPECT_EQ(deal.GetSpriteName(), "Gold_Pile");
    EXPECT_EQ(deal.GetAtlas(), lobbyAtlas);
}

} // namespace
