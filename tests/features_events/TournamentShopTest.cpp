// The tournament point shop as the UI manager makes it from its template:
// the carousel of featured skins on the engine's game time (5 s steps, a
// swipe restarting them, wrapping both ways), the categories' drop-down, the
// list's order and ownership marks, and the shop's reply from the
// development server (its products paid in tournament points).
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/CharacterCollection.h"
#include "data/records/OwnedGoods.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/events/EventsRegistration.h"
#include "features/events/tournament/ZuUIL_TournamentShop.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuUIL_Purchase_Popup.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "tests/features_events/TournamentFixture.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/InputFixture.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/TouchGesture.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::CharacterSkin;
using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Duskwarden::Model::Product;
using Duskwarden::Model::PurchaseMethod;
using Category = ZuUIL_Tournament_Shop_DropBox_Item::ZuE_TYPE;

Product TournamentShopProduct(std::string id, GoodsType type, std::string subType, float price = 10.f) {
    Product product(std::move(id), Goods(type, std::move(subType), 1));
    product.purchaseMethod = PurchaseMethod::TOURNAMENT_POINT;
    product.price = price;
    return product;
}

std::vector<std::string> IdsOf(const std::vector<Product>& products) {
    std::vector<std::string> ids;
    for (const Product& product : products) ids.push_back(product.productId);
    return ids;
}

// The client's product table: skins 1 to 7 ("skin1" ... "skin7"), one
// non-skin product "gold".
void ProductTable() {
    ProductDB::Model model;
    for (int i = 1; i <= 7; ++i)
        model.products.push_back(
            TournamentShopProduct("skin" + std::to_string(i), GoodsType::CHARACTER_SKIN, std::to_string(10100 + i)));
    model.products.push_back(TournamentShopProduct("gold", GoodsType::ASSET, "GOLD"));
    GameDB::set_product(std::make_shared<ProductDB>(std::move(model)));
}

TournamentApi::TournamentShopResult Reply(std::vector<Product> products, std::vector<std::string> show) {
    TournamentApi::TournamentShopResult result;
    result.productList = std::move(products);
    result.showList = std::move(show);
    return result;
}

class TournamentShopTest : public tournamenttest::TournamentFixture {
protected:
    void SetUp() override {
        TournamentFixture::SetUp();
        ZuUIManager::Instance().set_p_s_messageBox(box);
    }
    // The shop buys through the shop module's purchase popup.
    void RegisterModules() override {
        TournamentFixture::RegisterModules();
        RegisterFeaturesShop();
    }
    void TearDown() override {
        dwtest::DevControl(*server, "/_dev/tournament/shop", std::string(R"({"showList": []})"));
        TournamentFixture::TearDown();
    }


    ZuUIL_TournamentShop* Screen() {
        // Opened, and the server's reply to the opening arrived, so the
        // replies the test hands over stay the screen's.
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_TournamentShop, ZuE_UI_PART::None);
        ZuUIL_TournamentShop* screen = ZuUIManager::Instance().p_tournamentShop();
        EXPECT_TRUE(screen);
        EXPECT_TRUE(StepUntil([&] { return !loading->shown; }));
        return screen;
    }
    // A shop of its own, outside the UI manager: no opening, no request.
    static ZuUIL_TournamentShop* Standalone() {
        pf::SceneObject* root = dwtest::InstantiateRegisteredTemplate(ZuUIL_TournamentShop::TEMPLATE_NAME);
        return root ? root->GetComponent<ZuUIL_TournamentShop>() : nullptr;
    }
    void StepSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) engine.Step(0.1f);
    }
    // The signed-in player's shop state at the server.
    pf::JsonValue StoreState() {
        return pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/store/state?userNum=" + std::to_string(userNum)));
    }
    // The listed row of a product, once the list shows it.
    ZuUIL_TournamentShop_Item* RowOf(ZuUIL_TournamentShop* screen, const std::string& productId) {
        ZuUIL_TournamentShop_Item* found = nullptr;
        StepUntil([&] {
            const auto rows = screen->p_goodsScrollView()->GetItemList<ZuUIL_TournamentShop_Item>(true);
            if (rows)
                for (ZuUIL_TournamentShop_Item* row : *rows)
                    if (row && row->p_product() && row->p_product()->productId == productId) found = row;
            return found != nullptr;
        });
        return found;
    }
    static bool Shown(ZuUIL_TournamentShop_Item* row, const char* path) {
        pf::Transform* part = row->transform()->Find(path);
        return part && part->gameObject()->ActiveSelf();
    }
};

