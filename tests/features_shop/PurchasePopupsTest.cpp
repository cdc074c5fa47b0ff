// The two purchase popups as the lobby's popup manager makes them: what the
// confirmation popup shows for a price, no price and no picture, that only
// its price or confirm button runs the action; what the purchase popup
// offers for a skin the player has, has only on trial, or cannot buy, and
// that a purchase is sent once, only after the OK, and its reply handed on.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ProductRecords.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuUIL_Purchase_Popup.h"
#include "features/shop/ZuUIL_Simple_Purchase_Popup.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "features/shop/store/ZuUIL_PvE_Purchase_Popup.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/ContentFiles.h"
#include "data/tables/CharacterDB.h"
#include "lobby/LobbyHooks.h"
#include "core/text/Korean.h"
#include "data/player/ZuInvenManager.h"
#include "features/shop/PopupWidgets.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/features_shop/PointPurchaseAnswers.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIComponent.h"
#include "ui/ZuUIG_ToolTipBox.h"

namespace {

using Duskwarden::Model::CharacterSkin;
using Duskwarden::Model::Goods;
using Duskwarden::Model::Product;
using Duskwarden::Model::PurchaseMethod;
using Duskwarden::Model::SkinEnableType;
using Simple = ZuUIL_Simple_Purchase_Popup;
using Box = dwtest::RecordingMessageBox;

// A missing object counts as not shown, so an EXPECT_FALSE also passes for a widget that is not
// there. The object's own flag is read and not its parents', so a child inside a hidden group can
// still count as shown.
bool PopupShown(const pf::SceneObject* object) { return object && object->ActiveSelf(); }
bool PopupShown(const pf::Component* widget) { return widget && PopupShown(widget->gameObject()); }

// Goes through JSON so that a code like "4-10102" is read the way the game reads it. The price is
// fixed at 3000, which the fixture's player can pay in labyrinth points but not in gems. Id and
// code are pasted in unescaped.
Product SkinProduct(const std::string& id, const std::string& code, PurchaseMethod method) {
    return pf::FromJson<Product>(R"({"pid":")" + id + R"(","pm":)" + std::to_string(static_cast<int>(method)) +
                                 R"(,"pri":3000.0,"gs":{"c":")" + code + R"(","a":1}})");
}

class PurchasePopupsTest : public ::testing::Test {
protected:
    // Registration comes before the screens are made from their templates, and the recording box
    // is put in after them, so that it is the one holding the message box slot when a test starts.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterFeaturesShop();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<Box>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        ZuPlayerInfo::Get().p_characterSkins.reset();
        Duskwarden::Model::User user;
        // 5000 points cover one purchase at 3000. No gems are given, which is what the shortage
        // test relies on.
        user.labyrinthPoint = 5000;
        ZuPlayerInfo::Get().UpdateUserData(user);
        // Answers within the call, so a test sees the outcome right after its tap or box answer,
        // without waiting. `reply` is read when the purchase is made, so a test can change the
        // outcome between two purchases.
        shoptest::AnswerPointPurchases([this](const std::string& productId, ZuPurchaseManager::RouteDone done) {
                sent.push_back(productId);
                if (reply)
                    done(std::nullopt, reply, std::nullopt);
                else
                    done(RequestDelegateError(RequestDelegateError::Type::http, "lost"), std::nullopt, std::nullopt);
            });
    }
    void TearDown() override {
        // The answer function holds a pointer to this fixture and must be taken off before the
        // fixture goes away.
        shoptest::AnswerPointPurchases(nullptr);
        ZuPlayerInfo::Get().p_characterSkins.reset();
        pf::Application::Reset();
    }

    // Wraps the data in std::any because that is what SetData takes; the popup recognises it by
    // its exact type. A null popup is passed on for the caller to assert on.
    Simple* OpenSimple(const Simple::PopupData& data) {
        Simple* popup = ZuUIPopupManager::Instance().p_simplePurchase();
        if (popup) popup->SetData(std::any(data));
        return popup;
    }
    ZuUIL_Purchase_Popup* OpenPurchase(const Product& product) {
        ZuUIL_Purchase_Popup* popup = ZuUIPopupManager::Instance().p_purchase();
        ZuUIL_Purchase_Popup::PopupData data;
        data.product = product;
        // Notes the goods code of a reply when it is handed on. A reply without goods would leave
        // no trace here, so the tests that count use one with goods.
        data.purchasedCallback = [this](const ProductApi::PurchaseResult& r) {
            if (r.provideResult && r.provideResult->goods) handedOn.push_back(r.provideResult->goods->goodsCode);
        };
        if (popup) popup->SetData(std::any(std::move(data)));
        return popup;
    }
    // Replaces the whole skin list with one record. A trial leaves a record too, but with `owned`
    // false, so finding a record does not by itself mean that the skin is owned.
    void OwnSkin(int code, SkinEnableType kind) {
        CharacterSkin skin;
        skin.characterSkinType = code;
        skin.owned = kind != SkinEnableType::EXPERIENCE;
        skin.skinEnableType = kind;
        ZuPlayerInfo::Get().p_characterSkins = std::vector<CharacterSkin>{skin};
    }

    // Declared first among the members and so destroyed last, after the vectors and the reply.
    pf::Engine engine;
    Box* box = nullptr;
    std::vector<std::string> sent;     // purchases the route was asked for
    std::vector<std::string> handedOn; // replies the caller was given
    // Empty means that the next purchase fails with an HTTP error; filled, it is handed back as
    // the success.
    std::optional<ProductApi::PurchaseResult> reply;
};

