#pragma once
// The requests of the expedition service (the paths under "/labyrinth/").
// A builder formats its path under the REST root, opens and starts the
// request and returns it; the scene protocol runs builders with its own reply
// handlers. A Request wrapper hands the builder's request to the runner,
// applies the common part of the reply (the player's stored run, user record
// or inventory) and then calls its caller back; a missing callback is skipped.
//
// Decided:
// - The product id of a shop purchase travels as one percent-encoded path
//   segment: an id holding "/", "?" or "%" must not reach another path.
// - RequestUsePvETicket keeps the loading overlay up after a success (the
//   lobby goes on to start the run), but hides it after an error: nothing
//   follows then, and the player would be held for its ten seconds.
// - The requests that change the server's state (start, delete, ticket
//   purchase and use, shop purchase) are GETs sent once: the HTTP layer's
//   retry after a time-out could start or charge twice.
// - A wrapper that needs the signed-in user's number sends nothing before
//   sign-in and logs its name, as the other endpoint families do.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "expedition/session/api/LabyrinthRecords.h"
#include "net/api/ProductApi.h"
#include "net/api/RequestDelegateError.h"

namespace Tolvane::Http {
class HttpRequest;
}

class LabyrinthApi {
public:
    LabyrinthApi() = delete;
    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    template <class T>
    using Callback = std::function<void(const T&)>;
    using Done = std::function<void()>;

    // Start types of AutoStartLabyrinth.
    static constexpr std::int32_t StartNew = 1;
    static constexpr std::int32_t StartStored = 2;

    // --- builders ---
    static RequestPtr InfoLabyrinth(std::int64_t userNum);
    static RequestPtr AutoStartLabyrinth(std::int64_t userNum, std::int32_t type, std::int32_t difficult);
    static RequestPtr DeleteLabyrinth(std::int64_t userNum);
    // The body is the run record's JSON text as one JSON string value.
    static RequestPtr UpdateLabyrinth(std::int64_t userNum, std::string_view labyrinthData);
    static RequestPtr AllAreaOpen(std::int64_t userNum, std::int32_t difficult);
    static RequestPtr OpenTargetArea(std::int64_t userNum, std::int32_t area, std::int32_t targetArea);
    static RequestPtr SelectLabyrinthAreaDistrict(std::int64_t userNum, std::int32_t area, std::int32_t district);
    static RequestPtr ClearLabyrinthAreaDistrict(std::int64_t userNum, std::int32_t area, std::int32_t difficult);
    static RequestPtr GetReward(std::int64_t userNum, const LabyrinthResultParam& param);
    static RequestPtr Refresh(std::int64_t userNum);
    static RequestPtr PurchasePvETicket(std::int64_t userNum);
    static RequestPtr UsePvETicket(std::int64_t userNum);
    static RequestPtr GetShopData();
    // The user number is not part of the path.
    static RequestPtr PurchasePvEShop(std::int64_t userNum, std::string_view productId);
    static RequestPtr GetTotalRanking();
    static RequestPtr GetTotalRanking(const LabyrinthRankDetailParam& param);
    static RequestPtr GetRanking(std::int32_t difficulty);
    static RequestPtr GetRanking(const LabyrinthRankDetailParam& param);

    // --- wrappers ---
    static void RequestInfoLabyrinth(Callback<LabyrinthResult> callback);
    static void RequestAutoStartLabyrinth(std::int32_t type, std::int32_t difficult,
                                          Callback<LabyrinthAutoStartResult> callback);
    static void RequestDeleteLabyrinth(Done callback);
    static void UpdateLabyrinth(std::string_view labyrinthData, Done callback);
    static void RequestRefresh(std::int64_t userNum, Done callback);
    static void RequestPurchaseTicket(std::int64_t userNum, Done callback);
    static void RequestUsePvETicket(std::int64_t userNum, Done callback);
    static void RequestGetShopData(Callback<LabyrinthShopResult> callback);
    // The callback gets the error (or none) and the result (or none) in every case.
    static void RequestPurchasePvEShop(std::int64_t userNum, std::string_view productId,
                                       std::function<void(const std::optional<RequestDelegateError>&,
                                                          const std::optional<ProductApi::PurchaseResult>&)>
                                           callback);
    // A shop button's purchase: for the signed-in user (nothing is sent
    // without one), under the loading overlay, a failure logged; the callback
    // as above.
    static void RequestPurchasePvEShopAsSignedIn(std::string_view caller, std::string_view productId,
                                                 std::function<void(const std::optional<RequestDelegateError>&,
                                                                    const std::optional<ProductApi::PurchaseResult>&)>
                                                     callback);

    // --- ranking wrappers ---
    // The total ranking: no overlay; the callback also runs after a failure,
    // with none, so the ranking screen can show an empty list.
    static void RequestGetTotalRanking(std::function<void(const std::optional<LabyrinthTotalRankResult>&)> callback);
    // A player's details in the total ranking.
    static void RequestGetTotalRanking(const LabyrinthRankDetailParam& param,
                                       Callback<LabyrinthRankDetailResult> callback);
    // A ranking category's list; the category goes out as the difficulty.
    static void RequestGetRanking(std::int32_t category, Callback<LabyrinthRankResult> callback);
    // A player's details in a difficulty's ranking.
    static void RequestGetRanking(const LabyrinthRankDetailParam& param, Callback<LabyrinthRankDetailResult> callback);
};
