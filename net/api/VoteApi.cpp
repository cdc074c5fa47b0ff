/*
 * Turns vote calls into HTTP requests and delivers their typed replies. The builders fill a path
 * with numbers and return a request that is already started; the request operations pass it to a
 * runner together with the caller's callback. Most go through dw::endpoint::Request, while the
 * phase result uses the local helper, to hand errors on, and the purchase calls RequestDelegate
 * directly, to choose its own failure handling. Operations whose path needs a user read the
 * signed-in number first and stop before building anything when there is none. The code keeps no
 * state of its own between calls.
 */
#include "net/api/VoteApi.h"

#include <utility>

#include "core/log/ZuLogger.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/EndpointApi.h"
#include "net/api/RequestDelegate.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"

using Tolvane::Http::HttpRequestFactory;

namespace {

// Paths carry the enum's underlying number, so the enum values are part of the server contract: a
// phase of value 2 gives "/vote/phaseResult/2". Renumbering an enumerator would silently ask for
// another phase.
std::int32_t VoteApiNumber(VoteApi::PhaseType type) { return static_cast<std::int32_t>(type); }
std::int32_t VoteApiNumber(VoteApi::ScheduleType type) { return static_cast<std::int32_t>(type); }

// The family of net/api/EndpointApi.h with an error callback: the error is
// logged and handed on when one was given.
template <class T>
void VoteApiRequest(VoteApi::RequestPtr req, std::function<void(const T&)> callback,
                    std::function<void(const RequestDelegateError&)> errorCallback) {
    // The request was built as an argument by the caller, so it already exists when the overlay
    // appears; this call pairs with the HideLoading in the reply.
    dw::endpoint::ShowLoading();
    RequestDelegate::request<T>(std::move(req), [callback = std::move(callback),
                                                 errorCallback = std::move(errorCallback)](
                                                    std::optional<RequestDelegateError> error, std::optional<T> result) {
        // Hidden before either callback runs: a callback that starts another request shows the
        // overlay again, and hiding it afterwards would take that one away.
        dw::endpoint::HideLoading();
        if (error) {
            ZuLogger::LogError(error->message);
            // The error callback is optional and defaults to empty; calling an empty std::function
            // would throw.
            if (errorCallback) errorCallback(*error);
            return;
        }
        // With neither an error nor a record, nothing is called.
        if (result && callback) callback(*result);
    });
}

} // namespace

// ---- builders ----

VoteApi::RequestPtr VoteApi::GetPhase() { return HttpRequestFactory::Get(ApiConstants::Url("/vote/phase")); }

VoteApi::RequestPtr VoteApi::GetVotableCharacterList(PhaseType phaseType) {
    return HttpRequestFactory::Get(ApiConstants::Url("/vote/allowedCharacter/{0}", VoteApiNumber(phaseType)));
}

// The user number goes in the path and the choice in the body. Phase 1 and user 1234 post to
// "/vote/selectCharacter/1/1234".
VoteApi::RequestPtr VoteApi::PostVoteCharacter(PhaseType phaseType, std::int64_t userNum,
                                               const Duskwarden::Model::ZuVoteOptionParam& option) {
    return HttpRequestFactory::Post(
        ApiConstants::Url("/vote/selectCharacter/{0}/{1}", VoteApiNumber(phaseType), userNum),
        dw::endpoint::Body(option));
}

VoteApi::RequestPtr VoteApi::GetPhaseSchedule(PhaseType phaseType, ScheduleType scheduleType) {
    return HttpRequestFactory::Get(
        ApiConstants::Url("/vote/broadCast/{0}/{1}", VoteApiNumber(phaseType), VoteApiNumber(scheduleType)));
}

VoteApi::RequestPtr VoteApi::GetPhaseResult(PhaseType phaseType) {
    return HttpRequestFactory::Get(ApiConstants::Url("/vote/phaseResult/{0}", VoteApiNumber(phaseType)));
}

// The path arguments are plain integers, so swapping class and user would still compile. Phase 1,
// class 0, user 1234 must give "/vote/rank/1/0/1234".
VoteApi::RequestPtr VoteApi::GetUserRankList(PhaseType phaseType, std::int32_t characterClass, std::int64_t userNum) {
    return HttpRequestFactory::Get(
        ApiConstants::Url("/vote/rank/{0}/{1}/{2}", VoteApiNumber(phaseType), characterClass, userNum));
}

VoteApi::RequestPtr VoteApi::GetMyRankList(std::int64_t userNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/vote/myrank/{0}", userNum));
}

VoteApi::RequestPtr VoteApi::GetShopList() { return HttpRequestFactory::Get(ApiConstants::Url("/vote/shop")); }

// Goes through ProductApi::SendOnce instead of the factory's Get, because repeating this GET could
// spend stamps twice.
VoteApi::RequestPtr VoteApi::GetShopPurchase(std::string_view productId) {
    return ProductApi::SendOnce("GET",
                                ApiConstants::Url("/vote/shop/purchase/{0}", ApiConstants::PathSegment(productId)));
}