// Seven featured skins with five tabs feature the last five, last first.
TEST_F(TournamentShopTest, SevenFeaturedSkinsShowTheLastFiveInReverseOrder) {
    SignInFreshUser();
    ProductTable();
    ZuUIL_TournamentShop* screen = Screen();
    ASSERT_TRUE(screen);
    screen->SetData(Reply({}, {"skin1", "skin2", "missing", "gold", "skin3", "skin4", "skin5", "skin6", "skin7"}));
    EXPECT_EQ(IdsOf(screen->p_bannerProductList()),
              (std::vector<std::string>{"skin7", "skin6", "skin5", "skin4", "skin3"}));
    EXPECT_EQ(screen->p_curBannerProductIdx(), 0);
    ASSERT_TRUE(screen->p_bannerItem());
    ASSERT_TRUE(screen->p_bannerItem()->p_product());
    EXPECT_EQ(screen->p_bannerItem()->p_product()->productId, "skin7");
    pf::Transform* tabs = screen->transform()->Find("Banner/Grid_BannerTab");
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->ChildCount(), 5);
    for (int i = 0; i < tabs->ChildCount(); ++i)
        EXPECT_EQ(tabs->GetChild(i)->Find("Sprite_Select")->gameObject()->ActiveSelf(), i == 0) << i;
}

// The carousel steps every 5 s of game time and wraps; a swipe moves at
// once and restarts the 5 s; one before the first is the last.
TEST_F(TournamentShopTest, TheCarouselStepsEveryFiveSecondsAndASwipeRestartsTheWait) {
    SignInFreshUser();
    ProductTable();
    ZuUIL_TournamentShop* screen = Screen();
    ASSERT_TRUE(screen);
    screen->SetData(Reply({}, {"skin1", "skin2", "skin3"}));
    ASSERT_EQ(IdsOf(screen->p_bannerProductList()), (std::vector<std::string>{"skin3", "skin2", "skin1"}));
    StepSeconds(4.8f);
    EXPECT_EQ(screen->p_curBannerProductIdx(), 0);
    StepSeconds(0.4f);
    EXPECT_EQ(screen->p_curBannerProductIdx(), 1);
    StepSeconds(3.f);
    screen->ShowPrevBanner(); // a right swipe
    EXPECT_EQ(screen->p_curBannerProductIdx(), 0);
    StepSeconds(4.8f);
    EXPECT_EQ(screen->p_curBannerProductIdx(), 0) << "the swipe restarted the 5 s";
    StepSeconds(0.4f);
    EXPECT_EQ(screen->p_curBannerProductIdx(), 1);
    screen->ShowPrevBanner();
    screen->ShowPrevBanner();
    EXPECT_EQ(screen->p_curBannerProductIdx(), 2) << "one before the first is the last";
    screen->ShowNextBanner();
    EXPECT_EQ(screen->p_curBannerProductIdx(), 0) << "one after the last is the first";
}

// One featured product still steps, alternating the two pictures; none
// leaves the carousel still with an empty name.
TEST_F(TournamentShopTest, OneFeaturedProductAlternatesItsPicturesAndNoneStaysStill) {
    SignInFreshUser();
    ProductTable();
    ZuUIL_TournamentShop* screen = Screen();
    ASSERT_TRUE(screen);
    screen->SetData(Reply({}, {"skin4"}));
    ZuUIL_TournamentShop_Banner_Item* item = screen->p_bannerItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->p_nextSetTextureNum(), 1);
    StepSeconds(5.1f);
    EXPECT_EQ(screen->p_curBannerProductIdx(), 0);
    EXPECT_EQ(item->p_nextSetTextureNum(), 0);
    StepSeconds(5.f);
    EXPECT_EQ(item->p_nextSetTextureNum(), 1);
    EXPECT_TRUE(screen->p_isAutoStepPending());

    screen->SetData(Reply({}, {"gold", "missing"}));
    EXPECT_TRUE(screen->p_bannerProductList().empty());
    pf::Transform* name = screen->transform()->Find("Banner/Label_SkinName");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->gameObject()->GetComponent<pf::ui::Label>()->Text(), "");
}

