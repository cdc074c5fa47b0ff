/*
 * Keeps a grid of small icons in step with the local player's battle state. Creation finds the
 * child objects, subscribes to the session's event hub and then replays the player's current state
 * through the same handlers that later serve live events. A handler looks its icon up by id
 * through Live, then either makes one from the template, updates it, or erases its map entry and
 * hands the icon to RemoveIcon. Timers run on the icons, and some of their end callbacks feed back
 * into the session, so handlers can be re-entered and erase map entries before they destroy icons.
 */
#include "battle/session/panels/StatusIconPanel.h"

#include <algorithm>
#include <utility>

#include "battle/presentation/EventEffect.h"
#include "battle/session/panels/StatusIcon.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/ItemSkillContext.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/Hooks.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationControl.h"
#include "core/text/LocalizationDB.h"
#include "data/model/BattleNotifications.h"
#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "data/records/ZuAtlasType.h"
#include "data/tables/ItemData.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Panel.h"

using namespace Duskwarden::Model;

namespace {

// Text keys rather than display text: UpdateWeaponStatus passes them to LocalizationDB::Dynamic.
// They hold non-ASCII characters, so saving the source in another encoding changes the key bytes
// and can make the lookup miss.
constexpr const char* kBanpaName = "Status_Effect/Name/반파";
constexpr const char* kBanpaDesc = "Status_Effect/Desc/반파";


} // namespace

// Hands only the base part to the copy. The panel's own members take their default initialisers,
// so a copy starts with empty maps, no child references and no hub, and relies on _OnCreate to
// fill them.
PanelStatusIcon::PanelStatusIcon(const PanelStatusIcon& other) : ComponentInstance<PanelStatusIcon>(other) {}

// ---- the template ----

void PanelStatusIcon::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    // The child names here and below are a contract with _OnCreate, which finds them by path
    // ("Container/Grid", "Container/ToolTip", "Template"). Renaming one on one side only leaves
    // that reference unset.
    pf::SceneObject* container = pf::CreateChild(root, "Container", pf::TemplateRoot::UI);
    auto* grid = pf::CreateChild(*container, "Grid", pf::TemplateRoot::UI)->AddComponent<StatusIconGrid>();
    grid->sorting = StatusIconGrid::Sorting::Custom;
    StatusIconTooltip::BuildTemplate(*pf::CreateChild(*container, "ToolTip", pf::TemplateRoot::UI));
    pf::SceneObject* icon = pf::CreateChild(root, "Template", pf::TemplateRoot::UI);
    StatusIcon::BuildTemplate(*icon);
    // The template stays inactive so that it does not show as an icon itself; NewIcon switches
    // each copy on again.
    icon->SetActive(false);
    root.AddComponent<PanelStatusIcon>();
}

// ---- creation and removal ----

void PanelStatusIcon::_OnCreate() {
    // Starts from an empty state. Clearing drops only the references and destroys no icon objects.
    // Setting projectileIconId to 0 makes the next UpdateEquipments build its icon afresh, since
    // that method compares against the stored id.
    skills.clear();
    itemSkills.clear();
    wounds.clear();
    statusEffects.clear();
    edibleItems.clear();
    fieldStatus.clear();
    projectileIconId = 0;
    projectileIcon.Reset();
    pf::Transform* root = gameObject()->transform();
    // A child that is not found is tolerated: without a grid or template NewIcon returns null and
    // no icon is made, and without a tooltip PlaceTooltip does nothing.
    if (pf::Transform* at = root->Find("Container/Grid")) grid = pf::Ref<StatusIconGrid>(at->gameObject()->GetComponent<StatusIconGrid>());
    if (pf::Transform* at = root->Find("Container/ToolTip"))
        tooltip = pf::Ref<StatusIconTooltip>(at->gameObject()->GetComponent<StatusIconTooltip>());
    if (pf::Transform* at = root->Find("Template")) templateStatusIcon = pf::Ref<pf::SceneObject>(at->gameObject());
    Ingame* session = Ingame::inst();
    // Leaving here comes before the subscription, so no hub is stored and a later _OnRemove has
    // nothing to undo.
    if (!session || !session->player) {
        ZuLogger::LogError("[PanelStatusIcon] no battle session: the strip stays empty");
        return;
    }
    subscribedHub_ = session->eventManager;
    // Must come before InitSkillContext: that method does not call FieldControlActivated itself
    // but announces the area effects on the hub, so their icons depend on the handlers being in
    // place.
    Subscribe(*subscribedHub_);
    InitSkillContext();
}

