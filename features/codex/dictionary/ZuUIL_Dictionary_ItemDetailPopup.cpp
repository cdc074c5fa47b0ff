/*
 * Shows one item in a popup: its description, stats, skill and places, the products made from it,
 * and its recipe as a tree three levels deep. Opening, paging with the arrows, and clicks on a
 * tree slot or product all lead to SetPopupUI, which stores the item in _curItemData and redraws
 * the parts from it. _data holds the paging list and the close action, and _index the place in
 * that list. _stackSelectItem remembers the items left behind, for the return button. _OnCreate
 * must run before anything is shown, since it finds the widgets that the drawing methods write to.
 */
#include "features/codex/dictionary/ZuUIL_Dictionary_ItemDetailPopup.h"

#include <algorithm>
#include <string>

#include "battle/panels/items/Item_Properties.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

using Duskwarden::Model::MapType;

// The order is a binary tree read level by level: the materials of slot i sit in slots 2i+1 and
// 2i+2, so slot 1 has 3 and 4, and slot 2 has 5 and 6. SetTreeUI's slot numbers and the
// coordinates in BuildTemplate rely on this order.
const char* const ZuUIL_Dictionary_ItemDetailPopup::TREE_SLOTS[TREE_SLOT_COUNT] = {
    "Top_ItemSet",      "Middle_ItemSet_1", "Middle_ItemSet_2", "Bottom_ItemSet_1",
    "Bottom_ItemSet_2", "Bottom_ItemSet_3", "Bottom_ItemSet_4",
};

namespace {

constexpr int kItemDetailStatRows = 6;

// A widget that the layout lacks is skipped, so the rest of the popup still fills.
void ShowItemDetailObject(const pf::Ref<pf::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

void SetItemDetailText(const pf::Ref<pf::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Slots and cells hold no pointer to the popup and ask the manager for it on each click; the
// callers check the result for null.
ZuUIL_Dictionary_ItemDetailPopup* OpenItemDetailPopup() {
    return ZuUIPopupManager::Instance().p_itemDetail<ZuUIL_Dictionary_ItemDetailPopup>();
}

} // namespace

// --- the tree slot ---

void ZuUIL_Dictionary_EquipmentPopup_TreeItem::Init() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Texture_MakeTreeIcon", _texIcon, false);
    ZuObjectFinder::FindComponent(self, "Label_MakeTreeName", _lblName, false);
    ZuObjectFinder::FindComponent(self, "Label_MakeTreePoint", _lblDesc, false);
    ZuObjectFinder::FindComponent(self, "Label_MakeCount", _lblCount, false);
    _goMore = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "More"));
    // The click is bound only when the slot object carries a button of its own; without one the
    // slot just displays.
    if (self->GetComponent<pf::ui::Button>()) ZuUIButton::EventClick(self, [this] { OnClick_Btn_Info(); });
}

void ZuUIL_Dictionary_EquipmentPopup_TreeItem::SetData(const ItemData* item) {
    _data = item;
    // A null item leaves the slot inactive, because SetTreeUI hides all slots before it fills
    // them. With _data null the click does nothing either.
    if (!item) return;
    // The arguments are used in swapped order: the colour goes into the brackets before the name,
    // so name "Axe" with colour "ffc938" gives "[ffc938]Axe".
    if (_lblName) _lblName->SetText(pf::Format("[{1}]{0}", item->GetItemName(), item->GetGradeColor(false)));
    if (_lblDesc) _lblDesc->SetText(item->GetCompletePoint());
    if (_texIcon) _texIcon->SetMainTexture(item->GetIconTexture());
    if (_lblCount) _lblCount->SetText(LocalizationDB::StringFormat("{0}개", item->initialBundleQty));
    // Marks an item that has a recipe itself. For the bottom slots this is the only hint of
    // further materials, as the tree ends there.
    if (_goMore) _goMore->SetActive(item->IsHighRankItem(MapType::TARSEL));
    gameObject()->SetActive(true);
}

