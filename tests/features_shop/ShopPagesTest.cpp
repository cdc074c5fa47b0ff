// The shop's seven pages filled from the development server's shop state (its
// shop roster and the pages' catalogue), with the client's product, character
// and banner tables built from the same samples: what each page lists, how
// the skin and voice pack filters choose and sort, the edges of the package
// and recommend pages on state set in the test, and the refill after a
// purchase.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ProductRecords.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "data/tables/SignatureDB.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsTexts.h"
#include "platform/ui/Sprite.h"
#include "ui/base/ZuUIButton.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuBannerConfig.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/screens/ZuUIL_Shop.h"
#include "features/shop/screens/ZuUIL_ShopBannerViewer.h"
#include "features/shop/screens/ZuUIL_ShopCategoryItem.h"
#include "features/shop/screens/ZuUIL_ShopItem.h"
#include "features/shop/screens/ZuUIL_ShopPart.h"
#include "features/shop/screens/ZuUIL_Shop_RandomPurchasePopup.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "net/api/CharacterApi.h"
#include "net/api/DailyApi.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/features_shop/ServerRequests.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::CharacterSkin;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Duskwarden::Model::NewProduct;
using Duskwarden::Model::NewProductType;
using Duskwarden::Model::Product;
using Duskwarden::Model::ProductName;
using Duskwarden::Model::Promotion;
using Duskwarden::Model::UserDailyProduct;
using Duskwarden::Model::ZuProductConfig;
using PagePart = ZuE_UI_PART;
using PageIds = std::vector<std::string>;
using SkinCodeList = std::vector<int>;
using SkinFilter = ZuUIL_ShopPart_Skin::ZuE_SkinFilteringType;

// Maps each product name to the product id the server knows it by. The five names in the banner
// table below all have a row here; LEAGUE_UP_FOX and RANDOM_DNA have an id but no banner row, so
// the carousel has five entries at most.
constexpr const char* kPagesProductXml = R"(<ProductData>
  <BEGINNERS_PACK ProductId="shop_pack_beginners"/>
  <CHARACTER_PACK2 ProductId="shop_pack_character2"/>
  <LEAGUE_UP_ELEPHANT ProductId="shop_pack_elephant"/>
  <LEAGUE_UP_FOX ProductId="pack_league_fox"/>
  <DAILY_PACK_B ProductId="shop_pack_daily_b"/>
  <ZIVIDU_ACTUATION_PACK_01 ProductId="shop_pack_skinvoice"/>
  <RANDOM_DNA ProductId="daily_dna"/>
</ProductData>)";

// SortOrder alone does not give the carousel's order. The recommend test expects the rows numbered
// 4, 3, 5, 1, 2: the promoted packs come first by promotion, and the two fixed banners follow as
// 1, 2. A row added here changes the list of five that the tests index by position.
constexpr const char* kPagesBannerXml = R"(<BannerTypeData>
  <BEGINNERS_PACK Title="Beginners" SortOrder="1"/>
  <CHARACTER_PACK2 Title="Pack2" SortOrder="2"/>
  <LEAGUE_UP_ELEPHANT Title="Elephant" SortOrder="3"/>
  <DAILY_PACK_B Title="DailyB" SortOrder="4"/>
  <SkinPack><ZIVIDU_ACTUATION_PACK_01 SkinCode="102" SortOrder="5"/></SkinPack>
</BannerTypeData>)";

// Writes one skin element in which only the code, character, default flag, parent and grade vary.
// The pivots and scales are constants, and the one grade fills both Grade and Grade_Live2D. A
// parent of 0 is used for skins without a parent skin.
std::string PageSkinRow(int code, const char* character, bool isDefault, int parent, const char* grade) {
    return "<Skin_" + std::to_string(code) + " SkinCode=\"" + std::to_string(code) + "\" CharacterType=\"" +
           character + "\" DefaultSkin=\"" + (isDefault ? "TRUE" : "FALSE") +
           "\" IngamePivotX=\"0\" IngamePivotY=\"0\" IngameScale=\"1\" CharFullPivotX=\"0\" CharFullPivotY=\"0\" "
           "ParentSkinKey=\"" + std::to_string(parent) +
           "\" ExistLive2D=\"FALSE\" Live2DX=\"0\" Live2DY=\"0\" Live2DScale=\"1\" Grade=\"" + grade +
           "\" Grade_Live2D=\"" + grade + "\"/>";
}

// The rows give each skin filter something to tell apart. 102 hangs on the default skin 101, 103
// has no parent, 4202 belongs to a character the roster does not hold, and 202 is the skin sold
// for gold. Changing a parent or default flag here changes the code lists expected in the skin
// page tests.
const std::string kPagesSkinXml = "<CharacterSkinData>" + PageSkinRow(101, "Zividu", true, 0, "Common") +
                             PageSkinRow(102, "Zividu", false, 101, "Rare") +
                             PageSkinRow(103, "Zividu", false, 0, "Uncommon") +
                             PageSkinRow(4201, "Eva", true, 0, "Common") + PageSkinRow(4202, "Eva", false, 4201, "Legend") +
                             PageSkinRow(202, "Rurad", false, 0, "Uncommon") + "</CharacterSkinData>";

// The client's product table: the catalogue's products and the pages' part
// with its pack and potential rows.
ProductDB::Model ClientProducts() {
    // Only the products array is taken from this file; the pack and potential rows of the model
    // come from the shop catalogue read next.
    const pf::JsonValue base = pf::JsonValue::Parse(dwtest::ReadContentFile("store/catalogue.json"));
    ProductDB::Model model = pf::FromJson<ProductDB::Model>(dwtest::ReadContentFile("store/shop_catalogue.json"));
    std::vector<Product> all = pf::FromJsonValue<std::vector<Product>>(base.Get("products"));
    // The general products go in front and the shop's own are appended, with no check for an id
    // present in both files. The model's list is then replaced as a whole, which leaves its other
    // rows as they were read.
    all.insert(all.end(), model.products.begin(), model.products.end());
    model.products = std::move(all);
    return model;
}