// Mirrors Subscribe: an event added there needs its line here too. One UnsubscribeAll per event is
// enough, even for OnEquipmentsUpdated, which carries two handlers. Resetting the pointer at the
// end gives up the panel's share of the hub and turns a second call into a no-op.
void PanelStatusIcon::_OnRemove() {
    if (!subscribedHub_) return;
    IngameEventManager& hub = *subscribedHub_;
    hub.OnUpdateSkillStack.UnsubscribeAll(this);
    hub.OnStartSkillDuration.UnsubscribeAll(this);
    hub.OnStartSkillCooltime.UnsubscribeAll(this);
    hub.OnUpdateSkillStatus.UnsubscribeAll(this);
    hub.OnUpdateSkillAppearance.UnsubscribeAll(this);
    hub.OnItemSkillActivated.UnsubscribeAll(this);
    hub.OnItemSkillUpdated.UnsubscribeAll(this);
    hub.OnItemSkillDeactivated.UnsubscribeAll(this);
    hub.OnStatusEffectActivated.UnsubscribeAll(this);
    hub.OnStatusEffectUpdated.UnsubscribeAll(this);
    hub.OnStatusEffectDeactivated.UnsubscribeAll(this);
    hub.OnFieldStatusActivated.UnsubscribeAll(this);
    hub.OnFieldStatusDeactivated.UnsubscribeAll(this);
    hub.OnAddWound.UnsubscribeAll(this);
    hub.OnRemoveWound.UnsubscribeAll(this);
    hub.OnEquipmentsUpdated.UnsubscribeAll(this);
    hub.OnResetStatus.UnsubscribeAll(this);
    subscribedHub_.reset();
}

// The lambdas capture the raw panel pointer and are registered under it as owner, which is the key
// _OnRemove uses to take them off again.
void PanelStatusIcon::Subscribe(IngameEventManager& hub) {
    hub.OnUpdateSkillStack.Subscribe(this, [this](const SkillData& d, int s, int m) { SetStack(d, s, m); });
    hub.OnStartSkillDuration.Subscribe(
        this, [this](const SkillData& d, int s, float t, float i) { StartDuration(d, s, t, i); });
    hub.OnStartSkillCooltime.Subscribe(
        this, [this](const SkillData& d, float t, float i, int s, int m) { StartCoolTime(d, t, i, s, m); });
    hub.OnUpdateSkillStatus.Subscribe(this, [this](CharacterSkillContext& c) { UpdateSkillStatus(c); });
    hub.OnUpdateSkillAppearance.Subscribe(this, [this](CharacterSkillContext& c) { UpdateAppearance(c); });
    hub.OnItemSkillActivated.Subscribe(this, [this](ItemSkillContext& c) { ItemSkillActivated(c); });
    hub.OnItemSkillUpdated.Subscribe(this, [this](ItemSkillContext& c) { ItemSkillUpdated(c); });
    hub.OnItemSkillDeactivated.Subscribe(this, [this](ItemSkillContext& c) { ItemSkillDeactivated(c); });
    hub.OnStatusEffectActivated.Subscribe(this, [this](StatusEffectContext& c) { StatusEffectActivated(c); });
    hub.OnStatusEffectUpdated.Subscribe(this, [this](StatusEffectContext& c) { StatusEffectUpdate(c); });
    hub.OnStatusEffectDeactivated.Subscribe(this, [this](int id) { StatusEffectDeactivated(id); });
    hub.OnFieldStatusActivated.Subscribe(this, [this](const FieldStatusNoti& n) { FieldControlActivated(n); });
    hub.OnFieldStatusDeactivated.Subscribe(this, [this](const FieldStatusNoti& n) { FieldControlDeactivated(&n); });
    hub.OnAddWound.Subscribe(this, [this](WoundType t) { OnAddWound(t); });
    hub.OnRemoveWound.Subscribe(this, [this](WoundType t) { OnRemoveWound(t); });
    hub.OnEquipmentsUpdated.Subscribe(this, [this](const Equipments& e) { UpdateEquipments(e); });
    // A second handler on the same event: the ammunition icon and the weapon warning are worked
    // out separately from the same equipment.
    hub.OnEquipmentsUpdated.Subscribe(this, [this](const Equipments& e) { UpdateWeaponStatus(e); });
    hub.OnResetStatus.Subscribe(this, [this](const std::vector<SkillStatus>& s, const std::vector<StatusEffect>& e) {
        ResetStatusIcons(s, e);
    });
}

