#pragma once
// The base of game scripts: a Behaviour that hosts routines and delayed
// calls by name, and sends messages.
//
// - Routines and delayed calls run on the current engine's scheduler
//   (Engine::Routines()). They may start only while the object is active in
//   the hierarchy; deactivating the object or destroying the component ends
//   them (see Routine.h and DelayedCalls.h for the rules).
// - Delayed calls and messages find methods through the class's method
//   table (TypeRegistry.h); a class that is never registered has none.
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHost.h"

namespace pf {

class ScriptBehaviour : public Behaviour, public RoutineHost {
public:
    // --- RoutineHost ---
    bool CanRunRoutines() const override;
    const std::shared_ptr<LifeRecord>& HostLife() const override { return Life(); }
    Object* HostObject() override { return this; }

    // The first step runs inside this call. A failed start (inactive object)
    // is logged and gives "no handle".
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    // A routine method registered in the class's method table, started under
    // its own name (so StopRoutine(name) ends it). An unknown name, or an
    // argument that cannot reach the parameter, is logged and gives "no
    // handle"; so does a start on an inactive object.
    RoutineHandle StartRoutine(std::string_view methodName, const MessageArg& arg = {});
    void StopRoutine(const RoutineHandle& handle);
    // Every routine of this component started under `name`.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    void Invoke(std::string name, float delaySeconds);
    void InvokeRepeating(std::string name, float firstSeconds, float rateSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // Forwarded to the object (SceneObject.h).
    void SendMessage(std::string_view method, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    void BroadcastMessage(std::string_view method, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    void SendMessageUpwards(std::string_view method, const MessageArg& arg = {},
                            SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

protected:
    ScriptBehaviour() = default;
    ScriptBehaviour(const ScriptBehaviour& other) : Behaviour(other) {}
};

} // namespace pf