// The list: OFFLINE first, then by goods type number, then by product id as
// text; a category lists its goods type only, the statue the decorations.
TEST_F(TournamentShopTest, CategoriesListTheirGoodsInTheShownOrder) {
    const std::vector<Product> products{
        TournamentShopProduct("9", GoodsType::CHARACTER_SKIN, "10101"),
        TournamentShopProduct("10", GoodsType::CHARACTER_SKIN, "10102"),
        TournamentShopProduct("deco", GoodsType::RIZERAD_DECO, "1"),
        TournamentShopProduct("book", GoodsType::OFFLINE, "1"),
        TournamentShopProduct("live", GoodsType::LIVE2D_SKIN, "10103"),
        TournamentShopProduct("mono", GoodsType::MONOLOGUE, "1"),
    };
    const struct {
        Category category;
        std::vector<std::string> ids;
    } cases[] = {
        {Category::ALL, {"book", "10", "9", "live", "mono", "deco"}},
        {Category::CHARACTER_SKIN, {"10", "9"}},
        {Category::STATUE, {"deco"}},
        {Category::ART_BOOK, {"book"}},
        {Category::RESEARCHER_TITLE, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IdsOf(ZuUIL_TournamentShop::ProductsOf(products, c.category)), c.ids)
            << ZuUIL_Tournament_Shop_DropBox_Item::NameOf(c.category);
}

// Drop-down entries only for categories with products, kept once made; a
// shop without products makes none and lists nothing.
TEST_F(TournamentShopTest, DropDownEntriesFollowTheProductsAndStay) {
    ProductTable();
    ZuUIL_TournamentShop* screen = Standalone();
    ASSERT_TRUE(screen);
    screen->SetData(Reply({}, {}));
    EXPECT_TRUE(screen->p_dropBoxItems().empty());
    EXPECT_TRUE(screen->p_shownProducts().empty());

    screen->SetData(Reply({TournamentShopProduct("deco", GoodsType::RIZERAD_DECO, "1"),
                           TournamentShopProduct("skin", GoodsType::CHARACTER_SKIN, "10101")},
                          {}));
    std::vector<Category> made;
    for (const auto& [category, entry] : screen->p_dropBoxItems()) made.push_back(category);
    EXPECT_EQ(made, (std::vector<Category>{Category::ALL, Category::CHARACTER_SKIN, Category::STATUE}));
    EXPECT_EQ(screen->p_selectCategory(), Category::ALL);
    EXPECT_EQ(IdsOf(screen->p_shownProducts()), (std::vector<std::string>{"skin", "deco"}));

    screen->SelectCategory(Category::STATUE);
    EXPECT_EQ(IdsOf(screen->p_shownProducts()), (std::vector<std::string>{"deco"}));
    // The next visit's reply is listed even though it asks for ALL again.
    screen->SetData(Reply({TournamentShopProduct("book", GoodsType::OFFLINE, "1")}, {}));
    EXPECT_EQ(screen->p_dropBoxItems().size(), 4u) << "earlier entries stay";
    EXPECT_EQ(IdsOf(screen->p_shownProducts()), (std::vector<std::string>{"book"}));
    screen->SetData(Reply({TournamentShopProduct("book2", GoodsType::OFFLINE, "2")}, {}));
    EXPECT_EQ(IdsOf(screen->p_shownProducts()), (std::vector<std::string>{"book2"})) << "ALL still chosen reloads";
}

// Ownership: skins by the player's skins, the rest by the inventory.
TEST_F(TournamentShopTest, OwnershipReadsTheSkinsOrTheInventory) {
    ZuPlayerInfo& player = ZuPlayerInfo::Create();
    const auto skin = [](int type, bool owned, bool live) {
        CharacterSkin s;
        s.characterSkinType = type;
        s.owned = owned;
        s.activeLive2D = live;
        return s;
    };
    player.p_characterSkins = std::vector<CharacterSkin>{skin(10101, true, false), skin(10102, false, true),
                                                         skin(10103, true, true)};
    player.p_invenManager = std::make_shared<ZuInvenManager>();
    player.p_invenManager->Replace(std::vector<InvenGoods>{InvenGoods(GoodsType::MONOLOGUE, "7", 1)});
    const struct {
        GoodsType type;
        const char* subType;
        bool have;
    } cases[] = {
        {GoodsType::CHARACTER_SKIN, "10101", true},
        {GoodsType::CHARACTER_SKIN, "10102", false},
        {GoodsType::LIVE2D_SKIN, "10101", false},  // owned, not animated
        {GoodsType::LIVE2D_SKIN, "10102", false},  // animated, not owned
        {GoodsType::LIVE2D_SKIN, "10103", true},
        {GoodsType::LIVE2D_SKIN_TICKET, "10102", true},
        {GoodsType::LIVE2D_SKIN_TICKET, "10101", false},
        {GoodsType::CHARACTER_SKIN, "99999", false},
        {GoodsType::MONOLOGUE, "7", true},
        {GoodsType::MONOLOGUE, "8", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZuUIL_TournamentShop_Item::IsHaveGoods(Goods(c.type, c.subType, 1)), c.have)
            << static_cast<int>(c.type) << " " << c.subType;
}

// A row: the TP price or the owned mark; the block of its goods type.
TEST_F(TournamentShopTest, ARowShowsThePriceOrTheOwnedMarkAndItsBlock) {
    ZuPlayerInfo& player = ZuPlayerInfo::Create();
    CharacterSkin owned;
    owned.characterSkinType = 10101;
    owned.owned = true;
    player.p_characterSkins = std::vector<CharacterSkin>{owned};
    pf::SceneObject* root = dwtest::InstantiateRegisteredTemplate(ZuUIL_TournamentShop_Item::TEMPLATE_NAME);
    ASSERT_TRUE(root);
    auto* row = root->GetComponent<ZuUIL_TournamentShop_Item>();
    ASSERT_TRUE(row);
    const auto shown = [&](const char* path) { return root->transform()->Find(path)->gameObject()->ActiveSelf(); };
    const struct {
        Product product;
        bool have;
        const char* block;
    } cases[] = {
        {TournamentShopProduct("a", GoodsType::CHARACTER_SKIN, "10101", 30.f), true, "Skin"},
        {TournamentShopProduct("b", GoodsType::CHARACTER_SKIN, "10102", 30.f), false, "Skin"},
        {TournamentShopProduct("c", GoodsType::RIZERAD_DECO, "1", 30.f), false, "Skin"},
        {TournamentShopProduct("d", GoodsType::OFFLINE, "1", 30.f), false, "OfflineGoods"},
        {TournamentShopProduct("e", GoodsType::MONOLOGUE, "1", 30.f), false, "Monologue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product.productId);
        row->SetData(std::any(c.product));
        EXPECT_EQ(shown("Label_Have"), c.have);
        EXPECT_EQ(shown("TP"), !c.have);
        if (c.have) {
            const auto* mark = root->transform()->Find("Label_Have")->gameObject()->GetComponent<pf::ui::Label>();
            ASSERT_TRUE(mark) << "the owned mark is a label";
            EXPECT_EQ(mark->Text(), LocalizationDB::Dynamic("보유중"));
        } else {
            EXPECT_EQ(root->transform()->Find("TP/Label_TP")->gameObject()->GetComponent<pf::ui::Label>()->Text(), "30");
        }
        for (const char* block : {"Skin", "OfflineGoods", "Monologue", "SubGoods", "Live2DTicket"})
            EXPECT_EQ(shown(block), std::string(block) == c.block) << block;
    }
    // Other data keeps the row's product and draws it again.
    row->SetData(std::any(42));
    ASSERT_TRUE(row->p_product());
    EXPECT_EQ(row->p_product()->productId, "e");
    EXPECT_TRUE(shown("Monologue"));
}

// A row of any goods type opens the purchase popup on its product: the
// shop sells what the server lists, the popup decides what it costs.
TEST_F(TournamentShopTest, EveryRowOpensThePurchasePopupOnItsProduct) {
    ZuPlayerInfo::Create();
    pf::SceneObject* root = dwtest::InstantiateRegisteredTemplate(ZuUIL_TournamentShop_Item::TEMPLATE_NAME);
    ASSERT_TRUE(root);
    auto* row = root->GetComponent<ZuUIL_TournamentShop_Item>();
    ASSERT_TRUE(row);
    ZuUIL_Purchase_Popup* popup = ZuUIPopupManager::Instance().p_purchase();
    ASSERT_TRUE(popup);
    for (const Product& product : {TournamentShopProduct("skin", GoodsType::CHARACTER_SKIN, "10101"),
                                   TournamentShopProduct("deco", GoodsType::RIZERAD_DECO, "1"),
                                   TournamentShopProduct("gold", GoodsType::ASSET, "GOLD")}) {
        SCOPED_TRACE(product.productId);
        popup->Close();
        row->SetData(std::any(product));
        row->OnClick_Item();
        EXPECT_TRUE(ZuUIPopupManager::Instance().GetActivePopup<ZuUIL_Purchase_Popup>());
        ASSERT_TRUE(popup->p_product());
        EXPECT_EQ(popup->p_product()->productId, product.productId);
    }
}

// Each opening asks the server for the shop and lists its products.
TEST_F(TournamentShopTest, OpeningAsksForTheShopAndListsItsPointProducts) {
    SignInFreshUser();
    ProductTable();
    MarkRequests();
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_TournamentShop, ZuE_UI_PART::None);
    ZuUIL_TournamentShop* screen = ZuUIManager::Instance().p_tournamentShop();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(StepUntil([&] { return !screen->p_shownProducts().empty() && !loading->shown; }));
    EXPECT_EQ(Received("/tournament/shop"), 1);
    EXPECT_EQ(IdsOf(screen->p_shownProducts()), (std::vector<std::string>{"tour_item", "tour_promo"}));
    ASSERT_TRUE(screen->p_goodsScrollView());
    const auto rows = screen->p_goodsScrollView()->GetItemList<ZuUIL_TournamentShop_Item>(true);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
}

// A failed shop request keeps the previous visit's lists and only logs.
TEST_F(TournamentShopTest, AFailedShopRequestKeepsThePreviousLists) {
    SignInFreshUser();
    ProductTable();
    dwtest::DevControl(*server, "/_dev/tournament/shop", std::string(R"({"showList": ["skin1", "skin2"]})"));
    ZuUIL_TournamentShop* screen = Screen();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(StepUntil([&] { return !screen->p_shownProducts().empty(); }));
    const std::vector<std::string> listed = IdsOf(screen->p_shownProducts());
    const std::vector<std::string> featured = IdsOf(screen->p_bannerProductList());
    EXPECT_EQ(featured, (std::vector<std::string>{"skin2", "skin1"}));

    dwtest::DevControl(*server, "/_dev/tournament/shop", std::string(R"({"code": 9001})"));
    // Away to the ranking and back: the shop opens again.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_TournamentRank, ZuE_UI_PART::None);
    ASSERT_TRUE(StepUntil([&] { return !loading->shown; }));
    MarkRequests();
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_TournamentShop, ZuE_UI_PART::None);
    ASSERT_TRUE(StepUntil([&] { return Received("/tournament/shop") == 1 && !loading->shown; }));
    EXPECT_EQ(IdsOf(screen->p_shownProducts()), listed);
    EXPECT_EQ(IdsOf(screen->p_bannerProductList()), featured);
    EXPECT_EQ(screen->p_selectCategory(), Category::ALL);
}

// A row's purchase goes through the purchase popup on its product and is
// sent once. When it went through, the row is drawn again and shows what the
// player now holds; when its reply is lost (carried out at the server, no
// answer), the failure is told, nothing is sent again and the row keeps its
// price.
TEST_F(TournamentShopTest, ARowsPurchaseIsSentOnceAndRedrawsTheRowOnceItWentThrough) {
    const struct {
        bool lost;
        bool have;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lost ? "the reply is lost" : "the reply arrives");
        SignInFreshUser();
        dwtest::DevControl(*server, "/_dev/store/scenario",
                           R"({"userNum": )" + std::to_string(userNum) + R"(, "roster": "lobby", "dropPurchaseReply": )" +
                               (c.lost ? "true" : "false") + "}");
        const std::int64_t points = StoreState().Get("balances").Get("TOURNAMENT_POINT").AsInt64();
        // The popup checks the balance the client holds before it sends.
        ZuPlayerInfo::Get().p_user()->tournamentPoint = static_cast<std::int32_t>(points);
        ZuPlayerInfo::Get().p_invenManager = std::make_shared<ZuInvenManager>();
        // Each case opens the shop anew, coming from the ranking.
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_TournamentRank, ZuE_UI_PART::None);
        ASSERT_TRUE(StepUntil([&] { return !loading->shown; }));
        ZuUIL_TournamentShop* screen = Screen();
        ASSERT_TRUE(screen);
        ZuUIL_TournamentShop_Item* row = RowOf(screen, "tour_item");
        ASSERT_TRUE(row);
        ASSERT_TRUE(Shown(row, "TP"));

        row->OnClick_Item();
        ZuUIL_Purchase_Popup* popup = ZuUIPopupManager::Instance().p_purchase();
        ASSERT_TRUE(popup);
        ASSERT_TRUE(popup->p_product());
        EXPECT_EQ(popup->p_product()->productId, "tour_item");
        // The goods the purchase grants, held once it is carried out.
        ZuPlayerInfo::Get().p_invenManager->Replace(std::vector<InvenGoods>{InvenGoods(GoodsType::ASSET, "GOLD", 1)});
        box->shown.clear();
        MarkRequests();
        popup->Purchase();
        const ZuE_MESSAGE_BOX_TYPE told = c.lost ? ZuE_MESSAGE_BOX_TYPE::ERROR_OK : ZuE_MESSAGE_BOX_TYPE::OK;
        ASSERT_TRUE(StepUntil([&] { return !box->shown.empty() && box->Last().type == told; }))
            << testing::PrintToString(box->Messages());
        if (box->Last().handler) box->Last().handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
        StepSeconds(0.5f);

        EXPECT_EQ(Received("/tournament/shop/purchase/tour_item"), 1);
        EXPECT_EQ(StoreState().Get("purchaseRequests").AsInt64(), 1) << "never resent";
        EXPECT_EQ(StoreState().Get("balances").Get("TOURNAMENT_POINT").AsInt64(), points - 10) << "debited once";
        EXPECT_EQ(Shown(row, "Label_Have"), c.have);
        EXPECT_EQ(Shown(row, "TP"), !c.have);
    }
}

