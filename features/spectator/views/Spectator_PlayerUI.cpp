/*
 * Builds the followed player's panel, finds its parts again by name, and fills them from the
 * spectator context. UpdateUI is the full redraw: a change of player clears the event tags,
 * rebuilds the skill icons and plays a voice line, and then stats, equipment and inventory are
 * refreshed in any case. Skills go to PlayerMainSkillUI first, which reports the ids it could
 * show, and that list goes on to the status-icon panel. Skill events between redraws take the same
 * route.
 */
#include "features/spectator/views/Spectator_PlayerUI.h"

#include <algorithm>
#include <string>

#include "core/config/ModelEnums.h"
#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "data/model/FightRecords.h"
#include "data/model/Inventory.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/SkillDB.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/model/PlayerSkillContext.h"
#include "features/spectator/model/SpectatorContext.h"
#include "features/spectator/model/SpectatorPlayerInformation.h"
#include "features/spectator/views/SimpleEventEffectUI.h"
#include "features/spectator/views/SpectatePlayerItemSlot.h"
#include "features/spectator/views/SpectatePlayerProfile.h"
#include "features/spectator/views/SpectatorStatusIconPanel.h"
#include "features/spectator/views/Spectator_StatusIcon.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Widget.h"

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;

namespace {
SpectatorPlayerInformation* Spectator_PlayerUIFollowed() {
    Spectator* spectator = Spectator::inst();
    return spectator ? spectator->context().current() : nullptr;
}

bool Spectator_PlayerUIIsFollowed(std::int64_t userNum) {
    Spectator* spectator = Spectator::inst();
    return spectator && spectator->context().IsTargetedPlayer(userNum);
}

// Keeps the order of the player's skill list, which decides the icon a skill gets in
// PlayerMainSkillUI::Change. The player still owns the contexts, so the pointers are gathered anew
// for each use and not stored.
std::vector<PlayerSkillContext*> Spectator_PlayerUIContexts(const SpectatorPlayerInformation& player) {
    std::vector<PlayerSkillContext*> contexts;
    for (const auto& context : player.skillContexts) contexts.push_back(context.get());
    return contexts;
}

// The slots the equipment row holds, by item type.
constexpr ItemType kSpectator_PlayerUIEquipSlots[Spectator_PlayerUI::MAX_SLOT_COUNT] = {
    ItemType::WEAPON, ItemType::HEAD_PROTECTOR, ItemType::CHEST_PROTECTOR,
    ItemType::ARM_PROTECTOR, ItemType::LEG_PROTECTOR, ItemType::TRINKET};
} // namespace

// ---- main skills ----

void PlayerMainSkillUI::BuildTemplate(pf::SceneObject& root, int count) {
    root.AddComponent<pf::ui::Widget>();
    for (int i = 0; i < count; ++i)
        Spectator_StatusIcon::BuildTemplate(*pf::CreateChild(root, pf::Format("Skill ({0})", i), pf::TemplateRoot::UI));
    root.AddComponent<PlayerMainSkillUI>();
}

// Child order is the order Change fills the icons in. A list that already has entries is kept, and
// children without a Spectator_StatusIcon are passed over.
void PlayerMainSkillUI::Awake() {
    if (!iconObjects.empty()) return;
    for (int i = 0; i < transform()->ChildCount(); ++i)
        if (auto* icon = transform()->GetChild(i)->gameObject()->GetComponent<Spectator_StatusIcon>())
            iconObjects.emplace_back(icon);
}

// Hands out icons from first to last to the contexts that belong here and hides the rest. With
// three icons and running skills A (class), B (neither class nor potential) and C (potential), A
// takes icon 0, C takes icon 1, icon 2 is hidden and the callback gets {A, C}.
void PlayerMainSkillUI::Change(std::int32_t charClass, const std::vector<PlayerSkillContext*>& contexts,
                               const std::function<void(const std::vector<std::int32_t>&)>& callback) {
    skillInfos.clear();
    const CharacterDB* characters = GameDB::character();
    const std::vector<const SkillData*> classSkills =
        characters ? characters->FindSkillData(charClass) : std::vector<const SkillData*>{};
    std::vector<std::int32_t> shown;
    std::size_t next = 0;
    for (PlayerSkillContext* context : contexts) {
        if (!context || context->data.id == 0) continue;
        const bool ofClass = std::any_of(classSkills.begin(), classSkills.end(), [context](const SkillData* row) {
            return row && row->id == context->skillId;
        });
        if (!ofClass && context->data.holder != Duskwarden::Model::SkillHolder::POTENTIAL) continue;
        while (next < iconObjects.size() && !iconObjects[next]) ++next;
        // Out of icons: the skill is dropped and its id stays out of the reported list, so the
        // receiver can tell it is not on display here.
        if (next >= iconObjects.size()) continue;
        Spectator_StatusIcon* icon = iconObjects[next++].Get();
        icon->gameObject()->SetActive(true);
        // Reset has to come before the status update: it drops the end callback and the span of
        // the skill this icon showed before, which could otherwise go on counting under the new
        // picture.
        icon->Reset();
        icon->Init(context->data);
        // Registered before UpdateSkillStatus, which finds the icon through this map and would
        // return false without the entry.
        skillInfos[context->skillId] = pf::Ref<Spectator_StatusIcon>(icon);
        UpdateSkillStatus(*context);
        shown.push_back(context->skillId);
    }
    for (; next < iconObjects.size(); ++next)
        if (iconObjects[next]) iconObjects[next]->gameObject()->SetActive(false);
    if (callback) callback(shown);
}

