// What a tap on a shop tile leads to: the checks before spending (the
// product and its name, a daily pack bought already, a character owned, the
// league of a potential, the product manager's once-a-day rule), then the
// simple purchase popup with its price text, message, picture, tooltip,
// credit tag and free flag, the detailed purchase popup for skins, voice
// packs and packs, or the random popup for DNA deals; and that the popup's
// confirm buys through the purchase manager and asks the inventory to
// refresh. The last two tests run against the development server's store.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/text/Korean.h"
#include "data/tables/SignatureDB.h"
#include "features/shop/screens/ZuShopItemBuildManager.h"
#include "net/api/DailyApi.h"
#include "net/api/ProductApi.h"
#include "tests/features_shop/ShopBuilderFixture.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/DevServer.h"
#include "tests/support/RestSessionTest.h"
#include "tests/features_shop/PointPurchaseAnswers.h"
#include "tests/support/WidgetTaps.h"

namespace {

using namespace shopbuild;
using Build = ZuShopItemBuildManager;
using Simple = ZuUIL_Simple_Purchase_Popup;

// Each test calls one of the build manager's click entries with a product or a deal, or taps a
// rendered tile, and then reads what the popup manager holds and what the recording message box
// was shown. The popups outlive a single tap and are reused from case to case, so a test closes
// one before the next tap; otherwise an open popup left by the last case would pass for the new
// one.
class ShopClickFlowsTest : public ShopBuilderFixture {
protected:
    // Reads the popup's data without asking whether it is open, so callers assert SimpleOpen()
    // first.
    const Simple::PopupData& Offer() const { return ZuUIPopupManager::Instance().p_simplePurchase()->p_data(); }
    // Does nothing when no simple popup is open, so it can be called after any case.
    void CloseSimple() {
        if (SimpleOpen()) ZuUIPopupManager::Instance().p_simplePurchase()->Close();
    }
    // Counts every box since the test began, not those of the last tap. Tests therefore compare
    // running totals: 1 after the first refusal, still 1 if the next tap is silent.
    std::size_t BoxesShown() const { return box->shown.size(); }
};

// ---------------------------------------------------------------- ordinary products

TEST_F(ShopClickFlowsTest, AProductOpensTheSimplePopupWithItsPriceMessagePictureAndFlags) {
    // The {0} makes the amount visible in the message, so the cases below can tell that the
    // product's 5600 or 250 was filled in.
    SetText("Lobby_LUI/Shop_Item_PopUp_Desc/gold_gem", "Buy {0} gold?");
    SetText("Lobby_LUI/Shop_Item_PopUp_Desc/gem_iap", "Buy {0} gems?");
    struct Case {
        const char* id;
        // Percent taken off the price; 0 means that no promotion is registered for the case.
        int promotion;
        std::string message;
        std::string atlas;
        std::string sprite;
        PurchaseMethod method;
        std::string price;
        bool credit;
        bool free;
    };
    // The two gold_gem rows differ in the promotion alone: 120 less 50 percent is 60, shown
    // without the old price. A free product shows a word in place of a number. In the gem_iap row
    // the price literal is split in two because a hex escape takes in every hex digit after it, so
    // an unsplit "30" would become part of the last byte.
    const Case cases[] = {
        {"gold_gem", 0, "Buy 5600 gold?", "LobbyUI", "Shop_Gold_01", PurchaseMethod::GEM, "120", false, false},
        {"gold_gem", 50, "Buy 5600 gold?", "LobbyUI", "Shop_Gold_01", PurchaseMethod::GEM, "60", false, false},
        {"daily_em", 0, ZuProductConfig::GetLocalizationPopupDesc(ProductName::DALIY_EM_3), "Common", "Shop_Em_01",
         PurchaseMethod::EXPERIMENT_MEMORY, Key("무료"), false, true},
        {"gem_iap", 0, "Buy 250 gems?", "Common", "Shop_Gem_01", PurchaseMethod::IAP, "\xEF\xBF\xA5" "30", true, false},
        {"pack_skinvoice", 0, Key("주의: 이 상품은 환불할 수 없습니다\\n구매하시겠습니까?"), "Common", "",
         PurchaseMethod::GEM, "990", false, false},
        {"pack_daily_a", 0, Key("Lobby_LUI/Shop_Item_PopUp_Desc/DailyPack_A"), "Common", "", PurchaseMethod::GEM,
         "100", false, false},
        {"pack_daily_b", 0, Key("Lobby_LUI/Shop_Item_PopUp_Desc/DailyPack_B"), "Common", "", PurchaseMethod::GEM,
         "200", false, false},
        {"pack_daily_c", 0, Key("Lobby_LUI/Shop_Item_PopUp_Desc/DailyPack_C"), "Common", "", PurchaseMethod::GEM,
         "300", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.promotion ? " on promotion" : ""));
        // Promotions live in the shared product manager. Without this, the 50 percent of the
        // second row would stay registered for the rows after it.
        ZuProductManager::Instance().promotions.clear();
        if (c.promotion) Promote(c.id, c.promotion);
        Build::OnClickItem(&Find(c.id));
        // An assert, not an expect: with no popup open, the checks below would read data that this
        // tap did not set.
        ASSERT_TRUE(SimpleOpen());
        EXPECT_EQ(Offer().message, c.message);
        EXPECT_EQ(Offer().atlas, c.atlas);
        EXPECT_EQ(Offer().spriteName, c.sprite);
        EXPECT_EQ(Offer().purchaseMethod, c.method);
        EXPECT_EQ(Offer().price, c.price);
        EXPECT_EQ(Offer().isShowCreditTag, c.credit);
        EXPECT_EQ(Offer().isFree, c.free);
        EXPECT_FALSE(Offer().isShowToolTip) << "only the expert support membership has a tooltip";
        // Checks just that a confirm action is attached. Running it is left to the purchase test
        // below.
        EXPECT_TRUE(static_cast<bool>(Offer().callback));
        CloseSimple();
    }
}