// Two choices are tested apart from each other. The atlas decides between picture and message
// alone, and the price decides between the price button and the plain confirm. The third row shows
// a price without a picture.
TEST_F(PurchasePopupsTest, TheConfirmationShowsThePriceOrThePlainConfirmAndThePictureOrTheMessageAlone) {
    struct Case {
        const char* name;
        std::string atlas;
        std::string price;
        PurchaseMethod method;
        bool picture;
        bool priceButton;
        std::string icon;
    };
    // The icon follows the purchase method. Where no price button is shown the icon column is left
    // empty and is not compared.
    const std::vector<Case> cases = {
        {"a gem price with a picture", "Common", "300", PurchaseMethod::GEM, true, true, "Common_Icon_Gem"},
        {"no price", "Common", "", PurchaseMethod::GEM, true, false, ""},
        {"no atlas: the message alone", "", "150", PurchaseMethod::LABYRINTH_POINT, false, true,
         "Common_Icon_PvE_Point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fields in order: message, atlas, sprite, method, price, action. No action is needed,
        // as nothing is tapped.
        Simple* popup = OpenSimple({"the message", c.atlas, "Goods_Gold", c.method, c.price, nullptr});
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(PopupShown(popup->p_imageGroup()), c.picture);
        EXPECT_EQ(PopupShown(popup->p_onlyMessageGroup()), !c.picture);
        // The two layouts have a label each, so the text is looked for in the one whose group is
        // showing.
        EXPECT_EQ((c.picture ? popup->p_imageMessageLabel() : popup->p_onlyMessageLabel())->Text(), "the message");
        if (c.picture) {
            EXPECT_EQ(popup->p_iconSprite()->SpriteName(), "Goods_Gold");
        }
        EXPECT_EQ(PopupShown(popup->p_purchaseButton()), c.priceButton);
        EXPECT_EQ(PopupShown(popup->p_okButton()), !c.priceButton);
        if (c.priceButton) {
            EXPECT_EQ(popup->p_currencySprite()->SpriteName(), c.icon);
            EXPECT_EQ(popup->p_priceLabel()->Text(), c.price);
        }
    }
    // Anything but its data leaves the popup empty.
    Simple* popup = ZuUIPopupManager::Instance().p_simplePurchase();
    // The row before left a message and a price button showing. The wrong type must hide them, not
    // just be skipped, or the old offer would stay on screen.
    popup->SetData(std::any(std::string("not the data")));
    EXPECT_FALSE(PopupShown(popup->p_imageGroup()) || PopupShown(popup->p_onlyMessageGroup()) ||
                 PopupShown(popup->p_purchaseButton()) || PopupShown(popup->p_okButton()));
}

TEST_F(PurchasePopupsTest, OnlyThePriceOrConfirmButtonRunsTheAction) {
    // Shared by each opening below, so it must still be 0 after both ways of closing.
    int ran = 0;
    Simple* popup = OpenSimple({"buy?", "", "", PurchaseMethod::GEM, "300", [&] { ++ran; }});
    ASSERT_NE(popup, nullptr);
    // Closing with the close button or the back key never runs it.
    auto* close = popup->transform()->Find("BTN_Close")->gameObject()->GetComponent<pf::ui::Button>();
    ASSERT_NE(close, nullptr);
    // Runs the close button's own click list directly, so this checks what the button is wired to,
    // not whether a finger can reach it.
    pf::ui::EventDelegate::Execute(close->onClick);
    EXPECT_TRUE(popup->p_isClosing());
    // Opened again before the back key is tried, since the popup is already closing from the line
    // above.
    OpenSimple({"buy?", "", "", PurchaseMethod::GEM, "300", [&] { ++ran; }});
    EXPECT_TRUE(popup->OnBack()); // the base takes the key and closes
    EXPECT_TRUE(popup->p_isClosing());
    EXPECT_EQ(ran, 0);

    // The price picks the button: an empty price shows the plain confirm, "300" the price button.
    // Each must add one run and close the popup.
    for (const char* button : {"Button_Purchase", "Button_OK"}) {
        SCOPED_TRACE(button);
        const int before = ran;
        OpenSimple(
            {"buy?", "", "", PurchaseMethod::GEM, std::string(button) == "Button_OK" ? "" : "300", [&] { ++ran; }});
        dwtest::TapWidget(popup, button);
        EXPECT_EQ(ran, before + 1);
        EXPECT_TRUE(popup->p_isClosing());
    }
}

// Each of the popup's buttons takes a finger at its own place: a collider of
// its own, not covered by another part of the popup.
TEST_F(PurchasePopupsTest, AFingerAtEachButtonsPlaceReachesThatButton) {
    // The finger test needs a camera to look through. FingerReaches gives back the object that a
    // touch at the button's place lands on, so a covered button shows up as some other object.
    pf::Camera* camera = dwtest::MakeTouchCamera();
    Simple::PopupData data;
    data.message = "buy?";
    data.atlas = "Common";
    data.spriteName = "Goods_Gem";
    data.purchaseMethod = PurchaseMethod::GEM;
    // The tooltip button is hidden unless asked for, and a hidden button could not be reached.
    data.isShowToolTip = true;
    // An empty price switches to the plain confirm. `*price` looks at the first character, so it
    // is false for the empty string and picks the other button to test.
    for (const char* price : {"300", ""}) {
        SCOPED_TRACE(*price ? "with a price" : "the plain confirm");
        data.price = price;
        Simple* popup = OpenSimple(data);
        ASSERT_NE(popup, nullptr);
        for (pf::SceneObject* button : {popup->transform()->Find("BTN_Close")->gameObject(), popup->p_toolTipButton(),
                                        *price ? popup->p_purchaseButton() : popup->p_okButton()}) {
            ASSERT_NE(button, nullptr);
            // Looks at the parents as well, unlike PopupShown: a button inside a hidden group
            // cannot take a touch, however its own flag stands.
            ASSERT_TRUE(button->ActiveInHierarchy()) << button->Name();
            pf::SceneObject* reached = dwtest::FingerReaches(button, camera);
            EXPECT_EQ(reached, button) << button->Name() << " reached " << (reached ? reached->Name() : "nothing");
        }
    }
}

// The goods' purchase popup likewise: its close button, a skin's voice
// button, an avatar's buff button and the price button each take a finger at
// their own place, none covering another.
TEST_F(PurchasePopupsTest, AFingerAtEachButtonOfTheGoodsPopupReachesThatButton) {
    pf::Camera* camera = dwtest::MakeTouchCamera();
    struct Case {
        const char* code;
        PurchaseMethod method;
        std::vector<const char*> buttons;
    };
    // No single kind of goods shows both extra buttons, so it takes two: the skin for the voice
    // button and the avatar for the buff button.
    const Case cases[] = {
        {"4-10102", PurchaseMethod::LABYRINTH_POINT, {"Info/Button_Close", "Tags/Button_Voice"}},
        {"22-2001", PurchaseMethod::GEM, {"Info/Button_Close", "Tags/Button_AvatarBuff", "Button_Purchase"}},
    };
    for (const Case& c : cases) {
        ZuUIL_Purchase_Popup* popup = OpenPurchase(SkinProduct("goods", c.code, c.method));
        ASSERT_NE(popup, nullptr);
        for (const char* path : c.buttons) {
            SCOPED_TRACE(std::string(c.code) + ": " + path);
            pf::Transform* place = popup->transform()->Find(path);
            // The paths are relative to the popup. A part that was renamed or moved fails here by
            // name instead of being passed over.
            ASSERT_NE(place, nullptr);
            pf::SceneObject* button = place->gameObject();
            ASSERT_TRUE(button->ActiveInHierarchy());
            pf::SceneObject* reached = dwtest::FingerReaches(button, camera);
            EXPECT_EQ(reached, button) << "reached " << (reached ? reached->Name() : "nothing");
        }
    }
}

// The credit tag and the tooltip belong to the picture layout; a free price
// drops the currency icon. The rows run on the one reused popup, so each row
// also checks that the last row's flags are gone.
TEST_F(PurchasePopupsTest, TheCreditTagTooltipAndFreePriceFollowTheirFlags) {
    // The three flags in the first bool line are what goes in; the four in the second are what
    // should be seen.
    struct Case {
        const char* name;
        std::optional<std::string> atlas; // none: the data's default
        std::string price;
        bool creditTag, toolTip, free;
        bool picture, tagShown, toolTipShown, iconShown;
    };
    // The tag and the tooltip need both their flag and the picture, so the fourth row, with both
    // flags but an empty atlas, shows neither. The icon depends on the free flag alone as long as
    // there is a price.
    const std::vector<Case> cases = {
        {"all three flags", "Common", "무료", true, true, true, true, true, true, false},
        {"no flags: the gem icon again", "Common", "300", false, false, false, true, false, false, true},
        {"the default atlas is the picture layout", std::nullopt, "300", true, false, false, true, true, false, true},
        {"message only: no tag, no tooltip", "", "300", true, true, false, false, false, false, true},
        {"free without a price is the plain confirm", "Common", "", false, false, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New data for each row, so fields that are not set fall back to their defaults. An atlas
        // of nullopt leaves the default standing, which is not the same as setting it to an empty
        // string.
        Simple::PopupData data;
        data.message = "buy?";
        if (c.atlas) data.atlas = *c.atlas;
        data.spriteName = "Goods_Gem";
        data.purchaseMethod = PurchaseMethod::GEM;
        data.price = c.price;
        data.isShowCreditTag = c.creditTag;
        data.isShowToolTip = c.toolTip;
        data.isFree = c.free;
        Simple* popup = OpenSimple(data);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(PopupShown(popup->p_imageGroup()), c.picture);
        EXPECT_EQ(PopupShown(popup->p_creditTag()), c.tagShown);
        EXPECT_EQ(PopupShown(popup->p_toolTipButton()), c.toolTipShown);
        EXPECT_EQ(PopupShown(popup->p_purchaseButton()), !c.price.empty());
        EXPECT_EQ(PopupShown(popup->p_okButton()), c.price.empty());
        // Icon and price label belong to the price button and mean nothing while the plain confirm
        // is up.
        if (!c.price.empty()) {
            EXPECT_EQ(PopupShown(popup->p_currencySprite()), c.iconShown);
            // The sprite name is emptied as well as hidden, so the gem of an earlier opening
            // cannot come back with the button.
            EXPECT_EQ(popup->p_currencySprite()->SpriteName(), c.iconShown ? "Common_Icon_Gem" : "");
            EXPECT_EQ(popup->p_priceLabel()->Text(), c.price);
        }
    }
}

TEST_F(PurchasePopupsTest, TheTooltipButtonShowsTheKeysTextBelowLeftOfItAndBuysNothing) {
    // The tooltip is a global screen of its own. It has to be made and registered before the tap,
    // so that the popup's button finds it.
    pf::SceneObject* tipObject = dwtest::InstantiateRegisteredTemplate("UIG_TooltipBox");
    ASSERT_NE(tipObject, nullptr);
    auto* tip = tipObject->GetComponent<ZuUIG_ToolTipBox>();
    ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_TooltipBox, tip);
    int ran = 0;
    Simple::PopupData data;
    data.message = "buy?";
    data.price = "300";
    data.purchaseMethod = PurchaseMethod::GEM;
    data.isShowToolTip = true;
    // A key, not the text: the label is compared with what the text table gives for it.
    data.toolTipKey = "확인";
    data.callback = [&] { ++ran; };
    Simple* popup = OpenSimple(data);
    ASSERT_NE(popup, nullptr);
    dwtest::TapWidget(popup, "IncludeImage/Button_ToolTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->gameObject()->ActiveSelf());
    pf::SceneObject* message = ZuUIComponent::FindChildObject(tip->transform(), "Label_Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<pf::ui::Label>()->Text(), LocalizationDB::Dynamic("확인"));
    const pf::Vector3 button = popup->p_toolTipButton()->transform()->Position();
    // This local hides the fixture's `box` up to the end of the test; here it is the position of
    // the tooltip's frame.
    const pf::Vector3 box = tip->p_box()->transform()->Position();
    // Smaller x is to the left and smaller y is lower, so both comparisons together put the frame
    // below and left of the button.
    EXPECT_LT(box.x, button.x);
    EXPECT_LT(box.y, button.y);
    // The tooltip button neither runs the purchase action nor starts closing the popup.
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(popup->p_isClosing());
}

TEST_F(PurchasePopupsTest, ASkinIsOfferedUnlessOwnedOrNotForSale) {
    struct Case {
        const char* name;
        std::optional<SkinEnableType> record;
        PurchaseMethod method;
        bool offered;
        std::string info; // the text key the information line is made of
    };
    // A trial record does not stop the offer; a purchased one does. Without a purchase method
    // there is nothing to pay with, so the button is gone even though the player lacks the skin.
    const std::vector<Case> cases = {
        {"not owned", std::nullopt, PurchaseMethod::LABYRINTH_POINT, true, ZuUIL_Purchase_Popup::ASK_KEY},
        {"on trial only", SkinEnableType::EXPERIENCE, PurchaseMethod::LABYRINTH_POINT, true,
         ZuUIL_Purchase_Popup::ASK_KEY},
        {"owned", SkinEnableType::PURCHASE, PurchaseMethod::LABYRINTH_POINT, false,
         ZuUIL_Purchase_Popup::OWNED_SKIN_KEY},
        {"not for sale", std::nullopt, PurchaseMethod::NONE, false, ZuUIL_Purchase_Popup::NOT_FOR_SALE_KEY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The skin list outlives a row, so it is cleared first and filled again just where the row
        // has a record.
        ZuPlayerInfo::Get().p_characterSkins.reset();
        if (c.record) OwnSkin(20101, *c.record);
        ZuUIL_Purchase_Popup* popup = OpenPurchase(SkinProduct("pve-skin-20101", "5-20101", c.method));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(PopupShown(popup->p_purchaseButton()), c.offered);
        EXPECT_TRUE(PopupShown(popup->p_live2DTag())); // the animated-rig skin carries its tag
        const std::string& info = popup->p_infoLabel()->Text();
        // The question is a format string that takes the goods' name, while the other texts are
        // fixed. The name is read from the popup's own label, so the test does not depend on what
        // the skin is called.
        const std::string expected = c.info == ZuUIL_Purchase_Popup::ASK_KEY
                                         ? LocalizationDB::StringFormat(c.info, popup->p_nameLabel()->Text())
                                         : LocalizationDB::Dynamic(c.info);
        EXPECT_NE(info.find(expected), std::string::npos) << info;
        if (c.offered) {
            // The record's 3000.0 is shown as a whole number.
            EXPECT_EQ(popup->p_priceLabel()->Text(), "3000");
            EXPECT_EQ(popup->p_currencySprite()->SpriteName(), "Common_Icon_PvE_Point");
        }
    }
    // A store product has no currency icon: its button shows the store's price.
    {
        ZuPlayerInfo::Get().p_characterSkins.reset();
        // Keeps the price of 3000 from the helper and gets a store price of 30. The button must
        // show 30, which proves that the other field is the one read.
        Product store = SkinProduct("store-skin-20101", "5-20101", PurchaseMethod::IAP);
        store.mobileChinaPrice = 30.0f;
        ZuUIL_Purchase_Popup* popup = OpenPurchase(store);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(PopupShown(popup->p_purchaseButton()));
        EXPECT_EQ(popup->p_priceLabel()->Text(), "\xEF\xBF\xA5" "30");
    }
    // A plain skin has no rig tag; the next opening shows nothing of the last.
    ZuPlayerInfo::Get().p_characterSkins.reset();
    ZuUIL_Purchase_Popup* popup = OpenPurchase(
        SkinProduct("pve-skin-10102", "4-10102", PurchaseMethod::LABYRINTH_POINT));
    EXPECT_FALSE(PopupShown(popup->p_live2DTag()));
    // An int is not the popup's data. The product, the text and the button of the opening above
    // must all be gone afterwards.
    popup->SetData(std::any(42));
    EXPECT_FALSE(PopupShown(popup->p_purchaseButton()));
    EXPECT_EQ(popup->p_infoLabel()->Text(), "");
    EXPECT_FALSE(popup->p_product());
}

TEST_F(PurchasePopupsTest, APurchaseIsSentOnceAfterTheOkAndItsReplyHandedOn) {
    // 3000 points against the 5000 held, so the price is no obstacle and the confirmation is the
    // one thing between the tap and the purchase.
    ZuUIL_Purchase_Popup* popup = OpenPurchase(
        SkinProduct("pve-skin-10102", "4-10102", PurchaseMethod::LABYRINTH_POINT));
    ASSERT_NE(popup, nullptr);
    dwtest::TapWidget(popup, "Button_Purchase");
    // The tap on its own brings up the question. Nothing may be sent before it is answered, and
    // cancel leaves the popup open for another try.
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
    EXPECT_EQ(box->Last().title, LocalizationDB::Dynamic(ZuUIL_Purchase_Popup::ASK_TITLE_KEY));
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(popup->p_isClosing());

    reply = pf::FromJson<ProductApi::PurchaseResult>(R"({"provideResult":{"gs":{"c":"4-10102","a":1}}})");
    dwtest::TapWidget(popup, "Button_Purchase");
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    // Comparing the whole list checks the id and that it was sent once. The cancelled try before
    // it has left nothing behind.
    EXPECT_EQ(sent, std::vector<std::string>{"pve-skin-10102"});
    // Goods alone are told with the payment notice; its close hands the reply on.
    EXPECT_TRUE(handedOn.empty());
    // The reply is already in, but it is held back until this notice is closed. Handing it on
    // earlier would let the caller act behind an open box.
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic("processed_payment_iap") + "\n");
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(handedOn, std::vector<std::string>{"4-10102"});
    EXPECT_TRUE(popup->p_isClosing());

    // A failed purchase hands nothing on; a price the player cannot pay
    // shows the shortage box and sends nothing.
    reply.reset();
    // With `reply` empty the route answers with an error: the second purchase is sent, but the
    // list of replies handed on stays at one.
    OpenPurchase(SkinProduct("pve-skin-10102", "4-10102", PurchaseMethod::LABYRINTH_POINT));
    dwtest::TapWidget(popup, "Button_Purchase");
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(handedOn.size(), 1u);
    // The same popup with a gem price, and the player has no gems. The question is still asked;
    // the shortage comes after its OK, and the count of purchases sent stays at two.
    OpenPurchase(SkinProduct("gem-skin", "4-10102", PurchaseMethod::GEM));
    dwtest::TapWidget(popup, "Button_Purchase");
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic("보석부족"));
}

// The ticket popup with the charge ticket of the product table: it shows the
// ticket's price and runs the caller's action only when the gems are there.
TEST_F(PurchasePopupsTest, TheTicketPopupRunsTheActionOnlyWithThePriceHeld) {
    // The ticket is found in two steps: this row ties the name PVE_CHARGE_TICKET_01 to the id
    // pve_ticket, and the product table below gives that id its price of 30. Both must agree on
    // the id.
    const std::string xml = R"(<ProductData><PVE_CHARGE_TICKET_01 ProductId="pve_ticket" ResourceType="Sprite" )"
                            R"(ResourceName="Ticket" Atlas="LobbyUI_4th"/></ProductData>)";
    dwtest::CoreRoles().Resources().loadTextAsset =
        [&xml](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != "ProductData.xml") return std::nullopt;
        return std::vector<std::uint8_t>(xml.begin(), xml.end());
    };
    // Reads the row through the hook set just before, so the order of the two matters.
    Duskwarden::Model::ZuProductConfig::LoadData();
    ProductDB::Model model;
    model.products = {pf::FromJson<Product>(R"({"pid":"pve_ticket","pm":3,"pri":30.0,"gs":{"c":"12-PVE","a":1}})")};
    GameDB::set_product(std::make_shared<ProductDB>(model));

    int ran = 0;
    ZuUIL_PvE_Purchase_Popup* popup = ZuUIPopupManager::Instance().p_pvePurchase();
    ASSERT_NE(popup, nullptr);
    popup->SetData(std::any(std::string("not an action")));
    EXPECT_EQ(popup->p_ticketProduct(), nullptr) << "anything but an action is ignored";
    // Typed as std::function and not left as a lambda: std::any keeps the exact type, and a bare
    // closure would be ignored just like the string above.
    const std::function<void()> action = [&] { ++ran; };

    struct Case {
        int gems;
        bool runs;
    };
    // The price is 30, so 29 is the largest amount refused and 30 the smallest accepted. Exactly
    // the price is enough.
    for (const Case c : {Case{29, false}, Case{30, true}}) {
        SCOPED_TRACE(c.gems);
        Duskwarden::Model::User user;
        user.gem = c.gems;
        ZuPlayerInfo::Get().UpdateUserData(user);
        // The data is handed over again in each row, so the second starts from a fresh opening
        // after the refused try.
        popup->SetData(std::any(action));
        ASSERT_NE(popup->p_ticketProduct(), nullptr);
        EXPECT_EQ(popup->p_priceLabel()->Text(), "30");
        EXPECT_EQ(popup->p_assetSprite()->SpriteName(), "Common_Icon_Gem");
        const std::size_t boxes = box->shown.size();
        const int before = ran;
        dwtest::TapWidget(popup, "Button_Purchase");
        // Counted against the value from before the tap. The popup closes exactly when the action
        // runs, so a refused player can still see the offer.
        EXPECT_EQ(ran, before + (c.runs ? 1 : 0));
        EXPECT_EQ(popup->p_isClosing(), c.runs);
        if (!c.runs) {
            ASSERT_EQ(box->shown.size(), boxes + 1);
            EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic("보석부족"));
            EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::YES_NO);
            box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
            EXPECT_FALSE(popup->p_isClosing()) << "cancel leaves the popup open";
        }
    }
    // Puts back the shared state: the table goes, the hook goes, and the product names are loaded
    // once more without this test's row.
    GameDB::Clear();
    dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
    Duskwarden::Model::ZuProductConfig::LoadData();
}