// Replays the player's present state through the ordinary handlers. Those check for an existing
// icon first, which is what lets the method run twice without doubling the strip, though
// AddSkillIcon logs a warning for each skill already there.
void PanelStatusIcon::InitSkillContext() {
    Ingame* session = Ingame::inst();
    if (!session || !session->player) return;
    PlayerContext& player = *session->player;
    const int potential = player.fieldCharacter->potentialSkillId;
    for (const auto& context : player.characterSkillContextList) {
        // The potential skill gets no icon, so later stack, duration and cooldown events for its
        // id find no entry and are ignored.
        if (context->GetSkillId() == potential) continue;
        // The icon has to exist before the calls below, as SetStack and the timer methods only
        // look icons up and never create them.
        AddSkillIcon(*context);
        const SkillData& row = context->skillData;
        SetStack(row, context->stack, context->maxStack);
        // One state is applied, with a running duration ahead of a cooldown. With duration 3 and
        // cooltime 10 only the duration starts; with 0 and 10 the cooldown does; with both at 0
        // the enabled or disabled look is set instead.
        if (context->duration > 0)
            StartDuration(row, context->stack, context->duration, context->initialDuration);
        else if (context->cooltime > 0)
            StartCoolTime(row, context->cooltime, context->initialCooltime, context->stack, context->maxStack);
        else
            UpdateSkillStatus(*context);
    }
    for (const auto& context : player.itemSkillContextList) ItemSkillActivated(*context);
    UpdateEquipments(*player.equipments);
    UpdateWeaponStatus(*player.equipments);
    // OnAddWound also queues the injury banner, so wounds the player already has when the panel is
    // created announce themselves once as well.
    for (WoundType wound : player.woundTypes) OnAddWound(wound);
    for (const auto& context : player.effectContextList) StatusEffectActivated(*context);
    // A copy: a handler may change the player's list.
    const std::vector<FieldStatusSet> sets = player.fieldStatusSet;
    // Goes through the hub, so other listeners hear it too; the panel's icon is made by its own
    // FieldControlActivated handler.
    for (const FieldStatusSet& set : sets) session->eventManager->FieldStatusActivated(FieldStatusNoti(set));
}

void PanelStatusIcon::Reposition() {
    if (grid) grid->Reposition();
}

// Meant for ids that have an icon: a missing one is logged as an error as well as answered with
// false. The count is read from the icon, not from the skill context.
bool PanelStatusIcon::IsAvailableStackDefaultSkills(int skillId) {
    StatusIcon* icon = Live(skills, skillId);
    if (!icon) {
        ZuLogger::LogError("[PanelStatusIcon.IsAvailableStackDefaultSkills] ");
        return false;
    }
    return icon->stackCount > 0;
}

// ---- making and removing icons ----

StatusIcon* PanelStatusIcon::NewIcon(ZuE_ATLAS_TYPE atlas) {
    // Everything a usable icon needs is checked here, so the CreateIcon forms only have to pass a
    // null on to their callers.
    if (!templateStatusIcon || !grid) return nullptr;
    pf::SceneObject* copy = pf::Instantiate(templateStatusIcon.Get(), grid->gameObject());
    if (!copy) return nullptr;
    // The template is inactive, so its copy has to be switched on.
    copy->SetActive(true);
    StatusIcon* icon = copy->GetComponent<StatusIcon>();
    if (!icon) {
        // Without this a copy lacking the StatusIcon component would stay behind under the grid
        // with nothing referring to it.
        pf::DestroyImmediate(copy);
        return nullptr;
    }
    icon->Init();
    icon->InitAtlas(atlas);
    return icon;
}

// The grid is laid out first because PlaceTooltip reads the grid's top edge. An icon that should
// not show is only made transparent: it stays in the grid and its caller still stores it, so later
// events find it instead of making another.
void PanelStatusIcon::Placed(StatusIcon* icon, bool shown) {
    Reposition();
    PlaceTooltip();
    if (!shown) icon->SetAlpha(0);
}

StatusIcon* PanelStatusIcon::CreateIcon(int group, const std::string& spriteName, const std::string& name,
                                        int coolTime, const std::string& desc, const std::string& descAdd,
                                        ZuE_ATLAS_TYPE atlas, pf::Color frameColor, bool shown) {
    // The copy is made before TakeIndex runs, so a failed copy uses up no index. The index only
    // grows and is not reused after a removal, which keeps the creation order of icons
    // distinguishable.
    StatusIcon* icon = NewIcon(atlas);
    if (!icon) return nullptr;
    icon->SetData(spriteName, group, name, coolTime, desc, descAdd, frameColor, tooltip.Get(), TakeIndex());
    Placed(icon, shown);
    return icon;
}

StatusIcon* PanelStatusIcon::CreateIcon(CharacterSkillContext& context, IconGroup group) {
    StatusIcon* icon = NewIcon(context.skillData.GetAtlas());
    if (!icon) return nullptr;
    icon->SetData(context, static_cast<int>(group), tooltip.Get(), TakeIndex());
    Placed(icon, true);
    return icon;
}