TEST_F(ShopClickFlowsTest, AProductTheClientCannotSellOpensNothing) {
    // The same pack opens the popup in the test above, so the purchase history is what turns it
    // away here.
    BoughtEver("pack_daily_a");
    Build::OnClickItem(&Find("pack_daily_a"));
    EXPECT_FALSE(SimpleOpen()) << "a daily pack in the purchase history";
    ASSERT_EQ(BoxesShown(), 1u);
    EXPECT_EQ(box->Last().message, Key("Lobby_LUI/Shop_Soldout_PopUp_Desc/DailyPack"));

    BoughtToday("gold_gem");
    Build::OnClickItem(&Find("gold_gem"));
    EXPECT_FALSE(SimpleOpen()) << "the product manager's once-a-day rule";
    ASSERT_EQ(BoxesShown(), 2u);
    EXPECT_EQ(box->Last().message, Key("하루에 한번만 구매가능한 상품입니다."));

    // A product built on the spot whose id has no name. Neither it nor the null product brings up
    // a popup or a box, so the count stays at 2.
    const Product unnamed = MakeProduct("unnamed", GoodsType::ASSET, "GOLD", 1, PurchaseMethod::GEM, 10.f);
    Build::OnClickItem(&unnamed);
    Build::OnClickItem(nullptr);
    EXPECT_FALSE(SimpleOpen());
    EXPECT_EQ(BoxesShown(), 2u);
    // The log entry is compared as a whole string, so a change to the wording of that message has
    // to be made here too.
    const std::vector<std::string> errors = log.Errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(), "[ZuShopItemBuildManer.OnClickItem] product is Null"),
              errors.end());
}

