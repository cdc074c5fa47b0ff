#pragma once
// The base of the ten battle states. A state never changes the battle: it
// raises events to the battle controller (BATTLE_CONTROLLER 20000), which
// carries them out at the next dispatch of the scene's bus, and waits for the
// controller's answers (BATTLE_STATE_* events to its own receiver id).
//
// A state's work is its start step (_Start), run each time the controller
// hands it the current team and its parameters (SetStateInfo), also when it
// is entered again while current. Its delayed job measures the engine's
// monotonic real clock (pf::Time::RealtimeSinceStartup), not the device's
// clock, so a change of the device time neither freezes nor hurries a turn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "core/app/ZuStateMachine.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "platform/lib/Box.h"

namespace Duskwarden::PvE {

class ZuPveBattleState : public Duskwarden::StateMachine::IState {
public:
    using Params = std::vector<pf::Box>;
    using Team = std::shared_ptr<ZuPvETeam>;
    using Unit = std::shared_ptr<ZuPvECharacter>;

    std::string StateKey() const override { return PfEnumTable(ZuE_PVE_BATTLE_STATE{}).ToString(p_state()); }
    void Enter() override { _Enter(); }
    // Nothing once complete; else the per-frame step, then the booked job
    // when its delay has passed.
    void Execute() override;
    // Clears the completion, the job, the team and the parameters.
    void Exit() override;

    virtual ZuE_PVE_BATTLE_STATE p_state() const = 0;
    virtual ZuE_OBJECT_ID p_obID() const = 0;
    std::int32_t objId() const { return static_cast<std::int32_t>(p_obID()); }

    void SetStateInfo(Team curTeam, Params param);

    const Team& p_curTeam() const { return curTeam_; }
    const Params& p_param() const { return param_; }
    bool HasReservation() const { return reservationDelayTime_ > 0; }

protected:
    virtual void _Enter() {}
    virtual void _Exit() {}
    virtual void _Start() {}
    virtual bool _Update() { return true; }

    // BATTLE_CONTROLLER_CHANGE_STATE from this state to the controller.
    void ChangeState(ZuE_PVE_BATTLE_STATE state, Params param = {});
    void ChangeState_PassiveCheck(ExpeditionSkillStep step, ZuE_PVE_BATTLE_STATE nextState, Params nextParam = {});
    void ReservationJob(std::function<void()> job, float seconds);
    // The unit of the current team in that slot (dead ones too); none.
    Unit GetCharacter(ZuPvETeam::CharacterID slot) const;
    // An event from this state to the controller.
    void PostToController(ZuE_EVENT_MESSAGE_ID id, Params param = {}) const;

private:
    bool complete_ = false;
    std::function<void()> reservationCall_;
    float reservationDelayTime_ = 0;
    double reservationTime_ = 0;
    Team curTeam_;
    Params param_;
};

// The four states that receive answers register on the scene's bus while
// they live.
class ZuPveBattleReceivingState : public ZuPveBattleState, public Duskwarden::Event::IEventReceiver {
public:
    using ZuEventMessage = Duskwarden::Event::ZuEventMessage;

    ZuPveBattleReceivingState() = default;
    ZuPveBattleReceivingState(const ZuPveBattleReceivingState&) = delete;
    ZuPveBattleReceivingState& operator=(const ZuPveBattleReceivingState&) = delete;
    ~ZuPveBattleReceivingState() override;

    std::int32_t objId() const override { return ZuPveBattleState::objId(); }
    // Onto the bus; called once by the controller after construction (the
    // receiver id is only known once the object is whole).
    void Register();

protected:
    // "Not defined event.\n[EventMessage]\n{0} : {0}" with the message.
    static void WarnUndefined(const ZuEventMessage& message);

private:
    bool registered_ = false;
};

} // namespace Duskwarden::PvE