// Gives each test a freshly signed-in user on the development server, instantiated shop screens
// and client tables built from the samples. The server, the engine, the user number and StepUntil
// come from the base class. Tests may change the state held by ZuProductManager or ZuPlayerInfo
// directly, because SetUp reads the shop state again for the next test.
class ShopPagesTest : public dwtest::RestSessionTest {
protected:
    // The order matters. Registration comes before the screens are instantiated, the text loader
    // is in place before the product and banner tables are loaded through it, and the user is
    // signed in before the server is told which roster to give that user number. The shop state is
    // read last, so the client sees the roster and not the state of a user just created.
    void SetUp() override {
        RestSessionTest::SetUp();
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterFeaturesShop();
        // The wrap list's card template, as the resource manager hands it out.
        dwtest::LoadTemplateAssetsFromRegistry();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        // The box is registered both as the global message box screen and as the manager's message
        // box, so notices end up in one record. Buy and NoticesShown read that record through this
        // pointer.
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        // Stands in for the resource lookup by file name. Three tables come from the constants
        // above and the voice types from the shipped file; another name yields no value, which
        // tells the caller that the asset does not exist.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            std::string text;
            if (name == "ProductData.xml") text = kPagesProductXml;
            else if (name == ZuBannerConfig::kFileName) text = kPagesBannerXml;
            else if (name == "CharacterSkinData.xml") text = kPagesSkinXml;
            else if (name == "CharacterVoiceTypeData.xml")
                text = dwtest::ReadBundleFile("lobby_common/tables/CharacterVoiceTypeData.xml");
            else return std::nullopt;
            // The bytes are copied without a terminating zero, so the size of the vector is the
            // length of the text.
            return std::vector<std::uint8_t>(text.begin(), text.end());
        };
        GameDB::set_product(std::make_shared<ProductDB>(ClientProducts()));
        GameDB::set_character(std::make_shared<CharacterDB>(
            pf::FromJson<CharacterDB::Model>(dwtest::ReadContentFile("metaData/character.json"))));
        ZuProductConfig::LoadData();
        // A new instance is made before loading, so no banner rows from an earlier load are mixed
        // with these.
        ZuBannerConfig::ResetInstanceForTests();
        ZuBannerConfig::Instance().LoadData();
        ZuPurchaseManager::ResetInstanceForTests();
        SignInFreshUser();
        // Builds a small JSON body around the user number; for user 7 it reads {"userNum": 7,
        // "roster": "shop"}.
        dwtest::DevControl(*server, "/_dev/store/scenario",
                           R"({"userNum": )" + std::to_string(userNum) + R"(, "roster": "shop"})");
        ReadShopState();
    }
    // Undoes SetUp's global state, since the managers and tables outlive the test object. The
    // loader is removed before ZuProductConfig loads again, so that load can no longer pick up
    // this test's product rows. The base class comes last because it was set up first.
    void TearDown() override {
        ZuPurchaseManager::ResetInstanceForTests();
        ZuBannerConfig::ResetInstanceForTests();
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        ZuProductConfig::LoadData();
        GameDB::Clear();
        RestSessionTest::TearDown();
    }

    // What the lobby's start-up reads: the product state, the skins and the
    // daily deals.
    void ReadShopState() {
        // These flags are set by the reply callbacks and polled by the waits below. The products
        // are awaited before the skins and deals are requested; those two then run together, and
        // either may answer first.
        bool products = false, skins = false, deals = false;
        ZuProductManager::Instance().UpdateAllProduct([&](const ProductApi::ProductAllResult* r) {
            // A null result leaves the lambda before the flag is set, so the wait after it fails
            // too and the later requests are not sent.
            ASSERT_NE(r, nullptr);
            products = true;
        });
        ASSERT_TRUE(StepUntil([&] { return products; }));
        CharacterApi::RequestAllCharacterSkinList([&](const auto&) { skins = true; });
        DailyApi::RequestAllDailyProduct([&](const DailyApi::DailyProductResult&) { deals = true; });
        ASSERT_TRUE(StepUntil([&] { return skins && deals; }));
    }

    // Changes to the shop with the given tab, runs one frame of 0.02 seconds and returns the
    // manager's shop screen. The fixture does not own the screen. Tests keep the pointer and the
    // page pointers taken from it while they switch tabs, and so depend on the pages being reused.
    ZuUIL_Shop* Open(PagePart part) {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, part);
        engine.Step(0.02f);
        return ZuUIManager::Instance().p_shopUI();
    }
    // The block's tiles shown; none while the block is hidden.
    static int ShownTiles(const ZuUIL_ShopCategoryItem* block) {
        // A missing block and a block switched off both count as zero. Otherwise only active tiles
        // count, so inactive tiles left in the list do not raise the number. The block's own flag
        // is used here, not that of its parents; Shown below also needs the parents to be active.
        if (!block || !block->gameObject()->ActiveSelf()) return 0;
        return static_cast<int>(std::count_if(block->p_shopItemList().begin(), block->p_shopItemList().end(),
                                              [](const auto& tile) { return tile && tile->gameObject()->ActiveSelf(); }));
    }
    // False for a block never made as well as for a hidden one. A test that must tell these apart
    // compares the pointer with null, as the recommend page test does for the special block.
    static bool Shown(const ZuUIL_ShopCategoryItem* block) { return block && block->gameObject()->ActiveInHierarchy(); }
    // Keeps the order of the list, so comparing the codes checks sorting as well as selection.
    // ProductIds and Banners do the same for their lists.
    static SkinCodeList SkinCodes(const std::vector<CharacterSkin>& skins) {
        SkinCodeList codes;
        for (const auto& s : skins) codes.push_back(s.characterSkinType);
        return codes;
    }
    static PageIds ProductIds(const std::vector<Product>& products) {
        PageIds ids;
        for (const auto& p : products) ids.push_back(p.productId);
        return ids;
    }
    static std::vector<ProductName> Banners(const ZuUIL_ShopBannerViewer* viewer) {
        std::vector<ProductName> names;
        for (const auto& info : viewer->p_infoList()) names.push_back(info.productName);
        return names;
    }
    // Buys as the popup does, answering each notice box with OK until the
    // purchase calls back.
    void Buy(const std::string& id) {
        // Two levels of emptiness are kept apart: no value means the purchase has not called back
        // yet, while a null pointer inside the value means it called back without a result. The
        // wait checks the first and the last assertion the second.
        std::optional<std::shared_ptr<ProductApi::PurchaseResult>> got;
        ZuPurchaseManager::Instance().Purchase(GameDB::product()->Find(id),
                                               [&](const std::shared_ptr<ProductApi::PurchaseResult>& r) { got = r; },
                                               false);
        // Counting starts from the boxes recorded by now, so answers go to boxes that appear
        // during the wait.
        std::size_t answered = box->shown.size();
        ASSERT_TRUE(StepUntil([&] {
            // One step may add several boxes, and answering one may show the next, so the size is
            // read again on each turn. The index moves on before the handler runs, which keeps a
            // box from being answered twice. Boxes of a type other than OK are passed over without
            // an answer.
            while (box->shown.size() > answered) {
                const auto& shown = box->shown[answered++];
                if (shown.type == ZuE_MESSAGE_BOX_TYPE::OK && shown.handler) shown.handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
            }
            return got.has_value();
        })) << id;
        ASSERT_TRUE(*got) << id;
    }
    // Counts over the whole record of the test, so the result grows and is not reset between tabs.
    // The comparison uses the text key, not the translated notice.
    int NoticesShown() const {
        return static_cast<int>(std::count_if(box->shown.begin(), box->shown.end(), [](const auto& s) {
            return s.message == "try_to_pay_IAP_popup_shop";
        }));
    }

    // Not owned here: it is a component of the scene object made in SetUp.
    dwtest::RecordingMessageBox* box = nullptr;
};

