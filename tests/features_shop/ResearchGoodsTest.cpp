// The research room's goods: the goods cell's ownership, price and labels for
// products and draw goods and what a tap opens; the preview's goods group and
// its reused cells; the mileage and credit shop's filter and order; the draw
// information popup's chances and bands; the preview's grouping by kind; and
// a draw no longer on sale.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/CharacterCollection.h"
#include "data/records/OwnedGoods.h"
#include "data/records/ProductTableRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/ZuUIL_Purchase_Popup.h"
#include "features/shop/research/ZuUIL_Technology.h"
#include "features/shop/research/ZuUIL_Technology_GachaInfo.h"
#include "features/shop/research/ZuUIL_Technology_Item.h"
#include "features/shop/research/ZuUIL_Technology_MileageAndCredit.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::CharacterSkin;
using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Duskwarden::Model::Product;
using Duskwarden::Model::PurchaseMethod;
using Duskwarden::Model::RouletteGoods;
using Duskwarden::Model::RouletteGoodsGradeData;
using Duskwarden::Model::ZuE_GachaAppearanceGrade;
using Duskwarden::Model::ZuE_ROULETTE_TYPE;
using State = ZuUIL_Technology_Item::State;

std::string Text(const pf::ui::Label* label) { return label ? label->Text() : std::string("<none>"); }
// Looks through the parents as well: a widget that is active itself under a hidden parent counts
// as not shown, and so does a null one.
bool Shown(const pf::Component* widget) { return widget && widget->gameObject()->ActiveInHierarchy(); }

// The shops' products, a one-card gem season draw whose probability list is
// `pmf` (the table keeps only lists whose drawn chances sum to 1), and the
// grade rows.
std::shared_ptr<ProductDB> Table(const std::string& pmf) {
    // `pmf` is pasted in as JSON text and must be a whole array, if only "[]". The products stand
    // out of id order, so the shop tests can tell sorting from table order. In `gs` the number
    // before the dash is the goods kind and the rest its sub type, as in 4-10102 for character
    // skin 10102. The season draw runs from the epoch to the start of 2100.
    return std::make_shared<ProductDB>(pf::FromJson<ProductDB::Model>(
        R"({"products":[)"
        R"({"pid":"season_1","pm":3,"pri":150,"gs":{"c":"15-SEASON_ROULETTE","a":1}},)"
        R"({"pid":"c_skin_b","pm":6,"pri":300,"gs":{"c":"4-10102","a":1}},)"
        R"({"pid":"c_live_a","pm":6,"pri":900,"gs":{"c":"5-10103","a":1}},)"
        R"({"pid":"c_skin_a","pm":6,"pri":300,"gs":{"c":"4-10104","a":1}},)"
        R"({"pid":"m_emo_2","pm":7,"pri":50,"gs":{"c":"21-302","a":1}},)"
        R"({"pid":"m_skin_1","pm":7,"pri":80,"gs":{"c":"4-10105","a":1}},)"
        R"({"pid":"m_emo_1","pm":7,"pri":50,"gs":{"c":"21-301","a":1}},)"
        R"({"pid":"m_ticket","pm":7,"pri":20,"gs":{"c":"12-VOTE","a":1}}],)"
        R"("roulettes":[{"t":"SEASON_ROULETTE","sd":0,"ed":4102444800000,"pmf":)" +
        pmf +
        R"(}],"rouletteGrades":[{"grd":"D","crd":1},{"grd":"C","crd":2},{"grd":"B","crd":3},)"
        R"({"grd":"A","crd":50},{"grd":"S","crd":100},{"grd":"SS","crd":200}]})"));
}

