#pragma once
// The small confirmation popup of the quick purchases (p_simplePurchase,
// template "UIL_Simple_Purchase_Popup"): a message with or without the
// goods' picture, and a price button with the currency's icon, or a plain
// confirm button ("확인") when there is no price. The price or confirm button
// runs the caller's action and closes; the close button and the back key
// close without it. The popup knows nothing of products: the caller's
// action buys.
//
// The picture comes from the common atlas unless the caller names another;
// an empty atlas name is the message-only layout, which the lobby's
// message-only openings use.
#include <any>
#include <functional>
#include <string>

#include "data/records/GoodsSubTypes.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

class ZuUIL_Simple_Purchase_Popup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Simple_Purchase_Popup";
    static constexpr const char* OK_KEY = "확인";
    static constexpr const char* COMMON_ATLAS = "Common";
    static void BuildTemplate(pf::SceneObject& root);

    // What an opening shows and does. Fields past `callback` were added
    // later; positional openings name only the first six, so keep the order.
    struct PopupData {
        std::string message;
        // A ZuE_ATLAS_TYPE name; the common atlas unless the caller names
        // another. Empty: the message alone, without tag or tooltip.
        std::string atlas = COMMON_ATLAS;
        std::string spriteName;
        Duskwarden::Model::PurchaseMethod purchaseMethod = Duskwarden::Model::PurchaseMethod::NONE;
        std::string price; // empty: the plain confirm button
        std::function<void()> callback; // the price or confirm button's action
        bool isShowToolTip = false;     // the tooltip button beside the picture
        std::string toolTipKey = {};    // its text's key
        bool isShowCreditTag = false;   // the credit tag beside the picture
        bool isFree = false;            // the price without a currency icon
    };

    void Clear();
    void UpdateImgData();
    void UpdateOnlyMsgData();
    void UpdateButtonData();
    // The price or confirm button: the caller's action, then the close.
    void OnClickPurchase();
    // The global tooltip with the text of the data's key, below and left of
    // the tooltip button.
    void OnClickToolTip();

    const PopupData& p_data() const { return _data; }
    pf::SceneObject* p_creditTag() const { return _creditTag.Get(); }
    pf::SceneObject* p_imageGroup() const { return _imageGroup.Get(); }
    pf::SceneObject* p_toolTipButton() const { return _toolTipButton.Get(); }
    pf::SceneObject* p_onlyMessageGroup() const { return _onlyMessageGroup.Get(); }
    pf::SceneObject* p_purchaseButton() const { return _purchaseButton.Get(); }
    pf::SceneObject* p_okButton() const { return _okButton.Get(); }
    pf::ui::Sprite* p_iconSprite() const { return _iconSprite.Get(); }
    pf::ui::Label* p_imageMessageLabel() const { return _imageMessageLabel.Get(); }
    pf::ui::Label* p_onlyMessageLabel() const { return _onlyMessageLabel.Get(); }
    pf::ui::Sprite* p_currencySprite() const { return _currencySprite.Get(); }
    pf::ui::Label* p_priceLabel() const { return _priceLabel.Get(); }

protected:
    void _OnCreate() override;
    bool _OnBack() override { return false; }
    // Only a PopupData is taken; anything else leaves the popup empty.
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    PopupData _data;
    pf::Ref<pf::SceneObject> _creditTag;
    pf::Ref<pf::SceneObject> _imageGroup;
    pf::Ref<pf::SceneObject> _toolTipButton;
    pf::Ref<pf::ui::Sprite> _iconSprite;
    pf::Ref<pf::ui::Label> _imageMessageLabel;
    pf::Ref<pf::SceneObject> _onlyMessageGroup;
    pf::Ref<pf::ui::Label> _onlyMessageLabel;
    pf::Ref<pf::SceneObject> _purchaseButton;
    pf::Ref<pf::SceneObject> _priceTable;
    pf::Ref<pf::ui::Sprite> _currencySprite;
    pf::Ref<pf::ui::Label> _priceLabel;
    pf::Ref<pf::SceneObject> _okButton;
};
