#include "expedition/screens/item/ZuUIP_ItemDetailPopUpUI.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "battle/panels/items/Item_Properties.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "data/records/MapType.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/screens/item/ItemPopupParts.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Model::MapType;

constexpr int kDetailPropertyRows = 6;

} // namespace

// ---- the information column ----

ZuUIP_ItemDetailPopUpUI::ItemInfoUI::ItemInfoUI(pf::SceneObject* root) : ZuScriptObject(root) {
    texture_Icon = ItemPopupParts::Part<pf::ui::TextureWidget>(root, "Texture_CurrentItemItem");
    label_Name = ItemPopupParts::Part<pf::ui::Label>(root, "Label_CurrentItemName");
    label_Mastery = ItemPopupParts::Part<pf::ui::Label>(root, "Label_CurrentItemMastery");
    label_Desc = ItemPopupParts::Part<pf::ui::Label>(root, "Label_CurrentItemDesc");
    label_Bullet = ItemPopupParts::Part<pf::ui::Label>(root, "Label_Bullet");
    label_PropertiesTitle = ItemPopupParts::Part<pf::ui::Label>(root, "Label_PropertiesTitle");
    ZuUIComponent::SetLabel(label_PropertiesTitle.Get(), ItemPopupParts::Text("아이템정보"));
    label_SkillTitle = ItemPopupParts::Part<pf::ui::Label>(root, "Label_SkillTitle");
    ZuUIComponent::SetLabel(label_SkillTitle.Get(), ItemPopupParts::Text("스킬"));
    table_Info = ItemPopupParts::Part<pf::ui::Table>(root, "Table_Info");
    goItemInfo = ItemPopupParts::Object(root, "ItemDesc");
    uiItemProperties = ItemPopupParts::Part<Item_Properties>(root, "Properties");
    sprite_SkillIcon = ItemPopupParts::Part<pf::ui::Sprite>(root, "Sprite_Skill");
    label_SkillName = ItemPopupParts::Part<pf::ui::Label>(root, "Label_SkillName");
    label_SkillDesc = ItemPopupParts::Part<pf::ui::Label>(root, "Label_SkillDesc");
    scrollView = ItemPopupParts::Part<pf::ui::ScrollView>(root, "ScrollView_Skill");
    goSkillInfo = ItemPopupParts::Object(root, "ItemSkill");
    label_FindTitle = ItemPopupParts::Part<pf::ui::Label>(root, "Label_FindDescTitle");
    label_FindDetail = ItemPopupParts::Part<pf::ui::Label>(root, "Label_FindDescDetail");
}

void ZuUIP_ItemDetailPopUpUI::ItemInfoUI::OnItemDesc() { ZuUIComponent::SetActive(goItemInfo.Get(), true); }
void ZuUIP_ItemDetailPopUpUI::ItemInfoUI::OnItemDescClose() { ZuUIComponent::SetActive(goItemInfo.Get(), false); }

std::string ZuUIP_ItemDetailPopUpUI::ItemInfoUI::LoadText(const ItemData& item) {
    const char* key = nullptr;
    if (item.IsProjectileWeapon())
        key = "최대장전수";
    else if (item.IsQuiverItem())
        key = "추가화살장전수";
    else if (item.IsMagazineItem())
        key = "추가탄환장전수";
    return key ? pf::Format(ItemPopupParts::Text(key), item.loadingCapacity) : std::string();
}

std::string ZuUIP_ItemDetailPopUpUI::ItemInfoUI::FindDetailText(const ItemData& item) {
    std::vector<std::string> names;
    if (const FieldTypeDB* fields = GameDB::fieldType())
        if (std::shared_ptr<PlacedItemData> placed = fields->FindPlacedItemData(MapType::EXPEDITION, item.code))
            for (const PlacedItemData::Entry& entry : placed->entries) names.push_back(entry.GetFieldName());
    return ItemPopupParts::FindDetailText(item, std::move(names), false);
}

