/*
 * Shows the run's unit events on up to three entries keyed by team slot, and carries a pending
 * item from the request to the unit that gets it. Initialize has to run first: it fills the slot
 * map, on which the later lookups depend. From then on a message's boxed parameters are unpacked
 * in HandleEvent and passed to one update method, which finds its entry through the unit's slot.
 * UseItem stores the item and arms the entries with a callback, OnSelectTarget sends item and
 * target on as an event, and both a pick and a cancel finish in EndSelect.
 */
#include "expedition/screens/team/ZuUIP_TeamUI.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/explore/search/ZuSearchController.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

using TeamUIId = ZuE_EVENT_MESSAGE_ID;
using TeamUIObj = ZuE_OBJECT_ID;
using TeamUIItemType = Duskwarden::Model::ItemType;
using TeamUITopType = Duskwarden::Model::TopItemType;
using TeamUIWeapon = Duskwarden::Model::ZuE_WEAPON_TYPE;

constexpr const char* kTeamUIAnchor = "Anchor_L";
constexpr const char* kTeamUIUseToast = "PVE_SEARCH_USE_ITEM_TARGET_LABEL_01";
constexpr const char* kTeamUIEquipToast = "PVE_SEARCH_EQUIP_ITEM_TARGET_LABEL_01";

// The index is checked first, so a sender may leave out trailing parameters: a message with two of
// them gives null for index 2.
template <class T>
const T* TeamUIValue(const ZuUIP_TeamUI::ZuEventMessage& message, std::size_t index) {
    return index < message.param.size() ? message.param[index].TryValue<T>() : nullptr;
}

template <class T>
std::shared_ptr<T> TeamUIObject(const ZuUIP_TeamUI::ZuEventMessage& message, std::size_t index) {
    return index < message.param.size() ? message.param[index].TryObject<T>() : nullptr;
}

// A number boxed as an int or as an enum of the same size.
std::optional<std::int32_t> TeamUINumber(const ZuUIP_TeamUI::ZuEventMessage& message, std::size_t index) {
    // An object parameter is turned away here, before Unbox is tried on it.
    if (index >= message.param.size() || !message.param[index].IsValue()) return std::nullopt;
    // Unbox throws for a value of an unfitting type. Caught here, that becomes an empty result and
    // the event is dropped, instead of the exception leaving OnEvent.
    try {
        return message.param[index].Unbox<std::int32_t>();
    } catch (const pf::InvalidCastException&) {
        return std::nullopt;
    }
}

// A missing or different object gives a null unit, which EntryOf turns into a null entry, so the
// update methods need no check of their own.
ZuUIP_TeamUI::Unit TeamUIUnit(const ZuUIP_TeamUI::ZuEventMessage& message, std::size_t index = 0) {
    return TeamUIObject<ZuPvECharacter>(message, index);
}

// Null without a run and also when the run's controller is of another class, so each caller tests
// the result and goes on without changing the input state.
ZuPvECommandController* TeamUICommands() {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    return run ? dynamic_cast<ZuPvECommandController*>(run->p_commandController.get()) : nullptr;
}

void TeamUIHideToast() {
    if (ZuUIP_ToastMsgUI* toast = ZuUIP_ToastMsgUI::Instance()) toast->Hide();
}

void TeamUIShowChoiceToast(const char* key, const ItemData& item) {
    if (ZuUIP_ToastMsgUI* toast = ZuUIP_ToastMsgUI::Instance())
        toast->Show(LocalizationDB::StringFormat(key, LocalizationDB::ItemName(item.code)), 0.f, nullptr);
}