// A false result tells Spectator_PlayerUI to try the status-icon panel instead. A running duration
// wins over a cooldown: with duration 3 of 5 and cooltime 20 of 30 the icon counts down the 3
// seconds, and the cooldown appears on a later update that brings duration 0.
bool PlayerMainSkillUI::UpdateSkillStatus(const PlayerSkillContext& context) {
    Spectator_StatusIcon* icon = Shown(context.skillId);
    if (!icon) return false;
    // The stack takes the label when the count or its maximum is above zero, so 0 of 3 still reads
    // "0/3"; with both at zero the label is free for the seconds left.
    icon->SetStack(context.stackCount, context.maxStackCount, context.stackCount > 0 || context.maxStackCount > 0);
    if (context.duration > 0)
        icon->StartDuration(context.duration, context.initialDuration);
    else if (context.cooltime > 0)
        icon->StartCooltime(context.cooltime, context.initialCooltime);
    return true;
}

Spectator_StatusIcon* PlayerMainSkillUI::Shown(std::int32_t skillId) const {
    const auto found = skillInfos.find(skillId);
    return found == skillInfos.end() ? nullptr : found->second.Get();
}

// ---- the panel ----

void Spectator_PlayerUI::BuildTemplate(pf::SceneObject& root) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    root.AddComponent<pf::ui::Widget>();
    // Awake looks these children up by the same names, so a name changed here has to change there
    // too.
    SpectatePlayerProfile::BuildTemplate(*CreateChild(root, "Profile", TemplateRoot::UI));
    PlayerMainSkillUI::BuildTemplate(*CreateChild(root, "Skills", TemplateRoot::UI), 3);
    SpectatorStatusIconPanel::BuildTemplate(*CreateChild(root, "StatusIcons", TemplateRoot::UI));
    SimpleEventEffectUI::BuildTemplate(*CreateChild(root, "EventEffect", TemplateRoot::UI));
    pf::SceneObject* equip = CreateChild(root, "Equip", TemplateRoot::UI);
    pf::SceneObject* inven = CreateChild(root, "Inven", TemplateRoot::UI);
    for (int i = 0; i < MAX_SLOT_COUNT; ++i) {
        const std::string name = pf::Format("Slot ({0})", i);
        SpectatePlayerEquipSlot::BuildTemplate<SpectatePlayerEquipSlot>(*CreateChild(*equip, name, TemplateRoot::UI),
                                                                        kSpectator_PlayerUIEquipSlots[i]);
        SpectatePlayerEquipSlot::BuildTemplate<SpectatePlayerInventorySlot>(
            *CreateChild(*inven, name, TemplateRoot::UI), ItemType::NONE);
    }
    pf::SceneObject* highlight = CreateChild(root, "MakeItemEffect", TemplateRoot::UI);
    // One burst of light, gone with its particles.
    auto& burst = highlight->AddComponent<pf::ParticleSystem>()->Main();
    // Without looping the particles run out, which is what lets Update see IsAlive turn false and
    // hide the object.
    burst.loop = false;
    burst.duration = 1.f;
    burst.startLifetime = 1.f;
    highlight->SetActive(false);
    root.AddComponent<Spectator_PlayerUI>();
}

