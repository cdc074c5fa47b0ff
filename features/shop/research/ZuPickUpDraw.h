#pragma once
// The pick-up draw's one step as the event's draw screen runs it (the
// screen's least form: no presentation yet). Draw(event) takes the event's
// next draw (index = the prizes the player already drew), checks the
// currency held against that draw's price (the shortage box, nothing sent),
// then sends GET "/event/pickup/{id}" once. A reply is applied only when it
// names a prize of the box the player had not drawn yet and the player's
// record of this event: the record replaces the player's (ZuPlayerInfo's
// p_userPickUpEvents), then the callback gets the reply. Anything else is
// logged and changes nothing, so a faulty reply never marks a prize drawn
// that the player did not get.
//
// Decided:
// - An event not in progress, an empty box, or a box whose price list does
//   not reach the draw's index sends nothing (logged): the server would
//   refuse, or the price charged would be unknown.
#include <functional>

#include "net/api/PickUpApi.h"

class ZuPickUpDraw {
public:
    using Callback = std::function<void(const PickUpApi::PickUpResult&)>;

    // True when the draw was sent.
    static bool Draw(const PickUpApi::PickUpEvent& event, Callback callback);

    // The player's draws of the event (an empty record when none is held).
    static PickUpApi::UserPickUpEvent UserEventOf(std::int32_t eventId);
    // Whether the reply names a prize of the event the record had not drawn.
    static bool IsValidReply(const PickUpApi::PickUpEvent& event, const PickUpApi::UserPickUpEvent& before,
                             const PickUpApi::PickUpResult& result);
};
