#pragma once
// The pick-up box's rules and its one draw step, as the research room's
// pick-up tab runs them. Draw(event) takes the event's
// next draw (index = the prizes the player already drew), checks the
// currency held against that draw's price (the shortage box, nothing sent),
// then sends GET "/event/pickup/{id}" once. A reply is applied only when it
// names a prize of the box the player had not drawn yet and the player's
// record of this event: the record replaces the player's (ZuPlayerInfo's
// p_userPickUpEvents), then the callback gets the reply. Anything else is
// logged and applies nothing of its own, so a faulty reply never marks a
// prize drawn that the player did not get; but the server may have charged
// for that draw, so the player is told (READ_BACK_TEXT) and the box (from the
// lobby record "/lobby") and the owned goods ("/inven") are read back from
// the server, then onReadBack runs. A reply without the player's record is the
// server ending the box: the event and the player's records are dropped.
//
// The rules read the lobby's records: the event is the first of
// p_pickUpEvents and the player's draws the first of p_userPickUpEvents.
// - A prize's chance is its base chance over one less the base chances of
//   the prizes drawn (in single precision), so the chances of what is left
//   add up to 1 again after every draw.
// - The main prize is the one with the lowest chance; its gauge is the
//   prizes drawn over (sub items - 1), full once the main prize is drawn.
//
// Decided:
// - When the drawn prizes' chances leave nothing to divide by (one less
//   their sum is 0 or below, which a box whose chances add up to more than 1
//   gives), the chances of what is left are taken over their own sum; a box
//   with nothing left to draw shows 0 for every prize. Dividing by 0 would
//   show infinite or meaningless chances.
// - Among prizes sharing the lowest chance the main prize is the one with
//   the lowest index, so the same box always shows the same main prize.
// - A price or currency list too short for the next draw gives no price: the
//   tab shows none and sends nothing.
// Decided:
// - An event not in progress, an empty box, or a box whose price list does
//   not reach the draw's index sends nothing (logged): the server would
//   refuse, or the price charged would be unknown.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "net/api/PickUpApi.h"

class ZuPickUpDraw {
public:
    using Callback = std::function<void(const PickUpApi::PickUpResult&)>;

    // The box after a reply that could not be applied.
    static constexpr const char* READ_BACK_TEXT = "뽑기 결과를 확인하지 못했습니다. 보유 현황을 서버에서 다시 불러옵니다.";

    // True when the draw was sent.
    static bool Draw(const PickUpApi::PickUpEvent& event, Callback callback, std::function<void()> onReadBack = {});
    // Reads the player's box (the lobby record's pick-up fields) and owned
    // goods from the server, then calls done whatever came back.
    static void ReadBack(std::function<void()> done);

    // The player's draws of the event (an empty record when none is held).
    static PickUpApi::UserPickUpEvent UserEventOf(std::int32_t eventId);
    // Whether the reply names a prize of the event the record had not drawn.
    static bool IsValidReply(const PickUpApi::PickUpEvent& event, const PickUpApi::UserPickUpEvent& before,
                             const PickUpApi::PickUpResult& result);
    // A reply without the player's record: the box is finished.
    static bool IsBoxEnd(const PickUpApi::PickUpResult& result);

    // --- the box's rules over the lobby's records ---
    // The first event, none without one.
    static const PickUpApi::PickUpEvent* CurrentEvent();
    // The player holds a record of draws (the first one).
    static bool IsExistPickUpEvent();
    // The indexes the player drew (empty without a record).
    static std::vector<std::int32_t> DrawnIndexes();
    static std::size_t DrawnCount() { return DrawnIndexes().size(); }
    static bool IsGetItem(const PickUpApi::PickUpEventGoods& goods);
    static float GetProbability(const PickUpApi::PickUpEventGoods& goods);
    // The same rules over a given box and drawn list.
    static float GetProbability(const std::vector<PickUpApi::PickUpEventGoods>& box,
                                const std::vector<std::int32_t>& drawn, const PickUpApi::PickUpEventGoods& goods);
    // The prize with the lowest chance (lowest index among equals).
    static std::optional<PickUpApi::PickUpEventGoods> MainGoods(const std::vector<PickUpApi::PickUpEventGoods>& box);
    // Drawn count over (sub items - 1); 0 without sub items to fill.
    static float MainGauge(std::size_t drawn, std::size_t subItemCount);
    // The next draw's price and currency (entry `drawn`), none past the lists.
    static std::optional<std::pair<Duskwarden::Model::PurchaseMethod, float>> NextPrice(
        const PickUpApi::PickUpEvent& event, std::size_t drawn);
};
