/*
 * Runs a battle as a chain of states that ask for work by message and then name the state that
 * follows. Effects, cards and action points are changed by posting to the battle controller; the
 * receiving states then wait for its answer in OnEvent. PassiveCheck is the shared detour: it
 * takes a skill step, a next state and that state's parameters, and moves on when its steps are
 * reported complete. The hand travels in those parameters, copied from state to state, because the
 * states that hold it drop theirs on exit. A timed state instead reserves a job that makes the
 * change after its delay.
 */
#include "expedition/battle/states/ZuPvEBattleStates.h"

#include <algorithm>
#include <utility>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/model/Inventory.h"
#include "data/tables/ItemData.h"
#include "expedition/battle/ZuPvEBattleParams.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/session/ZuPvEBattleLog.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/scene/ZuPvESceneProtocol.h"
#include "expedition/session/units/ZuChoose.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvEEquipEffect.h"

namespace Duskwarden::PvE {

namespace {

namespace SP = BattleParams;
using StateCardList = std::vector<std::shared_ptr<ZuPvESimpleCardInfo>>;
using StateUnitList = std::vector<std::shared_ptr<ZuPvECharacter>>;
using StateParams = ZuPveBattleState::Params;
using StateCardKind = ZuPvESimpleCardInfo::ZuE_CARD_TYPE;

constexpr float kStateToastSeconds = 1.5f;

void StateToast(const char* key) {
    ZuUIP_ToastMsgUI::Instance()->Show(LocalizationDB::Dynamic(key), kStateToastSeconds, nullptr);
}

} // namespace

// ---- Start ----

void ZuPvEBattleStateStart::_Start() {
    // A missing first parameter reads as false, so the first turn is drawn by weight. When it is
    // true, the && stops before the draw and the enemy side moves first.
    const bool isEnemyAttack = SP::Number<bool>(p_param(), 0).value_or(false);
    // The weights are sorted before the draw: index 1 is the larger weight.
    const bool userFirst = !isEnemyAttack && ZuChoose::Choose({kEnemyFirstWeight, kUserFirstWeight}) == 1;
    PostToController(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_SET_FIRST_TURN, {pf::Box(userFirst)});

    // The item list is posted even when there is no running game manager; it is then empty.
    std::vector<Duskwarden::Model::FieldItem*> items;
    if (ZuPvEGameManager* run = ZuPvEScene::p_sGameManager()) items = run->GetBattleItemListFromBag();
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_SET_ITEM_CARD, p_obID(),
                            ZuE_OBJECT_ID::BATTLE_CARD_CONTROLLER, {pf::Box(std::move(items)), pf::Box(true)});
    ReservationJob(
        [this] {
            ChangeState_PassiveCheck(ExpeditionSkillStep::BATTLE_START_1, ZuE_PVE_BATTLE_STATE::TurnStartCheck);
        },
        kDelaySeconds);
}

// ---- TurnChange ----

void ZuPvEBattleStateTurnChange::_Start() {
    if (!p_curTeam()) return;
    // The side is flipped from the current team: BLUE gives RED, and RED gives BLUE.
    const ZuPvETeam::TeamID next =
        p_curTeam()->p_TeamID == ZuPvETeam::TeamID::BLUE ? ZuPvETeam::TeamID::RED : ZuPvETeam::TeamID::BLUE;
    // This goes out before the delayed change below, since TurnStartCheck reads p_curTeam() and
    // must find the new side there.
    PostToController(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_TURN_CHANGE, {pf::Box(next)});
    ReservationJob([this] { ChangeState(ZuE_PVE_BATTLE_STATE::TurnStartCheck); }, kDelaySeconds);
}

// ---- TurnStartCheck ----

void ZuPvEBattleStateTurnStartCheck::_Enter() {
    // The count-down goes out under the End state's id, as the screens and
    // effects expect it.
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_REMOVE_ONE_TURN_EFFECT,
                            ZuE_OBJECT_ID::BATTLE_STATE_END, ZuE_OBJECT_ID::BATTLE_CONTROLLER);
}