TEST_F(ShopClickFlowsTest, TheConfirmBuysThroughThePurchaseManagerAndAsksTheInventoryToRefresh) {
    std::vector<std::string> sent;
    // Stands in for the purchase request: it notes the product id and answers at once with a
    // successful result and no error. Since the answer comes within the call, the test needs no
    // waiting between the confirm and its checks.
    shoptest::AnswerPointPurchases([&sent](const std::string& productId, ZuPurchaseManager::RouteDone done) {
            sent.push_back(productId);
            done(std::nullopt, pf::FromJson<ProductApi::PurchaseResult>(R"({"provideResult":{"gs":{"c":"1-GOLD","a":5}}})"),
                 std::nullopt);
        });
    // Through the tile, as the player taps it.
    Build::RenderCategoryShopItem(card, "pve_goods");
    Tap(card);
    ASSERT_TRUE(SimpleOpen());
    EXPECT_TRUE(sent.empty()) << "nothing is bought before the confirm";
    ZuUIPopupManager::Instance().p_simplePurchase()->OnClickPurchase();
    // Comparing the whole list checks the product and also that the confirm sent one purchase, not
    // two.
    EXPECT_EQ(sent, std::vector<std::string>{"pve_goods"});
    // Must hold before the next line, which answers the last box shown.
    ASSERT_FALSE(box->shown.empty()) << "the purchase's notice";
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_TRUE(ZuPlayerInfo::Get().p_invenManager->p_isInstantForceRefresh());
}

TEST_F(ShopClickFlowsTest, TheButtonOfAProductOpensItsPurchaseAndNothingWithoutOne) {
    pf::SceneObject* object = pf::SceneObject::Create("BTN_Buy");
    auto* button = object->AddComponent<ZuUIButton>();
    Build::AddOnClickItem(nullptr, button);
    Build::AddOnClickItem(&Find("gold_gem"), nullptr);
    // Both clicks start from the same _time, the earliest there is, so the second does not depend
    // on what the first left there.
    button->_time = pf::DateTime::MinValue;
    button->OnClick();
    // The two calls above each lacked a product or a button. The click shows that neither attached
    // a purchase to this button.
    EXPECT_FALSE(SimpleOpen());
    Build::AddOnClickItem(&Find("gold_gem"), button);
    button->_time = pf::DateTime::MinValue;
    button->OnClick();
    ASSERT_TRUE(SimpleOpen());
    EXPECT_EQ(Offer().price, "120");
}

// ---------------------------------------------------------------- characters and potentials

TEST_F(ShopClickFlowsTest, ACharacterAlreadyOwnedIsToldAndOneOnPromotionStrikesItsOldPrice) {
    Build::OnClickCharacterItem(&Find("char_1"));
    EXPECT_FALSE(SimpleOpen());
    ASSERT_EQ(BoxesShown(), 1u);
    EXPECT_EQ(box->Last().message, Key("이미 보유중인 캐릭터입니다."));

    // The question names the default skin, its particle fitted to the name;
    // without the name's text it names the text's key.
    const struct {
        // Null stands for a skin whose name text is missing; the loop then removes the entry that
        // the earlier rows set.
        const char* name;
        const char* message;
    } asks[] = {
        {"여름", "여름을 구매하시겠습니까?"},
        {"바다", "바다를 구매하시겠습니까?"},
        {nullptr, "Concept/Skin_Name/04201"},
    };
    // The object particle depends on the last syllable: 여름 ends in a consonant and takes 을, 바다
    // ends in a vowel and takes 를. The third row has to come with the text removed, or it would
    // still find 바다.
    for (const auto& ask : asks) {
        SCOPED_TRACE(ask.message);
        if (ask.name)
            SetText("Concept/Skin_Name/04201", ask.name);
        else
            LocalizationDB::localData.Remove("Concept/Skin_Name/04201");
        Build::OnClickCharacterItem(&Find("char_42"));
        ASSERT_TRUE(SimpleOpen());
        EXPECT_EQ(Offer().price, "700");
        if (ask.name) {
            EXPECT_EQ(Offer().message, ask.message);
        } else {
            // rfind with position 0 can match at the very start only, so this is a "begins with"
            // check. The particle after a bare key is left open, and the next line looks for the
            // rest of the question.
            EXPECT_EQ(Offer().message.rfind(ask.message, 0), 0u) << Offer().message;
            EXPECT_NE(Offer().message.find("구매하시겠습니까?"), std::string::npos) << Offer().message;
        }
        EXPECT_EQ(Offer().atlas, "LobbyUI_4th");
        EXPECT_EQ(Offer().spriteName, "Lobby_Shop_Characterpack_Icon");
        EXPECT_EQ(Offer().purchaseMethod, PurchaseMethod::GEM);
        CloseSimple();
    }

    Promote("char_42", 20);
    Build::OnClickCharacterItem(&Find("char_42"));
    ASSERT_TRUE(SimpleOpen());
    // 700 less 20 percent is 560. Unlike the promoted gold above, a character keeps its old price
    // in front, between strike tags.
    EXPECT_EQ(Offer().price, "[s]700[/s] 560");

    CloseSimple();
    // A character product whose class number is 987. It is dropped silently, as the null one is:
    // the box count is still the 1 from the owned character.
    const Product unknown = MakeProduct("char_x", GoodsType::CHARACTER, "987", 1, PurchaseMethod::GEM, 10.f);
    Build::OnClickCharacterItem(&unknown);
    Build::OnClickCharacterItem(nullptr);
    EXPECT_FALSE(SimpleOpen());
    EXPECT_EQ(BoxesShown(), 1u);
}

