/*
 * Forwards both event-tab questions to the current ZuPlayerInfo, fetched anew on each call, and
 * answers false while there is none.
 */
#include "data/player/PlayerDrawEvents.h"

#include "data/player/ZuPlayerInfo.h"

bool PlayerDrawEvents::IsActiveEventGacha() const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->IsActiveEventGacha();
}

bool PlayerDrawEvents::IsActiveConfirmedPickUpEvent() const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->IsActiveConfirmedPickUpEvent();
}