// The passive check is requested first, but the equipment effects still run within this same call,
// on the living units of the side whose turn begins.
void ZuPvEBattleStateTurnStartCheck::_Start() {
    ChangeState_PassiveCheck(ExpeditionSkillStep::INITIAL_START_MY_TURN, ZuE_PVE_BATTLE_STATE::TurnInit);
    if (!p_curTeam()) return;
    for (const auto& unit : p_curTeam()->GetAliveCharacters())
        if (unit) unit->ExecuteEquipEffect(ZuE_EQUIP_EFFECT_STEP::CHANGE_TURN, true, {});
}

// ---- TurnInit ----

void ZuPvEBattleStateTurnInit::_Start() {
    if (p_curTeam())
        PostToController(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_INITIALIZE_ACTION_COST,
                         {pf::Box(p_curTeam()->p_TeamID)});
    // The state now waits: it is left only when OnEvent receives the finished cards.
    PostToController(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_TURN_START_CREATE_CARD);
}

void ZuPvEBattleStateTurnInit::OnEvent(ZuEventMessage message) {
    if (message.eventId != static_cast<std::int32_t>(ZuE_EVENT_MESSAGE_ID::BATTLE_STATE_COMPLETE_CREATE_CARD)) {
        WarnUndefined(message);
        return;
    }
    const StateCardList* cards = SP::Value<StateCardList>(message, 0);
    // The cards are wrapped as the parameters of UseCardOrItem, which PassiveCheck holds until the
    // turn-start passives are done. An answer without a list becomes an empty hand.
    ChangeState_PassiveCheck(ExpeditionSkillStep::START_MY_TURN, ZuE_PVE_BATTLE_STATE::UseCardOrItem,
                             {pf::Box(cards ? *cards : StateCardList{})});
}

// ---- UseCardOrItem ----

void ZuPvEBattleStateUseCardOrItem::_Start() {
    const StateCardList* hand = SP::Value<StateCardList>(p_param(), 0);
    listCard_ = hand ? *hand : StateCardList{};
}

void ZuPvEBattleStateUseCardOrItem::OnEvent(ZuEventMessage message) {
    using E = ZuE_EVENT_MESSAGE_ID;
    switch (static_cast<E>(message.eventId)) {
    case E::BATTLE_STATE_USE_CARD:
        UseCard(SP::Object<ZuPvESimpleUseCardInfo>(message, 0));
        return;
    case E::BATTLE_STATE_COMPLETE_CARD_SYNTHESIS:
    case E::BATTLE_STATE_DRAW_CARD:
        // The message carries the whole hand, so it replaces the old one instead of being added to
        // it. A message without a list leaves the hand as it was.
        if (const StateCardList* hand = SP::Value<StateCardList>(message, 0)) listCard_ = *hand;
        return;
    default:
        WarnUndefined(message);
        return;
    }
}

// Returns the first card in the hand with this number, skipping null entries, or null when there
// is none. UseCard takes null to mean that the card is not in the hand.
std::shared_ptr<ZuPvESimpleCardInfo> ZuPvEBattleStateUseCardOrItem::GetCardInfo(std::int32_t cardNum) const {
    for (const auto& card : listCard_)
        if (card && card->p_cardNum() == cardNum) return card;
    return nullptr;
}

// For a side that is not computer-played this does nothing, so the state stays open for another
// try. Each refusal in UseCard comes before the hand is changed or any cost is posted, so there is
// nothing to undo.
void ZuPvEBattleStateUseCardOrItem::Refuse() const {
    if (!p_curTeam() || !p_curTeam()->p_isAI) return;
    PostToController(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_TURN_END, {pf::Box(p_curTeam()->p_TeamID)});
}

