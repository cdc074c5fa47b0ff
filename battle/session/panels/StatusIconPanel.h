#pragma once
// The strip of small status icons on the battle HUD: one icon for each
// character skill of the local player (but the potential skill), each
// active item skill, each status effect, each area effect that touches the
// player, each wound, the rounds of a loaded ranged weapon and a warning
// for an almost broken weapon. The panel builds its icons from the session
// when it is created and then follows the session's event hub alone; it
// never asks the server.
//
// Decided:
// - Every icon is a copy of the template icon under the grid; a failed copy
//   gives no icon and no map entry, so the maps only ever point at live
//   icons. An icon destroyed by anything else is dropped from its map the
//   next time its entry is looked at.
// - The handlers are the panel's own: a handler of a panel that is gone is
//   never called (the hub holds the panel weakly), and removal takes them
//   off the hub they were subscribed on, whichever session is current.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ComponentInstance.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/lib/Color.h"

class CharacterSkillContext;
class IngameEventManager;
class ItemSkillContext;
class StatusEffectContext;
class StatusIcon;
class StatusIconGrid;
class StatusIconTooltip;
struct SkillData;
enum class ZuE_ATLAS_TYPE : std::int32_t;

namespace pf::ui {
class Atlas;
}

namespace Duskwarden::Model {
class FieldStatusSet;
struct Equipments;
struct FieldStatusNoti;
struct SkillStatus;
struct StatusEffect;
enum class WoundType : std::int32_t;
} // namespace Duskwarden::Model

class PanelStatusIcon : public ComponentInstance<PanelStatusIcon> {
public:
    using WoundType = Duskwarden::Model::WoundType;

    // The sorting groups: the strip reads from the lowest.
    enum class IconGroup : int {
        Passive = 0,      // passive character skills that are not perk skills
        Field = 1,        // field character skills
        Combat = 2,       // every other character skill
        Perk = 3,         // passive perk skills
        ItemSkill = 4,
        Projectile = 5,   // the rounds in hand
        StatusBuff = 6,   // status effects that are buffs
        Wound = 7,
        StatusEffect = 8, // other status effects
        EdibleStatus = 9, // recovery debuffs, and the almost-broken weapon
        FieldEffect = 10, // area effects
    };
    static constexpr int banpa = 300080; // the almost-broken weapon icon's id

    PanelStatusIcon() = default;
    PanelStatusIcon(const PanelStatusIcon& other);

    // The panel's object tree ("UI/PanelStatusIcon"): "Container/Grid",
    // "Container/ToolTip" and the hidden icon template "Template".
    static void BuildTemplate(pf::SceneObject& root);

    // Builds the icons from the session; a second call adds only what is
    // missing.
    void InitSkillContext();
    // Re-lays out the grid when it exists.
    void Reposition();
    // A character skill icon of that id exists and shows stacks above 0.
    bool IsAvailableStackDefaultSkills(int skillId);

    // ---- event handlers ----
    void SetStack(const SkillData& data, int stack, int maxStack);
    void StartDuration(const SkillData& data, int stack, float duration, float initialDuration);
    void StartCoolTime(const SkillData& data, float cooltime, float initialCooltime, int stack, int maxStack);
    void UpdateSkillStatus(CharacterSkillContext& context);
    void UpdateAppearance(CharacterSkillContext& context);
    void ItemSkillActivated(ItemSkillContext& context);
    void ItemSkillUpdated(ItemSkillContext& context);
    void ItemSkillDeactivated(ItemSkillContext& context);
    void StatusEffectActivated(StatusEffectContext& context);
    void StatusEffectUpdate(StatusEffectContext& context);
    void StatusEffectDeactivated(int skillId);
    void FieldControlActivated(const Duskwarden::Model::FieldStatusNoti& notice);
    void FieldControlDeactivated(const Duskwarden::Model::FieldStatusNoti* notice);
    void OnAddWound(WoundType type);
    void OnRemoveWound(WoundType type);
    void UpdateEquipments(const Duskwarden::Model::Equipments& equipments);
    void UpdateWeaponStatus(const Duskwarden::Model::Equipments& equipments);
    void ResetStatusIcons(const std::vector<Duskwarden::Model::SkillStatus>& skillStatuses,
                          const std::vector<Duskwarden::Model::StatusEffect>& statusEffects);

    // ---- what the strip holds (for the HUD and tests) ----
    StatusIcon* SkillIcon(int skillId);
    StatusIcon* ItemSkillIcon(int skillId);
    StatusIcon* StatusEffectIcon(int skillId);
    StatusIcon* FieldStatusIcon(int skillId);
    StatusIcon* WoundIcon(WoundType type);
    StatusIcon* EdibleIcon(int id);
    StatusIcon* ProjectileIcon();
    int ProjectileIconId() const { return projectileIconId; }
    // Every live icon in the grid's order.
    std::vector<StatusIcon*> Icons();
    StatusIconGrid* Grid() const { return grid.Get(); }
    StatusIconTooltip* Tooltip() const { return tooltip.Get(); }

protected:
    void _OnCreate() override;
    void _OnRemove() override;

private:
    using IconMap = std::map<int, pf::Ref<StatusIcon>>;

    // The four forms of a new icon; none when the copy failed.
    StatusIcon* CreateIcon(int spriteGroup, const std::string& spriteName, const std::string& name, int coolTime,
                           const std::string& desc, const std::string& descAdd, ZuE_ATLAS_TYPE atlas,
                           pf::Color frameColor, bool shown);
    StatusIcon* CreateIcon(CharacterSkillContext& context, IconGroup group);
    StatusIcon* CreateIcon(StatusEffectContext& context, IconGroup group);
    StatusIcon* CreateIcon(const Duskwarden::Model::FieldStatusSet& set, IconGroup group);
    // Copies the template under the grid and readies it; none on failure.
    StatusIcon* NewIcon(ZuE_ATLAS_TYPE atlas);
    int TakeIndex() { return iconIndex++; }
    // After a creation: re-lays out and places the tooltip.
    void Placed(StatusIcon* icon, bool shown);
    void RemoveIcon(StatusIcon* icon);
    pf::Routine DelayedReposition();
    void PlaceTooltip();
    void AddSkillIcon(CharacterSkillContext& context);
    // A new item skill icon, kept under the row's skill id.
    StatusIcon* CreateItemSkillIcon(const SkillData& row);
    void ApplyItemSkillState(StatusIcon& icon, ItemSkillContext& context, bool activation);
    IconGroup StatusEffectGroup(const SkillData& row) const;
    // The live icon of an entry; an entry whose icon is gone is dropped.
    static StatusIcon* Live(IconMap& map, int key);
    void Subscribe(IngameEventManager& hub);

    pf::Ref<pf::SceneObject> templateStatusIcon;
    pf::Ref<StatusIconGrid> grid;
    pf::Ref<StatusIconTooltip> tooltip;
    int iconIndex = 0;
    IconMap skills;
    IconMap itemSkills;
    int projectileIconId = 0;
    pf::Ref<StatusIcon> projectileIcon;
    IconMap wounds;
    IconMap statusEffects;
    IconMap edibleItems;
    IconMap fieldStatus;
    // The hub the handlers are on, kept so that removal takes them off it
    // even after its session has ended.
    std::shared_ptr<IngameEventManager> subscribedHub_;
};
