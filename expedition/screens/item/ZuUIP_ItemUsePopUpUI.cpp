/*
 * Shows a single item with the actions its situation allows, and turns presses and keys into scene
 * events. Open, FoundOpen and SearchUseOpen each prepare the close action and the starting
 * buttons, then pass through SetData, which stores type, item and character, has SetUI refine the
 * display and takes over the command state. The action handlers post their event first and call
 * Close afterwards, because Close empties _popupInfo. Close also runs closeCall, which resumes a
 * search, and gives the command state back. Initialize has to run before the parts are used, so
 * every opener calls it.
 */
#include "expedition/screens/item/ZuUIP_ItemUsePopUpUI.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/panels/items/Item_Properties.h"
#include "core/config/InputEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/screens/item/ItemPopupParts.h"
#include "expedition/screens/item/ZuUIP_CraftPopUpUI.h"
#include "expedition/screens/item/ZuUIP_ItemPopup_TopItem.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/screens/team/ZuUIP_TeamUI_InfoPopup_EquipmentItem.h"
#include "expedition/screens/team/ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace Duskwarden::PvE {

namespace {

using UseId = ZuE_EVENT_MESSAGE_ID;
using UseObj = ZuE_OBJECT_ID;
using UseTop = Duskwarden::Model::TopItemType;
using UseItemType = Duskwarden::Model::ItemType;

void ItemUsePost(UseId id, UseObj from, UseObj to, std::vector<pf::Box> param = {}) {
    ZuPvEScene::RegistEvent(id, from, to, std::move(param));
}

void ItemUseSound(ZuE_SOUND_FX_TYPE sound) { ZuSoundManager::Instance().PlayFx(sound); }

// Null when there is no run or when its controller is of another type; callers have to check.
ZuPvECommandController* ItemUseCommands() {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    return run ? dynamic_cast<ZuPvECommandController*>(run->p_commandController.get()) : nullptr;
}

// The inventory's own stack that the item is a copy of, or none.
Duskwarden::Model::FieldItem* ItemUseOwnStack(Duskwarden::Model::Inventory& inven,
                                              const Duskwarden::Model::FieldItem& item) {
    // Both the item and its fieldItemCode must match, so another stack of the same item with a
    // different code is not taken for this one.
    for (Duskwarden::Model::FieldItem* each : inven.GetAllItems())
        if (each && each->item == item.item && each->fieldItemCode == item.fieldItemCode) return each;
    return nullptr;
}


} // namespace

// ---- the item's information ----

ZuUIP_ItemUsePopUpUI::ItemInfoUI::ItemInfoUI(pf::SceneObject* root) : ZuScriptObject(root) {
    texture_Icon = ItemPopupParts::Part<pf::ui::TextureWidget>(root, "Texture_Item");
    label_Name = ItemPopupParts::Part<pf::ui::Label>(root, "Label_Name");
    label_Stat = ItemPopupParts::Part<pf::ui::Label>(root, "Label_Stat");
    sprite_Skill = ItemPopupParts::Part<pf::ui::Sprite>(root, "Button_ItemSkill");
    uiItemProperties = ItemPopupParts::Part<Item_Properties>(root, "Properties");
}

std::string ZuUIP_ItemUsePopUpUI::ItemInfoUI::StatText(FieldItem fieldItem) {
    return ZuUIP_TeamUI_InfoPopup_EquipmentItem::GetStatText(fieldItem);
}

