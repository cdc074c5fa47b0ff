#pragma once
// The ten battle states and the turn cycle they make. One turn:
// TurnStartCheck -> PassiveCheck (1001, 1003) -> TurnInit -> PassiveCheck
// (1002, 1004) -> UseCardOrItem <-> CardAction -> TurnEndCheck ->
// PassiveCheck (1009) -> TurnEnd -> PassiveCheck (1010) -> TurnChange -> the
// other side's TurnStartCheck. A battle begins Start -> PassiveCheck (10) ->
// TurnStartCheck of the side that moves first, and ends in End.
#include <cstdint>
#include <vector>

#include "expedition/battle/states/ZuPveBattleState.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"

namespace Duskwarden::PvE {

class ZuPvESimpleCardInfo;

// Who moves first, the item cards, then after 1 s the battle's first
// passives. The item cards go to the card maker (SET_ITEM_CARD) as
// [std::vector<FieldItem*> into the run's bag (GetBattleItemListFromBag),
// true]; the bag does not change between the post and its delivery at the
// next fixed step.
class ZuPvEBattleStateStart : public ZuPveBattleState {
public:
    // The weights of the first-turn draw: index 1 (the larger) is the user.
    static constexpr float kEnemyFirstWeight = 0.4f;
    static constexpr float kUserFirstWeight = 0.6f;
    static constexpr float kDelaySeconds = 1.f;

    ZuE_PVE_BATTLE_STATE p_state() const override { return ZuE_PVE_BATTLE_STATE::Start; }
    ZuE_OBJECT_ID p_obID() const override { return ZuE_OBJECT_ID::BATTLE_STATE_START; }

protected:
    void _Start() override;
    bool _Update() override { return false; }
};

// The turn passes to the other side; 1 s later its turn starts.
class ZuPvEBattleStateTurnChange : public ZuPveBattleState {
public:
    static constexpr float kDelaySeconds = 1.f;

    ZuE_PVE_BATTLE_STATE p_state() const override { return ZuE_PVE_BATTLE_STATE::TurnChange; }
    ZuE_OBJECT_ID p_obID() const override { return ZuE_OBJECT_ID::BATTLE_STATE_TURN_CHANGE; }

protected:
    void _Start() override;
    bool _Update() override { return false; }
};

// The effects given by the side whose turn begins count down; then its
// turn-start passives and item effects.
class ZuPvEBattleStateTurnStartCheck : public ZuPveBattleState {
public:
    ZuE_PVE_BATTLE_STATE p_state() const override { return ZuE_PVE_BATTLE_STATE::TurnStartCheck; }
    ZuE_OBJECT_ID p_obID() const override { return ZuE_OBJECT_ID::BATTLE_STATE_TURN_START_CHECK; }

protected:
    void _Enter() override;
    void _Start() override;
    bool _Update() override { return false; }
};

// Full action cost and the turn-start draw.
class ZuPvEBattleStateTurnInit : public ZuPveBattleReceivingState {
public:
    ZuE_PVE_BATTLE_STATE p_state() const override { return ZuE_PVE_BATTLE_STATE::TurnInit; }
    ZuE_OBJECT_ID p_obID() const override { return ZuE_OBJECT_ID::BATTLE_STATE_TURN_INIT; }
    void OnEvent(ZuEventMessage eventMessage) override;

protected:
    void _Start() override;
    bool _Update() override { return false; }
};

// The side plays: an accepted card use is paid, leaves the hand and is
// played in CardAction.
class ZuPvEBattleStateUseCardOrItem : public ZuPveBattleReceivingState {
public:
    using CardList = std::vector<std::shared_ptr<ZuPvESimpleCardInfo>>;
    static constexpr const char* kThrowToast = "PVE_BATTLE_THROW_CHANGE_FAIL_TM";

    ZuE_PVE_BATTLE_STATE p_state() const override { return ZuE_PVE_BATTLE_STATE::UseCardOrItem; }
    ZuE_OBJECT_ID p_obID() const override { return ZuE_OBJECT_ID::BATTLE_STATE_USE_CARD_OR_ITEM; }
    void OnEvent(ZuEventMessage eventMessage) override;