void ZuUIL_Dictionary_EquipmentPopup_TreeItem::OnClick_Btn_Info() {
    if (!_data) return;
    // The true flag puts the item now shown on the history, so the return button leads back to it.
    if (auto* popup = OpenItemDetailPopup()) popup->SetUI(_data, true);
}

// --- the product cell ---

void ZuUIL_Dictionary_EquipmentPopup_HighRankItem::_Init() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Texture_EquipmentItemIcon", _texIcon, false);
    ZuObjectFinder::FindComponent(self, "Label_EquipmentItemName", _lblName, false);
    ZuObjectFinder::FindComponent(self, "Label_EquipmentItemDesc", _lblDesc, false);
    ZuUIButton::EventClick(self, [this] { OnClick_Btn_Info(); });
}

void ZuUIL_Dictionary_EquipmentPopup_HighRankItem::SetData(const std::any& data) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type
    // must match exactly: an any holding a non-const ItemData* would count as no item.
    const auto* item = std::any_cast<const ItemData*>(&data);
    _data = item ? *item : nullptr;
    if (!_data) return;
    if (_lblName) _lblName->SetText(_data->GetItemColorName());
    if (_lblDesc) _lblDesc->SetText(_data->GetCompletePoint());
    if (_texIcon) _texIcon->SetMainTexture(_data->GetIconTexture());
}

void ZuUIL_Dictionary_EquipmentPopup_HighRankItem::OnClick_Btn_Info() {
    if (!_data) return;
    if (auto* popup = OpenItemDetailPopup()) popup->SetUI(_data, true);
}

// --- the popup ---

