// The vote shop against the development server's shop paths: the list split
// into the season and credit rows, their countdown to the vote's end (none
// without one), the owned mark and the prices (the grid's and the simple
// popup's), a row's items kept and hidden, and the credit exchange bought
// once or refused for want of stamps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/CharacterCollection.h"
#include "features/events/vote/ZuUIL_Vote_Shop.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuUIL_Simple_Purchase_Popup.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "tests/features_events/VoteScreenTest.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;
using Duskwarden::Model::PurchaseMethod;
using ShopType = ZuUIL_Vote_Shop_Item::ZuE_ITEM_TYPE;

// Goods are optional so that a product without any can be built. The price is in vote stamps, and
// the default of 3 serves tests that do not look at it.
Product ShopProduct(const std::string& id, std::optional<Goods> goods, float price = 3.f) {
    Product product(id, std::move(goods));
    product.purchaseMethod = PurchaseMethod::VOTE_STAMP;
    product.price = price;
    return product;
}

// Ownership and the active animated form are separate flags, so a skin can be given either one
// without the other.
Duskwarden::Model::CharacterSkin ShopSkin(int code, bool owned, bool live) {
    Duskwarden::Model::CharacterSkin skin;
    skin.characterSkinType = code;
    skin.owned = owned;
    skin.activeLive2D = live;
    return skin;
}

// A null object counts as not shown.
bool ShopShown(pf::SceneObject* object) { return object && object->ActiveSelf(); }

class VoteShopTest : public dwtest::VoteScreenTest {
protected:
    void SetUp() override {
        VoteScreenTest::SetUp();
        RegisterFeaturesShop();
        // A single row from 0 to 100 hours stands for the vote's end, and the clock is set inside
        // it. The countdown of the rows runs to its end time. A test that wants other phases
        // replaces the list before it calls Open.
        Vote().p_votePhaseList = {dwtest::VoteRow(dwtest::VotePhaseType::VOTE_END, 0, 100)};
        At(5);
    }
    // Returns before the list has arrived, so callers wait until the scroll view has two entries
    // before they ask for a row. The check is an EXPECT because gtest's fatal assertions can only
    // be used in functions that return void.
    ZuUIL_Vote_Shop* Open() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Vote_Shop, ZuE_UI_PART::None);
        ZuUIL_Vote_Shop* screen = ZuUIManager::Instance().p_voteShop();
        EXPECT_TRUE(screen);
        return screen;
    }
    // The screen's row of that type, once the list is bound.
    ZuUIL_Vote_Shop_CategoryItem* Row(ZuUIL_Vote_Shop* screen, ShopType type) {
        // The item list may be absent, and a row may not have its data yet; both cases end in a
        // null result, which the tests assert against.
        auto rows = screen->p_itemScrollView()->GetItemList<ZuUIL_Vote_Shop_CategoryItem>(true);
        if (rows)
            for (auto* row : *rows)
                if (row->p_itemData() && row->p_itemData()->itemType == type) return row;
        return nullptr;
    }
    // Keeps the order of the row's items but leaves out the hidden ones, so its size can be
    // smaller than that of p_itemList.
    static std::vector<ZuUIL_Vote_Shop_Item*> ShownItems(ZuUIL_Vote_Shop_CategoryItem* row) {
        std::vector<ZuUIL_Vote_Shop_Item*> out;
        for (const auto& item : row->p_itemList())
            if (item && item->gameObject()->ActiveSelf()) out.push_back(item.Get());
        return out;
    }
};

