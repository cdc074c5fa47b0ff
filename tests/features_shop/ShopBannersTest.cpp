// The recommend page's banner carousel on the manual clock, with the banner
// and product files and the product state set in the test: which banners it
// holds and in which order, one object per kind, the dots, the cursors
// wrapping both ways, the 5 s advance that every change restarts, swipes,
// the buy button's states and where its tap leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Character.h"
#include "data/records/ProductRecords.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuBannerConfig.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/screens/ZuUIL_ShopBannerViewer.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/DateTime.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "ui/UiRegistration.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"
#include "ui/widgets/ZuUI_Dot.h"

namespace {

using Duskwarden::Model::Character;
using Duskwarden::Model::CharacterGrade;
using Duskwarden::Model::CharacterPurchaseType;
using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ProductName;
using Duskwarden::Model::Promotion;
using Duskwarden::Model::PurchaseHistory;
using Duskwarden::Model::ZuProductConfig;
using Kind = ZuUIL_ShopBannerViewer::ZuE_TYPE;

// Feeds the banner viewer two XML texts and a product model, then checks its list, banner objects
// and buy button after presses, swipes and waits. A product id leads to a product name in the
// first text, and that name leads to the banner row in the second and the pack row in the model,
// so the three have to agree. SetUp() installs them and empties the shared managers. Show() then
// loads the banner text and fills a new viewer, so promotions, purchases and held characters have
// to be set before it is called.
constexpr const char* kBannersProductXml = R"(<ProductData>
  <BEGINNERS_PACK ProductId="pack-beginners"/>
  <CHARACTER_PACK2 ProductId="pack-character2"/>
  <LEAGUE_UP_ELEPHANT ProductId="pack-elephant"/>
  <LEAGUE_UP_FOX ProductId="pack-fox"/>
  <DAILY_PACK_A ProductId="pack-daily-a"/>
  <NICKY_ACTUATION_PACK_01 ProductId="pack-skin"/>
  <RUZI_FIRSTIAP_PACK_01 ProductId="pack-first"/>
</ProductData>)";

// The sort orders do not follow the row order (elephant 5, fox 4, daily 3), so a list kept in file
// order would fail the ordering test. The skin packs sit in a group of their own and have a
// SkinCode instead of a Title.
constexpr const char* kBannersBannerXml = R"(<BannerTypeData>
  <BEGINNERS_PACK Title="Beginners" SortOrder="1" ShopBanner="Banner_Beginners"/>
  <CHARACTER_PACK2 Title="Pack2" SortOrder="2"/>
  <LEAGUE_UP_ELEPHANT Title="Elephant" SortOrder="5" Worth="WORTH_ELEPHANT"/>
  <LEAGUE_UP_FOX Title="Fox" SortOrder="4"/>
  <DAILY_PACK_A Title="DailyA" SortOrder="3"/>
  <SkinPack>
    <NICKY_ACTUATION_PACK_01 SkinCode="100102" SortOrder="6"/>
    <RUZI_FIRSTIAP_PACK_01 SkinCode="104202" SortOrder="7"/>
  </SkinPack>
</BannerTypeData>)";

// Each row gets the same condition, so packs differ only in type, detail kind and goods. The type
// must match a product name in the XML, since that is what joins the two.
PackData BannerPackRow(const std::string& type, PackDetailType kind, std::vector<Goods> goods = {}) {
    PackData pack;
    pack.type = type;
    pack.packCondition = PackCondition::MAX_GRADE_CHARACTER;
    pack.packDetailType = kind;
    pack.goodsList = std::move(goods);
    return pack;
}

class ShopBannersTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        // Drops touches left by an earlier test, which could otherwise disturb the swipes.
        pf::Input::Reset();
        RegisterUi();
        RegisterFeaturesShop();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        // Both singletons outlive a test, so purchases and banner rows from an earlier one are
        // dropped here.
        ZuPurchaseManager::ResetInstanceForTests();
        ZuBannerConfig::ResetInstanceForTests();
        ProductDB::Model model;
        const auto pack = [&](const std::string& id, PackData row) {
            // Has to come before the next line, which moves the row away together with the type
            // read here.
            model.products.emplace_back(id, Goods(GoodsType::PACK, row.type, 1));
            model.packs.push_back(std::move(row));
        };
        pack("pack-beginners", BannerPackRow("BEGINNERS_PACK", PackDetailType::STARTER));
        // Characters 1 and 2 are the ones the last test in this file hands to the player.
        pack("pack-character2", BannerPackRow("CHARACTER_PACK2", PackDetailType::CHARACTER_BUNDLE,
                                    {Goods(GoodsType::CHARACTER, "1", 1), Goods(GoodsType::CHARACTER, "2", 1)}));
        pack("pack-elephant", BannerPackRow("LEAGUE_UP_ELEPHANT", PackDetailType::LEAGUE_UP));
        pack("pack-fox", BannerPackRow("LEAGUE_UP_FOX", PackDetailType::LEAGUE_UP));
        pack("pack-daily-a", BannerPackRow("DAILY_PACK_A", PackDetailType::DAILY));
        pack("pack-skin", BannerPackRow("NICKY_ACTUATION_PACK_01", PackDetailType::ACTUATION));
        pack("pack-first", BannerPackRow("RUZI_FIRSTIAP_PACK_01", PackDetailType::FIRST_IAP));
        GameDB::set_product(std::make_shared<ProductDB>(model));
        // The texts are looked up at each call and not copied now, so a test can change bannerXml
        // and load again. Other file names get no asset.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            const std::string* text = name == "ProductData.xml"         ? &productXml
                                      : name == ZuBannerConfig::kFileName ? &bannerXml
                                                                          : nullptr;
            if (!text) return std::nullopt;
            return std::vector<std::uint8_t>(text->begin(), text->end());
        };
        // Reads through the loader set just above, so it cannot come earlier.
        ZuProductConfig::LoadData();
        // This manager is not reset like the two above, so its lists are emptied by hand.
        ZuProductManager::Instance().promotions.clear();
        ZuProductManager::Instance().newProducts.clear();
    }
    void TearDown() override {
        ZuPurchaseManager::ResetInstanceForTests();
        ZuBannerConfig::ResetInstanceForTests();
        // The loader holds this fixture's pointer, so it must go before the fixture does. The
        // product config is then loaded again without it.
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        ZuProductConfig::LoadData();
        GameDB::Clear();
        pf::Application::Reset();
    }

    // The carousel as the recommend page makes it, filled once.
    ZuUIL_ShopBannerViewer* Show() {
        ZuBannerConfig::Instance().LoadData();
        pf::SceneObject* object = dwtest::InstantiateRegisteredTemplate(ZuUIL_ShopBannerViewer::TEMPLATE_NAME);
        viewer = object ? object->GetComponent<ZuUIL_ShopBannerViewer>() : nullptr;
        // An EXPECT, because a fatal assertion cannot be used in a function that returns a value.
        // Callers assert on the returned pointer instead.
        EXPECT_NE(viewer, nullptr);
        if (!viewer) return nullptr;
        viewer->Init();
        // BANNER with empty data is the one combination the tests show being accepted; a different
        // category, or data that is set, is refused.
        viewer->SetData(ZuE_CATEGORY_TYPE::BANNER, std::any());
        return viewer;
    }
    static void Promote(const std::string& id, int beganDaysAgo, std::optional<int> endsInDays = 30) {
        Promotion promotion(id);
        // Ids run 1, 2, 3 in the order the promotions are added.
        promotion.promotionId = static_cast<int>(ZuProductManager::Instance().promotions.size()) + 1;
        // Cut to whole days, so two promotions begun equally long ago compare equal and the sort
        // order decides. With the time of day kept, the moments between two calls would decide
        // instead.
        promotion.beginDtm = pf::DateTime::Now().Date().AddDays(-beganDaysAgo);
        // Passing nullopt leaves the end unset, which keeps the promotion off the carousel.
        if (endsInDays) promotion.endDtm = pf::DateTime::Now().AddDays(*endsInDays);
        ZuProductManager::Instance().promotions.push_back(promotion);
    }
    static void Bought(const std::string& id) {
        PurchaseHistory history;
        history.productId = id;
        // The earlier entries are handed over again with the new one, so several calls in a row
        // leave each id in the history.
        std::vector<PurchaseHistory> all = ZuPurchaseManager::Instance().GetPurchaseHistory();
        all.push_back(history);
        ZuPurchaseManager::Instance().AddPurchaseHistory(all);
    }
    // The names in the viewer's own order, which is the order the cursors walk through.
    std::vector<ProductName> Shown() const {
        std::vector<ProductName> names;
        for (const auto& info : viewer->p_infoList()) names.push_back(info.productName);
        return names;
    }
    ProductName Current() const { return viewer->p_infoList()[static_cast<std::size_t>(viewer->p_curBannerIdx())].productName; }
    // Game time passes in frames of 0.1 s.
    void Wait(float seconds) {
        // Adding 0.1f repeatedly drifts slightly, and the 0.001 margin keeps a sum just under the
        // target from costing an extra frame. Wait(5.0f) thus gives 50 steps and Wait(4.9f) gives
        // 49.
        for (float t = 0.f; t < seconds - 0.001f; t += 0.1f) engine.Step(0.1f);
    }
    void Press(const char* name) {
        pf::SceneObject* button = ZuObjectFinder::FindChild(viewer->gameObject(), name);
        // A failed ASSERT leaves only this helper; the calling test goes on and fails at its next
        // check.
        ASSERT_NE(button, nullptr) << name;
        auto* click = button->GetComponent<ZuUIButton>();
        ASSERT_NE(click, nullptr) << name;
        // Puts the button's time back to the minimum, so each press starts from the same state
        // however soon it follows the last.
        click->_time = pf::DateTime::MinValue;
        click->OnClick();
    }
    std::vector<bool> Dots() const {
        std::vector<bool> marks;
        for (const auto& dot : viewer->p_dotList()) {
            // Inactive dots are skipped, so the size of the result is the number of dots on show.
            // A dot without a marker counts as not selected.
            if (!dot->gameObject()->ActiveSelf()) continue;
            pf::SceneObject* marker = ZuObjectFinder::FindChild(dot->gameObject(), "Sprite_Selected");
            marks.push_back(marker && marker->ActiveSelf());
        }
        return marks;
    }

    // Copies of the constants, so a test can replace one text without touching the others' data.
    std::string productXml = kBannersProductXml;
    std::string bannerXml = kBannersBannerXml;
    ZuUIL_ShopBannerViewer* viewer = nullptr;
    // Must stay above the engine reference, which is bound from the current engine and so needs
    // this member to be built first.
    dw::test::CapturedLog log; // holds the engine
    pf::Engine& engine = *pf::Engine::Current();
};