void ZuUIL_Dictionary_ItemDetailPopup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    // The object names are the contract with _OnCreate and the Init methods, which find the
    // widgets by these strings. A name has to be changed in both places, including odd spellings
    // such as "Sprite_Sklill".
    root.AddComponent<pf::ui::Panel>();
    // Depth 0 keeps this full-size sprite behind the texts and icons, whose depths start at 11.
    Hit<pf::ui::Sprite>(root, "Sprite_Black", 0, 0, 1280, 720, 0);
    dw::templates::Button(root, "Button_Close", 560, 320, 12, false);
    pf::SceneObject* info = Place(root, "Table_Info", -320, 250);
    info->AddComponent<pf::ui::Table>();
    Place(*info, "Texture_CurrentItemItem", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(11);
    // The parts of the info table are all placed at 0, 0, because the table arranges them when
    // SetItemInfoUI calls Reposition.
    for (const char* label : {"Label_CurrentItemName", "Label_CurrentItemMastery", "Label_CurrentItemDesc",
                              "Label_PropertiesTitle", "Label_Bullet", "Label_FindDescTitle", "Label_FindDescDetail"})
        Caption(*info, label, 0, 0, 12);
    Item_Properties::Build(*Place(*info, "Properties", 0, 0), kItemDetailStatRows);
    pf::SceneObject* skill = Place(*info, "ItemSkill", 0, 0);
    Caption(*skill, "Label_SkillTitle", 0, 0, 12);
    Place(*skill, "Sprite_Sklill", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    pf::SceneObject* skillView = Place(*skill, "ScrollView_Skill", 0, 0);
    skillView->AddComponent<pf::ui::Panel>();
    skillView->AddComponent<pf::ui::ScrollView>();
    Caption(*skillView, "Label_SkillName", 0, 0, 12);
    Caption(*skillView, "Label_SkillDesc", 0, -40, 12);
    dw::templates::Button(root, "Btn_ItemDesc", -120, 250, 12, false);
    pf::SceneObject* desc = Place(root, "ItemDesc", -320, 0);
    dw::templates::Button(*desc, "Btn_DescClose", 150, 150, 14, false);
    dw::templates::Button(root, "Btn_Left", -600, 0, 12, false);
    dw::templates::Button(root, "Btn_Right", 600, 0, 12, false);
    dw::templates::Button(root, "Btn_Return", 420, 320, 12, false);

    Caption(root, "Label_HighRank", 300, 250, 12);
    Caption(root, "Label_NoHighRank", 300, 150, 12);
    pf::SceneObject* products = Place(root, "ScrollView_HighRank", 300, 150);
    products->AddComponent<pf::ui::Panel>()->SetClipping(pf::ui::Clipping::SoftClip);
    Place(*products, "Grid", 0, 0)->AddComponent<pf::ui::Grid>();
    auto* list = products->AddComponent<ZuUIScrollView>();
    list->p_findAlreadyItem(false);
    // Only the pattern for one product cell, so it sits under the root and not in the grid;
    // _OnCreate hides it and hands it to the list as its template.
    pf::SceneObject* product = Hit<pf::ui::Sprite>(root, "EquipmentItem", 0, 0, 300, 80, 13)->gameObject();
    Place(*product, "Texture_EquipmentItemIcon", -100, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(14);
    Caption(*product, "Label_EquipmentItemName", 30, 15, 14);
    Caption(*product, "Label_EquipmentItemDesc", 30, -15, 14);

    Caption(root, "Label_NoMake", 300, -100, 12);
    // Each pair is centred under its parent: slots 1 and 2 at 150 and 450 around 300, slots 3 and
    // 4 at 75 and 225 around 150, slots 5 and 6 at 375 and 525 around 450.
    const float slotX[TREE_SLOT_COUNT] = {300, 150, 450, 75, 225, 375, 525};
    const float slotY[TREE_SLOT_COUNT] = {-60, -160, -160, -260, -260, -260, -260};
    for (int i = 0; i < TREE_SLOT_COUNT; ++i) {
        pf::SceneObject* slot = Hit<pf::ui::Sprite>(root, TREE_SLOTS[i], slotX[i], slotY[i], 140, 90, 12)->gameObject();
        // The slot's Init looks for this button before it binds the click.
        slot->AddComponent<pf::ui::Button>();
        Place(*slot, "Texture_MakeTreeIcon", 0, 10)->AddComponent<pf::ui::TextureWidget>()->SetDepth(13);
        Caption(*slot, "Label_MakeTreeName", 0, -30, 14);
        Caption(*slot, "Label_MakeTreePoint", 0, -50, 14);
        Caption(*slot, "Label_MakeCount", 40, 30, 14);
        Place(*slot, "More", 60, -40)->AddComponent<pf::ui::Sprite>()->SetDepth(14);
    }
    for (const char* line : {"LineTop", "LineLeft", "LineRight"}) Place(root, line, 300, -200)->AddComponent<pf::ui::Sprite>();
    root.AddComponent<ZuUIL_Dictionary_ItemDetailPopup>();
}

void ZuUIL_Dictionary_ItemDetailPopup::_OnCreate() {
    // A name that is not found leaves its reference empty, so later code tests each widget before
    // using it. New uses should do the same.
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Properties", _properties, false);
    ZuObjectFinder::FindComponent(self, "Texture_CurrentItemItem", _texIcon, false);
    ZuObjectFinder::FindComponent(self, "Sprite_Sklill", _sprSkill, false);
    ZuObjectFinder::FindComponent(self, "Label_CurrentItemName", _lblName, false);
    ZuObjectFinder::FindComponent(self, "Label_CurrentItemMastery", _lblMastery, false);
    ZuObjectFinder::FindComponent(self, "Label_CurrentItemDesc", _lblDesc, false);
    ZuObjectFinder::FindComponent(self, "Label_SkillName", _lblSkillName, false);
    ZuObjectFinder::FindComponent(self, "Label_SkillDesc", _lblSkillDesc, false);
    ZuObjectFinder::FindComponent(self, "Label_FindDescTitle", _lblFindTitle, false);
    ZuObjectFinder::FindComponent(self, "Label_FindDescDetail", _lblFindDetail, false);
    ZuObjectFinder::FindComponent(self, "Label_HighRank", _lblHighRank, false);
    ZuObjectFinder::FindComponent(self, "Label_NoHighRank", _lblNoHighRank, false);
    ZuObjectFinder::FindComponent(self, "Label_NoMake", _lblNoMake, false);
    ZuObjectFinder::FindComponent(self, "Label_Bullet", _lblBullet, false);
    ZuObjectFinder::FindComponent(self, "ScrollView_Skill", _scrSkill, false);
    ZuObjectFinder::FindComponent(self, "ScrollView_HighRank", _scrHighRank, false);
    ZuObjectFinder::FindComponent(self, "Table_Info", _tbInfo, false);
    _goItemDesc = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "ItemDesc"));
    _goItemSkill = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "ItemSkill"));
    _goLineTop = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "LineTop"));
    _goLineLeft = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "LineLeft"));
    _goLineRight = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "LineRight"));
    if (pf::SceneObject* cell = ZuObjectFinder::FindChild(self, "EquipmentItem")) {
        // The cell script is added to the template before the list receives it, so that the cells
        // made from it can take data and clicks.
        if (!cell->GetComponent<ZuUIL_Dictionary_EquipmentPopup_HighRankItem>())
            cell->AddComponent<ZuUIL_Dictionary_EquipmentPopup_HighRankItem>();
        cell->SetActive(false);
        if (_scrHighRank) _scrHighRank->SetTemplate(cell);
    }

    ZuUIButton::EventClick(self, "Btn_ItemDesc", [this] { OnClick_Btn_Info(); });
    ZuUIButton::EventClick(self, "Btn_DescClose", [this] { OnClick_Btn_InfoClose(); });
    // EventClick returns the button's object, which is kept so that ShowArrows can hide and show
    // it.
    _goBtnRigth = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(self, "Btn_Right", [this] { OnClick_Btn_Rigth(); }));
    _goBtnLeft = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(self, "Btn_Left", [this] { OnClick_Btn_Left(); }));
    _goBtntReverse =
        pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(self, "Btn_Return", [this] { OnClick_Btn_Reverse(); }));
    ShowItemDetailObject(_goBtntReverse, false);

    ZuUIManager& ui = ZuUIManager::Instance();
    ui.SetUILabel(self, "Label_PropertiesTitle", "아이템정보", true);
    ui.SetUILabel(self, "Label_SkillTitle", "스킬", true);
    ui.SetUILabel(self, "Label_NoHighRank", "[ffc938]만들 수 있는 아이템이 없습니다", true);
    ui.SetUILabel(self, "Label_NoMake", "[ffc938]만들 수 없는 아이템 입니다", true);

    for (int i = 0; i < TREE_SLOT_COUNT; ++i) {
        pf::SceneObject* slot = ZuObjectFinder::FindChild(self, TREE_SLOTS[i]);
        // A missing slot leaves an empty entry at its index instead of moving the later ones up,
        // so the slot numbers in SetTreeUI stay valid.
        if (!slot) continue;
        auto* item = slot->GetComponent<ZuUIL_Dictionary_EquipmentPopup_TreeItem>();
        if (!item) item = slot->AddComponent<ZuUIL_Dictionary_EquipmentPopup_TreeItem>();
        _listTreeItem[i] = pf::Ref<ZuUIL_Dictionary_EquipmentPopup_TreeItem>(item);
        item->Init();
    }
}