void ZuUIP_ItemUsePopUpUI::ItemInfoUI::Set(const FieldItem* fieldItem) {
    // With no item the earlier display and the stored copy stay as they are.
    if (!fieldItem) return;
    // This copy is what OnSkill reads later, so the skill button does not depend on the popup's
    // own info still being filled.
    _fieldItem = *fieldItem;
    const ItemData* row = fieldItem->GetItemData();
    ZuUIComponent::SetTexture(texture_Icon.Get(), row ? row->GetIconTexture() : nullptr, false);
    ZuUIComponent::SetLabel(label_Name.Get(), fieldItem->GetFieldCompleteName());
    ZuUIComponent::SetLabel(label_Stat.Get(), StatText(*fieldItem));
    // A missing row counts as having no skill, and the sprite is then given an empty name. OnSkill
    // repeats the test, since the button can be pressed whether or not an icon was set.
    const bool hasSkill = row && row->GetUseableSkill(true);
    ZuUIComponent::SetSprite(sprite_Skill.Get(), hasSkill ? row->GetItemSkillIcon(true) : std::string(), false);
    ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp::SetProperties(uiItemProperties.Get(), *_fieldItem);
}

void ZuUIP_ItemUsePopUpUI::ItemInfoUI::OnSkill() const {
    const ItemData* row = _fieldItem ? _fieldItem->GetItemData() : nullptr;
    pf::ui::Sprite* icon = sprite_Skill.Get();
    if (!row || !icon || !row->GetUseableSkill(true)) return;
    ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp::ShowItemSkillTooltip(*_fieldItem, icon->gameObject());
}

// ---- the popup ----

// The popup in the middle of the screen: its title and close button along
// the top, the item on the left with its skill button, the higher-rank list
// on the right, the action buttons in a row below them and the bag and drop
// buttons under that. Behind it, two backdrops take a finger beside the
// popup: the one that closes it lies above the one a find drops its item on,
// so a stray touch beside the popup never throws a find away.
void ZuUIP_ItemUsePopUpUI::BuildLayout(pf::SceneObject& root) {
    using dw::templates::Hit;
    using pf::TemplateRoot;
    // The two backdrop names differ only in the case of the last letter. Sprite_Bg, at depth 0, is
    // the one that drops a find; Sprite_BG, at depth 1, is the one that closes. Swapping the names
    // would swap what a touch beside the popup does.
    Hit<pf::ui::Sprite>(root, "Sprite_Bg", 0.0f, 0.0f, 1280, 720, 0, TemplateRoot::UI);
    Hit<pf::ui::Sprite>(root, "Sprite_BG", 0.0f, 0.0f, 1280, 720, 1, TemplateRoot::UI);
    Hit<pf::ui::Sprite>(root, "Button_Close", 270.0f, 200.0f, 60, 60, 5, TemplateRoot::UI);
    ItemPopupParts::Label(root, "Label_Title");
    root.transform()->Find("Label_Title")->SetLocalPosition(pf::Vector3(0.0f, 200.0f, 0.0f));

    pf::SceneObject* info = ItemPopupParts::Child(root, "ItemInfo");
    info->transform()->SetLocalPosition(pf::Vector3(-160.0f, 40.0f, 0.0f));
    ItemPopupParts::Child(*info, "Texture_Item")->AddComponent<pf::ui::TextureWidget>();
    ItemPopupParts::Label(*info, "Label_Name");
    ItemPopupParts::Label(*info, "Label_Stat");
    Hit<pf::ui::Sprite>(*info, "Button_ItemSkill", 100.0f, 60.0f, 60, 60, 5, TemplateRoot::UI);
    Item_Properties::Build(*ItemPopupParts::Child(*info, "Properties"), PROPERTY_ROWS);

    pf::SceneObject* view = ItemPopupParts::Child(root, "ScrollView");
    view->transform()->SetLocalPosition(pf::Vector3(160.0f, 40.0f, 0.0f));
    view->AddComponent<ZuUIScrollView>();
    ItemPopupParts::Child(*view, "Grid")->AddComponent<pf::ui::Grid>();
    ItemPopupParts::Label(root, "Label_Empty");
    root.transform()->Find("Label_Empty")->SetLocalPosition(pf::Vector3(160.0f, 40.0f, 0.0f));

    // The shown action buttons side by side, centred under the item.
    pf::SceneObject* row = ItemPopupParts::Child(root, "BtnGrid");
    row->transform()->SetLocalPosition(pf::Vector3(0.0f, -130.0f, 0.0f));
    auto* grid = row->AddComponent<pf::ui::Grid>();
    grid->cellWidth = 180.0f;
    grid->cellHeight = 70.0f;
    grid->pivot = pf::ui::Pivot::Center;
    // Hidden buttons take no cell, so the row closes up around those that are shown. It needs a
    // Reposition after the buttons change, which SetData does.
    grid->hideInactive = true;
    // Four buttons at a step of 180 start at -270 and land on -270, -90, 90 and 270, which is
    // centred on the row and matches cellWidth.
    float x = -270.0f;
    for (const char* name : {"Button_Use", "Button_Craft", "Button_Get", "Button_Drop"}) {
        ItemPopupParts::Label(*Hit<pf::ui::Sprite>(*row, name, x, 0.0f, 160, 60, 5, TemplateRoot::UI)->gameObject(),
                              "Label");
        x += 180.0f;
    }
    Hit<pf::ui::Sprite>(root, "Button_DropSmall", -150.0f, -210.0f, 160, 60, 5, TemplateRoot::UI);
    Hit<pf::ui::Sprite>(root, "Button_Bag", 150.0f, -210.0f, 160, 60, 5, TemplateRoot::UI);
}

