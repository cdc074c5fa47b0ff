/*
 * Asks which team member gives up a worn material and passes the answer to the preparation screen
 * over the scene's event bus. Initialize binds the widgets and joins the bus; an open event then
 * brings a CraftInfo to SetData, which shows the candidates' slots and switches the command
 * controller to target selection. A slot's press is posted as an event back to this object, so it
 * reaches SelectMatFromCharacter by the same way as a target command. There the choice is checked
 * against the shown slots and sent on together with the stored request, and the navigator hides.
 */
#include "expedition/screens/preparation/ZuUIP_BattlePreparationUI_TeamItemCraft.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/tables/ItemData.h"
#include "expedition/explore/search/FindsInputContext.h"
#include "expedition/screens/item/ItemPopupParts.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

using TeamCraftId = ZuE_EVENT_MESSAGE_ID;
using TeamCraftObj = ZuE_OBJECT_ID;
using TeamCraftUI = ZuUIP_BattlePreparationUI_TeamItemCraft;

// "UIP_TeamUI_Item_00" for the first team slot.
std::string TeamCraftSlotName(std::size_t slot) { return pf::Format("UIP_TeamUI_Item_{0:00}", static_cast<int>(slot)); }

} // namespace

// ---- one slot ----

TeamCraftUI::ZuUIP_TeamUI_Item::ZuUIP_TeamUI_Item(pf::Transform* slot, CharacterID id) : tr(slot), characterID(id) {
    // Without a slot object both references stay empty: SetActive then does nothing and IsActive
    // is false, so such a slot cannot be chosen.
    if (slot)
        craftMatItemTexture = pf::Ref<pf::ui::TextureWidget>(
            ZuUIComponent::FindComponent<pf::ui::TextureWidget>(slot, "Texture_CraftMatItem", true));
}

void TeamCraftUI::ZuUIP_TeamUI_Item::SetActive(bool active) {
    if (pf::Transform* slot = tr.Get()) ZuUIComponent::SetActive(slot->gameObject(), active);
}

// Reads the slot's own flag, which stays set while only the navigator above it is hidden.
// SelectMatFromCharacter therefore asks for the navigator's own state as well.
bool TeamCraftUI::ZuUIP_TeamUI_Item::IsActive() const {
    const pf::Transform* slot = tr.Get();
    return slot && slot->gameObject() && slot->gameObject()->ActiveSelf();
}

void TeamCraftUI::ZuUIP_TeamUI_Item::SetMatTexture(const ::ItemData* material) {
    ZuUIComponent::SetTexture(craftMatItemTexture.Get(), material ? material->GetIconTexture() : nullptr, false);
}

void TeamCraftUI::ZuUIP_TeamUI_Item::Clear() { ZuUIComponent::SetTexture(craftMatItemTexture.Get(), nullptr, false); }

// The unit is looked up at the moment of the press. Without a run, a team or a unit at this place,
// a null pointer is posted, and SelectMatFromCharacter drops it.
void TeamCraftUI::ZuUIP_TeamUI_Item::OnClick_Btn() const {
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    std::shared_ptr<ZuPvECharacter> unit = run && run->myTeam ? run->myTeam->GetCharacter(characterID) : nullptr;
    ZuPvEScene::RegistEvent(TeamCraftId::BATTLE_PREPARATION_SELECT_TEAM_CRAFT_UI, TeamCraftObj::PREPARATION_TEAM_UI,
                            TeamCraftObj::PREPARATION_TEAM_CRAFT_UI, {pf::Box(std::move(unit))});
}

// ---- the navigator ----

void TeamCraftUI::BuildTemplate(pf::SceneObject& root) {
    ItemPopupParts::Label(root, "Label_Select");
    ItemPopupParts::Child(root, "Texture_Item")->AddComponent<pf::ui::TextureWidget>();
    ItemPopupParts::Button(root, "Button_Close");
    // The slots stand on the left edge as the team panel's entries do.
    pf::SceneObject* team = ItemPopupParts::Child(*ItemPopupParts::Child(root, "Anchor_L"), "UIP_TeamUI");
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        // The name comes from the same function that Initialize searches with, so the two cannot
        // drift apart.
        pf::SceneObject* entry = ItemPopupParts::Button(*team, TeamCraftSlotName(slot).c_str());
        ItemPopupParts::Child(*entry, "Texture_CraftMatItem")->AddComponent<pf::ui::TextureWidget>();
    }
    root.AddComponent<ZuUIP_BattlePreparationUI_TeamItemCraft>();
}

void TeamCraftUI::Initialize() {
    // A second run would bind the clicks again and rebuild the slot list, so the flag is set
    // before the work starts.
    if (_initialized) return;
    _initialized = true;
    _titleLabel = ItemPopupParts::Part<pf::ui::Label>(gameObject(), "Label_Select");
    _selectItemTexture = ItemPopupParts::Part<pf::ui::TextureWidget>(gameObject(), "Texture_Item");
    pf::Ref<TeamCraftUI> self(this);
    ZuUIButton::EventClick(gameObject(), "Button_Close", [self] {
        if (self) self->OnClick_Btn_Cancel();
    });
    teamuiItemList.clear();
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        // The slot's index serves as the character id: slot 0 stands for id 0, slot 2 for id 2.
        const auto id = static_cast<CharacterID>(static_cast<std::int32_t>(slot));
        pf::SceneObject* entry = FindChildObject(transform(), TeamCraftSlotName(slot));
        // A missing child still gets an entry, so the position in the list stays equal to the slot
        // number.
        teamuiItemList.emplace_back(entry ? entry->transform() : nullptr, id);
        if (entry)
            ZuUIButton::EventClick(entry, [self, slot] {
                // The handler keeps an index, not a pointer to the entry, because the vector may
                // move its elements while this loop still adds to it.
                if (self && slot < self->teamuiItemList.size()) self->teamuiItemList[slot].OnClick_Btn();
            });
    }
    // The scene's event manager must exist by the first Initialize: the guard above lets no later
    // call join the bus. The flag records that the object joined, so OnDestroy leaves only what
    // was entered.
    if (!_registered && ZuPvEScene::p_sEventMgr()) {
        ZuPvEScene::AddReceiver(this);
        _registered = true;
    }
}

