/*
 * Plays a computer team through a small state machine. ChangeState makes a state current and hands
 * it the team and parameters through SetStateInfo, which runs the state's _Start; the track states
 * then continue from _Execute. In battle, one start picks attacker, target and card in that order
 * and posts either a play or a turn end. On the track, WaitForMove and Move hand over to each
 * other through the team. Odds and distances come from the constant table, some of them chosen by
 * noise level. The hand in listCard_ is replaced by each merge, so card lists taken before a merge
 * are stale after it.
 */
#include "expedition/battle/ai/ZuAIController.h"

#include <algorithm>
#include <cmath>

#include "core/log/ZuLogger.h"
#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/battle/cards/ZuPvECardController.h"
#include "expedition/explore/scene/ZuUIP_TutorialGuideUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"
#include "expedition/session/units/ZuChoose.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/engine/Time.h"
#include "platform/lib/Random.h"

namespace Duskwarden::PvE {

namespace {

using AIConstant = ZuPvEGlobalConstantDB::ZuE_PVE_CONSTANT;

float AIConstantValue(AIConstant id) { return ZuPvEGlobalConstantDB::Instance().FindContantData(id); }

// The constant of the noise level (1-4) out of four in level order.
float AINoiseLevelConstant(AIConstant lv1, AIConstant lv2, AIConstant lv3, AIConstant lv4) {
    const ZuPvEGameManager* manager = ZuPvEScene::p_sGameManager();
    // Clamping keeps the index below in range: level 0 reads lv1 and level 7 reads lv4. Without a
    // manager the level counts as 1.
    const std::int32_t level = manager ? std::clamp(manager->p_NoiseLv(), 1, 4) : 1;
    const AIConstant ids[] = {lv1, lv2, lv3, lv4};
    return AIConstantValue(ids[level - 1]);
}

template <typename T>
T AIRandomMember(const std::vector<T>& list) {
    // An empty list gives a default value, which is a null pointer for units and cards. Callers
    // rely on that as their "none" result.
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(pf::EngineRandom::Range(0, static_cast<int>(list.size())))];
}

bool AIIsStunned(const ZuPvECharacter& unit) {
    return !unit.GetEffectListBySubType(ZuPvECharacter::kStunSubType).empty();
}

bool AIIsWildAnimal(ZuE_UNIT_CLASS unitClass) {
    const auto value = static_cast<std::int32_t>(unitClass);
    // Tests a range of enum values, so it depends on the order of ZuE_UNIT_CLASS: a class placed
    // between CROW and BEAR counts as an animal too.
    return value >= static_cast<std::int32_t>(ZuE_UNIT_CLASS::CROW) &&
           value <= static_cast<std::int32_t>(ZuE_UNIT_CLASS::BEAR);
}

} // namespace

// ---- the base ----

void ZuPvEAIState::Exit() {
    // The shared fields are dropped before the _Exit hook runs, so an override finds no team and
    // no parameters there.
    enemyTeam_.reset();
    param_.clear();
    aiTeam_ = nullptr;
    _Exit();
}

void ZuPvEAIState::SetStateInfo(ZuPvETeam* aiTeam, const Params& param) {
    aiTeam_ = aiTeam;
    // State objects are reused from turn to turn. Clearing first keeps the previous opponent and
    // parameters from surviving a start that brings none.
    enemyTeam_.reset();
    param_.clear();
    if (!param.empty()) {
        // The pointer form of any_cast yields null on a type mismatch instead of throwing. The
        // element must hold exactly a shared_ptr<ZuPvETeam>, otherwise the state starts without an
        // enemy team.
        if (const auto* team = std::any_cast<std::shared_ptr<ZuPvETeam>>(&param[0])) enemyTeam_ = *team;
        if (param.size() > 1)
            if (const auto* array = std::any_cast<std::vector<pf::Box>>(&param[1])) param_ = *array;
    }
    _Start();
}

// ---- the battle turn ----