// One element of the `pmf` array. Entry("21-301", "B", 0.05) gives a key with code 21-301, amount
// 1 and grade B, and the value 0.05. The entry's own credit is 0, so the credits a popup is
// expected to show must come from the table's rouletteGrades rows.
std::string Entry(const std::string& code, const char* grade, double ratio, bool limited = false) {
    return R"({"key":{"c":")" + code + R"(","a":1,"rgg":{"grd":")" + grade + R"(","crd":0},"slm":)" +
           (limited ? "true" : "false") + R"(},"value":)" + pf::ToJson(ratio) + "}";
}

RouletteGoods Drawn(GoodsType type, const std::string& sub, const char* grade = "B", bool limited = false) {
    return RouletteGoods(type, sub, 1, RouletteGoodsGradeData{grade, 0}, limited);
}

class ResearchGoodsTest : public ::testing::Test {
protected:
    // Templates can be loaded and screens made only once RegisterUi and RegisterFeaturesShop have
    // run. The box is set after the screens exist, so later messages reach the recording one.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterFeaturesShop();
        // The lists' item templates, as the resource manager hands them out.
        dwtest::LoadTemplateAssetsFromRegistry();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        ZuPlayerInfo::Create().Initialize({}, {});
        UseTable("[]");
    }
    void TearDown() override {
        ZuProductManager::Instance().SetAvailableProductList({});
        GameDB::Clear();
        ZuPlayerInfo::Clear();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
    }
    // An empty `onSale` means all eight products, not none. A test that wants a shop with nothing
    // to sell therefore names a product that shop does not carry, such as season_1 for the credit
    // shop.
    void UseTable(const std::string& pmf, std::vector<std::string> onSale = {}) {
        GameDB::set_product(Table(pmf));
        if (onSale.empty())
            onSale = {"season_1", "c_skin_b", "c_live_a", "c_skin_a", "m_emo_2", "m_skin_1", "m_emo_1", "m_ticket"};
        ZuProductManager::Instance().SetAvailableProductList(onSale);
    }
    ZuUIL_Technology* Room() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::L_Technology_Mileage);
        return ZuUIManager::Instance().p_technologyUI();
    }
    // Each call makes a fresh cell outside of any list, so Init is called here, ahead of the first
    // SetData. Returns null if the template or its component is missing.
    ZuUIL_Technology_Item* Cell() {
        pf::SceneObject* object = dwtest::InstantiateRegisteredTemplate(ZuUIL_Technology_Item::TEMPLATE_NAME);
        auto* cell = object ? object->GetComponent<ZuUIL_Technology_Item>() : nullptr;
        if (cell) cell->Init();
        return cell;
    }
    // The id must be in the current table. The product is copied, so it stays valid when UseTable
    // swaps the table.
    static Product ProductOf(const std::string& id) { return *GameDB::product()->Find(id); }

    // Declared ahead of the time zone, so the engine it holds is up first and goes down last.
    dw::test::CapturedLog log; // holds the engine
    pf::ScopedLocalTimeZone zone{pf::TimeZone::Kst()};
    dwtest::RecordingMessageBox* box = nullptr;
};

// ---------------------------------------------------------------- the goods cell

