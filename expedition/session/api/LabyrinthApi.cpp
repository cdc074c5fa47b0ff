/*
 * Sends the expedition's HTTP requests and feeds their replies into the player's state. A builder
 * returns a request that is already under way; Run attaches the reply handler, which deals with
 * the overlay and the error log, and passes a good result on. Where a wrapper keeps part of the
 * reply, StoreRun or StoreUser writes it into the shared ZuPlayerInfo before the caller's callback
 * runs, so the callback sees the new state. The shop purchase and the total ranking list bypass
 * Run, because their callbacks must hear of failures too.
 */
#include "expedition/session/api/LabyrinthApi.h"

#include <utility>

#include "core/log/ZuLogger.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/api/RequestDelegate.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/lib/Box.h"

using Tolvane::Http::HttpRequestFactory;
using RequestPtr = LabyrinthApi::RequestPtr;

namespace {

RequestPtr Get(std::string url) { return HttpRequestFactory::Get(url); }

// A GET that changes the server's state (a run started, deleted or a
// purchase): a timed-out attempt may already have been carried out, so the
// HTTP layer must not send it again.
RequestPtr GetOnce(std::string url) {
    // Opened by hand instead of through the factory's Get, because the retry count has to be set
    // before Send starts the request.
    RequestPtr request = HttpRequestFactory::Open("GET", url);
    request->SetMaxRetry(0);
    request->Send();
    return request;
}

// How a wrapper reports a failed reply.
enum class ErrorLog { Error, Trace };
// When a wrapper hides the loading overlay it showed.
enum class Overlay { None, HideOnReply, HideOnError, KeepShown };

// The defaults are the quiet case: a trace line on error and no overlay.
struct Family {
    ErrorLog log = ErrorLog::Trace;
    Overlay overlay = Overlay::None;
};

// Runs onSuccess only when the reply has no error and holds a result. T is the record the reply is
// parsed into, and it has to be named at the call. Family is captured by value because the handler
// outlives this call.
template <class T>
void Run(RequestPtr req, Family family, std::function<void(const T&)> onSuccess) {
    // Every mode but None shows the overlay. KeepShown then leaves the hiding to the caller,
    // whatever the reply.
    if (family.overlay != Overlay::None) dw::endpoint::ShowLoading();
    RequestDelegate::request<T>(
        std::move(req),
        [family, onSuccess = std::move(onSuccess)](std::optional<RequestDelegateError> error, std::optional<T> result) {
            // A reply can have neither an error nor a result. It counts as failed, so HideOnError
            // still takes the overlay down, but nothing is logged and onSuccess does not run.
            const bool failed = error || !result;
            if (family.overlay == Overlay::HideOnReply || (failed && family.overlay == Overlay::HideOnError))
                dw::endpoint::HideLoading();
            // The overlay has been dealt with by now, so an error cannot leave it up through the
            // early return, and an onSuccess that shows the overlay again keeps it.
            if (error) {
                if (family.log == ErrorLog::Error)
                    ZuLogger::LogError(error->message);
                else
                    ZuLogger::SimpleTraceError(error->message);
                return;
            }
            if (result && onSuccess) onSuccess(*result);
        });
}

// Assigns even when data is none, so a reply without a run clears the stored one.
void StoreRun(const std::optional<Duskwarden::Model::LabyrinthData>& data) {
    ZuPlayerInfo::Get().p_labyrinthData = data;
}

// Unlike StoreRun, a missing user changes nothing: the player keeps the record already held.
void StoreUser(const std::optional<Duskwarden::Model::User>& user) {
    if (user) ZuPlayerInfo::Get().UpdateUserData(*user);
}

// The user-record wrappers: update the player from the reply's user, then call back.
void RunRefresh(RequestPtr req, Family family, LabyrinthApi::Done callback) {
    // The callback also runs when the reply held no user; it means that the request succeeded, not
    // that the record changed.
    Run<RefreshResult>(std::move(req), family, [callback = std::move(callback)](const RefreshResult& r) {
        StoreUser(r.user);
        if (callback) callback();
    });
}

} // namespace

RequestPtr LabyrinthApi::InfoLabyrinth(std::int64_t userNum) {
    return Get(ApiConstants::Url("/labyrinth/info/{0}", userNum));
}

// For user 42, StartStored (2) and difficulty 3 the path is /labyrinth/autoStart/42/2/3.
RequestPtr LabyrinthApi::AutoStartLabyrinth(std::int64_t userNum, std::int32_t type, std::int32_t difficult) {
    return GetOnce(ApiConstants::Url("/labyrinth/autoStart/{0}/{1}/{2}", userNum, type, difficult));
}

RequestPtr LabyrinthApi::DeleteLabyrinth(std::int64_t userNum) {
    return GetOnce(ApiConstants::Url("/labyrinth/deletePlayData/{0}", userNum));
}

RequestPtr LabyrinthApi::UpdateLabyrinth(std::int64_t userNum, std::string_view labyrinthData) {
    // The view is copied into a string of its own, so the body does not depend on the caller's
    // buffer.
    return HttpRequestFactory::Post(ApiConstants::Url("/labyrinth/update/{0}", userNum),
                                    pf::Box(std::string(labyrinthData)));
}

