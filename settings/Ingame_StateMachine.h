#pragma once
// The battle screen's key state machine: one key controller per input
// state, the state that is current, and the switch between them.
//
// Decided:
// - The layer runs only with the client option that asks for it
//   (SetDriven, the app's --battle-keys). Without it Init does nothing and
//   the machine never switches or reads a key, as the phone build has no
//   keys to bind.
// - Driven, Init (battle start, once the battle's panels exist) builds the
//   controllers of every state, the battle cursor and the key hints once per
//   machine; every frame's Update then asks the current controller (the
//   plain screen's before any is current) which state should be current,
//   switches to it when it has a controller (the key hints then show that
//   state's groups), and runs one pass of the current controller's handlers. The bindings are refreshed in the
//   engine's input phase, before any Update reads them.
// - The machine is a scene object: it goes with the battle scene, and each
//   controller's Release runs then.
#include <map>
#include <memory>

#include "core/app/SingletonComponent.h"
#include "settings/input/IKeyController.h"
#include "settings/input/IngameState.h"

class Ingame_StateMachine : public SingletonComponent<Ingame_StateMachine> {
public:
    // The client option.
    static void SetDriven(bool driven);
    static bool IsDriven();

    // Battle start. Driven and not yet built: the controllers, the cursor
    // and the key hints of the battle screen.
    void Init();

    // Nothing for a state without a controller; else the current one exits
    // and the state's enters (the same one too).
    void SetCurrentState(IngameState state);
    // Puts the controller under its state, replacing one that was there.
    void Register(IngameState state, std::unique_ptr<IKeyController> controller);
    IKeyController* ControllerOf(IngameState state) const;

    // One frame of the layer (what Update runs when driven).
    void Step();

    IngameState p_currentState() const { return currentState; }
    IKeyController* p_currentController() const { return currentController; }
    bool p_built() const { return built_; }

    void Update() override;
    void OnDestroy() override;

private:
    std::map<IngameState, std::unique_ptr<IKeyController>> entry;
    IngameState currentState = IngameState::NONE;
    IKeyController* currentController = nullptr;
    bool built_ = false;
};