TEST_F(ResearchGoodsTest, AProductCellShowsItsPriceOrThatThePlayerOwnsIt) {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    auto skin = [](int code, bool owned, bool live) {
        CharacterSkin s;
        s.characterSkinType = code;
        s.owned = owned;
        s.activeLive2D = live;
        return s;
    };
    // The three skins separate the two flags: 10102 and 10103 are owned without an active Live2D,
    // 10104 has an active Live2D without being owned. None has both.
    player->p_characterSkins = std::vector<CharacterSkin>{skin(10102, true, false), skin(10103, true, false),
                                                          skin(10104, false, true)};
    player->p_invenManager->Update(InvenGoods(GoodsType::EMOTICON, "301", 1), false);

    struct Case {
        Product product;
        State state;
    };
    auto made = [](GoodsType type, const char* sub) {
        Product product("p", Goods(type, sub, 1));
        product.purchaseMethod = PurchaseMethod::CREDIT;
        product.price = 300;
        return product;
    };
    // Ownership depends on the goods kind: a character skin needs `owned`, a Live2D skin is not
    // satisfied by either flag alone, a Live2D ticket looks at the active Live2D, an emoticon at
    // the inventory. The vote ticket stays for sale.
    const Case cases[] = {
        {made(GoodsType::CHARACTER_SKIN, "10102"), State::ALREADY_HAVE},
        {made(GoodsType::CHARACTER_SKIN, "10104"), State::PURCHASE_ABLE},
        {made(GoodsType::LIVE2D_SKIN, "10103"), State::PURCHASE_ABLE},   // owned, its Live2D not active
        {made(GoodsType::LIVE2D_SKIN, "10104"), State::PURCHASE_ABLE},   // active, the skin not owned
        {made(GoodsType::LIVE2D_SKIN_TICKET, "10104"), State::ALREADY_HAVE}, // active counts, owned or not
        {made(GoodsType::LIVE2D_SKIN_TICKET, "10102"), State::PURCHASE_ABLE},
        {made(GoodsType::EMOTICON, "301"), State::ALREADY_HAVE},
        {made(GoodsType::EMOTICON, "302"), State::PURCHASE_ABLE},
        {made(GoodsType::TICKET, "VOTE"), State::PURCHASE_ABLE},
    };
    // One cell takes all the rows in turn, so leftovers show: the first row hides the price icon,
    // and the second must bring it back with "300".
    ZuUIL_Technology_Item* cell = Cell();
    ASSERT_NE(cell, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.product.goods->goodsType())) + "-" + c.product.goods->subType());
        cell->SetData(std::any(c.product));
        EXPECT_EQ(cell->p_state(), c.state);
        if (c.state == State::ALREADY_HAVE) {
            EXPECT_EQ(Text(cell->p_descLabel()), LocalizationDB::Dynamic(ZuUIL_Technology_Item::OWNED_KEY));
            EXPECT_EQ(Text(cell->p_priceLabel()), "");
            EXPECT_FALSE(Shown(cell->p_priceIconSprite()));
        } else {
            EXPECT_EQ(Text(cell->p_descLabel()), "");
            EXPECT_EQ(Text(cell->p_priceLabel()), "300");
            EXPECT_TRUE(Shown(cell->p_priceIconSprite()));
            EXPECT_EQ(cell->p_priceIconSprite()->SpriteName(),
                      Duskwarden::Model::PurchaseMethodExtension::GetSpriteName(PurchaseMethod::CREDIT));
        }
    }
}

TEST_F(ResearchGoodsTest, ADrawGoodsCellNamesItsKindOfOfferAndNeverAPrice) {
    struct Case {
        RouletteGoods goods;
        const char* desc;
        bool liveTag;
    };
    // A season limit wins over the Live2D kind for the text: the limited 10103 reads as limited,
    // the unlimited one as special. The live tag follows the kind alone and is set in both.
    const Case cases[] = {
        {Drawn(GoodsType::CHARACTER_SKIN, "10102", "S", true), "기간 한정", false},
        {Drawn(GoodsType::LIVE2D_SKIN, "10103", "S", true), "기간 한정", true},
        {Drawn(GoodsType::LIVE2D_SKIN, "10103"), "특별 상품", true},
        {Drawn(GoodsType::LIVE2D_SKIN_TICKET, "10103"), "특별 상품", true},
        {Drawn(GoodsType::EMOTICON, "301"), "일반 상품", false},
    };
    ZuUIL_Technology_Item* cell = Cell();
    ASSERT_NE(cell, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desc);
        cell->SetData(std::any(c.goods));
        EXPECT_EQ(Text(cell->p_descLabel()), LocalizationDB::Dynamic(c.desc));
        EXPECT_EQ(cell->p_liveTagObj()->ActiveSelf(), c.liveTag);
        EXPECT_EQ(Text(cell->p_priceLabel()), "");
        EXPECT_FALSE(Shown(cell->p_priceIconSprite()));
        EXPECT_EQ(cell->p_state(), State::NONE);
    }
    // Other data leaves the cell as it was.
    cell->SetData(std::any(42));
    // The last draw goods are still bound: an unknown type in the std::any is ignored, without a
    // throw and without clearing the cell.
    EXPECT_TRUE(cell->p_rouletteGoods().has_value());
}

