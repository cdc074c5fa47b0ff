/*
 * Builds the object tree of a small purchase popup and fills it for one opening at a time.
 * BuildTemplate lays out named children, _OnCreate looks the same names up and keeps references,
 * and _SetData hides the optional parts before turning on those the given data asks for. The
 * picture and message-only layouts exclude each other, as do the price and confirm buttons. Both
 * buttons share one handler, which runs the opener's action and then closes.
 */
#include "features/shop/ZuUIL_Simple_Purchase_Popup.h"

#include <utility>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/PurchaseMethod.h"
#include "features/shop/PopupWidgets.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/ZuUIComponent.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"

// The child names and their nesting are the contract with _OnCreate, which finds the parts by the
// same strings. Renaming or moving a child needs the same change there.
void ZuUIL_Simple_Purchase_Popup::BuildTemplate(pf::SceneObject& root) {
    // The close button sits at the top right corner; the price button and the
    // confirm button share the bottom, as only one of them shows at a time.
    shop::PopupMakeButton(root, "BTN_Close", 300.f, 220.f, 80, 80, 10);
    shop::PopupMakeChild(root, "Credit");
    pf::SceneObject* image = shop::PopupMakeChild(root, "IncludeImage");
    shop::PopupMakeChild(*image, "Sprite_Icon")->AddComponent<pf::ui::Sprite>();
    shop::PopupMakeButton(*image, "Button_ToolTip", 120.f, 60.f, 60, 60, 10);
    shop::PopupMakeChild(*image, "Label_Message")->AddComponent<pf::ui::Label>();
    shop::PopupMakeChild(*shop::PopupMakeChild(root, "OnlyMessage"), "Label_Message")->AddComponent<pf::ui::Label>();
    pf::SceneObject* purchase = shop::PopupMakeButton(root, "Button_Purchase", 0.f, -180.f, 240, 80, 10);
    pf::SceneObject* table = shop::PopupMakeChild(*purchase, "Table");
    table->AddComponent<pf::ui::Table>();
    shop::PopupMakeChild(*table, "Sprite_Icon")->AddComponent<pf::ui::Sprite>();
    shop::PopupMakeChild(*table, "Label")->AddComponent<pf::ui::Label>();
    shop::PopupMakeChild(*shop::PopupMakeButton(root, "Button_OK", 0.f, -180.f, 240, 80, 10), "Label")
        ->AddComponent<pf::ui::Label>();
    root.AddComponent<ZuUIL_Simple_Purchase_Popup>();
}

void ZuUIL_Simple_Purchase_Popup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    SetCloseButton("BTN_Close");
    _creditTag = pf::Ref<pf::SceneObject>(shop::PopupChild(self, "Credit"));
    _imageGroup = pf::Ref<pf::SceneObject>(shop::PopupChild(self, "IncludeImage"));
    _iconSprite = shop::PopupFind<pf::ui::Sprite>(_imageGroup.Get(), "Sprite_Icon");
    _toolTipButton = pf::Ref<pf::SceneObject>(shop::PopupChild(_imageGroup.Get(), "Button_ToolTip"));
    _imageMessageLabel = shop::PopupFind<pf::ui::Label>(_imageGroup.Get(), "Label_Message");
    _onlyMessageGroup = pf::Ref<pf::SceneObject>(shop::PopupChild(self, "OnlyMessage"));
    _onlyMessageLabel = shop::PopupFind<pf::ui::Label>(_onlyMessageGroup.Get(), "Label_Message");
    _purchaseButton = pf::Ref<pf::SceneObject>(shop::PopupChild(self, "Button_Purchase"));
    _priceTable = pf::Ref<pf::SceneObject>(shop::PopupChild(_purchaseButton.Get(), "Table"));
    _currencySprite = shop::PopupFind<pf::ui::Sprite>(_priceTable.Get(), "Sprite_Icon");
    _priceLabel = shop::PopupFind<pf::ui::Label>(_priceTable.Get(), "Label");
    _okButton = pf::Ref<pf::SceneObject>(shop::PopupChild(self, "Button_OK"));
    // The click handlers hold a Ref instead of a raw this and test it on each click, so a click
    // that outlives the popup does nothing.
    pf::Ref<ZuUIL_Simple_Purchase_Popup> me(this);
    if (_toolTipButton) ZuUIButton::EventClick(_toolTipButton.Get(), [me] {
        if (me) me->OnClickToolTip();
    });
    const auto purchase = [me] {
        if (me) me->OnClickPurchase();
    };
    if (_purchaseButton) ZuUIButton::EventClick(_purchaseButton.Get(), purchase);
    if (_okButton) {
        ZuUIButton::EventClick(_okButton.Get(), purchase);
        // The confirm text does not depend on the data, so it is set once here, while the price
        // label is rewritten for each opening.
        ZuUIComponent::SetLabel(_okButton->transform(), "Label", LocalizationDB::Dynamic(OK_KEY));
    }
}