// The featured skin opens the purchase popup on a still press; a press
// moved further than the click distance is a swipe and opens nothing.
TEST_F(TournamentShopTest, TheFeaturedSkinOpensThePurchasePopupOnlyForAStillPress) {
    SignInFreshUser();
    ProductTable();
    ZuUIL_TournamentShop* screen = Screen();
    ASSERT_TRUE(screen);
    screen->SetData(Reply({}, {"skin1", "skin2"}));
    ZuUIL_TournamentShop_Banner_Item* item = screen->p_bannerItem();
    ASSERT_TRUE(item);
    ZuUIL_Purchase_Popup* popup = ZuUIPopupManager::Instance().p_purchase();
    ASSERT_TRUE(popup);
    const struct {
        float moved;
        bool opens;
    } cases[] = {{0.f, true}, {TouchGesture::CHECK_SWIPE_DIST, true}, {TouchGesture::CHECK_SWIPE_DIST + 1.f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moved);
        popup->Close();
        engine.Step(0.01f);
        const pf::Vector2 at(200.f, 300.f);
        pf::Input::Driver().MovePointer(at);
        pf::Input::Driver().PressMouseButton(0);
        engine.Step(0.01f);
        pf::Input::Driver().MovePointer(pf::Vector2(at.x + c.moved, at.y));
        engine.Step(0.01f);
        pf::Input::Driver().ReleaseMouseButton(0);
        engine.Step(0.01f);
        item->OnClick_Btn();
        EXPECT_EQ(ZuUIPopupManager::Instance().GetActivePopup<ZuUIL_Purchase_Popup>(), c.opens);
        if (c.opens) {
            ASSERT_TRUE(popup->p_product());
            EXPECT_EQ(popup->p_product()->productId, screen->p_bannerProductList()[static_cast<std::size_t>(screen->p_curBannerProductIdx())].productId);
        }
    }
}

