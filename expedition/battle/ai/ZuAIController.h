#pragma once
// The machine that plays a computer team (ZuPvETeam.p_isAI): four states,
// Wait, UseCardOrItem, WaitForMove and Move. The battle controller sets
// UseCardOrItem when the team's turn comes to play, Wait at every other
// battle state; the scene sets WaitForMove during the search.
//
// This is its least form: the UseCardOrItem state has nothing to play and
// ends the team's turn at once, and the search states stand still. The
// choice of cards and targets and the moves on the track complete it here.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "expedition/session/ExpeditionHooks.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::PvE {

class ZuPvETeam;

PF_ENUM(ZuE_AI_STATE, std::int32_t, (Wait, 0), (UseCardOrItem, 1), (Count, 2), (WaitForMove, 3), (Move, 4));

class ZuPvEAIState : public Duskwarden::StateMachine::IState {
public:
    using Params = std::vector<std::any>;

    std::string StateKey() const override { return PfEnumTable(ZuE_AI_STATE{}).ToString(p_state()); }
    void Enter() override { _Enter(); }
    void Execute() override { _Execute(); }
    void Exit() override;

    virtual ZuE_AI_STATE p_state() const = 0;
    // The team the state drives; [the opposing team, the battle state's
    // parameters] in battle.
    void SetStateInfo(ZuPvETeam* aiTeam, const Params& param);

protected:
    virtual void _Enter() {}
    virtual void _Exit() {}
    virtual void _Start() {}
    virtual void _Execute() {}

    ZuPvETeam* aiTeam_ = nullptr;
    std::shared_ptr<ZuPvETeam> enemyTeam_;
    std::vector<std::any> param_;
};

class ZuAIController : public dw::ExpeditionHooks::RunMachine {
public:
    // The team owns its controller (p_AIConteoller), so it outlives it.
    explicit ZuAIController(ZuPvETeam& team) : team_(&team) {}

    void Initialize() override;
    // The state of that kind (not re-entered when current), then its start
    // with the team and the parameters.
    void ChangeState(ZuE_AI_STATE state, const ZuPvEAIState::Params& param);
    ZuE_AI_STATE GetCurrentAIType() const { return curAIState_; }

private:
    ZuPvETeam* team_;
    ZuE_AI_STATE curAIState_ = ZuE_AI_STATE::Count;
};

// Fills the session's AI slots (teamAIControllerCreate, teamAISetState).
void RegisterAIControllerHooks();

} // namespace Duskwarden::PvE