StatusIcon* PanelStatusIcon::CreateIcon(StatusEffectContext& context, IconGroup group) {
    // The atlas comes from the effect's row; without a row the common status atlas stands in.
    StatusIcon* icon = NewIcon(context.data ? context.data->GetAtlas() : ZuE_ATLAS_TYPE::StatusIcons);
    if (!icon) return nullptr;
    icon->SetData(context, static_cast<int>(group), tooltip.Get(), TakeIndex());
    Placed(icon, context.isShowStatusIcon());
    return icon;
}

StatusIcon* PanelStatusIcon::CreateIcon(const FieldStatusSet& set, IconGroup group) {
    StatusIcon* icon = NewIcon(ZuE_ATLAS_TYPE::StatusIcons);
    if (!icon) return nullptr;
    icon->SetData(set, static_cast<int>(group), tooltip.Get(), TakeIndex());
    Placed(icon, set.IsShowSkillIcon());
    return icon;
}

// Does not touch the maps: the caller erases or clears the entry itself. The object is destroyed
// at once, so the pointer must not be used after this call, while the layout closes the gap later
// through DelayedReposition.
void PanelStatusIcon::RemoveIcon(StatusIcon* icon) {
    if (!icon) return;
    pf::DestroyImmediate(icon->gameObject());
    StartRoutine(DelayedReposition());
}

// Lets two fixed updates pass before laying out, so the gap stays for that long. Each removal
// starts its own routine; several in a row simply repeat the layout. The tooltip follows last, as
// its height depends on the new grid.
pf::Routine PanelStatusIcon::DelayedReposition() {
    co_await pf::WaitForFixedUpdate{};
    co_await pf::WaitForFixedUpdate{};
    Reposition();
    PlaceTooltip();
}

// Moves the tooltip only vertically, to the top of the grid; its x and z stay as they were.
void PanelStatusIcon::PlaceTooltip() {
    if (!tooltip || !grid) return;
    pf::Transform* at = tooltip->transform();
    pf::Vector3 position = at->LocalPosition();
    position.y = grid->GetTopPosition();
    at->SetLocalPosition(position);
}

// The common lookup for the maps. A null result means that the key is free, either because it was
// never there or because its icon had been destroyed and the stale entry was just erased. Since it
// can erase, do not call it on a map while iterating over that map.
StatusIcon* PanelStatusIcon::Live(IconMap& map, int key) {
    const auto found = map.find(key);
    if (found == map.end()) return nullptr;
    if (StatusIcon* icon = found->second.Get()) return icon;
    map.erase(found);
    return nullptr;
}

// ---- character skills ----

void PanelStatusIcon::AddSkillIcon(CharacterSkillContext& context) {
    const int id = context.GetSkillId();
    if (Live(skills, id)) {
        ZuLogger::LogWarning("[PanelStatusIcon] tried to create duplicated icon");
        return;
    }
    // Activation types other than Field and Passive stay in Combat. A passive skill splits
    // further: a perk skill goes to Perk (3), any other to Passive (0), which places them at
    // different ends of the character skill groups.
    IconGroup group = IconGroup::Combat;
    switch (context.GetActivateType()) {
    case SkillActivateType::Field: group = IconGroup::Field; break;
    case SkillActivateType::Passive: group = context.IsPerkSkill() ? IconGroup::Perk : IconGroup::Passive; break;
    default: break;
    }
    if (StatusIcon* icon = CreateIcon(context, group)) skills[id] = pf::Ref<StatusIcon>(icon);
}

// An id without an icon is ignored silently, as in the timer methods below; the potential skill is
// one such case.
void PanelStatusIcon::SetStack(const SkillData& data, int stack, int maxStack) {
    if (StatusIcon* icon = Live(skills, data.skillId)) icon->SetStack(stack, maxStack);
}

void PanelStatusIcon::StartDuration(const SkillData& data, int stack, float duration, float initialDuration) {
    StatusIcon* icon = Live(skills, data.skillId);
    if (!icon) return;
    // The count is shown if there are stacks or if the skill's type asks for it. Stack 0 with
    // StackAndDuration still shows the count, while stack 0 with another type leaves the display
    // as it is.
    if (stack > 0 || data.skillLogNotiType == SkillLogNotiType::StackAndDuration) icon->ShowStack();
    icon->StartDuration(duration, initialDuration);
}

void PanelStatusIcon::StartCoolTime(const SkillData& data, float cooltime, float initialCooltime, int /*stack*/,
                                    int /*maxStack*/) {
    StatusIcon* icon = Live(skills, data.skillId);
    if (!icon) return;
    // Only the notification type decides here. The stack values passed in are left out because the
    // count itself arrives through SetStack.
    if (data.skillLogNotiType == SkillLogNotiType::StackAndCooltime) icon->ShowStack();
    icon->StartCoolTime(cooltime, initialCooltime);
}