// Real swipes on the carousel, seen through the UI camera (the main one):
// screen = world + (500, 300), and the featured skin ("Banner/Item", 500 x
// 400 at world (-300, 100)) covers screen x -50 to 450, y 200 to 600.
class TournamentShopSwipeTest : public uiinput::InputFixture {
protected:
    TournamentShopSwipeTest() {
        RegisterUi();
        RegisterFeaturesEvents();
        cam->gameObject()->SetTag("MainCamera");
        ProductTable();
        ZuUIL_TournamentShop::BuildTemplate(*root);
        screen = root->GetComponent<ZuUIL_TournamentShop>();
    }
    ~TournamentShopSwipeTest() override { GameDB::Clear(); }

    // One finger down at screen (x, y), moved dx sideways over ten frames,
    // then lifted.
    void SwipeFrom(float x, float y, float dx) {
        pf::Input::Driver().TouchBegin(0, pf::Vector2(x, y));
        Step();
        for (int i = 1; i <= 10; ++i) {
            pf::Input::Driver().TouchMove(0, pf::Vector2(x + dx * static_cast<float>(i) / 10.f, y));
            Step();
        }
        pf::Input::Driver().TouchEnd(0);
        Step(2);
    }
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.f + 0.5f)); }

    ZuUIL_TournamentShop* screen = nullptr;
};