// ---------------------------------------------------------------- what it holds

TEST_F(ShopBannersTest, WithoutPromotionsTheTwoFixedBannersShowTheSmallerSortOrderFirst) {
    ASSERT_NE(Show(), nullptr);
    EXPECT_EQ(Shown(), (std::vector{ProductName::BEGINNERS_PACK, ProductName::CHARACTER_PACK2}));
    EXPECT_EQ(Dots(), (std::vector{true, false}));

    // The second character pack's order made the smaller one.
    ZuBannerConfig::ResetInstanceForTests();
    // The config was reset just above, so the next Show() reads this text through the loader.
    // Orders 3 and 2 now put the second pack in front.
    bannerXml = R"(<BannerTypeData><BEGINNERS_PACK SortOrder="3"/><CHARACTER_PACK2 SortOrder="2"/></BannerTypeData>)";
    ASSERT_NE(Show(), nullptr);
    EXPECT_EQ(Shown(), (std::vector{ProductName::CHARACTER_PACK2, ProductName::BEGINNERS_PACK}));
}

TEST_F(ShopBannersTest, PromotionPacksComeFirstByLaterBeginThenBySortOrderAndEachKindHasOneObject) {
    Promote("pack-fox", 3);      // sort order 4
    Promote("pack-elephant", 1); // the latest begin
    Promote("pack-daily-a", 3);  // sort order 3: before the fox
    Promote("pack-skin", 5);
    Promote("pack-first", 5, std::nullopt); // no end: not on the carousel
    Promote("pack-beginners", 0);           // not a promotion kind: stays a fixed banner
    ASSERT_NE(Show(), nullptr);
    // The elephant began 1 day ago and leads. The daily pack and the fox both began 3 days ago, so
    // orders 3 and 4 decide between them. The skin pack began 5 days ago and follows.
    EXPECT_EQ(Shown(), (std::vector{ProductName::LEAGUE_UP_ELEPHANT, ProductName::DAILY_PACK_A,
                                    ProductName::LEAGUE_UP_FOX, ProductName::NICKY_ACTUATION_PACK_01,
                                    ProductName::BEGINNERS_PACK, ProductName::CHARACTER_PACK2}))
        << "the fixed banners have no begin and come last";
}