TEST_F(VoteShopTest, TheServersListFillsAnEmptySeasonRowAndTheCreditRow) {
    ZuUIL_Vote_Shop* screen = Open();
    // The season row counts as an entry even when it has nothing to sell, so two entries mean that
    // the list is bound.
    ASSERT_TRUE(StepUntil([&] { return screen->p_itemScrollView()->EntryCount() == 2; }));
    // Counted from the MarkRequests call that ends the set-up: opening the shop asks for the list
    // once.
    EXPECT_EQ(Received("/vote/shop"), 1);
    ZuUIL_Vote_Shop_CategoryItem* season = Row(screen, ShopType::Season);
    ZuUIL_Vote_Shop_CategoryItem* credit = Row(screen, ShopType::Credit);
    ASSERT_TRUE(season && credit);
    EXPECT_TRUE(ShownItems(season).empty()) << "the sample sells only an asset";
    ASSERT_EQ(ShownItems(credit).size(), 1u);
    ZuUIL_Vote_Shop_Item* item = ShownItems(credit).front();
    EXPECT_TRUE(ShopShown(item->p_creditChangeObj()));
    EXPECT_FALSE(ShopShown(item->p_seasonObj()));
    EXPECT_EQ(item->p_priceLabel()->Text(), "2");
    EXPECT_EQ(season->p_titleLabel()->Text(), LocalizationDB::Dynamic("VOTE_SHOP_TITLE_1"));
    EXPECT_EQ(credit->p_titleLabel()->Text(), LocalizationDB::Dynamic("VOTE_SHOP_TITLE_3"));
    EXPECT_TRUE(credit->p_timeLabel()->IsRunning()) << "counting down to the vote's end";
}

TEST_F(VoteShopTest, TheRowsHideOnceTheVotesEndPasses) {
    // The vote ends at 100 h: both rows go once the countdown reaches it.
    ZuUIL_Vote_Shop* screen = Open();
    ASSERT_TRUE(StepUntil([&] { return screen->p_itemScrollView()->EntryCount() == 2; }));
    ZuUIL_Vote_Shop_CategoryItem* season = Row(screen, ShopType::Season);
    ZuUIL_Vote_Shop_CategoryItem* credit = Row(screen, ShopType::Credit);
    ASSERT_TRUE(season && credit);
    // 99.99 h is 36 s before the end and 100.01 h is 36 s after it. Tick steps one second of game
    // time while the device clock stands still, so the rows refresh against exactly the time set
    // here.
    At(99.99);
    Tick();
    EXPECT_TRUE(season->gameObject()->ActiveSelf()) << "seconds before the end";
    EXPECT_TRUE(credit->gameObject()->ActiveSelf()) << "seconds before the end";
    At(100.01);
    Tick();
    EXPECT_FALSE(season->gameObject()->ActiveSelf());
    EXPECT_FALSE(credit->gameObject()->ActiveSelf());
}

TEST_F(VoteShopTest, WithoutAVoteEndTheCountdownIsHiddenAndTheRowsStay) {
    // Replaces the fixture's list before the screen opens. It holds no VOTE_END row, so there is
    // nothing to count down to.
    Vote().p_votePhaseList = {dwtest::VoteRow(dwtest::VotePhaseType::PHASE_1, 0, 200)};
    ZuUIL_Vote_Shop* screen = Open();
    ASSERT_TRUE(StepUntil([&] { return screen->p_itemScrollView()->EntryCount() == 2; }));
    for (ShopType type : {ShopType::Season, ShopType::Credit}) {
        ZuUIL_Vote_Shop_CategoryItem* row = Row(screen, type);
        ASSERT_TRUE(row) << static_cast<int>(type);
        EXPECT_FALSE(row->p_timeLabel()->IsRunning()) << static_cast<int>(type);
        EXPECT_FALSE(row->p_timeLabel()->gameObject()->ActiveSelf()) << static_cast<int>(type);
    }
}