void ZuUIP_ItemDetailPopUpUI::ItemInfoUI::Set(const ItemData& item) {
    OnItemDescClose();
    ZuUIComponent::SetLabel(label_Name.Get(), item.GetItemColorName());
    ZuUIComponent::SetLabel(label_Mastery.Get(), item.GetItemTypeName());
    ZuUIComponent::SetLabel(label_Desc.Get(), item.itemDesc);
    ZuUIComponent::SetTexture(texture_Icon.Get(), item.GetIconTexture(), false);
    ZuUIComponent::SetLabel(label_Bullet.Get(), LoadText(item));

    ItemPopupParts::ShowProperties(uiItemProperties.Get(), item);

    if (item.GetUseableSkill(true)) {
        ZuUIComponent::SetSprite(sprite_SkillIcon.Get(), item.GetItemSkillIcon(true), false);
        const bool hasSkill = item.skillData() != nullptr;
        ZuUIComponent::SetLabel(label_SkillName.Get(), hasSkill ? item.GetItemSkillName(true) : std::string());
        ZuUIComponent::SetLabel(label_SkillDesc.Get(), hasSkill ? ItemPopupParts::SkillDescText(item) : std::string());
        if (pf::ui::ScrollView* view = scrollView.Get()) view->ResetPosition();
        ZuUIComponent::SetActive(goSkillInfo.Get(), hasSkill);
    } else {
        ZuUIComponent::SetActive(goSkillInfo.Get(), false);
    }

    ZuUIComponent::SetLabel(label_FindDetail.Get(), FindDetailText(item));
    ZuUIComponent::SetLabel(
        label_FindTitle.Get(),
        Korean::ReplaceJosa(pf::Format(ItemPopupParts::Text("탐색: {0}(을)를 찾으려면..."), item.GetItemName())));
    if (pf::ui::Table* table = table_Info.Get()) table->Reposition();
}

// ---- the higher-rank column ----

void ZuUIP_ItemDetailPopUpUI::HighRankItemUI::_Init() {
    texture_Icon = ItemPopupParts::Part<pf::ui::TextureWidget>(gameObject(), "Texture_EquipmentItemIcon");
    label_Name = ItemPopupParts::Part<pf::ui::Label>(gameObject(), "Label_EquipmentItemName");
    label_Desc = ItemPopupParts::Part<pf::ui::Label>(gameObject(), "Label_EquipmentItemDesc");
    pf::Ref<HighRankItemUI> self(this);
    ZuUIButton::EventClick(gameObject(), [self] {
        if (self) self->OnClick_Btn();
    });
}

void ZuUIP_ItemDetailPopUpUI::HighRankItemUI::SetData(const std::any& data) {
    const ItemData* const* entry = std::any_cast<const ItemData*>(&data);
    itemData = entry ? *entry : nullptr;
    if (!itemData) return;
    ZuUIComponent::SetTexture(texture_Icon.Get(), itemData->GetIconTexture(), false);
    ZuUIComponent::SetLabel(label_Name.Get(), itemData->GetItemColorName());
    ZuUIComponent::SetLabel(label_Desc.Get(), itemData->GetCompletePoint());
}

void ZuUIP_ItemDetailPopUpUI::HighRankItemUI::_OnClick_Btn() {
    if (itemData) OpenRelated(gameObject(), itemData, true);
}

ZuUIP_ItemDetailPopUpUI::HighRankUI::HighRankUI(pf::SceneObject* root, pf::SceneObject* itemTemplate)
    : ZuScriptObject(root), template_HighRankItem(itemTemplate) {
    label_HighRank = ItemPopupParts::Part<pf::ui::Label>(root, "Label_HighRank");
    label_NoHighRank = ItemPopupParts::Part<pf::ui::Label>(root, "Label_NoHighRank");
    ZuUIComponent::SetLabel(label_NoHighRank.Get(), ItemPopupParts::Text("[ffc938]만들 수 있는 아이템이 없습니다"));
    scrollView = ItemPopupParts::Part<ZuUIScrollView>(root, "ScrollView_HighRank");
    if (ZuUIScrollView* view = scrollView.Get()) {
        view->p_findAlreadyItem(false);
        view->SetTemplate(itemTemplate);
    }
}