void ZuPvEAIStateUseCardOrItem::_Start() {
    listCard_.clear();
    // The hand travels as the first boxed battle parameter. Without it listCard_ stays empty, no
    // unit qualifies as attacker and the turn ends.
    if (!param_.empty())
        if (const auto* hand = param_[0].TryValue<CardList>()) listCard_ = *hand;
    if (!aiTeam_) return;

    // Each step depends on the one before it, so a missing attacker, target or card all end up as
    // a null card and share the one exit below.
    const Unit attacker = GetAttacker();
    const Unit target = attacker ? GetTarget() : nullptr;
    const Card card = target ? GetUseCard(attacker) : nullptr;
    if (!card) {
        TurnEnd();
        return;
    }
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_USE_CARD, ZuE_OBJECT_ID::BATTLE_ENEMY_UI_ITEM,
                            ZuE_OBJECT_ID::BATTLE_CONTROLLER,
                            {pf::Box(std::make_shared<ZuPvESimpleUseCardInfo>(card, target))});
}

void ZuPvEAIStateUseCardOrItem::TurnEnd() const {
    if (!aiTeam_) return;
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_TURN_END, ZuE_OBJECT_ID::BATTLE_BATTLE_UI,
                            ZuE_OBJECT_ID::BATTLE_CONTROLLER, {pf::Box(aiTeam_->p_TeamID)});
}

ZuPvEAIStateUseCardOrItem::Unit ZuPvEAIStateUseCardOrItem::GetAttacker() const {
    if (!aiTeam_) return nullptr;
    std::vector<Unit> candidates;
    // A unit qualifies only if it could act right now: with 1 action point and cards costing 2 and
    // 3 it is left out, even when it is not stunned.
    for (const Unit& unit : aiTeam_->GetAliveCharacters())
        if (!AIIsStunned(*unit) && !GetCardList(unit->p_characterID, unit->p_ActionCost()).empty())
            candidates.push_back(unit);
    return AIRandomMember(candidates);
}

ZuPvEAIStateUseCardOrItem::Unit ZuPvEAIStateUseCardOrItem::GetTarget() const {
    if (!enemyTeam_) return nullptr;
    const std::vector<Unit> provoking = enemyTeam_->GetProvokeCharacter();
    // Provocation is absolute: while a provoking unit is listed, the others cannot be drawn.
    if (!provoking.empty()) return AIRandomMember(provoking);
    return AIRandomMember(enemyTeam_->GetAliveCharacters());
}

ZuPvEAIStateUseCardOrItem::CardList ZuPvEAIStateUseCardOrItem::GetCardList(ZuPvETeam::CharacterID slot,
                                                                           std::int32_t budget) const {
    CardList out;
    // Null cards and cards without an owner are skipped here, so lists built by this method can be
    // dereferenced without another null check.
    for (const Card& card : listCard_)
        if (card && card->p_ch() && card->p_ch()->p_characterID == slot && card->GetCost() <= budget)
            out.push_back(card);
    return out;
}

// Draws a playable card at random, then tries to raise it by merging with cards of the same
// cardId. The first attempt needs a budget above 1, the second a budget above 2. With budget 3 and
// three level 1 copies, the first merge uses two of them and the second may add the third. A merge
// replaces listCard_ even when the resulting card is not the one returned.
ZuPvEAIStateUseCardOrItem::Card ZuPvEAIStateUseCardOrItem::GetUseCard(const Unit& attacker) {
    if (!attacker || listCard_.empty()) return nullptr;
    const std::int32_t budget = attacker->p_ActionCost();
    const ZuPvETeam::CharacterID slot = attacker->p_characterID;
    const auto sameCard = [](const CardList& cards, const Card& like) {
        CardList out;
        // Data is compared by cardId alone, so cards of different levels can match. Cards without
        // data never do.
        const std::int32_t id = like && like->p_data() ? like->p_data()->cardId : -1;
        for (const Card& card : cards)
            if (card->p_data() && card->p_data()->cardId == id) out.push_back(card);
        return out;
    };
    // A merge can make a dearer card than the unit can pay, and the battle
    // would refuse it: then it plays one it can still pay for, or none.
    const auto affordable = [&](const Card& chosen) -> Card {
        if (chosen && chosen->GetCost() <= budget) return chosen;
        return AIRandomMember(GetCardList(slot, budget));
    };

    CardList candidates = GetCardList(slot, budget);
    if (candidates.empty()) return nullptr;
    Card selected = AIRandomMember(candidates);
    if (!BattleCardController() || budget <= 1) return selected;

    // The list includes the selected card itself, so a size of 1 means there is no partner to
    // merge with.
    CardList same = sameCard(candidates, selected);
    if (same.size() <= 1) return selected;
    // Compares pointers, not card ids: the partner must be another object than the selected card.
    const auto source = std::find_if(same.begin(), same.end(), [&](const Card& c) { return c != selected; });
    if (source == same.end()) return selected;
    const Card first = CardSynthesis(selected, *source, AIConstantValue(AIConstant::AI_CARD_SYNTHESIS_LV2));
    // CardSynthesis returns the very card it was given when nothing was merged, so getting the
    // same pointer back ends the attempts.
    if (first == selected) return selected;
    selected = first;

    if (budget <= 2) return affordable(selected);
    // The hand was replaced by the merge, so the candidates have to be read again. The merged card
    // is missing from them if it now costs more than the budget.
    candidates = GetCardList(slot, budget);
    if (candidates.size() <= 1) return affordable(selected);
    same = sameCard(candidates, selected);
    if (same.size() <= 1) return affordable(selected);
    // Only a level 1 copy is added to the merged card; copies of higher level stay in the hand.
    const auto levelOne = std::find_if(same.begin(), same.end(),
                                       [&](const Card& c) { return c != selected && c->p_level() == 1; });
    if (levelOne == same.end()) return affordable(selected);
    return affordable(CardSynthesis(selected, *levelOne, AIConstantValue(AIConstant::AI_CARD_SYNTHESIS_LV3)));
}

