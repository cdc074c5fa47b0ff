#pragma once
// The detail view's strip of status icons beside the followed player: the
// player's running skills and status effects (but those its main-skill
// display shows), its wounds, a warning for an almost broken weapon, and the
// area effects that run in its area. The followed player's panel tells it
// every change; it makes and destroys the icons and keeps them by kind.
//
// Decided:
// - Every icon is a copy of the template icon under the grid; a failed copy
//   makes no icon and no entry. Each creation and removal lays the grid out
//   two fixed steps later.
// - The area-effect icons are rebuilt from the stage's area-effect layer on
//   every area change, one frame after it.
// - A hidden strip reserves no layout (its routines would not run); it
//   reserves one when it is shown again.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "battle/session/panels/StatusIcon.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"

namespace Duskwarden::Model {
struct Equipments;
enum class WoundType : std::int32_t;
} // namespace Duskwarden::Model
class PlayerSkillContext;
class Spectator_StatusIcon;
struct OvikSprite;
struct SkillData;

// Orders the strip's icons by sorting group, then creation number.
class SpectateStatusIconGrid : public StatusIconGrid {
public:
    SpectateStatusIconGrid() = default;
    SpectateStatusIconGrid(const SpectateStatusIconGrid& other) = default;
    std::unique_ptr<pf::Component> CloneComponent() const override;

protected:
    void Sort(std::vector<pf::Transform*>& list) override;
};

class SpectatorStatusIconPanel : public pf::ScriptBehaviour {
public:
    using WoundType = Duskwarden::Model::WoundType;

    // The key and picture number of the almost-broken-weapon icon.
    static constexpr int banpa = 300080;
    // The area effects shown in their own group.
    static constexpr std::int32_t PUBLIC_FIELD_EFFECT_LIST[] = {13502, 13501, 13503, 13001, 13528};
    // The sorting groups used here.
    static constexpr int GROUP_ITEM = 0, GROUP_BUFF = 2, GROUP_WOUND = 3, GROUP_OTHER = 4, GROUP_RECOVERY = 5,
                         GROUP_PUBLIC_FIELD = 6;

    SpectatorStatusIconPanel() = default;
    SpectatorStatusIconPanel(const SpectatorStatusIconPanel& other) : pf::ScriptBehaviour(other) {}

    // The strip's parts under `root`: the grid "Grid" and the hidden icon
    // template "Template", then this component.
    static void BuildTemplate(pf::SceneObject& root);

    // Rebuilds the skill and wound icons of a newly followed player; skills
    // whose skill id is in `leaveOut` get none.
    void Reset(const std::vector<PlayerSkillContext*>& contexts, const std::vector<std::int32_t>& leaveOut,
               const std::vector<WoundType>& woundList);
    void Clear();
    void UpdateSkillStatus(const PlayerSkillContext* context);
    void DeleteSkillStatus(std::int32_t skillId);
    void AddWound(WoundType wound);
    // Removes the wound icons whose wound is not in `keep`.
    void RemoveWound(const std::vector<WoundType>& keep);
    void UpdateWeaponStatus(const Duskwarden::Model::Equipments& equipments);
    void Remove(int key, Spectator_StatusIcon* icon);
    void ChangeField(std::int32_t fieldType);
    void AddFieldSkill(std::int32_t skillId, float left, float full);
    void RemoveFieldSkill(std::int32_t statusId);
    Spectator_StatusIcon* CreateIcon(int group, pf::Color frameColor, const SkillData& row);
    Spectator_StatusIcon* CreateIcon(const OvikSprite& sprite, int group, pf::Color frameColor,
                                     const std::string& name, const std::string& desc);
    void RemoveIcon(Spectator_StatusIcon* icon);
    static int GetGroup(const SkillData& row);
    // Runs the action two fixed physics steps later.
    void ReserveJob(std::function<void()> action);

    pf::Ref<pf::SceneObject> templateIcon;
    pf::Ref<SpectateStatusIconGrid> grid;
    int iconIndex = 0;

    // ---- what the strip holds ----
    Spectator_StatusIcon* StatusIcon(int key) const;
    Spectator_StatusIcon* WoundIcon(WoundType wound) const;
    std::vector<Spectator_StatusIcon*> FieldIcons() const;
    // Every live icon in the grid's order.
    std::vector<Spectator_StatusIcon*> Icons() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    pf::Routine FieldIconRoutine(std::int32_t skillId, float left, float full);
    pf::Routine ReserveJobRoutine(std::function<void()> action);

    std::map<int, pf::Ref<Spectator_StatusIcon>> statuses;
    std::map<WoundType, pf::Ref<Spectator_StatusIcon>> wounds;
    std::vector<pf::Ref<Spectator_StatusIcon>> _felidSkill;
};