void ZuUIP_ItemUsePopUpUI::BuildTemplate(pf::SceneObject& root) {
    BuildLayout(root);
    root.AddComponent<ZuUIP_ItemUsePopUpUI>();
}

void ZuUIP_ItemUsePopUpUI::Initialize() {
    // Every opener calls this, so the guard keeps the layout, the prototype and the handlers from
    // being made a second time.
    if (_initialized) return;
    _initialized = true;
    // BtnGrid stands for the whole layout: if it is found, the object is taken as already built,
    // for instance by BuildTemplate, and nothing is added twice.
    if (!FindChildObject(transform(), "BtnGrid")) BuildLayout(*gameObject());
    pf::Ref<ZuUIP_ItemUsePopUpUI> self(this);
    // The outer lambda refers to locals and is used only within this method. The handler it
    // registers holds its own copies of self and action, so it can run long after Initialize has
    // returned.
    const auto bind = [this, &self](const char* name, void (ZuUIP_ItemUsePopUpUI::*action)()) {
        return pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(gameObject(), name, [self, action] {
            if (self) (self.Get()->*action)();
        }));
    };

    scrollView = ItemPopupParts::Part<ZuUIScrollView>(gameObject(), "ScrollView");
    if (ZuUIScrollView* view = scrollView.Get()) {
        view->p_findAlreadyItem(false);
        // The bag popup registers its own row under the entry's template
        // name, so the list takes the entry's own prototype.
        view->SetTemplate(ZuUIP_ItemPopup_TopItem::CreatePrototype(*gameObject()));
        uiGrid = ItemPopupParts::Part<pf::ui::Grid>(view->gameObject(), "Grid");
    }
    uiBtnGrid = ItemPopupParts::Part<pf::ui::Grid>(gameObject(), "BtnGrid");
    if (pf::SceneObject* info = FindChildObject(transform(), "ItemInfo")) {
        uiItemInfo = std::make_unique<ItemInfoUI>(info);
        ZuUIButton::EventClick(info, "Button_ItemSkill", [self] {
            if (self && self->uiItemInfo) self->uiItemInfo->OnSkill();
        });
        // Hidden until SetUI has filled it for the first item.
        SetActive(info, false);
    }
    SetLabel(transform(), "Label_Title", ItemPopupParts::Text("PVE_READY_CRAFT_POPUP_UPPER_ITEM_LABEL_01"));

    goBtnCraft = bind("Button_Craft", &ZuUIP_ItemUsePopUpUI::OnCraft);
    goBtnDrop = bind("Button_Drop", &ZuUIP_ItemUsePopUpUI::OnDrop);
    goBtnGet = bind("Button_Get", &ZuUIP_ItemUsePopUpUI::OnGet);
    goBtn2Bag = bind("Button_Bag", &ZuUIP_ItemUsePopUpUI::On2Bag);
    goBtnDropSmall = bind("Button_DropSmall", &ZuUIP_ItemUsePopUpUI::OnDropSmall);
    bind("Button_Close", &ZuUIP_ItemUsePopUpUI::Close);
    bind("Sprite_BG", &ZuUIP_ItemUsePopUpUI::Close);
    // Bound once, while _backgroundDrops is read at each press. The openers and Close can
    // therefore switch this backdrop on and off without binding it again.
    goBackground = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(gameObject(), "Sprite_Bg", [self] {
        if (self && self->_backgroundDrops) self->OnDrop();
    }));
    goBtnUseOrEquip = ItemPopupParts::Object(gameObject(), "Button_Use");
    // Kept as a field because SetUI_Btn rewrites this text for each item. The labels in the table
    // below are set once and stay fixed.
    if (pf::SceneObject* use = goBtnUseOrEquip.Get())
        label_UseOrEquip = pf::Ref<pf::ui::Label>(use->GetComponentInChildren<pf::ui::Label>(true));
    const struct {
        pf::SceneObject* button;
        const char* key;
    } labels[] = {{goBtnGet.Get(), "획득"}, {goBtnDrop.Get(), "버림"}, {goBtnCraft.Get(), "제작"}};
    for (const auto& [button, key] : labels)
        if (button) SetLabel(button->GetComponentInChildren<pf::ui::Label>(true), ItemPopupParts::Text(key));

    _highRankItemEmptyLabelObj = ItemPopupParts::Object(gameObject(), "Label_Empty");
    if (pf::SceneObject* empty = _highRankItemEmptyLabelObj.Get())
        SetLabel(empty->GetComponent<pf::ui::Label>(), ItemPopupParts::Text("[ffc938]만들 수 있는 아이템이 없습니다"));
}