TEST_F(VoteShopTest, ProductsSplitBySeasonAndAssetAndThoseWithoutGoodsAreDropped) {
    const std::vector<Product> products = {
        ShopProduct("skin", Goods(GoodsType::CHARACTER_SKIN, "100101", 1)),
        ShopProduct("none", std::nullopt),
        ShopProduct("credit", Goods(GoodsType::ASSET, "CREDIT", 100)),
        ShopProduct("voice", Goods(GoodsType::CHARACTER_VOICE, "7", 1)),
    };
    // Split needs no screen. Asset goods go to the credit row and the skin and the voice to the
    // season row, each in the order given; of the four products, the one without goods is in
    // neither.
    const auto rows = ZuUIL_Vote_Shop::Split(products);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].itemType, ShopType::Season);
    ASSERT_EQ(rows[0].productList->size(), 2u);
    EXPECT_EQ((*rows[0].productList)[0].productId, "skin");
    EXPECT_EQ((*rows[0].productList)[1].productId, "voice");
    ASSERT_EQ(rows[1].productList->size(), 1u);
    EXPECT_EQ((*rows[1].productList)[0].productId, "credit");
    // An empty input still gives a season row, with a list that is present but empty, so it can be
    // read without a null check.
    EXPECT_TRUE(ZuUIL_Vote_Shop::Split({})[0].productList->empty());
}

TEST_F(VoteShopTest, PricesInTheGridAndInTheSimplePopup) {
    // The grid shows the price as it is, while the popup rounds to a whole number with halves
    // going to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0. Halves are exact in a
    // float, so these are true ties. The seven-digit price makes sure that neither text switches
    // to exponent form.
    struct Case {
        float price;
        const char* grid;
        const char* popup;
    } cases[] = {
        {2.5f, "2.5", "2"}, {3.5f, "3.5", "4"}, {2.f, "2", "2"}, {0.5f, "0.5", "0"}, {2.6f, "2.6", "3"}, {1234567.f, "1234567", "1234567"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZuUIL_Vote_Shop_Item::PriceText(c.price), c.grid) << c.price;
        EXPECT_EQ(ZuUIL_Vote_Shop_Item::RoundedPriceText(c.price), c.popup) << c.price;
    }
}

TEST_F(VoteShopTest, OwnedSkinsShowHaveAndTheRestTheirPrice) {
    // The three skins cover owned only, active only and both. They are set before the shop opens,
    // so the items find them when they are drawn.
    ZuPlayerInfo::Instance()->p_characterSkins = std::vector<Duskwarden::Model::CharacterSkin>{
        ShopSkin(100101, true, false), ShopSkin(100201, false, true), ShopSkin(100301, true, true)};
    // A character skin goes by the owned flag, and both animated kinds go by the active flag. Skin
    // 100201, not owned but active, is therefore priced as a character skin and marked as held as
    // a ticket. A code the player has no record of counts as not held.
    struct Case {
        GoodsType type;
        const char* skin;
        bool have;
    } cases[] = {
        {GoodsType::CHARACTER_SKIN, "100101", true},
        {GoodsType::CHARACTER_SKIN, "100201", false},
        {GoodsType::CHARACTER_SKIN, "999999", false},
        {GoodsType::LIVE2D_SKIN, "100101", false}, // owned, its animated form not active
        {GoodsType::LIVE2D_SKIN, "100301", true},
        {GoodsType::LIVE2D_SKIN_TICKET, "100201", true}, // active, not owned
        {GoodsType::LIVE2D_SKIN_TICKET, "100101", false},
    };
    ZuUIL_Vote_Shop* screen = Open();
    ASSERT_TRUE(StepUntil([&] { return screen->p_itemScrollView()->EntryCount() == 2; }));
    ZuUIL_Vote_Shop_CategoryItem* season = Row(screen, ShopType::Season);
    ASSERT_TRUE(season);
    std::vector<Product> products;
    for (const Case& c : cases) products.push_back(ShopProduct(c.skin, Goods(c.type, c.skin, 1), 2.5f));
    // Binds the cases straight to the row in place of the server's products, which include no
    // skins.
    season->SetData(std::any(ZuUIL_Vote_Shop_CategoryItem::ItemData{ShopType::Season, products}));
    const auto items = ShownItems(season);
    // Fatal on a mismatch, because the loop pairs each item with its case by index.
    ASSERT_EQ(items.size(), std::size(cases));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string name = std::to_string(static_cast<int>(cases[i].type)) + " " + cases[i].skin;
        EXPECT_EQ(ShopShown(items[i]->p_haveLabelObj()), cases[i].have) << name;
        // The held mark and the price exclude each other, so exactly one of them is shown.
        EXPECT_EQ(ShopShown(items[i]->p_priceObj()), !cases[i].have) << name;
        if (!cases[i].have) {
            EXPECT_EQ(items[i]->p_priceLabel()->Text(), "2.5") << name;
        }
        EXPECT_TRUE(ShopShown(items[i]->p_skinObj())) << name;
        // Of the two animated kinds, only the skin itself carries the live tag; its ticket shows
        // the skin picture without it.
        EXPECT_EQ(ShopShown(items[i]->p_skinLiveTagObj()), cases[i].type == GoodsType::LIVE2D_SKIN) << name;
    }
}

