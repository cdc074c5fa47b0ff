#include "expedition/screens/battle/ZuUIP_BattleUI_CardUI.h"

#include <algorithm>

#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"

namespace Duskwarden::PvE {

namespace {
const std::vector<ZuUIP_BattleUI_CardUI::HeldCard> kCardHandNoCards;

// The list and the clear flag of a card-laying event; a missing or wrongly
// typed list reads as none, a missing flag as false.
const ZuUIP_BattleUI_CardUI::Cards* CardHandList(const Duskwarden::Event::ZuEventMessage& message, bool& clear) {
    clear = false;
    if (message.param.size() > 1)
        if (const bool* flag = message.param[1].TryValue<bool>()) clear = *flag;
    return message.param.empty() ? nullptr : message.param[0].TryValue<ZuUIP_BattleUI_CardUI::Cards>();
}
} // namespace

void ZuUIP_BattleUI_CardUI::Initialize() {
    if (registered || !ZuPvEScene::p_sEventMgr()) return;
    ZuPvEScene::AddReceiver(this);
    registered = true;
}

void ZuUIP_BattleUI_CardUI::OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) {
    using Id = ZuE_EVENT_MESSAGE_ID;
    switch (static_cast<Id>(eventMessage.eventId)) {
    case Id::BATTLE_CARD_UI_CREATE_CARD:
    case Id::BATTLE_CARD_UI_SET_ITEM_CARD: {
        bool clear = false;
        if (const Cards* cards = CardHandList(eventMessage, clear)) CreateCardUI(*cards, clear);
        return;
    }
    case Id::BATTLE_CARD_UI_REMOVE: {
        const CardKind* kind = eventMessage.param.empty() ? nullptr : eventMessage.param[0].TryValue<CardKind>();
        const std::int32_t* number = eventMessage.param.size() < 2 ? nullptr
                                                                   : eventMessage.param[1].TryValue<std::int32_t>();
        if (kind && number) RemoveCardUI(*kind, *number);
        return;
    }
    case Id::BATTLE_CARD_UI_CARD_SYNTHESIS:
        ZuPvEScene::RegistEvent(Id::BATTLE_CONTROLLER_COMPLETE_CARD_SYNTHESIS, ZuE_OBJECT_ID::BATTLE_CARD_UI,
                                ZuE_OBJECT_ID::BATTLE_CONTROLLER);
        return;
    default: return;
    }
}

void ZuUIP_BattleUI_CardUI::CreateCardUI(const Cards& cards, bool clear) {
    if (cards.empty() || !cards.front()) return;
    const CardKind kind = cards.front()->p_cardType();
    std::vector<HeldCard>* held = CardsOf(kind);
    if (!held) return;
    if (clear) ClearCard(kind);
    for (const Card& card : cards)
        if (card) held->push_back(HeldCard{card, false});
    // Item cards are laid out without an answer.
    if (kind == CardKind::Skill)
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_COMPLETE_CREATE_CARD,
                                ZuE_OBJECT_ID::BATTLE_CARD_UI, ZuE_OBJECT_ID::BATTLE_CONTROLLER,
                                {pf::Box(Cards(cards))});
}

void ZuUIP_BattleUI_CardUI::RemoveCardUI(CardKind kind, std::int32_t cardNum) {
    std::vector<HeldCard>* held = CardsOf(kind);
    if (!held) return;
    auto found = std::find_if(held->begin(), held->end(),
                              [cardNum](const HeldCard& h) { return h.card && h.card->p_cardNum() == cardNum; });
    if (found != held->end()) held->erase(found);
}

void ZuUIP_BattleUI_CardUI::SetUntouchableCardUI(CardKind kind, bool untouchable) {
    if (std::vector<HeldCard>* held = CardsOf(kind))
        for (HeldCard& h : *held) h.isUntouchable = untouchable;
}

void ZuUIP_BattleUI_CardUI::SetUntouchableCardUI(bool untouchable) {
    SetUntouchableCardUI(CardKind::Skill, untouchable);
    SetUntouchableCardUI(CardKind::Item, untouchable);
}

void ZuUIP_BattleUI_CardUI::ClearCard(CardKind kind) {
    if (std::vector<HeldCard>* held = CardsOf(kind)) held->clear();
}

void ZuUIP_BattleUI_CardUI::ClearUI() {
    ClearCard(CardKind::Skill);
    ClearCard(CardKind::Item);
}

const std::vector<ZuUIP_BattleUI_CardUI::HeldCard>& ZuUIP_BattleUI_CardUI::p_cards(CardKind kind) const {
    const std::vector<HeldCard>* held = const_cast<ZuUIP_BattleUI_CardUI*>(this)->CardsOf(kind);
    return held ? *held : kCardHandNoCards;
}

std::vector<ZuUIP_BattleUI_CardUI::HeldCard>* ZuUIP_BattleUI_CardUI::CardsOf(CardKind kind) {
    switch (kind) {
    case CardKind::Skill: return &_skillCards;
    case CardKind::Item: return &_itemCards;
    default: return nullptr;
    }
}

void ZuUIP_BattleUI_CardUI::OnDestroy() {
    // The bus holds receivers by address: one destroyed must leave it.
    if (registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    registered = false;
}

} // namespace Duskwarden::PvE