TEST_F(ShopClickFlowsTest, APotentialAboveThePlayersLeagueShowsItsSkillAndAtTheLeagueAsksToBuy) {
    SetText("Skill_Desc/5001", "Heals the team around you.");
    // The player's starting league is too low for this potential, so the tap ends in a message box
    // with the skill's text and no offer.
    Build::OnClickPotentialItem(&Find("potential_heal"));
    EXPECT_FALSE(SimpleOpen());
    ASSERT_EQ(BoxesShown(), 1u);
    EXPECT_EQ(box->Last().message, "Heals the team around you.");

    // Works on a copy of the user with the league changed and hands it back through
    // UpdateUserData, so the rest of the player's data stays as the fixture set it up.
    Duskwarden::Model::User user = *ZuPlayerInfo::Get().p_user();
    user.league = Duskwarden::Model::League::FOX5;
    ZuPlayerInfo::Get().UpdateUserData(user);
    Promote("potential_heal", 10);
    Build::OnClickPotentialItem(&Find("potential_heal"));
    ASSERT_TRUE(SimpleOpen());
    // The skill's text comes first, then an empty line, then the question with the potential's
    // name.
    EXPECT_EQ(Offer().message,
              "Heals the team around you.\n\n" +
                  LocalizationDB::StringFormat("{0}(을)를 구매하시겠습니까?",
                                               ZuProductConfig::GetLocalizationName(ProductName::POTENTIAL_SKILL_WIDE_HEAL)));
    EXPECT_EQ(Offer().atlas, "PotentialIcons");
    EXPECT_EQ(Offer().spriteName, "Potential_Heal");
    // 1500 less 10 percent is 1350. No struck price is expected here, unlike for a character.
    EXPECT_EQ(Offer().price, "1350");
    EXPECT_EQ(Offer().purchaseMethod, PurchaseMethod::VORNPOINT);
    // Still the one box from the first tap: at the right league the skill's text moves into the
    // popup.
    EXPECT_EQ(BoxesShown(), 1u);
}

// ---------------------------------------------------------------- daily deals

