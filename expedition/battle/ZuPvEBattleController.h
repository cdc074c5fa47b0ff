#pragma once
// One turn-based card battle of the expedition at a time: the user's team of
// up to three units against one enemy team. A keyed state machine over the
// ten battle states (expedition/battle/states/), and the receiver
// BATTLE_CONTROLLER (20000) on the expedition scene's bus: every battle
// operation reaches it as an event, from the states, the skill engine, the
// card maker, the AI and the battle screens; it applies each one to the
// battle data and the units and announces every change to the screens.
//
// The run manager keeps the one controller of a run
// (ZuPvEGameManager.p_battleController) and steps it once a frame.
//
// Decided:
// - An event whose parameters are missing or of the wrong kind, or that
//   names a team or unit no longer in the battle, does nothing.
// - A card use of a computer-played side that the card-use gate (or the
//   UseCardOrItem state) turns down ends that side's turn: the computer
//   decides once per entry of UseCardOrItem, so a refused play would
//   otherwise leave its turn open for ever.
// - The helpers (card maker, skill engine) and the effect classes come from
//   the ZuPvEBattleEngines the controller is made with, the real ones unless
//   a suite passes its own; without one, what waits on it goes on at once
//   with nothing made.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "core/app/ZuStateMachine.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/battle/ZuPvEBattleEngines.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "platform/lib/Box.h"
// --- the battle actions ---
#include "core/sound/SoundEnums.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "data/tables/ExpeditionUnitEnums.h"

namespace Duskwarden::Model {
struct FieldItem;
}

