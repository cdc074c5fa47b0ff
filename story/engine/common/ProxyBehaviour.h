#pragma once
// Lends a scene object's life to a plain object that is not a component (an
// actor, the camera service): its events follow the component's engine calls,
// and tweeners hosted on it stop when the object is deactivated or destroyed.
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Event.h"

namespace Kestrova {

class ProxyBehaviour : public pf::ScriptBehaviour {
public:
    pf::Event<> OnBehaviourCreate;
    pf::Event<> OnBehaviourEnable;
    pf::Event<> OnBehaviourStart;
    pf::Event<> OnBehaviourUpdate;
    pf::Event<> OnBehaviourDisable;
    pf::Event<> OnBehaviourDestroy;

protected:
    void Awake() override { OnBehaviourCreate.Raise(); }
    void OnEnable() override { OnBehaviourEnable.Raise(); }
    void Start() override { OnBehaviourStart.Raise(); }
    void Update() override { OnBehaviourUpdate.Raise(); }
    void OnDisable() override { OnBehaviourDisable.Raise(); }
    void OnDestroy() override { OnBehaviourDestroy.Raise(); }
};

} // namespace Kestrova