void ZuUIP_ItemDetailPopUpUI::HighRankUI::Set(const ItemData& item) {
    ZuUIComponent::SetLabel(
        label_HighRank.Get(),
        Korean::ReplaceJosa(pf::Format(ItemPopupParts::Text("제작 : {0}(으)로 만들기"), item.GetItemName())));
    const std::vector<const ItemData*>& higher = item.synthesizableItems;
    if (ZuUIScrollView* view = scrollView.Get()) {
        if (higher.empty())
            view->Clear(false);
        else
            view->SetData(higher, true);
    }
    ZuUIComponent::SetActive(label_NoHighRank.Get(), higher.empty());
}

// ---- the crafting tree ----

ZuUIP_ItemDetailPopUpUI::TreeItemUI::TreeItemUI(pf::SceneObject* root) : ZuScriptObject(root) {
    texture_Icon = ItemPopupParts::Part<pf::ui::TextureWidget>(root, "Texture_MakeTreeIcon");
    label_Name = ItemPopupParts::Part<pf::ui::Label>(root, "Label_MakeTreeName");
    label_Desc = ItemPopupParts::Part<pf::ui::Label>(root, "Label_MakeTreePoint");
    label_Count = ItemPopupParts::Part<pf::ui::Label>(root, "Label_MakeCount");
    goMore = ItemPopupParts::Object(root, "More");
}

void ZuUIP_ItemDetailPopUpUI::TreeItemUI::Set(const ItemData* item) {
    itemData = item;
    if (!item) return;
    ZuUIComponent::SetTexture(texture_Icon.Get(), item->GetIconTexture(), false);
    ZuUIComponent::SetLabel(label_Name.Get(), pf::Format("[{1}]{0}", item->GetItemName(), item->GetGradeColor(false)));
    ZuUIComponent::SetLabel(label_Desc.Get(), item->GetCompletePoint());
    ZuUIComponent::SetLabel(label_Count.Get(), pf::Format(ItemPopupParts::Text("{0}개"), item->initialBundleQty));
    ZuUIComponent::SetActive(goMore.Get(), item->IsHighRankItem(MapType::EXPEDITION));
    SetActive(true);
}

void ZuUIP_ItemDetailPopUpUI::TreeItemUI::OnClick() const {
    if (itemData) OpenRelated(sceneObject(), itemData, true);
}

ZuUIP_ItemDetailPopUpUI::MakeTreeUI::MakeTreeUI(pf::SceneObject* root) : ZuScriptObject(root) {
    goLineTop = ItemPopupParts::Object(root, "LineTop");
    goLineLeft = ItemPopupParts::Object(root, "LineLeft");
    goLineRight = ItemPopupParts::Object(root, "LineRight");
    label_NoMake = ItemPopupParts::Part<pf::ui::Label>(root, "Label_NoMake");
    ZuUIComponent::SetLabel(label_NoMake.Get(), ItemPopupParts::Text("[ffc938]만들 수 없는 아이템 입니다"));
    for (int i = 0; i < TREE_NODE_COUNT; ++i)
        if (pf::SceneObject* node = ZuUIComponent::FindChildObject(root->transform(), NODE_NAMES[i]))
            treeItems[static_cast<std::size_t>(i)] = std::make_unique<TreeItemUI>(node);
}

void ZuUIP_ItemDetailPopUpUI::MakeTreeUI::Set(const ItemData& item) {
    const bool craftable = item.IsHighRankItem(MapType::EXPEDITION);
    ZuUIComponent::SetActive(label_NoMake.Get(), !craftable);
    for (auto& node : treeItems)
        if (node) node->SetActive(false);
    for (pf::SceneObject* line : {goLineTop.Get(), goLineLeft.Get(), goLineRight.Get()})
        ZuUIComponent::SetActive(line, false);
    const auto show = [this](int index, const ItemData* shown) {
        if (auto& node = treeItems[static_cast<std::size_t>(index)]) node->Set(shown);
    };
    show(0, &item);
    if (!craftable) return;

    const ItemData* materials[2] = {item.GetMaterialData1(MapType::EXPEDITION),
                                    item.GetMaterialData2(MapType::EXPEDITION)};
    show(1, materials[0]);
    show(2, materials[1]);
    ZuUIComponent::SetActive(goLineTop.Get(), true);
    pf::SceneObject* sideLines[2] = {goLineLeft.Get(), goLineRight.Get()};
    for (int side = 0; side < 2; ++side) {
        const ItemData* material = materials[side];
        if (!material || !material->IsHighRankItem(MapType::EXPEDITION)) continue;
        show(3 + 2 * side, material->GetMaterialData1(MapType::EXPEDITION));
        show(4 + 2 * side, material->GetMaterialData2(MapType::EXPEDITION));
        ZuUIComponent::SetActive(sideLines[side], true);
    }
}