// Whether a unit whose top masteries are `tops` suits the weapon kind.
bool TeamUIWeaponSuits(const std::vector<ZuE_MASTERY_TYPE>& tops, TeamUIWeapon weapon) {
    // Compares with every top mastery of the unit, as a unit can have several that tie. An empty
    // list suits no weapon.
    const auto has = [&tops](ZuE_MASTERY_TYPE kind) {
        for (ZuE_MASTERY_TYPE top : tops)
            if (top == kind) return true;
        return false;
    };
    switch (weapon) {
    case TeamUIWeapon::BLADE: return has(ZuE_MASTERY_TYPE::BLADE);
    case TeamUIWeapon::BOW: return has(ZuE_MASTERY_TYPE::BOW);
    case TeamUIWeapon::BLUNT: return has(ZuE_MASTERY_TYPE::BLUNT);
    case TeamUIWeapon::GUN: return has(ZuE_MASTERY_TYPE::GUN);
    case TeamUIWeapon::STAB: return has(ZuE_MASTERY_TYPE::STAB);
    case TeamUIWeapon::PUNCH: return has(ZuE_MASTERY_TYPE::PUNCH);
    case TeamUIWeapon::THROW: return has(ZuE_MASTERY_TYPE::THROW);
    // A weapon of two kinds needs just one of them: tops of {STAB} suit BLADE_STAB, tops of {BOW}
    // do not.
    case TeamUIWeapon::BLADE_STAB: return has(ZuE_MASTERY_TYPE::BLADE) || has(ZuE_MASTERY_TYPE::STAB);
    default: return false;
    }
}

// The order matters: Initialize gives the first entry in the hierarchy to FIRST, the next to
// SECOND and the last to THIRD. SEARCH_UPDATE_MOVE also takes its number of unit parameters from
// this array.
constexpr std::array<ZuPvETeam::CharacterID, 3> kTeamUISlots = {ZuPvETeam::CharacterID::FIRST, ZuPvETeam::CharacterID::SECOND,
                                          ZuPvETeam::CharacterID::THIRD};

} // namespace

void ZuUIP_TeamUI::BuildLayout(pf::SceneObject& panel) {
    // The three entries one below the other along the anchor.
    pf::SceneObject* anchor = pf::FindOrCreateChild(panel, kTeamUIAnchor, pf::TemplateRoot::UI);
    // The middle entry lands on the anchor itself. With an entry height of 100 the three y values
    // are 110, 0 and -110.
    float y = ZuUIP_TeamUI_Item::ENTRY_HEIGHT + 10.0f;
    for (const char* name : {"UIP_TeamUI_Item", "UIP_TeamUI_Item (1)", "UIP_TeamUI_Item (2)"}) {
        // Entries already below the anchor are found by name and used again, so a second call
        // moves them into place and adds no duplicates.
        pf::Transform* made = anchor->transform()->Find(name);
        pf::SceneObject* entry = made ? made->gameObject() : pf::CreateChild(*anchor, name, pf::TemplateRoot::UI);
        entry->transform()->SetLocalPosition(pf::Vector3(0.0f, y, 0.0f));
        y -= ZuUIP_TeamUI_Item::ENTRY_HEIGHT + 10.0f;
        // A found entry keeps the parts and the component it has; going on would build its layout
        // and add the component a second time.
        if (made) continue;
        ZuUIP_TeamUI_Item::BuildLayout(*entry);
        entry->AddComponent<ZuUIP_TeamUI_Item>();
    }
    // While a unit is to be chosen, a finger anywhere but on an entry cancels
    // the choice: a backdrop below the entries, wide enough to cover the
    // screen wherever the panel stands on it.
    if (!panel.transform()->Find(BUTTON_CANCEL))
        dw::templates::Hit<pf::ui::Sprite>(panel, BUTTON_CANCEL, 0.0f, 0.0f, 2560, 1440, -1, pf::TemplateRoot::UI);
}

// Each half has its own guard, so a repeated call binds nothing twice and makes up for a button or
// a bus that was not there before.
void ZuUIP_TeamUI::CommonInit() {
    if (!_onCancelSelectBtnObj)
        if (pf::SceneObject* cancel = FindChildObject(transform(), BUTTON_CANCEL)) {
            // The button's callback can be called after the panel is gone. It therefore holds a
            // Ref and tests it, not a bare this.
            pf::Ref<ZuUIP_TeamUI> self(this);
            ZuUIButton::EventClick(
                cancel, [self] { if (self) self->OnCancelSelect(); }, ZuE_SOUND_FX_TYPE::UI_BTN);
            _onCancelSelectBtnObj = pf::Ref<pf::SceneObject>(cancel);
        }
    if (!_registered && ZuPvEScene::p_sEventMgr()) {
        ZuPvEScene::AddReceiver(this);
        // Set only after really joining, because OnDestroy relies on it to decide whether there is
        // something to leave.
        _registered = true;
    }
}

