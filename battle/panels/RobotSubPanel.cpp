/*
 * Lets the player pick one matching item from the inventory and one area on the map, then sends
 * both as a robot field skill. OnInit takes the filters from the bound drone skill, SetData fills
 * the slots through them, and SelectItem and SelectField record the two choices. Each change of a
 * choice ends in UpdateButton, which enables the confirm button only when both are made.
 * OnActivate checks them once more, sends them and closes the panel. While subscribed to field
 * updates, the panel drops a chosen area that becomes banned.
 */
#include "battle/panels/RobotSubPanel.h"

#include <cmath>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/FieldSkillPanelMinimap.h"
#include "battle/panels/BattleUITemplates.h"
#include "battle/panels/PanelParts.h"
#include "battle/session/skills/CharacterSkillContext_Special.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "data/model/WorldRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Format.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

constexpr int kWeaponTypeCode = 8; // the item type code of weapons
constexpr int kRobotSlotSize = 100;
constexpr int kRobotSlotDepth = 10;
// Ten more than the slot size, which leaves a gap of 10 between neighbours.
constexpr float kRobotSlotStep = 110.f;
constexpr float kRobotSlotY = 230.f;
constexpr float kRobotConfirmX = 450.f;
constexpr float kRobotConfirmY = -280.f;

} // namespace

// ---- one slot ----