TEST_F(ShopClickFlowsTest, ADailyDealOpensTheSimplePopupOrForDnaTheRandomOne) {
    SetText("Lobby_LUI/Shop_Item_PopUp_Desc/gold_gem", "Buy {0} gold?");
    UserDailyProduct deal;
    // Shares its id with the ordinary product, which gives 5600 gold for 120 gems. The deal's 800
    // for 30 gold differs in amount, price and currency, so the checks show that the popup takes
    // all three from the deal.
    deal.productId = "gold_gem";
    deal.buyGoodsType = GoodsType::ASSET;
    deal.buyAmount = 800;
    deal.paySubType = PurchaseMethod::GOLD;
    deal.payAmount = 30;
    Build::OnClickDailyItem(&deal);
    ASSERT_TRUE(SimpleOpen());
    EXPECT_EQ(Offer().message, "Buy 800 gold?") << "the deal's own amount";
    EXPECT_EQ(Offer().price, "30");
    EXPECT_EQ(Offer().purchaseMethod, PurchaseMethod::GOLD);
    EXPECT_FALSE(Offer().isShowCreditTag);
    EXPECT_FALSE(Offer().isFree);
    CloseSimple();

    UserDailyProduct free = deal;
    free.productId = "daily_em";
    free.paySubType = PurchaseMethod::EXPERIMENT_MEMORY;
    // A pay amount of 0 is what makes the deal free: the price becomes the word for free and the
    // flag is set.
    free.payAmount = 0;
    Build::OnClickDailyItem(&free);
    ASSERT_TRUE(SimpleOpen());
    EXPECT_EQ(Offer().price, Key("무료"));
    EXPECT_TRUE(Offer().isFree);
    CloseSimple();

    // The signature row and the deal below carry the same sub type string, which ties the DNA on
    // offer to a row of the table. Change both together.
    SignatureData row;
    row.code = 1;
    row.characterClass = 1;
    row.signatureType = ZuScript::GameDB::ZuE_SignatureType::A_GROWTH;
    row.goodsSubType = "Zividu-A_GROWTH";
    SignatureDB::Model signatures;
    signatures.signatureList = {row};
    GameDB::set_signature(std::make_shared<SignatureDB>(signatures));
    UserDailyProduct dna = deal;
    dna.productId = "dna_daily";
    dna.buyGoodsType = GoodsType::DNA;
    dna.buySubType = "Zividu-A_GROWTH";
    Build::OnClickDailyItem(&dna);
    EXPECT_TRUE(RandomOpen());
    // Means something because the free deal's popup was closed above.
    EXPECT_FALSE(SimpleOpen());
}

TEST_F(ShopClickFlowsTest, ADailyDealBoughtUnnamedOrMissingOpensNothing) {
    // gold_gem sells as a deal in the test above; here the purchased flag is set.
    UserDailyProduct bought;
    bought.productId = "gold_gem";
    bought.purchased = true;
    UserDailyProduct unnamed;
    unnamed.productId = "unnamed";
    UserDailyProduct today;
    today.productId = "daily_em";
    BoughtToday("daily_em");
    const std::vector<const UserDailyProduct*> deals = {&bought, &unnamed, &today, nullptr};
    for (const UserDailyProduct* deal : deals) {
        SCOPED_TRACE(deal ? deal->productId : "none");
        Build::OnClickDailyItem(deal);
        EXPECT_FALSE(SimpleOpen());
        EXPECT_FALSE(RandomOpen());
    }
    // Counted over all four deals: the bought, the unnamed and the missing one add no box of their
    // own.
    EXPECT_EQ(BoxesShown(), 1u) << "only the once-a-day refusal speaks";
}

// ---------------------------------------------------------------- the detailed purchase popup

TEST_F(ShopClickFlowsTest, SkinsVoicePacksAndPacksOpenTheDetailedPurchasePopup) {
    // The skin must be in the product manager's list before the tap, since OnClickSkinItem gets
    // just the number 102 and no product.
    CharacterSkin skin;
    skin.characterSkinType = 102;
    skin.characterClass = 1;
    ZuProductManager::Instance().SetAllSkinList({skin});
    ZuUIL_Purchase_Popup* popup = ZuUIPopupManager::Instance().p_purchase();
    ASSERT_NE(popup, nullptr);

    Build::OnClickSkinItem(102);
    EXPECT_TRUE(PurchaseOpen());
    EXPECT_FALSE(popup->p_product().has_value()) << "the skin list decides, not a product";
    // Closed after each opening, so that the next PurchaseOpen() speaks for its own tap.
    popup->Close();

    Build::OnClickVoiceItem(&Find("voice_00102"));
    EXPECT_TRUE(PurchaseOpen());
    ASSERT_TRUE(popup->p_product().has_value());
    EXPECT_EQ(popup->p_product()->productId, "voice_00102");
    popup->Close();

    // The pack's data is found under its own key, not under the product id pack_daily_a. The popup
    // needs both, and the two calls with one of them missing open nothing.
    const PackData* daily = GameDB::product()->FindPackData("DAILY_PACK_A");
    Build::OnClickPackageItem(&Find("pack_daily_a"), nullptr);
    Build::OnClickPackageItem(nullptr, daily);
    EXPECT_FALSE(PurchaseOpen());
    Build::OnClickPackageItem(&Find("pack_daily_a"), daily);
    EXPECT_TRUE(PurchaseOpen());
    ASSERT_TRUE(popup->p_product().has_value());
    EXPECT_EQ(popup->p_product()->productId, "pack_daily_a");
}