TEST_F(VoteShopTest, ARowOfThreeAfterFiveKeepsFiveItemsWithTwoHidden) {
    ZuUIL_Vote_Shop* screen = Open();
    ASSERT_TRUE(StepUntil([&] { return screen->p_itemScrollView()->EntryCount() == 2; }));
    ZuUIL_Vote_Shop_CategoryItem* credit = Row(screen, ShopType::Credit);
    ASSERT_TRUE(credit);
    // Rebinds the same row with products c0, c1 and so on, as a later answer with a different
    // number of items would.
    auto fill = [&](int count) {
        std::vector<Product> products;
        for (int i = 0; i < count; ++i)
            products.push_back(ShopProduct("c" + std::to_string(i), Goods(GoodsType::ASSET, "CREDIT", 10 * (i + 1))));
        credit->SetData(std::any(ZuUIL_Vote_Shop_CategoryItem::ItemData{ShopType::Credit, products}));
    };
    fill(5);
    EXPECT_EQ(ShownItems(credit).size(), 5u);
    fill(3);
    // The row reuses its items and hides the surplus instead of removing it, so code that walks
    // p_itemList must check which items are active.
    EXPECT_EQ(credit->p_itemList().size(), 5u);
    EXPECT_EQ(ShownItems(credit).size(), 3u);
    // The last item still shown must carry the third product of the new list.
    EXPECT_EQ(ShownItems(credit)[2]->p_itemData()->product.productId, "c2");
}

TEST_F(VoteShopTest, ACreditExchangeIsBoughtOnceOrRefusedForWantOfStamps) {
    ZuUIL_Vote_Shop* screen = Open();
    ASSERT_TRUE(StepUntil([&] { return screen->p_itemScrollView()->EntryCount() == 2; }));
    ZuUIL_Vote_Shop_CategoryItem* credit = Row(screen, ShopType::Credit);
    ASSERT_TRUE(credit && !ShownItems(credit).empty());
    ZuUIL_Vote_Shop_Item* item = ShownItems(credit).front();

    // The tap opens the simple popup with the rounded price.
    item->OnClick_Btn_Item();
    // Opening the popup buys nothing. The test reads its data and then calls PurchaseCredit on the
    // item directly.
    ZuUIL_Simple_Purchase_Popup* popup = ZuUIPopupManager::Instance().p_simplePurchase();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->p_data().price, "2");
    EXPECT_EQ(popup->p_data().spriteName, "Common_Icon_Credit");
    EXPECT_EQ(popup->p_data().purchaseMethod, PurchaseMethod::VOTE_STAMP);

    // Restarts the request count, so that only requests from the purchases below are counted.
    MarkRequests();
    // One stamp is less than the price of 2. The refusal comes from the client at once, with no
    // frame stepped before the message box is checked.
    ZuPlayerInfo::Instance()->p_user()->voteStamp = 1;
    // The recorder keeps the boxes it has shown, so the checks compare with this starting count.
    const std::size_t boxes = box->shown.size();
    item->PurchaseCredit();
    ASSERT_EQ(box->shown.size(), boxes + 1);
    EXPECT_EQ(box->Last().message, "VOTE_VOTE_STAMP_LACK_POPUP");

    ZuPlayerInfo::Instance()->p_user()->voteStamp = 5;
    item->PurchaseCredit();
    // This box needs the server's answer, so frames are stepped until it appears.
    ASSERT_TRUE(StepUntil([&] { return box->shown.size() == boxes + 2; }));
    EXPECT_EQ(box->Last().message, "상품 구매 성공");
    // Two purchases were tried and one request arrived, which shows that the refusal for want of
    // stamps sent nothing.
    EXPECT_EQ(Received("/vote/shop/purchase/vote_item"), 1);
    EXPECT_TRUE(ShopShown(item->p_priceObj())) << "drawn again after the purchase";
}

