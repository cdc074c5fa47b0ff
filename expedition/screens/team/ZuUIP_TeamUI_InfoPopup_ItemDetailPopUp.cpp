/*
 * Fills a popup from one equipped item and empties it again. BuildTemplate lays out the named
 * children, and Initialize looks the parts up by those same names, so a renamed child must be
 * changed in both places. SetData stores a copy of the item, and from then on the labels, stat
 * rows, item list and skill tooltip are drawn from that copy and its table row. SetProperties and
 * ShowItemSkillTooltip are static and take all they need as arguments, so they work without an
 * open popup.
 */
#include "expedition/screens/team/ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp.h"

#include <cmath>
#include <string>
#include <vector>

#include "battle/panels/items/Item_Properties.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ItemBaseStat.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/screens/item/ZuUIP_ItemPopup_TopItem.h"
#include "expedition/screens/team/ZuUIP_TeamUI_InfoPopup_EquipmentItem.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace Duskwarden::PvE {

namespace {

// Rounded down, as a whole number of points.
int ItemDetailFloor(float value) {
    // Casting NaN, an infinity or an out-of-range float to int is undefined, so non-finite values
    // become 0 here. Floor goes down for negatives too: 3.7 gives 3, while -0.5 gives -1 where a
    // plain cast would give 0.
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::floor(value));
}

pf::SceneObject* ItemDetailPart(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

} // namespace

void ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetDepth(PANEL_DEPTH);
    ItemDetailPart(root, "Sprite_Bg")->AddComponent<pf::ui::Sprite>();
    ItemDetailPart(root, "Texture_Item")->AddComponent<pf::ui::TextureWidget>();
    ItemDetailPart(root, "Label_Name")->AddComponent<pf::ui::Label>();
    ItemDetailPart(root, "Label_Stat")->AddComponent<pf::ui::Label>();
    ItemDetailPart(root, "Button_ItemSkill")->AddComponent<pf::ui::Sprite>();
    Item_Properties::Build(*ItemDetailPart(root, "Properties"), PROPERTY_ROWS);
    ItemDetailPart(root, "Label_TopItemTitle")->AddComponent<pf::ui::Label>();
    pf::SceneObject* view = ItemDetailPart(root, "ScrollView");
    view->AddComponent<pf::ui::Panel>();
    // The list finds its container when it wakes, so the container comes first.
    auto* grid = ItemDetailPart(*view, "Grid")->AddComponent<pf::ui::Grid>();
    grid->arrangement = pf::ui::Grid::Arrangement::Horizontal;
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Horizontal;
    ItemDetailPart(root, "Button_Close")->AddComponent<pf::ui::Sprite>();
    // These are the three children that Initialize gives click handlers. They are found again by
    // name, so this loop has to run after the lines that create them.
    for (const char* button : {"Sprite_Bg", "Button_ItemSkill", "Button_Close"})
        root.transform()->Find(button)->gameObject()->AddComponent<pf::BoxCollider>();
    // Added last, so that the whole set of named children already exists when the popup component
    // is attached.
    root.AddComponent<ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp>();
}

void ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp::Initialize() {
    // SetData calls this too, so the popup may be filled before it has started by itself. The flag
    // keeps a second call from registering the click handlers again.
    if (_initialized) return;
    _initialized = true;
    const pf::Transform* root = transform();
    _itemTexture = pf::Ref<pf::ui::TextureWidget>(FindComponent<pf::ui::TextureWidget>(root, "Texture_Item", true));
    _nameLabel = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(root, "Label_Name", true));
    _statLabel = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(root, "Label_Stat", true));
    _itemSkillSprite = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(root, "Button_ItemSkill", true));
    _properties = pf::Ref<Item_Properties>(FindComponent<Item_Properties>(root, "Properties", true));
    _topItemScrollView = pf::Ref<ZuUIScrollView>(FindComponent<ZuUIScrollView>(root, "ScrollView", true));

    // The handlers hold this reference and test it before each call, so a press that comes after
    // the popup is gone does nothing.
    pf::Ref<ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp> self(this);
    ZuUIButton::EventClick(gameObject(), "Button_Close", [self] {
        if (self) self->OnClick_Btn_Close();
    });
    ZuUIButton::EventClick(gameObject(), "Sprite_Bg", [self] {
        if (self) self->SetActive(false);
    });
    ZuUIButton::EventClick(gameObject(), "Button_ItemSkill", [self] {
        if (self) self->OnClick_Btn_ItemSkill();
    });
    SetLabel(FindComponent<pf::ui::Label>(root, "Label_TopItemTitle", true),
             LocalizationDB::Dynamic("PVE_READY_CRAFT_POPUP_UPPER_ITEM_LABEL_01"));
    // The list gets its entry prototype here, ahead of any data: SetData runs Initialize first,
    // and SetTopItems is reached only from there.
    if (ZuUIScrollView* view = _topItemScrollView.Get()) {
        view->p_findAlreadyItem(false);
        view->SetTemplate(ZuUIP_ItemPopup_TopItem::CreatePrototype(*gameObject()));
    }
}

