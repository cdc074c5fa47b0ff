#pragma once
// The battle's one item popup: the player acts on one item, or chooses
// among up to three items a search just found. It shows the item (name,
// type, stat rows, two tags, what can be crafted from it, its skill) and up
// to four buttons whose actions depend on where the item is: on the ground,
// in the inventory, in the team box or worn. Every action is one request of
// the facade; the request status keeps a second tap from sending twice.
// Without a facade (scripted tutorial battles) the actions apply to the
// scenario player context.
//
// Who fills it, before openPopup:
// - a search: SetItemBtnStatus(FindItem or FindMultipleItem, none), SetItems;
// - an inventory slot, a team-box entry, an equipment slot: SetItemBasic
//   (item, hand item), SetItemBtnStatus(Inventory / TeamInventory /
//   CharacterEquipment, item);
// - a craft reply: ClearOneHandItem, then as an inventory slot.
//
// Decided:
// - The found items are the popup's own copy of the caller's list: nothing
//   else reads the caller's list after handing it over, and a copy cannot
//   change under the popup.
// - A refused request (FAILED) returns the status to OPENED, so the popup
//   never holds FAILED and the player can try again.
// - Tapping outside, the close button and the back key also hide the skill
//   tooltip: the tap-outside catcher plays the tooltip's tween backwards.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/connection/records/ItemPopupStatus.h"
#include "battle/panels/items/ItemTagSlots.h"
#include "battle/session/panels/Ingame_Panel.h"
#include "core/Hooks.h"
#include "data/model/Inventory.h"
#include "data/model/ItemTypeExtension.h"

class ButtonProperty;
class FindedItemFrame;
class ItemData;
class Item_Properties;
class Item_VeteranAlertPopup;
class ItempopupSkillTooptip;
class OvikUIRecycle_NewIcon;
namespace pf::ui {
class Label;
class ScrollView;
class Sprite;
class TextureWidget;
} // namespace pf::ui

class Ingame_ItemPopup : public Ingame_Panel<Ingame_ItemPopup>, public dw::IBackKeyTarget {
public:
    using FieldItem = Duskwarden::Model::FieldItem;
    using ItemOption = Duskwarden::Model::ItemOption;
    using ItemUseType = Duskwarden::Model::ItemUseType;

    static constexpr int kButtonCount = 4;
    static constexpr int kFrameCount = 3;
    static constexpr int kCraftSlotCount = 5;
    static constexpr int kPropertyRows = 5;

    // The tree ("UI/Ingame_ItemPopup"): "Label_Title"; "ItemFrameBasic" with
    // "Tx_ItemIcon", "Label_Name", "Label_Type", "Properties", "emptyMark",
    // "Btn_SkillInfo", "Label_SkillDesc", the tags "Tag_01"/"Tag_02",
    // "Btn_01".."Btn_04" (each with "Label"), the heading "Label_MakeItemList"
    // and "MakeItemList/Container" with
    // five craft slots ("Icon", "Name", "Point", "Background/Focus");
    // "FindItemFrames" with three frames; "Btn_Close"; "VeteranAlertPopup";
    // "Spr_Shade". The object starts hidden.
    static void BuildTemplate(pf::SceneObject& root);

    // --- filling ---
    // Shows one item in the basic frame; with `asHandItem` a copy of it is
    // the item the single-item actions act on.
    void SetItemBasic(const FieldItem* item, bool asHandItem);
    // The origin: title and buttons; the status back to OPENED.
    void SetItemBtnStatus(PopupType type, const FieldItem* item);
    // The found items: one item in the basic frame unless the frame view is
    // asked for, else the three frames.
    void SetItems(const std::vector<FieldItem>& items, bool frameView);
    // An inventory slot's item: shown as the hand item with the inventory's
    // buttons, then opened.
    void OpenInventoryItem(const FieldItem& item);
    // What a search found (FindItem or FindMultipleItem), then opened.
    void OpenFoundItems(PopupType type, const std::vector<FieldItem>& items);
    // A single found item's craft list, computed before the popup shows it.
    void SetPreviewItemData(const std::vector<FieldItem>& items);
    void SetHandItemsInfo(const std::vector<FieldItem>& items);
    void SetHandItemInfo(const FieldItem& item);
    // Empty code: the hand item; else the found item with that code, or the
    // hand item when no found items are held and its code matches.
    const FieldItem* GetHandItem(const std::string& fieldItemCode) const;
    void ClearAllHandItem();
    void ClearOneHandItem();
    // Removes the found items of that code and shows the rest in the frames.
    void ClearHandItem(const std::string& fieldItemCode);
    bool IsEmptyHandItems() const { return handItems.empty(); }