void Spectator_PlayerUI::Awake() {
    const auto part = [this](const char* path) -> pf::SceneObject* {
        pf::Transform* at = transform()->Find(path);
        return at ? at->gameObject() : nullptr;
    };
    if (pf::SceneObject* o = part("Profile"); o && !profile)
        profile = pf::Ref<SpectatePlayerProfile>(o->GetComponent<SpectatePlayerProfile>());
    if (pf::SceneObject* o = part("Skills"); o && !skillUI)
        skillUI = pf::Ref<PlayerMainSkillUI>(o->GetComponent<PlayerMainSkillUI>());
    if (pf::SceneObject* o = part("StatusIcons"); o && !statusIconPanel)
        statusIconPanel = pf::Ref<SpectatorStatusIconPanel>(o->GetComponent<SpectatorStatusIconPanel>());
    if (pf::SceneObject* o = part("EventEffect"); o && !eventEffectUI)
        eventEffectUI = pf::Ref<SimpleEventEffectUI>(o->GetComponent<SimpleEventEffectUI>());
    if (pf::SceneObject* o = part("Equip"); o && !equipTrans) equipTrans = pf::Ref<pf::Transform>(o->transform());
    if (pf::SceneObject* o = part("Inven"); o && !invenTrans) invenTrans = pf::Ref<pf::Transform>(o->transform());
    if (pf::SceneObject* o = part("MakeItemEffect"); o && !_makeItemEffect)
        _makeItemEffect = pf::Ref<pf::ParticleSystem>(o->GetComponent<pf::ParticleSystem>());
    equipmentSlots.clear();
    inventorySlots.clear();
    // Both lists get exactly MAX_SLOT_COUNT entries, with an empty reference where a slot is
    // missing, so index i keeps standing for "Slot (i)".
    for (int i = 0; i < MAX_SLOT_COUNT; ++i) {
        const std::string name = pf::Format("Slot ({0})", i);
        pf::Transform* e = equipTrans ? equipTrans->Find(name) : nullptr;
        equipmentSlots.emplace_back(e ? e->gameObject()->GetComponent<SpectatePlayerEquipSlot>() : nullptr);
        pf::Transform* v = invenTrans ? invenTrans->Find(name) : nullptr;
        inventorySlots.emplace_back(v ? v->gameObject()->GetComponent<SpectatePlayerInventorySlot>() : nullptr);
    }
    if (_makeItemEffect) _makeItemEffect->gameObject()->SetActive(false);
}

// Plays the line again when the panel is switched back on for the same player, a case UpdateUI
// passes over because currentTargetNum has not changed.
void Spectator_PlayerUI::OnEnable() { PlayFollowedVoice(); }

void Spectator_PlayerUI::Update() {
    if (_makeItemEffect && _makeItemEffect->gameObject()->ActiveSelf() && !_makeItemEffect->IsAlive())
        _makeItemEffect->gameObject()->SetActive(false);
}

void Spectator_PlayerUI::PlayFollowedVoice() {
    const SpectatorPlayerInformation* player = Spectator_PlayerUIFollowed();
    if (!player) return;
    ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, player->characterClass,
                                         player->isDead ? ZuE_CHARACTER_SITUATION::LOSE : ZuE_CHARACTER_SITUATION::START,
                                         player->voiceName, false);
}

void Spectator_PlayerUI::UpdateUI() {
    SpectatorPlayerInformation* player = Spectator_PlayerUIFollowed();
    // Following player 7, then nobody, then 7 again rebuilds nothing, because currentTargetNum
    // keeps its value while nobody is followed; going from 7 to 9 rebuilds the skills.
    if (player && player->userNum != currentTargetNum) {
        currentTargetNum = player->userNum;
        if (eventEffectUI) eventEffectUI->Clear();
        ChangeSkill();
        PlayFollowedVoice();
    }
    if (profile) profile->UpdateStat();
    UpdateEquipment();
    UpdateInventory();
    if (player && statusIconPanel) statusIconPanel->RemoveWound(player->wounds);
}

void Spectator_PlayerUI::ChangeSkill() {
    SpectatorPlayerInformation* player = Spectator_PlayerUIFollowed();
    if (!player || !skillUI) return;
    const std::vector<PlayerSkillContext*> contexts = Spectator_PlayerUIContexts(*player);
    const std::int64_t userNum = player->userNum;
    // The status-icon panel can be reset only once Change has settled which skills got an icon,
    // hence the callback. It runs before Change returns, and it looks the player up again by
    // number instead of capturing the pointer.
    skillUI->Change(player->characterClass, contexts, [this, userNum](const std::vector<std::int32_t>& shown) {
        Spectator* spectator = Spectator::inst();
        SpectatorPlayerInformation* followed = spectator ? spectator->context().GetPlayerInfo(userNum) : nullptr;
        if (!followed || !statusIconPanel) return;
        statusIconPanel->Reset(Spectator_PlayerUIContexts(*followed), shown, followed->wounds);
    });
}