bool ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp::OnBack() {
    // The result tells the caller whether this popup used up the back key: true only when it was
    // showing and has just been hidden.
    if (!activeInHierarchy()) return false;
    SetActive(false);
    return true;
}

void ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp::SetData(const FieldItem* item) {
    Initialize();
    if (!item || item->IsEmpty()) {
        Clear();
        return;
    }
    // Kept by value: the item may be replaced in its unit's equipment while
    // it is shown.
    _fieldItem = *item;
    SetActive(true);
    // The row may be null. Name and stat text come from the item copy and are still written then,
    // while the icon and skill icon get empty values.
    const ::ItemData* row = _fieldItem->GetItemData();
    SetTexture(_itemTexture.Get(), row ? row->GetIconTexture() : nullptr, false);
    SetLabel(_nameLabel.Get(), _fieldItem->GetFieldCompleteName());
    SetLabel(_statLabel.Get(), ZuUIP_TeamUI_InfoPopup_EquipmentItem::GetStatText(*_fieldItem));
    SetSprite(_itemSkillSprite.Get(), row ? row->GetItemSkillIcon(true) : std::string(), false);
    // Without a row there is nothing to build stat rows or the list from, so both are emptied
    // here. Otherwise those of the item shown before would stay.
    if (!row) {
        if (Item_Properties* properties = _properties.Get()) properties->ResetProperty();
        if (ZuUIScrollView* view = _topItemScrollView.Get()) view->Clear(false);
        return;
    }
    SetProperties(_properties.Get(), *_fieldItem);
    SetTopItems(*row);
}

void ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp::SetProperties(Item_Properties* properties, FieldItem& item) {
    const ::ItemData* row = item.GetItemData();
    if (!properties || !row) return;
    using Ability = Duskwarden::Model::ItemBaseAbility;
    // The order matters: old rows go first, then the table row's own properties are set, and the
    // bonuses of this one item are added on top.
    properties->ResetProperty();
    properties->UpdateProperty(&row->properties);
    if (row->itemSubType() == Duskwarden::Model::ItemSubType::EVOLUTION) {
        properties->AddProperty(ItemDetailFloor(item.offenceAdd), Ability::ITEM_AP_GROWING_BY_CHR_LV);
    } else {
        // The two bonuses are summed before rounding down: 2.5 with a skill bonus of 3 gives 5.5,
        // passed on as 5. The EVOLUTION branch leaves the skill bonus out and files its value
        // under the by-level ability instead.
        const float skillBonus = static_cast<float>(item.p_pveItemSkillData().offenceAdd);
        properties->AddProperty(ItemDetailFloor(item.offenceAdd + skillBonus), Ability::ITEM_AP);
    }
    // Tested after rounding, so a bonus of 0.4 becomes 0 and adds no row. The attack value above
    // is passed on even when it is 0.
    if (const int defence = ItemDetailFloor(item.defenceAdd); defence != 0)
        properties->AddProperty(defence, Ability::ITEM_DP);
}

void ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp::SetTopItems(const ::ItemData& row) {
    ZuUIScrollView* view = _topItemScrollView.Get();
    if (!view) return;
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    // With no game manager the optional stays empty. No answer and an empty answer are treated
    // alike below: the list is cleared, so entries of the previous item do not remain.
    const auto higher = run ? run->GetHighRankItemsWithCraftCondition(&row) : std::nullopt;
    if (!higher || higher->empty()) {
        view->Clear(false);
        return;
    }
    std::vector<ZuUIP_ItemPopup_TopItem::ItemInfo> infos;
    infos.reserve(higher->size());
    for (const auto& [item, craftable] : *higher) infos.push_back({item, craftable, nullptr});
    view->SetData(infos);
}

// Changes contents, not visibility. With _fieldItem reset, the skill button does nothing until
// SetData stores another item.
void ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp::Clear() {
    _fieldItem.reset();
    SetTexture(_itemTexture.Get(), nullptr, false);
    SetLabel(_nameLabel.Get(), std::string());
    SetLabel(_statLabel.Get(), std::string());
    if (Item_Properties* properties = _properties.Get()) properties->ResetProperty();
    if (ZuUIScrollView* view = _topItemScrollView.Get()) view->Clear(false);
}

void ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp::OnClick_Btn_Close() {
    Clear();
    SetActive(false);
}

void ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp::OnClick_Btn_ItemSkill() {
    if (!_fieldItem) return;
    // The tooltip is anchored to the skill icon, or to the popup itself when that icon was not
    // found.
    ShowItemSkillTooltip(*_fieldItem, _itemSkillSprite ? _itemSkillSprite->gameObject() : gameObject());
}

void ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp::ShowItemSkillTooltip(const FieldItem& item, pf::SceneObject* target) {
    const ::ItemData* row = item.GetItemData();
    if (!row) return;
    std::string text = row->GetItemSpecialtyDesc(true);
    // The extra description is joined with a space only when there is one, so the text gets no
    // trailing blank.
    if (const std::string add = row->GetItemSkillDescAdd(true); !add.empty()) text += " " + add;
    ZuUIP_SceneUI::ShowTooltip(row->GetItemSkillName(true), text, target, E_DIRECTION::TopRight, 0.f, 0.f);
}

} // namespace Duskwarden::PvE
