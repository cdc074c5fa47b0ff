/*
 * Builds card objects for units and bag items and carries requests to their end through a stored
 * finish callback. The draw and create entry points store the caller's finish, build a list and
 * pass it to CreateCardUI, which either adds the cards to the battle data at once or sends them
 * over the scene's bus to be shown first; CreateCardComplete then appends them and calls the
 * finish. Merges edit _listCard, a working copy of the hand, and write it back only once the merge
 * is complete. Draws and the shown merge share the one _finishCall, so a newly accepted request
 * replaces the callback before it.
 */
#include "expedition/battle/cards/ZuPvECardController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/log/ZuLogger.h"
#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuChoose.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "platform/lib/Box.h"
#include "platform/lib/Random.h"

namespace Duskwarden::PvE {

namespace {

using Id = ZuE_EVENT_MESSAGE_ID;
using Obj = ZuE_OBJECT_ID;
using CardKind = ZuPvESimpleCardInfo::ZuE_CARD_TYPE;

// Looks the card up by number, not by pointer. A null card counts as not in hand, so once
// MergedCard has put its chosen cards through this test it can use them without further null
// checks.
bool CardInHand(const ZuPvEBattleData& battle, const ZuPvECardController::Card& card) {
    return card && battle.FindCard(card->p_cardNum()) != nullptr;
}

// Compares pointers, unlike CardInHand: the groups hold the same objects as the hand they were
// built from.
bool CardInGroups(const ZuPvECardController::Groups& groups, const ZuPvECardController::Card& card) {
    for (const auto& [slot, list] : groups)
        for (const auto& group : list)
            if (std::find(group.begin(), group.end(), card) != group.end()) return true;
    return false;
}

// A null card and a card without an owner both give -1, so ownerless cards compare as sharing one
// slot.
std::int32_t CardOwnerSlot(const ZuPvECardController::Card& card) {
    const auto owner = card ? card->p_ch() : nullptr;
    return owner ? static_cast<std::int32_t>(owner->p_characterID) : -1;
}

ZuE_CARD_TYPE CardRowType(const ZuPvECardController::Card& card) {
    const ExpeditionCardData* row = card ? card->p_data() : nullptr;
    return row ? row->cardType : ZuE_CARD_TYPE::NONE;
}

} // namespace

// The bus gets the bare pointer, so the destructor has to take it back. registered_ remembers
// whether that happened, as a controller made without a scene bus was never added.
ZuPvECardController::ZuPvECardController(std::shared_ptr<ZuPvEBattleData> battleData)
    : _battleData(std::move(battleData)) {
    if (ZuPvEScene::p_sEventMgr()) {
        ZuPvEScene::AddReceiver(this);
        registered_ = true;
    }
}

ZuPvECardController::~ZuPvECardController() {
    // The scene's bus may already be gone when the run goes with its scene.
    if (registered_ && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
}

std::int32_t ZuPvECardController::objId() const { return static_cast<std::int32_t>(Obj::BATTLE_CARD_CONTROLLER); }

// ---- choices ----

std::vector<const ExpeditionCardData*> ZuPvECardController::GetNoramlAndCombatCard(const ZuPvECharacter& unit) {
    // NORMAL goes in before SKILL_COMBAT, and GetChooseCard relies on that order: its weights are
    // tied to the positions 0 and 1.
    std::vector<const ExpeditionCardData*> rows;
    if (const ExpeditionCardData* normal = unit.GetCardData(ZuE_CARD_TYPE::NORMAL)) rows.push_back(normal);
    if (const ExpeditionCardData* combat = unit.GetCardData(ZuE_CARD_TYPE::SKILL_COMBAT)) rows.push_back(combat);
    return rows;
}

const ExpeditionCardData* ZuPvECardController::GetChooseCard(const ZuPvECharacter& unit) {
    const std::vector<const ExpeditionCardData*> rows = GetNoramlAndCombatCard(unit);
    if (rows.empty()) return nullptr;
    if (rows.size() == 1) return rows[0];
    // ZuChoose answers a position in the ascending order of the weights, so
    // position 0 (NORMAL) comes with the smaller weight: NORMAL 0.4, SKILL_COMBAT 0.6.
    const int index = ZuChoose::Choose({0.6f, 0.4f});
    // The clamp keeps the index inside the two rows whatever Choose answers.
    return rows[static_cast<std::size_t>(std::clamp(index, 0, 1))];
}

ZuPvECardController::Unit ZuPvECardController::GetChooseCharacter(const UnitList& units) {
    if (units.empty()) return nullptr;
    // Range's result is used as an index as it stands, so this counts on the integer form leaving
    // out its upper bound.
    return units[static_cast<std::size_t>(pf::EngineRandom::Range(0, static_cast<int>(units.size())))];
}

// Adds nothing when the unit is null or has no row to choose. Callers pick the number beforehand,
// so a skipped card leaves a gap in the numbering and the list can be shorter than the number of
// calls.
void ZuPvECardController::MakeCard(CardList& into, std::int32_t number, const Unit& unit) {
    if (!unit) return;
    const ExpeditionCardData* row = GetChooseCard(*unit);
    if (!row) return;
    into.push_back(std::make_shared<ZuPvESimpleCardInfo>(number, unit, row, 1));
}

// ---- draws ----

void ZuPvECardController::TurnStartCardDraw(CardsAction onFinish) {
    _finishCall = std::move(onFinish);
    if (!_battleData) return;
    const UnitList alive = _battleData->FindCharacterList(_battleData->p_curTeam());
    CardList drawn;
    std::int32_t counter = 0;
    // Each unit takes up two numbers even when it gets no card, so numbers stay unique. With three
    // units this loop hands out 1 to 6 and leaves counter at 6.
    for (const Unit& unit : alive) {
        MakeCard(drawn, counter + 1, unit);
        MakeCard(drawn, counter + 2, unit);
        counter += 2;
    }
    // Counted from the cards really made, so units without a row are made up for by random ones.
    // Three units with six cards: 2 * 3 + 2 - 6 = 2, numbered 7 and 8. If one of the three had no
    // row, 8 - 4 = 4 cards are tried, numbered 7 to 10. With no unit alive the two tries add
    // nothing, and the empty list is still handed on so that the finish can come.
    const std::int32_t topUp = MaxDrawCount(alive) - static_cast<std::int32_t>(drawn.size());
    for (std::int32_t k = 1; k <= topUp; ++k) MakeCard(drawn, counter + k, GetChooseCharacter(alive));
    if (topUp > 0) counter += topUp;
    for (Card& card : ConditionAddCard(alive, counter)) drawn.push_back(std::move(card));
    CreateCardUI(drawn, true);
}

// Goes on from the caller's counter, which it advances for each card. Keys are gathered from all
// units first, and each matching key gives one card: two units with the key bring two cards, both
// for the same top unit.
ZuPvECardController::CardList ZuPvECardController::ConditionAddCard(const UnitList& aliveUnits,
                                                                    std::int32_t& counter) const {
    std::vector<std::string> keys;
    for (const Unit& unit : aliveUnits)
        for (std::string& key : unit->GetAddStartDrawCard()) keys.push_back(std::move(key));
    CardList cards;
    for (const std::string& key : keys) {
        if (key != kTopFinishApResult) continue;
        Unit top;
        // Starting from 0 with a strict comparison, a unit without positive offence is never
        // chosen, and on a tie the earlier unit in the list wins.
        float best = 0;
        for (const Unit& unit : aliveUnits) {
            const float offence = unit->GetFinalOffence(false);
            if (offence > best) {
                best = offence;
                top = unit;
            }
        }
        if (!top) continue;
        ++counter;
        MakeCard(cards, counter, top);
    }
    return cards;
}

void ZuPvECardController::CardDraw(ExpeditionSkillTargetType kind, TeamID id, CharacterID slot, std::int32_t count,
                                   CardsAction onFinish) {
    _finishCall = std::move(onFinish);
    if (!_battleData) return;
    const UnitList targets = _battleData->GetTarget({}, kind, id, slot, 0);
    CardList drawn;
    for (std::int32_t i = 0; i < count; ++i) {
        // The number is raised before use, so the first card is 100001, and it moves on even when
        // there is no target to draw for. An empty result still goes to CreateCardUI.
        ++_uidAddCardNumber;
        MakeCard(drawn, _uidAddCardNumber, GetChooseCharacter(targets));
    }
    CreateCardUI(drawn, false);
}

void ZuPvECardController::CreateCardUI(TeamID id, CharacterID slot, std::int32_t cardId, CardsAction onFinish) {
    _finishCall = std::move(onFinish);
    if (!_battleData) return;
    const Unit unit = _battleData->FindCharacter(id, slot, true);
    const ExpeditionCardDB* cards = GameDB::expeditionCard();
    const ExpeditionCardData* row = cards ? cards->FindCardData(cardId) : nullptr;
    if (!unit || !row) return;
    ++_uidCreateCardNumber;
    CreateCardUI(CardList{std::make_shared<ZuPvESimpleCardInfo>(_uidCreateCardNumber, unit, row, 1)}, false);
}

void ZuPvECardController::CreateCardUI(const CardList& cards, bool clear) {
    // The clear flag matters only on the shown path: here the cards are simply appended, and
    // nothing empties the hand first.
    if (!_battleData || !_battleData->IsUserTurn()) {
        CreateCardComplete(cards);
        return;
    }
    ZuPvEScene::RegistEvent(Id::BATTLE_CARD_UI_CREATE_CARD, Obj::BATTLE_CONTROLLER, Obj::BATTLE_CARD_UI,
                            {pf::Box(cards), pf::Box(clear)});
}

void ZuPvECardController::CreateCardComplete(const CardList& cards) {
    if (!_battleData) return;
    // The cards are added before the finish runs, so the callback receives a hand that already
    // holds them.
    for (const Card& card : cards) _battleData->AddCard(card);
    if (_finishCall) _finishCall(_battleData->p_listCard());
}

// ---- merges ----

bool ZuPvECardController::CheckCardSynthesis(const CardList& hand) {
    // Rebuilds the groups from nothing, walking the hand in order and gathering for each ungrouped
    // card those with the same owner and card type. Levels are not compared. Five like cards give
    // a group of the first three, then one of the last two; with four, the last stays alone and
    // forms no group.
    _dicCardSynthesis.clear();
    for (const Card& card : hand) {
        if (!card) continue;
        const CharacterID slot = card->p_ch() ? card->p_ch()->p_characterID : CharacterID::NONE;
        const std::vector<CardList>* slotGroups = _dicCardSynthesis.Find(slot);
        if (slotGroups) {
            bool grouped = false;
            for (const CardList& group : *slotGroups)
                if (std::find(group.begin(), group.end(), card) != group.end()) grouped = true;
            if (grouped) continue;
        }
        CardList like;
        for (const Card& other : hand)
            if (other && CardOwnerSlot(other) == CardOwnerSlot(card) && CardRowType(other) == CardRowType(card))
                like.push_back(other);
        // Only groups of this same slot can hold these cards, so a slot without groups needs no
        // filtering.
        if (slotGroups)
            like.erase(std::remove_if(like.begin(), like.end(),
                                      [this](const Card& c) { return CardInGroups(_dicCardSynthesis, c); }),
                       like.end());
        if (like.size() < 2) continue;
        if (like.size() > 3) like.resize(3);
        _dicCardSynthesis[slot].push_back(std::move(like));
    }
    return _dicCardSynthesis.Count() > 0;
}

// Needs _battleData set and _listCard freshly copied from the hand; both callers see to that
// before the call. Every refusal comes before the first change, so a null result leaves _listCard
// and the number counter as they were.
ZuPvECardController::Card ZuPvECardController::MergedCard(const CardList& cards, bool gradeUp) {
    for (const Card& card : cards)
        if (!CardInHand(*_battleData, card)) return nullptr;
    if (cards.size() < 2 || !CheckCardSynthesis(_listCard)) return nullptr;
    // Levels add up: 1 + 1 makes 2, 1 + 1 + 1 or 2 + 1 makes 3, while 2 + 2 = 4 passes MAX_LEVEL
    // and is refused.
    std::int32_t level = 0;
    for (const Card& card : cards) level += card->p_level();
    if (level > MAX_LEVEL) return nullptr;
    const Unit owner = cards.front()->p_ch();
    const ExpeditionCardData* row = owner ? owner->GetCardData(CardRowType(cards.front())) : nullptr;
    if (!row) return nullptr;
    // Only a sum of exactly 2 can be lifted, so the result stays within MAX_LEVEL.
    if (gradeUp && level == 2) {
        const std::shared_ptr<ZuPvESkillEffectBase> effect = owner->GetEffectBySubType(kEffectCardGradeUp);
        if (effect && effect->GetBoolValue()) level = 3;
    }
    ++_createCardNum;
    auto merged = std::make_shared<ZuPvESimpleCardInfo>(_createCardNum, owner, row, level);
    _listCard.push_back(merged);
    // The new card is already in the list here and survives because its number was just raised
    // past those of earlier merges. The chosen cards are matched by number, and the merged one
    // ends up last in the hand.
    _listCard.erase(std::remove_if(_listCard.begin(), _listCard.end(),
                                   [&cards](const Card& held) {
                                       for (const Card& chosen : cards)
                                           if (held && held->p_cardNum() == chosen->p_cardNum()) return true;
                                       return false;
                                   }),
                    _listCard.end());
    return merged;
}

void ZuPvECardController::CardSynthesis(const CardList& cards, std::function<void()> onFinish) {
    // Must come before _finishCall is replaced, or the callback of the merge still being shown
    // would be lost.
    if (_isPlayyingCardSynthesis) return;
    _finishCall = [finish = std::move(onFinish)](const CardList&) {
        if (finish) finish();
    };
    _dicCardSynthesis.clear();
    _completeCount = 0;
    if (!_battleData) {
        FinishCardSynthesis();
        return;
    }
    _listCard = _battleData->p_listCard();
    const Card merged = MergedCard(cards, true);
    if (!merged) {
        FinishCardSynthesis();
        return;
    }
    // From here until CardSynthesisComplete the battle data keeps the old hand; the merged one
    // waits in _listCard.
    _isPlayyingCardSynthesis = true;
    ZuPvEScene::RegistEvent(Id::BATTLE_CONTROLLER_CARD_SYNTHESIS, Obj::BATTLE_STATE_CARD_SYNTHESIS,
                            Obj::BATTLE_CONTROLLER, {pf::Box(CardList(cards)), pf::Box(merged)});
}

void ZuPvECardController::CardSynthesisComplete() {
    // The count is set to 0 when a merge starts, so the first call brings it to -1 and finishes
    // the merge.
    --_completeCount;
    if (_completeCount > 0) return;
    // The flag falls and the hand is written before the finish runs, so the callback already sees
    // the merged hand.
    _isPlayyingCardSynthesis = false;
    if (_battleData) _battleData->SetCardList(_listCard);
    if (_finishCall) _finishCall(_listCard);
}

// Leaves _finishCall and the playing flag alone, as the result goes back directly. On failure
// `made` is not touched.
std::optional<ZuPvECardController::CardList> ZuPvECardController::CardSynthesis(const CardList& cards, Card& made) {
    if (!_battleData) return std::nullopt;
    _listCard = _battleData->p_listCard();
    const Card merged = MergedCard(cards, false);
    if (!merged) return std::nullopt;
    _battleData->SetCardList(_listCard);
    made = merged;
    return _listCard;
}

void ZuPvECardController::FinishCardSynthesis() {
    // Moved out and cleared before the call, so a finish that starts another request can store its
    // own callback without it being wiped afterwards.
    const CardsAction finish = std::move(_finishCall);
    _finishCall = nullptr;
    if (finish) finish(_listCard);
}

// ---- bus ----

void ZuPvECardController::OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) {
    if (eventMessage.eventId == static_cast<std::int32_t>(Id::BATTLE_CONTROLLER_SET_ITEM_CARD)) {
        OnEvent_AddItemCard(eventMessage);
        return;
    }
    ZuLogger::LogWarning("Not defined event.\n[EventMessage]\n{0} : {0}", eventMessage.ToString());
}

void ZuPvECardController::OnEvent_AddItemCard(const Duskwarden::Event::ZuEventMessage& eventMessage) {
    using Duskwarden::Model::FieldItem;
    CardList itemCards;
    bool clear = false;
    // Null items are dropped. A message without parameters, or with a box of another type, still
    // sends an empty list on to the screen.
    if (!eventMessage.param.empty()) {
        // The bag's battle items as GetBattleItemListFromBag gives them, or
        // copies of them.
        const pf::Box& slot = eventMessage.param[0];
        if (const auto* items = slot.TryValue<std::vector<FieldItem*>>()) {
            for (const FieldItem* item : *items)
                if (item) itemCards.push_back(std::make_shared<ZuPvESimpleCardInfo>(item->item, *item));
        } else if (const auto* copies = slot.TryValue<std::vector<FieldItem>>()) {
            for (const FieldItem& item : *copies)
                itemCards.push_back(std::make_shared<ZuPvESimpleCardInfo>(item.item, item));
        }
    }
    // The second parameter is optional; without a bool there, clear stays false.
    if (eventMessage.param.size() > 1)
        if (const bool* flag = eventMessage.param[1].TryValue<bool>()) clear = *flag;
    ZuPvEScene::RegistEvent(Id::BATTLE_CARD_UI_SET_ITEM_CARD, Obj::BATTLE_CARD_CONTROLLER, Obj::BATTLE_CARD_UI,
                            {pf::Box(itemCards), pf::Box(clear)});
}

} // namespace Duskwarden::PvE