void ZuUIP_TeamUI::Initialize() {
    if (_initialized) return;
    // Set before the work, so a nested call made while the entries are added returns at once.
    _initialized = true;
    CommonInit();
    std::vector<ZuUIP_TeamUI_Item*> entries;
    ZuUIComponent::FindComponentsInChild(transform(), entries);
    std::size_t next = 0;
    for (ZuUIP_TeamUI_Item* entry : entries) {
        // Entries beyond the third stay out of the map. With fewer than three, the remaining slots
        // have no key and GetItem answers null for them.
        if (!entry || next >= kTeamUISlots.size()) break;
        characters[kTeamUISlots[next++]] = pf::Ref<ZuUIP_TeamUI_Item>(AddUI(entry, true, true));
    }
}

void ZuUIP_TeamUI::OnDestroy() {
    // The bus holds receivers by address: a panel destroyed must leave it.
    if (_registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    _registered = false;
}

// Looks up with find, so asking for an unknown slot adds no key. The result is also null when the
// slot is known but its entry has been destroyed.
ZuUIP_TeamUI_Item* ZuUIP_TeamUI::GetItem(CharacterID slot) const {
    auto it = characters.find(slot);
    return it == characters.end() ? nullptr : it->second.Get();
}

// The slot number alone decides; the unit is not compared with the one the entry shows. Callers
// must therefore pass units whose slot belongs to this panel's team.
ZuUIP_TeamUI_Item* ZuUIP_TeamUI::EntryOf(const Unit& unit) const { return unit ? GetItem(unit->p_characterID) : nullptr; }

void ZuUIP_TeamUI::SetTeamInfo(std::shared_ptr<ZuPvETeam> team, ZuE_UI_TYPE uIType) {
    _uIType = uIType;
    if (!team) return;
    // Each slot that has an entry gets its data anew, so a slot whose unit has left the team is
    // refreshed along with the others.
    for (CharacterID slot : kTeamUISlots)
        if (ZuUIP_TeamUI_Item* entry = GetItem(slot)) entry->SetData(team->GetCharacter(slot), uIType);
    // The entries may hold other units now, so callbacks and highlights of a choice made for the
    // former ones are dropped.
    ClearSelect();
}

// ---- the target choice ----

void ZuUIP_TeamUI::ClearSelect() {
    for (const auto& [slot, ref] : characters)
        if (ZuUIP_TeamUI_Item* entry = ref.Get()) {
            // Without the callback a press on the entry no longer picks a target. UseItem sets it
            // again for the next choice.
            entry->onSelect = nullptr;
            entry->OnTargetEffectObj(false, pf::Box());
        }
    SetActive(_onCancelSelectBtnObj.Get(), false);
}

// The shared end of a pick and a cancel: entries first, then the toast, then the input state that
// UseItem changed. The pending record and the popup type keep their values until the next UseItem
// replaces them.
void ZuUIP_TeamUI::EndSelect() {
    ClearSelect();
    TeamUIHideToast();
    if (ZuPvECommandController* commands = TeamUICommands()) commands->ResetState();
}

void ZuUIP_TeamUI::UseItem(std::int32_t popupType, const FieldItem* fieldItem) {
    if (!fieldItem) return;
    _popupType = popupType;
    // A new record for each request, so the target of an earlier choice cannot carry over into
    // this one.
    _useItemInfo = std::make_shared<UseItemInfo>();
    // The item is copied out of the pointer, which may lead into the event being handled, while
    // the choice lasts far longer than that event.
    _useItemInfo->p_FieldItem = *fieldItem;
    // The cancel button and the input state come before the checks on the item's kind. A choice
    // that highlights nobody can then still be left through the button.
    SetActive(_onCancelSelectBtnObj.Get(), true);
    if (ZuPvECommandController* commands = TeamUICommands())
        commands->ChangeState(static_cast<ZuE_PVE_COMMAND_STATE>(COMMAND_STATE_SELECT_TARGET));

    const ItemData* row = fieldItem->GetItemData();
    if (!row) return;
    pf::Ref<ZuUIP_TeamUI> self(this);
    // One callback serves all entries; it holds the panel by Ref because the entries keep it after
    // this method has returned.
    const auto choose = [self](Unit unit) {
        if (self) self->OnSelectTarget(std::move(unit));
    };
    const TeamUITopType top = row->GetTopCategory();
    std::function<bool(const ZuPvECharacter&)> suits;
    if (top == TeamUITopType::HEALTH_FOOD || top == TeamUITopType::STAMINA_FOOD) {
        TeamUIShowChoiceToast(kTeamUIUseToast, *row);
        const bool health = top == TeamUITopType::HEALTH_FOOD;
        // Only a unit that lacks something is highlighted. One at full HP but with stamina missing
        // suits stamina food and not health food.
        suits = [health](const ZuPvECharacter& unit) { return health ? !unit.IsMaxHp() : !unit.IsMaxStamina(); };
    } else if (top == TeamUITopType::WEAPON || top == TeamUITopType::PROTECTOR) {
        TeamUIShowChoiceToast(kTeamUIEquipToast, *row);
        const bool weapon = top == TeamUITopType::WEAPON;
        const TeamUIWeapon kind = row->weaponType;
        // The mastery test applies to weapons alone: for a PROTECTOR the first half is true and
        // every unit suits.
        suits = [weapon, kind](const ZuPvECharacter& unit) {
            return !weapon || TeamUIWeaponSuits(unit.GetTopMasterys(), kind);
        };
    } else if (top == TeamUITopType::MISC && row->itemType() == TeamUIItemType::AMMO) {
        TeamUIShowChoiceToast(kTeamUIUseToast, *row);
        const Duskwarden::Model::LoadableType ammo = row->loadableType;
        // A unit without a weapon in hand never suits ammo. For the others the held weapon
        // decides, given the ammo's kind and the quantity it is loaded with now.
        suits = [ammo](const ZuPvECharacter& unit) {
            const FieldItem* held = unit.GetEquipItem(TeamUIItemType::WEAPON);
            return held && held->IsPVELoadableForWeapon(ammo, held->loadingQuantity);
        };
    } else {
        // Traps and other things: the choice stays open until cancelled.
        return;
    }
    for (const auto& [slot, ref] : characters) {
        ZuUIP_TeamUI_Item* entry = ref.Get();
        if (!entry || !entry->p_Character()) continue;
        // Set before the suits test and apart from it. For a BOW item, a unit whose only top
        // mastery is BLADE gets the callback but no highlight.
        entry->onSelect = choose;
        if (suits(*entry->p_Character())) entry->OnTargetEffectObj(true, pf::Box());
    }
}

// Reached both from an entry's callback and from SELECT_TARGET_COMMAND, so the unit and the
// pending record are checked here and not by the callers.
void ZuUIP_TeamUI::OnSelectTarget(Unit character) {
    if (!character) {
        ZuLogger::LogError("ZuPvECharacter is null.");
        return;
    }
    if (!_useItemInfo || !_useItemInfo->p_FieldItem) return;
    // The target goes in before the copy below is taken, since that copy is what the event
    // carries.
    _useItemInfo->p_Target = character;
    const UseItemInfo use = *_useItemInfo;
    // The popup that asked decides who carries out the use. With POPUP_NONE or POPUP_FOUND no
    // event is sent, yet the choice ends all the same.
    if (_popupType == POPUP_SEARCH_USE) {
        ZuPvEScene::RegistEvent(TeamUIId::SEARCH_BAG_USE_ITEM, TeamUIObj::BATTLE_TEAM_INFO_UI, TeamUIObj::SEARCH_BAG_UI,
                                {pf::Box(use)});
    } else if (_popupType == POPUP_USE) {
        const ItemData* row = use.p_FieldItem->GetItemData();
        const TeamUITopType top = row ? row->GetTopCategory() : TeamUITopType::MISC;
        // Food and ammo are used up, the rest is equipped: a WEAPON row leads to
        // PREPARATION_EQUIP, an AMMO row to PREPARATION_USE. An item without a row counts as not
        // consumed.
        const bool consumed = row && (top == TeamUITopType::HEALTH_FOOD || top == TeamUITopType::STAMINA_FOOD ||
                                      row->itemType() == TeamUIItemType::AMMO);
        ZuPvEScene::RegistEvent(consumed ? TeamUIId::PREPARATION_USE : TeamUIId::PREPARATION_EQUIP,
                                TeamUIObj::PREPARATION_UI, TeamUIObj::PREPARATION_UI, {pf::Box(use)});
    }
    EndSelect();
}

void ZuUIP_TeamUI::OnCancelSelect() {
    pf::SceneObject* cancel = _onCancelSelectBtnObj.Get();
    // The visible button is the sign that a choice is running. Without this test a stray call
    // would reset an input state that belongs to something else.
    if (!cancel || !cancel->ActiveInHierarchy()) return;
    EndSelect();
}

// ---- what the HUD shows ----

void ZuUIP_TeamUI::ShowItemActionCostUI(std::int32_t characterID, std::int32_t remainCost) {
    if (ZuUIP_TeamUI_Item* entry = GetItem(static_cast<CharacterID>(characterID))) entry->ShowChangeActionCost(remainCost);
}

void ZuUIP_TeamUI::OnTeamItemTagetObj(bool isOn, const pf::Box& data) {
    for (const auto& [slot, ref] : characters)
        if (ZuUIP_TeamUI_Item* entry = ref.Get()) entry->OnTargetEffectObj(isOn, data);
}

// The shake depends on the entry: a critical hit on a unit without one returns early and does not
// shake the scene from here.
void ZuUIP_TeamUI::UpdateDamageUI(const ZuPvEDamageData& damage, float beforeHP, float curHP) {
    ZuUIP_TeamUI_Item* entry = EntryOf(damage.p_target());
    if (!entry) return;
    entry->SetDamageUI(damage, beforeHP, curHP);
    if (damage.p_isCriticalHit())
        ZuPvEScene::RegistEvent(TeamUIId::SCENE_UI_ACTION_SHAKE, TeamUIObj::BATTLE_TEAM_INFO_UI, TeamUIObj::SCENE_UI);
}

void ZuUIP_TeamUI::UpdateDeadUI(const ZuPvEDamageData& damage, float beforeHP) {
    if (ZuUIP_TeamUI_Item* entry = EntryOf(damage.p_target())) entry->SetDeadUI(damage, beforeHP);
}

void ZuUIP_TeamUI::UpdateNoramlAttackUI(const Unit& attacker) {
    if (ZuUIP_TeamUI_Item* entry = EntryOf(attacker)) entry->SetNormalAttackUI();
}

// Only the old value comes from the caller. The current one is read from the unit, which must
// therefore hold its new stamina before this is called.
void ZuUIP_TeamUI::UpdateStamina(const Unit& unit, float beforeStamina) {
    if (ZuUIP_TeamUI_Item* entry = EntryOf(unit))
        entry->Update_Stamina(beforeStamina, unit->p_CurStamina(), unit->p_MaxStamina);
}

void ZuUIP_TeamUI::UpdateActionCostUI(const Unit& unit, std::int32_t cost) {
    if (ZuUIP_TeamUI_Item* entry = EntryOf(unit)) entry->Update_ActionCost(cost);
}

void ZuUIP_TeamUI::AddEffect(const Unit& unit, Effect effect) {
    // A null effect, as from a parameter of the wrong type, is dropped here and never reaches the
    // entry.
    if (ZuUIP_TeamUI_Item* entry = EntryOf(unit); entry && effect) entry->AddEffect(std::move(effect));
}

void ZuUIP_TeamUI::UpdateEffect(const Unit& unit, Effect effect) {
    if (ZuUIP_TeamUI_Item* entry = EntryOf(unit)) entry->UpdateEffect(std::move(effect));
}

void ZuUIP_TeamUI::RemoveEffect(const Unit& unit, const Effect& effect) {
    if (ZuUIP_TeamUI_Item* entry = EntryOf(unit)) entry->RemoveEffect(effect);
}

void ZuUIP_TeamUI::UpdateEffectUI(const Unit& unit) {
    if (ZuUIP_TeamUI_Item* entry = EntryOf(unit)) entry->UpdateEffectUI();
}

void ZuUIP_TeamUI::RecoveryHP(const Unit& unit, float beforeHP, float curHP, float recoveryHP, bool isResurrection) {
    if (ZuUIP_TeamUI_Item* entry = EntryOf(unit)) entry->RecoveryHP(beforeHP, curHP, recoveryHP, isResurrection);
    // The sound is not tied to the entry and plays for a unit without one as well.
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_HP);
}

