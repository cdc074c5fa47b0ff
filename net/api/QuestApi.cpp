/*
 * Builds the quest requests and runs them with shared overlay, logging and failure handling. A
 * builder turns a path into a started request, through Read or, for the two clears,
 * ProductApi::SendOnce. The Request wrappers hand that request to Send, which waits for the reply
 * and calls either the reply or the error callback. The path helpers return bare paths, and
 * ApiConstants::Url is applied once, when the request is built.
 */
#include "net/api/QuestApi.h"

#include <utility>

#include "core/log/ZuLogger.h"
#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/api/ProductApi.h"
#include "net/api/RequestDelegate.h"
#include "net/http/HttpRequestFactory.h"

using Tolvane::Http::HttpRequestFactory;

namespace {

// Applies ApiConstants::Url itself, so pass it a bare path such as "/quest/all", not a finished
// URL.
QuestApi::RequestPtr Read(const std::string& path) { return HttpRequestFactory::Get(ApiConstants::Url(path)); }

// The runner with the sender's overlay and failure handling: the reply goes
// to onReply, a failure is logged and goes to onError (either may be empty).
template <class T>
void Send(QuestApi::RequestPtr request, bool loading, std::function<void(const T&)> onReply,
          std::function<void(const RequestDelegateError&)> onError) {
    // The same flag is captured for the reply, so the overlay is hidden only by a call that showed
    // it. A silent call can't close an overlay that belongs to another request.
    if (loading) dw::endpoint::ShowLoading();
    RequestDelegate::request<T>(std::move(request),
                                [loading, onReply = std::move(onReply), onError = std::move(onError)](
                                    std::optional<RequestDelegateError> error, std::optional<T> result) {
                                    if (loading) dw::endpoint::HideLoading();
                                    // A reply without a result counts as a failure and gets an
                                    // error of type exception, so onError receives a filled-in
                                    // error in both cases and onReply can rely on a value.
                                    if (error || !result) {
                                        const RequestDelegateError failure =
                                            error ? *error
                                                  : RequestDelegateError(RequestDelegateError::Type::exception,
                                                                         "[QuestApi] a reply without its results");
                                        ZuLogger::LogError(failure.message);
                                        if (onError) onError(failure);
                                        return;
                                    }
                                    if (onReply) onReply(*result);
                                });
}

} // namespace

// Returns the path without ApiConstants::Url: progress id 41 gives "/quest/clear/41". The id is a
// number, so it can't collide with "/quest/clear/check".
std::string QuestApi::ClearPath(std::int64_t questProgressId) {
    return "/quest/clear/" + std::to_string(questProgressId);
}

// The renewal type goes into the path as its underlying number, so changing the enum's values
// changes the request.
std::string QuestApi::ClearAllPath(QuestRenewalType renewalType) {
    return "/quest/allClear/" + std::to_string(static_cast<std::int32_t>(renewalType));
}

std::string QuestApi::ReplaceProgressPath(std::int64_t questProgressId) {
    return "/quest/replaceProgress/" + std::to_string(questProgressId);
}

QuestApi::RequestPtr QuestApi::ListAll() { return Read("/quest/all"); }

// Only questProgressId is read, and only while the path is built, so the record needn't outlive
// the call.
QuestApi::RequestPtr QuestApi::Clear(const QuestProgress& questProgress) {
    return ProductApi::SendOnce("GET", ApiConstants::Url(ClearPath(questProgress.questProgressId)));
}

QuestApi::RequestPtr QuestApi::ClearAll(QuestRenewalType renewalType) {
    return ProductApi::SendOnce("GET", ApiConstants::Url(ClearAllPath(renewalType)));
}

QuestApi::RequestPtr QuestApi::clearCheck() { return Read("/quest/clear/check"); }

QuestApi::RequestPtr QuestApi::GemEventList() { return Read("/quest/gemEvent"); }

QuestApi::RequestPtr QuestApi::VoteEventList() { return Read("/quest/voteEvent"); }

QuestApi::RequestPtr QuestApi::GemAccumulateEventList() { return Read("/quest/gemAccEvent"); }

QuestApi::RequestPtr QuestApi::GetShareGameResult() { return Read("/quest/shareGameResult"); }

QuestApi::RequestPtr QuestApi::ReplaceProgress(const QuestProgress& questProgress) {
    return Read(ReplaceProgressPath(questProgress.questProgressId));
}

// Reports twice on success: resCallback gets the data first, then callback gets true. On failure
// only callback runs, with false.
void QuestApi::RequestListAll(std::function<void(const ListResult&)> resCallback, std::function<void(bool)> callback) {
    Send<ListResult>(
        ListAll(), true,
        [resCallback = std::move(resCallback), callback](const ListResult& res) {
            if (resCallback) resCallback(res);
            if (callback) callback(true);
        },
        [callback](const RequestDelegateError&) {
            if (callback) callback(false);
        });
}

void QuestApi::RequestClear(const QuestProgress& questProgress, std::function<void(const ClearResult&)> resCallback,
                            std::function<void(const RequestDelegateError&)> errCallback) {
    Send<ClearResult>(Clear(questProgress), true, std::move(resCallback), std::move(errCallback));
}

// Runs without the overlay, so the player isn't held up while the check is under way.
void QuestApi::RequestClearCheck(std::function<void(const clearCheckResult&)> resCallback,
                                 std::function<void(const RequestDelegateError&)> errCallback) {
    Send<clearCheckResult>(clearCheck(), false, std::move(resCallback), std::move(errCallback));
}

// The empty error callback means a failure is only logged; the caller isn't told and must not wait
// for resCallback.
void QuestApi::RequestShareGameResult(std::function<void(const ShareGameResult&)> resCallback) {
    Send<ShareGameResult>(GetShareGameResult(), false, std::move(resCallback), {});
}

// The answer has the same record type as RequestShareGameResult, so one handler can serve both.
// This call shows the overlay, and a failure again ends in the log.
void QuestApi::RequestReplaceProgress(const QuestProgress& questProgress,
                                      std::function<void(const ShareGameResult&)> resCallback) {
    Send<ShareGameResult>(ReplaceProgress(questProgress), true, std::move(resCallback), {});
}