void ZuUIL_Dictionary_ItemDetailPopup::ShowArrows(bool show) {
    // Both arrows switch together. They stay visible at the ends of the list, where their click
    // handlers do nothing.
    ShowItemDetailObject(_goBtnLeft, show);
    ShowItemDetailObject(_goBtnRigth, show);
}

void ZuUIL_Dictionary_ItemDetailPopup::_SetData(const std::any& data) {
    const auto* info = std::any_cast<ZuDataInfo>(&data);
    // Data of any other type drops the paging list and leaves the widgets as they are; the arrow
    // handlers then return at once because _data is null.
    if (!info) {
        _data.reset();
        return;
    }
    // The popup keeps its own copy, since the passed data may be a temporary, as it is when SetUI
    // calls this method.
    _data = std::make_shared<ZuDataInfo>(*info);
    // This reference points into _data and must not be used after _data is replaced further down.
    const auto& list = _data->p_listData();
    ShowArrows(!list.empty());
    if (list.empty()) {
        SetPopupUI(_data->p_curItem());
        return;
    }
    // Items are compared by address, so the list must hold the very same ItemData objects as the
    // current item. A match in third place gives index 2.
    const auto found = std::find(list.begin(), list.end(), _data->p_curItem());
    if (found != list.end()) {
        SetUI(static_cast<int>(found - list.begin()));
    } else {
        // Shown without paging: the list does not hold it.
        _data = std::make_shared<ZuDataInfo>(nullptr, info->p_curItem(), info->p_closeCall());
        // Takes back the arrows that were switched on above for a list that was not empty.
        ShowArrows(false);
        SetPopupUI(_data->p_curItem());
    }
}