    // --- tags ---
    void AddOption(ItemOption option) { tagSlots.AddOption(option); }
    void SetTag(int slot, ItemOption option) { tagSlots.SetTag(slot, option); }
    void RefreshOption() { tagSlots.RefreshOption(); }

    // --- focus over the found items ---
    // Frame n-1 focused for n of 1-3, every other unfocused.
    void FocusControl(int n);
    int GetFocusIndex() const;
    int GetFindItemCount() const;
    void OnClickFocusItem(const ButtonProperty& property);
    void OnClickGetFocusItem(const ButtonProperty& property);

    // --- the request status ---
    void SetItemPopUpStatus(ItemPopupStatus status);
    ItemPopupStatus GetItemPopUpStatus() const { return CurrentStatus; }
    // OPENED without checks: the battle UI restarts after a reconnection.
    void InitPopupStatus() { CurrentStatus = ItemPopupStatus::OPENED; }

    // --- the actions ---
    // The action button of the property's optionNumber (0-3).
    void OnClickExcute(const ButtonProperty& property);
    void OnClickGetNewItem();
    void OnClickDumpItem();
    void CheckVeteranAlertOpen();
    void OnClickUseItem();
    void OnClickDropItem();
    void OnClickUnEquipItem();
    void OnClickMakeItemPopup();
    void OnClickUploadItem();
    void OnClickDownloadItem();
    void OnClickCastingToGet();
    void OnCickDropSupplyItem();
    // Takes found item n (from 1).
    void GetFocusItem(int n);
    // Run on close: found items left untouched are given back to the field.
    void AutoAbandon();

    // The refusal written into the title, and a shake; only while fully shown.
    void Vibration(const std::string& text);
    void OnClickClosePopup();

    // --- for key hints and tests ---
    pf::SceneObject* GetItemButton(int index) const;
    pf::SceneObject* GetCloseButton() const;
    PopupType GetItemPopupType() const { return popupType; }
    ItemUseType GetButtonType(int index) const { return ItemBtnType.at(static_cast<std::size_t>(index)); }
    bool IsButtonShown(int index) const;
    bool IsButtonEnabled(int index) const;
    const std::optional<FieldItem>& p_handOneItem() const { return handOneItem; }
    const std::vector<FieldItem>& p_handItems() const { return handItems; }
    const ItemData* p_itemData() const { return itemData; }
    const std::vector<const ItemData*>& p_resultList() const { return resultList; }
    int p_makeItemListmaxIndex() const { return makeItemListmaxIndex; }
    bool p_LowVeteran() const { return LowVeteran; }
    const ItemTagSlots& p_tags() const { return tagSlots; }
    pf::ui::Label* p_title() const { return lbTitle.Get(); }
    pf::ui::Label* p_name() const { return lbName.Get(); }
    pf::ui::Label* p_type() const { return lbType.Get(); }
    pf::SceneObject* p_basicFrame() const { return basicFrame.Get(); }
    pf::SceneObject* p_craftList() const { return craftList.Get(); }
    pf::SceneObject* p_skillButton() const { return skillButton.Get(); }
    Item_Properties* p_properties() const { return properties.Get(); }
    ItempopupSkillTooptip* p_skillTooltip() const { return skillTooltip.Get(); }
    Item_VeteranAlertPopup* p_veteranAlert() const { return veteranAlert.Get(); }
    FindedItemFrame* p_frame(int index) const { return frames.at(static_cast<std::size_t>(index)).Get(); }
    pf::SceneObject* p_shade() const { return shade.Get(); }