// The skin rules with the character table: who owns the character, the
// parent skin, the rig ticket of a skin whose rig is already on, and the way
// to a character the player does not own.
std::string SkinRow(int code, int parent) {
    // Both the skin's code and its parent's are filled in; 0 stands for no parent, as in the row
    // for 101. Each row is marked as having a rig, which the rig ticket cases need.
    return "<Skin_" + std::to_string(code) + " SkinCode=\"" + std::to_string(code) +
           "\" CharacterType=\"Zividu\" DefaultSkin=\"FALSE\" IngamePivotX=\"0\" IngamePivotY=\"0\" "
           "IngameScale=\"1\" CharFullPivotX=\"0\" CharFullPivotY=\"0\" ParentSkinKey=\"" +
           std::to_string(parent) +
           "\" ExistLive2D=\"TRUE\" Live2DX=\"0\" Live2DY=\"0\" Live2DScale=\"1\" Grade=\"Common\" "
           "Grade_Live2D=\"Rare\"/>";
}

TEST_F(PurchasePopupsTest, ASkinNeedsItsCharacterAndItsParentSkin) {
    const std::string skins = "<CharacterSkinData>" + SkinRow(101, 0) + SkinRow(102, 101) + "</CharacterSkinData>";
    // Keeps its own copy of the text, so it does not depend on the local string. It answers for
    // the skin file and reports other names as not found.
    dwtest::CoreRoles().Resources().loadTextAsset =
        [skins](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != "CharacterSkinData.xml") return std::nullopt;
        return std::vector<std::uint8_t>(skins.begin(), skins.end());
    };
    // Built after the hook is in place, so that the skin rows are there to be found, and before
    // the names below are looked up.
    GameDB::set_character(std::make_shared<CharacterDB>(
        pf::FromJson<CharacterDB::Model>(dwtest::ReadContentFile("metaData/character.json"))));
    const int zividu = static_cast<int>(Duskwarden::Model::ZuE_CharacterClass::Zividu);
    // Makes this the one character the player has, replacing what the row before left. The
    // purchase type alone decides between owned and on trial.
    const auto hold = [&](Duskwarden::Model::CharacterPurchaseType kind) {
        Duskwarden::Model::Character character;
        character.characterClass = zividu;
        character.characterPurchaseType = kind;
        ZuPlayerInfo::Get().p_characters = std::vector<Duskwarden::Model::Character>{character};
    };
    const auto skinRecord = [](int code, bool rigOn) {
        CharacterSkin skin;
        skin.characterSkinType = code;
        skin.owned = true;
        skin.activeLive2D = rigOn;
        skin.skinEnableType = SkinEnableType::PURCHASE;
        return skin;
    };
    // The expected texts are made from the same table as the popup's, so a changed name in the
    // content file does not break the test.
    const std::string name = CharacterDB::GetSkinName(102);
    const std::string parent = CharacterDB::GetSkinName(101);
    const std::string character = GameDB::character()->GetCharacterName(zividu);
    using PT = Duskwarden::Model::CharacterPurchaseType;
    struct Case {
        const char* why;
        PT held;
        std::vector<CharacterSkin> skins;
        std::string code;
        std::string info;   // what the information line holds
        bool button;        // a button is shown
        bool goesToCharacter;
    };
    // The same skin 102 under five conditions. Codes with 4 are the skin itself and those with 6
    // its rig ticket. A trial character counts as not held, while PURCHASED and FREE both count as
    // owned.
    const std::vector<Case> cases = {
        {"a trial character is not owned", PT::TRIAL, {}, "4-102",
         LocalizationDB::StringFormat(ZuUIL_Purchase_Popup::NOT_OWN_CHARACTER_KEY, character), true, true},
        {"without the parent skin", PT::PURCHASED, {}, "4-102",
         LocalizationDB::StringFormat(ZuUIL_Purchase_Popup::ONLY_WITH_PARENT_KEY, name, parent), false, false},
        {"with the parent skin", PT::PURCHASED, {skinRecord(101, false)}, "4-102",
         LocalizationDB::StringFormat(ZuUIL_Purchase_Popup::ASK_KEY, name), true, false},
        {"a rig ticket of a skin not owned", PT::FREE, {}, "6-102",
         LocalizationDB::StringFormat(ZuUIL_Purchase_Popup::ONLY_WITH_SKIN_KEY, name), false, false},
        {"a rig ticket of a skin whose rig is on", PT::FREE, {skinRecord(102, true)}, "6-102",
         LocalizationDB::Dynamic(ZuUIL_Purchase_Popup::RIG_APPLIED_KEY), false, false},
    };
    std::vector<int> selected;
    // Notes which character the popup asks the lobby to open. The hooks are shared, so they are
    // set back to empty at the end.
    dw::LobbyHooks::Get().characterDetailPartNormalSelectCharacter = [&](std::int32_t c) { selected.push_back(c); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        hold(c.held);
        ZuPlayerInfo::Get().p_characterSkins = c.skins;
        ZuUIL_Purchase_Popup* popup = OpenPurchase(SkinProduct("skin-102", c.code, PurchaseMethod::LABYRINTH_POINT));
        ASSERT_NE(popup, nullptr);
        EXPECT_NE(popup->p_infoLabel()->Text().find(c.info), std::string::npos) << popup->p_infoLabel()->Text();
        EXPECT_EQ(PopupShown(popup->p_purchaseButton()), c.button);
        // The rest concerns the one row whose button leads to the character instead of to a
        // purchase.
        if (!c.goesToCharacter) continue;
        // The button is the same object as for buying; this child marks that it carries no price.
        EXPECT_TRUE(PopupShown(shop::PopupChild(popup->p_purchaseButton(), "NonPrice")));
        const std::size_t boxes = box->shown.size();
        dwtest::TapWidget(popup, "Button_Purchase");
        // Neither a question nor a shortage box: the tap goes straight to the character and closes
        // the popup, and `sent` stays empty.
        EXPECT_EQ(box->shown.size(), boxes) << "no purchase is asked for";
        EXPECT_EQ(selected, std::vector<int>{zividu});
        EXPECT_TRUE(popup->p_isClosing());
        EXPECT_TRUE(sent.empty());
    }
    dw::LobbyHooks::Get() = {};
    GameDB::Clear();
    dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
}