void ZuUIP_ItemDetailPopUpUI::MakeTreeUI::BuildSlots(pf::SceneObject& tree) {
    for (int i = 0; i < TREE_NODE_COUNT; ++i) {
        pf::SceneObject* node = ItemPopupParts::Button(tree, NODE_NAMES[i]);
        node->transform()->SetLocalPosition(pf::Vector3(-180.0f + 60.0f * static_cast<float>(i), -60.0f, 0.0f));
        ItemPopupParts::Child(*node, "Texture_MakeTreeIcon")->AddComponent<pf::ui::TextureWidget>();
        ItemPopupParts::Label(*node, "Label_MakeTreeName");
        ItemPopupParts::Label(*node, "Label_MakeTreePoint");
        ItemPopupParts::Label(*node, "Label_MakeCount");
        ItemPopupParts::Child(*node, "More")->AddComponent<pf::ui::Sprite>();
    }
}

// ---- the popup ----

void ZuUIP_ItemDetailPopUpUI::BuildTemplate(pf::SceneObject& root) {
    ItemPopupParts::Button(root, "Button_Close");
    ItemPopupParts::Button(root, "Button_Back");
    ItemPopupParts::Button(root, "Btn_Left");
    ItemPopupParts::Button(root, "Btn_Right");
    ItemPopupParts::Button(root, "Btn_Return");

    pf::SceneObject* info = ItemPopupParts::Child(root, "ItemInfo");
    ItemPopupParts::Child(*info, "Texture_CurrentItemItem")->AddComponent<pf::ui::TextureWidget>();
    ItemPopupParts::Label(*info, "Label_CurrentItemName");
    ItemPopupParts::Label(*info, "Label_CurrentItemMastery");
    ItemPopupParts::Label(*info, "Label_Bullet");
    ItemPopupParts::Button(*info, "Btn_ItemDesc");
    pf::SceneObject* desc = ItemPopupParts::Child(*info, "ItemDesc");
    ItemPopupParts::Label(*desc, "Label_CurrentItemDesc");
    ItemPopupParts::Button(*desc, "Btn_DescClose");
    pf::SceneObject* table = ItemPopupParts::Child(*info, "Table_Info");
    table->AddComponent<pf::ui::Table>()->columns = 1;
    ItemPopupParts::Label(*table, "Label_PropertiesTitle");
    Item_Properties::Build(*ItemPopupParts::Child(*table, "Properties"), kDetailPropertyRows);
    pf::SceneObject* skill = ItemPopupParts::Child(*table, "ItemSkill");
    ItemPopupParts::Label(*skill, "Label_SkillTitle");
    ItemPopupParts::Child(*skill, "Sprite_Skill")->AddComponent<pf::ui::Sprite>();
    ItemPopupParts::Label(*skill, "Label_SkillName");
    pf::SceneObject* skillView = ItemPopupParts::Child(*skill, "ScrollView_Skill");
    skillView->AddComponent<pf::ui::ScrollView>();
    ItemPopupParts::Label(*skillView, "Label_SkillDesc");
    ItemPopupParts::Label(*table, "Label_FindDescTitle");
    ItemPopupParts::Label(*table, "Label_FindDescDetail");

    pf::SceneObject* high = ItemPopupParts::Child(root, "HighRank");
    ItemPopupParts::Label(*high, "Label_HighRank");
    ItemPopupParts::Label(*high, "Label_NoHighRank");
    pf::SceneObject* view = ItemPopupParts::Child(*high, "ScrollView_HighRank");
    view->AddComponent<ZuUIScrollView>();
    ItemPopupParts::Child(*view, "Grid")->AddComponent<pf::ui::Grid>();
    pf::SceneObject* entry = ItemPopupParts::Child(root, "EquipmentItem");
    entry->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(90.0f, 90.0f, 0.0f));
    ItemPopupParts::Child(*entry, "Texture_EquipmentItemIcon")->AddComponent<pf::ui::TextureWidget>();
    ItemPopupParts::Label(*entry, "Label_EquipmentItemName");
    ItemPopupParts::Label(*entry, "Label_EquipmentItemDesc");

    pf::SceneObject* tree = ItemPopupParts::Child(root, "MakeTree");
    ItemPopupParts::Label(*tree, "Label_NoMake");
    for (const char* line : {"LineTop", "LineLeft", "LineRight"})
        ItemPopupParts::Child(*tree, line)->AddComponent<pf::ui::Sprite>();
    MakeTreeUI::BuildSlots(*tree);
    root.AddComponent<ZuUIP_ItemDetailPopUpUI>();
}