TEST_F(ShopBannersTest, BannersOfOneKindShareOneObjectThatShowsTheCurrentOne) {
    Promote("pack-fox", 2);
    Promote("pack-elephant", 1);
    ASSERT_NE(Show(), nullptr);
    ASSERT_EQ(Shown(), (std::vector{ProductName::LEAGUE_UP_ELEPHANT, ProductName::LEAGUE_UP_FOX,
                                    ProductName::BEGINNERS_PACK, ProductName::CHARACTER_PACK2}));
    ZuUIL_ShopBannerItem_Base* normal = viewer->BannerObject(Kind::Normal);
    ASSERT_NE(normal, nullptr);
    // No skin pack is on the list here, so its object must not exist.
    EXPECT_EQ(viewer->BannerObject(Kind::SkinPack), nullptr) << "made only when needed";
    EXPECT_EQ(normal->p_titleLabel()->Text(), LocalizationDB::Dynamic("Lobby_LUI/Shop_Banner_Title/Elephant"));
    EXPECT_EQ(normal->p_valueLabel()->Text(), LocalizationDB::Dynamic("WORTH_ELEPHANT"));
    // Kept across the press below, which works because the fox is shown in this same object.
    auto* goodsLine = ZuObjectFinder::FindChild(normal->gameObject(), "Label_GoodsDesc");
    EXPECT_TRUE(goodsLine->ActiveSelf()) << "the elephant pack's goods line";
    Press("Btn_RightCursor");
    EXPECT_EQ(viewer->CurrentBanner(), normal);
    EXPECT_EQ(normal->p_titleLabel()->Text(), LocalizationDB::Dynamic("Lobby_LUI/Shop_Banner_Title/Fox"));
    // The object is reused, so what the elephant switched on has to be switched off again for the
    // fox.
    EXPECT_FALSE(goodsLine->ActiveSelf());
    EXPECT_EQ(normal->gameObject()->transform()->parent()->gameObject()->Name(), "BannerList");
}