RequestPtr LabyrinthApi::AllAreaOpen(std::int64_t userNum, std::int32_t difficult) {
    return Get(ApiConstants::Url("/labyrinth/openAllArea/{0}/{1}", userNum, difficult));
}

RequestPtr LabyrinthApi::OpenTargetArea(std::int64_t userNum, std::int32_t area, std::int32_t targetArea) {
    return Get(ApiConstants::Url("/labyrinth/openArea/{0}/{1}/{2}", userNum, area, targetArea));
}

RequestPtr LabyrinthApi::SelectLabyrinthAreaDistrict(std::int64_t userNum, std::int32_t area, std::int32_t district) {
    return Get(ApiConstants::Url("/labyrinth/selectArea/{0}/{1}/{2}", userNum, area, district));
}

// The last segment is the difficulty, where the select path above has the district.
RequestPtr LabyrinthApi::ClearLabyrinthAreaDistrict(std::int64_t userNum, std::int32_t area, std::int32_t difficult) {
    return Get(ApiConstants::Url("/labyrinth/clearArea/{0}/{1}/{2}", userNum, area, difficult));
}

RequestPtr LabyrinthApi::GetReward(std::int64_t userNum, const LabyrinthResultParam& param) {
    return HttpRequestFactory::Post(ApiConstants::Url("/labyrinth/reward/{0}", userNum), dw::endpoint::Body(param));
}

RequestPtr LabyrinthApi::Refresh(std::int64_t userNum) {
    return Get(ApiConstants::Url("/labyrinth/refresh/{0}", userNum));
}

RequestPtr LabyrinthApi::PurchasePvETicket(std::int64_t userNum) {
    return GetOnce(ApiConstants::Url("/labyrinth/purchase/{0}", userNum));
}

RequestPtr LabyrinthApi::UsePvETicket(std::int64_t userNum) {
    return GetOnce(ApiConstants::Url("/labyrinth/useTicket/{0}", userNum));
}

RequestPtr LabyrinthApi::GetShopData() { return Get(ApiConstants::Url("/labyrinth/shop")); }

RequestPtr LabyrinthApi::PurchasePvEShop(std::int64_t /*userNum*/, std::string_view productId) {
    // The encoded id is appended after Url has done its formatting, so braces in an id are never
    // taken for a placeholder.
    return GetOnce(ApiConstants::Url("/labyrinth/shop/purchase/") + ApiConstants::PathSegment(productId));
}

RequestPtr LabyrinthApi::GetTotalRanking() { return Get(ApiConstants::Url("/labyrinth/totalRanking")); }

RequestPtr LabyrinthApi::GetTotalRanking(const LabyrinthRankDetailParam& param) {
    return HttpRequestFactory::Post(ApiConstants::Url("/labyrinth/totalRankDetail"), dw::endpoint::Body(param));
}

RequestPtr LabyrinthApi::GetRanking(std::int32_t difficulty) {
    return Get(ApiConstants::Url("/labyrinth/ranking/{0}", difficulty));
}

RequestPtr LabyrinthApi::GetRanking(const LabyrinthRankDetailParam& param) {
    return HttpRequestFactory::Post(ApiConstants::Url("/labyrinth/rankDetail"), dw::endpoint::Body(param));
}

void LabyrinthApi::RequestInfoLabyrinth(Callback<LabyrinthResult> callback) {
    const auto own = dw::endpoint::OwnUserNum("RequestInfoLabyrinth");
    // Without a user number the wrapper ends here and the callback never runs, so a caller must
    // not wait for it. The same holds for the other wrappers that call OwnUserNum.
    if (!own) return;
    Run<LabyrinthResult>(InfoLabyrinth(*own), {ErrorLog::Error, Overlay::None},
                         [callback = std::move(callback)](const LabyrinthResult& r) {
                             StoreRun(r.data);
                             if (callback) callback(r);
                         });
}

void LabyrinthApi::RequestAutoStartLabyrinth(std::int32_t type, std::int32_t difficult,
                                             Callback<LabyrinthAutoStartResult> callback) {
    const auto own = dw::endpoint::OwnUserNum("RequestAutoStartLabyrinth");
    if (!own) return;
    // The overlay stays up after a success: the lobby changes to the expedition scene.
    Run<LabyrinthAutoStartResult>(AutoStartLabyrinth(*own, type, difficult), {ErrorLog::Error, Overlay::HideOnError},
                                  [callback = std::move(callback)](const LabyrinthAutoStartResult& r) {
                                      // Only the run is stored here; the reply's user record
                                      // reaches the caller through r.
                                      StoreRun(r.data);
                                      if (callback) callback(r);
                                  });
}

void LabyrinthApi::RequestDeleteLabyrinth(Done callback) {
    const auto own = dw::endpoint::OwnUserNum("RequestDeleteLabyrinth");
    if (!own) return;
    RunRefresh(DeleteLabyrinth(*own), {ErrorLog::Error, Overlay::None}, std::move(callback));
}

