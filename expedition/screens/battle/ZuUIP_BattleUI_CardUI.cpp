#include "expedition/screens/battle/ZuUIP_BattleUI_CardUI.h"

#include <memory>
#include <vector>

#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"

namespace Duskwarden::PvE {

void ZuUIP_BattleUI_CardUI::Initialize() {
    if (registered || !ZuPvEScene::p_sEventMgr()) return;
    ZuPvEScene::AddReceiver(this);
    registered = true;
}

void ZuUIP_BattleUI_CardUI::OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) {
    using Id = ZuE_EVENT_MESSAGE_ID;
    using Cards = std::vector<std::shared_ptr<ZuPvESimpleCardInfo>>;
    switch (static_cast<Id>(eventMessage.eventId)) {
    case Id::BATTLE_CARD_UI_CREATE_CARD: {
        // Item cards are laid out without an answer; an empty list, or one
        // whose first card has no kind, lays out nothing.
        const Cards* cards = eventMessage.param.empty() ? nullptr : eventMessage.param[0].TryValue<Cards>();
        if (!cards || cards->empty() || !cards->front() ||
            cards->front()->p_cardType() != ZuPvESimpleCardInfo::ZuE_CARD_TYPE::Skill)
            return;
        ZuPvEScene::RegistEvent(Id::BATTLE_CONTROLLER_COMPLETE_CREATE_CARD, ZuE_OBJECT_ID::BATTLE_CARD_UI,
                                ZuE_OBJECT_ID::BATTLE_CONTROLLER, {pf::Box(Cards(*cards))});
        return;
    }
    case Id::BATTLE_CARD_UI_CARD_SYNTHESIS:
        ZuPvEScene::RegistEvent(Id::BATTLE_CONTROLLER_COMPLETE_CARD_SYNTHESIS, ZuE_OBJECT_ID::BATTLE_CARD_UI,
                                ZuE_OBJECT_ID::BATTLE_CONTROLLER);
        return;
    default:
        return;
    }
}

void ZuUIP_BattleUI_CardUI::OnDestroy() {
    // The bus holds receivers by address: one destroyed must leave it.
    if (registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    registered = false;
}

} // namespace Duskwarden::PvE