// A swipe across the featured skin moves the carousel its way at once and
// restarts the 5 s, and its moved press is no click; a swipe that ends off
// the skin moves nothing.
TEST_F(TournamentShopSwipeTest, ASwipeAcrossTheFeaturedSkinMovesTheCarouselAndRestartsTheWait) {
    ASSERT_TRUE(screen);
    screen->SetData(Reply({}, {"skin1", "skin2", "skin3"}));
    ASSERT_EQ(IdsOf(screen->p_bannerProductList()), (std::vector<std::string>{"skin3", "skin2", "skin1"}));
    ZuUIL_TournamentShop_Banner_Item* item = screen->p_bannerItem();
    ASSERT_TRUE(item);
    Seconds(4.f);
    SwipeFrom(150.f, 400.f, 200.f);
    EXPECT_EQ(screen->p_curBannerProductIdx(), 2) << "a right swipe on the first shows the last";
    EXPECT_FALSE(item->p_isCanOnClick());
    Seconds(1.5f);
    EXPECT_EQ(screen->p_curBannerProductIdx(), 2) << "the swipe restarted the 5 s";
    Seconds(3.6f);
    EXPECT_EQ(screen->p_curBannerProductIdx(), 0) << "5 s after the swipe";
    SwipeFrom(350.f, 400.f, -200.f);
    EXPECT_EQ(screen->p_curBannerProductIdx(), 1) << "a left swipe shows the next";
    SwipeFrom(150.f, 100.f, 200.f);
    EXPECT_EQ(screen->p_curBannerProductIdx(), 1) << "ends off the skin";
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
}

} // namespace