// Goes slot by slot and takes the first item whose table row fits the slot's type, so items need
// not come in slot order. A slot with no fitting item is updated with null, which clears it.
void Spectator_PlayerUI::UpdateEquipment() {
    const SpectatorPlayerInformation* player = Spectator_PlayerUIFollowed();
    const bool equipped = player && player->equipments;
    const std::vector<const FieldItem*> items =
        equipped ? player->equipments->GetAllItems() : std::vector<const FieldItem*>{};
    for (const auto& slot : equipmentSlots) {
        if (!slot) continue;
        const auto match = std::find_if(items.begin(), items.end(), [&slot](const FieldItem* item) {
            const ItemData* row = item ? item->GetItemData() : nullptr;
            return row && slot->IsMatchedType(row->itemType());
        });
        slot->UpdateSlot(match == items.end() ? nullptr : *match);
    }
    if (equipped && statusIconPanel) statusIconPanel->UpdateWeaponStatus(*player->equipments);
}

// Fills the six slots by position, not by type: with four items slots 4 and 5 get null, and with
// eight items the last two are not shown.
void Spectator_PlayerUI::UpdateInventory() {
    const SpectatorPlayerInformation* player = Spectator_PlayerUIFollowed();
    const std::vector<const FieldItem*> items = player && player->inventory ? player->inventory->GetAllItems()
                                                                            : std::vector<const FieldItem*>{};
    for (std::size_t i = 0; i < inventorySlots.size(); ++i)
        if (inventorySlots[i]) inventorySlots[i]->UpdateSlot(i < items.size() ? items[i] : nullptr);
}

void Spectator_PlayerUI::ReceiveEventEffect(Duskwarden::Model::FightAddtionalEffect effect) {
    if (eventEffectUI) eventEffectUI->Push(effect);
    if (statusIconPanel)
        statusIconPanel->AddWound(Duskwarden::Model::FightAddtionalEffectExtension::GetWoundType(effect));
}

// Events for other players are dropped. A skill that has a main icon is updated there and is not
// passed on to the status-icon panel as well.
void Spectator_PlayerUI::UpdateSkillStatus(std::int64_t userNum, PlayerSkillContext& ctx) {
    if (!Spectator_PlayerUIIsFollowed(userNum)) return;
    if (skillUI && skillUI->UpdateSkillStatus(ctx)) return;
    if (statusIconPanel) statusIconPanel->UpdateSkillStatus(&ctx);
}

// Touches just the status-icon panel; a main skill keeps its icon until the next
// PlayerMainSkillUI::Change.
void Spectator_PlayerUI::RemoveSkillStatus(std::int64_t userNum, std::int32_t skillId) {
    if (!Spectator_PlayerUIIsFollowed(userNum)) return;
    if (statusIconPanel) statusIconPanel->DeleteSkillStatus(skillId);
}

void Spectator_PlayerUI::ChangeField(std::int32_t fieldType) {
    if (statusIconPanel) statusIconPanel->ChangeField(fieldType);
}

void Spectator_PlayerUI::AddFieldSkill(std::int32_t skillId, float time) {
    if (statusIconPanel) statusIconPanel->AddFieldSkill(skillId, time, time);
}

void Spectator_PlayerUI::RemoveFieldSkill(std::int32_t skillId) {
    if (statusIconPanel) statusIconPanel->RemoveFieldSkill(skillId);
}

// Searches the slots as UpdateInventory last filled them, so the inventory has to be redrawn first
// for a newly made item to be found.
void Spectator_PlayerUI::ShowMakeItem(const std::string& itemCode) {
    if (!_makeItemEffect) return;
    for (const auto& slot : inventorySlots) {
        if (!slot || slot->p_itemNum().find(itemCode) == std::string::npos) continue;
        const ItemData* row = slot->p_data();
        // The first slot whose code matches settles it: when that item has no row or lies below
        // RARE, the search stops and later slots are not tried.
        if (!row || row->itemGrade < ItemGrade::RARE) return;
        pf::SceneObject* highlight = _makeItemEffect->gameObject();
        highlight->SetActive(true);
        // One highlight object serves the whole row, so it moves under the slot found; zero offset
        // and unit scale place it there whatever it was attached to before.
        highlight->transform()->SetParent(slot->transform(), false);
        highlight->transform()->SetLocalPosition(pf::Vector3{0, 0, 0});
        highlight->transform()->SetLocalScale(pf::Vector3{1, 1, 1});
        _makeItemEffect->Play();
        return;
    }
}
