/*
 * Fills an item slot's icon, grade colour, amount text and tooltip from a field item and its table
 * row. UpdateSlot looks up the child widgets on first use, then either blanks the slot or writes
 * the parts it found. The inventory slot runs the same update and afterwards puts its own rule for
 * the amount text in place.
 */
#include "features/spectator/views/SpectatePlayerItemSlot.h"

#include "battle/session/hud/EquipmentSlotType.h"
#include "core/config/ModelEnums.h"
#include "data/model/Inventory.h"
#include "data/tables/ItemData.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/studio/ColorHandler.h"
#include "ui/studio/OvikTooltip.h"

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

namespace {
// A missing child or component gives an empty reference instead of an error, so users of the parts
// test them first.
template <class T>
pf::Ref<T> SpectatePlayerItemSlotPart(pf::SceneObject* root, std::string_view path) {
    pf::Transform* at = root->transform()->Find(path);
    return pf::Ref<T>(at ? at->gameObject()->GetComponent<T>() : nullptr);
}
} // namespace

// Reads the first sprite only, since SetColor gives both the same colour; without that sprite the
// answer is white.
pf::Color GradeCircle::color() const { return grade1 ? grade1->GetColor() : pf::Color{1, 1, 1, 1}; }

void GradeCircle::SetColor(pf::Color color) {
    if (grade1) grade1->SetColor(color);
    if (grade2) grade2->SetColor(color);
}

// The child names and the nesting of "Grade (1)" under "Grade" must match the paths in FindParts.
void SpectatePlayerEquipSlot::BuildParts(pf::SceneObject& root, ItemType slot) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    CreateChild(root, "Texture", TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    pf::SceneObject* ring = CreateChild(root, "Grade", TemplateRoot::UI);
    ring->AddComponent<pf::ui::Sprite>();
    CreateChild(*ring, "Grade (1)", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    CreateChild(root, "Label", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    root.AddComponent<EquipmentSlotType>()->SlotType = slot;
}

void SpectatePlayerEquipSlot::Awake() { FindParts(); }

void SpectatePlayerEquipSlot::FindParts() {
    if (partsFound_) return;
    // Set before the search, so the lookup runs once and a child added later is not picked up.
    partsFound_ = true;
    pf::SceneObject* root = gameObject();
    texture = SpectatePlayerItemSlotPart<pf::ui::TextureWidget>(root, "Texture");
    grade.grade1 = SpectatePlayerItemSlotPart<pf::ui::Sprite>(root, "Grade");
    grade.grade2 = SpectatePlayerItemSlotPart<pf::ui::Sprite>(root, "Grade/Grade (1)");
    amountLabel = SpectatePlayerItemSlotPart<pf::ui::Label>(root, "Label");
    slotType = pf::Ref<EquipmentSlotType>(root->GetComponent<EquipmentSlotType>());
    OvikTooltip* tip = root->GetComponent<OvikTooltip>();
    // The size, pivot and font settings apply only to a tooltip added here; one already on the
    // object keeps its own.
    if (!tip) {
        tip = root->AddComponent<OvikTooltip>();
        tip->autoSize = true;
        tip->pivot = pf::ui::Pivot::BottomLeft;
        tip->fontSize = 22;
    }
    tooltip = pf::Ref<OvikTooltip>(tip);
}

bool SpectatePlayerEquipSlot::IsMatchedType(ItemType type) const { return slotType && slotType->SlotType == type; }

void SpectatePlayerEquipSlot::UpdateSlot(const FieldItem* item) {
    // Lets a slot be filled before its Awake has run.
    FindParts();
    const ItemData* row = item ? item->GetItemData() : nullptr;
    // An item without a table row is shown as an empty slot, and every part is reset so nothing of
    // the previous item remains.
    if (!item || !row) {
        if (texture) texture->SetMainTexture(nullptr);
        grade.SetColor(pf::Color{1, 1, 1, 1});
        if (amountLabel) amountLabel->SetText({});
        if (tooltip) tooltip->SetText({});
        _itemNum.clear();
        _data = nullptr;
        return;
    }
    _itemNum = item->fieldItemCode;
    _data = row;
    if (texture) texture->SetMainTexture(row->GetIconTexture());
    grade.SetColor(ColorHandler::HexadecimalToColor("#" + row->GetGradeColor(false)));
    // Weapons show their attack bonus, everything else the defence bonus; the cast below drops the
    // fraction, so 7.9 reads as 7.
    const float bonus = row->itemType() == ItemType::WEAPON ? item->offenceAdd : item->defenceAdd;
    if (tooltip) tooltip->SetText(row->StatDesc(static_cast<int>(bonus)));
    if (!amountLabel) return;
    // Loading capacity is tested first, so such an item shows its load, for example "12/30", and
    // not its quantity.
    if (row->loadingCapacity >= 1) {
        amountLabel->SetPivot(pf::ui::Pivot::Bottom);
        amountLabel->transform()->SetLocalPosition(pf::Vector3{22, -52, 0});
        amountLabel->SetText(pf::Format("{0}/{1}", item->loadingQuantity, row->loadingCapacity));
        return;
    }
    // Pivot and position are set in both cases because the slot may have held a loadable item
    // before.
    amountLabel->SetPivot(pf::ui::Pivot::BottomLeft);
    amountLabel->transform()->SetLocalPosition(pf::Vector3{22, 22, 0});
    // Only throwing weapons show a count here, even a single one as "x1".
    const bool thrown = row->itemType() == ItemType::WEAPON && row->weaponType == ZuE_WEAPON_TYPE::THROW;
    amountLabel->SetText(thrown ? pf::Format("x{0}", item->quantity) : std::string());
}

void SpectatePlayerInventorySlot::UpdateSlot(const FieldItem* item) {
    SpectatePlayerEquipSlot::UpdateSlot(item);
    if (!amountLabel) return;
    // Replaces the text chosen by the base class, load included: a quantity of 3 shows "x3", a
    // single item shows nothing. The label keeps the place the base class gave it.
    amountLabel->SetText(item && item->quantity >= 2 ? pf::Format("x{0}", item->quantity) : std::string());
}