void PanelStatusIcon::UpdateSkillStatus(CharacterSkillContext& context) {
    StatusIcon* icon = Live(skills, context.GetSkillId());
    if (!icon) return;
    // A status other than Disable or Enable leaves the icon's look unchanged.
    if (context.skillStatus == ZuE_SkillStatus::Disable)
        icon->Disable();
    else if (context.skillStatus == ZuE_SkillStatus::Enable)
        icon->Enable();
}

void PanelStatusIcon::UpdateAppearance(CharacterSkillContext& context) {
    StatusIcon* icon = Live(skills, context.GetSkillId());
    // Unlike the handlers above, a missing icon is reported here as an error.
    if (!icon) {
        ZuLogger::SimpleTraceError("Invalid SkillId");
        return;
    }
    icon->SetAppearance(context);
}

// ---- item skills ----

void PanelStatusIcon::ItemSkillActivated(ItemSkillContext& context) {
    if (!context.data) {
        ZuLogger::LogWarning(pf::Format("[PanelStatusIcon.ItemSkillActivated] no skill row for {0}", context.skillId));
        return;
    }
    const SkillData& row = *context.data;
    // A repeated activation changes nothing on a live icon; new stacks or times for it come in
    // through ItemSkillUpdated.
    if (Live(itemSkills, row.skillId)) return;
    if (StatusIcon* icon = CreateItemSkillIcon(row)) ApplyItemSkillState(*icon, context, true);
}

void PanelStatusIcon::ItemSkillUpdated(ItemSkillContext& context) {
    if (!context.data) {
        ZuLogger::LogWarning(pf::Format("[PanelStatusIcon.ItemSkillUpdated] no skill row for {0}", context.skillId));
        return;
    }
    const SkillData& row = *context.data;
    StatusIcon* icon = Live(itemSkills, row.skillId);
    // An update can arrive with no live icon, for instance after the icon was destroyed elsewhere,
    // and then builds it again.
    if (!icon) icon = CreateItemSkillIcon(row);
    // Passing false selects the update rule for stacks in ApplyItemSkillState, under which a count
    // of 0 is shown.
    if (icon) ApplyItemSkillState(*icon, context, false);
}

StatusIcon* PanelStatusIcon::CreateItemSkillIcon(const SkillData& row) {
    StatusIcon* icon = CreateIcon(static_cast<int>(IconGroup::ItemSkill), row.GetIconSprite(), row.GetName(false),
                                  row.coolTime, row.GetDesc(false), row.GetDescAdd(false), ZuE_ATLAS_TYPE::StatusIcons,
                                  row.GetFrameColor(), true);
    if (icon) itemSkills[row.skillId] = pf::Ref<StatusIcon>(icon);
    return icon;
}

// Needs context.data to be set; both callers check it. Duration and cooldown are tested
// separately, so an item skill may start both timers.
void PanelStatusIcon::ApplyItemSkillState(StatusIcon& icon, ItemSkillContext& context, bool activation) {
    const SkillData& row = *context.data;
    const int id = row.skillId;
    if (context.initialDuration > 0) {
        // The flag and the id are copied out now because the callback runs when the timer ends, by
        // which time the context may no longer exist. For the same reason the session is looked up
        // again inside it.
        const bool disposable = context.disposable();
        // The remaining time comes from the context and the full length from the row: with 4 left
        // of a 10 long effect the icon gets (4, 10).
        icon.StartDuration(context.duration, static_cast<float>(row.duration), [disposable, id] {
            if (!disposable) return;
            Ingame* session = Ingame::inst();
            if (session && session->player) session->player->RemoveItemSkillContext(id);
        });
    }
    if (context.initialCooltime > 0) icon.StartCoolTime(context.cooltime, static_cast<float>(row.coolTime));
    // With a maximum the count is shown against it. Without one, a count of 0 stays hidden on
    // activation (0 >= 1 fails) but is shown on an update (0 >= 0 holds), so a count that has run
    // down to 0 remains visible. A negative count shows nothing, and -1 is passed in place of the
    // maximum.
    if (context.maxStackCount > 0) {
        icon.ShowStack();
        icon.SetStack(context.stackCount, context.maxStackCount);
    } else if (context.stackCount >= (activation ? 1 : 0)) {
        icon.ShowStack();
        icon.SetStack(context.stackCount, -1);
    }
}

void PanelStatusIcon::ItemSkillDeactivated(ItemSkillContext& context) {
    // The row's id is preferred because it is the key the icon was stored under; the context's own
    // id serves when there is no row.
    const int id = context.data ? context.data->skillId : context.skillId;
    StatusIcon* icon = Live(itemSkills, id);
    if (!icon) return;
    itemSkills.erase(id);
    RemoveIcon(icon);
}