// A character means the item is worn by that character: the main button then takes it off, and the
// bag and small drop buttons are hidden. Null means an item that is not worn.
void ZuUIP_ItemUsePopUpUI::Open(const FieldItem& fieldItem, std::shared_ptr<ZuPvECharacter> character) {
    if (fieldItem.IsEmpty()) return; // nothing to show
    Initialize();
    // Both are reset because an earlier search opening may have set them; otherwise closing this
    // popup could resume a search.
    _backgroundDrops = false;
    closeCall = nullptr;
    SetButtons(true, true, true, false, false);
    SetData(ZuE_POPUP_TYPE::USE, fieldItem, std::move(character));
}

// Only the drop and get buttons are shown. Closing in any way resumes the search, except through
// OnGet, which removes the close action first.
void ZuUIP_ItemUsePopUpUI::FoundOpen(const FieldItem& fieldItem) {
    if (fieldItem.IsEmpty()) return; // nothing to show
    Initialize();
    ResumeSearchOnClose();
    SetButtons(false, false, false, true, true);
    SetData(ZuE_POPUP_TYPE::FOUND, fieldItem, nullptr);
}

void ZuUIP_ItemUsePopUpUI::SearchUseOpen(const FieldItem& fieldItem) {
    if (fieldItem.IsEmpty()) return; // nothing to show
    Initialize();
    // A starting text only: SetUI_Btn replaces it for weapons and protectors, and hides the button
    // when the item has no action.
    SetLabel(label_UseOrEquip.Get(), ItemPopupParts::Text("사용"));
    ResumeSearchOnClose();
    SetButtons(true, true, true, false, false);
    SetData(ZuE_POPUP_TYPE::SEARCH_USE, fieldItem, nullptr);
}

