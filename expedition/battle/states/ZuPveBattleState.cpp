/*
 * Carries a battle state through its life for the state machine: SetStateInfo stores the team and
 * parameters and then runs _Start, Execute calls _Update each frame until it reports completion,
 * and Exit wipes what the base holds. Changes of state are not applied here but posted as events
 * to the battle controller.
 */
#include "expedition/battle/states/ZuPveBattleState.h"

#include <utility>

#include "core/log/ZuLogger.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/engine/Time.h"

namespace Duskwarden::PvE {

void ZuPveBattleState::Execute() {
    if (complete_) return;
    if (_Update()) complete_ = true;
    // A delay of 0 means that nothing is booked, so a job booked with 0 seconds does not run. Once
    // complete_ is set this check is no longer reached: a state waiting for its job must keep
    // _Update returning false.
    if (reservationDelayTime_ > 0 &&
        pf::Time::RealtimeSinceStartupAsDouble() - reservationTime_ >= static_cast<double>(reservationDelayTime_)) {
        reservationDelayTime_ = 0;
        // The booking is emptied before the call, so a job can book its successor through
        // ReservationJob without losing it.
        std::function<void()> job = std::move(reservationCall_);
        reservationCall_ = nullptr;
        if (job) job();
    }
}

void ZuPveBattleState::Exit() {
    complete_ = false;
    reservationCall_ = nullptr;
    reservationDelayTime_ = 0;
    reservationTime_ = 0;
    curTeam_.reset();
    param_.clear();
    // Runs last, so an override finds the team and parameters already gone.
    _Exit();
}

void ZuPveBattleState::SetStateInfo(Team curTeam, Params param) {
    curTeam_ = std::move(curTeam);
    param_ = std::move(param);
    _Start();
}

void ZuPveBattleState::PostToController(ZuE_EVENT_MESSAGE_ID id, Params param) const {
    ZuPvEScene::RegistEvent(id, p_obID(), ZuE_OBJECT_ID::BATTLE_CONTROLLER, std::move(param));
}

void ZuPveBattleState::ChangeState(ZuE_PVE_BATTLE_STATE state, Params param) {
    // The next state's parameters are boxed as one value: the event carries exactly two entries,
    // however long that list is.
    PostToController(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_CHANGE_STATE, {pf::Box(state), pf::Box(std::move(param))});
}

void ZuPveBattleState::ChangeState_PassiveCheck(ExpeditionSkillStep step, ZuE_PVE_BATTLE_STATE nextState,
                                                Params nextParam) {
    ChangeState(ZuE_PVE_BATTLE_STATE::PassiveCheck, {pf::Box(step), pf::Box(nextState), pf::Box(std::move(nextParam))});
}

void ZuPveBattleState::ReservationJob(std::function<void()> job, float seconds) {
    reservationCall_ = std::move(job);
    reservationTime_ = pf::Time::RealtimeSinceStartupAsDouble();
    reservationDelayTime_ = seconds;
}

ZuPveBattleState::Unit ZuPveBattleState::GetCharacter(ZuPvETeam::CharacterID slot) const {
    if (!curTeam_) return nullptr;
    for (const auto& unit : curTeam_->GetCharacters())
        if (unit && unit->p_characterID == slot) return unit;
    return nullptr;
}

ZuPveBattleReceivingState::~ZuPveBattleReceivingState() {
    if (registered_) ZuPvEScene::RemoveReceiver(this);
}

void ZuPveBattleReceivingState::Register() {
    if (registered_) return;
    ZuPvEScene::AddReceiver(this);
    registered_ = true;
}

void ZuPveBattleReceivingState::WarnUndefined(const ZuEventMessage& message) {
    ZuLogger::LogWarning("Not defined event.\n[EventMessage]\n{0} : {0}", message.ToString());
}

} // namespace Duskwarden::PvE
