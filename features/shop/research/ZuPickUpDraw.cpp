/*
 * Checks, sends and applies one draw from a prize box, and works out the chances, gauge and price
 * shown for it. Draw tests the event and the player's record, sends the request, and lets
 * IsValidReply judge the reply before the shared lists in ZuPlayerInfo change; a refused reply
 * goes to ReadBack instead. The query methods read those same lists at every call and cache
 * nothing, so they show a new draw as soon as its record is stored.
 */
#include "features/shop/research/ZuPickUpDraw.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/app/OvikAsync.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/PurchaseMethod.h"
#include "net/api/InvenApi.h"
#include "net/api/LobbyApi.h"
#include "net/api/RequestDelegate.h"

using Duskwarden::Model::PurchaseMethod;

// Returns a copy, which lets Draw keep the state from before the request while the held list
// changes. With no match the caller gets a well-formed record whose draw list is empty, so its
// size, 0, selects the first price.
PickUpApi::UserPickUpEvent ZuPickUpDraw::UserEventOf(std::int32_t eventId) {
    const auto& held = ZuPlayerInfo::Get().p_userPickUpEvents;
    if (held)
        for (const PickUpApi::UserPickUpEvent& record : *held)
            if (record.eventId() == eventId) return record;
    PickUpApi::UserPickUpEvent none;
    none.json = pf::JsonValue::Object();
    none.json.Set("eventId", pf::JsonValue::From(eventId));
    none.json.Set("rewardedIndexList", pf::JsonValue::Array());
    return none;
}

// Only the JSON kind counts: a record that is an object with an empty draw list is still a running
// box.
bool ZuPickUpDraw::IsBoxEnd(const PickUpApi::PickUpResult& result) { return !result.userPickUpEvent.json.IsObject(); }

// Example: with a box of 1, 2, 3 and 1 already drawn, a reply naming 2 with the list 1, 2 passes.
// Naming 1 fails as drawn before, naming 9 fails as not in the box, and naming 2 with a list of
// just 1 fails as not recorded.
bool ZuPickUpDraw::IsValidReply(const PickUpApi::PickUpEvent& event, const PickUpApi::UserPickUpEvent& before,
                                const PickUpApi::PickUpResult& result) {
    const std::int32_t last = result.userPickUpLastIndex;
    const std::vector<PickUpApi::PickUpEventGoods> box = event.goodsList();
    const bool inBox = std::any_of(box.begin(), box.end(), [&](const auto& prize) { return prize.index == last; });
    const std::vector<std::int32_t> drawn = before.rewardedIndexList();
    const bool fresh = std::find(drawn.begin(), drawn.end(), last) == drawn.end();
    // A finished box brings no record, so the two tests below, which read it, must be skipped.
    if (IsBoxEnd(result)) return inBox && fresh;
    const std::vector<std::int32_t> after = result.userPickUpEvent.rewardedIndexList();
    const bool recorded = std::find(after.begin(), after.end(), last) != after.end();
    return inBox && fresh && recorded && result.userPickUpEvent.eventId() == event.eventId();
}

// The two reads run side by side and done follows both. Their combined result is ignored, so done
// cannot tell a failed read from a good one.
void ZuPickUpDraw::ReadBack(std::function<void()> done) {
    // Each read reports whatever its outcome, so the tab is always released.
    OvikAsync::Parallel(
        {[](Callbcak_Bool report) {
             RequestDelegate::request<LobbyApi::LobbyInitResult>(
                 LobbyApi::lobby(), [report](std::optional<RequestDelegateError> error,
                                             std::optional<LobbyApi::LobbyInitResult> record) {
                     // Returning here keeps both box lists as they were; past this point the
                     // record is dereferenced.
                     if (error || !record) {
                         ZuLogger::LogError("[ZuPickUpDraw.ReadBack] the box was not read back" +
                                            (error ? ": " + error->message : std::string()));
                         report(false);
                         return;
                     }
                     // Only the box is taken: the rest of the record is the
                     // lobby's, read when the lobby is entered.
                     ZuPlayerInfo::Get().p_pickUpEvents = std::move(record->pickUpEvents);
                     ZuPlayerInfo::Get().p_userPickUpEvents = std::move(record->userPickUpEvents);
                     report(true);
                 });
         },
         [](Callbcak_Bool report) {
             InvenApi::RequestInven([report](const InvenApi::InvenResult&) { report(true); },
                                    [report] { report(false); });
         }})
        ->Execute([done = std::move(done)](bool) {
            // onReadBack defaults to an empty function, and calling an empty std::function throws.
            if (done) done();
        });
}

