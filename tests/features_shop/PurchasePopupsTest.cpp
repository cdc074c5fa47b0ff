// The two purchase popups as the lobby's popup manager makes them: what the
// confirmation popup shows for a price, no price and no picture, that only
// its price or confirm button runs the action; what the purchase popup
// offers for a skin the player has, has only on trial, or cannot buy, and
// that a purchase is sent once, only after the OK, and its reply handed on.
#include <gtest/gtest.h>

#include <any>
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
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"

namespace {

using Duskwarden::Model::CharacterSkin;
using Duskwarden::Model::Goods;
using Duskwarden::Model::Product;
using Duskwarden::Model::PurchaseMethod;
using Duskwarden::Model::SkinEnableType;
using Simple = ZuUIL_Simple_Purchase_Popup;
using Box = dwtest::RecordingMessageBox;

bool PopupShown(const pf::SceneObject* object) { return object && object->ActiveSelf(); }

Product SkinProduct(const std::string& id, const std::string& code, PurchaseMethod method) {
    return pf::FromJson<Product>(R"({"pid":")" + id + R"(","pm":)" + std::to_string(static_cast<int>(method)) +
                                 R"(,"pri":3000.0,"gs":{"c":")" + code + R"(","a":1}})");
}

class PurchasePopupsTest : public ::testing::Test {
protected:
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
        user.labyrinthPoint = 5000;
        ZuPlayerInfo::Get().UpdateUserData(user);
        ZuPurchaseManager::SetPurchaseRoute(
            PurchaseMethod::LABYRINTH_POINT, [this](const std::string& productId, ZuPurchaseManager::RouteDone done) {
                sent.push_back(productId);
                if (reply)
                    done(std::nullopt, reply, std::nullopt);
                else
                    done(RequestDelegateError(RequestDelegateError::Type::http, "lost"), std::nullopt, std::nullopt);
            });
    }
    void TearDown() override {
        ZuPurchaseManager::SetPurchaseRoute(PurchaseMethod::LABYRINTH_POINT, nullptr);
        ZuPlayerInfo::Get().p_characterSkins.reset();
        pf::Application::Reset();
    }

    Simple* OpenSimple(const Simple::PopupData& data) {
        Simple* popup = ZuUIPopupManager::Instance().p_simplePurchase();
        if (popup) popup->SetData(std::any(data));
        return popup;
    }
    ZuUIL_Purchase_Popup* OpenPurchase(const Product& product) {
        ZuUIL_Purchase_Popup* popup = ZuUIPopupManager::Instance().p_purchase();
        if (popup)
            popup->SetData(
                std::any(ZuUIL_Purchase_Popup::PopupData{product, [this](const ProductApi::PurchaseResult& r) {
                                                             if (r.provideResult && r.provideResult->goods)
                                                                 handedOn.push_back(r.provideResult->goods->goodsCode);
                                                         }}));
        return popup;
    }
    void OwnSkin(int code, SkinEnableType kind) {
        CharacterSkin skin;
        skin.characterSkinType = code;
        skin.owned = kind != SkinEnableType::EXPERIENCE;
        skin.skinEnableType = kind;
        ZuPlayerInfo::Get().p_characterSkins = std::vector<CharacterSkin>{skin};
    }

