/*
 * Hands three kinds of bus event to the team panel it derives from and ignores others without
 * logging them.
 */
#include "expedition/screens/preparation/ZuUIP_PreparationTeamUI.h"

#include <memory>

#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/lib/Box.h"

namespace Duskwarden::PvE {

void ZuUIP_PreparationTeamUI::OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) {
    const auto& param = eventMessage.param;
    switch (static_cast<ZuE_EVENT_MESSAGE_ID>(eventMessage.eventId)) {
    case ZuE_EVENT_MESSAGE_ID::SELECT_TARGET_COMMAND:
        // An empty message is passed on as a null unit.
        OnSelectTarget(param.empty() ? nullptr : param[0].TryObject<ZuPvECharacter>());
        break;
    case ZuE_EVENT_MESSAGE_ID::UPDATE_TEAM_INFO_UI:
        // The fixed type tells the panel that it is being filled for the preparation screen.
        SetTeamInfo(param.empty() ? nullptr : param[0].TryObject<ZuPvETeam>(), ZuE_UI_TYPE::BattlePreparation);
        break;
    case ZuE_EVENT_MESSAGE_ID::BATTLE_UI_USE_ITEM:
        // The panel's own reading of the popup kind and the item.
        HandleEvent(eventMessage);
        break;
    default:
        break;
    }
}

} // namespace Duskwarden::PvE
