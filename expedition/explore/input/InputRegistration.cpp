/*
 * Connects the session to the input contexts through three hooks, so the session can create and
 * steer the controller while it handles it as a plain RunMachine.
 */
#include "expedition/explore/input/InputRegistration.h"

#include <memory>

#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/session/ExpeditionHooks.h"

namespace {
// Gives null for a machine of another type, and the state hooks then do nothing.
Duskwarden::PvE::ZuPvECommandController* AsCommandController(dw::ExpeditionHooks::RunMachine& machine) {
    return dynamic_cast<Duskwarden::PvE::ZuPvECommandController*>(&machine);
}
} // namespace

void RegisterInputContexts() {
    auto& hooks = dw::ExpeditionHooks::Get();
    hooks.commandControllerCreate = [] {
        auto controller = std::make_shared<Duskwarden::PvE::ZuPvECommandController>();
        // Initialize adds the states, so it must run before ResetState, which may enter Search at
        // once.
        controller->Initialize();
        controller->ResetState();
        return controller;
    };
    hooks.commandChangeState = [](dw::ExpeditionHooks::RunMachine& machine, std::int32_t state) {
        if (auto* controller = AsCommandController(machine))
            controller->ChangeState(static_cast<Duskwarden::PvE::ZuE_PVE_COMMAND_STATE>(state));
    };
    hooks.commandResetState = [](dw::ExpeditionHooks::RunMachine& machine) {
        if (auto* controller = AsCommandController(machine)) controller->ResetState();
    };
}
