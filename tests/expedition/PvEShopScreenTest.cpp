// The expedition shop against the development server: the background skin
// turning at each visit, one shop request per five minutes, the exchange goods
// by price, a daily exchange bought once (a second refused that day), owned
// skins refused, replies with unknown goods or missing fields, and the purchase
// popups the cells open through the expedition's slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/player/ZuTimeCacheService.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/shop/ExpeditionShopPurchases.h"
#include "expedition/screens/shop/ZuUIL_PvE_Shop.h"
#include "expedition/session/api/LabyrinthApi.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/ExpeditionLoopback.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"

namespace dwtest {
namespace {

using Duskwarden::Model::Product;

bool ShopShown(const pf::SceneObject* object) { return object && object->ActiveSelf(); }

// The lobby shop's part as the screens see it: today's history kept here,
// the popups' openings handed to the test.
class ShopPurchasesDouble : public dw::ExpeditionShopPurchases {
public:
    bool BoughtToday(const std::string& productId) override {
        return std::find(todays.begin(), todays.end(), productId) != todays.end();
    }
    void AddTodayPurchaseHistory(const std::string& productId) override { todays.push_back(productId); }
    void OpenPurchasePopup(const Product& product,
                           std::function<void(const ProductApi::PurchaseResult&)> purchased) override {
        if (openPurchase) openPurchase(product, std::move(purchased));
    }
    void OpenSimplePurchasePopup(const std::string& message, const std::string& atlas, const std::string& spriteName,
                                 Duskwarden::Model::PurchaseMethod method, const std::string& price,
                                 std::function<void()> onConfirm) override {
        if (openSimple) openSimple(message, atlas, spriteName, method, price, std::move(onConfirm));
    }

    std::vector<std::string> todays; // today's purchase history
    std::function<void(const Product&, std::function<void(const ProductApi::PurchaseResult&)>)> openPurchase;
    std::function<void(const std::string&, const std::string&, const std::string&, Duskwarden::Model::PurchaseMethod,
                       const std::string&, std::function<void()>)>
        openSimple;
};

std::vector<std::string> ShopIds(const std::vector<Product>& products) {
    std::vector<std::string> ids;
    for (const Product& p : products) ids.push_back(p.productId);
    return ids;
}

class PvEShopScreenTest : public RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        StartInEmptyScene();
        RegisterUi();
        RegisterExpeditionScreens();
        dwtest::LoadTemplateAssetsFromRegistry();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        ZuTimeCacheService::Instance().Clear();
        // Today's history stands in for the shop module's, which these screens do not link.
        dw::SetRole<dw::ExpeditionShopPurchases>(&shop);
        SignInFreshUser();
        ZuPlayerInfo::Get().p_characterSkins.reset();
        notedBefore = 0;
        notedBefore = AllNoted().size();
    }
    void TearDown() override {
        DevControl(*server, "/_dev/labyrinth/shopClock", R"({"offsetMs":0})");
        ZuTimeCacheService::Instance().Clear();
        dw::SetRole<dw::ExpeditionShopPurchases>(nullptr);
        ZuPlayerInfo::Get().p_characterSkins.reset();
        RestSessionTest::TearDown();
    }

