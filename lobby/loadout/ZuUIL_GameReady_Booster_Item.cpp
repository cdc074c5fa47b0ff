/*
 * Binds one product or "all" entry to the row's sprites and labels, and moves the gem counter as
 * the row is ticked. _Init looks up the child objects; SetData then clears the row, keeps a copy
 * of the entry and settles both its text and its state. That state later decides whether Select
 * touches the gem counter. A tap goes through the loadout panel to the booster or supply-box list,
 * which receives this row and handles the tick.
 */
#include "lobby/loadout/ZuUIL_GameReady_Booster_Item.h"

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuPlayerInfo.h"
#include "lobby/loadout/ZuUIL_GameReadySetting.h"
#include "lobby/loadout/ZuUIL_GameReady_Booster.h"
#include "lobby/loadout/ZuUIL_GameReady_SupplyBox.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_GoodsItem.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "startup/ZuResourceManager.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::GoodsType;
using GemCounter = ZuUIL_LobbyGlobalUI_GoodsItem::ZuE_GOODS_TYPE;

// Tolerates a child that was not found, so a template lacking one of the optional parts still
// works.
void SetActive(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The change is signed, negative when a row is ticked. Without a lobby overlay or navigation bar
// nothing is moved, and the tick itself still stands.
void MoveGemPreview(std::int64_t change) {
    auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay ? overlay->p_lobbyNaviBar() : nullptr)
        bar->UpdateGoods(static_cast<std::int32_t>(GemCounter::Gem), change);
}

} // namespace

void ZuUIL_GameReady_Booster_Item::_Init() {
    pf::SceneObject* self = gameObject();
    ZuUIButton::EventClick(self, [this] { OnClick_Btn(); });
    _checkObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Sprite_Check"));
    ZuObjectFinder::FindComponent<pf::ui::Sprite>(self, "Sprite_Item", _iconSprite, false);
    _onlyLabelObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "OnlyLabel"));
    // Both captions are children named "Label", so each is searched for under its own parent; a
    // search from the row could not tell them apart.
    if (pf::SceneObject* only = _onlyLabelObj.Get())
        ZuObjectFinder::FindComponent<pf::ui::Label>(only, "Label", _onlyLabel, false);
    _priceObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Table_Price"));
    if (pf::SceneObject* price = _priceObj.Get())
        ZuObjectFinder::FindComponent<pf::ui::Label>(price, "Label", _priceLabel, false);
}

void ZuUIL_GameReady_Booster_Item::_Clear() {
    // Straight to the tick: a rebuilt row gives back no preview, the panel's
    // refresh resets the gem counter as a whole.
    SetActive(_checkObj, false);
    // Returns to the priced look. SetData then picks the group to show, since SetOnlyLabel and
    // SetPrice each hide the other's.
    SetActive(_onlyLabelObj, false);
    SetActive(_priceObj, true);
}

void ZuUIL_GameReady_Booster_Item::SetData(const std::any& data) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the row
    // is cleared only once the data is known to fit.
    const auto* item = std::any_cast<ItemData>(&data);
    if (!item) return;
    _Clear();
    _itemData = *item;
    // Only the free supply-box branch sets this again, so a row given new data does not stay free
    // from its previous entry.
    _free = false;
    UpdateItemIcon();
    if (!_itemData.product && !_itemData.invenGoods) {
        // For the all row this state just means "not priced": it keeps the row's own tick from
        // moving the gem counter.
        _stateType = ZuE_STATE_TYPE::HasInven;
        SetOnlyLabel(LocalizationDB::Dynamic("전체"));
    } else if (_itemData.goodsType == GoodsType::SUPPLY_BOX && ZuUIL_GameReady_SupplyBox::IsFree()) {
        // Decided before ownership is looked at, so a free box reads as free even when the player
        // holds some, and IsOwned then keeps UpdateItemCount from replacing that text.
        _free = true;
        _stateType = ZuE_STATE_TYPE::HasInven;
        SetOnlyLabel(LocalizationDB::Dynamic("무료"));
    } else if (!_itemData.invenGoods || _itemData.invenGoods->amount < 1) {
        // An owned entry whose amount is 0 lands here too and is priced like one the player never
        // had.
        _stateType = ZuE_STATE_TYPE::Purchase;
        SetPrice(_itemData.product ? pf::Format("{0}", _itemData.product->price) : std::string());
    } else {
        _stateType = ZuE_STATE_TYPE::HasInven;
        SetOnlyLabel(LocalizationDB::StringFormat("보유 {0}", _itemData.invenGoods->amount));
    }
}

void ZuUIL_GameReady_Booster_Item::SetOnlyLabel(const std::string& text) {
    SetActive(_onlyLabelObj, true);
    if (_onlyLabel) _onlyLabel->SetText(text);
    SetActive(_priceObj, false);
}