void ZuUIP_ItemDetailPopUpUI::Initialize() {
    if (uiItemInfo || uiHighRank || uiMakeTree) return; // once: the columns keep their buttons
    pf::Ref<ZuUIP_ItemDetailPopUpUI> self(this);

    if (pf::SceneObject* info = FindChildObject(transform(), "ItemInfo")) {
        uiItemInfo = std::make_unique<ItemInfoUI>(info);
        ZuUIButton::EventClick(info, "Btn_ItemDesc", [self] {
            if (self && self->uiItemInfo) self->uiItemInfo->OnItemDesc();
        });
        ZuUIButton::EventClick(info, "Btn_DescClose", [self] {
            if (self && self->uiItemInfo) self->uiItemInfo->OnItemDescClose();
        });
    }
    pf::SceneObject* entry = FindChildObject(transform(), "EquipmentItem");
    if (entry) {
        if (!entry->GetComponent<HighRankItemUI>()) entry->AddComponent<HighRankItemUI>();
        entry->SetActive(false);
    }
    if (pf::SceneObject* high = FindChildObject(transform(), "HighRank"))
        uiHighRank = std::make_unique<HighRankUI>(high, entry);
    if (pf::SceneObject* tree = FindChildObject(transform(), "MakeTree")) {
        uiMakeTree = std::make_unique<MakeTreeUI>(tree);
        for (std::size_t i = 0; i < uiMakeTree->treeItems.size(); ++i)
            if (TreeItemUI* node = uiMakeTree->treeItems[i].get())
                ZuUIButton::EventClick(node->sceneObject(), [self, i] {
                    if (self && self->uiMakeTree && self->uiMakeTree->treeItems[i])
                        self->uiMakeTree->treeItems[i]->OnClick();
                });
    }

    goLeftBtn = pf::Ref<pf::SceneObject>(FindChildObject(transform(), "Btn_Left"));
    goRightBtn = pf::Ref<pf::SceneObject>(FindChildObject(transform(), "Btn_Right"));
    goReverseBtn = pf::Ref<pf::SceneObject>(FindChildObject(transform(), "Btn_Return"));
    goBackBtn = pf::Ref<pf::SceneObject>(FindChildObject(transform(), "Button_Back"));
    if (pf::SceneObject* close = FindChildObject(transform(), "Button_Close"))
        ZuUIButton::EventClick(close, [self] {
            if (!self) return;
            if (ZuUIP_SceneUI::p_uiItemDetailPopup() == self.Get())
                ZuUIP_SceneUI::Close_ItemDetailUI();
            else
                self->Close();
        });
    if (goLeftBtn)
        ZuUIButton::EventClick(goLeftBtn.Get(), [self] {
            if (self) self->OnLeft();
        });
    if (goRightBtn)
        ZuUIButton::EventClick(goRightBtn.Get(), [self] {
            if (self) self->OnRight();
        });
    if (goReverseBtn)
        ZuUIButton::EventClick(goReverseBtn.Get(), [self] {
            if (self) self->OnReverse();
        });
    if (goBackBtn)
        ZuUIButton::EventClick(goBackBtn.Get(), [self] {
            if (!self) return;
            if (ZuUIP_SceneUI::p_uiItemDetailPopup() == self.Get())
                ZuUIP_SceneUI::Back_DetailToDicUI();
            else
                self->Close();
        });
}

