#pragma once
// The battle scene's area-effect visuals: the field skills whose state shows
// on the area they act on (the public field effects) play while the area
// status lasts, stop when it ends (an area status end names the skill, a
// status-effect end its UI skill id) and are hidden at once on the forced
// stop of every field effect (an area move, the status icons' reset, the
// defeat screen); the statuses the player's area holds when it is enabled
// show at once. One object per skill id, made by
// FieldSkillEffectObjectFactory when enabled (the player's own public field
// skills and those the known enemies' skills can cause) or on first need,
// and kept for the scene; one per wild-animal debuff that hits the player,
// left alone by the forced stop. Everything is off while the player's
// in-battle effect setting ("Effect") is off.
//
// Decided: the handlers are subscribed once however often the component is
// enabled, so a disable and enable do not double every play and stop.
#include <map>
#include <memory>
#include <vector>

#include "battle/presentation/skills/SkillEffectObject.h"
#include "battle/session/state/IngameEvent.h"
#include "data/model/WorldRecords.h"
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
    // A wild animal's skill hit the player; NONE shows nothing.
    void Play(Duskwarden::Model::MonsterDebuffResult::MonsterDebuff debuff);

    SkillEffectObject* Find(int skillId) const;
    SkillEffectObject* Find(Duskwarden::Model::MonsterDebuffResult::MonsterDebuff debuff) const;
    std::size_t Count() const { return effList.size(); }
    std::size_t MonsterCount() const { return mobEffectList.size(); }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Makes the objects of the player's own public field skills and of the
    // public field effects the known enemies' skills can cause.
    void Initialize();
    void Add(int skillId);
    void PlayEffect(int skillId);
    void StopEffect(int skillId);

    std::map<int, std::unique_ptr<SkillEffectObject>> effList;
    std::map<Duskwarden::Model::MonsterDebuffResult::MonsterDebuff, std::unique_ptr<SkillEffectObject>> mobEffectList;
    std::vector<dw::battle::SubscriptionToken> tokens_;
    bool subscribed_ = false;
};
