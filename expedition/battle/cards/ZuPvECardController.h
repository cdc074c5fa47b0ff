#pragma once
// The card maker of a battle: the current side's turn-start hand, cards drawn
// or created during the turn, the item cards of the bag, and the merges of
// like cards into a card of a higher level (shown for the player, at once for
// a computer side). The hand itself is the battle data's; this computes new
// cards, writes the hand back and reports the finished hand.
//
// Card numbers tell cards apart in the hand; each source counts in its own
// range, and the counters run for the controller's life: turn-start draws
// 1, 2, 3 ... (again from 1 every turn start), cards drawn during the turn
// 100001 ..., cards created by id 200001 ..., merged cards 10001 ...; an
// item card carries its item's code.
//
// Decided:
// - The controller belongs to its battle controller, which belongs to the
//   run of one expedition scene, so a new scene's run has a controller of
//   its own with fresh counters; nothing of a battle outlives the scene that
//   held it. It is a receiver of that scene's bus from its making to its end.
// - A merge that cannot be made (cards gone from the hand, no group, a level
//   past MAX_LEVEL, no card row) still calls its finish, so the battle state
//   waiting on it goes on; only a merge asked for while another is being
//   shown is refused without a call, as that one's finish is still to come.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "data/tables/ExpeditionCardDB.h"
#include "expedition/battle/ZuPvEBattleEngines.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/lib/OrderedMap.h"

namespace Duskwarden::PvE {

class ZuPvEBattleData;
class ZuPvECharacter;

class ZuPvECardController : public IZuPvECardController, public Duskwarden::Event::IEventReceiver {
public:
    using Card = std::shared_ptr<ZuPvESimpleCardInfo>;
    using Unit = std::shared_ptr<ZuPvECharacter>;
    using UnitList = std::vector<Unit>;
    using TeamID = ZuPvETeam::TeamID;
    using CharacterID = ZuPvETeam::CharacterID;

    static constexpr std::int32_t MAX_LEVEL = 3;
    static constexpr std::int32_t ADD_CARD_NUMBER = 100000;
    static constexpr std::int32_t CREATE_CARD_NUMBER = 200000;
    static constexpr std::int32_t SYNTHESIS_CARD_NUMBER = 10000;
    // The condition key of a card for the unit with the highest final offence.
    static constexpr const char* kTopFinishApResult = "TOP_FINISH_AP_RESULT";
    // The effect sub-type whose yes turns a level-2 merge into level 3.
    static constexpr ExpeditionSkillSubType kEffectCardGradeUp = 1201;

    // Registers on the running scene's bus.
    explicit ZuPvECardController(std::shared_ptr<ZuPvEBattleData> battleData);
    ~ZuPvECardController() override;
    ZuPvECardController(const ZuPvECardController&) = delete;
    ZuPvECardController& operator=(const ZuPvECardController&) = delete;

    void SetBattleData(std::shared_ptr<ZuPvEBattleData> battleData) { _battleData = std::move(battleData); }

    // ---- draws ----
    // Two cards per alive unit of the current side in team order, a top-up
    // to MaxDrawCount for random units, then the condition cards; handed
    // over with the clear flag.
    void TurnStartCardDraw(CardsAction onFinish) override;
    // count cards for random units of the kind's targets, numbered from
    // ADD_CARD_NUMBER; handed over without clearing.
    void CardDraw(ExpeditionSkillTargetType kind, TeamID id, CharacterID slot, std::int32_t count,
                  CardsAction onFinish) override;
    // One level-1 card of that row for the alive unit in the slot; nothing
    // (no call) when the unit or the row is missing.
    void CreateCardUI(TeamID id, CharacterID slot, std::int32_t cardId, CardsAction onFinish) override;
    // A computer side's cards go to the hand at once; the user's go to the
    // card screen first (BATTLE_CARD_UI_CREATE_CARD), whose answer brings
    // them to CreateCardComplete.
    void CreateCardUI(const CardList& cards, bool clear);
    // Appends the cards to the hand and calls the stored finish with the
    // whole hand; the finish stays stored.
    void CreateCardComplete(const CardList& cards) override;

    // ---- merges ----
    // The player's merge: shown by the card screen (BATTLE_CONTROLLER_CARD_
    // SYNTHESIS to the battle controller), finished by CardSynthesisComplete.
    void CardSynthesis(const CardList& cards, std::function<void()> onFinish) override;
    void CardSynthesisComplete() override;
    // A computer side's merge, made at once: the new hand, and the new card
    // in `made`; none when no merge happens. No grade-up on this path.
    std::optional<CardList> CardSynthesis(const CardList& cards, Card& made);
    // Records the groups of like cards (two or three each, a card in one
    // group at most) of that hand; true when there is one.
    bool CheckCardSynthesis(const CardList& hand);
    // Calls the finish with the working hand and forgets it.
    void FinishCardSynthesis();

    // ---- choices ----
    // The row a new card of the unit gets: NORMAL with probability 0.4 and
    // SKILL_COMBAT with 0.6 when it has both, its only one, or none.
    static const ExpeditionCardData* GetChooseCard(const ZuPvECharacter& unit);
    static std::vector<const ExpeditionCardData*> GetNoramlAndCombatCard(const ZuPvECharacter& unit);
    static Unit GetChooseCharacter(const UnitList& units);
    static std::int32_t MaxDrawCount(const UnitList& aliveUnits) {
        return 2 * static_cast<std::int32_t>(aliveUnits.size()) + 2;
    }

    // ---- bus ----
    std::int32_t objId() const override;
    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;

    // Read by tests and the screens.
    // Slot to its groups, slots in the order their first group was found.
    using Groups = pf::OrderedMap<CharacterID, std::vector<CardList>>;
    const Groups& p_dicCardSynthesis() const { return _dicCardSynthesis; }
    bool p_isPlayyingCardSynthesis() const { return _isPlayyingCardSynthesis; }

private:
    // Appends a level-1 skill card of the unit's chosen row, when it has one.
    static void MakeCard(CardList& into, std::int32_t number, const Unit& unit);
    CardList ConditionAddCard(const UnitList& aliveUnits, std::int32_t& counter) const;
    // BATTLE_CONTROLLER_SET_ITEM_CARD: the bag's items as item cards, to the
    // card screen only.
    void OnEvent_AddItemCard(const Duskwarden::Event::ZuEventMessage& eventMessage);
    // The checks both merges share; the merged card, or none.
    Card MergedCard(const CardList& cards, bool gradeUp);

    CardsAction _finishCall;
    std::int32_t _uidAddCardNumber = ADD_CARD_NUMBER;
    std::int32_t _uidCreateCardNumber = CREATE_CARD_NUMBER;
    std::int32_t _createCardNum = SYNTHESIS_CARD_NUMBER;
    Groups _dicCardSynthesis;
    CardList _listCard;
    std::int32_t _completeCount = 0;
    bool _isPlayyingCardSynthesis = false;
    std::shared_ptr<ZuPvEBattleData> _battleData;
    bool registered_ = false;
};

} // namespace Duskwarden::PvE