    void UseSample(const std::string& sample) {
        DevControl(*server, "/_dev/labyrinth/shopSample",
                   R"({"userNum":)" + std::to_string(userNum) + R"(,"sample":")" + sample + R"("})");
    }
    std::vector<dwtest::Noted> AllNoted() {
        auto all = LabyrinthNoted(*server);
        all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(notedBefore, all.size())));
        return all;
    }
    std::size_t Noted(const std::string& path) {
        const auto all = AllNoted();
        return static_cast<std::size_t>(
            std::count_if(all.begin(), all.end(), [&](const dwtest::Noted& n) { return n.path == path; }));
    }
    ZuUIL_PvE_Shop* Make() {
        pf::SceneObject* object = dwtest::CoreRoles().Resources().loadInstantiate(ZuUIL_PvE_Shop::TEMPLATE_NAME);
        screen = object ? object->GetComponent<ZuUIL_PvE_Shop>() : nullptr;
        if (screen) screen->SetData(ZuE_UI_SCENE::L_PvE_Shop);
        return screen;
    }
    // One visit; waits until the background shows a skin other than before
    // when the screen holds products, otherwise for the reply.
    void Visit() {
        const std::int32_t before = screen->p_showSkinIndex();
        screen->ChangeScene(ZuE_UI_PART::None, ZuE_UI_PART::None);
        ASSERT_TRUE(StepUntil([&] { return screen->p_showSkinIndex() != before || screen->p_skinList().size() == 1; }));
    }
    std::vector<ZuUIL_PvE_ShopItem*> Cells() {
        std::vector<ZuUIL_PvE_ShopItem*> cells;
        for (ZuUIL_PvE_ShopItem* cell : screen->gameObject()->GetComponentsInChildren<ZuUIL_PvE_ShopItem>(false))
            if (cell->p_bindProduct()) cells.push_back(cell);
        return cells;
    }
    ZuUIL_PvE_ShopItem* Cell(const std::string& productId) {
        for (ZuUIL_PvE_ShopItem* cell : Cells())
            if (cell->p_bindProduct()->productId == productId) return cell;
        return nullptr;
    }
    // A purchase sent straight to the server: whether it was taken.
    bool Buy(const std::string& productId) {
        std::optional<bool> taken;
        LabyrinthApi::RequestPurchasePvEShop(userNum, productId,
                                             [&](const std::optional<RequestDelegateError>& error,
                                                 const std::optional<ProductApi::PurchaseResult>&) { taken = !error; });
        EXPECT_TRUE(StepUntil([&] { return taken.has_value(); }));
        return taken.value_or(false);
    }

    // Opens the screen as the expedition tab does, so a purchase finds it to redraw.
    void OpenFromTheTab() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameReady, ZuE_UI_PART::L_GameReady_PvE);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_PvE_Shop, ZuE_UI_PART::None);
        screen = ZuUIManager::Instance().p_pveShop();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(StepUntil([&] { return screen->p_shownSkin().has_value(); }));
    }

    ZuUIL_PvE_Shop* screen = nullptr;
    std::size_t notedBefore = 0;
    ShopPurchasesDouble shop;
    std::vector<std::string>& todays = shop.todays;
};

TEST_F(PvEShopScreenTest, VisitsTurnTheBackgroundSkinAndAskTheShopOnceInFiveMinutes) {
    UseSample("skins");
    ASSERT_TRUE(Make());
    std::vector<std::int32_t> shown;
    for (int i = 0; i < 4; ++i) {
        Visit();
        ASSERT_TRUE(screen->p_shownSkin());
        shown.push_back(*screen->p_shownSkin());
    }
    EXPECT_EQ(shown, (std::vector<std::int32_t>{102, 201, 301, 102}));
    EXPECT_EQ(Noted("/labyrinth/shop"), 1u);

    // Skins keep the server's order; the exchange goods go by price, equal
    // prices in the server's order.
    EXPECT_EQ(ShopIds(screen->p_skinList()),
              (std::vector<std::string>{"pve-skin-102", "pve-skin-201", "pve-skin-301"}));
    EXPECT_EQ(ShopIds(screen->p_gemChangeList()),
              (std::vector<std::string>{"pve-gold-5000", "pve-ticket-1", "pve-gem-300"}));
    ASSERT_EQ(screen->p_categoryItemList().size(), 2u);
    EXPECT_EQ(screen->p_categoryItemList()[0]._expiredTimeSpan, pf::TimeSpan::Zero);
    EXPECT_GT(screen->p_categoryItemList()[1]._expiredTimeSpan, pf::TimeSpan::Zero);
    EXPECT_LE(screen->p_categoryItemList()[1]._expiredTimeSpan, pf::TimeSpan::FromHours(24));

    // Past five minutes the next visit asks again.
    ZuTimeCacheService::Instance().SetRequestTime(ZuE_TimeCacheType::PVE_SHOP_PRODUCT_LIST_CALL,
                                                  pf::DateTime::Now() - pf::TimeSpan::FromMinutes(6));
    Visit();
    EXPECT_EQ(Noted("/labyrinth/shop"), 2u);
}