TEST_F(ShopBannersTest, EachKindShowsInItsOwnObjectAndHidesTheOthers) {
    Promote("pack-skin", 2);
    // Has an end here, by Promote()'s default of 30 days, so unlike in the ordering test this pack
    // does get a banner.
    Promote("pack-first", 3);
    ASSERT_NE(Show(), nullptr);
    ASSERT_EQ(Shown(), (std::vector{ProductName::NICKY_ACTUATION_PACK_01, ProductName::RUZI_FIRSTIAP_PACK_01,
                                    ProductName::BEGINNERS_PACK, ProductName::CHARACTER_PACK2}));
    // Runs parallel to the list checked above: entry i is the kind of banner i, and the two fixed
    // banners are both Normal.
    const Kind kinds[] = {Kind::SkinPack, Kind::FirstInAppPack, Kind::Normal, Kind::Normal};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Already on the first pass the objects of all three kinds are used below, so filling the
        // viewer has to create them, not the first showing of each.
        EXPECT_EQ(viewer->CurrentBanner(), viewer->BannerObject(kinds[i]));
        for (Kind other : {Kind::SkinPack, Kind::FirstInAppPack, Kind::Normal})
            EXPECT_EQ(viewer->BannerObject(other)->gameObject()->ActiveSelf(), other == kinds[i]);
        Press("Btn_RightCursor");
    }
    // Four presses over four banners have come round to the first, so the skin pack is the current
    // banner again when its texts are read.
    auto* skin = dynamic_cast<ZuUIL_ShopBannerItem_SkinPack*>(viewer->BannerObject(Kind::SkinPack));
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->p_titleLabel()->Text(),
              LocalizationDB::StringFormat("Lobby_LUI/Shop_Banner_Title/SkinVoicePack", CharacterDB::GetSkinName(100102)));
    EXPECT_EQ(skin->p_descLabel()->Text(), LocalizationDB::Dynamic("Lobby_LUI/Shop_Banner_Desc/SkinVoicePack"));
}

// ---------------------------------------------------------------- paging

TEST_F(ShopBannersTest, TheCursorsWrapAroundBothWaysAndTheDotsFollow) {
    // One promotion and the two fixed banners make three, the smallest number here that tells the
    // previous banner from the next.
    Promote("pack-elephant", 1);
    ASSERT_NE(Show(), nullptr);
    ASSERT_EQ(viewer->p_infoList().size(), 3u);
    struct Step {
        const char* button;
        int index;
    };
    // Starting from 0, the first left press wraps to 2 and the second goes to 1. Right then gives
    // 2, wraps to 0 and gives 1, so both ends are crossed.
    const Step steps[] = {{"Btn_LeftCursor", 2}, {"Btn_LeftCursor", 1}, {"Btn_RightCursor", 2},
                          {"Btn_RightCursor", 0}, {"Btn_RightCursor", 1}};
    for (const Step& s : steps) {
        Press(s.button);
        EXPECT_EQ(viewer->p_curBannerIdx(), s.index) << s.button;
        // Exactly one dot may be marked, so the whole row is compared and not just the current
        // dot.
        std::vector<bool> marks(3, false);
        marks[static_cast<std::size_t>(s.index)] = true;
        EXPECT_EQ(Dots(), marks);
    }
}

TEST_F(ShopBannersTest, ItAdvancesEveryFiveSecondsAndEveryChangeRestartsTheCount) {
    Promote("pack-elephant", 1);
    ASSERT_NE(Show(), nullptr);
    // Waits of 4.9 s and 0.2 s put the test at 5.1 s. Each later 5 s wait, to 10.1 s and 15.1 s,
    // then ends shortly after a change and not right on it, where rounding could decide.
    Wait(4.9f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 0) << "not before 5 s";
    Wait(0.2f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 1);
    Wait(5.0f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 2);
    Wait(5.0f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 0) << "past the last it shows the first";

    Wait(3.0f);
    Press("Btn_LeftCursor"); // 3 s after the change
    EXPECT_EQ(viewer->p_curBannerIdx(), 2);
    // Had the press not restarted the count, the old one would have run out about 1.9 s into this
    // wait.
    Wait(4.9f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 2) << "the press postponed the advance";
    Wait(0.2f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 0);
}

