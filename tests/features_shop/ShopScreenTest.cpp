// The shop screen as the UI manager opens it: which page, tab and scroll
// view show for each tab, the package tab's red dot on entry, page switches
// and close, and that only the shown page refills after a purchase.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/ProductRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/screens/ZuUIL_Shop.h"
#include "features/shop/screens/ZuUIL_ShopPart.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "lobby/LobbyShop.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/LobbyRoleDoubles.h"
#include "ui/UiRegistration.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {

using Duskwarden::Model::Promotion;
using Part = ZuE_UI_PART;
using Scene = ZuE_UI_SCENE;

// Opens the shop through ZuUIManager::ChangeScene, presses its tabs, and reads the outcome from
// the live scene objects: active flags, label texts, markers, the red dot and the refresh
// subscriptions. The product manager and PlayerPrefs outlive a single test, so SetUp and TearDown
// empty what the tests put there. The lobby's shop role is wired to the real product manager,
// which lets the dot follow the promotions a test sets. Layout work runs in engine frames, so a
// test has to step the engine before it looks at or counts layouts.
class ShopScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterFeaturesShop();
        // The templates come from the two registrations above, so they have to run first.
        dwtest::InstantiateScreensFromRegisteredTemplates();
        // The lobby's red-dot checker reads the real product state and seen-lists.
        auto& shop = dwtest::Play<dw::LobbyShop, dwtest::ShopDouble>();
        // Each lambda asks the manager when it is called, so promotions that a test sets after
        // SetUp still reach the red-dot checker.
        shop.newProducts = [] { return ZuProductManager::Instance().newProducts; };
        shop.getAllPromotionList = [] { return ZuProductManager::Instance().GetAllPromotionList(); };
        shop.getNewProductHistoryList = [] { return ZuProductManager::GetNewProductHistoryList(); };
        shop.getPromotionHistoryList = [] { return ZuProductManager::GetPromotionHistoryList(); };
        // The manager is a singleton: a promotion left by an earlier suite could light the dot in
        // tests that expect none.
        ZuProductManager::Instance().promotions.clear();
        ZuProductManager::Instance().newProducts.clear();
    }
    void TearDown() override {
        GameDB::Clear();
        ZuProductManager::Instance().promotions.clear();
        // The marks of what was seen live in the prefs. Left in place, they would keep the dot
        // dark for the next test that sets the same promotion.
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
    }

    // Enters by scene change and not by a tab press, a difference the red-dot tests depend on. The
    // result is whatever shop the manager holds and may be null, so a test that uses it should
    // assert first.
    ZuUIL_Shop* Open(Part part) {
        ZuUIManager::Instance().ChangeScene(Scene::L_Shop, part);
        // The page's one-frame repositioning runs before the test looks.
        engine.Step(0.02f);
        return ZuUIManager::Instance().p_shopUI();
    }
    // A tab press as the player makes it, past the tabs' double-tap guard.
    void Tap(ZuUIL_Shop* shop, const std::string& tabName) {
        pf::SceneObject* button = ZuObjectFinder::FindChild(shop->gameObject(), tabName);
        // A failed ASSERT leaves only this helper, and the test that called it goes on. The tab
        // name in the message tells which press did not happen.
        ASSERT_NE(button, nullptr) << tabName;
        auto* tab = button->GetComponent<ZuUITabButton>();
        ASSERT_NE(tab, nullptr) << tabName;
        // Puts the previous press as far back as DateTime reaches, so a test can press tabs one
        // after another without letting time pass.
        tab->_time = pf::DateTime::MinValue;
        tab->OnClick();
    }
    // Looks at the whole parent chain, so an object that is itself active still counts as hidden
    // under a closed screen. Null counts as hidden too.
    static bool Shown(const pf::SceneObject* object) { return object && object->ActiveInHierarchy(); }
    static bool DotShown(ZuUIL_Shop* shop) { return Shown(shop->RedDot(Part::L_Shop_Package)); }
    // Searches for the marker below the tab's own button, because the name "Selected" is looked up
    // for every tab. A missing button or marker reads as unmarked, so only an expected true proves
    // that both exist.
    static bool Marked(ZuUIL_Shop* shop, const std::string& tabName) {
        pf::SceneObject* button = ZuObjectFinder::FindChild(shop->gameObject(), tabName);
        pf::SceneObject* marker = button ? ZuObjectFinder::FindChild(button, "Selected") : nullptr;
        return marker && marker->ActiveSelf();
    }
    // Begins one day before now, so the promotion has already started. The ids are fixed and the
    // list is replaced, not extended: a second call gives the same single promotion, which counts
    // as unseen again only once the prefs are reset.
    static void UnseenPromotion() {
        Promotion promotion;
        promotion.productId = "pack-summer";
        promotion.promotionId = 7;
        promotion.beginDtm = pf::DateTime::Now().AddDays(-1);
        ZuProductManager::Instance().promotions = {promotion};
    }
    // The tests loop over this list to prove that the other pages are hidden or unsubscribed. A
    // page added to the shop has to be added here, or those checks pass it by.
    std::vector<ZuUIL_ShopPart*> Pages(ZuUIL_Shop* shop) const {
        return {shop->p_partRecommend(), shop->p_partPackage(),   shop->p_partIAP(),      shop->p_partItem(),
                shop->p_partSkin(),      shop->p_partVoicePack(), shop->p_partPotential()};
    }

    pf::Engine engine;
};