void ZuUIL_Dictionary_ItemDetailPopup::SetUI(int index) {
    // An index outside the list changes nothing; _index is written only after this check, so it
    // always fits the list it was set for.
    if (!_data || index < 0 || index >= static_cast<int>(_data->p_listData().size())) return;
    _index = index;
    SetPopupUI(_data->p_listData()[index]);
}

void ZuUIL_Dictionary_ItemDetailPopup::SetPopupUI(const ItemData* item) {
    // Must be set before the three drawing methods below, which read the item through _curItemData
    // without a null test. That is also why they are called from here only, after the check.
    _curItemData = item;
    if (!item) return;
    SetItemInfoUI();
    SetHighRankUI();
    SetTreeUI();
    // Callers push or pop the history before they get here, so the button matches the final state
    // of the stack.
    ShowItemDetailObject(_goBtntReverse, !_stackSelectItem.empty());
}

void ZuUIL_Dictionary_ItemDetailPopup::SetItemInfoUI() {
    const ItemData& item = *_curItemData;
    // The description panel closes with each change of item, even if it was open for the one
    // before.
    ShowItemDetailObject(_goItemDesc, false);
    SetItemDetailText(_lblName, pf::Format("[{0}]{1}[-]", item.GetGradeColor(false), item.GetItemName()));
    SetItemDetailText(_lblMastery, item.GetItemTypeName());
    SetItemDetailText(_lblDesc, item.GetItemDesc());
    if (_texIcon) _texIcon->SetMainTexture(item.GetIconTexture());

    // Stays empty for items that are neither projectile weapon, quiver nor magazine, which clears
    // the text of the item shown before.
    std::string bullet;
    if (item.IsProjectileWeapon())
        bullet = LocalizationDB::StringFormat("최대장전수", item.loadingCapacity);
    else if (item.IsQuiverItem())
        bullet = LocalizationDB::StringFormat("추가화살장전수", item.loadingCapacity);
    else if (item.IsMagazineItem())
        bullet = LocalizationDB::StringFormat("추가탄환장전수", item.loadingCapacity);
    SetItemDetailText(_lblBullet, bullet);

    if (Item_Properties* properties = _properties.Get()) {
        // Reset first, so that stats of the previous item do not remain when the new one has
        // fewer.
        properties->ResetProperty();
        properties->UpdateProperty(&item.properties);
    }

    const bool hasSkill = item.skillData() != nullptr;
    if (_sprSkill) _sprSkill->SetSpriteName(hasSkill ? item.GetItemSkillIcon(false) : std::string());
    std::string skillName;
    std::string skillDesc;
    if (hasSkill) {
        skillName = item.GetItemSkillName(false) + item.GetItemSpecialtyCooltime(false);
        const std::string specialty = item.GetItemSpecialtyDesc(false);
        // The specialty text comes first and brings the line break with it, so a skill without one
        // does not start with an empty line.
        skillDesc = specialty.empty() ? item.GetItemSkillDescAdd(false)
                                      : specialty + "\n" + item.GetItemSkillDescAdd(false);
    }
    SetItemDetailText(_lblSkillName, skillName);
    SetItemDetailText(_lblSkillDesc, skillDesc);
    // The previous skill text may have been scrolled down; the new one starts at the top.
    if (_scrSkill) _scrSkill->ResetPosition();
    ShowItemDetailObject(_goItemSkill, hasSkill);

    std::vector<std::string> names;
    if (const FieldTypeDB* fields = GameDB::fieldType())
        if (auto placed = fields->FindPlacedItemData(MapType::TARSEL, item.code)) {
            // The sort decides the order in which the places are named in the sentence below.
            placed->Sort(); // the largest count first
            for (const auto& entry : placed->entries) names.push_back(entry.GetFieldName());
        }
    // Added after the sorted places, so the random location comes last. An item can have both
    // kinds, or only this one.
    if (item.randomQuantity > 0) names.push_back(LocalizationDB::Dynamic("무작위위치"));
    std::string find;
    if (!names.empty()) {
        std::string joined;
        // The separator goes before each name but the first: "A" and "B" become "A, B".
        for (std::size_t i = 0; i < names.size(); ++i) joined += (i ? ", " : "") + names[i];
        find = LocalizationDB::StringFormat("에 등장합니다.", joined);
    }
    // An item with a recipe gets a second line saying so. Without any places that line stands
    // alone, and no line break is put before it.
    if (item.IsHighRankItem(MapType::TARSEL)) {
        if (!find.empty()) find += "\n";
        find += LocalizationDB::Dynamic("제작으로만 만들 수 있습니다");
    }
    SetItemDetailText(_lblFindDetail, find);
    // The Korean particle depends on the last sound of the word before it, as in 칼을 but 도끼를, so it
    // can be chosen only after the name has been inserted.
    SetItemDetailText(_lblFindTitle,
                      Korean::ReplaceJosa(LocalizationDB::StringFormat("탐색: {0}(을)를 찾으려면...", item.GetItemName())));
    // Laid out last, because the texts and the skill part set above change the heights in the
    // table.
    if (_tbInfo) _tbInfo->Reposition();
}