// All checks come first and all changes last: cost, then the rules for the card's kind, then
// removal from the hand, payment and the change of state. Keep a new check above the erase, or a
// refused card would already be gone from the hand.
void ZuPvEBattleStateUseCardOrItem::UseCard(const std::shared_ptr<ZuPvESimpleUseCardInfo>& useCard) {
    if (!useCard) return;
    const auto user = useCard->p_user();
    // The unit is looked up again by its ID, and the checks and the payment below use that unit,
    // not the one carried in the message.
    const Unit unit = user ? GetCharacter(user->p_characterID) : nullptr;
    if (!unit) return;

    const auto& card = useCard->p_cardSimpleData();
    const StateCardKind kind = card ? card->p_cardType() : StateCardKind::None;
    // For anything but an item card this stays null, and so does itemRow, which switches off the
    // food and throw rules below.
    const Duskwarden::Model::FieldItem* fieldItem = kind == StateCardKind::Item ? card->p_fieldItem() : nullptr;
    const ::ItemData* itemRow = fieldItem ? fieldItem->GetItemData() : nullptr;

    std::int32_t cost = useCard->p_cost();
    // The equipment effect is run only for food, as the && stops earlier for other cards. If it
    // returns true the cost drops to 0 before the check below: a food of cost 3 used with 1 action
    // point then passes, since 1 < 0 is false.
    if (itemRow && (itemRow->itemType() == Duskwarden::Model::ItemType::HEALTH_FOOD || itemRow->itemType() == Duskwarden::Model::ItemType::STAMINA_FOOD) &&
        unit->ExecuteEquipEffect(ZuE_EQUIP_EFFECT_STEP::UNLIMIT_COST_OF_FOOD, true, {}))
        cost = 0;
    // Having exactly the cost is enough: 2 points pay for a cost of 2, while 1 point is refused.
    if (unit->p_ActionCost() < cost) {
        Refuse();
        return;
    }

    if (kind == StateCardKind::Item) {
        const Duskwarden::Model::FieldItem* weapon = unit->GetEquipItem(Duskwarden::Model::ItemType::WEAPON);
        const ::ItemData* weaponRow = weapon ? weapon->GetItemData() : nullptr;
        using Weapon = Duskwarden::Model::ZuE_WEAPON_TYPE;
        // A throw item is refused only when a weapon of another type is equipped. With no weapon,
        // or with a throw weapon, it goes through.
        if (itemRow && itemRow->weaponType == Weapon::THROW && weaponRow && weaponRow->weaponType != Weapon::THROW) {
            StateToast(kThrowToast);
            Refuse();
            return;
        }
    } else if (kind == StateCardKind::Skill) {
        // Stun stops skill cards only; an item card never reaches this test.
        if (unit->HaveEffectBySubType(ZuPvECharacter::kStunSubType)) {
            Refuse();
            return;
        }
        const auto inHand = GetCardInfo(useCard->p_cardNum());
        if (!inHand) {
            Refuse();
            return;
        }
        const ExpeditionCardData* row = useCard->p_data();
        if (row && row->targetType == ExpeditionSkillTargetType::MYSELF) {
            const auto targets = useCard->p_target();
            // A card aimed at its user must name exactly one target, and that target must be the
            // user. An empty list, two targets or another unit's ID are all refused.
            if (targets.size() != 1 || !targets[0] || targets[0]->p_characterID != unit->p_characterID) {
                Refuse();
                return;
            }
        }
        // inHand was found in this same list just above, so std::find cannot return end() and the
        // erase is valid. Item cards are not looked up in this list or taken from it.
        listCard_.erase(std::find(listCard_.begin(), listCard_.end(), inHand));
    }

    // The cost posted is the one worked out above, so waived food is posted with 0 instead of the
    // card's own cost.
    PostToController(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_CONSUME_ACTION_COST, {pf::Box(unit), pf::Box(cost)});
    PostToController(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_REMOVE_CARD,
                     {pf::Box(unit->p_teamID), pf::Box(kind), pf::Box(useCard->p_cardNum())});
    // The hand is passed as a copy that already lacks the played skill card; _Exit clears
    // listCard_, so the next state needs its own.
    ChangeState(ZuE_PVE_BATTLE_STATE::CardAction, {pf::Box(StateCardList(listCard_)), pf::Box(useCard)});
}