namespace Duskwarden::PvE {

class ZuPveBattleState;
class ZuPvESimpleCardInfo;

class ZuPvEBattleController : public Duskwarden::StateMachine::ZuStateMachine<Duskwarden::StateMachine::IState>,
                              public Duskwarden::Event::IEventReceiver,
                              public std::enable_shared_from_this<ZuPvEBattleController> {
public:
    using ZuEventMessage = Duskwarden::Event::ZuEventMessage;
    using TeamID = ZuPvETeam::TeamID;
    using CharacterID = ZuPvETeam::CharacterID;
    using Team = std::shared_ptr<ZuPvETeam>;
    using Unit = std::shared_ptr<ZuPvECharacter>;
    using Card = std::shared_ptr<ZuPvESimpleCardInfo>;
    using CardList = std::vector<Card>;
    using UseCard = std::shared_ptr<ZuPvESimpleUseCardInfo>;
    using Params = std::vector<pf::Box>;

    static constexpr std::int32_t kObjId = static_cast<std::int32_t>(ZuE_OBJECT_ID::BATTLE_CONTROLLER);
    // The skill group of playing dead.
    static constexpr ExpeditionSkillGroupId kSkillGroupPlayDead = ZuPvETeam::kSkillGroupPlayDead;
    // The toast of a skill card aimed past a provoking enemy.
    static constexpr const char* kProvokeToast = "PVE_BATTLE_PROVOKE_TARGET_TM";
    static constexpr float kToastSeconds = 1.5f;
    static constexpr const char* kTutorialKey = "PVE_TUTORIAL_BATTLE";

    // Without engines, the real card maker and skill engine.
    explicit ZuPvEBattleController(std::shared_ptr<const ZuPvEBattleEngines> engines = nullptr);
    ~ZuPvEBattleController() override;
    ZuPvEBattleController(const ZuPvEBattleController&) = delete;
    ZuPvEBattleController& operator=(const ZuPvEBattleController&) = delete;

    // The ten states in their order, the card maker and the skill engine, and
    // the controller on the scene's bus.
    void Initialize() override;
    // A run's battle machine, initialised.
    static std::shared_ptr<ZuPvEBattleController> Create(std::shared_ptr<const ZuPvEBattleEngines> engines = nullptr);

    std::int32_t objId() const override { return kObjId; }
    void OnEvent(ZuEventMessage eventMessage) override;

    const std::shared_ptr<ZuPvEBattleData>& p_battleData() const { return battleData_; }
    const std::shared_ptr<IZuPvESkillController>& p_skillController() const { return skillController_; }
    const std::shared_ptr<IZuPvECardController>& p_cardController() const { return cardController_; }
    bool p_isPlayCardAction() const { return isPlayCardAction_; }
    void SetPlayCardAction(bool flag) { isPlayCardAction_ = flag; }
    ZuE_PVE_BATTLE_STATE p_curBattleStateType() const { return battleData_->p_curStateType(); }

    // ---- set-up ----
    // Starts a battle: nothing without both teams; an error line when they
    // carry the same id; else the battle data holds them and the battle
    // starts behind the battle tutorial's guide (at once when it is not
    // shown).
    void SetBattleTeam(Team userTeam, Team enemyTeam, bool isEnemyAttack);
    // Both sides of a battle restored from the continue save; no state is
    // entered and nothing is announced.
    void SetContinueBattleTeam(Team userTeam, Team enemyTeam);
    // The enemy screen gets the enemy units, then the battle enters Start.
    void StartBattle(Team userTeam, Team enemyTeam, bool isEnemyAttack);
    Team GetUserTeam() const;
    Team GetEnemyTeam() const;

    // ---- states and turns ----
    // The finish test first (except for End), the turn count and the hand,
    // then the state (not re-entered when current; its start step runs
    // again), the screens told, the AI asked.
    void ChangeState(ZuE_PVE_BATTLE_STATE state, Params param);
    // True when a side is wiped out (and no JENNY of it is still standing up
    // to play dead): the battle has been changed to End.
    bool BattleFinish();
    void TurnEnd(TeamID id);
    void ChangeTurn(TeamID id);
    void SetAI(TeamID id, bool on);
    void PlayAI();

    // ---- cards ----
    void UseCardGate(const UseCard& useCard);
    void RemoveCard(TeamID id, std::int32_t cardKind, std::int32_t cardNum);
    void TurnStartCreateCard();
    void CreateCard(const Unit& unit, ExpeditionSkillTargetType kind, std::int32_t count,
                    std::function<void()> callback);
    void CreateTargetCard(const Unit& unit, std::int32_t cardId);
    void CardSynthesis(const CardList& cards);
    void CardSynthesis(const CardList& cards, const Card& levelledCard);
    void StartActionCard(const UseCard& useCard, const CardList& hand);
    void FinishActionCard();

    // ---- passives and the end ----
    void CheckPassiveSkill(ExpeditionSkillStep step, bool reportBack);
    void CheckPassiveSkill(ExpeditionSkillStep step, std::vector<ZuPvEDamageData> hits);
    void CompletePassiveCheck();
    void FinishBattle();
    void ClearController();

    // The state object of a battle state; none before Initialize.
    std::shared_ptr<ZuPveBattleState> GetState(ZuE_PVE_BATTLE_STATE state) const;

    // --- the battle actions ---
    // The operations that change units (ZuPvEBattleControllerActions.cpp).
    // Each finds the unit it names in the battle data by team id and slot and
    // does nothing when it is not there (or not alive where it must be);
    // each change is announced to the battle screen (BATTLE_BATTLE_UI) with
    // its parameters in the screen's order.
    using Effect = std::shared_ptr<ZuPvESkillEffectBase>;
    using Hits = std::vector<ZuPvEDamageData>;
    // The battle's unit of the unit's side and slot: alive only, or any unit
    // of its team (a resurrection's target).
    Unit GetTarget(const Unit& unit, bool aliveOnly = true) const;

    void Action_Damage(const ZuPvEDamageData& hit);
    void Action_Attack(const Unit& attacker, const Hits& hits);
    void Action_Recovery_HP(const Unit& user, const Unit& target, float amount, bool resurrection);
    void Action_Recovery_Stamina(const Unit& user, const Unit& target, float amount);
    void Action_Recovery_AMMO(const Unit& user, const Unit& target, std::int32_t amount);
    void Action_Change_Equip(const Unit& unit, const Duskwarden::Model::FieldItem& item);
    void Action_Conume_Stamina(const Unit& unit, float amount);
    void AddSkillCount(const Unit& killed);
    void PlayActionSound(const Unit& unit, ZuE_CHARACTER_SITUATION situation);

    void AddEffect(const Unit& giver, const Unit& target, ExpeditionSkillId skillId, std::int32_t stackCount,
                   pf::Box param);
    void RemoveEffect(const Unit& unit, ExpeditionSkillId skillId);
    void RemoveEffectByGroupID(const Unit& unit, ExpeditionSkillGroupId groupId);
    void RemoveEffect(const Unit& unit, const Effect& effect);
    void RemoveOneTurnEffect();
    void CheckEffect(ExpeditionSkillStep step);
    void UpdateEffect(TeamID id, CharacterID slot, const Effect& effect);

    void ConsumeActionCost(const Unit& unit, std::int32_t cost);
    void InitializeActionCost(TeamID id);
    void RecoveryActionCost(const Unit& unit, std::int32_t cost);
    void ConsumeAMMO(const Unit& unit, std::int32_t count, const Hits& hits);
    void AddTopMastery(const Unit& unit, std::int32_t value, ZuE_MASTERY_TYPE kind);

private:
    // Hands an event of the battle actions to its operation; false when the
    // id is not one of theirs.
    bool OnEventActions(const ZuEventMessage& m);
    // A refused play of a computer-played side ends its turn.
    void OnRejectedPlay(const Unit& user);
    bool IsWipedOutCharacter(const Team& team) const;
    bool BattleFinishAddCondition(const std::vector<Unit>& units) const;
    static void CompletePassiveCheckPost();
    static void Post(ZuE_EVENT_MESSAGE_ID id, ZuE_OBJECT_ID sender, ZuE_OBJECT_ID receiver, Params param = {});

    std::shared_ptr<ZuPvEBattleData> battleData_;
    std::shared_ptr<const ZuPvEBattleEngines> engines_;
    std::shared_ptr<IZuPvESkillController> skillController_;
    std::shared_ptr<IZuPvECardController> cardController_;
    std::vector<std::shared_ptr<ZuPveBattleState>> states_;
    bool isPlayCardAction_ = false;
    bool registered_ = false;
};

} // namespace Duskwarden::PvE