// Hides the six switchable parts but not the close button, so the popup can still be dismissed
// when no data was accepted. Texts and sprites keep their old content, which is overwritten when
// their part is shown again.
void ZuUIL_Simple_Purchase_Popup::Clear() {
    for (pf::SceneObject* object : {_creditTag.Get(), _imageGroup.Get(), _toolTipButton.Get(), _onlyMessageGroup.Get(),
                                    _purchaseButton.Get(), _okButton.Get()})
        ZuUIComponent::SetActive(object, false);
}

void ZuUIL_Simple_Purchase_Popup::_SetData(const std::any& data) {
    // Has to come first: the update methods turn their own layout on but leave the other one
    // alone. Without it a message-only opening after a picture one would show both.
    Clear();
    // The pointer form of any_cast gives null for an empty or mismatched value instead of
    // throwing.
    const auto* given = std::any_cast<PopupData>(&data);
    if (!given) return;
    _data = *given;
    if (!_data.atlas.empty())
        UpdateImgData();
    else
        UpdateOnlyMsgData();
    UpdateButtonData();
}

void ZuUIL_Simple_Purchase_Popup::UpdateImgData() {
    ZuUIComponent::SetActive(_creditTag.Get(), _data.isShowCreditTag);
    ZuUIComponent::SetActive(_imageGroup.Get(), true);
    ZuUIComponent::SetActive(_toolTipButton.Get(), _data.isShowToolTip);
    auto* resources = dw::RoleOf<dw::CoreResources>();
    pf::ui::Atlas* atlas = resources ? resources->LoadAtlas(_data.atlas) : nullptr;
    // Without the resources role or the atlas, the sprite is set by its name alone, and the
    // message and buttons are still filled in.
    if (atlas)
        ZuUIComponent::SetSprite(_iconSprite.Get(), atlas, _data.spriteName, false);
    else
        ZuUIComponent::SetSprite(_iconSprite.Get(), _data.spriteName, false);
    ZuUIComponent::SetLabel(_imageMessageLabel.Get(), _data.message);
}

void ZuUIL_Simple_Purchase_Popup::UpdateOnlyMsgData() {
    ZuUIComponent::SetActive(_onlyMessageGroup.Get(), true);
    ZuUIComponent::SetLabel(_onlyMessageLabel.Get(), _data.message);
}

void ZuUIL_Simple_Purchase_Popup::UpdateButtonData() {
    // The price text alone picks the button: "500" shows the price button, "" the confirm button.
    // isFree has no say in it, so a free offer needs some text to get the price layout.
    if (_data.price.empty()) {
        ZuUIComponent::SetActive(_okButton.Get(), true);
    } else {
        ZuUIComponent::SetActive(_purchaseButton.Get(), true);
        // A free price keeps the button's layout but drops the icon; the
        // table closes the gap when it is laid out again below.
        if (_currencySprite) {
            ZuUIComponent::SetActive(_currencySprite->gameObject(), !_data.isFree);
            ZuUIComponent::SetSprite(_currencySprite.Get(),
                                     _data.isFree ? std::string()
                                                  : Duskwarden::Model::PurchaseMethodExtension::GetSpriteName(
                                                        _data.purchaseMethod),
                                     false);
        }
    }
    ZuUIComponent::SetLabel(_priceLabel.Get(), _data.price);
    // Comes last, once the icon's visibility and the label's text are final.
    if (auto* table = _priceTable ? _priceTable->GetComponent<pf::ui::Table>() : nullptr) table->Reposition();
}

void ZuUIL_Simple_Purchase_Popup::OnClickPurchase() {
    // The action may open this popup again; it runs on a copy.
    const std::function<void()> callback = _data.callback;
    // Opening again assigns _data, which would destroy the function while it runs, captures
    // included; the local copy outlives that. An empty function is skipped, as calling one throws.
    if (callback) callback();
    Close();
}

void ZuUIL_Simple_Purchase_Popup::OnClickToolTip() {
    auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>();
    if (!tooltip) return;
    tooltip->ShowMessageFromGameText(_data.toolTipKey, _toolTipButton.Get(), E_DIRECTION::BottomLeft, 0, 0);
}