TEST_F(PurchasePopupsTest, SevenVoicePressesPlaySixDifferentSituationsThenStartAgain) {
    ZuUIL_Purchase_Popup* popup = OpenPurchase(SkinProduct("skin", "4-10102", PurchaseMethod::LABYRINTH_POINT));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(PopupShown(popup->p_voiceButton()));
    std::vector<ZuE_CHARACTER_SITUATION> played;
    // One press more than there are situations, so the last has to come from a new round.
    for (int press = 0; press < 7; ++press) {
        dwtest::TapWidget(popup, "Tags/Button_Voice");
        // Checked on each press before it is read, since the popup may not have played anything.
        ASSERT_TRUE(popup->p_lastPlayedSituation());
        played.push_back(*popup->p_lastPlayedSituation());
    }
    std::vector<ZuE_CHARACTER_SITUATION> round(played.begin(), played.begin() + 6);
    // Both lists are sorted, so the order within a round is free. Equal lists of six then mean
    // that none was left out and none came twice.
    std::sort(round.begin(), round.end());
    std::vector<ZuE_CHARACTER_SITUATION> all(std::begin(ZuUIL_Purchase_Popup::VOICE_GROUP),
                                             std::end(ZuUIL_Purchase_Popup::VOICE_GROUP));
    std::sort(all.begin(), all.end());
    EXPECT_EQ(round, all) << "each of the six once in a round";
    // Which situation comes seventh is left open; it just has to be one of the group.
    EXPECT_NE(std::find(all.begin(), all.end(), played[6]), all.end()) << "the seventh starts a new round";
    // A skin code that is no number offers no voice.
    popup = OpenPurchase(SkinProduct("skin", "4-none", PurchaseMethod::LABYRINTH_POINT));
    EXPECT_FALSE(PopupShown(popup->p_voiceButton()));
}

