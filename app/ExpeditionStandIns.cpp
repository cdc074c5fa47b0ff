#include "app/Registration.h"

#include <memory>
#include <string>
#include <utility>

#include "expedition/session/ExpeditionHooks.h"

namespace app {

namespace {

// A search state that only carries its key: what the search screen would do
// in it (walk, show a find, wait for the player) is the exploration's.
class KeyOnlySearchState : public Duskwarden::StateMachine::IState {
public:
    explicit KeyOnlySearchState(std::string key) : key_(std::move(key)) {}
    std::string StateKey() const override { return key_; }
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}

private:
    std::string key_;
};

constexpr const char* kSearchStateKeys[] = {"Ready2Action", "NothingHappens", "Searching",   "ItemFound",
                                            "EnemySpotted", "WaitForAction",  "SearchingEnd"};

} // namespace

// The expedition's exploration (its search controller and screens) is not
// built yet. Until its registration fills the slot, a run gets a search
// machine of the search's state keys without behaviour, so the scene's
// handlers and the continue change a state that a headless run can follow.
void RegisterExpeditionStandIns() {
    auto& hooks = dw::ExpeditionHooks::Get();
    if (hooks.searchControllerCreate) return;
    hooks.searchControllerCreate = [] {
        auto machine = std::make_shared<dw::ExpeditionHooks::RunMachine>();
        machine->Initialize();
        for (const char* key : kSearchStateKeys) machine->Add(std::make_shared<KeyOnlySearchState>(key));
        return machine;
    };
}

} // namespace app