TEST_F(PvEShopScreenTest, AnExchangeBoughtOnceIsDimmedAndASecondThatDayRefused) {
    UseSample("skins");
    // Opened as the expedition tab opens it, so a purchase finds the screen to redraw.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameReady, ZuE_UI_PART::L_GameReady_PvE);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_PvE_Shop, ZuE_UI_PART::None);
    screen = ZuUIManager::Instance().p_pveShop();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(StepUntil([&] { return screen->p_shownSkin().has_value(); }));
    EXPECT_EQ(ZuUIManager::Instance().p_reservationScene(), ZuE_UI_SCENE::L_GameReady);
    EXPECT_EQ(ZuUIManager::Instance().p_reservationPart(), ZuE_UI_PART::L_GameReady_PvE);
    ZuUIL_PvE_ShopItem* gold = Cell("pve-gold-5000");
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(ShopShown(gold->p_gemChangeObject()));
    EXPECT_TRUE(ShopShown(gold->p_priceTable()));
    EXPECT_FALSE(ShopShown(gold->p_haveObject()));
    EXPECT_EQ(gold->p_priceLabel()->Text(), "150");
    const std::int32_t skinBefore = *screen->p_shownSkin();

    gold->PurchaseExchange();
    ASSERT_TRUE(StepUntil([&] {
        ZuUIL_PvE_ShopItem* cell = Cell("pve-gold-5000");
        return cell && ShopShown(cell->p_haveObject());
    }));
    gold = Cell("pve-gold-5000");
    EXPECT_TRUE(ShopShown(gold->p_gemChangeDimmedObject()));
    EXPECT_FALSE(ShopShown(gold->p_priceTable()));
    EXPECT_EQ(*screen->p_shownSkin(), skinBefore); // a purchase redraws without turning the skin
    ASSERT_EQ(todays, std::vector<std::string>{"pve-gold-5000"});
    EXPECT_EQ(Noted("/labyrinth/shop/purchase/pve-gold-5000"), 1u);

    // Tapped again it only tells, and sends nothing.
    gold->OnClickItem();
    for (int i = 0; i < 5; ++i) StepUntil([] { return true; });
    EXPECT_EQ(Noted("/labyrinth/shop/purchase/pve-gold-5000"), 1u);

    // The server refuses a second that day and takes it again the next day
    // in Korea time; other exchange goods stay buyable.
    EXPECT_FALSE(Buy("pve-gold-5000"));
    EXPECT_TRUE(Buy("pve-ticket-1"));
    DevControl(*server, "/_dev/labyrinth/shopClock", R"({"offsetMs":86400000})");
    EXPECT_TRUE(Buy("pve-gold-5000"));
}

TEST_F(PvEShopScreenTest, OwnedSkinsShowOwnedAndTheServerRefusesThem) {
    UseSample("skins");
    EXPECT_TRUE(Buy("pve-skin-201"));
    EXPECT_FALSE(Buy("pve-skin-201"));
    EXPECT_FALSE(Buy("no-such-product"));

    Duskwarden::Model::CharacterSkin owned;
    owned.characterSkinType = 201;
    owned.owned = true;
    ZuPlayerInfo::Get().p_characterSkins = std::vector<Duskwarden::Model::CharacterSkin>{owned};
    ASSERT_TRUE(Make());
    Visit();
    ZuUIL_PvE_ShopItem* live = Cell("pve-skin-201");
    ZuUIL_PvE_ShopItem* plain = Cell("pve-skin-102");
    ASSERT_TRUE(live && plain);
    EXPECT_TRUE(ShopShown(live->p_haveObject()));
    EXPECT_FALSE(ShopShown(live->p_priceTable()));
    EXPECT_TRUE(ShopShown(live->p_tagObject())); // the animated-rig skin carries the tag
    EXPECT_EQ(live->p_priceLabel()->Text(), "4500.5");
    EXPECT_FALSE(ShopShown(plain->p_haveObject()));
    EXPECT_TRUE(ShopShown(plain->p_priceTable()));
    EXPECT_FALSE(ShopShown(plain->p_tagObject()));
    EXPECT_FALSE(ShopShown(plain->p_gemChangeObject()));
}

TEST_F(PvEShopScreenTest, UnknownGoodsAndMissingFieldsShowWhatTheyCan) {
    UseSample("bad");
    ASSERT_TRUE(Make());
    screen->ChangeScene(ZuE_UI_PART::None, ZuE_UI_PART::None);
    ASSERT_TRUE(StepUntil([&] { return !screen->p_cacheProductList().empty(); }));
    // Without goods a product is left out; unknown types count as exchange goods.
    EXPECT_TRUE(screen->p_skinList().size() == 1u);
    EXPECT_EQ(ShopIds(screen->p_gemChangeList()), (std::vector<std::string>{"bad-no-price", "", "bad-unknown-type"}));
    EXPECT_EQ(Cells().size(), 4u);
    EXPECT_FALSE(screen->p_shownSkin().has_value() && *screen->p_shownSkin() != 0);
    // A product the server delivers nothing for is not recorded as bought.
    ZuUIL_PvE_ShopItem* noPrice = Cell("bad-no-price");
    ASSERT_NE(noPrice, nullptr);
    EXPECT_EQ(noPrice->p_priceLabel()->Text(), "0");

    // An empty shop leaves the screen as it was.
    screen->OnShopData(std::vector<Product>{});
    screen->OnShopData(std::nullopt);
    EXPECT_EQ(screen->p_cacheProductList().size(), 5u);
}

// What a cell opened the confirmation with.
struct ShopConfirmation {
    std::string message, atlas, spriteName, price;
    Duskwarden::Model::PurchaseMethod method = Duskwarden::Model::PurchaseMethod::NONE;
    std::function<void()> confirm;
};

