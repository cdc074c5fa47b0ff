#pragma once
// The engine's root object in the story scene, "Kestrova<Runtime>". It is not
// kept across scene changes: unloading the story scene destroys it, and its
// destruction tears the engine down.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "story/engine/IEngineBehaviour.h"

namespace Kestrova {

class RuntimeBehaviour : public pf::ScriptBehaviour, public IEngineBehaviour {
public:
    static constexpr const char* ObjectName = "Kestrova<Runtime>";
    // A new root object carrying the behaviour, in the active scene.
    static RuntimeBehaviour* Create();

    pf::SceneObject* GetRootObject() override;
    void AddChildObject(pf::SceneObject* object) override;
    void Destroy() override;
    pf::RoutineHandle StartRoutine(pf::Routine routine) override;
    void StopRoutine(const pf::RoutineHandle& routine) override;

protected:
    void Update() override { OnBehaviourUpdate.Raise(); }
    void LateUpdate() override { OnBehaviourLateUpdate.Raise(); }
    void OnDestroy() override { OnBehaviourDestroy.Raise(); }

private:
    pf::Ref<pf::SceneObject> rootObject_;
};

} // namespace Kestrova