// ---- status effects ----

PanelStatusIcon::IconGroup PanelStatusIcon::StatusEffectGroup(const SkillData& row) const {
    // The order matters: a row that counts both as a recovery debuff and as a buff lands in
    // EdibleStatus.
    if (row.IsRecoveryDeBuff()) return IconGroup::EdibleStatus;
    if (row.IsBuffEffect()) return IconGroup::StatusBuff;
    return IconGroup::StatusEffect;
}

void PanelStatusIcon::StatusEffectActivated(StatusEffectContext& context) {
    // A missing row and skill id 0 are both treated as unknown, so 0 never becomes a key in
    // statusEffects.
    if (!context.data || context.data->skillId == 0) {
        ZuLogger::LogWarning(pf::Format("[PanelStatusIcon.StatusEffectActivated] unknown status effect {0}",
                                        context.skillId));
        return;
    }
    const SkillData& row = *context.data;
    StatusIcon* icon = Live(statusEffects, row.skillId);
    // An effect that is activated again keeps its icon and only has its stacks and timer refreshed
    // below.
    if (!icon) {
        icon = CreateIcon(context, StatusEffectGroup(row));
        if (!icon) return;
        statusEffects[row.skillId] = pf::Ref<StatusIcon>(icon);
    }
    // A negative count leaves the stack display alone, and an effect with no duration left gets no
    // timer, so its icon stays until a deactivation event or a reset.
    if (context.stackCount >= 0) icon->SetStack(context.stackCount, context.maxStackCount);
    if (context.duration > 0) {
        icon->StartDuration(context.duration, static_cast<float>(row.duration));
        context.ReActivate();
    }
}

void PanelStatusIcon::StatusEffectUpdate(StatusEffectContext& context) {
    if (!context.data || context.data->skillId == 0 || !context.isShowStatusIcon()) return;
    const SkillData& row = *context.data;
    // Uses find instead of Live to tell two cases apart. No entry means that the effect was never
    // activated here, and the update is dropped with a trace. An entry whose icon is gone is
    // rebuilt in place; Live would have erased it and hidden the difference.
    const auto entry = statusEffects.find(row.skillId);
    if (entry == statusEffects.end()) {
        ZuLogger::LogTrace("PanelStatusIcon", "StatusEffectUpdate",
                           pf::Format("StatusEffects is not Contain :: {0}", row.skillId));
        return;
    }
    StatusIcon* icon = entry->second.Get();
    if (!icon) {
        icon = CreateIcon(context, StatusEffectGroup(row));
        if (!icon) {
            // Keeps the map free of entries without an icon when the rebuild fails.
            statusEffects.erase(entry);
            return;
        }
        entry->second = pf::Ref<StatusIcon>(icon);
    }
    icon->SetStack(context.stackCount, context.maxStackCount);
    if (context.duration > 0) icon->StartDuration(context.duration, static_cast<float>(row.duration));
}

void PanelStatusIcon::StatusEffectDeactivated(int skillId) {
    if (skillId == 0) return;
    StatusIcon* icon = Live(statusEffects, skillId);
    if (!icon) return;
    // The entry goes before the icon and before the player's context is removed, so a repeated
    // deactivation for the same id stops at Live. The context is only removed for effects that had
    // a live icon here.
    statusEffects.erase(skillId);
    RemoveIcon(icon);
    Ingame* session = Ingame::inst();
    if (session && session->player) session->player->RemoveEffectContext(skillId);
}

// ---- area effects ----

void PanelStatusIcon::FieldControlActivated(const FieldStatusNoti& notice) {
    if (!notice.fieldStatusSet) {
        ZuLogger::LogError("[PanelStatusIcon.FieldControlActivated] fieldStatusNoti.fieldStatusSet is Null");
        return;
    }
    const FieldStatusSet& set = *notice.fieldStatusSet;
    const int id = set.skillId;
    StatusIcon* icon = Live(fieldStatus, id);
    if (!icon) {
        icon = CreateIcon(set, IconGroup::FieldEffect);
        if (!icon) return;
        fieldStatus[id] = pf::Ref<StatusIcon>(icon);
    }
    // Runs for new and existing icons alike, so a repeated activation restarts the timer. A set
    // with duration 0 gets none and waits for a deactivation or a reset.
    if (set.duration > 0) {
        // A reference rather than the raw pointer, because the icon may be destroyed before or
        // during the callback; Get then gives null.
        pf::Ref<StatusIcon> self(icon);
        icon->StartDuration(set.duration, set.duration, [this, notice, id, self] {
            if (Ingame* session = Ingame::inst()) {
                session->eventManager->FieldStatusDeactivated(notice);
                session->eventManager->FieldEffectDeactivated(notice);
            }
            // The deactivation above may have removed it already.
            if (StatusIcon* still = self.Get()) {
                // The id may by now belong to a newer icon, so the entry is erased only if it
                // still points at this one.
                if (Live(fieldStatus, id) == still) fieldStatus.erase(id);
                RemoveIcon(still);
            }
        });
    }
}

