#pragma once
// The side panel of the detail view that describes the followed player:
// profile and bars, six equipment and six inventory slots, the main skills
// (PlayerMainSkillUI) and the other status icons (SpectatorStatusIconPanel).
// The detail panel redraws it on every refresh and forwards the few
// released actions it reacts to (crafting, extra fight effects, area
// effects, skill changes).
//
// Decided:
// - Skills are rebuilt only when the followed player changes; later skill
//   changes arrive as hub events.
// - With no followed player the profile keeps its last content, every slot
//   is cleared and the wound icons stay.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace Duskwarden::Model {
enum class FightAddtionalEffect : std::int32_t;
}
namespace pf {
class ParticleSystem;
class Transform;
} // namespace pf
class PlayerSkillContext;
class SimpleEventEffectUI;
class SpectatePlayerEquipSlot;
class SpectatePlayerInventorySlot;
class SpectatePlayerProfile;
class SpectatorStatusIconPanel;
class Spectator_StatusIcon;

// The followed player's main skills: the class's own skills and its
// potential skill, one icon each, in the order of its running skills.
class PlayerMainSkillUI : public pf::ScriptBehaviour {
public:
    // `count` icons "Skill ({0})" under `root`, then this component.
    static void BuildTemplate(pf::SceneObject& root, int count);

    // Shows the skills; `callback` receives the ids shown.
    void Change(std::int32_t charClass, const std::vector<PlayerSkillContext*>& contexts,
                const std::function<void(const std::vector<std::int32_t>&)>& callback);
    // False when the skill is not shown here.
    bool UpdateSkillStatus(const PlayerSkillContext& context);
    Spectator_StatusIcon* Shown(std::int32_t skillId) const;

    std::vector<pf::Ref<Spectator_StatusIcon>> iconObjects;

protected:
    void Awake() override;

private:
    std::map<std::int32_t, pf::Ref<Spectator_StatusIcon>> skillInfos;
};

class Spectator_PlayerUI : public pf::ScriptBehaviour {
public:
    static constexpr int MAX_SLOT_COUNT = 6;

    // "Profile", "Skills", "StatusIcons", "Equip" and "Inven" (six
    // "Slot ({0})" each), the event tags "EventEffect" and the hidden
    // crafting highlight "MakeItemEffect" under `root`, then this component.
    static void BuildTemplate(pf::SceneObject& root);

    void UpdateUI();
    void ChangeSkill();
    void UpdateEquipment();
    void UpdateInventory();
    void ReceiveEventEffect(Duskwarden::Model::FightAddtionalEffect effect);
    void UpdateSkillStatus(std::int64_t userNum, PlayerSkillContext& ctx);
    void RemoveSkillStatus(std::int64_t userNum, std::int32_t skillId);
    void ChangeField(std::int32_t fieldType);
    void AddFieldSkill(std::int32_t skillId, float time);
    void RemoveFieldSkill(std::int32_t skillId);
    // Highlights the first inventory slot whose item code contains the code,
    // for an item of grade RARE or better.
    void ShowMakeItem(const std::string& itemCode);

    pf::Ref<PlayerMainSkillUI> skillUI;
    pf::Ref<SpectatePlayerProfile> profile;
    pf::Ref<SpectatorStatusIconPanel> statusIconPanel;
    pf::Ref<SimpleEventEffectUI> eventEffectUI;
    pf::Ref<pf::Transform> equipTrans;
    pf::Ref<pf::Transform> invenTrans;
    std::vector<pf::Ref<SpectatePlayerEquipSlot>> equipmentSlots;
    std::vector<pf::Ref<SpectatePlayerInventorySlot>> inventorySlots;
    std::int64_t currentTargetNum = 0;
    pf::Ref<pf::ParticleSystem> _makeItemEffect;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void PlayFollowedVoice();
};