void ZuUIP_TeamUI::RecoveryStamina(const Unit& unit, float beforeStamina, float curStamina, float recoveryStamina) {
    if (ZuUIP_TeamUI_Item* entry = EntryOf(unit)) entry->RecoveryStamina(beforeStamina, curStamina, recoveryStamina);
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_STAMINA);
}

void ZuUIP_TeamUI::UpdateMastery(const Unit& unit) {
    if (ZuUIP_TeamUI_Item* entry = EntryOf(unit)) entry->UpdateMastery();
}

void ZuUIP_TeamUI::ChangeEquip(const Unit& unit) {
    if (ZuUIP_TeamUI_Item* entry = EntryOf(unit)) entry->UpdateStatus();
}

void ZuUIP_TeamUI::UpdateUI(const Unit& unit) {
    if (ZuUIP_TeamUI_Item* entry = EntryOf(unit)) entry->UpdateUI();
}

// ---- events ----

void ZuUIP_TeamUI::OnEvent(ZuEventMessage eventMessage) {
    // The event is handled before the save, so that what is written includes any change made by
    // the handler. The save follows each message, even one that is not known here.
    HandleEvent(eventMessage);
    if (ZuPvEGameManager* run = ZuPvEScene::p_sGameManager(); run && run->myTeam)
        ZuPvEGameManager::Save_UserTeam(*run->myTeam);
}