void ZuUIL_Dictionary_ItemDetailPopup::SetHighRankUI() {
    const ItemData& item = *_curItemData;
    SetItemDetailText(_lblHighRank,
                      Korean::ReplaceJosa(LocalizationDB::StringFormat("제작 : {0}(으)로 만들기", item.GetItemName())));
    const std::vector<const ItemData*>& products = item.GetSynthesizableItems();
    // The list is set even when there are no products, so that it does not keep those of the
    // previous item. Its elements are const ItemData*, the exact type the product cell casts to.
    if (ZuUIScrollView* list = _scrHighRank.Get()) list->SetData(products);
    if (_lblNoHighRank) _lblNoHighRank->gameObject()->SetActive(products.empty());
}

void ZuUIL_Dictionary_ItemDetailPopup::SetTreeUI() {
    const ItemData& item = *_curItemData;
    // IsHighRankItem serves as the test for a recipe throughout this method: for the item itself
    // and then for each of its two materials.
    const bool hasRecipe = item.IsHighRankItem(MapType::TARSEL);
    if (_lblNoMake) _lblNoMake->gameObject()->SetActive(!hasRecipe);
    // Everything is hidden first, because filling a slot can only show it. Slots and lines the new
    // recipe does not need would otherwise keep the previous item's tree.
    for (auto& slot : _listTreeItem)
        if (slot) slot->gameObject()->SetActive(false);
    for (auto* line : {&_goLineTop, &_goLineLeft, &_goLineRight}) ShowItemDetailObject(*line, false);

    auto fill = [this](int slot, const ItemData* data) {
        if (auto* tree = _listTreeItem[slot].Get()) tree->SetData(data);
    };
    // The top slot shows the item even without a recipe, next to the label that says it cannot be
    // made.
    fill(0, &item);
    if (!hasRecipe) return;
    const ItemData* material1 = item.GetMaterialData1(MapType::TARSEL);
    const ItemData* material2 = item.GetMaterialData2(MapType::TARSEL);
    fill(1, material1);
    fill(2, material2);
    ShowItemDetailObject(_goLineTop, true);
    // If the item is made of A and B, and only A has a recipe, slots 0 to 4 are filled with the
    // top and left lines shown, while slots 5 and 6 and the right line stay hidden.
    if (material1 && material1->IsHighRankItem(MapType::TARSEL)) {
        fill(3, material1->GetMaterialData1(MapType::TARSEL));
        fill(4, material1->GetMaterialData2(MapType::TARSEL));
        ShowItemDetailObject(_goLineLeft, true);
    }
    if (material2 && material2->IsHighRankItem(MapType::TARSEL)) {
        fill(5, material2->GetMaterialData1(MapType::TARSEL));
        fill(6, material2->GetMaterialData2(MapType::TARSEL));
        ShowItemDetailObject(_goLineRight, true);
    }
}

