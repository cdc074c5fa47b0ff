#pragma once
// The battle socket component, in the least form the scene flow needs: its
// static instance and DestroySocket. The connection itself comes with the
// match and battle connection subsystem.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class Ingame_Socket : public pf::ScriptBehaviour {
public:
    // The live battle socket, or none.
    static Ingame_Socket* instance() { return instance_.Get(); }

    void Awake() override;
    void OnDestroy() override;

    // Logs the object's name and the delay, then destroys the socket's
    // object after `delay` seconds.
    void DestroySocket(float delay);

private:
    inline static pf::Ref<Ingame_Socket> instance_;
};