TEST_F(ResearchGoodsTest, ATapOpensThePurchasePopupExceptOnADrawsCurrency) {
    ZuUIL_Purchase_Popup* popup = ZuUIPopupManager::Instance().p_purchase();
    ASSERT_NE(popup, nullptr);
    ZuUIL_Technology_Item* cell = Cell();
    ASSERT_NE(cell, nullptr);

    // Hidden by hand before the taps, so an active popup can only come from the tap under test.
    popup->gameObject()->SetActive(false);
    cell->OnClick();
    EXPECT_FALSE(popup->gameObject()->ActiveSelf()) << "an empty cell";
    cell->SetData(std::any(Drawn(GoodsType::ASSET, "GOLD")));
    cell->OnClick();
    EXPECT_FALSE(popup->gameObject()->ActiveSelf()) << "currencies have no details";

    cell->SetData(std::any(Drawn(GoodsType::EMOTICON, "301")));
    cell->OnClick();
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->p_product().has_value()) << "the goods' details, nothing to buy";

    popup->gameObject()->SetActive(false);
    cell->SetData(std::any(ProductOf("m_emo_1")));
    cell->OnClick();
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    ASSERT_TRUE(popup->p_product().has_value());
    EXPECT_EQ(popup->p_product()->productId, "m_emo_1");
}

TEST_F(ResearchGoodsTest, APurchaseDrawsTheCellAgainAsOwned) {
    ZuUIL_Technology_Item* cell = Cell();
    ASSERT_NE(cell, nullptr);
    cell->SetData(std::any(ProductOf("m_emo_2")));
    ASSERT_EQ(cell->p_state(), State::PURCHASE_ABLE);
    // The inventory has to change before OnPurchased: the result passed in is a default one that
    // names no goods, so the cell can learn of the ownership only from the player's data.
    ZuPlayerInfo::Instance()->p_invenManager->Update(InvenGoods(GoodsType::EMOTICON, "302", 1), false);
    cell->OnPurchased(ProductApi::PurchaseResult{});
    EXPECT_EQ(cell->p_state(), State::ALREADY_HAVE);
    EXPECT_EQ(Text(cell->p_priceLabel()), "");
}

// ---------------------------------------------------------------- the goods group

