#pragma once
// A keyed state machine: states with an enter, execute and exit step, looked
// up by their key (compared exactly). The expedition's battle, command,
// search and computer-team controllers derive from it, call Initialize and
// then Add their states. Main thread only.
//
// ChangeState(next, force) refuses no state, and (unless forced) the state
// that is already current; otherwise it exits the current state, logs the
// key it left ("[ZuStateMachine] Exit [" + key + "]", empty when there was
// none), enters next and logs "[ZuStateMachine] Enter [" + key + "]". A
// forced change to the current state therefore exits and re-enters it.
// Misuse (no table, no state, a key twice, a key not found) is logged as an
// error and ignored. A step that raises reaches the caller.
//
// Decided: states are shared objects (std::shared_ptr): the controller that
// made them and the table both hold them, and CurrentState stays valid when
// Remove drops its key from the table.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "core/log/ZuLogger.h"

namespace Duskwarden::StateMachine {

class IState {
public:
    virtual ~IState() = default;
    virtual std::string StateKey() const = 0;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
};

template <class TState>
class ZuStateMachine {
    static_assert(std::is_base_of_v<IState, TState>, "ZuStateMachine needs a state type implementing IState");

public:
    using StatePtr = std::shared_ptr<TState>;
    using StateTable = std::unordered_map<std::string, StatePtr>;

    virtual ~ZuStateMachine() = default;

    // Key to state; none until Initialize runs.
    std::optional<StateTable> States;
    StatePtr CurrentState;

    std::string CurrentStateKey() const { return CurrentState ? CurrentState->StateKey() : std::string(); }

    // A new empty table.
    virtual void Initialize() { States.emplace(); }

    void Add(StatePtr state) {
        if (!States) {
            ZuLogger::LogError("[ZuStateMachine - AddState] States is null.");
            return;
        }
        if (!state) {
            ZuLogger::LogError("[ZuStateMachine - AddState] state is null.");
            return;
        }
        std::string key = state->StateKey();
        if (States->contains(key)) {
            ZuLogger::LogError("[ZuStateMachine - AddState] StateKey[" + key + "] is already contains.");
            return;
        }
        States->emplace(std::move(key), std::move(state));
    }

    StatePtr Find(const std::string& key) const {
        if (!States) {
            ZuLogger::LogError("[ZuStateMachine - Find] States is null.");
            return nullptr;
        }
        auto it = States->find(key);
        if (it == States->end()) {
            ZuLogger::LogError("[ZuStateMachine - Find] Failed to TryGetValue. stateKey[" + key + "]");
            return nullptr;
        }
        return it->second;
    }

    bool IsState(const std::string& stateKey) const { return CurrentState && CurrentState->StateKey() == stateKey; }

    bool ChangeState(const std::string& nextStateKey, bool force) { return ChangeState(Find(nextStateKey), force); }

    bool ChangeState(StatePtr next, bool force) {
        if (!next) return false;
        if (!force && CurrentState && CurrentState->StateKey() == next->StateKey()) return false;
        if (CurrentState) CurrentState->Exit();
        ZuLogger::Log("[ZuStateMachine] Exit [" + CurrentStateKey() + "]");
        CurrentState = std::move(next);
        CurrentState->Enter();
        ZuLogger::Log("[ZuStateMachine] Enter [" + CurrentStateKey() + "]");
        return true;
    }

    // The current state's Execute, when there is one.
    virtual void Execute() {
        if (CurrentState) CurrentState->Execute();
    }

    void Stop() {
        ZuLogger::Log("[ZuStateMachine] Stop [{0}]", CurrentStateKey());
        if (CurrentState) CurrentState->Exit();
        CurrentState.reset();
    }

    // The current state's key: exits it and clears the current state, keeping
    // it in the table. Any other key: drops it from the table.
    bool Remove(const std::string& stateKey) {
        if (CurrentState && CurrentState->StateKey() == stateKey) {
            CurrentState->Exit();
            CurrentState.reset();
            return true;
        }
        if (!States) {
            ZuLogger::LogError("[ZuStateMachine - RemoveState] States is null.");
            return false;
        }
        return States->erase(stateKey) > 0;
    }
};

} // namespace Duskwarden::StateMachine