// ---- CardAction ----

void ZuPvEBattleStateActionCard::_Start() {
    const StateCardList* hand = SP::Value<StateCardList>(p_param(), 0);
    listCard_ = hand ? *hand : StateCardList{};
    const pf::Box* use = SP::Slot(p_param(), 1);
    useCard_ = use ? use->TryObject<ZuPvESimpleUseCardInfo>() : nullptr;
    // The order is reversed here: this state receives hand then use, while the controller is sent
    // use then hand.
    PostToController(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ACTION_CARD,
                     {pf::Box(useCard_), pf::Box(StateCardList(listCard_))});
}

void ZuPvEBattleStateActionCard::_Exit() {
    useCard_.reset();
    listCard_.clear();
}

void ZuPvEBattleStateActionCard::OnEvent(ZuEventMessage message) {
    using E = ZuE_EVENT_MESSAGE_ID;
    const StateCardList* hand = SP::Value<StateCardList>(message, 0);
    switch (static_cast<E>(message.eventId)) {
    case E::BATTLE_STATE_COMPLETE_ACTION_CARD:
        // The hand carried on is the one in the completion message, not listCard_; without one,
        // play resumes with an empty hand.
        ActionCardFinish(hand ? *hand : StateCardList{});
        return;
    case E::BATTLE_STATE_DRAW_CARD:
        if (hand) listCard_ = *hand;
        return;
    default:
        WarnUndefined(message);
        return;
    }
}

void ZuPvEBattleStateActionCard::ActionCardFinish(const CardList& hand) {
    ChangeState(ZuE_PVE_BATTLE_STATE::UseCardOrItem, {pf::Box(CardList(hand))});
}

// ---- TurnEndCheck, TurnEnd ----

void ZuPvEBattleStateTurnEndCheck::_Start() {
    // The two ending steps are separate rounds of PassiveCheck, so this step is reported complete
    // before TurnEnd asks for END_MY_TURN.
    ChangeState_PassiveCheck(ExpeditionSkillStep::INITIAL_END_MY_TURN, ZuE_PVE_BATTLE_STATE::TurnEnd);
}

void ZuPvEBattleStateTurnEnd::_Start() {
    ChangeState_PassiveCheck(ExpeditionSkillStep::END_MY_TURN, ZuE_PVE_BATTLE_STATE::TurnChange);
}

// ---- PassiveCheck ----

void ZuPvEBattleStatePassiveCheck::_Start() {
    curStep_ = SP::Number<ExpeditionSkillStep>(p_param(), 0).value_or(ExpeditionSkillStep::NONE);
    // Count stands for "no next state" here, and _Exit puts the same value back.
    nextState_ = SP::Number<ZuE_PVE_BATTLE_STATE>(p_param(), 1).value_or(ZuE_PVE_BATTLE_STATE::Count);
    const Params* next = SP::Value<Params>(p_param(), 2);
    nextParam_ = next ? *next : Params{};

    // At the start of a turn the other side's passives are due too, so a second step is added.
    // START_MY_TURN gives two steps and two completions to wait for; END_MY_TURN gives one.
    std::vector<ExpeditionSkillStep> steps{curStep_};
    if (curStep_ == ExpeditionSkillStep::START_MY_TURN) steps.push_back(ExpeditionSkillStep::START_ENEMY_TURN);
    if (curStep_ == ExpeditionSkillStep::INITIAL_START_MY_TURN)
        steps.push_back(ExpeditionSkillStep::INITIAL_START_ENEMY_TURN);
    // The count is set before the first request is posted, so that each completion is counted
    // against the full number.
    completeCount_ = static_cast<std::int32_t>(steps.size());
    for (const ExpeditionSkillStep step : steps)
        PostToController(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_CHECK_PASSIVE_SKILL, {pf::Box(step), pf::Box(true)});
}

