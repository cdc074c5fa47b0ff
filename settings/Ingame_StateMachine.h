#pragma once
// The battle's key-control state machine of the desktop build: which keys
// drive which battle screen. The phone build has no keys to bind, so its
// initialisation has nothing to set up.
#include "core/app/ZuSingleton.h"

class Ingame_StateMachine : public ZuSingleton<Ingame_StateMachine> {
public:
    void Init() {}

private:
    friend class ZuSingleton<Ingame_StateMachine>;
    Ingame_StateMachine() = default;
};
