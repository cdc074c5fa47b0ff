#pragma once
// What the battle's key state machine asks of the controller of one input
// state.
#include "settings/input/IngameState.h"

class IKeyController {
public:
    virtual ~IKeyController() = default;
    // The state that should be current, judged from the panels that are open.
    virtual IngameState CheckState() = 0;
    virtual void EnterState() = 0;
    virtual void ExitState() = 0;
    // The state machine is going.
    virtual void Release() = 0;
    // One pass of the state's handlers.
    virtual void ProcessInput() = 0;
};