void ZuUIL_GameReady_Booster_Item::SetPrice(const std::string& text) {
    SetActive(_priceObj, true);
    if (_priceLabel) _priceLabel->SetText(text);
    SetActive(_onlyLabelObj, false);
}

void ZuUIL_GameReady_Booster_Item::UpdateItemIcon() {
    pf::ui::Sprite* icon = _iconSprite.Get();
    if (!icon) return;
    ZuResourceManager& resources = ZuResourceManager::Instance();
    if (_itemData.product && _itemData.product->goods) {
        const auto& goods = *_itemData.product->goods;
        // Goods without an atlas leave the icon on its current one, whereas a missing sprite name
        // is written as an empty name.
        if (const auto atlas = GoodsTexts::GetSpriteAtlas(goods)) icon->SetAtlas(resources.LoadKitAtlas(*atlas));
        icon->SetSpriteName(GoodsTexts::GetSpriteName(goods).value_or(std::string()));
    } else if (IsAllRow()) {
        icon->SetAtlas(resources.LoadKitAtlas(ZuE_ATLAS_TYPE::LobbyUI_4th));
        icon->SetSpriteName(_itemData.goodsType == GoodsType::SUPPLY_BOX ? "Lobby_StartOpt_Icon_item" : "Booster_All");
    }
}

bool ZuUIL_GameReady_Booster_Item::IsSelected() const { return _checkObj && _checkObj->ActiveInHierarchy(); }

void ZuUIL_GameReady_Booster_Item::Select(bool isSelect) {
    pf::SceneObject* check = _checkObj.Get();
    // Compares the check's own flag, while IsSelected asks whether it is visible in the hierarchy.
    // Stopping on an unchanged flag keeps the same price from being taken or returned twice.
    if (!check || check->ActiveSelf() == isSelect) return;
    check->SetActive(isSelect);
    if (!IsPriced()) return;
    const std::int64_t price = WholePrice();
    // With a price of 30, ticking moves the counter by -30 and unticking by +30, so a pair of taps
    // cancels out.
    MoveGemPreview(isSelect ? -price : price);
}

bool ZuUIL_GameReady_Booster_Item::IsOwned() const {
    return !IsAllRow() && !_free && _itemData.invenGoods && _itemData.invenGoods->amount >= 1;
}

void ZuUIL_GameReady_Booster_Item::UpdateItemCount() {
    if (!IsOwned()) return;
    const std::int32_t amount = _itemData.invenGoods->amount;
    // Reads the current tick, so it has to run after Select. An amount of 3 shows 2 while ticked
    // and 3 again afterwards; the stored amount is not changed.
    SetOnlyLabel(LocalizationDB::StringFormat("보유 {0}", IsSelected() ? amount - 1 : amount));
}

std::int64_t ZuUIL_GameReady_Booster_Item::WholePrice() const {
    return _itemData.product ? static_cast<std::int64_t>(_itemData.product->price) : 0;
}

std::string ZuUIL_GameReady_Booster_Item::SubType() const {
    return _itemData.product && _itemData.product->goods ? _itemData.product->goods->subType() : std::string();
}

void ZuUIL_GameReady_Booster_Item::_OnClick_Btn() {
    // A row whose entry carries no panel ignores the tap.
    ZuUIL_GameReadySetting* setting = _itemData.readySetting.Get();
    if (!setting) return;
    LoadoutTickList* list = nullptr;
    // Any goods type other than BOOSTER is routed to the supply-box list.
    if (_itemData.goodsType == GoodsType::BOOSTER) list = setting->p_booster();
    else list = setting->p_supplyBox();
    if (!list) return;
    if (IsAllRow()) list->OnClick_Btn_AllItem(this);
    else list->OnClick_Btn_Item(this);
}

// The child names used here are the ones _Init searches for, so a rename has to be made in both
// places.
void ZuUIL_GameReady_Booster_Item::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    auto* back = root.AddComponent<pf::ui::Sprite>();
    back->SetDimensions(120, 150);
    back->SetDepth(2);
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(120.f, 150.f, 0.f));
    auto* icon = Place(root, "Sprite_Item", 0, 20)->AddComponent<pf::ui::Sprite>();
    icon->SetDimensions(90, 90);
    icon->SetDepth(3);
    pf::SceneObject* check = Place(root, "Sprite_Check", 40, 50);
    check->AddComponent<pf::ui::Sprite>()->SetDepth(5);
    // Starts hidden, so a fresh row counts as unticked before it is given data.
    check->SetActive(false);
    Caption(*Place(root, "OnlyLabel", 0, -55), "Label", 0, 0, 4);
    pf::SceneObject* price = Place(root, "Table_Price", 0, -55);
    Place(*price, "Sprite_Gem", -30, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(4);
    Caption(*price, "Label", 10, 0, 4);
    // Added last, when the children that _Init looks up are already in place.
    root.AddComponent<ZuUIL_GameReady_Booster_Item>();
}
