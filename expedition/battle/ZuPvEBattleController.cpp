/*
 * Runs a battle as a state machine driven by scene events. OnEvent unpacks a message and calls the
 * matching method; ChangeState records the new state in the shared battle data, switches the
 * machine, informs the UI and then prompts the AI. Cards and skills are handed to two engines that
 * work on the same battle data and report back through callbacks, which post completion events to
 * the waiting state. Those callbacks hold weak pointers, or nothing, because they may run after
 * the battle is gone. The teams must be set before a state is entered, and every state change
 * except to End first checks whether the battle is over.
 */
#include "expedition/battle/ZuPvEBattleController.h"

#include <algorithm>
#include <any>
#include <utility>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "expedition/battle/ZuPvEBattleParams.h"
#include "expedition/battle/cards/ZuPvECardController.h"
#include "expedition/battle/skills/ZuPvESkillController.h"
#include "expedition/battle/states/ZuPvEBattleStates.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/explore/scene/ZuUIP_TutorialGuideUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/lib/Format.h"

namespace Duskwarden::PvE {

namespace {

namespace BP = BattleParams;
using ControllerCardKind = ZuPvESimpleCardInfo::ZuE_CARD_TYPE;
using ControllerUnitList = std::vector<std::shared_ptr<ZuPvECharacter>>;

// The AI machine's states (ZuE_AI_STATE) that a battle state can name.
constexpr std::int32_t kControllerAIWait = 0;
// These numbers are passed to the team's AI as they are, so they have to stay equal to the
// ZuE_AI_STATE values.
constexpr std::int32_t kControllerAIUseCardOrItem = 1;

// Cards played with a combat animation.
constexpr bool ControllerIsActionCard(ZuE_CARD_TYPE type) {
    return type == ZuE_CARD_TYPE::SKILL_COMBAT || type == ZuE_CARD_TYPE::SKILL_SPECIAL_HAVE_EFFECT;
}

// The state's name is its key in the state machine. ChangeState and the IsState checks both build
// the key here, so they cannot drift apart.
std::string ControllerStateName(ZuE_PVE_BATTLE_STATE state) {
    return PfEnumTable(ZuE_PVE_BATTLE_STATE{}).ToString(state);
}

std::string ControllerTeamName(ZuPvETeam::TeamID id) { return PfEnumTable(ZuPvETeam::TeamID{}).ToString(id); }

} // namespace

std::shared_ptr<IZuPvECardController>
ZuPvEBattleEngines::MakeCardController(std::shared_ptr<ZuPvEBattleData> battleData) const {
    return std::make_shared<ZuPvECardController>(std::move(battleData));
}

std::shared_ptr<IZuPvESkillController>
ZuPvEBattleEngines::MakeSkillController(std::shared_ptr<ZuPvEBattleData> battleData) const {
    return std::make_shared<ZuPvESkillController>(std::move(battleData));
}

std::shared_ptr<ZuPvESkillEffectBase> ZuPvEBattleEngines::MakeEffectSkill(const IZuPvESkillController* skills,
                                                                          const ZuPvECharacter& giver,
                                                                          ExpeditionSkillId id) const {
    // The cast yields null both for a null pointer and for another implementation of the
    // interface; in either case no effect skill is made.
    const auto* engine = dynamic_cast<const ZuPvESkillController*>(skills);
    return engine ? engine->CreateEffectSkill(giver, id) : nullptr;
}

// A null engine set falls back to the standard one, so engines_ can be used later without a check.
// The engines themselves are not made until Initialize.
ZuPvEBattleController::ZuPvEBattleController(std::shared_ptr<const ZuPvEBattleEngines> engines)
    : battleData_(std::make_shared<ZuPvEBattleData>()),
      engines_(engines ? std::move(engines) : std::make_shared<const ZuPvEBattleEngines>()) {}

// The scene was given a raw pointer to this object, so it has to be withdrawn before the object
// goes away.
ZuPvEBattleController::~ZuPvEBattleController() {
    if (registered_) ZuPvEScene::RemoveReceiver(this);
}

// The way to make a controller: the battle callbacks use weak_from_this, which yields an empty
// pointer unless a shared_ptr owns the object. Initialize runs after construction, when that
// ownership exists.
std::shared_ptr<ZuPvEBattleController>
ZuPvEBattleController::Create(std::shared_ptr<const ZuPvEBattleEngines> engines) {
    auto controller = std::make_shared<ZuPvEBattleController>(std::move(engines));
    controller->Initialize();
    return controller;
}

void ZuPvEBattleController::Initialize() {
    ZuStateMachine::Initialize();
    states_ = {std::make_shared<ZuPvEBattleStateStart>(),          std::make_shared<ZuPvEBattleStateTurnChange>(),
               std::make_shared<ZuPvEBattleStateTurnStartCheck>(), std::make_shared<ZuPvEBattleStateTurnInit>(),
               std::make_shared<ZuPvEBattleStateUseCardOrItem>(),  std::make_shared<ZuPvEBattleStateActionCard>(),
               std::make_shared<ZuPvEBattleStateTurnEndCheck>(),   std::make_shared<ZuPvEBattleStateTurnEnd>(),
               std::make_shared<ZuPvEBattleStatePassiveCheck>(),   std::make_shared<ZuPvEBattleStateEnd>()};
    for (const auto& state : states_) {
        // Only some states listen to scene events themselves; those are registered before they
        // join the machine.
        if (auto* receiving = dynamic_cast<ZuPveBattleReceivingState*>(state.get())) receiving->Register();
        Add(state);
    }
    // Both engines receive the same battle data object, so a hand or team changed by one is seen
    // by the other and by this controller.
    skillController_ = engines_->MakeSkillController(battleData_);
    cardController_ = engines_->MakeCardController(battleData_);
    // The flag keeps a repeated Initialize from adding this receiver to the scene twice.
    if (!registered_) {
        ZuPvEScene::AddReceiver(this);
        registered_ = true;
    }
}

std::shared_ptr<ZuPveBattleState> ZuPvEBattleController::GetState(ZuE_PVE_BATTLE_STATE state) const {
    for (const auto& s : states_)
        if (s->p_state() == state) return s;
    return nullptr;
}

// Needs no controller instance, which lets callbacks post their completion even when the
// controller no longer exists.
void ZuPvEBattleController::Post(ZuE_EVENT_MESSAGE_ID id, ZuE_OBJECT_ID sender, ZuE_OBJECT_ID receiver, Params param) {
    ZuPvEScene::RegistEvent(id, sender, receiver, std::move(param));
}

// ---- set-up ----

void ZuPvEBattleController::SetBattleTeam(Team userTeam, Team enemyTeam, bool isEnemyAttack) {
    if (!userTeam || !enemyTeam) return;
    // The two sides are told apart by team id alone, so two teams with the same id cannot fight.
    // The check comes before Clear, so a refused call leaves the earlier battle data as it was.
    if (userTeam->p_TeamID == enemyTeam->p_TeamID) {
        ZuLogger::LogError("Error !!! UserTeamID and EnemyTeamID are the same.");
        return;
    }
    battleData_->Clear();
    battleData_->SetUserTeam(userTeam->p_TeamID);
    battleData_->AddTeam(userTeam);
    battleData_->AddTeam(enemyTeam);

    std::weak_ptr<ZuPvEBattleController> weak = weak_from_this();
    // If the tutorial guide is shown, the battle starts from its callback; otherwise it starts
    // right below. The lambda holds its own copies of the team pointers, so moving the originals
    // afterwards does no harm.
    const bool shown = ZuUIP_TutorialGuideUI::Show(kTutorialKey, [weak, userTeam, enemyTeam, isEnemyAttack] {
        if (auto self = weak.lock()) self->StartBattle(userTeam, enemyTeam, isEnemyAttack);
    });
    if (!shown) StartBattle(std::move(userTeam), std::move(enemyTeam), isEnemyAttack);
}

// Restores the teams of a battle without starting it: no state is entered and no enemy UI is
// requested. Either team may be null and is then left out.
void ZuPvEBattleController::SetContinueBattleTeam(Team userTeam, Team enemyTeam) {
    if (!battleData_) battleData_ = std::make_shared<ZuPvEBattleData>();
    battleData_->Clear();
    if (userTeam) {
        battleData_->SetUserTeam(userTeam->p_TeamID);
        battleData_->AddTeam(std::move(userTeam));
    }
    if (enemyTeam) battleData_->AddTeam(std::move(enemyTeam));
}

void ZuPvEBattleController::StartBattle(Team /*userTeam*/, Team enemyTeam, bool isEnemyAttack) {
    ControllerUnitList enemies = enemyTeam ? enemyTeam->GetCharacters() : ControllerUnitList{};
    // The request for the enemy UI is posted ahead of the Start state, so it precedes the messages
    // that ChangeState posts.
    Post(ZuE_EVENT_MESSAGE_ID::BATTLE_ENEMY_UI_CREATE, ZuE_OBJECT_ID::BATTLE_CONTROLLER, ZuE_OBJECT_ID::BATTLE_ENEMY_UI,
         {pf::Box(std::move(enemies))});
    ChangeState(ZuE_PVE_BATTLE_STATE::Start, {pf::Box(isEnemyAttack)});
}

ZuPvEBattleController::Team ZuPvEBattleController::GetUserTeam() const {
    return battleData_->GetTeam(battleData_->p_userTeam());
}

ZuPvEBattleController::Team ZuPvEBattleController::GetEnemyTeam() const {
    return battleData_->GetEnemyTeam(battleData_->p_userTeam());
}

// ---- states and turns ----

void ZuPvEBattleController::ChangeState(ZuE_PVE_BATTLE_STATE state, Params param) {
    if (state != ZuE_PVE_BATTLE_STATE::End) {
        // End is exempt from this check because BattleFinish itself asks for End; without the
        // exemption the two would call each other without stopping. If the battle is over, the
        // requested state is dropped, since End has been entered instead.
        if (BattleFinish()) return;
        // The Start state counts as a turn, and every TurnChange adds one: a start followed by two
        // changes adds 3.
        if (state == ZuE_PVE_BATTLE_STATE::Start || state == ZuE_PVE_BATTLE_STATE::TurnChange)
            battleData_->AddTurnCount(1);
        else if (state == ZuE_PVE_BATTLE_STATE::UseCardOrItem) {
            // The hand for this state is its first parameter. Without one, or with a value of
            // another type, the stored hand becomes empty instead of keeping the old cards.
            const CardList* hand = param.empty() ? nullptr : param[0].TryValue<CardList>();
            battleData_->SetCardList(hand ? *hand : CardList{});
        }
    }
    // Stored before the machine switches, so code that runs during the switch already reads the
    // new state and its parameters from the battle data.
    battleData_->SetStateData(state, param);
    const std::string key = ControllerStateName(state);
    ZuStateMachine::ChangeState(key, false);
    ZuLogger::Debug("[BATTLE LOG] Change battle state. type : " + key);

    if (auto current = std::dynamic_pointer_cast<ZuPveBattleState>(CurrentState))
        current->SetStateInfo(battleData_->GetTeam(battleData_->p_curTeam()), battleData_->p_curParam());

    Post(ZuE_EVENT_MESSAGE_ID::BATTLE_BATTLE_UI_CHANGE_STATE, ZuE_OBJECT_ID::BATTLE_CONTROLLER,
         ZuE_OBJECT_ID::BATTLE_BATTLE_UI,
         {pf::Box(state), pf::Box(battleData_->p_userTeam()), pf::Box(battleData_->p_curTeam())});
    // Comes last, so the AI acts on a state that is fully set up.
    PlayAI();
}

// A missing team does not count as beaten, so a battle without teams set is not ended by this
// test.
bool ZuPvEBattleController::IsWipedOutCharacter(const Team& team) const {
    return team && team->GetAliveCharacters().empty();
}

// A team with nobody alive may still hold the battle open: each JENNY or BOSS_JENNY in it must
// carry the play-dead effect before the end is allowed. Teams without such units pass at once.
bool ZuPvEBattleController::BattleFinishAddCondition(const std::vector<Unit>& units) const {
    for (const auto& unit : units) {
        if (!unit) continue;
        if (unit->p_Class != ZuE_UNIT_CLASS::JENNY && unit->p_Class != ZuE_UNIT_CLASS::BOSS_JENNY) continue;
        if (!unit->HaveEffect(kSkillGroupPlayDead)) return false;
    }
    return true;
}

// Returns true when the battle is over, which tells ChangeState to drop its request. The enemy is
// tested first, so if both teams fall together the user wins.
bool ZuPvEBattleController::BattleFinish() {
    const Team user = GetUserTeam();
    const Team enemy = GetEnemyTeam();
    bool userWin = false;
    Team tested;
    if (IsWipedOutCharacter(enemy)) {
        userWin = true;
        tested = enemy;
    } else if (IsWipedOutCharacter(user)) {
        tested = user;
    } else {
        return false;
    }
    if (!BattleFinishAddCondition(tested->GetCharacters())) return false;
    // Ended already: a state asked for later (a delayed job, a late turn end)
    // is dropped without running the end again, which would open the result twice.
    if (IsState(ControllerStateName(ZuE_PVE_BATTLE_STATE::End))) return true;

    // The player's commands go back to Search before the End state is entered. Without a run, or
    // with another kind of command controller, this step is skipped.
    if (ZuPvEGameManager* run = ZuPvEScene::p_sGameManager())
        if (auto* commands = dynamic_cast<ZuPvECommandController*>(run->p_commandController.get()))
            commands->ChangeState(ZuE_PVE_COMMAND_STATE::Search);
    // The End state receives, in this order, whether the user won, the user's units and the
    // enemy's units.
    ChangeState(ZuE_PVE_BATTLE_STATE::End,
                {pf::Box(userWin), pf::Box(user ? user->GetCharacters() : ControllerUnitList{}),
                 pf::Box(enemy ? enemy->GetCharacters() : ControllerUnitList{})});
    return true;
}

void ZuPvEBattleController::TurnEnd(TeamID id) {
    // A turn can be ended only while a card is awaited and only by the team whose turn it is. A
    // repeated request finds the state already changed and does nothing, so the end check is not
    // started twice.
    if (!IsState(ControllerStateName(ZuE_PVE_BATTLE_STATE::UseCardOrItem))) return;
    if (id != battleData_->p_curTeam()) return;
    ChangeState(ZuE_PVE_BATTLE_STATE::TurnEndCheck, {});
}

void ZuPvEBattleController::ChangeTurn(TeamID id) {
    battleData_->ChangeTurn(id);
    ZuLogger::Debug("[BATTLE LOG] CSurrent turn : " + ControllerTeamName(battleData_->p_curTeam()));
    Post(ZuE_EVENT_MESSAGE_ID::BATTLE_BATTLE_UI_CHANGE_TURN, ZuE_OBJECT_ID::BATTLE_CARD_CONTROLLER,
         ZuE_OBJECT_ID::BATTLE_BATTLE_UI, {pf::Box(id)});
}

void ZuPvEBattleController::PlayAI() {
    const Team team = battleData_->GetTeam(battleData_->p_curTeam());
    if (!team || !team->p_isAI) return;
    // The AI is prompted on every state change, but is told to play only in UseCardOrItem; in the
    // other states it is told to wait.
    const std::int32_t aiState = battleData_->p_curStateType() == ZuE_PVE_BATTLE_STATE::UseCardOrItem
                                     ? kControllerAIUseCardOrItem
                                     : kControllerAIWait;
    // The arguments are read by position and exact type: first the opposing team's pointer, then
    // the state's parameters. Changing either type here would make the matching any_cast fail.
    team->SetAISatate(aiState, {std::any(battleData_->GetEnemyTeam(battleData_->p_curTeam())),
                                std::any(battleData_->p_curParam())});
}

void ZuPvEBattleController::SetAI(TeamID /*id*/, bool on) {
    if (const Team team = battleData_->GetTeam(battleData_->p_curTeam())) team->SetAutoUser(on);
    // Prompts the AI for the present state at once, instead of waiting for the next state change.
    PlayAI();
}

// ---- cards ----

void ZuPvEBattleController::OnRejectedPlay(const Unit& user) {
    if (!user) return;
    const Team team = battleData_->GetTeam(user->p_teamID);
    if (!team || !team->p_isAI) return;
    Post(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_TURN_END, ZuE_OBJECT_ID::BATTLE_CONTROLLER,
         ZuE_OBJECT_ID::BATTLE_CONTROLLER, {pf::Box(user->p_teamID)});
}

void ZuPvEBattleController::UseCardGate(const UseCard& useCard) {
    if (!useCard) return;
    const Unit user = useCard->p_user();
    // A card counts only if its user belongs to the team whose turn it is; others are dropped
    // without a message.
    if (!user || user->p_teamID != battleData_->p_curTeam()) return;
    // Only the state that waits for a card takes one. A card dropped in the
    // frame after the turn's end was asked for reaches here behind that end,
    // once its state has gone: it is refused and the hand laid out again, so
    // the card stays the player's instead of going to a state nobody hears.
    if (!IsState(ControllerStateName(ZuE_PVE_BATTLE_STATE::UseCardOrItem))) {
        ZuLogger::LogWarning("[BATTLE LOG] A card came after the battle stopped taking cards; it stays in the hand.");
        if (user->p_teamID == battleData_->p_userTeam())
            Post(ZuE_EVENT_MESSAGE_ID::BATTLE_CARD_UI_REPOSITION, ZuE_OBJECT_ID::BATTLE_CONTROLLER,
                 ZuE_OBJECT_ID::BATTLE_CARD_UI);
        return;
    }

    const std::shared_ptr<ZuPvESimpleCardInfo>& card = useCard->p_cardSimpleData();
    const ControllerUnitList chosen = useCard->p_target();
    ControllerUnitList targets;
    const ControllerCardKind kind = card ? card->p_cardType() : ControllerCardKind::None;
    const ExpeditionCardData* row = useCard->p_data();
    if (kind == ControllerCardKind::Item) {
        // Items keep the chosen targets as they are: the provoke rule and the target expansion
        // below are for skill cards.
        targets = chosen;
    } else if (kind == ControllerCardKind::Skill) {
        const TeamID current = battleData_->p_curTeam();
        const bool aimsAtOther = std::any_of(chosen.begin(), chosen.end(), [current](const Unit& unit) {
            return unit && unit->p_teamID != current;
        });
        const ExpeditionSkillTargetType targetKind = row ? row->targetType : ExpeditionSkillTargetType::NONE;
        if (aimsAtOther) {
            // While the other side has provoking units, a card aimed at that side may hit nobody
            // else. With A provoking, a choice of A passes, but A together with B is refused.
            const ControllerUnitList provokers = battleData_->FindEnemyProvokeCharacterList(current);
            const bool pastProvoker = std::any_of(chosen.begin(), chosen.end(), [&provokers](const Unit& unit) {
                return std::find(provokers.begin(), provokers.end(), unit) == provokers.end();
            });
            // The empty test is needed because without provokers every chosen unit counts as past
            // them, and all attacks would be refused.
            if (!provokers.empty() && pastProvoker) {
                ZuUIP_ToastMsgUI::Instance()->Show(LocalizationDB::Dynamic(kProvokeToast), kToastSeconds, nullptr);
                OnRejectedPlay(user);
                return;
            }
        } else if (targetKind == ExpeditionSkillTargetType::MYSELF) {
            // A card for oneself needs exactly one chosen unit, the user. An empty choice also
            // arrives here, since it contains no unit of another team.
            if (chosen.size() != 1 || !chosen[0] || chosen[0]->p_characterID != user->p_characterID) {
                OnRejectedPlay(user);
                return;
            }
        }
        // Turns the choice into the final list by the card's target type. A card without a data
        // row is passed on with type NONE.
        targets = battleData_->GetTarget(chosen, targetKind, user->p_teamID, user->p_characterID, 0);
    }
    // Also reached by a use without card info or of a kind other than Item and Skill, because no
    // branch above filled the list.
    if (targets.empty()) {
        ZuLogger::LogError(
            pf::Format("[BATTLE LOG] Card target type is none !! = CardID : {0}", row ? row->cardId : useCard->p_cardNum()));
        OnRejectedPlay(user);
        return;
    }
    // The targets are written into the shared use-card object before it is posted, so the
    // receiving state finds the final list and not the player's raw choice.
    useCard->SetTargetList(std::move(targets));
    Post(ZuE_EVENT_MESSAGE_ID::BATTLE_STATE_USE_CARD, ZuE_OBJECT_ID::BATTLE_ENEMY_UI_ITEM,
         ZuE_OBJECT_ID::BATTLE_STATE_USE_CARD_OR_ITEM, {pf::Box(useCard)});
}

// Acts for the user's team only. A skill card must be found in the battle data, or the UI is not
// told; other kinds go straight to the UI, as they are not removed from that data here.
void ZuPvEBattleController::RemoveCard(TeamID id, std::int32_t cardKind, std::int32_t cardNum) {
    if (id != battleData_->p_userTeam()) return;
    if (cardKind == static_cast<std::int32_t>(ControllerCardKind::Skill)) {
        const Card card = battleData_->FindCard(cardNum);
        if (!card) return;
        battleData_->RemoveCard(card);
    }
    Post(ZuE_EVENT_MESSAGE_ID::BATTLE_CARD_UI_REMOVE, ZuE_OBJECT_ID::BATTLE_CONTROLLER, ZuE_OBJECT_ID::BATTLE_CARD_UI,
         {pf::Box(static_cast<ControllerCardKind>(cardKind)), pf::Box(cardNum)});
}

void ZuPvEBattleController::TurnStartCreateCard() {
    std::weak_ptr<ZuPvEBattleData> weakData = battleData_;
    auto onFinish = [weakData](const CardList& cards) {
        const auto data = weakData.lock();
        // The hand is laid out again only on the user's turn, but the completion below is posted
        // in any case, because the turn-init state has to hear that the draw is done.
        if (data && data->IsUserTurn())
            Post(ZuE_EVENT_MESSAGE_ID::BATTLE_CARD_UI_REPOSITION, ZuE_OBJECT_ID::BATTLE_STATE_CARD_SYNTHESIS,
                 ZuE_OBJECT_ID::BATTLE_CARD_UI);
        Post(ZuE_EVENT_MESSAGE_ID::BATTLE_STATE_COMPLETE_CREATE_CARD, ZuE_OBJECT_ID::BATTLE_CONTROLLER,
             ZuE_OBJECT_ID::BATTLE_STATE_TURN_INIT, {pf::Box(cards)});
    };
    // Without a card engine the callback runs with an empty list, so the turn still moves on.
    if (!cardController_) {
        ZuLogger::Log("[BATTLE LOG] No card maker: the turn starts without a draw.");
        onFinish({});
        return;
    }
    cardController_->TurnStartCardDraw(std::move(onFinish));
}

// Draws cards during play. The callback runs when the draw finishes, even if the result is no
// longer wanted or no card engine exists; a null unit is the exception and returns without calling
// it.
void ZuPvEBattleController::CreateCard(const Unit& unit, ExpeditionSkillTargetType kind, std::int32_t count,
                                       std::function<void()> callback) {
    if (!unit) return;
    std::weak_ptr<ZuPvEBattleData> weakData = battleData_;
    auto onFinish = [weakData, callback = std::move(callback)](const CardList& hand) {
        if (const auto data = weakData.lock()) {
            // The state is read when the draw finishes, not when it was asked for, since the
            // battle may have moved on meanwhile. Outside the two card states the drawn hand is
            // ignored here.
            const ZuE_PVE_BATTLE_STATE state = data->p_curStateType();
            const bool inPlay = state == ZuE_PVE_BATTLE_STATE::UseCardOrItem || state == ZuE_PVE_BATTLE_STATE::CardAction;
            if (inPlay && !hand.empty()) {
                data->SetCardList(hand);
                // The message goes to whichever of the two states is active, so the one that is
                // running receives the new hand.
                Post(ZuE_EVENT_MESSAGE_ID::BATTLE_STATE_DRAW_CARD, ZuE_OBJECT_ID::BATTLE_CONTROLLER,
                     state == ZuE_PVE_BATTLE_STATE::UseCardOrItem ? ZuE_OBJECT_ID::BATTLE_STATE_USE_CARD_OR_ITEM
                                                                  : ZuE_OBJECT_ID::BATTLE_STATE_ACTION_CARD,
                     {pf::Box(CardList(hand))});
            }
        }
        if (callback) callback();
    };
    if (!cardController_) {
        ZuLogger::Log("[BATTLE LOG] No card maker: nothing is drawn.");
        onFinish({});
        return;
    }
    cardController_->CardDraw(kind, unit->p_teamID, unit->p_characterID, count, std::move(onFinish));
}

void ZuPvEBattleController::CreateTargetCard(const Unit& unit, std::int32_t cardId) {
    if (!unit) return;
    if (!cardController_) {
        ZuLogger::Log("[BATTLE LOG] No card maker: no card is made.");
        return;
    }
    std::weak_ptr<ZuPvEBattleData> weakData = battleData_;
    cardController_->CreateCardUI(unit->p_teamID, unit->p_characterID, cardId, [weakData](const CardList& hand) {
        const auto data = weakData.lock();
        // The made card is announced only if the battle is still in PassiveCheck when the engine
        // answers; a late or empty answer is dropped.
        if (!data || data->p_curStateType() != ZuE_PVE_BATTLE_STATE::PassiveCheck || hand.empty()) return;
        data->SetCardList(hand);
        Post(ZuE_EVENT_MESSAGE_ID::BATTLE_STATE_DRAW_CARD, ZuE_OBJECT_ID::BATTLE_CONTROLLER,
             ZuE_OBJECT_ID::BATTLE_STATE_PASSIVE_CHECK, {pf::Box(CardList(hand))});
    });
}

// Starts the merging of a hand. The completion carries the hand as stored at that moment, not the
// cards passed in, so it includes what the engine changed in the battle data.
void ZuPvEBattleController::CardSynthesis(const CardList& cards) {
    std::weak_ptr<ZuPvEBattleData> weakData = battleData_;
    auto onFinish = [weakData] {
        const auto data = weakData.lock();
        Post(ZuE_EVENT_MESSAGE_ID::BATTLE_STATE_COMPLETE_CARD_SYNTHESIS, ZuE_OBJECT_ID::BATTLE_CONTROLLER,
             ZuE_OBJECT_ID::BATTLE_STATE_USE_CARD_OR_ITEM, {pf::Box(data ? data->p_listCard() : CardList{})});
    };
    if (!cardController_) {
        ZuLogger::Log("[BATTLE LOG] No card maker: nothing is merged.");
        onFinish();
        return;
    }
    cardController_->CardSynthesis(cards, std::move(onFinish));
}

// Shows one merge step. On a turn that is not the user's there is nothing to show, so the engine
// is told at once that the step is complete. On the user's turn the card UI gets the step, and the
// engine goes on when BATTLE_CONTROLLER_COMPLETE_CARD_SYNTHESIS arrives.
void ZuPvEBattleController::CardSynthesis(const CardList& cards, const Card& levelledCard) {
    if (!battleData_->IsUserTurn()) {
        if (cardController_) cardController_->CardSynthesisComplete();
        return;
    }
    // A merge needs at least two source cards and the resulting card; anything less is not shown.
    if (cards.size() < 2 || !levelledCard) return;
    Post(ZuE_EVENT_MESSAGE_ID::BATTLE_CARD_UI_CARD_SYNTHESIS, ZuE_OBJECT_ID::BATTLE_CONTROLLER,
         ZuE_OBJECT_ID::BATTLE_CARD_UI, {pf::Box(cards), pf::Box(levelledCard)});
}

void ZuPvEBattleController::StartActionCard(const UseCard& useCard, const CardList& hand) {
    if (!useCard) return;
    const auto& card = useCard->p_cardSimpleData();
    if (card && card->p_cardType() == ControllerCardKind::Skill && ControllerIsActionCard(useCard->p_cardType()))
        Post(ZuE_EVENT_MESSAGE_ID::BATTLE_BATTLE_UI_COMBAT_ACTION, ZuE_OBJECT_ID::BATTLE_CONTROLLER,
             ZuE_OBJECT_ID::BATTLE_BATTLE_UI, {pf::Box(useCard)});
    // Stored before the skill runs, because FinishActionCard sends the hand from the battle data.
    // Cards drawn by the skill can replace it in between, and the completion then carries the
    // newer hand.
    battleData_->SetCardList(hand);
    std::weak_ptr<ZuPvEBattleController> weak = weak_from_this();
    auto finish = [weak] {
        if (auto self = weak.lock()) self->FinishActionCard();
    };
    // Without a skill engine the action is finished directly, or the action state would keep
    // waiting for its completion.
    if (!skillController_) {
        ZuLogger::Log("[BATTLE LOG] No skill engine: the card does nothing.");
        FinishActionCard();
        return;
    }
    skillController_->Execute(useCard, std::move(finish));
}

void ZuPvEBattleController::FinishActionCard() {
    Post(ZuE_EVENT_MESSAGE_ID::BATTLE_STATE_COMPLETE_ACTION_CARD, ZuE_OBJECT_ID::BATTLE_CONTROLLER,
         ZuE_OBJECT_ID::BATTLE_STATE_ACTION_CARD, {pf::Box(CardList(battleData_->p_listCard()))});
}

// ---- passives and the end ----

void ZuPvEBattleController::CheckPassiveSkill(ExpeditionSkillStep step, bool reportBack) {
    // Left empty unless a report is wanted; an empty function tells the branches below that nobody
    // waits. The lambda captures nothing, so it stays valid after the controller is gone.
    std::function<void()> end;
    if (reportBack) end = [] { CompletePassiveCheckPost(); };
    if (skillController_)
        skillController_->ExecutePassive(step, {}, std::move(end));
    else if (end)
        end();
    // Runs as soon as ExecutePassive returns, which need not be after its end callback has been
    // called.
    CheckEffect(step);
}

// The variant for passives that react to hits: it passes the damage data on and gives no
// completion callback, so no state should wait for it.
void ZuPvEBattleController::CheckPassiveSkill(ExpeditionSkillStep step, std::vector<ZuPvEDamageData> hits) {
    if (skillController_) skillController_->ExecutePassive(step, std::move(hits), {});
    CheckEffect(step);
}

void ZuPvEBattleController::CompletePassiveCheck() { CompletePassiveCheckPost(); }

void ZuPvEBattleController::CompletePassiveCheckPost() {
    Post(ZuE_EVENT_MESSAGE_ID::BATTLE_STATE_COMPLETE_PASSIVE, ZuE_OBJECT_ID::BATTLE_CONTROLLER,
         ZuE_OBJECT_ID::BATTLE_STATE_PASSIVE_CHECK);
}

// Hands both teams to the scene. They are read from the battle data, so this has to come before
// ClearController empties it.
void ZuPvEBattleController::FinishBattle() {
    Post(ZuE_EVENT_MESSAGE_ID::SEARCH_END_BATTLE, ZuE_OBJECT_ID::BATTLE_CONTROLLER, ZuE_OBJECT_ID::SCENE,
         {pf::Box(GetUserTeam()), pf::Box(GetEnemyTeam())});
}

void ZuPvEBattleController::ClearController() {
    // Has to precede Clear, because the user's team id is read from the data that Clear resets.
    InitializeActionCost(battleData_->p_userTeam());
    battleData_->Clear();
    Post(ZuE_EVENT_MESSAGE_ID::BATTLE_BATTLE_UI_INITIALIZE, ZuE_OBJECT_ID::BATTLE_CONTROLLER,
         ZuE_OBJECT_ID::BATTLE_BATTLE_UI);
}

// Unpacks each message by position. A required parameter that is missing or of the wrong type
// makes the message do nothing; optional ones get a default.
void ZuPvEBattleController::OnEvent(ZuEventMessage message) {
    using E = ZuE_EVENT_MESSAGE_ID;
    const auto& m = message;
    switch (static_cast<E>(m.eventId)) {
    case E::BATTLE_CONTROLLER_SET_AI:
        // A missing flag means off.
        if (auto id = BP::Number<TeamID>(m, 0)) SetAI(*id, BP::Flag(m, 1).value_or(false));
        return;
    case E::BATTLE_CONTROLLER_CHANGE_STATE: {
        const auto state = BP::Number<ZuE_PVE_BATTLE_STATE>(m, 0);
        // Count is the number of states, not a state, so it is refused along with an unreadable
        // value.
        if (!state || *state == ZuE_PVE_BATTLE_STATE::Count) return;
        const Params* param = BP::Value<Params>(m, 1);
        ChangeState(*state, param ? *param : Params{});
        return;
    }
    case E::BATTLE_CONTROLLER_SET_FIRST_TURN:
        // True gives the first turn to the user's team, false to the team opposing it.
        if (auto userFirst = BP::Flag(m, 0))
            ChangeTurn(*userFirst ? battleData_->p_userTeam() : ZuPvEBattleData::GetEnemyTeamID(battleData_->p_userTeam()));
        return;
    case E::BATTLE_CONTROLLER_TURN_END:
        if (auto id = BP::Number<TeamID>(m, 0)) TurnEnd(*id);
        return;
    case E::BATTLE_CONTROLLER_TURN_CHANGE:
        if (auto id = BP::Number<TeamID>(m, 0)) ChangeTurn(*id);
        return;
    case E::BATTLE_CONTROLLER_USE_CARD:
        UseCardGate(BP::Object<ZuPvESimpleUseCardInfo>(m, 0));
        return;
    case E::BATTLE_CONTROLLER_CREATE_CARD: {
        const auto kind = BP::Number<ExpeditionSkillTargetType>(m, 1);
        const auto count = BP::Number<std::int32_t>(m, 2);
        // Draws asked for by event have no callback; the new hand is announced through the draw
        // message alone.
        if (kind && count) CreateCard(BP::Object<ZuPvECharacter>(m, 0), *kind, *count, {});
        return;
    }
    case E::BATTLE_CONTROLLER_COMPLETE_CREATE_CARD:
        if (const CardList* cards = BP::Value<CardList>(m, 0); cards && cardController_)
            cardController_->CreateCardComplete(*cards);
        return;
    case E::BATTLE_CONTROLLER_REMOVE_CARD: {
        const auto id = BP::Number<TeamID>(m, 0);
        const auto kind = BP::Number<ControllerCardKind>(m, 1);
        const auto number = BP::Number<std::int32_t>(m, 2);
        if (id && kind && number) RemoveCard(*id, static_cast<std::int32_t>(*kind), *number);
        return;
    }
    case E::BATTLE_CONTROLLER_CARD_SYNTHESIS:
        if (const CardList* cards = BP::Value<CardList>(m, 0)) CardSynthesis(*cards, BP::Object<ZuPvESimpleCardInfo>(m, 1));
        return;
    case E::BATTLE_CONTROLLER_COMPLETE_CARD_SYNTHESIS:
        if (cardController_) cardController_->CardSynthesisComplete();
        return;
    case E::BATTLE_CONTROLLER_ACTION_CARD: {
        const CardList* hand = BP::Value<CardList>(m, 1);
        // A message without a hand passes an empty list, which then replaces the stored hand.
        StartActionCard(BP::Object<ZuPvESimpleUseCardInfo>(m, 0), hand ? *hand : CardList{});
        return;
    }
    case E::BATTLE_CONTROLLER_CHECK_PASSIVE_SKILL:
        // Without the second parameter no completion is posted, so a state that waits for one must
        // send true.
        if (auto step = BP::Number<ExpeditionSkillStep>(m, 0)) CheckPassiveSkill(*step, BP::Flag(m, 1).value_or(false));
        return;
    case E::BATTLE_CONTROLLER_FINISH_BATTLE:
        FinishBattle();
        return;
    case E::BATTLE_CONTROLLER_INITIALIZE:
        ClearController();
        return;
    case E::BATTLE_CONTROLLER_TURN_START_CREATE_CARD:
        TurnStartCreateCard();
        return;
    case E::BATTLE_CONTROLLER_CARD_SYNTHESIS_2:
        // This event starts the merging of a whole hand, while BATTLE_CONTROLLER_CARD_SYNTHESIS
        // above shows a single step with its resulting card.
        if (const CardList* cards = BP::Value<CardList>(m, 0)) CardSynthesis(*cards);
        return;
    case E::BATTLE_CONTROLLER_CREATE_TARGET_CARD:
        if (auto cardId = BP::Number<std::int32_t>(m, 1)) CreateTargetCard(BP::Object<ZuPvECharacter>(m, 0), *cardId);
        return;
    default:
        // The battle actions' events; anything else, BATTLE_CONTROLLER_SET_ITEM_CARD
        // (the card maker's) among them, does nothing.
        OnEventActions(m);
        return;
    }
}

} // namespace Duskwarden::PvE
