/*
 * Owns the key controllers in a map and keeps a plain pointer to the current one, which is valid
 * only while its map entry stays. SetDriven has to come before Init, since an undriven Init builds
 * nothing and Update then has nothing to step.
 */
#include "settings/Ingame_StateMachine.h"

#include "settings/input/CommandOverlay.h"
#include "settings/input/KeyControllerSet.h"

namespace {
bool g_driven = false;
}

void Ingame_StateMachine::SetDriven(bool driven) { g_driven = driven; }
bool Ingame_StateMachine::IsDriven() { return g_driven; }

void Ingame_StateMachine::Init() {
    if (!g_driven || built_) return;
    // Set before the build, so an Init called from within it returns at once.
    built_ = true;
    BuildKeyLayer(*this);
}

void Ingame_StateMachine::SetCurrentState(IngameState state) {
    IKeyController* next = ControllerOf(state);
    if (!next) return;
    if (currentController) currentController->ExitState();
    currentState = state;
    // State and pointer change before EnterState, so a controller that asks the machine there sees
    // itself as current.
    currentController = next;
    currentController->EnterState();
}

void Ingame_StateMachine::Register(IngameState state, std::unique_ptr<IKeyController> controller) {
    IKeyController* replaced = ControllerOf(state);
    // The assignment below destroys the old controller, so a pointer to it is dropped first.
    if (replaced && replaced == currentController) {
        currentController = nullptr;
        currentState = IngameState::NONE;
    }
    entry[state] = std::move(controller);
}

IKeyController* Ingame_StateMachine::ControllerOf(IngameState state) const {
    auto it = entry.find(state);
    return it == entry.end() ? nullptr : it->second.get();
}

void Ingame_StateMachine::Step() {
    IKeyController* judge = currentController ? currentController : ControllerOf(IngameState::BASIC);
    if (!judge) return;
    const IngameState wanted = judge->CheckState();
    // With no current controller the switch is tried even when the wanted state equals
    // currentState.
    if (wanted != currentState || !currentController) {
        SetCurrentState(wanted);
        // The key hints follow the state the keys are in.
        if (CommandOverlay* overlay = CommandOverlay::Instance(); overlay && currentState == wanted)
            overlay->SelectInputType(currentState);
    }
    if (currentController) currentController->ProcessInput();
}

void Ingame_StateMachine::Update() {
    if (g_driven && built_) Step();
}

void Ingame_StateMachine::OnDestroy() {
    // Release runs while all controllers still exist in the map.
    for (auto& [state, controller] : entry)
        if (controller) controller->Release();
    currentController = nullptr;
    SingletonComponent<Ingame_StateMachine>::OnDestroy();
}