ZuPvEAIStateUseCardOrItem::Card ZuPvEAIStateUseCardOrItem::CardSynthesis(const Card& kept, const Card& added,
                                                                        float probability) {
    // The zero test is needed beside the draw below: a draw of exactly 0 is not greater than a
    // probability of 0 and would let the merge through.
    if (!kept || !added || probability <= 0) return kept;
    if (pf::EngineRandom::Value() > probability) return kept;
    ZuPvECardController* cards = BattleCardController();
    if (!cards) return kept;
    Card made;
    // The card controller does the merge and answers with the new hand, filling made with the new
    // card. If either is missing, the kept card is returned and listCard_ stays as it was.
    const std::optional<CardList> hand = cards->CardSynthesis(CardList{kept, added}, made);
    if (!hand || !made) return kept;

    // Updated before the event goes out, so the event carries the hand after the merge. It gets
    // its own copy of the list, which stays intact when _Exit clears listCard_.
    listCard_ = *hand;
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_STATE_COMPLETE_CARD_SYNTHESIS,
                            ZuE_OBJECT_ID::BATTLE_CONTROLLER, ZuE_OBJECT_ID::BATTLE_STATE_USE_CARD_OR_ITEM,
                            {pf::Box(CardList(listCard_))});
    // The fallback slot serves the log line only.
    const auto slot = made->p_ch() ? made->p_ch()->p_characterID : ZuPvETeam::CharacterID::FIRST;
    ZuLogger::Debug("[CardSynthesis] " + PfEnumTable(ZuPvETeam::TeamID{}).ToString(aiTeam_->p_TeamID) + " - " +
                    PfEnumTable(ZuPvETeam::CharacterID{}).ToString(slot) + " cardNum[" +
                    std::to_string(made->p_cardNum()) + "] CardId[" +
                    std::to_string(made->p_data() ? made->p_data()->cardId : 0) + "], CardLv[" +
                    std::to_string(made->p_level()) + "]");
    return made;
}

ZuPvECardController* ZuPvEAIStateUseCardOrItem::BattleCardController() {
    const ZuPvEGameManager* manager = ZuPvEScene::p_sGameManager();
    if (!manager) return nullptr;
    // Null when the current battle controller is of another kind; GetUseCard then plays its first
    // draw without merging.
    const auto battle = std::dynamic_pointer_cast<ZuPvEBattleController>(manager->p_battleController);
    return battle ? dynamic_cast<ZuPvECardController*>(battle->p_cardController().get()) : nullptr;
}

// ---- the track ----

void ZuPvEAIStateWaitForMove::_Enter() { startTime_ = pf::Time::RealtimeSinceStartupAsDouble(); }