    const CardList& p_listCard() const { return listCard_; }

protected:
    void _Start() override;
    void _Exit() override { listCard_.clear(); }
    bool _Update() override { return false; }

private:
    void UseCard(const std::shared_ptr<ZuPvESimpleUseCardInfo>& useCard);
    std::shared_ptr<ZuPvESimpleCardInfo> GetCardInfo(std::int32_t cardNum) const;
    // A refused play of a computer-played side ends its turn.
    void Refuse() const;

    CardList listCard_;
};

// The card is played through the skill engine; then back to UseCardOrItem.
class ZuPvEBattleStateActionCard : public ZuPveBattleReceivingState {
public:
    using CardList = std::vector<std::shared_ptr<ZuPvESimpleCardInfo>>;

    ZuE_PVE_BATTLE_STATE p_state() const override { return ZuE_PVE_BATTLE_STATE::CardAction; }
    ZuE_OBJECT_ID p_obID() const override { return ZuE_OBJECT_ID::BATTLE_STATE_ACTION_CARD; }
    void OnEvent(ZuEventMessage eventMessage) override;

    const CardList& p_listCard() const { return listCard_; }

protected:
    void _Start() override;
    void _Exit() override;
    bool _Update() override { return false; }

private:
    void ActionCardFinish(const CardList& hand);

    CardList listCard_;
    std::shared_ptr<ZuPvESimpleUseCardInfo> useCard_;
};

class ZuPvEBattleStateTurnEndCheck : public ZuPveBattleState {
public:
    ZuE_PVE_BATTLE_STATE p_state() const override { return ZuE_PVE_BATTLE_STATE::TurnEndCheck; }
    ZuE_OBJECT_ID p_obID() const override { return ZuE_OBJECT_ID::BATTLE_STATE_TURN_END_CHECK; }

protected:
    void _Start() override;
    bool _Update() override { return false; }
};

class ZuPvEBattleStateTurnEnd : public ZuPveBattleState {
public:
    ZuE_PVE_BATTLE_STATE p_state() const override { return ZuE_PVE_BATTLE_STATE::TurnEnd; }
    ZuE_OBJECT_ID p_obID() const override { return ZuE_OBJECT_ID::BATTLE_STATE_TURN_END; }

protected:
    void _Start() override;
    bool _Update() override { return false; }
};

// Runs the passive skills and effects of a step (two steps after the
// turn-start ones), then moves on to the state it was given.
class ZuPvEBattleStatePassiveCheck : public ZuPveBattleReceivingState {
public:
    ZuE_PVE_BATTLE_STATE p_state() const override { return ZuE_PVE_BATTLE_STATE::PassiveCheck; }
    ZuE_OBJECT_ID p_obID() const override { return ZuE_OBJECT_ID::BATTLE_STATE_PASSIVE_CHECK; }
    void OnEvent(ZuEventMessage eventMessage) override;

    ExpeditionSkillStep p_curStep() const { return curStep_; }
    ZuE_PVE_BATTLE_STATE p_nextState() const { return nextState_; }
    const Params& p_nextParam() const { return nextParam_; }
    std::int32_t p_completeCount() const { return completeCount_; }

protected:
    void _Start() override;
    void _Exit() override;
    bool _Update() override { return false; }

private:
    void CompletePassive();

    ZuE_PVE_BATTLE_STATE nextState_ = ZuE_PVE_BATTLE_STATE::Count;
    Params nextParam_;
    ExpeditionSkillStep curStep_ = ExpeditionSkillStep::NONE;
    std::int32_t completeCount_ = 0;
};

// The result: the result popup after a plain win, else the reward claim and
// the win or loss message. The claim is the client's own account of the
// run, sent once a run (the protocol refuses a second); the server is the
// one to weigh it.
class ZuPvEBattleStateEnd : public ZuPveBattleState {
public:
    // The lose case of a battle lost.
    static constexpr std::int32_t kLoseCaseBattle = 1;

    ZuE_PVE_BATTLE_STATE p_state() const override { return ZuE_PVE_BATTLE_STATE::End; }
    ZuE_OBJECT_ID p_obID() const override { return ZuE_OBJECT_ID::BATTLE_STATE_END; }

protected:
    void _Start() override;
    bool _Update() override { return false; }
};

} // namespace Duskwarden::PvE