void RobotSubPanelItem::BuildSlot(pf::SceneObject& slot) {
    dw::battleui::CellChild(slot, kRobotSlotSize, kRobotSlotDepth);
    slot.AddComponent<OvikTweenButton>();
    pf::CreateChild(slot, "Texture", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    pf::CreateChild(slot, "Label_Name", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(slot, "Label_Point", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(slot, "Selected", pf::TemplateRoot::UI)->SetActive(false);
    slot.AddComponent<RobotSubPanelItem>();
}

// SetItem, Reset and AddOnClickEvent each call this first, so a slot works whichever of them comes
// first. Select and Deselect do not, and rely on one of those having run.
void RobotSubPanelItem::FindParts() {
    if (partsFound_) return;
    partsFound_ = true;
    using dw::parts::At;
    itemButton = pf::Ref<OvikTweenButton>(GetComponent<OvikTweenButton>());
    tex = At<pf::ui::TextureWidget>(transform(), "Texture");
    itemName = At<pf::ui::Label>(transform(), "Label_Name");
    itemPoint = At<pf::ui::Label>(transform(), "Label_Point");
    selected = dw::parts::ObjectAt(transform(), "Selected");
}

void RobotSubPanelItem::SetItem(const Duskwarden::Model::FieldItem& item) {
    // Reset also hides the slot, so it has to come before the activation below; the other way
    // round, the filled slot would stay hidden.
    Reset();
    gameObject()->SetActive(true);
    FindParts();
    // A copy, so the slot does not depend on the inventory's own item staying where it is.
    fieldItem_ = item;
    hasItem_ = true;
    const ItemData* row = FieldSkillItemRow(item.item);
    // An item without a table row leaves the slot visible and selectable, with its name and stat
    // texts empty.
    if (!row) return;
    if (tex) tex->SetMainTexture(row->GetIconTexture());
    if (itemName) itemName->SetText(row->GetItemColorName());
    // Only the first property is shown. The value is rounded down, so 12.7 shows 12 after the
    // property's name, as the format puts argument 1 first. A value of exactly 0 shows nothing,
    // while 0.4 still shows the name with 0.
    if (!row->properties.empty() && itemPoint) {
        const ItemBaseStat& stat = row->properties.front();
        const int value = static_cast<int>(std::floor(stat.value));
        const std::string name = Duskwarden::Model::ItemBaseAbilityExtension::GetPropertyName(stat.baseAbility);
        itemPoint->SetText(stat.value == 0.f ? std::string() : pf::Format("{1} {0}", value, name));
    }
}

void RobotSubPanelItem::Select() { dw::parts::SetActive(selected, true); }

void RobotSubPanelItem::Deselect() { dw::parts::SetActive(selected, false); }

void RobotSubPanelItem::Reset() {
    FindParts();
    Deselect();
    hasItem_ = false;
    fieldItem_ = {};
    if (itemName) itemName->SetText("");
    if (itemPoint) itemPoint->SetText("");
    gameObject()->SetActive(false);
}

void RobotSubPanelItem::AddOnClickEvent(std::function<void()> callback) {
    FindParts();
    if (itemButton) itemButton->SetClickCallback(pf::ui::EventDelegate(std::move(callback)));
}

// ---- the sub-panel ----

void RobotSubPanel::BuildTemplate(pf::SceneObject& root) {
    root.SetActive(false);
    pf::SceneObject* list = pf::CreateChild(root, "ScrollView", pf::TemplateRoot::UI);
    list->AddComponent<pf::ui::ScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    // The drones' slots in one row along the panel's top, above the map of
    // the areas; the confirm button at the bottom right, clear of both.
    for (int i = 0; i < kSlots; ++i) {
        // Centres the row on x = 0 for any number of slots. Four slots would stand at -165, -55,
        // 55 and 165; the division by 2 is done in floating point so that an even number is
        // centred as well.
        const float x = kRobotSlotStep * (static_cast<float>(i) - static_cast<float>(kSlots - 1) / 2.f);
        pf::SceneObject* slot = dw::templates::Place(*list, pf::Format("Slot_{0:00}", i + 1).c_str(), x, kRobotSlotY,
                                                     pf::TemplateRoot::UI);
        slot->SetActive(false);
        RobotSubPanelItem::BuildSlot(*slot);
    }
    dw::templates::Button(root, "ConfirmButton", kRobotConfirmX, kRobotConfirmY, kRobotSlotDepth);
    root.transform()->Find("ConfirmButton")->gameObject()->AddComponent<OvikTweenButton>();
    FieldSkillPanelMinimap::BuildTemplate(*pf::CreateChild(root, "Minimap", pf::TemplateRoot::UI));
    root.AddComponent<RobotSubPanel>();
}

void RobotSubPanel::Awake() {
    FieldSkillSubPanel::Awake();
    items.clear();
    // The argument includes inactive objects, which is needed because BuildTemplate leaves each
    // slot switched off.
    for (RobotSubPanelItem* slot : GetComponentsInChildren<RobotSubPanelItem>(true)) items.emplace_back(slot);
    scrollView = dw::parts::At<pf::ui::ScrollView>(transform(), "ScrollView");
    confirmButton = dw::parts::At<OvikTweenButton>(transform(), "ConfirmButton");
    minimap = dw::parts::At<FieldSkillPanelMinimap>(transform(), "Minimap");
    if (FieldSkillPanelMinimap* map = minimap.Get()) {
        // The map gets its way back to this panel before Prepare runs.
        map->robotSubPanel = pf::Ref<RobotSubPanel>(this);
        map->Prepare();
    }
    if (confirmButton) confirmButton->SetClickCallback(pf::ui::EventDelegate([this] { OnActivate(); }));
}

void RobotSubPanel::OnInit() {
    // Everything that depends on the skill is set up only for a drone context. With any other
    // context no skill data is taken here, and OnActivate sends nothing while skillData is null.
    if (auto* drone = dynamic_cast<CharacterSkillContext_Drone*>(bindSkillContext())) {
        // Points into the skill context and owns nothing, so the context has to live as long as
        // the panel may still send.
        skillData = &drone->skillData;
        filterItemCode = drone->RequireItem();
        filterItemType = drone->RequireItemType();
        filterWeaponType = drone->RequireWeaponType();
        if (FieldSkillPanelMinimap* map = minimap.Get()) map->SetIcon(drone->GetMapIcon());
        if (pf::Transform* label = transform()->Find("ConfirmButton/Label"))
            if (auto* text = label->gameObject()->GetComponent<pf::ui::Label>()) text->SetText(drone->GetPanelButton());
        SetBindSkillId(skillData->id);
        for (const pf::Ref<RobotSubPanelItem>& slot : items) {
            if (!slot) continue;
            // The handler holds its own reference to the slot and reads the item at the time of
            // the tap. One registration therefore serves whatever item SetData puts there later.
            slot->AddOnClickEvent([this, held = slot] {
                if (held) SelectItem(held->Item());
            });
        }
        if (Ingame* session = Ingame::inst()) {
            session->eventManager->OnFieldUpdate.Subscribe(this, [this] { UpdateMap(); });
            // Remembers that there is a subscription to remove, which OnDestroy checks.
            linkEvent = true;
        }
    }
    hasSelectedItem = false;
    selectedFieldType = 0;
    UpdateButton();
}

// Without any filter nothing is listed. Otherwise exactly one filter is applied, in a fixed order:
// the item code first, then the weapon type, then the item type. A skill that gives both an item
// code and a weapon type is matched by the item code alone.
void RobotSubPanel::SetData() {
    if (!filterItemCode && !filterWeaponType && !filterItemType) return;
    Ingame* session = Ingame::inst();
    std::vector<Duskwarden::Model::FieldItem> matches;
    if (session && session->player && session->player->inventory) {
        for (const Duskwarden::Model::FieldItem* item : std::as_const(*session->player->inventory).GetAllItems()) {
            const ItemData* row = item ? FieldSkillItemRow(item->item) : nullptr;
            if (!row) continue;
            bool match = false;
            if (filterItemCode) {
                match = item->item == filterItemCode;
            } else if (filterWeaponType) {
                // The weapon type is compared only on rows that are weapons, so the field's value
                // on other items cannot cause a match.
                match = row->itemTypeCode == kWeaponTypeCode && static_cast<int>(row->weaponType) == filterWeaponType;
            } else {
                match = row->itemTypeCode == filterItemType;
            }
            if (match) matches.push_back(*item);
        }
    }
    // Stops at the shorter of the two lists. Matches beyond the last slot are not shown, and slots
    // beyond the last match are left untouched; Reset is what empties and hides them.
    for (std::size_t k = 0; k < matches.size() && k < items.size(); ++k)
        if (items[k]) items[k]->SetItem(matches[k]);
    if (pf::ui::ScrollView* view = scrollView.Get()) view->ResetPosition();
    UpdateMap();
    FieldSkillSubPanel::SetData();
}

// Drops both choices before updating the button, so the button ends up disabled.
void RobotSubPanel::Reset() {
    hasSelectedItem = false;
    selectedFieldType = 0;
    if (FieldSkillPanelMinimap* map = minimap.Get()) map->Reset();
    for (const pf::Ref<RobotSubPanelItem>& slot : items)
        if (slot) slot->Reset();
    UpdateButton();
}

void RobotSubPanel::UpdateMap() {
    if (FieldSkillPanelMinimap* map = minimap.Get()) map->UpdateField();
    Ingame* session = Ingame::inst();
    const Duskwarden::Model::MiniMapData* chosen =
        session && session->game ? session->game->fieldInformation.GetFieldData(selectedFieldType) : nullptr;
    // A ban that arrives after the player's choice takes the area back: the map's mark is cleared
    // and the button is disabled until another area is picked. The chosen item is kept.
    if (chosen && chosen->status == Duskwarden::Model::FieldStatus::Ban) {
        selectedFieldType = 0;
        if (FieldSkillPanelMinimap* map = minimap.Get()) map->Reset();
        UpdateButton();
    }
}

// Null clears the choice and deselects every slot. The item is copied, so the choice no longer
// depends on the slot it came from.
void RobotSubPanel::SelectItem(const Duskwarden::Model::FieldItem* item) {
    hasSelectedItem = item != nullptr;
    selectedFieldItem = item ? *item : Duskwarden::Model::FieldItem{};
    for (const pf::Ref<RobotSubPanelItem>& slot : items) {
        if (!slot) continue;
        const Duskwarden::Model::FieldItem* shown = slot->Item();
        // Compares the code of the single item and not its kind, so of two drones of the same kind
        // only the tapped one is marked.
        if (item && shown && shown->fieldItemCode == item->fieldItemCode) {
            slot->Select();
        } else {
            slot->Deselect();
        }
    }
    UpdateButton();
}

// Type 0 stands for no area, so passing it withdraws the choice.
void RobotSubPanel::SelectField(int fieldType) {
    selectedFieldType = fieldType;
    UpdateButton();
}

void RobotSubPanel::UpdateButton() {
    if (OvikTweenButton* button = confirmButton.Get())
        dw::battleui::SwitchTweenButton(*button, hasSelectedItem && selectedFieldType != 0);
}

void RobotSubPanel::OnActivate() {
    // The button is disabled without both choices; a tap that still comes
    // through must not send a half choice.
    if (!skillData || !hasSelectedItem || selectedFieldType == 0) return;
    if (Ingame_Socket* socket = Ingame_Socket::Instance())
        socket->UseRobotFieldSkill(*skillData, selectedFieldType, selectedFieldItem.fieldItemCode);
    close();
}

void RobotSubPanel::OnDestroy() {
    Ingame* session = Ingame::inst();
    // The handler captured this panel, so it has to be removed before the panel is gone. The
    // session may already have ended by then, in which case there is no event manager to reach.
    if (session && linkEvent) session->eventManager->OnFieldUpdate.UnsubscribeAll(this);
}