TEST_F(PvEShopScreenTest, AnExchangeTapAsksFirstAndItsConfirmBuysItOnce) {
    UseSample("skins");
    std::vector<ShopConfirmation> asked;
    shop.openSimple = [&](const std::string& message, const std::string& atlas, const std::string& spriteName,
                          Duskwarden::Model::PurchaseMethod method, const std::string& price,
                          std::function<void()> confirm) {
        asked.push_back({message, atlas, spriteName, price, method, std::move(confirm)});
    };
    bool skinPopup = false;
    shop.openPurchase = [&](const Product&, std::function<void(const ProductApi::PurchaseResult&)>) {
        skinPopup = true;
    };
    OpenFromTheTab();
    ZuUIL_PvE_ShopItem* gold = Cell("pve-gold-5000");
    ASSERT_NE(gold, nullptr);
    gold->OnClickItem();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(skinPopup);
    EXPECT_EQ(asked[0].price, "150");
    EXPECT_EQ(asked[0].method, Duskwarden::Model::PurchaseMethod::LABYRINTH_POINT);
    EXPECT_EQ(asked[0].message, pf::Format(LocalizationDB::Dynamic(ZuUIL_PvE_ShopItem::EXCHANGE_DESC_KEY), 5000));
    EXPECT_FALSE(asked[0].spriteName.empty());
    // Asking sends nothing; the confirm buys.
    for (int i = 0; i < 5; ++i) StepUntil([] { return true; });
    EXPECT_EQ(Noted("/labyrinth/shop/purchase/pve-gold-5000"), 0u);
    asked[0].confirm();
    ASSERT_TRUE(StepUntil([&] {
        ZuUIL_PvE_ShopItem* cell = Cell("pve-gold-5000");
        return cell && ShopShown(cell->p_haveObject());
    }));
    EXPECT_EQ(Noted("/labyrinth/shop/purchase/pve-gold-5000"), 1u);
    EXPECT_EQ(todays, std::vector<std::string>{"pve-gold-5000"});
    // Bought today, a tap no longer asks.
    Cell("pve-gold-5000")->OnClickItem();
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(PvEShopScreenTest, AnOwnedSkinShowsOwnedAndStillOpensThePurchasePopup) {
    UseSample("skins");
    Duskwarden::Model::CharacterSkin owned;
    owned.characterSkinType = 201;
    owned.owned = true;
    ZuPlayerInfo::Get().p_characterSkins = std::vector<Duskwarden::Model::CharacterSkin>{owned};
    std::vector<std::string> opened;
    std::function<void(const ProductApi::PurchaseResult&)> purchased;
    shop.openPurchase = [&](const Product& product, std::function<void(const ProductApi::PurchaseResult&)> done) {
        opened.push_back(product.productId);
        purchased = std::move(done);
    };
    OpenFromTheTab();
    ZuUIL_PvE_ShopItem* live = Cell("pve-skin-201");
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(ShopShown(live->p_haveObject()));
    EXPECT_EQ(live->p_haveLabel()->Text(), LocalizationDB::Dynamic(ZuUIL_PvE_ShopItem::OWNED_KEY));
    live->OnClickItem();
    EXPECT_EQ(opened, std::vector<std::string>{"pve-skin-201"});

    // Only a reply that delivers this skin counts as today's purchase.
    purchased(pf::FromJsonValue<ProductApi::PurchaseResult>(
        pf::JsonValue::Parse(R"({"provideResult":{"gs":{"c":"4-102","a":1}}})")));
    EXPECT_TRUE(todays.empty());
    purchased(pf::FromJsonValue<ProductApi::PurchaseResult>(
        pf::JsonValue::Parse(R"({"provideResult":{"gs":{"c":"5-201","a":1}}})")));
    EXPECT_EQ(todays, std::vector<std::string>{"pve-skin-201"});
}

TEST(PvEShopDelivered, ReadsTheProvideResultsGoodsOnly) {
    const auto decode = [](const char* json) {
        return pf::FromJsonValue<ProductApi::PurchaseResult>(pf::JsonValue::Parse(json));
    };
    EXPECT_FALSE(ZuUIL_PvE_ShopItem::DeliveredGoods(ProductApi::PurchaseResult{}));
    auto goods = ZuUIL_PvE_ShopItem::DeliveredGoods(decode(R"({"provideResult":{"gs":{"c":"1-GOLD","a":5}}})"));
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->subType(), "GOLD");
    EXPECT_FALSE(ZuUIL_PvE_ShopItem::DeliveredGoods(decode(R"({"provideResult":{}})")));
    // An unreadable grant fails the reply's decoding: the runner reports it
    // as an error and no goods are counted.
    EXPECT_ANY_THROW(decode(R"({"provideResult":"x"})"));
    EXPECT_ANY_THROW(decode(R"({"provideResult":{"gs":{"a":"many"}}})"));
}

} // namespace
} // namespace dwtest
