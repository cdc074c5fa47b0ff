#pragma once
// The clock and referee of a district's walk: a step lasts a fixed time and
// costs every living unit of the party stamina, then yields a find, nothing
// or the end of the district; between steps the party rests. The run manager
// owns the machine (made by Create when a run starts),
// runs its current state once a frame and changes it by key; the states read
// and change the run (ZuPvEScene::p_sGameManager()) and talk to the scene, the
// screens and the radar only by posting on the scene's bus, so what they ask
// takes effect at the next fixed-step dispatch.
//
// What the states post (sender SEARCH_CONTROLLER) and how it is boxed:
// - UPDATE_SCENE_UI to SCENE_UI: [state key (std::string)]; ItemFound adds
//   [the found items (std::shared_ptr<std::vector<FieldItem>>, shared)].
// - SEARCH_SEARCHING_START and SEARCH_EXIT_SEARCHING to SCENE: no parameters.
// - SEARCH_SEARCHING_END to SCENE: [next key (std::string)].
// - SEARCH_UPDATE_MOVE to SEARCH_RADAR_UI: no parameters (one metre walked).
// - SEARCH_CHANGE_STATE_READY2ACTION to SCENE: no parameters.
// - BATTLE_UI_DAMAGE to BATTLE_TEAM_INFO_UI: [ZuPvEDamageData (by value), HP
//   before (float), HP after (float)], one per exhausted unit.
// - SEARCH_UPDATE_MOVE to BATTLE_TEAM_INFO_UI: [unit of FIRST, SECOND, THIRD
//   (std::shared_ptr<ZuPvECharacter>, an empty box for an empty slot),
//   stamina before (SearchStaminaTable, by value)].
//
// Decided:
// - Step, rest and their thresholds are measured on the engine's monotonic
//   real clock (pf::Time::RealtimeSinceStartup): a device clock set back, or a
//   change of daylight saving time, must not freeze a step or a rest, and the
//   game's time scale does not stretch them.
// - A step is charged whenever "Searching" is left, whatever comes next: the
//   party walked that metre even when a battle or an ally cut the step short.
#include <cstdint>
#include <string>

#include "core/app/ZuStateMachine.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/lib/OrderedMap.h"

namespace Duskwarden::PvE {
class ZuPvEGameManager;
}

namespace Duskwarden::PvE::Search {

// Stamina of each living unit before the step, by slot, in team order.
using SearchStaminaTable = pf::OrderedMap<ZuPvETeam::CharacterID, float>;

class ZuSearchController : public Duskwarden::StateMachine::ZuStateMachine<Duskwarden::StateMachine::IState> {
public:
    // A new key table with one instance of each state, in the order
    // Ready2Action, Searching, EnemySpotted, ItemFound, NothingHappens,
    // SearchingEnd, WaitForAction.
    void Initialize() override;
    // A run's search machine, initialised.
    static std::shared_ptr<ZuSearchController> Create();
};

// The base of the search states.
class ASearchState : public Duskwarden::StateMachine::IState {
public:
    // StateKey stays pure: every state names itself, so a state without a
    // key cannot be made at all.
    // Announces the state to the screen root: UPDATE_SCENE_UI with the key.
    void Enter() override;
    void Execute() override {}
    void Exit() override {}

protected:
    // The running run, or none outside an expedition scene: every state
    // then does nothing beyond its announcement.
    static ZuPvEGameManager* Run();
    // Seconds on the engine's monotonic real clock.
    static double Now();
};

// The party stands still and rests: after 1 s the pause counts as a rest
// (p_IsResting), and from 1.5 s on the noise eases once every half second.
class Ready2Action : public ASearchState {
public:
    static constexpr const char* KEY = "Ready2Action";
    // A pause this long counts as a rest.
    static constexpr double kRestAfterSeconds = 1.0;
    // A rest tick lowers the noise once this long has passed since the last.
    static constexpr double kRestTickSeconds = 0.5;

    std::string StateKey() const override { return KEY; }
    void Enter() override;
    void Execute() override;
    // A pause shorter than kRestAfterSeconds clears p_IsResting; a longer one
    // leaves it set for the next step's noise.
    void Exit() override;

    double startTime = 0;
    double restTime = 0; // the last rest tick; entry plus kRestAfterSeconds at entry
};

// One step of one metre: p_searchingTime seconds, then the step's result is
// posted to the scene every frame until the scene changes the state.
class Searching : public ASearchState {
public:
    static constexpr const char* KEY = "Searching";

    std::string StateKey() const override { return KEY; }
    void Enter() override;
    void Execute() override;
    // Charges the step (stamina, or exhaustion damage that never takes the
    // last HP) and reports it to the party panel.
    void Exit() override;

    double startTime = 0;
    bool isEnd = false; // the step reached the end of the track and the end was posted
};

// A battle is starting: the search stops and the pending battle flag is
// cleared.
class EnemySpotted : public ASearchState {
public:
    static constexpr const char* KEY = "EnemySpotted";

    std::string StateKey() const override { return KEY; }
    void Enter() override;
};

// The step found something: one or two items in Normal, two or three in
// Fast, drawn from the district's remaining drops and offered to the screen
// root; without drops the find turns into NothingHappens.
class ItemFound : public ASearchState {
public:
    static constexpr const char* KEY = "ItemFound";

    std::string StateKey() const override { return KEY; }
    void Enter() override;
};

// The step found nothing: the search goes back to Ready2Action at once.
class NothingHappens : public ASearchState {
public:
    static constexpr const char* KEY = "NothingHappens";

    std::string StateKey() const override { return KEY; }
    void Enter() override;
};

// The district is cleared; the announcement plays the end banner.
class SearchingEnd : public ASearchState {
public:
    static constexpr const char* KEY = "SearchingEnd";

    std::string StateKey() const override { return KEY; }
};

// The ally popup is open: no step runs and nothing is charged.
class WaitForAction : public ASearchState {
public:
    static constexpr const char* KEY = "WaitForAction";

    std::string StateKey() const override { return KEY; }
};

} // namespace Duskwarden::PvE::Search