void PanelStatusIcon::FieldControlDeactivated(const FieldStatusNoti* notice) {
    if (!notice) {
        ZuLogger::LogError("[PanelStatusIcon.FieldControlDeactivated] fielsStatusNoti is Null");
        return;
    }
    if (!notice->fieldStatusSet) {
        ZuLogger::LogError("[PanelStatusIcon.FieldControlDeactivated] fieldStatusNoti.fieldStatusSet is Null");
        return;
    }
    const int id = notice->fieldStatusSet->skillId;
    if (id == 0) return;
    StatusIcon* icon = Live(fieldStatus, id);
    if (!icon) return;
    fieldStatus.erase(id);
    RemoveIcon(icon);
}

// ---- wounds ----

void PanelStatusIcon::OnAddWound(WoundType type) {
    const int key = static_cast<int>(type);
    // A wound that already has an icon ends here, so it neither doubles the icon nor repeats the
    // banner.
    if (Live(wounds, key)) return;
    StatusIcon* icon = CreateIcon(static_cast<int>(IconGroup::Wound), WoundTypeExtension::GetIconSprite(type),
                                  WoundTypeExtension::GetName(type), 0, WoundTypeExtension::GetDesc(type), {},
                                  ZuE_ATLAS_TYPE::StatusIcons, SkillColorExtension::RED_COLOR, true);
    if (!icon) return;
    wounds[key] = pf::Ref<StatusIcon>(icon);
    // Reached only after a new icon was stored, so one new wound icon gives one banner.
    if (EventEffect* banners = EventEffect::inst()) banners->AddNewEventEffect(EventEffectType::INJURY);
}

void PanelStatusIcon::OnRemoveWound(WoundType type) {
    const int key = static_cast<int>(type);
    StatusIcon* icon = Live(wounds, key);
    if (!icon) return;
    wounds.erase(key);
    RemoveIcon(icon);
}

// ---- equipment ----

void PanelStatusIcon::UpdateEquipments(const Equipments& equipments) {
    // Turns the equipment into one icon id, where 0 means no icon. A bow with a quiver item gives
    // 100030, or 100040 at quantity 0; a gun with a magazine item gives 100010, or 100020 at 0; a
    // throwing weapon gives 100050 whatever the quantity.
    const ZuE_WEAPON_TYPE weaponType = equipments.GetEquipedWeaponType();
    const FieldItem* weapon = equipments.GetEquipItem(ItemType::WEAPON);
    // An empty slot or a missing weapon gives no row, which rules out the bow and gun cases below;
    // the throwing case does not look at the row.
    const ItemData* row = weapon && !weapon->IsEmpty() ? weapon->GetItemData() : nullptr;
    const int quantity = equipments.GetProjectileQuantity();
    int id = 0;
    if (weaponType == ZuE_WEAPON_TYPE::BOW && row && row->IsQuiverItem())
        id = quantity == 0 ? 100040 : 100030;
    else if (weaponType == ZuE_WEAPON_TYPE::GUN && row && row->IsMagazineItem())
        id = quantity == 0 ? 100020 : 100010;
    else if (weaponType == ZuE_WEAPON_TYPE::THROW)
        id = 100050;
    if (id == 0) {
        if (StatusIcon* old = projectileIcon.Get()) RemoveIcon(old);
        projectileIcon.Reset();
        // Forgetting the id makes the next equip build an icon even if it is the same weapon
        // again.
        projectileIconId = 0;
        return;
    }
    // Rebuilds only when the id changes, since the id fixes the sprite and texts. Going from 12
    // arrows to 11 keeps 100030 and just updates the count; going from 1 to 0 switches to 100040
    // and replaces the icon.
    if (id != projectileIconId) {
        projectileIconId = id;
        if (StatusIcon* old = projectileIcon.Get()) RemoveIcon(old);
        const std::string key = std::to_string(id);
        StatusIcon* icon = CreateIcon(
            static_cast<int>(IconGroup::Projectile), "S" + key,
            LocalizationControl::GetTextData(eTextPath_01::Concept, eTextPath_02::Status_Name, key), 0,
            LocalizationControl::GetTextData(eTextPath_01::Concept, eTextPath_02::Status_Desc, key), {},
            ZuE_ATLAS_TYPE::StatusIcons, SkillColorExtension::BLUE_COLOR, true);
        projectileIcon = pf::Ref<StatusIcon>(icon);
    }
    if (StatusIcon* icon = projectileIcon.Get()) icon->SetStack(quantity, 99999);
}