TEST_F(VoteShopTest, APurchaseTheServerRefusesShowsNoSuccessAndIsNotSentAgain) {
    ZuUIL_Vote_Shop* screen = Open();
    ASSERT_TRUE(StepUntil([&] { return screen->p_itemScrollView()->EntryCount() == 2; }));
    ZuUIL_Vote_Shop_CategoryItem* credit = Row(screen, ShopType::Credit);
    ASSERT_TRUE(credit && !ShownItems(credit).empty());
    ZuUIL_Vote_Shop_Item* item = ShownItems(credit).front();
    // The client is told it holds 5 stamps before each tap (a reply brings
    // the server's balance); the server's 5 pay for two at 2 each and it
    // refuses the third.
    MarkRequests();
    // The stamps are topped up on the client before each try, so its own check lets all three
    // through and the decision falls to the server, whose balance goes from 5 to 3 to 1.
    for (int i = 0; i < 3; ++i) {
        ZuPlayerInfo::Instance()->p_user()->voteStamp = 5;
        item->PurchaseCredit();
        // Waits for the overlay to go as well as for the request to arrive, so the next try starts
        // only after the answer to this one.
        ASSERT_TRUE(StepUntil([&] { return Received("/vote/shop/purchase/vote_item") == i + 1 && !loading->shown; }));
    }
    int successes = 0;
    // Each comparison adds 0 or 1, so the sum is the number of success messages.
    for (const auto& shown : box->shown) successes += shown.message == "상품 구매 성공";
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(Received("/vote/shop/purchase/vote_item"), 3) << "a refused purchase is not sent again";
}

TEST_F(VoteShopTest, SeasonGoodsOfOtherTypesCannotBeBoughtFromTheShop) {
    ZuUIL_Vote_Shop* screen = Open();
    ASSERT_TRUE(StepUntil([&] { return screen->p_itemScrollView()->EntryCount() == 2; }));
    ZuUIL_Vote_Shop_CategoryItem* season = Row(screen, ShopType::Season);
    ASSERT_TRUE(season);
    // Emoticons and lanterns are shown in the season row, but a tap on them opens no popup;
    // offline goods and skins do open one.
    struct Case {
        GoodsType type;
        bool opens;
    } cases[] = {{GoodsType::EMOTICON, false}, {GoodsType::LANTERN, false}, {GoodsType::OFFLINE, true},
                 {GoodsType::CHARACTER_SKIN, true}};
    for (const Case& c : cases) {
        // The one season row is rebound for each case, so every type is tapped on the same screen.
        season->SetData(std::any(ZuUIL_Vote_Shop_CategoryItem::ItemData{
            ShopType::Season, std::vector<Product>{ShopProduct("p", Goods(c.type, "100101", 1))}}));
        ASSERT_FALSE(ShownItems(season).empty());
        ZuUIPopupManager& popups = ZuUIPopupManager::Instance();
        // Popups are counted before the tap, so the check looks for an added one and does not
        // depend on the count being zero.
        const int before = popups.ActiveCount();
        ShownItems(season).front()->OnClick_Btn_Item();
        EXPECT_EQ(popups.ActiveCount() > before, c.opens) << static_cast<int>(c.type);
        // Closes what the tap opened before the next case. OnBack returning false also ends the
        // loop, so a popup that will not close cannot hang the test.
        while (popups.ActiveCount() > 0 && popups.OnBack()) {
        }
        for (int i = 0; i < 5; ++i) engine.Step(0.1f); // the close's fade
    }
}

} // namespace