TEST_F(ShopBannersTest, HiddenItNeitherAdvancesNorWatchesUntilItIsFilledAgain) {
    ASSERT_NE(Show(), nullptr);
    viewer->gameObject()->SetActive(false);
    viewer->gameObject()->SetActive(true);
    // Long enough for two advances, so an index of 0 means that showing the object again did not
    // restart the count.
    Wait(10.f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 0) << "hiding cancelled the advance";
    // Filling it again is what starts the count, and one advance follows after 5 s.
    viewer->SetData(ZuE_CATEGORY_TYPE::BANNER, std::any());
    Wait(5.1f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 1);
}

TEST_F(ShopBannersTest, ALeftSwipeShowsTheNextBannerAndARightSwipeThePrevious) {
    Promote("pack-elephant", 1);
    ASSERT_NE(Show(), nullptr);
    // One finger goes down, moves in ten equal steps with a frame each, and lifts; two more frames
    // let the viewer respond. For -300 it travels from x 500 to 200. A swipe takes 13 frames of
    // 0.02 s, or 0.26 s, so the four below end well before the 5 s advance.
    const auto swipe = [&](float by) {
        pf::Input::Driver().TouchBegin(0, pf::Vector2(500.f, 300.f));
        engine.Step(0.02f);
        for (int i = 1; i <= 10; ++i) {
            pf::Input::Driver().TouchMove(0, pf::Vector2(500.f + by * static_cast<float>(i) / 10.f, 300.f));
            engine.Step(0.02f);
        }
        pf::Input::Driver().TouchEnd(0);
        engine.Step(0.02f);
        engine.Step(0.02f);
    };
    swipe(-300.f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 1);
    swipe(300.f);
    swipe(300.f);
    // The first of the two right swipes went from 1 to 0, and the second wrapped to the end.
    EXPECT_EQ(viewer->p_curBannerIdx(), 2) << "from the first, back to the last";
    swipe(-40.f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 2) << "too short to swipe";
}

TEST_F(ShopBannersTest, AnyOtherCategoryOrDataIsRefusedWithALogLine) {
    ASSERT_NE(Show(), nullptr);
    // Moves off the first banner, so that a refused call which still refilled the viewer would
    // show up as a jump back to 0.
    Press("Btn_RightCursor");
    log.Clear();
    // The two calls break one condition each: first the wrong category with empty data, then the
    // right category with data. Both must log, hence the count of 2 below.
    viewer->SetData(ZuE_CATEGORY_TYPE::DAILY, std::any());
    viewer->SetData(ZuE_CATEGORY_TYPE::BANNER, std::any(std::vector<std::string>{"pack-fox"}));
    const auto errors = log.Errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                         "[ZuUIL_ShopBannerViewer.SetData] Input categoryType is Not BANNER or data is Not Null"),
              2);
    EXPECT_EQ(viewer->p_curBannerIdx(), 1) << "nothing changed";
}

// ---------------------------------------------------------------- the buy button

