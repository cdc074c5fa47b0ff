#pragma once
// The battle scene's self effects: when a skill fires on the local player
// (the hub's OnSpecialtyLogEffect, for the cast-effect, standalone and
// no-damage cast kinds) its status visual plays for the skill's duration.
// One StatusEffectObject per UI skill id, made on first need by
// StatusEffectObjectFactory and kept for the scene. Everything is off while
// the player's in-battle effect setting ("Effect") is off.
#include <map>
#include <memory>
#include <optional>

#include "battle/presentation/skills/StatusEffectObject.h"
#include "battle/session/state/IngameEvent.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
}

class StatusSelfEffect : public pf::ScriptBehaviour {
public:
    StatusSelfEffect() = default;
    // A copy starts without objects or handlers: they belong to one scene.
    StatusSelfEffect(const StatusSelfEffect& other) : pf::ScriptBehaviour(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    // A skill the tables do not know is logged and shows nothing.
    void Play(int skillId, float duration, Duskwarden::Model::SkillLogNotiType kind);

    StatusEffectObject* Find(int uiSkillId) const;
    std::size_t Count() const { return effList.size(); }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::map<int, std::unique_ptr<StatusEffectObject>> effList;
    std::optional<dw::battle::SubscriptionToken> token_;
};