void ZuPvEAIStateWaitForMove::_Execute() {
    if (!aiTeam_) return;
    const double now = pf::Time::RealtimeSinceStartupAsDouble();
    // The chance to move is drawn once per elapsed wait, not once per frame. With a wait of 2
    // seconds and a probability of 0.25, there is one draw about every 2 seconds and one in four
    // starts a move.
    if (now - startTime_ < aiTeam_->p_WaitForMoveTime) return;
    const float p = AINoiseLevelConstant(AIConstant::MOVE_PROB_LV1, AIConstant::MOVE_PROB_LV2,
                                         AIConstant::MOVE_PROB_LV3, AIConstant::MOVE_PROB_LV4);
    if (pf::EngineRandom::Value() <= p) {
        // Return right after the switch: it may already have run Exit, which sets aiTeam_ to null.
        aiTeam_->SetAISatate(static_cast<std::int32_t>(ZuE_AI_STATE::Move));
        return;
    }
    // A failed draw starts a full new wait.
    startTime_ = now;
}

void ZuPvEAIStateMove::_Start() {
    if (!aiTeam_) return;
    const float q = AINoiseLevelConstant(AIConstant::MOVE_DIR_PROB_LV1, AIConstant::MOVE_DIR_PROB_LV2,
                                         AIConstant::MOVE_DIR_PROB_LV3, AIConstant::MOVE_DIR_PROB_LV4);
    const float r = pf::EngineRandom::Value();
    deltaTime_ = 0;
    startPos_ = aiTeam_->p_Position;

    const ZuPvEGameManager* manager = ZuPvEScene::p_sGameManager();
    const float playerPos = manager && manager->myTeam ? manager->myTeam->p_Position : 0.f;
    // Positions lie on one axis, so direction is just a sign. A team at 10 with the player at 4
    // gets closer by going down; at equal positions down also counts as toward.
    const bool towardIsDown = aiTeam_->p_Position - playerPos >= 0;
    const bool down = r <= q ? towardIsDown : !towardIsDown;
    const float minDistance = AIConstantValue(AIConstant::MOVE_DISTANCE_MIN);
    const float maxDistance = AIConstantValue(AIConstant::MOVE_DISTANCE_MAX);
    // Going down mirrors the range, keeping the lower bound first. With distances 2 to 5, a team
    // at 10 going down aims between 5 and 8.
    const float distance = down ? pf::EngineRandom::Range(-maxDistance, -minDistance)
                                : pf::EngineRandom::Range(minDistance, maxDistance);
    // The last position is one below the maximum distance: 100 gives 99. Without a manager this
    // would be -1, so the upper bound is held at 0 to keep the clamp valid.
    const float trackEnd = static_cast<float>((manager ? manager->p_MaxDistance() : 0) - 1);
    destPos_ = std::clamp(startPos_ + distance, 0.f, std::max(trackEnd, 0.f));

    // Drawn once per move, at its start, not while the team travels.
    const EnvironmentAlert alert = CheckEnvironmentAlert(aiTeam_);
    if (alert == EnvironmentAlert::NONE) return;
    // The radar finds the team among the run's enemies.
    std::shared_ptr<ZuPvETeam> team;
    if (manager)
        for (const auto& enemy : manager->enemies)
            if (enemy.get() == aiTeam_) team = enemy;
    // The event needs a shared pointer while the state holds only a raw one, hence the search
    // above. The team is null if the manager does not list it.
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SEARCH_ALERT, ZuE_OBJECT_ID::GAME_MANAGER,
                            ZuE_OBJECT_ID::SEARCH_RADAR_UI, {pf::Box(alert), pf::Box(team)});
}

void ZuPvEAIStateMove::_Execute() {
    // Time does not advance during the tutorial, so a move freezes in place and later resumes
    // where it stopped.
    if (!aiTeam_ || ZuUIP_TutorialGuideUI::IsPlaying) return;
    deltaTime_ += pf::Time::DeltaTime();
    const float speed = aiTeam_->p_Speed;
    if (deltaTime_ <= speed) {
        // p_Speed acts as the duration of the move in seconds, so a larger value means a slower
        // team. From 10 to 6 with a value of 2, the team stands at 9 after 0.5 seconds.
        aiTeam_->SetPosition(startPos_ + (destPos_ - startPos_) * (deltaTime_ / speed));
        return;
    }
    // The delay is counted on the same timer: with a duration of 2 and a delay of 1, the next wait
    // begins once 3 seconds have passed.
    if (deltaTime_ <= speed + AIConstantValue(AIConstant::WAIT_DELAY)) return;
    aiTeam_->SetAISatate(static_cast<std::int32_t>(ZuE_AI_STATE::WaitForMove));
}