TEST_F(ShopScreenTest, EachTabShowsItsPageItsMarkerAndItsScrollView) {
    ZuUIL_Shop* shop = Open(Part::L_Shop_Recommend);
    ASSERT_NE(shop, nullptr);
    for (const auto& [part, tab] : ZuUIL_Shop::TabInfoList()) {
        pf::SceneObject* button = ZuObjectFinder::FindChild(shop->gameObject(), tab.first);
        ASSERT_NE(button, nullptr);
        // The expected text goes through the same lookup as the label, so the check does not
        // depend on which translations are loaded. Both label states must carry it, since only the
        // marker tells a selected tab apart.
        EXPECT_EQ(ZuObjectFinder::FindChild(button, "Label_Selected")->GetComponent<pf::ui::Label>()->Text(),
                  LocalizationDB::Dynamic(tab.second));
        EXPECT_EQ(ZuObjectFinder::FindChild(button, "Label_UnSelected")->GetComponent<pf::ui::Label>()->Text(),
                  LocalizationDB::Dynamic(tab.second));
    }
    struct Case {
        const char* tab;
        Part part;
        bool wrapList;
    };
    // Table to wrap list and back, and a table page after a table page.
    const Case cases[] = {
        {"BTN_Skin", Part::L_Shop_Skin, true},          {"BTN_Potential", Part::L_Shop_Potential, false},
        {"BTN_VoicePack", Part::L_Shop_VoicePack, true}, {"BTN_Package", Part::L_Shop_Package, false},
        {"BTN_IAP", Part::L_Shop_IAP, false},            {"BTN_Item", Part::L_Shop_Item, false},
        {"BTN_Recommend", Part::L_Shop_Recommend, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        Tap(shop, c.tab);
        EXPECT_EQ(ZuUIManager::Instance().p_curUIPart(), c.part);
        EXPECT_EQ(shop->p_curPart(), c.part);
        // Checks every page against the one expected, so a page left open by the previous tab
        // fails here as well as a page that did not open.
        for (ZuUIL_ShopPart* page : Pages(shop))
            EXPECT_EQ(Shown(page->gameObject()), page == shop->GetPart(c.part)) << page->gameObject()->Name();
        EXPECT_TRUE(Marked(shop, c.tab));
        for (const auto& [part, tab] : ZuUIL_Shop::TabInfoList())
            if (tab.first != c.tab) { EXPECT_FALSE(Marked(shop, tab.first)) << tab.first; }
        // The two anchors exclude each other: exactly one is visible for each tab.
        EXPECT_EQ(Shown(shop->p_wrapScrollViewAnchor()), c.wrapList);
        EXPECT_EQ(Shown(shop->p_tableScrollViewAnchor()), !c.wrapList);
        // Seeing the right scroll view is not enough, the page must also be bound to it. A part
        // without a page gives nullptr here in place of a call through a null pointer.
        EXPECT_EQ(shop->GetPart(c.part) ? static_cast<ZuUIL_ShopPart*>(shop->GetPart(c.part))->p_bindScrollView()
                                        : nullptr,
                  c.wrapList ? shop->p_wrapScrollView() : shop->p_tableScrollView());
    }
}

TEST_F(ShopScreenTest, PressingTheShownTabAgainKeepsThePageAndTheBackKeyIsNeverTheShops) {
    ZuUIL_Shop* shop = Open(Part::L_Shop_Skin);
    Tap(shop, "BTN_Skin");
    EXPECT_EQ(ZuUIManager::Instance().p_curUIPart(), Part::L_Shop_Skin);
    EXPECT_TRUE(Shown(shop->p_partSkin()->gameObject()));
    EXPECT_TRUE(Shown(shop->p_wrapScrollViewAnchor()));
    EXPECT_TRUE(Marked(shop, "BTN_Skin"));
    // Goes through each tab in turn because the answer must not depend on the page shown. False
    // means that the shop leaves the back key to its caller.
    for (const auto& [part, tab] : ZuUIL_Shop::TabInfoList()) {
        Tap(shop, tab.first);
        EXPECT_FALSE(shop->OnBack()) << tab.first;
    }
}

TEST_F(ShopScreenTest, TheWrapListTitleBarShowsTheTextAndReportsTheFirstEntryAtOnce) {
    enum class Filter { ALL, BUY };
    ZuUIL_Shop* shop = Open(Part::L_Shop_Skin);
    std::vector<std::string> chosen;
    shop->ShowWrapContentCategory("Skins",
                                  {{dw::EnumObject::Make(Filter::ALL), "all"}, {dw::EnumObject::Make(Filter::BUY), "buy"}},
                                  [&chosen](const dw::EnumRef& type) { chosen.push_back(type->p_name()); });
    EXPECT_TRUE(Shown(shop->p_wrapScrollTitle()));
    EXPECT_EQ(shop->p_wrapScrollTitleLabel()->Text(), "Skins");
    // No frame is stepped after the call, so the callback ran inside it. The entry's name is its
    // enum value as text: ALL is 0, which gives one "0", and no "1" for BUY.
    EXPECT_EQ(chosen, std::vector<std::string>{"0"});
}

// ---------------------------------------------------------------- the package red dot

TEST_F(ShopScreenTest, AnUnseenPromotionLightsThePackageDotOnEntryUntilThePackageTabIsPressed) {
    // Set before the shop opens, because the dot is worked out on entry.
    UnseenPromotion();
    ZuUIL_Shop* shop = Open(Part::L_Shop_Recommend);
    EXPECT_TRUE(DotShown(shop)) << "whatever page is opened";
    Tap(shop, "BTN_Skin");
    EXPECT_TRUE(DotShown(shop)) << "another page leaves it";
    Tap(shop, "BTN_Package");
    EXPECT_FALSE(DotShown(shop));
    Tap(shop, "BTN_Recommend");
    EXPECT_FALSE(DotShown(shop)) << "the package page marked everything as seen";

    // Left and entered again with nothing new: no dot.
    ZuUIManager::Instance().ChangeScene(Scene::L_Lobby, Part::None);
    // The promotion is still in the manager's list, so only its seen mark can keep the dot dark on
    // this second entry.
    shop = Open(Part::L_Shop_Item);
    EXPECT_FALSE(DotShown(shop));
}

TEST_F(ShopScreenTest, EnteringOnThePackagePageLeavesTheDotUntilItIsPressedShownAgainOrClosed) {
    struct Case {
        const char* name;
        std::vector<const char*> then; // tabs pressed after entering
        bool close;                    // the shop is left at the end
        bool dot;
    };
    // The first and the fifth case enter alike and press nothing. They differ only in leaving the
    // shop, which shows that closing the package page is what marks the promotion as seen.
    const std::vector<Case> cases = {
        {"entered", {}, false, true},
        {"another page", {"BTN_Recommend"}, false, true},
        {"package tab pressed", {"BTN_Package"}, false, false},
        {"package page shown again", {"BTN_Recommend", "BTN_Package"}, false, false},
        {"closed on the package page", {}, true, false},
        {"closed on another page", {"BTN_Skin"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the seen marks of the previous case. Without this, the cases after "package tab
        // pressed" would start with the promotion already seen.
        pf::PlayerPrefs::Reset();
        UnseenPromotion();
        ZuUIL_Shop* shop = Open(Part::L_Shop_Package);
        ASSERT_NE(shop, nullptr);
        for (const char* tab : c.then) Tap(shop, tab);
        if (c.close) ZuUIManager::Instance().ChangeScene(Scene::L_Lobby, Part::None);
        // Reads the dot's own flag and not DotShown: once the shop is closed its parents are
        // inactive, and DotShown would be false for both closing cases.
        EXPECT_EQ(shop->RedDot(Part::L_Shop_Package)->ActiveSelf(), c.dot);
        // Leaves the shop so that the next case really enters it again and the dot is worked out
        // anew.
        ZuUIManager::Instance().ChangeScene(Scene::L_Lobby, Part::None);
    }
}

TEST_F(ShopScreenTest, NothingUnseenLightsNoDot) {
    // SetUp has emptied both the promotions and the new products, so nothing is there to light the
    // dot.
    ZuUIL_Shop* shop = Open(Part::L_Shop_Package);
    EXPECT_FALSE(DotShown(shop));
    Tap(shop, "BTN_Recommend");
    EXPECT_FALSE(DotShown(shop));
}

// ---------------------------------------------------------------- refills after a purchase

TEST_F(ShopScreenTest, OnlyTheShownPageRefillsAfterAPurchaseAndNoneOnceTheShopIsLeft) {
    // The package page lays its table out only when there is a package.
    ProductDB::Model model;
    // The goods name "ALWAYS_PACK" has to equal the type of the pack row below, which is how the
    // product finds its pack data.
    model.products.emplace_back("pack-always",
                                Duskwarden::Model::Goods(Duskwarden::Model::GoodsType::PACK, "ALWAYS_PACK", 1));
    PackData row;
    row.type = "ALWAYS_PACK";
    row.packCondition = PackCondition::ALWAYS;
    row.packDetailType = PackDetailType::LEAGUE_UP;
    model.packs.push_back(row);
    GameDB::set_product(std::make_shared<ProductDB>(model));
    ZuUIL_Shop* shop = Open(Part::L_Shop_Recommend);
    // The recommend and package pages both use the table scroll view, so one counter on its table
    // sees the refills of either page.
    auto* table = shop->p_tableScrollView()->transform()->GetChild(0)->gameObject()->GetComponent<pf::ui::Table>();
    ASSERT_NE(table, nullptr);
    int layouts = 0;
    // Hooked up after Open, so the layout of the opening itself is not counted.
    table->onReposition = [&layouts] { ++layouts; };
    // Starts the count afresh, raises the event and steps two frames: the layout runs in a frame
    // after the event, and the second frame would bring to light a layout that came late.
    auto refillsAfterAPurchase = [&] {
        layouts = 0;
        ZuPurchaseManager::Instance().onRefresh.Raise();
        engine.Step(0.02f);
        engine.Step(0.02f);
        return layouts;
    };
    // Asks the pages directly, since a hidden page that was still subscribed need not show up as
    // an additional layout.
    auto subscribed = [&] {
        int count = 0;
        for (ZuUIL_ShopPart* page : Pages(shop)) count += page->p_isRefreshSubscribed() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(refillsAfterAPurchase(), 1);
    EXPECT_TRUE(shop->p_partRecommend()->p_isRefreshSubscribed());

    Tap(shop, "BTN_Package");
    engine.Step(0.02f); // the package page's own first layout
    EXPECT_EQ(subscribed(), 1);
    EXPECT_TRUE(shop->p_partPackage()->p_isRefreshSubscribed());
    EXPECT_EQ(refillsAfterAPurchase(), 1) << "the recommend page left onRefresh";

    ZuUIManager::Instance().ChangeScene(Scene::L_Lobby, Part::None);
    EXPECT_EQ(subscribed(), 0);
    // The table and its counter are still there after closing, so zero means that no page reacted
    // to the event.
    EXPECT_EQ(refillsAfterAPurchase(), 0);
}

TEST_F(ShopScreenTest, APageDestroyedWhileShownIsNoLongerCalledAfterAPurchase) {
    // Leaving the lobby scene destroys the screens without closing them.
    ZuUIL_Shop* shop = Open(Part::L_Shop_Recommend);
    ASSERT_TRUE(shop->p_partRecommend()->p_isRefreshSubscribed());
    // Goes past ChangeScene on purpose, so the unsubscribing cannot rely on the page being closed
    // first. The shop pointer is dead from here on, and the last check asks the manager instead.
    pf::DestroyImmediate(shop->gameObject());
    // A subscription that outlived its page would be called here on a destroyed object.
    ZuPurchaseManager::Instance().onRefresh.Raise();
    engine.Step(0.02f);
    EXPECT_EQ(ZuUIManager::Instance().p_shopUI(), nullptr);
}

// ---------------------------------------------------------------- the home screen's way in

TEST_F(ShopScreenTest, TheHomeScreensShopButtonOpensTheRecommendPage) {
    // SetUp registers only the common UI and the shop, so the home screen's template has to be
    // added before it can be instantiated.
    RegisterLobbyHome();
    pf::SceneObject* home = dwtest::InstantiateRegisteredTemplate("UIL_Lobby");
    ASSERT_NE(home, nullptr);
    pf::SceneObject* button = ZuObjectFinder::FindChild(home, "BTN_Shop");
    ASSERT_NE(button, nullptr);
    auto* click = button->GetComponent<ZuUIButton>();
    ASSERT_NE(click, nullptr);
    // Clears the button's last press time, as Tap does for the tabs, so the click counts at once.
    click->_time = pf::DateTime::MinValue;
    click->OnClick();
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), Scene::L_Shop);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIPart(), Part::L_Shop_Recommend);
    ZuUIL_Shop* shop = ZuUIManager::Instance().p_shopUI();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Shown(shop->p_partRecommend()->gameObject()));
    EXPECT_TRUE(Marked(shop, "BTN_Recommend"));
}

} // namespace