// ---------------------------------------------------------------- against the development server

class ShopClickFlowsServerTest : public dwtest::RestSessionTest, protected ShopBuilderWorld {
protected:
    void SetUp() override {
        // The session comes first, because the sign-in needs the server it sets up. The player is
        // set up last, once a user is signed in.
        RestSessionTest::SetUp();
        StartShop(false);
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown.
        ASSERT_NE(card, nullptr);
        SignInFreshUser();
        SetUpPlayer();
    }
    void TearDown() override {
        // Taken down in the reverse order: the shop goes while the session still stands.
        StopShop(false);
        RestSessionTest::TearDown();
    }
};

TEST_F(ShopClickFlowsServerTest, TheExpertSupportReadsTheInventoryFirstAndOffersItsTooltip) {
    // Set right before the tap, so that the count below leaves out the requests made while signing
    // in.
    MarkRequests();
    Build::OnClickItem(&Find("expert_support"));
    // The popup waits for the inventory's answer, so it is not open yet when OnClickItem returns
    // and the test has to step until it is.
    ASSERT_TRUE(StepUntil([] { return ZuUIPopupManager::Instance().GetActivePopup<Simple>(); }));
    EXPECT_EQ(Received("/inven"), 1);
    const Simple::PopupData& offer = ZuUIPopupManager::Instance().p_simplePurchase()->p_data();
    EXPECT_TRUE(offer.isShowToolTip);
    EXPECT_EQ(offer.toolTipKey, "Lobby_LUI/Shop_Item_PopUp_Tooltip/expert_support");
    EXPECT_EQ(offer.price, "300");
}

TEST_F(ShopClickFlowsServerTest, ADailyDealTileIsBoughtOnceAfterTheConfirm) {
    std::optional<DailyApi::DailyProductResult> deals;
    DailyApi::RequestAllDailyProduct([&](const DailyApi::DailyProductResult& r) { deals = r; });
    ASSERT_TRUE(StepUntil([&] { return deals.has_value(); }));
    ASSERT_FALSE(deals->allDailyProducts.empty());
    // A copy, so the tile is built from a deal of the test's own.
    const UserDailyProduct deal = deals->allDailyProducts.front();
    // The paths counted below name daily_gold, so the test stops here if the server lists another
    // deal first.
    ASSERT_EQ(deal.productId, "daily_gold");
    Build::RenderDailyProduct(card, deal);
    EXPECT_EQ(Price(), "10");
    MarkRequests();
    Tap(card);
    ASSERT_TRUE(StepUntil([] { return ZuUIPopupManager::Instance().GetActivePopup<Simple>(); }));
    EXPECT_EQ(Received("/products/purchase/daily/daily_gold"), 0) << "nothing is bought before the confirm";
    ZuUIPopupManager::Instance().p_simplePurchase()->OnClickPurchase();
    // The purchase manager tells of the deal bought; its OK ends the purchase.
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().message, Key("상품 구매 성공"));
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_TRUE(ZuPlayerInfo::Get().p_invenManager->p_isInstantForceRefresh());
    // Counted after the OK, so it covers the whole purchase: 0 before the confirm, exactly 1 at
    // the end.
    EXPECT_EQ(Received("/products/purchase/daily/daily_gold"), 1);
}

} // namespace