// Used by both search openings. It lets the lower backdrop act and makes Close post the two
// messages that carry the search on, the state change before the wait for the enemies. Open does
// the opposite by clearing both fields.
void ZuUIP_ItemUsePopUpUI::ResumeSearchOnClose() {
    _backgroundDrops = true;
    closeCall = [] {
        ItemUsePost(UseId::SEARCH_CHANGE_STATE_READY2ACTION, UseObj::SCENE_UI, UseObj::SCENE);
        ItemUsePost(UseId::SEARCH_WAIT_FOR_MOVE_ENEMIES, UseObj::SCENE_UI, UseObj::SCENE);
    };
}

void ZuUIP_ItemUsePopUpUI::SetButtons(bool dropSmall, bool use, bool craft, bool drop, bool get) {
    SetActive(goBtnDropSmall.Get(), dropSmall);
    SetActive(goBtnUseOrEquip.Get(), use);
    SetActive(goBtnCraft.Get(), craft);
    SetActive(goBtnDrop.Get(), drop);
    SetActive(goBtnGet.Get(), get);
}

// The info has to be stored before SetUI, which reads it. The list and the button row are laid out
// only after SetUI has filled the one and shown or hidden the buttons of the other, and after the
// popup itself is active.
void ZuUIP_ItemUsePopUpUI::SetData(ZuE_POPUP_TYPE type, const FieldItem& fieldItem,
                                   std::shared_ptr<ZuPvECharacter> character) {
    _popupType = type;
    _popupInfo.character = std::move(character);
    _popupInfo.fieldItem = fieldItem;
    SetUI();
    SetActive(true);
    if (ZuUIScrollView* view = scrollView.Get()) view->RePosition(false);
    if (pf::ui::Grid* row = uiBtnGrid.Get()) row->Reposition();
    if (ZuPvECommandController* commands = ItemUseCommands()) {
        commands->ChangeState(ZuE_PVE_COMMAND_STATE::Item);
        // Remembers that the command state was changed, so that Close returns it only when it was
        // really taken. Without a controller the flag stays as it was.
        _contextTaken = true;
    }
}

// True only if the bag holds the stack and the warehouse does not. With a matching stack in both
// it is false, and the storage actions stay available.
bool ZuUIP_ItemUsePopUpUI::IsPreparationBagItem() const {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    const FieldItem* item = p_FieldItem();
    return run && item && ItemUseOwnStack(run->p_Bag, *item) && !ItemUseOwnStack(run->p_Warehouse, *item);
}

void ZuUIP_ItemUsePopUpUI::SetUI() {
    if (_popupType == ZuE_POPUP_TYPE::FOUND) {
        // A find keeps the buttons FoundOpen chose: SetUI_Btn is skipped, as it could bring the
        // use button back.
        SetActive(goBtn2Bag.Get(), false);
    } else {
        SetUI_Btn();
        // This must follow SetUI_Btn and come before the bag check below, which hides again some
        // of what the two have just shown.
        SetActive(goBtn2Bag.Get(), _popupType == ZuE_POPUP_TYPE::USE && !_popupInfo.character);
        if (_popupType == ZuE_POPUP_TYPE::USE && !_popupInfo.character && IsPreparationBagItem()) {
            // Equip, use, drop and move all take from the storage; from the
            // bag they could only do nothing.
            SetActive(goBtnUseOrEquip.Get(), false);
            SetActive(goBtnDropSmall.Get(), false);
            SetActive(goBtn2Bag.Get(), false);
        }
    }
    if (uiItemInfo) {
        uiItemInfo->Set(p_FieldItem());
        SetActive(uiItemInfo->sceneObject(), true);
    }
    SetUI_HighRank();
}

