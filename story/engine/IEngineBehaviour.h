#pragma once
// The engine's root object as the services see it: per-frame events, the
// object everything the engine makes is parented under, and a host for
// resumable routines. RuntimeBehaviour is the scene's one; tests may give
// their own.
#include "platform/engine/Routine.h"
#include "platform/lib/Event.h"

namespace pf {
class SceneObject;
}

namespace Kestrova {

class IEngineBehaviour {
public:
    virtual ~IEngineBehaviour() = default;

    pf::Event<> OnBehaviourUpdate;
    pf::Event<> OnBehaviourLateUpdate;
    pf::Event<> OnBehaviourDestroy;

    virtual pf::SceneObject* GetRootObject() = 0;
    // Parents the object under the root object; nothing for none.
    virtual void AddChildObject(pf::SceneObject* object) = 0;
    // Destroys the root object (which raises OnBehaviourDestroy) while it exists.
    virtual void Destroy() = 0;
    virtual pf::RoutineHandle StartRoutine(pf::Routine routine) = 0;
    virtual void StopRoutine(const pf::RoutineHandle& routine) = 0;
};

} // namespace Kestrova