void TeamCraftUI::OnDestroy() {
    // The manager is asked for again because it may be gone before this object is.
    if (_registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    _registered = false;
}

void TeamCraftUI::OnEvent(ZuEventMessage eventMessage) {
    const auto& param = eventMessage.param;
    switch (static_cast<TeamCraftId>(eventMessage.eventId)) {
    case TeamCraftId::BATTLE_PREPARATION_OPEN_TEAM_CRAFT_UI:
        // A message without a CraftInfo as its first value is ignored.
        if (const CraftInfo* info = param.empty() ? nullptr : param[0].TryValue<CraftInfo>()) SetData(*info);
        return;
    case TeamCraftId::BATTLE_PREPARATION_SELECT_TEAM_CRAFT_UI:
    case TeamCraftId::SELECT_TARGET_COMMAND:
        SelectMatFromCharacter(param.empty() ? nullptr : param[0].TryObject<ZuPvECharacter>());
        return;
    default: Duskwarden::Event::LogNotDefinedEvent(eventMessage); return;
    }
}

void TeamCraftUI::SetData(const CraftInfo& craftInfo) {
    // The request is stored before it is checked, and SelectMatFromCharacter later reads the item
    // and the target unit from here.
    _craftInfo = craftInfo;
    if (!craftInfo.targetItemData || !craftInfo.selectMatItemData || !craftInfo.otherCharMatItemData ||
        craftInfo.otherCharacterIDs.empty())
        return;
    // A downloaded text with a broken format shows as it stands.
    SetLabel(_titleLabel.Get(), pf::FormatOrRaw(ItemPopupParts::Text("PVE_READY_CRAFT_TARGET_ITEM_LABEL_01"),
                                                craftInfo.selectMatItemData->GetItemName()));
    SetTexture(_selectItemTexture.Get(), craftInfo.selectMatItemData->GetIconTexture(), false);
    const std::vector<CharacterID>& candidates = craftInfo.otherCharacterIDs;
    // The loop sets candidates and others alike, so nothing of an earlier request remains. With
    // candidates 0 and 2, slots 00 and 02 appear with the material's icon, while 01 is hidden and
    // loses its icon.
    for (ZuUIP_TeamUI_Item& slot : teamuiItemList) {
        const bool candidate = std::find(candidates.begin(), candidates.end(), slot.characterID) != candidates.end();
        slot.SetActive(candidate);
        if (candidate)
            slot.SetMatTexture(craftInfo.otherCharMatItemData);
        else
            slot.Clear();
    }
    SetActive(true);
    if (ZuPvECommandController* controller = FindsCommandController())
        controller->ChangeState(ZuE_PVE_COMMAND_STATE::SelectTarget);
}

void TeamCraftUI::SelectMatFromCharacter(const std::shared_ptr<ZuPvECharacter>& character) {
    if (!character) return;
    // The slot must be shown and carry the unit's id, so a target command on a team member who was
    // not offered is refused.
    const auto shown = std::find_if(teamuiItemList.begin(), teamuiItemList.end(), [&](const ZuUIP_TeamUI_Item& slot) {
        return slot.IsActive() && slot.characterID == character->p_characterID;
    });
    // A hidden navigator takes no choice: its slots were offered for an
    // earlier request.
    if (shown == teamuiItemList.end() || !activeSelf()) return;
    // The receiver gets the item, the craft popup's unit and the chosen member in this order. The
    // item's pointer is built without an owner, so it does not keep the item alive; the item must
    // outlast the event.
    ZuPvEScene::RegistEvent(
        ZuE_EVENT_MESSAGE_ID::PREPARATION_SELECT_CRAFT_ITEM, TeamCraftObj::PREPARATION_TEAM_CRAFT_UI,
        TeamCraftObj::PREPARATION_UI,
        {pf::Box(std::shared_ptr<const ::ItemData>(std::shared_ptr<void>(), _craftInfo.targetItemData)),
         pf::Box(_craftInfo.targetCharacter), pf::Box(character)});
    // Hiding at once also settles a double press: the second event finds the navigator inactive
    // and is dropped.
    CraftClose();
}

// The stored request and the slots' active flags stay as they are; the hidden root is what turns a
// late choice away.
void TeamCraftUI::CraftClose() {
    SetActive(false);
    SetTexture(_selectItemTexture.Get(), nullptr, false);
    for (ZuUIP_TeamUI_Item& slot : teamuiItemList) slot.Clear();
}

void TeamCraftUI::Close() {
    CraftClose();
    if (ZuPvECommandController* controller = FindsCommandController()) controller->ResetState();
}

bool TeamCraftUI::OnBack() {
    // Back belongs to the navigator only while it is shown. It then cancels and reports the step
    // as handled, otherwise the base class decides.
    if (!activeSelf()) return ZuUIComponent::OnBack();
    Close();
    return true;
}

} // namespace Duskwarden::PvE