EnvironmentAlert ZuPvEAIStateMove::CheckEnvironmentAlert(const ZuPvETeam* team) {
    const ZuPvETeam::Unit leader = team ? team->p_LeaderCharacter() : nullptr;
    if (!leader) return EnvironmentAlert::NONE;
    // Animals use a single probability of their own and never raise a gunshot.
    if (AIIsWildAnimal(leader->p_Class)) {
        return pf::EngineRandom::Value() <= AIConstantValue(AIConstant::ALERT_WILD_ANIMAL_NOISE)
                   ? EnvironmentAlert::NOISE
                   : EnvironmentAlert::NONE;
    }
    const float g = AIConstantValue(AIConstant::ALERT_GUN_SHOT);
    const float n = AIConstantValue(AIConstant::ALERT_UNIT_NOISE);
    std::vector<ZuChoose::ZuChoosObject> entries;
    // The entry carries its alert as std::any, so it must be stored as EnvironmentAlert for the
    // cast below to find it. With g 0.2 and n 0.3, a gun carrier's weights are 0.2, 0.3 and 0.5.
    if (leader->GetCurWeaponType() == Duskwarden::Model::ZuE_WEAPON_TYPE::GUN) entries.emplace_back(g, EnvironmentAlert::GUN_SHOT);
    entries.emplace_back(n, EnvironmentAlert::NOISE);
    // Goes below 0 once g + n passes 1; the draw still picks an earlier
    // entry then, and a draw that finds none raises nothing.
    entries.emplace_back(1 - (g + n), EnvironmentAlert::NONE);
    const ZuChoose::ZuChoosObject* picked = ZuChoose::Choose(std::span<const ZuChoose::ZuChoosObject>(entries));
    if (!picked) return EnvironmentAlert::NONE;
    const auto* alert = std::any_cast<EnvironmentAlert>(&picked->data);
    return alert ? *alert : EnvironmentAlert::NONE;
}

// ---- the controller ----

void ZuAIController::Initialize() {
    // The states are added once and found again by the enum name that both StateKey and
    // ChangeState use. Count has no state of its own.
    ZuPvETeam::AIMachine::Initialize();
    Add(std::make_shared<ZuPvEAIStateWait>());
    Add(std::make_shared<ZuPvEAIStateUseCardOrItem>());
    Add(std::make_shared<ZuPvEAIStateWaitForMove>());
    Add(std::make_shared<ZuPvEAIStateMove>());
}

void ZuAIController::ChangeState(ZuE_AI_STATE state, const ZuPvEAIState::Params& param) {
    const std::string key = PfEnumTable(ZuE_AI_STATE{}).ToString(state);
    // With a brain the state objects are neither entered nor started; only the current kind is
    // recorded, before Decide runs, so that a nested request sees it.
    if (brain_) {
        ZuLogger::Debug("[BATTLE LOG] Change AI state. type : " + key);
        curAIState_ = state;
        brain_->Decide(*team_, state, param);
        return;
    }
    ZuPvETeam::AIMachine::ChangeState(key, false);
    ZuLogger::Debug("[BATTLE LOG] Change AI state. type : " + key);
    // Stored before the start runs: a start may itself ask for the next
    // state, which must then see this one as current.
    curAIState_ = state;
    if (auto current = std::dynamic_pointer_cast<ZuPvEAIState>(CurrentState)) current->SetStateInfo(team_, param);
}

void ZuAIController::SetState(ZuE_AI_STATE state, const ZuPvEAIState::Params& param) {
    // Asking for the current kind does nothing, so a second UseCardOrItem in a row does not start
    // another play; ChangeState does. The initial Count lets the first request for a real state
    // through.
    if (curAIState_ != state) ChangeState(state, param);
}

} // namespace Duskwarden::PvE