TEST_F(ResearchGoodsTest, AGroupTitlesItsKindAndReusesItsCells) {
    pf::SceneObject* object = dwtest::InstantiateRegisteredTemplate(ZuUIL_Technology_Item_Group::TEMPLATE_NAME);
    auto* group = object->GetComponent<ZuUIL_Technology_Item_Group>();
    ASSERT_NE(group, nullptr);
    group->Init();
    using Group = ZuUIL_Technology_Item_Group::GroupData;
    // Sub types count up from 300, so goods(3) gives 300, 301 and 302, and the position of a cell
    // tells which goods it must hold.
    auto goods = [](int n) {
        std::vector<RouletteGoods> list;
        for (int i = 0; i < n; ++i) list.push_back(Drawn(GoodsType::EMOTICON, std::to_string(300 + i)));
        return list;
    };

    group->SetData(std::any(Group{ZuE_ROULETTE_TYPE::SEASON_ROULETTE, GoodsType::EMOTICON, goods(5)}));
    ASSERT_EQ(group->p_itemList().size(), 5u);
    // Five goods, then three: the group keeps its five cells, binds the first three anew and
    // switches off the two at the end.
    group->SetData(std::any(Group{ZuE_ROULETTE_TYPE::SEASON_ROULETTE, GoodsType::EMOTICON, goods(3)}));
    ASSERT_EQ(group->p_itemList().size(), 5u) << "never destroyed";
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ZuUIL_Technology_Item* cell = group->p_itemList()[i].Get();
        EXPECT_EQ(cell->gameObject()->ActiveSelf(), i < 3);
        if (i < 3) {
            EXPECT_EQ(cell->p_rouletteGoods()->subType(), std::to_string(300 + i));
        }
    }

    struct Case {
        GoodsType kind;
        ZuE_ROULETTE_TYPE draw;
        const char* title;
        const char* warning; // none: hidden
    };
    // The title and warning depend on the goods kind and, for skins, on the draw: the same
    // CHARACTER_SKIN is plain in the event draw and limited, with a warning, in the season draw.
    // Live2D tickets take the title of Live2D skins.
    const Case cases[] = {
        {GoodsType::CHARACTER_SKIN, ZuE_ROULETTE_TYPE::EVENT_ROULETTE, "스킨", nullptr},
        {GoodsType::CHARACTER_SKIN, ZuE_ROULETTE_TYPE::SEASON_ROULETTE, "한정 스킨", "한정 스킨 주의사항"},
        {GoodsType::LIVE2D_SKIN_TICKET, ZuE_ROULETTE_TYPE::ZOVUZA_ROULETTE, "GoodsType/Name/LIVE2D_SKIN",
         "라이브 티켓 주의사항"},
        {GoodsType::FURNITURE, ZuE_ROULETTE_TYPE::SEASON_ROULETTE, "데코", nullptr},
        {GoodsType::BACKGROUND, ZuE_ROULETTE_TYPE::SEASON_ROULETTE, "테마", nullptr},
        {GoodsType::AVATAR, ZuE_ROULETTE_TYPE::SEASON_ROULETTE, "GoodsType/Name/AVATAR", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The goods passed are emoticons in every row, so the title has to come from the group's
        // kind and not from its goods.
        group->SetData(std::any(Group{c.draw, c.kind, goods(1)}));
        EXPECT_EQ(Text(group->p_nameLabel()), LocalizationDB::Dynamic(c.title));
        EXPECT_EQ(Shown(group->p_warnLabel()), c.warning != nullptr);
        if (c.warning) {
            EXPECT_EQ(Text(group->p_warnLabel()), LocalizationDB::Dynamic(c.warning));
        }
    }
}

// ---------------------------------------------------------------- the mileage and credit shops

std::vector<std::string> Ids(const std::vector<Product>& products) {
    std::vector<std::string> ids;
    for (const Product& p : products) ids.push_back(p.productId);
    return ids;
}
std::vector<std::string> EntryTexts(const ZuUIL_Technology_MileageAndCredit& shop) {
    std::vector<std::string> texts;
    for (const auto& entry : shop.p_dropDownEntries()) texts.push_back(entry.text);
    return texts;
}