// The checks run in a fixed order, since each one makes the next possible: the draw index must be
// known before the price lists are bounded, and bounded before a price is read. For one reply
// either callback or onReadBack is used, not both.
bool ZuPickUpDraw::Draw(const PickUpApi::PickUpEvent& event, Callback callback, std::function<void()> onReadBack) {
    const std::int32_t eventId = event.eventId();
    const std::string tag = "[ZuPickUpDraw.Draw] event " + std::to_string(eventId) + ": ";
    if (!event.IsProgress()) {
        ZuLogger::LogWarning(tag + "not in progress");
        return false;
    }
    const PickUpApi::UserPickUpEvent before = UserEventOf(eventId);
    // The number of prizes drawn is the index of the next draw, whatever the prizes' own indexes
    // are: after two draws the third entry, index 2, is charged.
    const std::size_t index = before.rewardedIndexList().size();
    if (index >= event.goodsList().size()) {
        ZuLogger::LogWarning(tag + "the box is empty");
        return false;
    }
    const std::vector<PurchaseMethod> methods = event.purchaseMethod();
    const std::vector<float> prices = event.price();
    // Both lists are indexed below, so both must reach the draw: three currencies but two prices
    // refuse index 2.
    if (index >= methods.size() || index >= prices.size()) {
        ZuLogger::LogError(tag + "no price for draw " + std::to_string(index));
        return false;
    }
    if (!ZuPlayerInfo::Get().IsEnoughCurrency(methods[index], prices[index])) {
        if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
            box->ShowMessage(Duskwarden::Model::PurchaseMethodExtension::GetAlertText(methods[index]), std::string(),
                             ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
        return false;
    }
    // The event and the earlier record are captured by value because the reply comes later, when
    // the lists in ZuPlayerInfo may have been replaced or dropped.
    PickUpApi::RequestPickUp(eventId, [event, before, tag, callback = std::move(callback),
                                       onReadBack = std::move(onReadBack)](const PickUpApi::PickUpResult& result) {
        if (!IsValidReply(event, before, result)) {
            ZuLogger::LogError(tag + "the reply names prize " + std::to_string(result.userPickUpLastIndex) +
                               ", which is not left in the box; nothing is applied");
            // The server may have charged for it and granted something: say
            // so, and take the box and the goods as the server holds them.
            if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
                box->ShowMessage(LocalizationDB::Dynamic(READ_BACK_TEXT), std::string(), ZuE_MESSAGE_BOX_TYPE::OK,
                                 nullptr);
            ReadBack(onReadBack);
            return;
        }
        auto& held = ZuPlayerInfo::Get().p_userPickUpEvents;
        if (IsBoxEnd(result)) {
            // The server has ended the box: neither the event nor the
            // player's draws of it are offered any more.
            ZuPlayerInfo::Get().p_pickUpEvents.reset();
            // The callback below runs after this, so during it CurrentEvent gives null and
            // DrawnIndexes is empty.
            held.reset();
        } else if (!held || held->empty()) {
            // The optional needs a list inside before push_back; dereferencing it empty is
            // undefined.
            if (!held) held.emplace();
            held->push_back(result.userPickUpEvent);
        } else {
            // The stored record is replaced whole, not merged, because the reply carries the full
            // list of drawn indexes.
            auto same = std::find_if(held->begin(), held->end(), [&](const PickUpApi::UserPickUpEvent& record) {
                return record.eventId() == result.userPickUpEvent.eventId();
            });
            if (same != held->end())
                *same = result.userPickUpEvent;
            else
                ZuLogger::LogError("[ZuUIL_TechnologyPart_ConfirmedPickUp.OnClick_Btn_Gacha_One] idx2 is smaller than 0");
        }
        // Called last so that anything it reads from ZuPlayerInfo already includes this draw.
        if (callback) callback(result);
    });
    return true;
}

// The pointer leads into the list held by ZuPlayerInfo. It dies when that list is reset or
// replaced, so don't keep it across a request.
const PickUpApi::PickUpEvent* ZuPickUpDraw::CurrentEvent() {
    const auto& events = ZuPlayerInfo::Get().p_pickUpEvents;
    return events && !events->empty() ? &events->front() : nullptr;
}

// Also requires the index list to be an array, so DrawnIndexes can read the front record without
// further checks.
bool ZuPickUpDraw::IsExistPickUpEvent() {
    const auto& held = ZuPlayerInfo::Get().p_userPickUpEvents;
    return held && !held->empty() && held->front().json.IsObject() && held->front().json.Get("rewardedIndexList").IsArray();
}

std::vector<std::int32_t> ZuPickUpDraw::DrawnIndexes() {
    if (!IsExistPickUpEvent()) return {};
    return ZuPlayerInfo::Get().p_userPickUpEvents->front().rewardedIndexList();
}

bool ZuPickUpDraw::IsGetItem(const PickUpApi::PickUpEventGoods& goods) {
    const std::vector<std::int32_t> drawn = DrawnIndexes();
    return std::find(drawn.begin(), drawn.end(), goods.index) != drawn.end();
}

// Without an event the box is empty, nothing is taken off, and the result is the prize's base
// chance.
float ZuPickUpDraw::GetProbability(const PickUpApi::PickUpEventGoods& goods) {
    const PickUpApi::PickUpEvent* event = CurrentEvent();
    return GetProbability(event ? event->goodsList() : std::vector<PickUpApi::PickUpEventGoods>{}, DrawnIndexes(),
                          goods);
}

// Example: for base chances 0.1, 0.3 and 0.6 with the last one drawn, left is 0.4 and the others
// become 0.25 and 0.75.
float ZuPickUpDraw::GetProbability(const std::vector<PickUpApi::PickUpEventGoods>& box,
                                   const std::vector<std::int32_t>& drawn, const PickUpApi::PickUpEventGoods& goods) {
    float taken = 0.f;
    for (std::int32_t index : drawn) {
        const auto prize = std::find_if(box.begin(), box.end(), [&](const auto& g) { return g.index == index; });
        // A drawn index that the box does not list takes nothing off.
        if (prize != box.end()) taken += prize->prob;
    }
    float left = 1.f - taken;
    // Example: three prizes of 0.5 with two drawn leave 1 - 1 = 0; the sum over the undrawn one is
    // 0.5, so it shows 0.5 / 0.5 = 1.
    if (left <= 0.f) {
        left = 0.f;
        for (const PickUpApi::PickUpEventGoods& prize : box)
            if (std::find(drawn.begin(), drawn.end(), prize.index) == drawn.end()) left += prize.prob;
        if (left <= 0.f) return 0.f;
    }
    // A prize already drawn still gets a number here, so callers test IsGetItem first.
    return goods.prob / left;
}

// Returns a copy, so the result may outlive a temporary box; an empty box gives none.
std::optional<PickUpApi::PickUpEventGoods> ZuPickUpDraw::MainGoods(const std::vector<PickUpApi::PickUpEventGoods>& box) {
    const auto lowest = std::min_element(box.begin(), box.end(), [](const auto& a, const auto& b) {
        return a.prob < b.prob || (a.prob == b.prob && a.index < b.index);
    });
    if (lowest == box.end()) return std::nullopt;
    return *lowest;
}

float ZuPickUpDraw::MainGauge(std::size_t drawn, std::size_t subItemCount) {
    // With 1 sub item the divisor would be 0, and with 0 the unsigned subtraction would wrap to a
    // huge number. Example: 3 drawn of 7 sub items gives 3 / 6 = 0.5; 7 drawn gives about 1.17, so
    // whoever shows it must clamp.
    if (subItemCount < 2) return 0.f;
    return static_cast<float>(drawn) / static_cast<float>(subItemCount - 1);
}

std::optional<std::pair<PurchaseMethod, float>> ZuPickUpDraw::NextPrice(const PickUpApi::PickUpEvent& event,
                                                                         std::size_t drawn) {
    const std::vector<PurchaseMethod> methods = event.purchaseMethod();
    const std::vector<float> prices = event.price();
    // The same bounds as in Draw, so a draw that shows no price here is one Draw refuses too.
    if (drawn >= methods.size() || drawn >= prices.size()) return std::nullopt;
    return std::make_pair(methods[drawn], prices[drawn]);
}