TEST_F(PurchasePopupsTest, AnOwnedDecorationSaysSoAndOfflineGoodsAreReserved) {
    using Duskwarden::Model::GoodsType;
    using Duskwarden::Model::InvenGoods;
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    if (!player.p_invenManager) player.p_invenManager = std::make_shared<ZuInvenManager>();
    // Gives the player one piece of each kind. Theme, furniture and avatar have a text of their
    // own for "already owned", so each needs a case.
    for (const auto& [type, sub] : std::vector<std::pair<GoodsType, std::string>>{
             {GoodsType::BACKGROUND, "10901"}, {GoodsType::FURNITURE, "10501"}, {GoodsType::AVATAR, "2001"}})
        player.p_invenManager->Update(InvenGoods(type, sub, 1), false);
    struct Case {
        const char* code;
        const char* key; // the text key of the information line
        bool offered;
    };
    // 17-10901 and 17-10902 are of one type and just the first is held, so ownership must go by
    // the piece and not by the type. The reserved goods use another question but are still
    // offered.
    const Case cases[] = {
        {"17-10901", ZuUIL_Purchase_Popup::OWNED_THEME_KEY, false},
        {"16-10501", ZuUIL_Purchase_Popup::OWNED_DECO_KEY, false},
        {"22-2001", ZuUIL_Purchase_Popup::OWNED_KEY, false},
        {"17-10902", ZuUIL_Purchase_Popup::ASK_KEY, true},
        {"32-7", ZuUIL_Purchase_Popup::RESERVE_KEY, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ZuUIL_Purchase_Popup* popup = OpenPurchase(SkinProduct("goods", c.code, PurchaseMethod::GEM));
        ASSERT_NE(popup, nullptr);
        // A Korean particle after a name depends on how the name ends. The expected text is put
        // through the same replacement as the popup's; without it the two could differ in the
        // particle alone.
        const std::string expected = Korean::ReplaceJosa(
            LocalizationDB::StringFormat(c.key, popup->p_nameLabel()->Text()));
        EXPECT_EQ(popup->p_infoLabel()->Text(), expected);
        EXPECT_EQ(PopupShown(popup->p_purchaseButton()), c.offered);
    }
    // The inventory hangs on the shared player record, so the pieces must not stay for the next
    // test.
    player.p_invenManager.reset();
}

// Voices and monologues are sold only to the owner of their character, and
// not twice; the way to the character stays hidden where it would lead.
TEST_F(PurchasePopupsTest, AVoiceOrMonologueNeedsItsCharacterOwnedOutrightAndIsNotSoldTwice) {
    // The voice row points at skin 101, whose row names Zividu; the monologue row names the
    // character directly. All three files are needed for the two kinds of goods to find their
    // owner.
    const std::map<std::string, std::string> files = {
        {"CharacterSkinData.xml", "<CharacterSkinData>" + SkinRow(101, 0) + "</CharacterSkinData>"},
        {"CharacterVoiceTypeData.xml", R"(<CharacterVoiceTypeData><CharacterVoiceType_V1 Type="V1" SoundName="zv" )"
                                       R"(Code="101"/></CharacterVoiceTypeData>)"},
        {"MonologueTypeData.xml", R"(<MonologueTypeData><MonologueType_M1 Type="M1" Texture="mono" )"
                                  R"(CharacterClass="Zividu" CharacterSkinType="101"/></MonologueTypeData>)"},
    };
    // Looks the name up in the map, so a further table can be added there without touching this
    // function.
    dwtest::CoreRoles().Resources().loadTextAsset =
        [files](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        const auto found = files.find(name);
        if (found == files.end()) return std::nullopt;
        return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
    };
    GameDB::set_character(std::make_shared<CharacterDB>(
        pf::FromJson<CharacterDB::Model>(dwtest::ReadContentFile("metaData/character.json"))));
    GameDB::set_product(std::make_shared<ProductDB>(ProductDB::Model{}));
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    player.p_invenManager = std::make_shared<ZuInvenManager>();
    const int zividu = static_cast<int>(Duskwarden::Model::ZuE_CharacterClass::Zividu);
    const std::string character = GameDB::character()->GetCharacterName(zividu);
    using PT = Duskwarden::Model::CharacterPurchaseType;
    using Duskwarden::Model::GoodsType;
    struct Case {
        const char* why;
        const char* code;
        PT held;
        bool goodsOwned;
        std::string info;
        bool button;
    };
    const std::string notOwned = LocalizationDB::StringFormat(ZuUIL_Purchase_Popup::NOT_OWN_CHARACTER_KEY, character);
    // Empty info in the last row means that the text is not compared. That row is the counterpart
    // to the others: character owned, voice not held, so the button is there to buy with.
    const std::vector<Case> cases = {
        {"a voice of a trial character", "20-V1", PT::TRIAL, false, notOwned, true},
        {"a monologue of a trial character", "29-M1", PT::TRIAL, false, notOwned, true},
        {"a voice already held", "20-V1", PT::PURCHASED, true,
         LocalizationDB::Dynamic(ZuUIL_Purchase_Popup::OWNED_VOICE_KEY), false},
        {"a monologue already held", "29-M1", PT::FREE, true,
         LocalizationDB::Dynamic(ZuUIL_Purchase_Popup::OWNED_MONOLOGUE_KEY), false},
        {"a voice to buy", "20-V1", PT::PURCHASED, false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Duskwarden::Model::Character held;
        held.characterClass = zividu;
        held.characterPurchaseType = c.held;
        player.p_characters = std::vector<Duskwarden::Model::Character>{held};
        // A new inventory for each row; otherwise the voice held in the third row would still be
        // held when the last one wants to buy it.
        player.p_invenManager = std::make_shared<ZuInvenManager>();
        const Product product = SkinProduct("voice", c.code, PurchaseMethod::GEM);
        // The type and the sub type come from the parsed code, "20-V1" giving "V1" as the sub
        // type. The goods held are then the same as the goods offered.
        if (c.goodsOwned)
            player.p_invenManager->Update(
                Duskwarden::Model::InvenGoods(product.goods->goodsType(), product.goods->subType(), 1), false);
        ZuUIL_Purchase_Popup* popup = OpenPurchase(product);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(PopupShown(popup->p_voiceTicket()));
        EXPECT_TRUE(PopupShown(popup->p_voiceTexture()));
        EXPECT_TRUE(PopupShown(popup->p_voiceButton()));
        if (!c.info.empty()) {
            EXPECT_NE(popup->p_infoLabel()->Text().find(c.info), std::string::npos) << popup->p_infoLabel()->Text();
        }
        EXPECT_EQ(PopupShown(popup->p_purchaseButton()), c.button);
        const bool goesToCharacter = c.held == PT::TRIAL;
        // The button alone does not tell buying from going to the character; the NonPrice child
        // does. For the goods already held the button is hidden, so the child is not asked about.
        EXPECT_EQ(c.button && PopupShown(shop::PopupChild(popup->p_purchaseButton(), "NonPrice")), goesToCharacter);
    }
    EXPECT_EQ(ZuUIPopupManager::Instance().p_purchase()->p_voiceMarkSprite()->SpriteName(),
              ZuUIL_Purchase_Popup::VOICE_PACK_MARK);

    // On the character detail screen the way to the character is not offered.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character_Detail, ZuE_UI_PART::L_Character_Detail_Normal);
    // The same trial character and the same voice as in the first row above. The text stays the
    // same and the button goes, so the screen is the one thing that makes the difference.
    Duskwarden::Model::Character trial;
    trial.characterClass = zividu;
    trial.characterPurchaseType = PT::TRIAL;
    player.p_characters = std::vector<Duskwarden::Model::Character>{trial};
    ZuUIL_Purchase_Popup* popup = OpenPurchase(SkinProduct("voice", "20-V1", PurchaseMethod::GEM));
    EXPECT_NE(popup->p_infoLabel()->Text().find(notOwned), std::string::npos);
    EXPECT_FALSE(PopupShown(popup->p_purchaseButton()));

    // A voice without its row shows what it has and offers nothing.
    player.p_characters = std::vector<Duskwarden::Model::Character>{};
    // The code has no row in the voice file, so no character can be found for it. The popup must
    // still open, without the voice button and without an offer.
    popup = OpenPurchase(SkinProduct("voice", "20-UNKNOWN", PurchaseMethod::GEM));
    EXPECT_FALSE(PopupShown(popup->p_voiceButton()));
    EXPECT_FALSE(PopupShown(popup->p_purchaseButton()));
    player.p_invenManager.reset();
    GameDB::Clear();
    dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
}

// Each goods type shows its own picture and only that; the next opening
// leaves nothing of the previous goods visible.
TEST_F(PurchasePopupsTest, EachGoodsTypeShowsItsOwnPictureAndTheNextOpeningClearsIt) {
    // Names the picture areas of the popup. Several kinds of goods share one, so this is a list of
    // places and not of goods types.
    enum class Picture { Skin, Deco, Emoticon, Avatar, Voice, Title, Offline };
    struct Case {
        const char* code;
        Picture picture;
        bool buffButton;
    };
    // Ordered so that the area changes again and again from row to row. A picture left over from
    // the opening before then shows up as a second area in the next row.
    const Case cases[] = {
        {"4-10102", Picture::Skin, false},     {"6-10102", Picture::Skin, false},
        {"16-10501", Picture::Deco, false},    {"17-10901", Picture::Deco, false},
        {"18-ANN", Picture::Skin, false},      {"19-L1", Picture::Emoticon, false},
        {"21-E1", Picture::Emoticon, false},   {"22-2001", Picture::Avatar, true},
        {"29-M1", Picture::Voice, false},      {"20-V1", Picture::Voice, false},
        {"31-7", Picture::Title, false},       {"32-7", Picture::Offline, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ZuUIL_Purchase_Popup* popup = OpenPurchase(SkinProduct("goods", c.code, PurchaseMethod::GEM));
        ASSERT_NE(popup, nullptr);
        // Each row tests all the areas, not just its own, so exactly one kind of picture may be
        // up.
        EXPECT_EQ(PopupShown(popup->p_skinTexture()), c.picture == Picture::Skin);
        EXPECT_EQ(PopupShown(popup->p_decoThemeTexture()), c.picture == Picture::Deco);
        EXPECT_EQ(PopupShown(popup->p_emoticonLanternTexture()), c.picture == Picture::Emoticon);
        EXPECT_EQ(PopupShown(popup->p_avatarTexture()), c.picture == Picture::Avatar);
        EXPECT_EQ(PopupShown(popup->p_voiceTexture()), c.picture == Picture::Voice);
        // The voice picture comes in two parts, the texture and the ticket, which must appear and
        // vanish together.
        EXPECT_EQ(PopupShown(popup->p_voiceTicket()), c.picture == Picture::Voice);
        EXPECT_EQ(PopupShown(popup->p_researchTitle()), c.picture == Picture::Title);
        EXPECT_EQ(PopupShown(popup->p_offlineGoods()), c.picture == Picture::Offline);
        EXPECT_EQ(PopupShown(popup->p_avatarBuffButton()), c.buffButton);
        EXPECT_FALSE(PopupShown(popup->p_packageObject()));
        // Just the avatar has a buff button; the toggle is tried on it twice, to see it open and
        // close again.
        if (!c.buffButton) continue;
        // The buff button toggles the buff information, which names the
        // avatar's buff text.
        EXPECT_FALSE(PopupShown(popup->p_avatarBuffInfo()));
        dwtest::TapWidget(popup, "Tags/Button_AvatarBuff");
        EXPECT_TRUE(PopupShown(popup->p_avatarBuffInfo()));
        dwtest::TapWidget(popup, "Tags/Button_AvatarBuff");
        EXPECT_FALSE(PopupShown(popup->p_avatarBuffInfo()));
    }
}

TEST_F(PurchasePopupsTest, OnlyTheFourLargeDecorationPicturesAreDrawnSmaller) {
    // The scale goes by the full picture name. GoodsTex_10903, one beyond the listed 10902, and
    // the empty name both stay at full size, which rules out a match on part of the name.
    const std::pair<const char*, float> cases[] = {
        {"GoodsTex_10502", 0.2f}, {"GoodsTex_10902", 0.2f}, {"GoodsTex_10501", 0.3f},
        {"GoodsTex_10901", 0.3f}, {"GoodsTex_10903", 1.f},  {"", 1.f},
    };
    for (const auto& [name, scale] : cases) EXPECT_FLOAT_EQ(ZuUIL_Purchase_Popup::DecoThemeScale(name), scale) << name;
}

// A pack says whether it can still be bought; an actuation pack shows the
// first skin it brings, any other pack no skin.
TEST_F(PurchasePopupsTest, APackOffersItselfOnceAndShowsTheSkinOfAnActuationPack) {
    using Duskwarden::Model::GoodsType;
    // Fills in just what the popup needs of a pack: the type that the code 14-TEST_PACK refers to,
    // the kind of pack and its goods.
    const auto pack = [](PackDetailType detail, std::vector<Goods> goods) {
        PackData data;
        data.type = "TEST_PACK";
        data.packDetailType = detail;
        data.goodsList = std::move(goods);
        return data;
    };
    // Gold comes first in the opening case, so the search for a skin has to pass over goods of
    // other types.
    const Goods skin(GoodsType::CHARACTER_SKIN, "10102", 1);
    const Goods gold(GoodsType::ASSET, "GOLD", 100);
    const Product product = SkinProduct("pack-1", "14-TEST_PACK", PurchaseMethod::GEM);
    ZuPurchaseManager::Instance().AddPurchaseHistory({});
    struct Case {
        const char* why;
        PackData data;
        bool bought;
        std::string info;
        bool button;
        bool skinShown;
    };
    const std::string ask = LocalizationDB::StringFormat(ZuUIL_Purchase_Popup::ASK_KEY, "");
    // The skin is shown for an actuation pack that has one. The starter pack brings the same skin
    // and shows none, so the kind of pack decides. An empty goods list on a new-character pack
    // stands for nothing left to get.
    const std::vector<Case> cases = {
        {"an actuation pack with a skin", pack(PackDetailType::ACTUATION, {gold, skin}), false, "", true, true},
        {"an actuation pack without a skin", pack(PackDetailType::ACTUATION, {gold}), false, "", true, false},
        {"another pack with a skin", pack(PackDetailType::STARTER, {skin}), false, "", true, false},
        {"a pack bought already", pack(PackDetailType::STARTER, {gold}), true,
         LocalizationDB::Dynamic(ZuUIL_Purchase_Popup::OWNED_KEY), false, false},
        {"a new-character pack whose goods are all held", pack(PackDetailType::NEW_CHARACTER, {}), false,
         LocalizationDB::Dynamic(ZuUIL_Purchase_Popup::PACK_NOT_PURCHASABLE_KEY), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Duskwarden::Model::PurchaseHistory history;
        history.productId = "pack-1";
        // The rows rely on each call replacing the history held. The last row comes after the
        // bought one with an empty list and expects a different text from "already owned".
        ZuPurchaseManager::Instance().AddPurchaseHistory(
            c.bought ? std::vector<Duskwarden::Model::PurchaseHistory>{history}
                     : std::vector<Duskwarden::Model::PurchaseHistory>{});
        ZuUIL_Purchase_Popup* popup = ZuUIPopupManager::Instance().p_purchase();
        ASSERT_NE(popup, nullptr);
        // A data type of its own, and the one thing that tells the popup to show a pack. It goes
        // to the same popup object as a single product.
        ZuUIL_Purchase_Popup::PackagePopupData data;
        data.product = product;
        data.packData = c.data;
        popup->SetData(std::any(data));
        EXPECT_TRUE(PopupShown(popup->p_packageObject()));
        // Picture name and caution text are compared with what the pack itself gives, so the test
        // checks that they are passed through and not what they say.
        EXPECT_EQ(popup->p_packageSprite()->SpriteName(), c.data.GetPackageSpriteName());
        EXPECT_EQ(popup->p_cautionLabel()->Text(), c.data.GetCaution());
        if (!c.info.empty()) {
            EXPECT_EQ(popup->p_infoLabel()->Text(), c.info);
        }
        EXPECT_EQ(PopupShown(popup->p_purchaseButton()), c.button);
        // The part for the skin's voice has to exist even where it is hidden. PopupShown takes a
        // missing object for a hidden one, so this assert guards the line below.
        ASSERT_NE(popup->p_packageSkinVoice(), nullptr);
        EXPECT_EQ(PopupShown(shop::PopupChild(popup->p_packageObject(), "SkinVoice")), c.skinShown);
    }
    // A product opened after the pack shows no pack.
    ZuUIL_Purchase_Popup* popup = OpenPurchase(SkinProduct("goods", "32-7", PurchaseMethod::GEM));
    EXPECT_FALSE(PopupShown(popup->p_packageObject()));
    // The caution text is a label of its own and has to be emptied too, or it would stand beside
    // goods it does not belong to.
    EXPECT_TRUE(popup->p_cautionLabel()->Text().empty());
    // Leaves the manager with an empty history, so that pack-1 does not count as bought later on.
    ZuPurchaseManager::Instance().AddPurchaseHistory({});
}

} // namespace
