/*
 * Keeps one persistent host registered in _Instance and passes the engine's frame and focus
 * callbacks on to the UI manager and the tutorial and server roles. A host becomes registered
 * through EnsureHost or through its own Start, whichever runs first.
 */
#include "core/app/ZuGlobalObject.h"

#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/CoreTutorial.h"
#include "core/app/CoreServer.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

ZuGlobalObject* ZuGlobalObject::Instance() { return _Instance.Get(); }

ZuGlobalObject* ZuGlobalObject::EnsureHost() {
    if (_Instance) return _Instance.Get();
    pf::SceneObject* object = pf::SceneObject::Create("ZuGlobalObject");
    pf::DontDestroyOnLoad(object);
    ZuGlobalObject* host = object->AddComponent<ZuGlobalObject>();
    // Registered before Start can run on it, so Start finds itself in the slot and neither
    // registers again nor destroys the object.
    _Instance = pf::Ref<ZuGlobalObject>(host);
    return host;
}

void ZuGlobalObject::Start() {
    _startTime = pf::Time::RealtimeSinceStartup();
    if (!_Instance) {
        _Instance = pf::Ref<ZuGlobalObject>(this);
        pf::DontDestroyOnLoad(gameObject());
    } else if (_Instance.Raw() != this) {
        pf::Destroy(gameObject());
    }
}

void ZuGlobalObject::Update() {
    // _startTime holds the previous reading: 12.50 then 12.52 gives 0.02.
    _deltaTime = pf::Time::RealtimeSinceStartup() - _startTime;
    _startTime = pf::Time::RealtimeSinceStartup();
    ZuUIManager::Instance().Update();
    if (auto* tutorial = dw::RoleOf<dw::CoreTutorial>()) tutorial->Update();
}

void ZuGlobalObject::OnApplicationFocus(bool focused) {
    if (focused) return;
    if (auto* server = dw::RoleOf<dw::CoreServer>()) server->ApplicationFocusLost();
}

void ZuGlobalObject::OnDestroy() {
    // Only the registered host empties the slot, so a duplicate that Start destroys leaves the
    // live one registered.
    if (_Instance.Raw() == this && _Instance.LifeOf() == Life()) _Instance.Reset();
}