    struct CraftSlot {
        pf::Ref<pf::SceneObject> root;
        pf::Ref<pf::ui::TextureWidget> icon;
        pf::Ref<pf::ui::Label> name;
        pf::Ref<pf::ui::Label> point;
        pf::Ref<pf::ui::Sprite> background;
        pf::Ref<pf::SceneObject> focus;
        pf::Ref<OvikUIRecycle_NewIcon> newMark;
    };
    const CraftSlot& p_craftSlot(int index) const { return craftSlots.at(static_cast<std::size_t>(index)); }

    // --- dw::IBackKeyTarget (ItemPopup) ---
    bool IsBackKeyActive(dw::BackKeyTarget kind) const override;
    void OnBackKey(dw::BackKeyTarget kind) override;

protected:
    void _OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    // Finds the widgets once. The popup starts hidden, so the openers fill
    // it before it ever wakes: every filling step prepares it first.
    void Prepare();
    void FindWidgets();
    void SetItemIcon(const ItemData* data);
    // The craft list of `data` into the five slots, and the item's skill;
    // answers how many slots are filled.
    int ComputeCraftList(const ItemData& data);
    void ShowCraftList(int filled);
    void SetSkill(const ItemData& data);
    void FillCraftSlot(CraftSlot& slot, const ItemData& result, bool makeable);
    bool IsVeteranGrade(const ItemData& row);
    void SetBtnActive(int index, bool enabled, bool shown);
    void SetBtnStatus(int index, ItemUseType kind);
    bool InventoryUseEnabled(const ItemData& row) const;
    void SetTitle(const std::string& key);
    // The tap-outside close of every closable panel, this one included.
    void ClosePanels();
    void Shake(const std::string& key);
    void LogStatus(const char* handler) const;
    bool HasInventoryRoom(const FieldItem& item) const;
    void HideSkillTooltip();

    bool prepared_ = false;
    ItemPopupStatus CurrentStatus = ItemPopupStatus::NONE;
    PopupType popupType = PopupType::NONE;
    std::optional<FieldItem> handOneItem;
    std::vector<FieldItem> handItems;
    const ItemData* itemData = nullptr;
    std::array<ItemUseType, kButtonCount> ItemBtnType{};
    std::vector<const ItemData*> resultList;
    const ItemData* previewItemData = nullptr;
    bool preApply = false;
    int makeItemListmaxIndex = 0;
    bool LowVeteran = false;
    ItemTagSlots tagSlots;

    pf::Ref<pf::ui::Label> lbTitle;
    pf::Ref<pf::SceneObject> basicFrame;
    pf::Ref<pf::ui::TextureWidget> icon;
    pf::Ref<pf::ui::Label> lbName;
    pf::Ref<pf::ui::Label> lbType;
    pf::Ref<Item_Properties> properties;
    pf::Ref<pf::SceneObject> emptyMark;
    pf::Ref<pf::SceneObject> skillButton;
    pf::Ref<ItempopupSkillTooptip> skillTooltip;
    std::array<pf::Ref<pf::SceneObject>, kButtonCount> buttons;
    std::array<pf::Ref<pf::ui::Label>, kButtonCount> buttonLabels;
    pf::Ref<pf::SceneObject> closeButton;
    pf::Ref<Item_VeteranAlertPopup> veteranAlert;
    pf::Ref<pf::SceneObject> shade;
    pf::Ref<pf::SceneObject> craftList;
    pf::Ref<pf::SceneObject> craftListTitle;
    pf::Ref<pf::ui::ScrollView> craftScroll;
    std::array<pf::Ref<FindedItemFrame>, kFrameCount> frames;
    std::array<CraftSlot, kCraftSlotCount> craftSlots;
};
