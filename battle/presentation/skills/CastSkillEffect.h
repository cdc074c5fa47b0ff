#pragma once
// The battle scene's cast-skill visuals: one CastSkillEffectObject per UI
// skill id, fed by the casting bar (start, end, stop), by hits of an
// enemy's cast skill and by the forced stop of every field effect (an area
// move, the status icons' reset, the defeat screen). Everything is off while
// the player's in-battle effect setting ("Effect") is off.
#include <map>
#include <memory>
#include <optional>

#include "battle/presentation/skills/CastSkillEffectObject.h"
#include "battle/session/state/IngameEvent.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
}

// The player's own skills with a presentation of their own get their
// object here; every other skill a plain one.
struct CastSkillEffectObjectFactory {
    static std::unique_ptr<CastSkillEffectObject> Create(pf::SceneObject& object, int skillId);
};

class CastSkillEffect : public pf::ScriptBehaviour {
public:
    CastSkillEffect() = default;
    // A copy starts without objects or handlers: they belong to one scene.
    CastSkillEffect(const CastSkillEffect& other) : pf::ScriptBehaviour(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    // Objects for the player's cast-effect skills and the cast-effect
    // skills of the known enemies' classes.
    void Initialize();
    void Damaged(int skillId);
    void PlayStart(int skillId);
    void PlayEnd(int skillId);
    void Stop(int skillId);
    void ForceStop();

    // The object of a UI skill id, or none.
    CastSkillEffectObject* Find(int uiSkillId) const;
    std::size_t Count() const { return effectList.size(); }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    CastSkillEffectObject* Add(int uiSkillId, std::unique_ptr<CastSkillEffectObject> made);
    CastSkillEffectObject* GetOrCreate(int uiSkillId);

    std::map<int, std::unique_ptr<CastSkillEffectObject>> effectList;
    bool subscribed_ = false;
    std::optional<dw::battle::SubscriptionToken> damagedToken_, forceStopToken_;
};
