#pragma once
// The battle's card hand (receiver BATTLE_CARD_UI 20300). Only what the
// battle logic and the battle screen reach is here so far:
// - the hand answers new skill cards with BATTLE_CONTROLLER_COMPLETE_CREATE_CARD
//   (the list it received) as soon as they are laid out, and a merge with
//   BATTLE_CONTROLLER_COMPLETE_CARD_SYNTHESIS once it has been shown. Without
//   the answers the battle never reaches the player's choice.
// - it keeps the cards it holds per kind (skill, item), in the order they
//   came, each with its untouchable flag: new cards (BATTLE_CARD_UI_CREATE_CARD
//   and BATTLE_CARD_UI_SET_ITEM_CARD, the list's first card naming the kind,
//   the second parameter asking to clear that kind first) join their kind
//   touchable; BATTLE_CARD_UI_REMOVE takes one out by kind and number.
// - the battle screen's operations: SetUntouchableCardUI, ActiveCardUI (both
//   card tables shown or hidden), ClearCard, ClearUI.
// The card objects, their order by owner, tabs, pool, drag and the bag's save
// on item cards are not built yet.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuUIP_BattleUI_CardUI : public ZuUIComponent, public Duskwarden::Event::IEventReceiver {
public:
    using CardKind = ZuPvESimpleCardInfo::ZuE_CARD_TYPE;
    using Card = std::shared_ptr<ZuPvESimpleCardInfo>;
    using Cards = std::vector<Card>;
    struct HeldCard {
        Card card;
        bool isUntouchable = false;
    };

    static constexpr std::int32_t kObjId = 20300;

    // Joins the scene's bus, once.
    void Initialize() override;
    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }
    void OnDestroy() override;

    // Nothing for an empty list or one whose first card is none or of kind
    // None; otherwise that kind gets the cards after the ones it holds.
    void CreateCardUI(const Cards& cards, bool clear);
    void RemoveCardUI(CardKind kind, std::int32_t cardNum);
    void SetUntouchableCardUI(CardKind kind, bool untouchable);
    void SetUntouchableCardUI(bool untouchable);
    void ActiveCardUI(bool active) { _cardTablesShown = active; }
    void ClearCard(CardKind kind);
    void ClearUI();

    bool p_registered() const { return registered; }
    // The cards of that kind in hand order (none for None).
    const std::vector<HeldCard>& p_cards(CardKind kind) const;
    bool p_cardTablesShown() const { return _cardTablesShown; }

private:
    std::vector<HeldCard>* CardsOf(CardKind kind);

    bool registered = false;
    std::vector<HeldCard> _skillCards;
    std::vector<HeldCard> _itemCards;
    bool _cardTablesShown = false;
};

} // namespace Duskwarden::PvE