// Chooses the text and handler of the main button from the item's category. A weapon without a
// character gets the equip text and OnEquip; with one it gets the take-off text and OnUnEquip, and
// in a USE popup the small drop button goes away. Food and ammunition get OnUse. Other items leave
// action null, which hides the button.
void ZuUIP_ItemUsePopUpUI::SetUI_Btn() {
    if (_popupType == ZuE_POPUP_TYPE::USE) SetActive(goBtnCraft.Get(), true);
    const ItemData* row = p_FieldItem() ? p_FieldItem()->GetItemData() : nullptr;
    // MISC is only a filler for a missing row. The tests below also ask for the row itself, so
    // such an item never gets an action.
    const UseTop top = row ? row->GetTopCategory() : UseTop::MISC;
    void (ZuUIP_ItemUsePopUpUI::*action)() = nullptr;
    if (row && (top == UseTop::PROTECTOR || top == UseTop::WEAPON)) {
        const bool worn = _popupInfo.character != nullptr;
        SetLabel(label_UseOrEquip.Get(), ItemPopupParts::Text(worn ? "해제" : "장착"));
        if (_popupType == ZuE_POPUP_TYPE::USE) SetActive(goBtnDropSmall.Get(), !worn);
        action = worn ? &ZuUIP_ItemUsePopUpUI::OnUnEquip : &ZuUIP_ItemUsePopUpUI::OnEquip;
    } else if (row && (top == UseTop::HEALTH_FOOD || top == UseTop::STAMINA_FOOD ||
                       (top == UseTop::MISC && row->itemType() == UseItemType::AMMO))) {
        SetLabel(label_UseOrEquip.Get(), ItemPopupParts::Text("사용"));
        action = &ZuUIP_ItemUsePopUpUI::OnUse;
    }
    if (!action || !goBtnUseOrEquip) {
        SetActive(goBtnUseOrEquip.Get(), false);
        return;
    }
    pf::Ref<ZuUIP_ItemUsePopUpUI> self(this);
    // Registered here and not in Initialize, because the method to call depends on the item now
    // shown.
    ZuUIButton::EventClick(goBtnUseOrEquip.Get(), [self, action] {
        if (self) (self.Get()->*action)();
    });
    SetActive(goBtnUseOrEquip.Get(), true);
}

// No run, no item row and no result from the manager all end the same way: an empty list and the
// visible "nothing to make" label. That label sits at the same position as the list, so exactly
// one of the two should have something to show.
void ZuUIP_ItemUsePopUpUI::SetUI_HighRank() {
    ZuUIScrollView* view = scrollView.Get();
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    const ItemData* row = p_FieldItem() ? p_FieldItem()->GetItemData() : nullptr;
    std::optional<std::vector<std::pair<const ::ItemData*, bool>>> higher;
    if (run && row) higher = run->GetHighRankItemsWithCraftCondition(row);
    std::vector<ZuUIP_ItemPopup_TopItem::ItemInfo> entries;
    if (higher)
        for (const auto& [item, craftable] : *higher)
            entries.push_back({item, craftable, [](const ::ItemData* chosen) {
                                   if (chosen) ZuUIP_SceneUI::Open_ItemDetailUI(chosen, false);
                               }});
    if (view) {
        if (entries.empty())
            view->Clear(true);
        else
            view->SetData(entries, true);
    }
    SetActive(_highRankItemEmptyLabelObj.Get(), entries.empty());
}

// Looks at the button's own active flag only, which stays set while the popup around it is hidden.
// That is why the key methods test activeSelf() first.
bool ZuUIP_ItemUsePopUpUI::IsButtonShown(const char* name) const {
    const pf::SceneObject* button = ZuUIComponent::FindChildObject(transform(), name);
    return button && button->ActiveSelf();
}

// Calling this again on a closed popup repeats neither the close action nor the state return,
// since closeCall and _contextTaken are both used up by the first call.
void ZuUIP_ItemUsePopUpUI::Close() {
    _popupInfo = {};
    // Also when a battle start took the close action away first.
    _backgroundDrops = false;
    // The popup is hidden before the close action runs, so whatever that action sets off finds it
    // already closed.
    SetActive(false);
    // Moved out before it is called, so a nested Close would not find the same action to run. A
    // moved-from std::function has no guaranteed content, hence the explicit reset on the next
    // line.
    if (Callback run = std::move(closeCall)) run();
    closeCall = nullptr;
    if (_contextTaken) {
        // Cleared before the lookup, so the popup gives up its claim even if the controller is
        // gone by now.
        _contextTaken = false;
        if (ZuPvECommandController* commands = ItemUseCommands()) commands->ReturnState();
    }
}

