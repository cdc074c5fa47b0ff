#pragma once
// The battle scene's area-effect visuals: the field skills whose state shows
// on the area they act on (the public field effects) play while the area
// status lasts, stop when it ends (an area status end names the skill, a
// status-effect end its UI skill id) and are hidden at once on the forced
// stop of every field effect (an area move, the status icons' reset, the
// defeat screen); the statuses the player's area holds when it is enabled
// show at once. One object per skill id, made on first need by
// FieldSkillEffectObjectFactory and kept for the scene. Everything is off
// while the player's in-battle effect setting ("Effect") is off.
#include <map>
#include <memory>
#include <vector>

#include "battle/presentation/skills/SkillEffectObject.h"
#include "battle/session/state/IngameEvent.h"
#include "platform/engine/ScriptBehaviour.h"

namespace Duskwarden::Model {
struct FieldStatusNoti;
}
namespace pf {
class SceneObject;
}

class FieldSkillEffect : public pf::ScriptBehaviour {
public:
    FieldSkillEffect() = default;
    // A copy starts without objects or handlers: they belong to one scene.
    FieldSkillEffect(const FieldSkillEffect& other) : pf::ScriptBehaviour(other) {}

    static void BuildTemplate(pf::SceneObject& root);
    static bool IsPublicFieldEffect(int skillId);

    // An area status starts: a public field effect plays.
    void Play(const Duskwarden::Model::FieldStatusNoti& notice);
    // An area status ends.
    void Stop(const Duskwarden::Model::FieldStatusNoti& notice);
    // A status effect ends: the object of its UI skill id stops.
    void Stop(int skillId);
    void ForceStop();

    SkillEffectObject* Find(int skillId) const;
    std::size_t Count() const { return effList.size(); }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void PlayEffect(int skillId);
    void StopEffect(int skillId);

    std::map<int, std::unique_ptr<SkillEffectObject>> effList;
    std::vector<dw::battle::SubscriptionToken> tokens_;
    bool subscribed_ = false;
};