    pf::Engine engine;
    Box* box = nullptr;
    std::vector<std::string> sent;     // purchases the route was asked for
    std::vector<std::string> handedOn; // replies the caller was given
    std::optional<ProductApi::PurchaseResult> reply;
};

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
    const std::vector<Case> cases = {
        {"a gem price with a picture", "Common", "300", PurchaseMethod::GEM, true, true, "Common_Icon_Gem"},
        {"no price", "Common", "", PurchaseMethod::GEM, true, false, ""},
        {"no atlas: the message alone", "", "150", PurchaseMethod::LABYRINTH_POINT, false, true,
         "Common_Icon_PvE_Point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Simple* popup = OpenSimple({"the message", c.atlas, "Goods_Gold", c.method, c.price, nullptr});
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(PopupShown(popup->p_imageGroup()), c.picture);
        EXPECT_EQ(PopupShown(popup->p_onlyMessageGroup()), !c.picture);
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
    popup->SetData(std::any(std::string("not the data")));
    EXPECT_FALSE(PopupShown(popup->p_imageGroup()) || PopupShown(popup->p_onlyMessageGroup()) ||
                 PopupShown(popup->p_purchaseButton()) || PopupShown(popup->p_okButton()));
}

TEST_F(PurchasePopupsTest, OnlyThePriceOrConfirmButtonRunsTheAction) {
    int ran = 0;
    Simple* popup = OpenSimple({"buy?", "", "", PurchaseMethod::GEM, "300", [&] { ++ran; }});
    ASSERT_NE(popup, nullptr);
    // Closing with the close button or the back key never runs it.
    auto* close = popup->transform()->Find("BTN_Close")->gameObject()->GetComponent<pf::ui::Button>();
    ASSERT_NE(close, nullptr);
    pf::ui::EventDelegate::Execute(close->onClick);
    EXPECT_TRUE(popup->p_isClosing());
    OpenSimple({"buy?", "", "", PurchaseMethod::GEM, "300", [&] { ++ran; }});
    EXPECT_TRUE(popup->OnBack()); // the base takes the key and closes
    EXPECT_TRUE(popup->p_isClosing());
    EXPECT_EQ(ran, 0);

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

TEST_F(PurchasePopupsTest, ASkinIsOfferedUnlessOwnedOrNotForSale) {
    struct Case {
        const char* name;
        std::optional<SkinEnableType> record;
        PurchaseMethod method;
        bool offered;
        std::string info; // the text key the information line is made of
    };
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
        ZuPlayerInfo::Get().p_characterSkins.reset();
        if (c.record) OwnSkin(20101, *c.record);
        ZuUIL_Purchase_Popup* popup = OpenPurchase(SkinProduct("pve-skin-20101", "5-20101", c.method));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(PopupShown(popup->p_purchaseButton()), c.offered);
        EXPECT_TRUE(PopupShown(popup->p_live2DTag())); // the animated-rig skin carries its tag
        const std::string& info = popup->p_infoLabel()->Text();
        const std::string expected = c.info == ZuUIL_Purchase_Popup::ASK_KEY
                                         ? LocalizationDB::StringFormat(c.info, popup->p_nameLabel()->Text())
                                         : LocalizationDB::Dynamic(c.info);
        EXPECT_NE(info.find(expected), std::string::npos) << info;
        if (c.offered) {
            EXPECT_EQ(popup->p_priceLabel()->Text(), "3000");
            EXPECT_EQ(popup->p_currencySprite()->SpriteName(), "Common_Icon_PvE_Point");
        }
    }
    // A plain skin has no rig tag; the next opening shows nothing of the last.
    ZuPlayerInfo::Get().p_characterSkins.reset();
    ZuUIL_Purchase_Popup* popup = OpenPurchase(
        SkinProduct("pve-skin-10102", "4-10102", PurchaseMethod::LABYRINTH_POINT));
    EXPECT_FALSE(PopupShown(popup->p_live2DTag()));
    popup->SetData(std::any(42));
    EXPECT_FALSE(PopupShown(popup->p_purchaseButton()));
    EXPECT_EQ(popup->p_infoLabel()->Text(), "");
    EXPECT_FALSE(popup->p_product());
}

TEST_F(PurchasePopupsTest, APurchaseIsSentOnceAfterTheOkAndItsReplyHandedOn) {
    ZuUIL_Purchase_Popup* popup = OpenPurchase(
        SkinProduct("pve-skin-10102", "4-10102", PurchaseMethod::LABYRINTH_POINT));
    ASSERT_NE(popup, nullptr);
    dwtest::TapWidget(popup, "Button_Purchase");
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
    EXPECT_EQ(box->Last().title, LocalizationDB::Dynamic(ZuUIL_Purchase_Popup::ASK_TITLE_KEY));
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(popup->p_isClosing());

    reply = pf::FromJson<ProductApi::PurchaseResult>(R"({"provideResult":{"gs":{"c":"4-10102","a":1}}})");
    dwtest::TapWidget(popup, "Button_Purchase");
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(sent, std::vector<std::string>{"pve-skin-10102"});
    // Goods alone are told with the payment notice; its close hands the reply on.
    EXPECT_TRUE(handedOn.empty());
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic("processed_payment_iap") + "\n");
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(handedOn, std::vector<std::string>{"4-10102"});
    EXPECT_TRUE(popup->p_isClosing());

    // A failed purchase hands nothing on; a price the player cannot pay
    // shows the shortage box and sends nothing.
    reply.reset();
    OpenPurchase(SkinProduct("pve-skin-10102", "4-10102", PurchaseMethod::LABYRINTH_POINT));
    dwtest::TapWidget(popup, "Button_Purchase");
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(handedOn.size(), 1u);
    OpenPurchase(SkinProduct("gem-skin", "4-10102", PurchaseMethod::GEM));
    dwtest::TapWidget(popup, "Button_Purchase");
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic("보석부족"));
}

} // namespace