void ZuUIP_TeamUI::HandleEvent(const ZuEventMessage& m) {
    // A missing or wrongly typed number reads as 0, so the damage and recovery events still update
    // the entry.
    const auto floatAt = [&m](std::size_t i) {
        const float* value = TeamUIValue<float>(m, i);
        return value ? *value : 0.f;
    };
    // Read once for the many events that carry the unit first. It is null for those that start
    // with something else, and their cases do not use it.
    const Unit unit = TeamUIUnit(m);
    switch (static_cast<TeamUIId>(m.eventId)) {
    case TeamUIId::TEAM_UI_SHOW_DOWN_ACTION_COST: {
        const auto slot = TeamUINumber(m, 0);
        const auto remain = TeamUINumber(m, 1);
        if (slot && remain) ShowItemActionCostUI(*slot, *remain);
        return;
    }
    case TeamUIId::TEAM_UI_TARGET_ON: OnTeamItemTagetObj(true, m.param.empty() ? pf::Box() : m.param[0]); return;
    case TeamUIId::TEAM_UI_TARGET_OFF: OnTeamItemTagetObj(false, pf::Box()); return;
    case TeamUIId::SEARCH_UPDATE_MOVE: {
        const Search::SearchStaminaTable* before = TeamUIValue<Search::SearchStaminaTable>(m, 3);
        for (std::size_t i = 0; i < kTeamUISlots.size(); ++i) {
            // The entry follows from the unit's own slot and not from its place in the message, so
            // the units may come in any order and with gaps.
            const Unit moved = TeamUIUnit(m, i);
            if (!moved) continue;
            // The old stamina stays 0 when the message has no table at index 3.
            float stamina = 0.f;
            if (before) before->TryGetValue(moved->p_characterID, stamina);
            UpdateStamina(moved, stamina);
        }
        return;
    }
    case TeamUIId::BATTLE_UI_DAMAGE:
        if (const ZuPvEDamageData* hit = TeamUIValue<ZuPvEDamageData>(m, 0)) UpdateDamageUI(*hit, floatAt(1), floatAt(2));
        return;
    case TeamUIId::BATTLE_UI_DEAD:
        if (const ZuPvEDamageData* hit = TeamUIValue<ZuPvEDamageData>(m, 0)) UpdateDeadUI(*hit, floatAt(1));
        return;
    case TeamUIId::BATTLE_UI_NORAML_ATTACK: UpdateNoramlAttackUI(unit); return;
    case TeamUIId::BATTLE_UI_UPDATE_ACTION_COST:
        if (const auto cost = TeamUINumber(m, 1)) UpdateActionCostUI(unit, *cost);
        return;
    case TeamUIId::BATTLE_UI_ADD_EFFECT: AddEffect(unit, TeamUIObject<ZuPvESkillEffectBase>(m, 1)); return;
    case TeamUIId::BATTLE_UI_REMOVE_EFFECT: RemoveEffect(unit, TeamUIObject<ZuPvESkillEffectBase>(m, 1)); return;
    case TeamUIId::BATTLE_UI_UPDATE_EFFECT: UpdateEffect(unit, TeamUIObject<ZuPvESkillEffectBase>(m, 1)); return;
    case TeamUIId::BATTLE_UI_RECOVERY_HP: {
        const bool* resurrection = TeamUIValue<bool>(m, 4);
        RecoveryHP(unit, floatAt(1), floatAt(2), floatAt(3), resurrection && *resurrection);
        return;
    }
    case TeamUIId::BATTLE_UI_RECOVERY_STAMINA: RecoveryStamina(unit, floatAt(1), floatAt(2), floatAt(3)); return;
    // Ammo events share the mastery refresh; there is no separate ammo update on the entry.
    case TeamUIId::BATTLE_UI_UPDATE_MASTERY:
    case TeamUIId::BATTLE_UI_UPDATE_AMMO:
    case TeamUIId::BATTLE_UI_RECOVERY_AMMO: UpdateMastery(unit); return;
    case TeamUIId::BATTLE_UI_USE_ITEM: {
        const auto popup = TeamUINumber(m, 0);
        const FieldItem* item = TeamUIValue<FieldItem>(m, 1);
        // The shared pointer is kept in a local so that the item stays alive during the call. If
        // neither form is present, UseItem gets null and opens no choice.
        const std::shared_ptr<FieldItem> shared = TeamUIObject<FieldItem>(m, 1);
        UseItem(popup.value_or(POPUP_NONE), item ? item : shared.get());
        return;
    }
    case TeamUIId::BATTLE_UI_CHANGE_EQUIP:
        ChangeEquip(unit);
        // The bag is saved here in addition to the team, which OnEvent writes afterwards, so both
        // are stored after a change of equipment.
        if (ZuPvEGameManager* run = ZuPvEScene::p_sGameManager())
            ZuPvEGameManager::Save_Inventory(ZuPvEGameManager::KEY::Inventory_Bag, run->p_Bag);
        return;
    case TeamUIId::BATTLE_UI_UPDATE: UpdateUI(unit); return;
    case TeamUIId::BATTLE_UI_UPDATE_EFFECT_UI: UpdateEffectUI(unit); return;
    // The message carries only the team, so the panel's present kind is handed back in. A wrong or
    // missing team leaves the entries as they are.
    case TeamUIId::UPDATE_TEAM_INFO_UI: SetTeamInfo(TeamUIObject<ZuPvETeam>(m, 0), _uIType); return;
    case TeamUIId::SELECT_TARGET_COMMAND: OnSelectTarget(unit); return;
    default: Duskwarden::Event::LogNotDefinedEvent(m); return;
    }
}

} // namespace Duskwarden::PvE