void ZuUIP_ItemDetailPopUpUI::OpenRelated(pf::SceneObject* from, const ItemData* item, bool push) {
    ZuUIP_ItemDetailPopUpUI* popup = from ? from->GetComponentInParent<ZuUIP_ItemDetailPopUpUI>(true) : nullptr;
    if (!popup) return;
    if (ZuUIP_SceneUI::p_uiItemDetailPopup() == popup)
        ZuUIP_SceneUI::Open_ItemDetailUI(item, push);
    else
        popup->Open(item, push);
}

void ZuUIP_ItemDetailPopUpUI::Open(const std::vector<const ItemData*>& itemDatas, const ItemData* data) {
    if (!data) return;
    SetActive(true);
    SetData(itemDatas, data, false);
}

void ZuUIP_ItemDetailPopUpUI::Open(const ItemData* data, bool push) {
    if (!data) return;
    SetActive(true);
    Set(data, push);
}

void ZuUIP_ItemDetailPopUpUI::SetData(const std::vector<const ItemData*>& itemDatas, const ItemData* data, bool) {
    if (!data) return;
    lstItemDatas = itemDatas;
    itemData = data;
    const auto at = std::find(lstItemDatas.begin(), lstItemDatas.end(), data);
    // An item that the list does not hold has no place in it: it is shown
    // without paging rather than leaving the previous item on screen.
    const bool paged = at != lstItemDatas.end();
    SetActive(goLeftBtn.Get(), paged);
    SetActive(goRightBtn.Get(), paged);
    if (!paged) {
        idx = -1;
        SetUI(*data);
        return;
    }
    Set(static_cast<int>(at - lstItemDatas.begin()));
}

void ZuUIP_ItemDetailPopUpUI::Set(const ItemData* data, bool push) {
    if (!data) return;
    if (push && itemData) itemStack.push_back(itemData);
    std::vector<const ItemData*> related;
    if (!lstItemDatas.empty()) related = data->GetFindItemsByTypes();
    SetData(related, data, push);
}

void ZuUIP_ItemDetailPopUpUI::Set(int index) {
    if (index < 0 || index >= static_cast<int>(lstItemDatas.size()) || !lstItemDatas[static_cast<std::size_t>(index)])
        return;
    idx = index;
    itemData = lstItemDatas[static_cast<std::size_t>(index)];
    SetUI(*itemData);
}

void ZuUIP_ItemDetailPopUpUI::SetUI(const ItemData& data) {
    itemData = &data;
    if (uiItemInfo) uiItemInfo->Set(data);
    if (uiHighRank) uiHighRank->Set(data);
    if (uiMakeTree) uiMakeTree->Set(data);
    SetActive(goReverseBtn.Get(), !itemStack.empty());
}

void ZuUIP_ItemDetailPopUpUI::OnLeft() {
    if (idx < 1) return;
    if (itemData) itemStack.push_back(itemData);
    Set(idx - 1);
}

void ZuUIP_ItemDetailPopUpUI::OnRight() {
    if (idx < 0 || idx + 1 >= static_cast<int>(lstItemDatas.size())) return;
    if (itemData) itemStack.push_back(itemData);
    Set(idx + 1);
}

void ZuUIP_ItemDetailPopUpUI::OnReverse() {
    if (itemStack.empty()) return;
    const ItemData* back = itemStack.back();
    itemStack.pop_back();
    OpenRelated(gameObject(), back, false);
}

void ZuUIP_ItemDetailPopUpUI::Close() {
    SetActive(false);
    itemStack.clear();
}

bool ZuUIP_ItemDetailPopUpUI::OnBack() {
    if (!activeInHierarchy()) return false;
    if (ZuUIP_SceneUI::p_uiItemDetailPopup() == this)
        ZuUIP_SceneUI::Close_ItemDetailUI();
    else
        Close();
    return true;
}

} // namespace Duskwarden::PvE
