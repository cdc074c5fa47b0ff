#pragma once
// The pick-up box: a fixed set of prizes drawn one at a time without
// replacement, each further draw at its own price. The event list and the
// player's draws arrive with the lobby's start-up data and are kept whole
// (the records below read their fields from it), so a field the client does
// not know yet travels on unchanged; one draw is GET "/event/pickup/{id}".
//
// Decided:
// - An event is in progress from its start up to (not including) its end.
//   The lobby shows the event's banner and opens its draw from this answer,
//   and a draw offered before the start would only be refused by the server.
//   An event without a start counts as started; one without a usable end is
//   not in progress.
// - The records' fields are read leniently: a missing or mistyped field
//   gives its default (with a log line for the dates), never an exception.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/ModelRecords.h"
#include "data/records/ProductTableRecords.h"
#include "data/records/ProvideResult.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}

class PickUpApi {
public:
    PickUpApi() = delete;
    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

    // One prize of the box.
    struct PickUpEventGoods {
        std::int32_t index = 0; // the prize's number within its event
        Duskwarden::Model::RouletteGoodsGradeData grade;
        float prob = 0;
        Duskwarden::Model::Goods rewardGoods;
    };

    struct PickUpEvent : Duskwarden::Model::ModelRawRecord {
        std::int32_t eventId() const;
        // Currency and price of each draw, indexed by the draws already made.
        std::vector<Duskwarden::Model::PurchaseMethod> purchaseMethod() const;
        std::vector<float> price() const;
        std::optional<pf::DateTime> startDtm() const;
        std::optional<pf::DateTime> endDtm() const;
        std::vector<PickUpEventGoods> goodsList() const;
        std::string bannerImage() const;
        std::string bigSizeImage() const;
        // Started (or no start given) and not yet ended, by the device clock.
        bool IsProgress() const;
    };

    // The player's draws of one event.
    struct UserPickUpEvent : Duskwarden::Model::ModelRawRecord {
        std::int32_t eventId() const;
        std::vector<std::int32_t> rewardedIndexList() const;
    };

    // The reply of one draw.
    struct PickUpResult {
        UserPickUpEvent userPickUpEvent;
        Duskwarden::Model::ProvideResult provideResult;
        std::int32_t userPickUpLastIndex = 0; // the index of the prize just drawn
    };

    // GET "/event/pickup/{eventId}", no body.
    static RequestPtr PickUp(std::int32_t eventId);
    // With the loading overlay (closing itself after 10 s): the reply goes to
    // the callback unchanged; an error is logged and calls nothing. Sent
    // once, on its own connection: a draw spends the player's currency.
    static void RequestPickUp(std::int32_t eventId, std::function<void(const PickUpResult&)> callback);
};
PF_JSON_FIELDS(PickUpApi::PickUpEventGoods, index, grade, prob, rewardGoods);
PF_JSON_FIELDS(PickUpApi::PickUpResult, userPickUpEvent, provideResult, userPickUpLastIndex);
