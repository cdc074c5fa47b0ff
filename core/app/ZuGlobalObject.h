#pragma once
// The persistent host: survives every scene load, measures the real frame
// time, drives the UI manager and the tutorial manager once a frame, and
// runs the per-frame routines of managers that are not components.
//
// - Start: the first host registers itself and becomes persistent; a later
//   one, brought in by another scene, destroys its own scene object.
// - Update: p_deltaTime = real clock - last reading (the time scale does not
//   touch it), then ZuUIManager.Update, then the tutorial hook.
// - Losing focus runs the focus-lost hook (the server-time refresh flag).
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class ZuGlobalObject : public pf::ScriptBehaviour {
public:
    // The registered live host, or none.
    static ZuGlobalObject* Instance();
    // The registered host; when there is none, a new persistent object
    // "ZuGlobalObject" carrying one, registered at once.
    static ZuGlobalObject* EnsureHost();

    float p_deltaTime() const { return _deltaTime; }

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    inline static pf::Ref<ZuGlobalObject> _Instance;
    float _startTime = 0.0f;
    float _deltaTime = 0.0f;
};