// The result tells the caller whether the back press was used; a hidden popup leaves it to others.
bool ZuUIP_ItemUsePopUpUI::OnBack() {
    if (!activeSelf()) return false;
    Close();
    return true;
}

// ---- the keys ----

void ZuUIP_ItemUsePopUpUI::DirectApplyButton() {
    if (!activeSelf()) return; // keys reach a shown popup only
    // The main button has priority over the get button, and the return holds even if no ZuUIButton
    // is found. A find hides the main button, so there the key reaches OnGet.
    if (IsButtonShown("Button_Use")) {
        // As a touch: the button's guard against repeats holds for keys too.
        if (ZuUIButton* button = goBtnUseOrEquip ? goBtnUseOrEquip->GetComponent<ZuUIButton>() : nullptr)
            button->OnClick();
        return;
    }
    if (IsButtonShown("Button_Get")) OnGet();
}

// The small drop button really drops the item, while Button_Drop only declines a find, so its key
// goes straight to Close just as OnDrop does.
void ZuUIP_ItemUsePopUpUI::DirectDrop() {
    if (!activeSelf()) return; // keys reach a shown popup only
    if (IsButtonShown("Button_DropSmall"))
        OnDropSmall();
    else if (IsButtonShown("Button_Drop"))
        Close();
}

void ZuUIP_ItemUsePopUpUI::DirectMoveBag() {
    if (!activeSelf()) return; // keys reach a shown popup only
    if (IsButtonShown("Button_Bag")) On2Bag();
}

void ZuUIP_ItemUsePopUpUI::DirectOpenCraft() {
    if (!activeSelf()) return; // keys reach a shown popup only
    if (IsButtonShown("Button_Craft")) OnCraft();
}

// ---- the buttons ----

void ZuUIP_ItemUsePopUpUI::OnDropSmall() {
    // The event depends on where the item was opened: a search removes it from the bag, the
    // preparation drops it there. For a find or a missing item nothing is posted, but the sound
    // and the close still follow.
    const FieldItem* item = p_FieldItem();
    if (item && _popupType == ZuE_POPUP_TYPE::SEARCH_USE)
        ItemUsePost(UseId::SEARCH_BAG_REMOVE_ITEM, UseObj::SEARCH_CONTROLLER, UseObj::SCENE, {pf::Box(*item)});
    else if (item && _popupType == ZuE_POPUP_TYPE::USE)
        ItemUsePost(UseId::PREPARATION_DROP_ITEM, UseObj::PREPARATION_UI, UseObj::PREPARATION_UI, {pf::Box(*item)});
    ItemUseSound(ZuE_SOUND_FX_TYPE::ITEM_DUMP);
    Close();
}

// The popup type picks the receiver and equip only picks the sender. An equip during a search goes
// from SCENE_UI to BATTLE_TEAM_INFO_UI, a use in the preparation from SEARCH_CONTROLLER to
// PREPARATION_TEAM_UI. For a find there is no receiver: nothing is posted and the popup just
// closes.
void ZuUIP_ItemUsePopUpUI::PostUse(bool equip) {
    const FieldItem* item = p_FieldItem();
    if (!item) return;
    std::optional<UseObj> to;
    if (_popupType == ZuE_POPUP_TYPE::SEARCH_USE) to = UseObj::BATTLE_TEAM_INFO_UI;
    if (_popupType == ZuE_POPUP_TYPE::USE) to = UseObj::PREPARATION_TEAM_UI;
    if (to)
        ItemUsePost(UseId::BATTLE_UI_USE_ITEM, equip ? UseObj::SCENE_UI : UseObj::SEARCH_CONTROLLER, *to,
                    {pf::Box(_popupType), pf::Box(*item)});
    Close();
}

