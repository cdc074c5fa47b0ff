#pragma once
// What the expedition session asks of the modules above it: the expedition
// battle, exploration and screens. Their operations are filled in by their own
// registration; an empty slot skips its step. The slots return to empty at every
// engine static reset.
#include <functional>
#include <memory>

#include "core/app/ZuStateMachine.h"

namespace dw {

struct ExpeditionHooks {
    static ExpeditionHooks& Get();

    // --- run manager's state machines (record) ---
    using RunMachine = Duskwarden::StateMachine::ZuStateMachine<Duskwarden::StateMachine::IState>;
    // new ZuSearchController(), then Initialize(): a run's search machine.
    std::function<std::shared_ptr<RunMachine>()> searchControllerCreate;
    // new ZuPvEBattleController(), then Initialize(): the battle machine.
    std::function<std::shared_ptr<RunMachine>()> battleControllerCreate;
    // new ZuPvECommandController(), then Initialize() and ResetState(): the
    // input-context machine.
    std::function<std::shared_ptr<RunMachine>()> commandControllerCreate;
};

} // namespace dw
