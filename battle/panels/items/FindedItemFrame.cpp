/*
 * Builds one found-item frame and switches it between an item, the empty look and the focused
 * look. SetItemInfo is the entry point: it resets tags and focus, swaps the info group with the
 * empty mark, then fills the texts, icon and tags. Focus and occupancy are not stored in fields of
 * their own but read back from the widgets, the take button's active flag and the empty mark's, so
 * those objects are state as well as display.
 */
#include "battle/panels/items/FindedItemFrame.h"

#include <cmath>

#include "battle/panels/items/ItemPopup_Option.h"
#include "core/config/GlobalConfig.h"
#include "data/model/Inventory.h"
#include "data/tables/ItemData.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ButtonProperty.h"

using Duskwarden::Model::FieldItem;

namespace {

pf::ui::Label* MakeLabel(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
}

pf::SceneObject* MakeButton(pf::SceneObject& parent, const char* name, int number, float y, int w, int h, int depth) {
    pf::SceneObject* button =
        dw::templates::Hit<pf::ui::Sprite>(parent, name, 0.f, y, w, h, depth, pf::TemplateRoot::UI)->gameObject();
    button->AddComponent<ButtonProperty>()->optionNumber = number;
    return button;
}

} // namespace

// `number` counts from 1 and also sets the place: frames 1, 2 and 3 land at x -380, 0 and 380, and
// the first is named "FindItem_01".
FindedItemFrame& FindedItemFrame::Build(pf::SceneObject& parent, int number) {
    // The found items side by side across the popup, each take button under its frame.
    pf::SceneObject* root = dw::templates::Place(parent, pf::Format("FindItem_{0:00}", number).c_str(),
                                                 -380.f + 380.f * static_cast<float>(number - 1), 20.f,
                                                 pf::TemplateRoot::UI);
    pf::SceneObject* background = MakeButton(*root, "Spr_Parent", number, 0.f, 340, 260, 10);
    pf::SceneObject* info = pf::CreateChild(*root, "Info", pf::TemplateRoot::UI);
    auto* icon = pf::CreateChild(*info, "Tx_ItemIcon", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    auto* frame = root->AddComponent<FindedItemFrame>();
    frame->ParentSpr = background->GetComponent<pf::ui::Sprite>();
    frame->ItemIcon = icon;
    frame->ItemName = MakeLabel(*info, "Label_Name");
    frame->ItemDesc = MakeLabel(*info, "Label_Desc");
    frame->GetItemType = MakeLabel(*info, "Label_Type");
    frame->GetItemPoint = MakeLabel(*info, "Label_Point");
    frame->tagSlots.badges[0] = &ItemPopup_Option::Build(*info, "Tag_01");
    frame->tagSlots.badges[1] = &ItemPopup_Option::Build(*info, "Tag_02");
    frame->infoObject = info;
    pf::SceneObject* take = MakeButton(*root, "Btn_Get", number, -175.f, 200, 70, 12);
    // Inactive means unfocused, because IsFocused reads this very flag.
    take->SetActive(false);
    frame->BtnGetItem = take;
    pf::SceneObject* empty = pf::CreateChild(*root, "Spr_Empty", pf::TemplateRoot::UI);
    empty->AddComponent<pf::ui::Sprite>();
    frame->sprEmpty = empty;
    return *frame;
}

void FindedItemFrame::SetItemInfo(const FieldItem* item) {
    // The tags go first: AddOption fills free slots only, so the former item's tags would
    // otherwise hold their slots against the new ones.
    RefreshOption();
    SetFocus(false);
    SetActiveEmpty(item == nullptr);
    if (item) {
        SetItemBasic(*item);
        return;
    }
    // Disabling the icon widget is what makes a later SetFocus(true) on an empty frame fall back
    // to the unfocused look.
    SetItemIcon(nullptr);
    if (pf::ui::Label* desc = ItemDesc.Get()) desc->SetText({});
}

void FindedItemFrame::SetActiveEmpty(bool empty) {
    if (pf::SceneObject* mark = sprEmpty.Get()) mark->SetActive(empty);
    if (pf::SceneObject* info = infoObject.Get()) info->SetActive(!empty);
}

// The frame holds an item while its empty mark is hidden; a frame without the mark counts as
// empty.
bool FindedItemFrame::IsActiveItem() const {
    const pf::SceneObject* mark = sprEmpty.Get();
    return mark && !mark->ActiveSelf();
}

// An item without a table row still gets its name, but its other texts go blank, its icon is
// disabled, so it cannot be focused, and it receives no tags.
void FindedItemFrame::SetItemBasic(const FieldItem& item) {
    const ItemData* row = item.GetItemData();
    if (pf::ui::Label* name = ItemName.Get()) name->SetText(item.GetFieldCompleteName());
    if (pf::ui::Label* desc = ItemDesc.Get()) desc->SetText(row ? row->GetItemDesc() : std::string());
    if (pf::ui::Label* type = GetItemType.Get()) type->SetText(row ? row->GetItemTypeName() : std::string());
    if (pf::ui::Label* point = GetItemPoint.Get()) {
        std::string text;
        // The first stat is shown rounded down, so 12.7 reads "12". A value of exactly 0 leaves
        // the label blank.
        if (row && !row->properties.empty() && row->properties.front().value != 0.f)
            text = pf::Format("{0}", static_cast<int>(std::floor(row->properties.front().value)));
        point->SetText(text);
    }
    SetItemIcon(row);
    if (!row) return;
    // The calls run in order of priority because there are two slots: a navigator material that is
    // also recommended leaves no room for "held".
    tagSlots.TagNavigatorMaterial(item);
    tagSlots.TagEquipable(item, *row);
    tagSlots.TagConsumable(*row);
    // Unlike the popup's basic frame, ammunition shows "held" here too.
    tagSlots.TagHeld(item);
}

void FindedItemFrame::SetItemIcon(const ItemData* row) {
    pf::ui::TextureWidget* icon = ItemIcon.Get();
    if (!icon) return;
    icon->SetMainTexture(row ? row->GetIconTexture() : nullptr);
    icon->SetEnabled(row != nullptr);
}

void FindedItemFrame::SetFocus(bool focus) {
    const pf::ui::TextureWidget* icon = ItemIcon.Get();
    // The request alone is not enough. All the changes below follow `focused`, so a refused focus
    // sets the complete unfocused look instead of leaving a mixture.
    const bool focused = focus && icon && icon->Enabled();
    if (pf::ui::Sprite* background = ParentSpr.Get())
        background->SetDepth(focused ? kFocusedDepth : kUnfocusedDepth);
    gameObject()->transform()->SetLocalScale(focused ? GlobalConfig::InitFocusScale : GlobalConfig::InitScale);
    if (pf::SceneObject* take = BtnGetItem.Get()) take->SetActive(focused);
    // Only the label is switched off, not its object, and SetItemBasic can go on changing the text
    // meanwhile.
    if (pf::ui::Label* desc = ItemDesc.Get()) desc->SetEnabled(!focused);
}

bool FindedItemFrame::IsFocused() const {
    const pf::SceneObject* take = BtnGetItem.Get();
    return take && take->ActiveSelf();
}
