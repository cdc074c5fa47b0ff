/*
 * Hands a script's routines and delayed calls to the engine's scheduler, passing the component
 * itself as the host or owner. Starting and scheduling go through Engine::Require(), while
 * stopping, cancelling and querying test Engine::Current() and do nothing, or answer false, when
 * there is no engine. Messages bypass the scheduler and go to the scene object the component sits
 * on.
 */
#include "platform/engine/ScriptBehaviour.h"

#include "platform/engine/DelayedCalls.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace pf {

// The component's own enabled flag is not consulted, so a disabled script on an active object
// still qualifies. The gameObject() test must come before the dereference.
bool ScriptBehaviour::CanRunRoutines() const {
    return !IsDestroyed() && gameObject() && gameObject()->ActiveInHierarchy();
}

RoutineHandle ScriptBehaviour::StartRoutine(Routine routine, std::string name) {
    return Engine::Require().Routines().Start(*this, std::move(routine), std::move(name));
}

RoutineHandle ScriptBehaviour::StartRoutine(std::string_view methodName, const MessageArg& arg) {
    Engine& engine = Engine::Require();
    const NamedRoutine* method = FindNamedRoutine(*this, methodName);
    if (!method) {
        LogError("Coroutine '" + std::string(methodName) + "' couldn't be started: " + TypeName() +
                 " has no routine method of that name");
        return {};
    }
    Routine routine;
    // Both converting the argument and making the routine may throw. A std::exception is logged
    // under the type and method name and ends as an empty handle; anything else reaches the
    // caller.
    try {
        routine = method->make(*this, ArgumentFor(method->parameter, arg, methodName, *this));
    } catch (const std::exception& e) {
        LogException(e, TypeName() + ".StartRoutine(" + std::string(methodName) + ")");
        return {};
    }
    // The method name goes along as the routine's name, which is what StopRoutine(name) matches
    // on.
    return engine.Routines().Start(*this, std::move(routine), std::string(methodName));
}

void ScriptBehaviour::StopRoutine(const RoutineHandle& handle) {
    if (Engine* e = Engine::Current()) e->Routines().Stop(handle);
}

void ScriptBehaviour::StopRoutine(std::string_view name) {
    if (Engine* e = Engine::Current()) e->Routines().Stop(*this, name);
}

void ScriptBehaviour::StopAllRoutines() {
    if (Engine* e = Engine::Current()) e->Routines().StopAll(*this);
}

void ScriptBehaviour::Invoke(std::string name, float delaySeconds) {
    Engine::Require().Routines().Delayed().Invoke(*this, std::move(name), delaySeconds);
}

void ScriptBehaviour::InvokeRepeating(std::string name, float firstSeconds, float rateSeconds) {
    Engine::Require().Routines().Delayed().InvokeRepeating(*this, std::move(name), firstSeconds, rateSeconds);
}

void ScriptBehaviour::CancelInvoke() {
    if (Engine* e = Engine::Current()) e->Routines().Delayed().CancelInvoke(*this);
}

void ScriptBehaviour::CancelInvoke(std::string_view name) {
    if (Engine* e = Engine::Current()) e->Routines().Delayed().CancelInvoke(*this, name);
}

bool ScriptBehaviour::IsInvoking() const {
    Engine* e = Engine::Current();
    return e && e->Routines().Delayed().IsInvoking(*this);
}

bool ScriptBehaviour::IsInvoking(std::string_view name) const {
    Engine* e = Engine::Current();
    return e && e->Routines().Delayed().IsInvoking(*this, name);
}

void ScriptBehaviour::SendMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
    // Without an object the message is dropped silently, whatever the options say.
    if (gameObject()) gameObject()->SendMessage(method, arg, options);
}

void ScriptBehaviour::BroadcastMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
    if (gameObject()) gameObject()->BroadcastMessage(method, arg, options);
}

void ScriptBehaviour::SendMessageUpwards(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
    if (gameObject()) gameObject()->SendMessageUpwards(method, arg, options);
}

} // namespace pf
