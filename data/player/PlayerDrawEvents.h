#pragma once
// The player state's answer to the research draws' event tabs: the
// signed-in player's ZuPlayerInfo, none before sign-in (both tabs closed).
#include "core/ui/TechnologyDrawEvents.h"

class PlayerDrawEvents : public dw::TechnologyDrawEvents {
public:
    bool IsActiveEventGacha() const override;
    bool IsActiveConfirmedPickUpEvent() const override;
};