void LabyrinthApi::UpdateLabyrinth(std::string_view labyrinthData, Done callback) {
    const auto own = dw::endpoint::OwnUserNum("UpdateLabyrinth");
    if (!own) return;
    // The first argument, a user number, selects the builder of the same name and not this
    // wrapper. What gets stored is the run in the reply, not the text that was sent.
    Run<LabyrinthResult>(UpdateLabyrinth(*own, labyrinthData), {ErrorLog::Error, Overlay::None},
                         [callback = std::move(callback)](const LabyrinthResult& r) {
                             StoreRun(r.data);
                             if (callback) callback();
                         });
}

void LabyrinthApi::RequestRefresh(std::int64_t userNum, Done callback) {
    // The user number comes from the caller, so there is no sign-in check here or in the two
    // ticket wrappers below.
    RunRefresh(Refresh(userNum), {ErrorLog::Trace, Overlay::HideOnReply}, std::move(callback));
}

void LabyrinthApi::RequestPurchaseTicket(std::int64_t userNum, Done callback) {
    RunRefresh(PurchasePvETicket(userNum), {ErrorLog::Trace, Overlay::HideOnReply}, std::move(callback));
}

void LabyrinthApi::RequestUsePvETicket(std::int64_t userNum, Done callback) {
    RunRefresh(UsePvETicket(userNum), {ErrorLog::Trace, Overlay::HideOnError}, std::move(callback));
}

void LabyrinthApi::RequestGetShopData(Callback<LabyrinthShopResult> callback) {
    // Nothing is stored: the product list goes straight to the callback, which Run skips when it
    // is empty.
    Run<LabyrinthShopResult>(GetShopData(), {ErrorLog::Trace, Overlay::None}, std::move(callback));
}

void LabyrinthApi::RequestPurchasePvEShop(
    std::int64_t userNum, std::string_view productId,
    std::function<void(const std::optional<RequestDelegateError>&, const std::optional<ProductApi::PurchaseResult>&)>
        callback) {
    RequestDelegate::request<ProductApi::PurchaseResult>(
        PurchasePvEShop(userNum, productId),
        [callback = std::move(callback)](std::optional<RequestDelegateError> error,
                                         std::optional<ProductApi::PurchaseResult> result) {
            // Also after a failure: the server may have delivered part of it.
            if (auto& inven = ZuPlayerInfo::Get().p_invenManager) inven->set_p_isInstantForceRefresh(true);
            // Called after the inventory flag is set, so a callback that refreshes the inventory
            // already finds it raised.
            if (callback) callback(error, result);
        });
}

void LabyrinthApi::RequestPurchasePvEShopAsSignedIn(
    std::string_view caller, std::string_view productId,
    std::function<void(const std::optional<RequestDelegateError>&, const std::optional<ProductApi::PurchaseResult>&)>
        callback) {
    const auto own = dw::endpoint::OwnUserNum(caller);
    if (!own) return;
    // Shown only once the user number is known; the return above would otherwise leave the overlay
    // up with no reply to hide it.
    dw::endpoint::ShowLoading();
    RequestPurchasePvEShop(*own, productId,
                           [callback = std::move(callback)](const std::optional<RequestDelegateError>& error,
                                                            const std::optional<ProductApi::PurchaseResult>& result) {
                               // Hidden on success and failure alike, and before the callback, so
                               // the shop can open its own dialog or overlay from there.
                               dw::endpoint::HideLoading();
                               if (error) ZuLogger::LogError("labyrinth shop purchase failed");
                               if (callback) callback(error, result);
                           });
}

void LabyrinthApi::RequestGetTotalRanking(
    std::function<void(const std::optional<LabyrinthTotalRankResult>&)> callback) {
    RequestDelegate::request<LabyrinthTotalRankResult>(
        GetTotalRanking(), [callback = std::move(callback)](std::optional<RequestDelegateError> error,
                                                            std::optional<LabyrinthTotalRankResult> result) {
            if (!callback) return;
            // An error drops any result that came with it, so the callback has one test for
            // failure: an empty optional.
            if (error) result.reset();
            callback(result);
        });
}

void LabyrinthApi::RequestGetTotalRanking(const LabyrinthRankDetailParam& param,
                                          Callback<LabyrinthRankDetailResult> callback) {
    // The parameter type picks the POST builder for one player's details; the call without
    // arguments fetches the list.
    Run<LabyrinthRankDetailResult>(GetTotalRanking(param), {ErrorLog::Trace, Overlay::HideOnReply},
                                   std::move(callback));
}

void LabyrinthApi::RequestGetRanking(std::int32_t category, Callback<LabyrinthRankResult> callback) {
    // Category 2 requests /labyrinth/ranking/2. The total ranking has its own path and wrapper, so
    // 0 is not meant to come through here.
    Run<LabyrinthRankResult>(GetRanking(category), {ErrorLog::Trace, Overlay::HideOnReply}, std::move(callback));
}

void LabyrinthApi::RequestGetRanking(const LabyrinthRankDetailParam& param,
                                     Callback<LabyrinthRankDetailResult> callback) {
    Run<LabyrinthRankDetailResult>(GetRanking(param), {ErrorLog::Trace, Overlay::HideOnReply}, std::move(callback));
}
