/*
 * Overrides the team panel's event handler so that one event id gets through: its first parameter
 * is unpacked as a unit and passed to OnSelectTarget.
 */
#include "expedition/screens/team/ZuUIP_ExpeditionTeamUI.h"

#include <memory>

#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/lib/Box.h"

namespace Duskwarden::PvE {

void ZuUIP_ExpeditionTeamUI::OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) {
    if (eventMessage.eventId != static_cast<std::int32_t>(ZuE_EVENT_MESSAGE_ID::SELECT_TARGET_COMMAND)) return;
    std::shared_ptr<ZuPvECharacter> unit;
    // With an empty list the unit stays null, and OnSelectTarget still runs.
    if (!eventMessage.param.empty()) unit = eventMessage.param[0].TryObject<ZuPvECharacter>();
    OnSelectTarget(std::move(unit));
}

} // namespace Duskwarden::PvE