TEST_F(ResearchGoodsTest, TheShopsFilterByGoodsKindAndListByKindThenId) {
    ZuUIL_Technology* room = Room();
    ASSERT_NE(room, nullptr);
    ZuUIL_Technology_MileageAndCredit* shop = room->p_mileageAndCredit();
    ASSERT_NE(shop, nullptr);
    const std::string all = LocalizationDB::Dynamic("전체 보기");
    const std::string skins = LocalizationDB::Dynamic("한정 스킨");

    // Credit sells skins and a Live2D skin: one skin entry covers both.
    shop->UpdateData(PurchaseMethod::CREDIT);
    EXPECT_EQ(EntryTexts(*shop), (std::vector<std::string>{all, skins}));
    EXPECT_EQ(Ids(shop->p_products()), (std::vector<std::string>{"c_live_a", "c_skin_a", "c_skin_b"}));
    shop->SelectDropDown(GoodsType::CHARACTER_SKIN);
    EXPECT_EQ(Text(shop->p_selectedDropBoxLabel()), skins);
    // Selecting character skins keeps c_live_a, whose goods are a Live2D skin, because both kinds
    // stand behind the one entry.
    EXPECT_EQ(Ids(shop->p_products()), (std::vector<std::string>{"c_live_a", "c_skin_a", "c_skin_b"}));

    // Mileage: the kinds in the cosmetics order; a kind outside it lists first.
    shop->UpdateData(PurchaseMethod::MILEAGE);
    EXPECT_EQ(EntryTexts(*shop), (std::vector<std::string>{all, LocalizationDB::Dynamic("GoodsType/Name/TICKET"),
                                                           skins, LocalizationDB::Dynamic("GoodsType/Name/EMOTICON")}));
    // Kind goes before id: by id alone m_emo_1 would lead, yet the ticket comes first, then the
    // skin, then the emoticons, among which m_emo_1 precedes m_emo_2 although the table has them
    // the other way round.
    EXPECT_EQ(Ids(shop->p_products()), (std::vector<std::string>{"m_ticket", "m_skin_1", "m_emo_1", "m_emo_2"}));
    shop->SelectDropDown(GoodsType::EMOTICON);
    EXPECT_EQ(Ids(shop->p_products()), (std::vector<std::string>{"m_emo_1", "m_emo_2"}));
    // The drop-down value is an enum object that can hold any enum type, so one that is no
    // GoodsType can arrive; it leaves the selection and the list as they were.
    shop->SelectDropDown(dw::EnumObject::Make(ZuE_ROULETTE_TYPE::SEASON_ROULETTE));
    EXPECT_EQ(Ids(shop->p_products()), (std::vector<std::string>{"m_emo_1", "m_emo_2"})) << "not a goods kind";
    shop->OnClick_Btn_DropDown();
    EXPECT_TRUE(shop->p_dropDown()->gameObject()->ActiveSelf());

    // Reopening starts on the whole list with the list closed.
    shop->UpdateData(PurchaseMethod::MILEAGE);
    // The emoticon filter and the open drop-down are left over from the steps above, so this call
    // has to reset both: four products again, not two.
    EXPECT_EQ(Text(shop->p_selectedDropBoxLabel()), all);
    EXPECT_EQ(shop->p_products().size(), 4u);
    EXPECT_FALSE(shop->p_dropDown()->gameObject()->ActiveSelf());
    auto cells = shop->p_scrollView()->GetItemList<ZuUIL_Technology_Item>(true);
    ASSERT_TRUE(cells.has_value());
    EXPECT_EQ(cells->size(), 4u);

    // Nothing on sale: only the whole list, empty.
    UseTable("[]", {"season_1"});
    // Only season_1 is on sale now, and it is neither a credit nor a mileage product, so the
    // credit list comes out empty.
    shop->UpdateData(PurchaseMethod::CREDIT);
    EXPECT_EQ(EntryTexts(*shop), (std::vector<std::string>{all}));
    EXPECT_TRUE(shop->p_products().empty());
}

// ---------------------------------------------------------------- the information and preview popups