void ZuUIL_Dictionary_ItemDetailPopup::OnClick_Btn_Info() { ShowItemDetailObject(_goItemDesc, true); }

void ZuUIL_Dictionary_ItemDetailPopup::OnClick_Btn_InfoClose() { ShowItemDetailObject(_goItemDesc, false); }

void ZuUIL_Dictionary_ItemDetailPopup::OnClick_Btn_Left() {
    // At index 0 this returns before the push, so a click at the start of the list adds nothing to
    // the history.
    if (!_data || _index - 1 < 0) return;
    // Pushed before SetUI, which overwrites _curItemData and sets the return button from the
    // stack. Paging therefore counts as a step that the return button can undo.
    _stackSelectItem.push(_curItemData);
    SetUI(_index - 1);
}

void ZuUIL_Dictionary_ItemDetailPopup::OnClick_Btn_Rigth() {
    // In a list of 5 the last index is 4, and 4 + 1 >= 5 stops here.
    if (!_data || _index + 1 >= static_cast<int>(_data->p_listData().size())) return;
    _stackSelectItem.push(_curItemData);
    SetUI(_index + 1);
}

void ZuUIL_Dictionary_ItemDetailPopup::OnClick_Btn_Reverse() {
    if (_stackSelectItem.empty()) return;
    const ItemData* item = _stackSelectItem.top();
    // Popped before the item is shown, so that the return button disappears with the last step.
    // The false flag keeps the item being left off the stack; otherwise two items would lead back
    // to each other forever.
    _stackSelectItem.pop();
    SetUI(item, false);
}

void ZuUIL_Dictionary_ItemDetailPopup::SetUI(const ItemData* item, bool pushFlag) {
    if (!item) return;
    // Right after opening or closing there may be no current item, and then nothing is remembered.
    if (pushFlag && _curItemData) _stackSelectItem.push(_curItemData);
    // Paging goes on only if the popup is paging now. Once an item is shown without a list, the
    // items reached from it by clicks or the return button have none either.
    const bool paging = _data && !_data->p_listData().empty();
    std::shared_ptr<const ZuDataInfo::List> list;
    // The list is rebuilt from the new item's own types, so the arrows then step through items
    // related to it and not through the list the popup was opened with. If it does not hold the
    // item, _SetData turns paging off.
    if (paging) list = std::make_shared<const ZuDataInfo::List>(item->GetFindItemsByTypes());
    // The close action is carried over, so it still runs after any number of steps. The new data
    // is complete before _SetData replaces _data.
    _SetData(std::any(ZuDataInfo(list, item, _data ? _data->p_closeCall() : std::function<void()>())));
}

void ZuUIL_Dictionary_ItemDetailPopup::_Close() {
    if (_data && _data->p_closeCall()) {
        // A copy: the action may open this popup again.
        const std::function<void()> closeCall = _data->p_closeCall();
        closeCall();
    }
    // Clearing the item and the stack makes the next opening start without history: with no
    // current item, SetUI has nothing to push.
    _curItemData = nullptr;
    _stackSelectItem = {};
    ShowItemDetailObject(_goBtntReverse, false);
}
