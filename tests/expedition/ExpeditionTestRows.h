#pragma once
// What several expedition suites build alike: a search machine that only
// knows the search's state keys. The district rows and the server's notes of
// "/labyrinth/" requests are the shared expedition loopback's.
#include <memory>
#include <string>
#include <utility>

#include "core/app/ZuStateMachine.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "tests/support/ExpeditionLoopback.h"

namespace dwtest {

// A search machine with the search's state keys and nothing in its states,
// so the handlers' state changes can be read back.
class SearchStatesStandIn : public Duskwarden::PvE::ZuPvEGameManager::RunMachine {
    struct Keyed : Duskwarden::StateMachine::IState {
        explicit Keyed(std::string key) : key(std::move(key)) {}
        std::string StateKey() const override { return key; }
        void Enter() override {}
        void Execute() override {}
        void Exit() override {}
        std::string key;
    };

public:
    SearchStatesStandIn() {
        Initialize();
        for (const char* key : {"Ready2Action", "Searching", "ItemFound", "NothingHappens", "EnemySpotted",
                                "WaitForAction", "SearchingEnd"})
            Add(std::make_shared<Keyed>(key));
    }
};

} // namespace dwtest