TEST_F(ResearchGoodsTest, ChancesAreWrittenFromTenThousandthsRoundedToEven) {
    struct Case {
        double ratio;
        const char* summary;
        const char* goods;
    };
    // The ratio is rounded to whole ten-thousandths and then written as a percentage: 0.123456 is
    // 1234.56 ten-thousandths, rounds to 1235 and reads 12.35%. The summary drops trailing zeros
    // (0.05 gives 5%), the goods text keeps two decimals (5.00%).
    const Case cases[] = {
        {0.0125, "1.25%", "1.25%"}, {0.05, "5%", "5.00%"}, {0.125, "12.5%", "12.50%"},
        {0.0, "0%", "0.00%"},       {1.0, "100%", "100.00%"}, {0.123456, "12.35%", "12.35%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(ZuGachaInfoText::SummaryPercent(c.ratio), c.summary);
        EXPECT_EQ(ZuGachaInfoText::GoodsPercent(c.ratio), c.goods);
    }
}

TEST_F(ResearchGoodsTest, TheInformationPopupSumsTheBandsAndListsEveryGoodsButCurrencies) {
    UseTable("[" + Entry("4-10102", "S", 0.0125) + "," + Entry("21-301", "B", 0.05) + "," +
             Entry("1-GOLD", "B", 0.9375) + "," + Entry("1-GEM", "D", 0.0) + "]");
    ZuUIL_Technology* room = Room();
    ASSERT_NE(room, nullptr);
    ZuUIL_Technology_GachaInfo* info = room->p_gachaInfo();
    room->OpenGachaInfo(ZuE_ROULETTE_TYPE::SEASON_ROULETTE);
    ASSERT_TRUE(info->IsOpen());

    const ZuSummaryList& bands = info->p_summaryList();
    // Legend covers grades S and SS, epic A, and rare B, C and D: the credits expected below, 100
    // and 200 for legend and 1, 2 and 3 for rare, are those of the grade rows.
    ZuUIL_Technology_GachaInfo_Item* legend = bands.Row(ZuE_GachaAppearanceGrade::LEGEND);
    ZuUIL_Technology_GachaInfo_Item* epic = bands.Row(ZuE_GachaAppearanceGrade::EPIC);
    ZuUIL_Technology_GachaInfo_Item* rare = bands.Row(ZuE_GachaAppearanceGrade::RARE);
    ASSERT_TRUE(legend && epic && rare);
    EXPECT_TRUE(legend->gameObject()->ActiveSelf());
    EXPECT_EQ(Text(legend->Column(ZuE_ColumnType::SECOND)), "1.25%");
    EXPECT_EQ(Text(legend->Column(ZuE_ColumnType::THIRD)), "100, 200");
    EXPECT_FALSE(epic->gameObject()->ActiveSelf()) << "a season draw without A goods";
    EXPECT_TRUE(rare->gameObject()->ActiveSelf());
    // 0.05 for the emoticon plus 0.9375 for the gold is 0.9875. Grade C has no goods at all, yet
    // its credit 2 is listed with the band.
    EXPECT_EQ(Text(rare->Column(ZuE_ColumnType::SECOND)), "98.75%") << "the gold counts, the zero gem does not";
    EXPECT_EQ(Text(rare->Column(ZuE_ColumnType::THIRD)), "1, 2, 3");

    auto rows = info->p_scrollView()->GetItemList<ZuUIL_Technology_GachaInfo_Item>(true);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2u) << "currencies are not listed";
    EXPECT_EQ(Text((*rows)[0]->Column(ZuE_ColumnType::THIRD)), "1.25%") << "the higher grade first";
    EXPECT_EQ(Text((*rows)[1]->Column(ZuE_ColumnType::THIRD)), "5.00%");
    EXPECT_EQ(Text(info->p_guideLabel()), LocalizationDB::Dynamic("가챠 가이드"));
}

// Reads the groups back from the data bound to the scroll view's items, in list order, as pairs of
// kind and sub types. No item list gives an empty result, and an item bound to other data is
// skipped.
std::vector<std::pair<GoodsType, std::vector<std::string>>> Groups(ZuUIL_Technology_GachaPreview* preview) {
    std::vector<std::pair<GoodsType, std::vector<std::string>>> out;
    auto items = preview->p_scrollView()->GetItemList<ZuUIL_Technology_Item_Group>(true);
    if (!items) return out;
    for (ZuUIL_Technology_Item_Group* item : *items) {
        const auto* data = item->BoundData();
        const auto* group = data ? std::any_cast<ZuUIL_Technology_Item_Group::GroupData>(&data->data) : nullptr;
        if (!group) continue;
        std::vector<std::string> subs;
        for (const RouletteGoods& goods : group->rouletteGoods) subs.push_back(goods.subType());
        out.emplace_back(group->goodsType, subs);
    }
    return out;
}