void ZuUIP_ItemUsePopUpUI::OnUse() { PostUse(false); }
void ZuUIP_ItemUsePopUpUI::OnEquip() { PostUse(true); }

void ZuUIP_ItemUsePopUpUI::OnUnEquip() {
    const FieldItem* item = p_FieldItem();
    // Needs the wearer as well as the item, as both go into the message. Only Open can supply a
    // character.
    if (!item || !_popupInfo.character) return;
    ItemUsePost(UseId::PREPARATION_UNEQUIP, UseObj::SCENE_UI, UseObj::PREPARATION_UI,
                {pf::Box(*item), pf::Box(_popupInfo.character)});
    ItemUseSound(ZuE_SOUND_FX_TYPE::ITEM_TAKEOFF);
    Close();
}

void ZuUIP_ItemUsePopUpUI::OnCraft() {
    if (const FieldItem* item = p_FieldItem()) {
        // Every type other than SEARCH_USE opens the craft popup as BattlePreparation. The
        // character is passed on as it is, so it is null for an item that is not worn.
        const auto kind = _popupType == ZuE_POPUP_TYPE::SEARCH_USE ? ZuUIP_CraftPopUpUI::ZuE_POPUP_TYPE::Search
                                                                   : ZuUIP_CraftPopUpUI::ZuE_POPUP_TYPE::BattlePreparation;
        ItemUsePost(UseId::PREPARATION_OPEN_CRAFT, UseObj::PREPARATION_UI, UseObj::PREPARATION_UI,
                    {pf::Box(kind), pf::Box(*item), pf::Box(_popupInfo.character)});
    }
    // After a search opening this also runs the close action, so the messages that resume the
    // search are posted after the craft request.
    Close();
}

void ZuUIP_ItemUsePopUpUI::OnGet() {
    const FieldItem* shown = p_FieldItem();
    if (!shown || _popupType != ZuE_POPUP_TYPE::FOUND) return;
    // A copy of its own, so the item stays usable below whatever happens to the info it was read
    // from.
    const FieldItem item = *shown;
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    // Room in the bag decides: if the item fits, it is selected and the bag view updated; if it
    // does not, or there is no run, the exchange popup is asked for instead.
    if (run && run->p_Bag.IsAddableItem(item)) {
        ItemUsePost(UseId::SEARCH_ITEM_SELECT, UseObj::SCENE_UI, UseObj::SCENE, {pf::Box(item)});
        ItemUsePost(UseId::SEARCH_BAG_UPDATE, UseObj::SCENE, UseObj::SEARCH_BAG_UI);
        ItemUseSound(ZuE_SOUND_FX_TYPE::ITEM_GET);
    } else {
        ItemUsePost(UseId::SEARCH_CHANGE_ITEM_POPUP_OPEN, UseObj::SCENE_UI, UseObj::SCENE, {pf::Box(item)});
        ItemUseSound(ZuE_SOUND_FX_TYPE::ITEM_FULL);
    }
    // The take or the exchange returns the search; the close action would
    // return it a second time, under a step that may already have started.
    closeCall = nullptr;
    Close();
}

// Declining a find needs no message of its own: the item was not taken yet, and Close resumes the
// search through closeCall.
void ZuUIP_ItemUsePopUpUI::OnDrop() { Close(); }

// SetUI offers this button only in a USE popup without a character, and not for an item that is
// already in the bag alone.
void ZuUIP_ItemUsePopUpUI::On2Bag() {
    if (const FieldItem* item = p_FieldItem())
        ItemUsePost(UseId::PREPARATION_WAREHOUSE2BAG, UseObj::PREPARATION_UI, UseObj::PREPARATION_UI, {pf::Box(*item)});
    Close();
}

} // namespace Duskwarden::PvE
