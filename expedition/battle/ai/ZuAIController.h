#pragma once
// The machine that plays a computer team (ZuPvETeam.p_isAI): four states,
// Wait, UseCardOrItem, WaitForMove and Move. The battle controller sets
// UseCardOrItem when the team's turn comes to play, Wait at every other
// battle state; the scene sets WaitForMove during the search, and the game
// manager runs the machines of the enemy teams once a frame.
//
// In battle the team picks a unit that can pay for one of its cards, a
// target (provoking units first) and a card, merges like cards by chance and
// plays it, or ends its turn when nothing is playable. A play the battle
// controller refuses ends the turn there (ZuPvEBattleController), so a
// computer turn never stalls. On the track a team waits, moves toward or
// away from the player's team at the pace of the noise level and may raise
// an alert for the radar.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "expedition/session/units/ZuPvETeam.h"
#include "platform/lib/Box.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::PvE {

class ZuPvESimpleCardInfo;
class ZuPvECardController;

PF_ENUM(ZuE_AI_STATE, std::int32_t, (Wait, 0), (UseCardOrItem, 1), (Count, 2), (WaitForMove, 3), (Move, 4));

// What a moving team makes the radar show (SEARCH_ALERT).
PF_ENUM(EnvironmentAlert, std::int32_t, (NONE, 0), (NOISE, 1), (GUN_SHOT, 2));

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
    std::vector<pf::Box> param_;
};

class ZuPvEAIStateWait : public ZuPvEAIState {
public:
    ZuE_AI_STATE p_state() const override { return ZuE_AI_STATE::Wait; }

protected:
    void _Start() override {}
};

class ZuPvEAIStateUseCardOrItem : public ZuPvEAIState {
public:
    using Card = std::shared_ptr<ZuPvESimpleCardInfo>;
    using CardList = std::vector<Card>;
    using Unit = ZuPvETeam::Unit;

    ZuE_AI_STATE p_state() const override { return ZuE_AI_STATE::UseCardOrItem; }

    // A random alive, unstunned unit of the team that can pay for one of its
    // hand cards; none without one.
    Unit GetAttacker() const;
    // A random provoking unit of the opposing team, else a random alive one.
    Unit GetTarget() const;
    // The hand cards, in hand order, of the unit in `slot` costing at most
    // `budget`.
    CardList GetCardList(ZuPvETeam::CharacterID slot, std::int32_t budget) const;
    // The card the attacker plays, after up to two merges; none when it can
    // pay for nothing.
    Card GetUseCard(const Unit& attacker);
    // Merges `added` into `kept` with probability `probability`; the card to
    // play (the merged one, else `kept`).
    Card CardSynthesis(const Card& kept, const Card& added, float probability);
    void TurnEnd() const;

    const CardList& p_listCard() const { return listCard_; }

protected:
    void _Enter() override {}
    void _Start() override;
    void _Execute() override {}
    void _Exit() override { listCard_.clear(); }

private:
    static ZuPvECardController* BattleCardController();

    CardList listCard_;
};

class ZuPvEAIStateWaitForMove : public ZuPvEAIState {
public:
    ZuE_AI_STATE p_state() const override { return ZuE_AI_STATE::WaitForMove; }

protected:
    void _Enter() override;
    void _Execute() override;

private:
    // The engine's monotonic clock, not the device's, so a clock change
    // neither freezes nor rushes the wait.
    double startTime_ = 0;
};

class ZuPvEAIStateMove : public ZuPvEAIState {
public:
    ZuE_AI_STATE p_state() const override { return ZuE_AI_STATE::Move; }

    // The alert a moving team raises: NONE without a team or a leader.
    static EnvironmentAlert CheckEnvironmentAlert(const ZuPvETeam* team);

    float p_deltaTime() const { return deltaTime_; }
    float p_startPos() const { return startPos_; }
    float p_destPos() const { return destPos_; }

protected:
    void _Start() override;
    void _Execute() override;

private:
    float deltaTime_ = 0;
    float startPos_ = 0;
    float destPos_ = 0;
};

// What a computer team decides at each switch of its machine. The
// controller's own states decide unless a brain is given: then the machine
// keeps only the current kind and the brain decides.
class ZuAIBrain {
public:
    virtual ~ZuAIBrain() = default;
    virtual void Decide(ZuPvETeam& team, ZuE_AI_STATE state, const ZuPvEAIState::Params& param) = 0;
};

class ZuAIController : public ZuPvETeam::AIMachine {
public:
    // The team owns its controller (p_AIConteoller), so it outlives it.
    explicit ZuAIController(ZuPvETeam& team, std::shared_ptr<ZuAIBrain> brain = nullptr)
        : team_(&team), brain_(std::move(brain)) {}

    void Initialize() override;
    // The state of that kind (not re-entered when current), then its start
    // with the team and the parameters.
    void ChangeState(ZuE_AI_STATE state, const ZuPvEAIState::Params& param);
    // Switches to that kind unless it is the current one.
    void SetState(ZuE_AI_STATE state, const ZuPvEAIState::Params& param);
    ZuE_AI_STATE GetCurrentAIType() const { return curAIState_; }

private:
    ZuPvETeam* team_;
    std::shared_ptr<ZuAIBrain> brain_;
    ZuE_AI_STATE curAIState_ = ZuE_AI_STATE::Count;
};

} // namespace Duskwarden::PvE