// ---------------------------------------------------------------- the table pages

TEST_F(ShopPagesTest, TheRecommendPageStacksTheCarouselDealsNewProductsAndSalesInItsOrder) {
    ZuUIL_Shop* shop = Open(PagePart::L_Shop_Recommend);
    ASSERT_NE(shop, nullptr);
    ZuUIL_ShopPart_Recommend* page = shop->p_partRecommend();
    ASSERT_NE(page->p_shopBannerViewer(), nullptr);
    ASSERT_EQ(Banners(page->p_shopBannerViewer()),
              (std::vector{ProductName::DAILY_PACK_B, ProductName::LEAGUE_UP_ELEPHANT,
                           ProductName::ZIVIDU_ACTUATION_PACK_01, ProductName::BEGINNERS_PACK,
                           ProductName::CHARACTER_PACK2}))
        << "the latest promotion first, the fixed banners last";
    EXPECT_TRUE(page->p_shopBannerViewer()->p_infoList()[4].isPurchased)
        << "the roster holds both of the second pack's characters at five stars";

    struct Case {
        const char* block;
        ZuUIL_ShopCategoryItem* shown;
        int tiles;
    };
    // The table holds pointers read from the page at this moment, so it can only be built after
    // the page has been opened and filled.
    const Case cases[] = {
        {"daily deals", page->p_dailyProductCategory(), 1},
        {"special: the skin marked special", page->p_specialProductCategory(), 1},
        {"new: the character marked new", page->p_newProductCategory(), 1},
        {"characters on sale", page->p_saleCharacterCategory(), 1},
        {"skins on sale", page->p_saleSkinCategory(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        ASSERT_NE(c.shown, nullptr);
        EXPECT_TRUE(Shown(c.shown));
        EXPECT_EQ(ShownTiles(c.shown), c.tiles);
    }
    EXPECT_TRUE(page->p_saleCharacterCategory()->p_timer()->ActiveSelf()) << "its promotion ends";
    EXPECT_FALSE(page->p_saleSkinCategory()->p_timer()->ActiveSelf()) << "its promotion has no end";
    EXPECT_TRUE(page->p_dailyProductCategory()->p_timer()->ActiveSelf()) << "the daily reset";

    // In the table: carousel, daily, special, new, character sale, skin sale.
    const std::vector<const ZuUIL_ShopCategoryItem*> order = {
        page->p_shopBannerViewer(),     page->p_dailyProductCategory(), page->p_specialProductCategory(),
        page->p_newProductCategory(),   page->p_saleCharacterCategory(), page->p_saleSkinCategory()};
    // Compares each block with the one before it: six blocks give five comparisons. The sibling
    // index decides the place in the table, so this checks the order on screen and not the order
    // in which the page made its blocks.
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(order[i - 1]->gameObject()->transform()->GetSiblingIndex(),
                  order[i]->gameObject()->transform()->GetSiblingIndex())
            << i;
}

TEST_F(ShopPagesTest, TheRecommendPageLeavesOutWhatIsNotOnOfferAndItsBlocksWhenRefilled) {
    // Only daily products a daily page sells; a special marker outside its period.
    UserDailyProduct skinDeal;
    // An ordinary daily deal except for its goods type, which is a character skin. It is added to
    // a copy of the current list and the whole list is handed back, so the roster's own deal stays
    // and the page has one to keep and one to drop.
    skinDeal.productId = "daily_skin";
    skinDeal.buyGoodsType = GoodsType::CHARACTER_SKIN;
    std::vector<UserDailyProduct> deals = ZuProductManager::Instance().GetDailyProductList();
    deals.push_back(skinDeal);
    ZuProductManager::Instance().UpdateDailyProductList(deals);
    // The markers are changed in place, through references. This has to happen before the shop is
    // opened: had the page been filled once with the marker in its period, the block would exist
    // and be hidden, and the null check below would fail.
    for (NewProduct& marker : ZuProductManager::Instance().newProducts)
        if (marker.type == NewProductType::SPECIAL) marker.endDtm = pf::DateTime::Now().AddDays(-1);
    ZuUIL_Shop* shop = Open(PagePart::L_Shop_Recommend);
    ZuUIL_ShopPart_Recommend* page = shop->p_partRecommend();
    EXPECT_EQ(ShownTiles(page->p_dailyProductCategory()), 1) << "the skin deal is no daily shop goods";
    EXPECT_EQ(page->p_specialProductCategory(), nullptr) << "never within its period: no block made";
    EXPECT_TRUE(Shown(page->p_saleCharacterCategory())) << "the sales are filled all the same";
    EXPECT_TRUE(Shown(page->p_saleSkinCategory()));

    // The marker's period comes back: its block, made last, takes its place before the new and sale blocks.
    for (NewProduct& marker : ZuProductManager::Instance().newProducts)
        if (marker.type == NewProductType::SPECIAL) marker.endDtm = pf::DateTime::Now().AddDays(1);
    // Refills from the state in the manager without asking the server, which would bring back the
    // roster's own markers and promotions.
    page->SetData();
    ASSERT_NE(page->p_specialProductCategory(), nullptr);
    const auto place = [](const ZuUIL_ShopCategoryItem* block) {
        return block->gameObject()->transform()->GetSiblingIndex();
    };
    // The special block is younger than its neighbours, so these comparisons fail if blocks are
    // left in the order they were created. Together they fix the chain daily, special, new,
    // character sale.
    EXPECT_LT(place(page->p_dailyProductCategory()), place(page->p_specialProductCategory()));
    EXPECT_LT(place(page->p_specialProductCategory()), place(page->p_newProductCategory()));
    EXPECT_LT(place(page->p_newProductCategory()), place(page->p_saleCharacterCategory()));

    // The skin's promotion ended: the refill leaves the skin sale block out.
    std::erase_if(ZuProductManager::Instance().promotions,
                  [](const Promotion& p) { return p.productId == "shop_skin_00202"; });
    // The block was made at the first fill and still exists, so this refill has to hide it and not
    // merely refrain from making it.
    page->SetData();
    EXPECT_FALSE(Shown(page->p_saleSkinCategory())) << "no block shows what is no longer on sale";
    EXPECT_TRUE(Shown(page->p_saleCharacterCategory()));
}

TEST_F(ShopPagesTest, ThePackagePageListsPromotedPacksByTheirEndAndThePacksAlwaysOnSale) {
    ZuUIL_Shop* shop = Open(PagePart::L_Shop_Package);
    ZuUIL_ShopPart_Package* page = shop->p_partPackage();
    ASSERT_NE(page->p_limitedCategoryItem(), nullptr);
    ASSERT_NE(page->p_normalCategoryItem(), nullptr);
    EXPECT_EQ(ShownTiles(page->p_limitedCategoryItem()), 2) << "the fox pack has no promotion: not listed";
    EXPECT_EQ(ShownTiles(page->p_normalCategoryItem()), 3);

    // The fox's promotion without an end lists it, ending at the time of the fill.
    Promotion fox("pack_league_fox");
    // Only the ids are set. The end is left unset, which is the case under test: such a promotion
    // still lists its pack and sorts as if it ended now.
    fox.promotionId = 99;
    ZuProductManager::Instance().promotions.push_back(fox);
    // Copied out before the erase below removes the entry it was read from. The copy gets a new
    // end and goes back to the end of the list.
    Promotion elephant = *ZuProductManager::Instance().GetPromotion("shop_pack_elephant");
    std::erase_if(ZuProductManager::Instance().promotions,
                  [](const Promotion& p) { return p.productId == "shop_pack_elephant"; });
    elephant.endDtm = pf::DateTime::Now().AddDays(1);
    // The manager's list now has the skin pack before the fox and the fox before the elephant. The
    // expected order is fox, elephant, skin pack, so a page that keeps the list's order fails.
    ZuProductManager::Instance().promotions.push_back(elephant);
    page->SetData();
    ASSERT_EQ(ShownTiles(page->p_limitedCategoryItem()), 3);
    // The block sorts by the end: the fox (now) before the elephant (tomorrow) before the skin pack (2100).
    const auto& tiles = page->p_limitedCategoryItem()->p_shopItemList();
    // Takes the text of each tile in the list, including any inactive one, so the comparison with
    // three names also shows that no spare tile is left over.
    std::vector<std::string> names;
    for (const auto& tile : tiles) {
        auto* label = ZuObjectFinder::FindChild(tile->gameObject(), "Label_Name")->GetComponent<pf::ui::Label>();
        names.push_back(label->Text());
    }
    // The expected names are looked up in the client's product table by pack name and not written
    // out, so the test checks which pack a tile shows and not its wording.
    const ProductDB* table = GameDB::product();
    EXPECT_EQ(names, (std::vector<std::string>{table->FindPackData("LEAGUE_UP_FOX")->GetName(),
                                               table->FindPackData("LEAGUE_UP_ELEPHANT")->GetName(),
                                               table->FindPackData("ZIVIDU_ACTUATION_PACK_01")->GetName()}));

    // Left for another tab, its blocks hide.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, PagePart::L_Shop_Potential);
    EXPECT_FALSE(Shown(page->p_limitedCategoryItem()));
    EXPECT_FALSE(Shown(page->p_normalCategoryItem()));
}

// The two counts together show where the findbread rule applies: it removes a tile from the normal
// block and none from the team block. If the rule were applied to both, the team count would drop
// below 2.
TEST_F(ShopPagesTest, ThePotentialPageSortsTeamPotentialsApartAndNeverSellsFindbread) {
    ZuUIL_Shop* shop = Open(PagePart::L_Shop_Potential);
    ZuUIL_ShopPart_Potential* page = shop->p_partPotential();
    ASSERT_NE(page->p_normalPotentialCategory(), nullptr);
    ASSERT_NE(page->p_teamPotentialCategory(), nullptr);
    EXPECT_EQ(ShownTiles(page->p_normalPotentialCategory()), 1) << "acceleration; findbread is not sold";
    EXPECT_EQ(ShownTiles(page->p_teamPotentialCategory()), 2)
        << "a team potential is listed whatever its specialty, findbread's included";
}

TEST_F(ShopPagesTest, TheGoldAndItemTabsShowTheNoticeEachTimeAndNoBlockOfAnotherPage) {
    ZuUIL_Shop* shop = Open(PagePart::L_Shop_Recommend);
    ZuUIL_ShopPart_Recommend* recommend = shop->p_partRecommend();
    // The recommend tab in the middle shows its blocks again, so that the next tab has something
    // to hide. The second IAP visit shows that the notice is not given just once. The notice count
    // runs 1 at IAP, unchanged at recommend, 2 at item and 3 at the last IAP.
    const std::vector<PagePart> tabs = {PagePart::L_Shop_IAP, PagePart::L_Shop_Recommend, PagePart::L_Shop_Item, PagePart::L_Shop_IAP};
    int notices = 0;
    for (PagePart tab : tabs) {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, tab);
        engine.Step(0.02f);
        if (tab == PagePart::L_Shop_Recommend) {
            EXPECT_TRUE(Shown(recommend->p_dailyProductCategory()));
            continue;
        }
        // The expected count goes up by one for each notice tab, so both a missing notice and a
        // doubled one fail here.
        EXPECT_EQ(NoticesShown(), ++notices) << static_cast<int>(tab);
        for (const auto& block : recommend->p_categoryList()) EXPECT_FALSE(Shown(block.Get()));
    }
    // The notice reads in the player's language: no other column repeats the Korean text.
    const std::string korean = dwtest::ShippedGameText("try_to_pay_IAP_popup_shop");
    // Without a Korean text the comparisons below would hold for any text that is present and
    // would prove nothing, so the test stops here.
    ASSERT_FALSE(korean.empty());
    for (int language = 2; language <= 15; ++language) {
        const std::string text = dwtest::ShippedGameText("try_to_pay_IAP_popup_shop", language);
        EXPECT_FALSE(text.empty()) << language;
        EXPECT_NE(text, korean) << language;
    }
}

// ---------------------------------------------------------------- the skin page

TEST_F(ShopPagesTest, EachSkinFilterChoosesAndSortsItsSkins) {
    ZuUIL_Shop* shop = Open(PagePart::L_Shop_Skin);
    ZuUIL_ShopPart_Skin* page = shop->p_partSkin();
    EXPECT_EQ(page->p_selectedFilter(), SkinFilter::ALL) << "chosen at once";
    // This cached list holds gem skins only, so 202 is missing from it. The SALE case below
    // nevertheless expects 202, which means that filter has to draw on more than this list.
    EXPECT_EQ(SkinCodes(page->p_cacheAllGemSkinList()), (SkinCodeList{102, 103, 4202}))
        << "the default skin has no product, the Rurad skin sells for gold";
    struct Case {
        SkinFilter filter;
        SkinCodeList codes;
        const char* why;
    };
    // For ALL, holding the character is compared before holding the skin. Zividu is held, so 102
    // and 103 precede Eva's 4202; between them 102 is not owned and goes before 103, which is.
    // SALE stands last on purpose of the checks after the loop, which expect its skin and its
    // filter still to be in place.
    const Case cases[] = {
        {SkinFilter::ALL, {102, 103, 4202},
         "owned characters' skins first, then the unowned skin first; Eva is not held"},
        {SkinFilter::BUY, {102}, "an owned character's unowned skin whose parent skin is held"},
        {SkinFilter::OWN, {103}, "the owned skin the shop sells, never the default one"},
        {SkinFilter::SALE, {202}, "a skin on sale, even one sold for gold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The filter is passed wrapped together with its enumeration, the form the combo box item
        // takes. The chosen list and the number of entries in the scroll view are both checked, so
        // a filter that changes one without the other fails.
        page->SelectComboBoxItem(dw::EnumObject::Make(c.filter));
        EXPECT_EQ(page->p_selectedFilter(), c.filter);
        EXPECT_EQ(SkinCodes(page->p_filteredSkinList()), c.codes);
        EXPECT_EQ(shop->p_wrapScrollView()->EntryCount(), static_cast<int>(c.codes.size()));
    }
    // The loop ended on SALE, so the first card must show skin 202. This checks the card's
    // content, where the entry count above would also be right with cards still showing an earlier
    // filter.
    const auto cards = shop->p_wrapScrollView()->GetItemList<ZuUIL_ShopItem>(true);
    ASSERT_TRUE(cards && !cards->empty());
    EXPECT_EQ((*cards)[0]->p_goodsName()->Text(), CharacterDB::GetSkinName(202));

    // A value of another enumeration changes nothing.
    page->SelectComboBoxItem(dw::EnumObject::Make(ZuE_VoicePackFilteringType::ALL));
    // Both enumerations have an ALL value. The filter staying at SALE shows that the page looks at
    // the value's type and not just at its name.
    EXPECT_EQ(page->p_selectedFilter(), SkinFilter::SALE);
    EXPECT_EQ(SkinCodes(page->p_filteredSkinList()), (SkinCodeList{202}));
}

TEST_F(ShopPagesTest, TheOwnFilterListsOwnedSkinsOfEveryGrade) {
    // Owned: the default skin, a Rare and an Uncommon skin of the shop.
    std::vector<CharacterSkin>& mine = *ZuPlayerInfo::Get().p_characterSkins;
    for (CharacterSkin& skin : mine)
        if (skin.characterSkinType == 103) skin.owned = true;
    // Skin 102 is not owned in the roster, so it gets an entry of its own. It is appended behind
    // 103 but expected in front of it, which shows that the result does not follow the order of
    // the player's list.
    CharacterSkin rare;
    rare.characterClass = 1;
    rare.characterSkinType = 102;
    rare.owned = true;
    mine.push_back(rare);
    ZuUIL_Shop* shop = Open(PagePart::L_Shop_Skin);
    shop->p_partSkin()->SelectComboBoxItem(dw::EnumObject::Make(SkinFilter::OWN));
    EXPECT_EQ(SkinCodes(shop->p_partSkin()->p_filteredSkinList()), (SkinCodeList{102, 103}));
}

TEST_F(ShopPagesTest, ASkinBoughtUnderBuyLeavesTheListAtTheRefillWhichKeepsTheFilter) {
    ZuUIL_Shop* shop = Open(PagePart::L_Shop_Skin);
    ZuUIL_ShopPart_Skin* page = shop->p_partSkin();
    page->SelectComboBoxItem(dw::EnumObject::Make(SkinFilter::BUY));
    ASSERT_EQ(SkinCodes(page->p_filteredSkinList()), (SkinCodeList{102}));
    Buy("shop_skin_00102");
    // Buy returns when the purchase calls back, while the refill needs another reply from the
    // server. The list is therefore polled until it is empty and not checked straight away.
    ASSERT_TRUE(StepUntil([&] { return page->p_filteredSkinList().empty(); }))
        << "the skin list was asked for again and the filter applied again";
    EXPECT_EQ(page->p_selectedFilter(), SkinFilter::BUY);

    // Shown again, the page starts with every skin.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, PagePart::L_Shop_Recommend);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, PagePart::L_Shop_Skin);
    // Only a refill keeps the filter; showing the page again sets it back to ALL. Skin 4202 is now
    // the one skin not owned and still comes last, because its character is not held and that is
    // compared first.
    EXPECT_EQ(page->p_selectedFilter(), SkinFilter::ALL);
    EXPECT_EQ(SkinCodes(page->p_filteredSkinList()), (SkinCodeList{102, 103, 4202}))
        << "both Zividu skins owned now: by skin code";
}

// ---------------------------------------------------------------- the voice pack page

TEST_F(ShopPagesTest, EachVoicePackFilterChoosesAndSortsItsPacks) {
    using VoiceFilter = ZuE_VoicePackFilteringType;
    ZuUIL_Shop* shop = Open(PagePart::L_Shop_VoicePack);
    ZuUIL_ShopPart_VoicePack* page = shop->p_partVoicePack();
    EXPECT_EQ(ProductIds(page->p_voicePackList()), (PageIds{"shop_voice_00102", "shop_voice_04202"}));
    EXPECT_EQ(page->p_selectedFilter(), VoiceFilter::ALL) << "chosen at once";
    // The held field lists goods sub types, not product ids: holding Voice_00102 means the pack
    // sold as shop_voice_00102 is held.
    struct Case {
        std::vector<std::string> held;
        VoiceFilter filter;
        PageIds ids;
        const char* why;
    };
    // The sort differs from the skin page: a pack not held comes first even when its character is
    // not held. With Voice_00102 held, Eva's pack therefore moves in front, and without it the
    // held character decides. Voice_Unsold has no product in the shop, so no case expects to see
    // it listed.
    const std::vector<Case> cases = {
        {{}, VoiceFilter::ALL, {"shop_voice_00102", "shop_voice_04202"}, "the owned character's pack first"},
        {{}, VoiceFilter::BUY, {"shop_voice_00102"}, "an owned character's pack not yet held"},
        {{}, VoiceFilter::OWN, {}, "nothing held"},
        {{"Voice_00102", "Voice_Unsold"}, VoiceFilter::ALL, {"shop_voice_04202", "shop_voice_00102"},
         "a pack not held first, before the owned character's"},
        {{"Voice_00102", "Voice_Unsold"}, VoiceFilter::BUY, {}, "Eva is not held"},
        {{"Voice_00102", "Voice_Unsold"}, VoiceFilter::OWN, {"shop_voice_00102"}, "held packs the shop sells"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<InvenGoods> held;
        for (const auto& sub : c.held) held.emplace_back(GoodsType::CHARACTER_VOICE, sub, 1);
        // The held goods are replaced as a whole, so a case does not inherit packs from the one
        // before it.
        ZuPlayerInfo::Get().p_invenManager->Replace(held);
        page->OnRefresh(); // the held packs again, the shown filter again
        page->SelectComboBoxItem(dw::EnumObject::Make(c.filter));
        EXPECT_EQ(ProductIds(page->p_filteredVoicePackList()), c.ids);
        // The second refresh comes after the selection and shows that the filter is applied again
        // and not put back to ALL.
        page->OnRefresh();
        EXPECT_EQ(page->p_selectedFilter(), c.filter) << "a refresh keeps the filter";
        EXPECT_EQ(ProductIds(page->p_filteredVoicePackList()), c.ids);
    }
    page->SelectComboBoxItem(dw::EnumObject::Make(SkinFilter::ALL));
    EXPECT_EQ(page->p_selectedFilter(), VoiceFilter::OWN) << "a skin filter is not the page's";
}

// ---------------------------------------------------------------- refills

TEST_F(ShopPagesTest, ABuyOnTheRecommendPageRefillsItFromTheServer) {
    ZuUIL_Shop* shop = Open(PagePart::L_Shop_Recommend);
    // The pointer is kept across the refill, so the test also needs the page to fill the same
    // viewer again. Position 3 is the beginners pack, as the line below makes sure.
    ZuUIL_ShopBannerViewer* viewer = shop->p_partRecommend()->p_shopBannerViewer();
    ASSERT_EQ(Banners(viewer)[3], ProductName::BEGINNERS_PACK);
    ASSERT_FALSE(viewer->p_infoList()[3].isPurchased);
    Buy("shop_pack_beginners");
    // The size is checked first because the list may be short while it is being refilled; position
    // 3 is read only once all five banners are there.
    ASSERT_TRUE(StepUntil([&] { return viewer->p_infoList().size() == 5 && viewer->p_infoList()[3].isPurchased; }))
        << "the page read the products again and refilled";
}

// ---------------------------------------------------------------- the random DNA deal

class RandomDnaDealTest : public ShopPagesTest {
protected:
    // Runs on top of the shop fixture, which has already read the normal roster. The signature
    // table is set, the server is switched to the DNA deal and the shop state is read a second
    // time; without that second read the page would still be filled with the earlier deals.
    void SetUp() override {
        ShopPagesTest::SetUp();
        SignatureDB::Model model;
        int code = 1;
        // Three growth types get a row, with codes 1 to 3. D_GROWTH has none, and the last test
        // relies on that for a signature the table does not know.
        for (auto type : {ZuScript::GameDB::ZuE_SignatureType::A_GROWTH, ZuScript::GameDB::ZuE_SignatureType::B_GROWTH,
                          ZuScript::GameDB::ZuE_SignatureType::C_GROWTH}) {
            SignatureData row;
            row.code = code++;
            row.characterClass = 1;
            row.signatureType = type;
            // Builds the sub type a deal carries, such as Zividu-A_GROWTH, from the enumeration's
            // own name table, so the rows match the deals by text.
            row.goodsSubType = "Zividu-" + PfEnumTable(type).ToString(type);
            model.signatureList.push_back(row);
        }
        GameDB::set_signature(std::make_shared<SignatureDB>(model));
        dwtest::DevControl(*server, "/_dev/store/scenario",
                           R"({"userNum": )" + std::to_string(userNum) + R"(, "roster": "shop", "daily": "dna"})");
        ReadShopState();
        shop = Open(PagePart::L_Shop_Recommend);
        ASSERT_NE(shop, nullptr);
        popup = ZuUIPopupManager::Instance().p_shopRandomPurchase();
        ASSERT_NE(popup, nullptr);
    }

    // Recognises the DNA deal by its active reroll tag and not by position. Tiles of another class
    // and inactive ones are skipped, and null is returned when no tile fits. Call it again after a
    // refill instead of keeping the result, since the deal may then be shown by another tile.
    ZuUIL_ShopItem* DnaTile() {
        for (const auto& item : shop->p_partRecommend()->p_dailyProductCategory()->p_shopItemList()) {
            auto* tile = dynamic_cast<ZuUIL_ShopItem*>(item.Get());
            if (tile && tile->gameObject()->ActiveSelf() && tile->p_reRollTag() && tile->p_reRollTag()->ActiveSelf())
                return tile;
        }
        return nullptr;
    }
    static void Tap(pf::SceneObject* object) {
        // A null object and an object without a button both end in the assertion below, so a child
        // name that is not found fails the test at the tap.
        auto* button = object ? object->GetComponent<ZuUIButton>() : nullptr;
        ASSERT_NE(button, nullptr);
        button->_time = pf::DateTime::MinValue; // taps of a test come faster than the double-tap guard
        button->OnClick();
    }
    void TapChild(const char* name) { Tap(ZuObjectFinder::FindChild(popup->gameObject(), name)); }
    // A popup that is fading out counts as closed although its object is still active. Checks of
    // the object itself have to call Settle first.
    bool PopupOpen() const { return popup->gameObject()->ActiveSelf() && !popup->p_isClosing(); }
    // The fades run on the game clock.
    void Settle() {
        // Twenty frames of 0.02 seconds make 0.4 seconds of game time, after which the tests
        // expect the popup's object to be inactive.
        for (int i = 0; i < 20; ++i) engine.Step(0.02f);
    }
    // Matches by prefix, so the caller has to end the user number with a slash: without it, user 1
    // would also count the requests of user 12.
    int RequestsTo(const std::string& prefix) { return shoptest::RequestsTo(*server, prefix, shoptest::PathMatch::Prefix); }
    // This user's rerolls and purchase requests as the server counted them.
    int Rerolls() { return RequestsTo("/dailyProduct/reroll/" + std::to_string(userNum) + "/"); }
    // Asks the server for its own count of purchase requests, so an attempt stopped in the client
    // does not show up here.
    std::int64_t Purchases() {
        return pf::JsonValue::Parse(
                   dwtest::DevControl(*server, "/_dev/store/state?userNum=" + std::to_string(userNum)))
            .Get("purchaseRequests")
            .AsInt64();
    }
    static std::string SignatureName(const char* type) { return GoodsTexts::GetSignatureName("Zividu", type); }

    ZuUIL_Shop* shop = nullptr;
    ZuUIL_Shop_RandomPurchasePopup* popup = nullptr;
};

// The DNA tile opens its own popup: the signature, the rerolls used and the
// gem price; buying closes it at once, also when the purchase is then
// refused for want of gems, and nothing reaches the server.
TEST_F(RandomDnaDealTest, TheDnaTileOpensThePopupWhoseBuyClosesItEvenWhenThePurchaseIsRefused) {
    ZuUIL_ShopItem* tile = DnaTile();
    ASSERT_NE(tile, nullptr);
    Tap(tile->gameObject());
    ASSERT_TRUE(PopupOpen());
    ASSERT_TRUE(popup->p_bindDailyProduct().has_value());
    EXPECT_EQ(popup->p_bindDailyProduct()->buySubType, "Zividu-A_GROWTH");
    // The label reads rerolls used over rerolls allowed, so a deal not yet drawn again starts at 0
    // of 3.
    EXPECT_EQ(popup->p_reRollLabel()->Text(), "0 / 3");
    EXPECT_EQ(popup->p_priceLabel()->Text(), "120");
    EXPECT_EQ(popup->p_assetSprite()->SpriteName(), "Common_Icon_Gem");
    EXPECT_EQ(popup->p_descLabel()->Text(),
              LocalizationDB::StringFormat(ZuUIL_Shop_RandomPurchasePopup::DESC_KEY,
                                           popup->p_bindDailyProduct()->GetLocalizationName()));

    // The record may already hold boxes from opening the shop, so the shortage box is recognised
    // by growth over this count.
    const std::size_t boxes = box->shown.size();
    TapChild("Button_Purchase");
    Settle();
    EXPECT_FALSE(popup->gameObject()->ActiveSelf()) << "closed without waiting for the purchase";
    EXPECT_GT(box->shown.size(), boxes) << "the 50 gems held do not cover 120: the shortage box";
    EXPECT_EQ(Purchases(), 0);
}

// Each reroll fills the popup in place from the reply and refills the
// recommend page; at 3 of 3 the button sends nothing; the last, free draw
// shows the free text without a currency icon and is still bought through
// the purchase flow.
TEST_F(RandomDnaDealTest, RerollsFillThePopupAndThePageUpToTheLimitAndAFreeDealIsStillBought) {
    Tap(DnaTile()->gameObject());
    ASSERT_TRUE(PopupOpen());
    // One row for each reroll, in the order the server deals them. A null price marks a free draw,
    // whose label is compared with the localized free text instead of a number.
    const struct {
        const char* type;
        const char* count;
        const char* price;
        const char* icon;
    } draws[] = {
        {"B_GROWTH", "1 / 3", nullptr, ""},
        {"C_GROWTH", "2 / 3", "150", "Common_Icon_Gem"},
        {"B_GROWTH", "3 / 3", nullptr, ""},
    };
    for (const auto& draw : draws) {
        SCOPED_TRACE(draw.count);
        TapChild("ReRoll");
        // The count is the field to wait for because it differs for each draw; the signature does
        // not, as B_GROWTH comes up at both the first and the third.
        ASSERT_TRUE(StepUntil([&] { return popup->p_reRollLabel()->Text() == draw.count; }));
        EXPECT_TRUE(PopupOpen()) << "filled in place";
        EXPECT_EQ(popup->p_bindDailyProduct()->buySubType, std::string("Zividu-") + draw.type);
        EXPECT_EQ(popup->p_priceLabel()->Text(), draw.price ? draw.price : LocalizationDB::Dynamic("무료"));
        EXPECT_EQ(popup->p_assetSprite()->SpriteName(), draw.icon);
        // Looked up anew on each turn because the reroll has refilled the page's daily block.
        ZuUIL_ShopItem* tile = DnaTile();
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->p_goodsDesc()->Text(), SignatureName(draw.type)) << "the page's daily block follows";
    }
    EXPECT_EQ(Rerolls(), 3);
    TapChild("ReRoll");
    Settle();
    EXPECT_EQ(Rerolls(), 3) << "3 of 3: nothing is sent";
    EXPECT_EQ(popup->p_reRollLabel()->Text(), "3 / 3");

    TapChild("Button_Purchase");
    // Checked without Settle: the popup has to be closing as soon as the button is tapped, before
    // any reply to the purchase.
    EXPECT_FALSE(PopupOpen());
    // The purchase runs on after the popup has closed, so the server's history is polled until its
    // latest entry is the deal.
    ASSERT_TRUE(StepUntil([&] {
        const pf::JsonValue history =
            pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/store/state?userNum=" + std::to_string(userNum)))
                .Get("history");
        // The size is tested first, since an empty history has no last entry to read.
        return history.Size() > 0 && history.At(history.Size() - 1).Get("pid").AsString() == "daily_dna";
    })) << "the free deal is bought through the purchase flow";
}

// What the popup cannot show closes it: data of another kind, a deal whose
// signature the table does not know; the buttons of a popup never filled
// do nothing.
TEST_F(RandomDnaDealTest, DataThePopupCannotShowClosesIt) {
    // Product id and goods type are those of a real DNA deal, so the unknown signature is the one
    // thing that can make the popup refuse it.
    UserDailyProduct unknown;
    unknown.productId = "daily_dna";
    unknown.buyGoodsType = GoodsType::DNA;
    unknown.buySubType = "Zividu-D_GROWTH";
    // The first value is a string holding a valid product id. It is refused for its type, not its
    // content, because the popup takes a daily product and does not look one up by id.
    for (const std::any& data : {std::any(std::string("daily_dna")), std::any(unknown)}) {
        popup->SetData(data);
        Settle();
        EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    }
    EXPECT_FALSE(popup->p_bindDailyProduct().has_value());
    // The handlers are called directly because the popup is closed and its buttons cannot be
    // tapped by a player. With no deal bound they must return without sending, so both server
    // counts stay where they were.
    const int before = Rerolls();
    popup->OnClickReRollButton();
    popup->OnClickPurchaseButton();
    Settle();
    EXPECT_EQ(Rerolls(), before);
    EXPECT_EQ(Purchases(), 0);
}

} // namespace