void PanelStatusIcon::UpdateWeaponStatus(const Equipments& equipments) {
    // Runs on each equipment update, so it acts only on a change: a warning already shown is kept,
    // and one that no longer applies is removed.
    if (equipments.IsWeaponAlmostBroken()) {
        if (Live(edibleItems, banpa)) return;
        StatusIcon* icon = CreateIcon(static_cast<int>(IconGroup::EdibleStatus), "S" + std::to_string(banpa),
                                      LocalizationDB::Dynamic(kBanpaName), 0, LocalizationDB::Dynamic(kBanpaDesc), {},
                                      ZuE_ATLAS_TYPE::StatusIcons, SkillColorExtension::RED_COLOR, true);
        if (icon) edibleItems[banpa] = pf::Ref<StatusIcon>(icon);
        return;
    }
    if (StatusIcon* icon = Live(edibleItems, banpa)) {
        edibleItems.erase(banpa);
        RemoveIcon(icon);
    }
}

// ---- a team revive ----

void PanelStatusIcon::ResetStatusIcons(const std::vector<SkillStatus>& skillStatuses,
                                       const std::vector<StatusEffect>& effects) {
    Ingame* session = Ingame::inst();
    PlayerContext* player = session ? session->player.get() : nullptr;
    if (!player) return;
    for (const SkillStatus& status : skillStatuses) {
        // Character skills are tried first. A status that matches no character skill is used only
        // if an item skill icon with that id is live; others are skipped.
        if (CharacterSkillContext* context = player->FindSkillContext(status.skillId))
            context->Update(status);
        else if (Live(itemSkills, status.skillId))
            player->UpdateItemSkillContext(status);
    }
    // The ids are copied because the deactivation below leads back to StatusEffectDeactivated,
    // which erases from statusEffects and would invalidate a running loop. With icons 7 and 9 and
    // a list holding only 7, effect 7 is updated and 9 is deactivated.
    std::vector<int> ids;
    for (const auto& [id, icon] : statusEffects) ids.push_back(id);
    for (int id : ids) {
        const auto kept = std::find_if(effects.begin(), effects.end(), [id](const StatusEffect& e) { return e.skillId == id; });
        if (kept != effects.end())
            player->UpdateEffectContext(*kept);
        else
            session->eventManager->StatusEffectDeactivated(id);
    }
    if (!fieldStatus.empty()) {
        // RemoveIcon leaves fieldStatus alone, so looping over the map directly works here. It is
        // cleared before the hub call below, so a deactivation handler finds no entry that points
        // at a destroyed icon.
        for (auto& [id, icon] : fieldStatus)
            if (StatusIcon* live = icon.Get()) RemoveIcon(live);
        fieldStatus.clear();
    }
    session->eventManager->FieldEffectForceDeactivated();
    // All wounds are dropped. The keys are copied first for the same reason as the effect ids:
    // OnRemoveWound erases from the map.
    std::vector<int> woundKeys;
    for (const auto& [key, icon] : wounds) woundKeys.push_back(key);
    for (int key : woundKeys) session->eventManager->RemoveWound(static_cast<WoundType>(key));
}

// ---- queries ----

StatusIcon* PanelStatusIcon::SkillIcon(int skillId) { return Live(skills, skillId); }
// The map queries go through Live, so even asking can erase a stale entry; that is why they are
// not const.
StatusIcon* PanelStatusIcon::ItemSkillIcon(int skillId) { return Live(itemSkills, skillId); }
StatusIcon* PanelStatusIcon::StatusEffectIcon(int skillId) { return Live(statusEffects, skillId); }
StatusIcon* PanelStatusIcon::FieldStatusIcon(int skillId) { return Live(fieldStatus, skillId); }
StatusIcon* PanelStatusIcon::WoundIcon(WoundType type) { return Live(wounds, static_cast<int>(type)); }
StatusIcon* PanelStatusIcon::EdibleIcon(int id) { return Live(edibleItems, id); }
StatusIcon* PanelStatusIcon::ProjectileIcon() { return projectileIcon.Get(); }

// Reads the grid's children, not the maps, so the order is the grid's own and icons made
// transparent by Placed are included. Children without a StatusIcon are skipped, and without a
// grid the list is empty.
std::vector<StatusIcon*> PanelStatusIcon::Icons() {
    std::vector<StatusIcon*> out;
    if (!grid) return out;
    for (pf::Transform* child : grid->GetChildList())
        if (StatusIcon* icon = child->gameObject()->GetComponent<StatusIcon>()) out.push_back(icon);
    return out;
}