TEST_F(ShopBannersTest, TheButtonSaysWhetherThePackCanStillBeBoughtAndAlwaysLeadsToThePackagePage) {
    Promote("pack-daily-a", 1);
    Promote("pack-elephant", 2);
    // Purchases are kept in two lists: today's, which holds the daily pack alone, and the whole
    // history, which Bought() adds to. The daily and elephant cases differ by this.
    ZuProductManager::Instance().UpdateTodayPurchaseHistory({PurchaseHistory{1, "pack-daily-a", pf::DateTime::Now()}});
    Bought("pack-daily-a");
    Bought("pack-elephant"); // on an earlier day: not in today's list
    Bought("pack-beginners");
    ASSERT_NE(Show(), nullptr);
    ASSERT_EQ(Shown(), (std::vector{ProductName::DAILY_PACK_A, ProductName::LEAGUE_UP_ELEPHANT,
                                    ProductName::BEGINNERS_PACK, ProductName::CHARACTER_PACK2}));
    struct Case {
        const char* why;
        const char* text;
        bool touchable;
        bool grey;
        bool countdown;
    };
    // In the order of the list checked above, because the loop moves one banner to the right per
    // case. The last pack has no purchase, so its button stays touchable and is not grey.
    const Case cases[] = {
        {"a daily pack bought today comes back tomorrow", "SHOP_RECOMMEND_SOLDOUT_BTN_01", true, true, true},
        {"a league-up pack bought on an earlier day stays bought", "구매완료", false, true, true},
        {"a bought beginners pack", "구매완료", false, true, false},
        {"a second character pack the player has not finished", "Lobby_LUI/Dimmed_Popup_BTN/DailyPack", true, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ZuUIL_ShopBannerItem_Base* banner = viewer->CurrentBanner();
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->p_priceLabel()->Text(), LocalizationDB::Dynamic(c.text));
        EXPECT_EQ(banner->p_buyBtnCollider()->Enabled(), c.touchable);
        EXPECT_EQ(banner->p_buttonBackgroundSprite()->IsGray(), c.grey);
        EXPECT_FALSE(banner->p_assetIconSprite()->gameObject()->ActiveSelf());
        // The two promotion packs count down and the two fixed banners do not.
        EXPECT_EQ(banner->p_expiredTimeLabel()->gameObject()->ActiveSelf(), c.countdown);
        Press("Btn_RightCursor");
    }

    // After four presses the current banner is the daily pack again. It is sold out for today, yet
    // its tap still opens the package page.
    auto* tap = viewer->CurrentBanner()->p_buyButton()->GetComponent<ZuUIButton>();
    ASSERT_NE(tap, nullptr);
    tap->_time = pf::DateTime::MinValue;
    tap->OnClick();
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Shop);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIPart(), ZuE_UI_PART::L_Shop_Package);
}

TEST_F(ShopBannersTest, TheSecondCharacterPackCountsAsBoughtOnceEveryCharacterOfItIsHeldAtFiveStars) {
    using PT = CharacterPurchaseType;
    // The class numbers match the goods "1" and "2" that SetUp() puts in the second character
    // pack.
    const auto character = [](int cls, PT kind, CharacterGrade grade) {
        Character c;
        c.characterClass = cls;
        c.characterPurchaseType = kind;
        c.characterGrade = grade;
        return c;
    };
    struct Case {
        const char* why;
        std::vector<Character> held;
        bool bought;
        bool history;
    };
    // Each failing case breaks a single condition: the grade, the way of holding, or the number
    // held. The last has no characters at all, so there the history alone makes the pack count as
    // bought.
    const std::vector<Case> cases = {
        {"both held outright at five stars", {character(1, PT::FREE, CharacterGrade::FIVE_STAR),
                                              character(2, PT::PURCHASED, CharacterGrade::FIVE_STAR)}, true, false},
        {"one at four stars", {character(1, PT::FREE, CharacterGrade::FIVE_STAR),
                               character(2, PT::PURCHASED, CharacterGrade::FOUR_STAR)}, false, false},
        {"one on trial at five stars", {character(1, PT::FREE, CharacterGrade::FIVE_STAR),
                                        character(2, PT::TRIAL, CharacterGrade::FIVE_STAR)}, false, false},
        {"one missing", {character(1, PT::FREE, CharacterGrade::FIVE_STAR)}, false, false},
        {"bought before, whatever is held", {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case starts with an empty history, so only the one that asks for a purchase has it.
        ZuPurchaseManager::ResetInstanceForTests();
        if (c.history) Bought("pack-character2");
        // Replaces the whole list, so nothing held in an earlier case remains. It comes before
        // Show(), which works out isPurchased while filling the list.
        ZuPlayerInfo::Get().p_characters = c.held;
        ASSERT_NE(Show(), nullptr);
        // There are no promotions, so the list holds just the two fixed banners and this pack is
        // the second.
        ASSERT_EQ(Shown()[1], ProductName::CHARACTER_PACK2);
        EXPECT_EQ(viewer->p_infoList()[1].isPurchased, c.bought);
        // Removes the viewer at once, so the next case does not run beside it.
        pf::DestroyImmediate(viewer->gameObject());
    }
}

} // namespace
