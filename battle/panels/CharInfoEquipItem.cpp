/*
 * Fills and empties one equipment slot of the character panel. BuildTemplate lays out the named
 * children, and FindParts later looks them up by the same names and caches them. SetItemInfo is
 * the main entry: it keeps a copy of the item and, when asked, shows it, while item code 0 goes
 * through Clear to the empty look. Parts that can't be found are skipped, so a slot with a missing
 * child still works with the rest.
 */
#include "battle/panels/CharInfoEquipItem.h"

#include "core/app/ZuObjectFinder.h"
#include "data/tables/ItemData.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ButtonProperty.h"
#include "ui/base/ZuUIButton.h"

namespace {

// The slot is 110 x 120 on the character panel; the button sits inside its corner.
constexpr float kEquipReleaseX = 33.f;
// Taken from the slot's centre, the 40 wide button ends at 33 + 20 = 53 of 55 across and 38 + 20 =
// 58 of 60 up, so it stays 2 units inside both edges.
constexpr float kEquipReleaseY = 38.f;
constexpr int kEquipReleaseSize = 40;
constexpr int kEquipReleaseDepth = 12;

void SetActive(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (pf::SceneObject* live = object.Get()) live->SetActive(active);
}

void SetText(const pf::Ref<pf::ui::Label>& label, const std::string& text) {
    if (pf::ui::Label* live = label.Get()) live->SetText(text);
}

} // namespace

void CharInfoEquipItem::BuildTemplate(pf::SceneObject& root, int slotNumber) {
    using pf::TemplateRoot;
    root.AddComponent<pf::ui::Sprite>();
    pf::CreateChild(root, "Tx_Icon", TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    pf::CreateChild(root, "Spr_Broken", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    // The take-off button at the slot's top right corner, over the slot
    // whose own tap opens the item.
    pf::SceneObject* release = dw::templates::Hit<pf::ui::Sprite>(root, "Spr_Button", kEquipReleaseX, kEquipReleaseY, kEquipReleaseSize,
                                                                  kEquipReleaseSize, kEquipReleaseDepth, TemplateRoot::UI)
                                   ->gameObject();
    release->AddComponent<ZuUIButton>();
    // Carries the slot number on the button itself, so a tap can tell which slot to empty.
    release->AddComponent<ButtonProperty>()->optionNumber = slotNumber;
    pf::CreateChild(root, "Spr_IconStat", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(root, "Label_Name", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Label_Script", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Spr_IconEmpty", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(root, "Label_NameEmpty", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    root.AddComponent<CharInfoEquipItem>();
}

void CharInfoEquipItem::Awake() { FindParts(); }

void CharInfoEquipItem::FindParts() {
    if (partsFound_) return;
    // Set before the lookup and never reset, so the search runs once even if a child is missing.
    // It also keeps a late Awake from clearing a slot that SetItemInfo has already filled.
    partsFound_ = true;
    pf::Transform* root = transform();
    icon = pf::Ref<pf::ui::TextureWidget>(ZuObjectFinder::FindComponent<pf::ui::TextureWidget>(root, "Tx_Icon"));
    brokenMark = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Spr_Broken"));
    releaseButton = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Spr_Button"));
    statIcon = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Spr_IconStat"));
    nameLabel = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(root, "Label_Name"));
    scriptLabel = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(root, "Label_Script"));
    emptyIcon = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Spr_IconEmpty"));
    emptyName = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Label_NameEmpty"));
    // A new slot shows nothing; its empty look is the layout's until the first fill.
    Clear(false);
}

void CharInfoEquipItem::Clear(bool showEmptyLook) {
    EquipedItem.reset();
    itemData = nullptr;
    SetActive(statIcon, false);
    SetActive(releaseButton, false);
    SetItemIcon(nullptr);
    SetText(nameLabel, {});
    SetText(scriptLabel, {});
    // With false the empty icon and name keep whatever state they have; they are not hidden here.
    if (showEmptyLook) {
        SetActive(emptyIcon, true);
        SetActive(emptyName, true);
    }
    SetActive(brokenMark, false);
}

void CharInfoEquipItem::SetItemInfo(const FieldItem& item, bool update) {
    // Has to come before the item is stored: the first lookup ends in Clear, which would wipe
    // EquipedItem and itemData again.
    FindParts();
    if (item.item == 0) {
        Clear(true);
        return;
    }
    EquipedItem = item;
    itemData = item.GetItemData();
    // Without update only the kept item changes; icon, texts and buttons still show what they
    // showed before.
    if (update) {
        SetActive(emptyIcon, false);
        SetActive(emptyName, false);
        SetActive(statIcon, true);
        SetActive(releaseButton, true);
        SetItemIcon(itemData);
        SetText(nameLabel, item.GetFieldCompleteName());
        SetText(scriptLabel, item.GetFieldCompletePoint());
    }
    SetActive(brokenMark, false);
}

void CharInfoEquipItem::SetItemIcon(const ItemData* data) {
    if (pf::ui::TextureWidget* live = icon.Get()) live->SetMainTexture(data ? data->GetIconTexture() : nullptr);
}

void CharInfoEquipItem::SetWeaponAlmostBroken(bool broken) {
    // Comes first because the initial lookup hides the mark. SetItemInfo hides it as well, so the
    // mark has to be set after the item.
    FindParts();
    SetActive(brokenMark, broken);
}

const CharInfoEquipItem::FieldItem* CharInfoEquipItem::GetEquipedItem() const {
    // Points into the slot's own copy, so the next SetItemInfo changes or drops what the caller
    // holds.
    return EquipedItem && EquipedItem->item != 0 ? &*EquipedItem : nullptr;
}

std::optional<std::string> CharInfoEquipItem::GetEquipedItemCode() const {
    if (!EquipedItem) return std::nullopt;
    return EquipedItem->fieldItemCode;
}

void CharInfoEquipItem::SetPosIconStat(float x, float y) {
    FindParts();
    if (pf::SceneObject* live = statIcon.Get()) live->transform()->SetLocalPosition({x, y, 0.f});
}

// Lets go of the icon texture only. The kept item stays, and the next SetItemInfo with update puts
// the icon back.
void CharInfoEquipItem::UnloadAllAssets() { SetItemIcon(nullptr); }