VoteApi::RequestPtr VoteApi::GetFinalResult() {
    return HttpRequestFactory::Get(ApiConstants::Url("/vote/finalResult"));
}

// ---- request operations ----

void VoteApi::RequestPhaseList(Callback<ZuVotePhaseInfoResult> callback) {
    dw::endpoint::Request<ZuVotePhaseInfoResult>(GetPhase(), std::move(callback));
}

void VoteApi::RequestVotableCharactersList(PhaseType phaseType, Callback<ZuVotableCharacterListResult> callback) {
    dw::endpoint::Request<ZuVotableCharacterListResult>(GetVotableCharacterList(phaseType), std::move(callback));
}

void VoteApi::RequestVoteCharacters(PhaseType phaseType, const Duskwarden::Model::ZuVoteOptionParam& option,
                                    Callback<ZuVoteCountResult> callback) {
    // Read at call time, so the vote is cast for whoever is signed in now. Without a user the
    // function ends here and the callback never runs.
    const std::optional<std::int64_t> user = dw::endpoint::OwnUserNum("VoteApi.RequestVoteCharacters");
    if (!user) return;
    dw::endpoint::Request<ZuVoteCountResult>(PostVoteCharacter(phaseType, *user, option), std::move(callback));
}

void VoteApi::RequestPhaseSchedule(PhaseType phaseType, ScheduleType scheduleType,
                                   Callback<ZuVotePhaseCastResult> callback) {
    dw::endpoint::Request<ZuVotePhaseCastResult>(GetPhaseSchedule(phaseType, scheduleType), std::move(callback));
}

// Goes through the local helper because the error has to reach the caller; when no error callback
// is given, a failure is only logged.
void VoteApi::RequestPhaseResult(PhaseType phaseType, Callback<ZuVotePhaseResult> callback,
                                 std::function<void(const RequestDelegateError&)> errorCallback) {
    VoteApiRequest<ZuVotePhaseResult>(GetPhaseResult(phaseType), std::move(callback), std::move(errorCallback));
}

void VoteApi::RequestVoteUserRankList(PhaseType phaseType, std::int32_t characterClass,
                                      Callback<ZuVoteRankResult> callback) {
    // The user number is needed even for the overall ranking, since the same reply also carries
    // the user's own entry.
    const std::optional<std::int64_t> user = dw::endpoint::OwnUserNum("VoteApi.RequestVoteUserRankList");
    if (!user) return;
    dw::endpoint::Request<ZuVoteRankResult>(GetUserRankList(phaseType, characterClass, *user), std::move(callback));
}

void VoteApi::RequestVoteMyRankList(Callback<ZuVoteMyRankResult> callback) {
    const std::optional<std::int64_t> user = dw::endpoint::OwnUserNum("VoteApi.RequestVoteMyRankList");
    if (!user) return;
    dw::endpoint::Request<ZuVoteMyRankResult>(GetMyRankList(*user), std::move(callback));
}

void VoteApi::RequestVoteShopList(Callback<ZuVoteShopListResult> callback) {
    dw::endpoint::Request<ZuVoteShopListResult>(GetShopList(), std::move(callback));
}

// Repeats the overlay, log and callback steps of the helper above, because the runner's HTTP
// handling must be switched off here. The product id is used only while the request is built and
// is not kept for the reply.
void VoteApi::RequestVoteShopPurchase(std::string_view productId, ErrorCallback<ProductApi::PurchaseResult> callback) {
    using Result = ProductApi::PurchaseResult;
    dw::endpoint::ShowLoading();
    // Kept in a variable and copied, not moved, into the runner: the reply handler holds a second
    // reference so that it can still read the request's result state after a failure.
    RequestPtr req = GetShopPurchase(productId);
    // Without the runner's HTTP handling: its box would offer a re-send,
    // which a GET is thought safe for. The failure gets the box without one.
    RequestDelegate::request<Result>(
        req, false,
        [req, callback = std::move(callback)](std::optional<RequestDelegateError> error, std::optional<Result> result) {
            dw::endpoint::HideLoading();
            if (error) {
                ZuLogger::LogError(error->message);
                // Only an HTTP failure has a result state worth passing to the handler; other
                // error types end with the log line.
                if (error->type == RequestDelegateError::Type::http)
                    ApiErrorHandler::OnHttpError(req->ResultState(), error->message);
                return;
            }
            if (result && callback) callback(std::nullopt, *result);
        });
}

// The runner's callback takes the record alone, so this wrapper adds the empty error argument. The
// wrapper itself is never empty, hence the check on the caller's callback inside it.
void VoteApi::RequestFinalResult(ErrorCallback<VoteResultEffectList> callback) {
    dw::endpoint::Request<VoteResultEffectList>(
        GetFinalResult(), [callback = std::move(callback)](const VoteResultEffectList& result) {
            if (callback) callback(std::nullopt, result);
        });
}