void ZuPvEBattleStatePassiveCheck::_Exit() {
    nextParam_.clear();
    curStep_ = ExpeditionSkillStep::NONE;
    completeCount_ = 0;
    nextState_ = ZuE_PVE_BATTLE_STATE::Count;
}

void ZuPvEBattleStatePassiveCheck::OnEvent(ZuEventMessage message) {
    using E = ZuE_EVENT_MESSAGE_ID;
    switch (static_cast<E>(message.eventId)) {
    case E::BATTLE_STATE_COMPLETE_PASSIVE:
        CompletePassive();
        return;
    case E::BATTLE_STATE_DRAW_CARD:
        // Only at this step are the waiting parameters a hand, so a draw replaces them with the
        // new hand. At other steps the draw is ignored without a warning, and the parameters stay
        // untouched.
        if (curStep_ != ExpeditionSkillStep::START_MY_TURN) return;
        if (const StateCardList* hand = SP::Value<StateCardList>(message, 0))
            nextParam_ = {pf::Box(StateCardList(*hand))};
        return;
    default:
        WarnUndefined(message);
        return;
    }
}

void ZuPvEBattleStatePassiveCheck::CompletePassive() {
    // The value before the decrement decides. With two steps, the first completion sees 2 and
    // waits, and the second sees 1 and moves on.
    const std::int32_t before = completeCount_--;
    if (before <= 1) ChangeState(nextState_, nextParam_);
}

// ---- End ----

void ZuPvEBattleStateEnd::_Start() {
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::ALL_CLOSE_POPUP, p_obID(), ZuE_OBJECT_ID::SCENE_UI);
    // A missing result reads as a loss, and missing unit lists read as empty.
    const bool userWin = SP::Number<bool>(p_param(), 0).value_or(false);
    const StateUnitList* userUnits = SP::Value<StateUnitList>(p_param(), 1);
    const StateUnitList* enemyUnits = SP::Value<StateUnitList>(p_param(), 2);
    const StateUnitList users = userUnits ? *userUnits : StateUnitList{};
    const StateUnitList enemies = enemyUnits ? *enemyUnits : StateUnitList{};

    ZuLogger::Debug(std::string("[BATTLE LOG] Battle finish !!! Win is ") + (userWin ? "UserTeam" : "EnemyTeam"));
    ZuPvEBattleLog::BattleFinish(users, enemies);

    ZuPvESceneProtocol* protocol = ZuPvEScene::p_Protocol();
    if (!userWin) {
        if (protocol) protocol->OnSend_Reward(false, kLoseCaseBattle, {});
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SHOW_GAME_RESULT_UI_MESSAGE, p_obID(),
                                ZuE_OBJECT_ID::GAME_RESULT_UI_MESSAGE_LOSE);
        return;
    }
    // Reached only after a win. One boss among the enemies is enough to end the run with a reward
    // claim; null units are skipped.
    const bool bossFought = std::any_of(enemies.begin(), enemies.end(), [](const Unit& unit) {
        return unit && ZuPvECharacter::IsBossClass(unit->p_Class);
    });
    if (bossFought) {
        if (protocol) protocol->OnSend_Reward(true, 0, {});
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SHOW_GAME_RESULT_UI_MESSAGE, p_obID(),
                                ZuE_OBJECT_ID::GAME_RESULT_UI_MESSAGE_WIN);
        return;
    }
    // Only a win without a boss gets this far. The data of the users' equipment effects is cleared
    // before the result popup is asked for, and no reward is claimed here.
    for (const auto& unit : users) {
        if (!unit) continue;
        for (const Duskwarden::Model::FieldItem* item : unit->GetAllItems())
            if (item)
                for (const auto& effect : unit->GetEquipEffectList(*item))
                    if (effect) effect->ClearData();
    }
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_BATTLE_UI_OPEN_RESULT_UI, p_obID(),
                            ZuE_OBJECT_ID::BATTLE_BATTLE_UI, {pf::Box(users), pf::Box(enemies)});
}

} // namespace Duskwarden::PvE
