/*
 * Builds and drives two popups that share one pattern: BuildTemplate lays out named objects,
 * _OnCreate finds them by those names and wires the clicks, and _SetData fills the texts and
 * stores the caller's actions for the open at hand. They differ in when the actions run. The
 * message popup takes its action out, closes and then runs it, while the purchase popup runs the
 * purchase first and leaves the cancel action to _Close.
 */
#include "features/codex/rooms/ZuUIL_SDRoom_Popup.h"

#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/records/PurchaseMethod.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

// Both button texts go through LocalizationDB before they are shown, so these strings serve as
// lookup keys.
constexpr const char* kOkText = "확인";
constexpr const char* kCancelText = "취소";

// Fills the slot with the component found under the named object. The callers here ignore the
// returned pointer and read the slot later through Get(), checking it where they call into it.
template <class T>
T* PopupFind(pf::SceneObject* root, std::string_view name, pf::Ref<T>& slot) {
    return ZuObjectFinder::FindComponent<T>(root, name, slot, false);
}

} // namespace

// ---------------------------------------------------------------- message popup

void ZuUIL_SDRoomPopup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    // The background covers the whole 1280 by 720 layout at depth 0, below the texts at 3 and the
    // buttons at 4. The object names in this template must stay equal to those _OnCreate searches
    // for.
    Hit<pf::ui::Sprite>(root, "BlackBG", 0, 0, 1280, 720, 0);
    Place(root, "MessagePivot", 0, 60)->AddComponent<pf::ui::Table>();
    pf::SceneObject* pivot = root.transform()->Find("MessagePivot")->gameObject();
    Caption(*pivot, "Label_TitleMessage", 0, 40, 3);
    Caption(*pivot, "Label_Message", 0, 0, 3);
    pf::SceneObject* buttons = Place(root, "Button", 0, -120);
    buttons->AddComponent<pf::ui::Grid>();
    Button(*buttons, "BTN_OK", 0, 0, 4);
    Button(*buttons, "BTN_Cancel", 220, 0, 4);
    Button(root, "BTN_Close", 300, 160, 4, false);
    root.AddComponent<ZuUIL_SDRoomPopup>();
}

void ZuUIL_SDRoomPopup::_OnCreate() {
    pf::SceneObject* go = gameObject();
    PopupFind(go, "MessagePivot", _tb);
    PopupFind(go, "Button", _grid);
    PopupFind(go, "Label_TitleMessage", _lblTitleMessage);
    PopupFind(go, "Label_Message", _lblMessage);
    _mainPanel = pf::Ref<pf::ui::Panel>(go->GetComponent<pf::ui::Panel>());
    // The click handlers hold a reference they test before use, so a click that arrives after the
    // popup is gone does nothing.
    pf::Ref<ZuUIL_SDRoomPopup> self(this);
    auto onOk = [self] {
        if (self) self->OnClickOkButton();
    };
    auto onCancel = [self] {
        if (self) self->OnClickCancelButton();
    };
    _goOK = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "BTN_OK", onOk));
    // The label is searched under the OK button, not under the popup, because the cancel button
    // has a child called "Label" too.
    if (pf::SceneObject* ok = _goOK.Get()) {
        PopupFind(ok, "Label", _goOkLabel);
        ZuUIComponent::SetLabel(_goOkLabel.Get(), LocalizationDB::Dynamic(kOkText));
    }
    _goCancel = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "BTN_Cancel", onCancel));
    if (pf::SceneObject* cancel = _goCancel.Get())
        ZuUIComponent::SetLabel(cancel->transform(), "Label", LocalizationDB::Dynamic(kCancelText));
    // The close button and the background share the cancel handler, so neither can run the OK
    // action.
    ZuUIButton::EventClick(go, "BTN_Close", onCancel);
    ZuUIButton::EventClick(go, "BlackBG", onCancel);
}

// The pointer form of any_cast gives null when the value is not exactly a Data tuple, and the
// popup then keeps its earlier texts and actions.
void ZuUIL_SDRoomPopup::_SetData(const std::any& data) {
    const Data* values = std::any_cast<Data>(&data);
    if (!values) return;
    // The tuple is unpacked by position. Message comes before title and both are strings, so
    // swapping them would still compile.
    const auto& [message, title, ok, cancel, okText] = *values;
    ZuUIComponent::SetLabel(_lblMessage.Get(), message);
    ZuUIComponent::SetLabel(_lblTitleMessage.Get(), title);
    ZuUIComponent::SetLabel(_goOkLabel.Get(), okText.empty() ? LocalizationDB::Dynamic(kOkText) : okText);
    _okCallback = ok;
    _cancelCallback = cancel;
    // An empty std::function converts to false, so the cancel button is hidden for a plain notice
    // and shown again when a later open brings a cancel action.
    ZuUIComponent::SetActive(_goCancel.Get(), static_cast<bool>(cancel));
    if (pf::ui::Panel* panel = _mainPanel.Get()) panel->SetDepth(MIN_PANEL_DEPTH);
    // The layouts are refreshed last, once the texts and the cancel button's visibility are
    // settled.
    if (pf::ui::Table* table = _tb.Get()) table->Reposition();
    if (pf::ui::Grid* grid = _grid.Get()) grid->Reposition();
}