TEST_F(ResearchGoodsTest, ThePreviewGroupsLive2DSkinsByTheirLimitAndDropsOtherKinds) {
    // Four entries of 0.1 and two of 0.3 add up to 1. 5-10103 is season-limited and 5-10104 is
    // not, which is all that parts them into different groups; 12-VOTE fits no group and is
    // dropped.
    UseTable("[" + Entry("5-10103", "S", 0.1, true) + "," + Entry("5-10104", "S", 0.1) + "," +
             Entry("4-10102", "A", 0.1) + "," + Entry("4-10105", "S", 0.1, true) + "," + Entry("21-301", "B", 0.3) +
             "," + Entry("12-VOTE", "B", 0.3) + "]");
    ZuUIL_Technology* room = Room();
    ASSERT_NE(room, nullptr);
    ZuUIL_Technology_GachaPreview* preview = room->p_gachaPreview();
    room->OpenGachaPreview(ZuE_ROULETTE_TYPE::SEASON_ROULETTE);
    ASSERT_TRUE(preview->IsOpen());
    const auto groups = Groups(preview);
    ASSERT_EQ(groups.size(), 3u);
    // The limited Live2D skin 10103 sits among the character skins. 10102 comes last with grade A
    // and no limit, after the two limited S goods.
    EXPECT_EQ(groups[0].first, GoodsType::CHARACTER_SKIN);
    // Season-limited first, then the higher grade.
    EXPECT_EQ(groups[0].second, (std::vector<std::string>{"10103", "10105", "10102"}));
    // The unlimited Live2D skin is grouped under the ticket kind, though its code names the skin
    // itself.
    EXPECT_EQ(groups[1].first, GoodsType::LIVE2D_SKIN_TICKET);
    EXPECT_EQ(groups[1].second, (std::vector<std::string>{"10104"}));
    EXPECT_EQ(groups[2].first, GoodsType::EMOTICON);
}

TEST_F(ResearchGoodsTest, APopupStaysClosedWhenTheDrawIsOverOrShowsNothing) {
    // Only goods the preview does not show.
    UseTable("[" + Entry("12-VOTE", "B", 1.0) + "]");
    // The vote ticket's chance is 1, so the table keeps the list and the draw is on sale; the
    // popup stays shut only because no group comes out, and the log has to say so.
    ZuUIL_Technology* room = Room();
    ASSERT_NE(room, nullptr);
    room->OpenGachaPreview(ZuE_ROULETTE_TYPE::SEASON_ROULETTE);
    EXPECT_FALSE(room->p_gachaPreview()->IsOpen());
    const auto errors = log.Errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(), "groupDataList Sum Count is Zero"), errors.end());

    // No one-card gem draw of the kind on sale: the sale has ended.
    for (ZuE_ROULETTE_TYPE kind : {ZuE_ROULETTE_TYPE::ZOVUZA_ROULETTE, ZuE_ROULETTE_TYPE::SEASON_ROULETTE}) {
        // Two ways to be off sale: Zovuza has no product in the table, while season_1 is in the
        // table but missing from a sale list that names m_emo_1 alone. The season's list holds an
        // emoticon, which the popup could show, so the sale is what stops it.
        if (kind == ZuE_ROULETTE_TYPE::SEASON_ROULETTE) UseTable("[" + Entry("21-301", "B", 1.0) + "]", {"m_emo_1"});
        box->shown.clear();
        room->OpenGachaInfo(kind);
        EXPECT_FALSE(room->p_gachaInfo()->IsOpen());
        ASSERT_EQ(box->shown.size(), 1u);
        EXPECT_EQ(box->Last().message, "판매 기간 종료");
        EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    }
}

} // namespace
