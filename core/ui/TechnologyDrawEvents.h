#pragma once
// What the player state is to the UI manager when the research draws open:
// which of their event tabs run now. The data module plays it; without a
// player both tabs stay closed.
namespace dw {

class TechnologyDrawEvents {
public:
    virtual ~TechnologyDrawEvents() = default;
    // The event draw is on sale (ZuPlayerInfo.IsActiveEventGacha).
    virtual bool IsActiveEventGacha() const = 0;
    // The first pick-up event is in progress
    // (ZuPlayerInfo.IsActiveConfirmedPickUpEvent).
    virtual bool IsActiveConfirmedPickUpEvent() const = 0;
};

} // namespace dw