void ZuUIL_SDRoomPopup::OnClickOkButton() {
    // Closed first: the action may open this popup again with new texts.
    std::function<void()> ok = std::move(_okCallback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. Both
    // actions must be cleared before ok() runs: if it opens this popup again, _SetData stores new
    // actions that a later clear would wipe.
    _okCallback = {};
    _cancelCallback = {};
    Close();
    if (ok) ok();
}

// Keeps the same order as the OK handler: take the action, clear both, close, then run. The OK
// action is dropped without being run.
void ZuUIL_SDRoomPopup::OnClickCancelButton() {
    std::function<void()> cancel = std::move(_cancelCallback);
    _okCallback = {};
    _cancelCallback = {};
    Close();
    if (cancel) cancel();
}

ZuUIL_SDRoomPopup* ZuUIL_SDRoomPopup::Show(const std::string& message, const std::string& title,
                                           std::function<void()> ok, std::function<void()> cancel,
                                           const std::string& okText) {
    ZuUIL_SDRoomPopup* popup = ZuUIPopupManager::Instance().p_sdRoom();
    // The value must be wrapped as Data itself, since _SetData accepts no other type.
    if (popup) popup->SetData(std::any(Data{message, title, std::move(ok), std::move(cancel), okText}));
    return popup;
}

// ---------------------------------------------------------------- purchase popup

void ZuUIL_SDRoomSimplePurchasePopup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    Hit<pf::ui::Sprite>(root, "BlackBG", 0, 0, 1280, 720, 0);
    Caption(*Place(root, "OnlyMessage", 0, 40), "Label_Message", 0, 0, 3);
    Button(root, "Button_Purchase", 0, -100, 4, false);
    pf::SceneObject* purchase = root.transform()->Find("Button_Purchase")->gameObject();
    pf::SceneObject* price = Place(*purchase, "Table", 0, 0);
    // Two columns put the currency icon and the price side by side. Both have depth 5, above the
    // purchase button's 4.
    price->AddComponent<pf::ui::Table>()->columns = 2;
    Place(*price, "Sprite_Icon", -30, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(5);
    Caption(*price, "Label", 30, 0, 5);
    Button(root, "BTN_Close", 300, 160, 4, false);
    root.AddComponent<ZuUIL_SDRoomSimplePurchasePopup>();
}

void ZuUIL_SDRoomSimplePurchasePopup::_OnCreate() {
    pf::SceneObject* go = gameObject();
    if (pf::SceneObject* only = ZuObjectFinder::FindChild(go, "OnlyMessage")) PopupFind(only, "Label_Message", _messageLabel);
    if (pf::SceneObject* purchase = ZuObjectFinder::FindChild(go, "Button_Purchase")) {
        PopupFind(purchase, "Table", _priceTable);
        PopupFind(purchase, "Sprite_Icon", _assetSprite);
        PopupFind(purchase, "Label", _priceLabel);
    }
    _mainPanel = pf::Ref<pf::ui::Panel>(go->GetComponent<pf::ui::Panel>());
    pf::Ref<ZuUIL_SDRoomSimplePurchasePopup> self(this);
    ZuUIButton::EventClick(go, "Button_Purchase", [self] {
        if (self) self->OnClickPurchaseButton();
    });
    // Only closes. Whether the cancel action runs is decided in _Close.
    ZuUIButton::EventClick(go, "BTN_Close", [self] {
        if (self) self->Close();
    });
}

void ZuUIL_SDRoomSimplePurchasePopup::_SetData(const std::any& data) {
    const Data* values = std::any_cast<Data>(&data);
    if (!values) return;
    ZuUIComponent::SetLabel(_messageLabel.Get(), values->message);
    ZuUIComponent::SetSprite(_assetSprite.Get(),
                             Duskwarden::Model::PurchaseMethodExtension::GetSpriteName(values->product.purchaseMethod),
                             false);
    ZuUIComponent::SetLabel(_priceLabel.Get(), pf::Format("{0}", values->product.price));
    if (pf::ui::Table* table = _priceTable.Get()) table->Reposition();
    if (pf::ui::Panel* panel = _mainPanel.Get()) panel->SetDepth(MIN_PANEL_DEPTH);
    // The lab type is kept beside the actions because the purchase action receives it at the
    // click, not at the open.
    _bindLabType = values->labType;
    _bindOkCallback = values->purchase;
    _bindCancelCallback = values->cancel;
    // Reset at each open. If it stayed true from an earlier purchase, dismissing the popup this
    // time would skip the cancel action.
    _isOk = false;
}

// The flag is set before Close so that _Close does not treat the purchase as a cancel. The action
// also has to run before Close, because _Close empties it and sets the lab type back to NONE.
void ZuUIL_SDRoomSimplePurchasePopup::OnClickPurchaseButton() {
    _isOk = true;
    if (_bindOkCallback) _bindOkCallback(_bindLabType);
    Close();
}

// Runs the cancel action unless the purchase button was pressed, then drops both actions, so a
// closed popup no longer holds on to what they captured.
void ZuUIL_SDRoomSimplePurchasePopup::_Close() {
    if (!_isOk && _bindCancelCallback) _bindCancelCallback();
    _bindOkCallback = {};
    _bindCancelCallback = {};
    _bindLabType = LabType::NONE;
}
