/*
 * Ties the engine to a scene object, passing its parenting, routine and destruction requests on to
 * the platform.
 */
#include "story/engine/RuntimeBehaviour.h"

#include "platform/engine/SceneObject.h"

namespace Kestrova {

RuntimeBehaviour* RuntimeBehaviour::Create() {
    pf::SceneObject* object = pf::SceneObject::Create(ObjectName);
    RuntimeBehaviour* behaviour = object->AddComponent<RuntimeBehaviour>();
    behaviour->rootObject_ = object;
    return behaviour;
}

pf::SceneObject* RuntimeBehaviour::GetRootObject() { return rootObject_.Get(); }

void RuntimeBehaviour::AddChildObject(pf::SceneObject* object) {
    if (!object || !rootObject_) return;
    object->SetParentObject(rootObject_.Get());
}

void RuntimeBehaviour::Destroy() {
    // When the object's own death raised OnBehaviourDestroy, Engine::Destroy calls back here, and
    // the dying object must not be destroyed again.
    if (IsDying() || !rootObject_ || rootObject_->IsDying()) return;
    pf::Destroy(rootObject_.Get());
}

pf::RoutineHandle RuntimeBehaviour::StartRoutine(pf::Routine routine) {
    // The base class is named because an unqualified call would choose this override and recurse.
    return pf::ScriptBehaviour::StartRoutine(std::move(routine));
}

void RuntimeBehaviour::StopRoutine(const pf::RoutineHandle& routine) { pf::ScriptBehaviour::StopRoutine(routine); }

} // namespace Kestrova
