/*
 * Builds the pass's server paths, sends the requests for them and, for the progress list, also
 * delivers the parsed reply. Path functions only format text; the builders combine them with a way
 * of sending. Plain reads go through the factory's Get, while calls that add progress, change its
 * status, pay or claim rewards go through Once, whichever HTTP method they use. The progress list
 * operation looks up the signed-in user, runs its builder through RequestDelegate and reports to
 * one of two callbacks.
 */
#include "net/api/ZovuzaPassApi.h"

#include <string_view>
#include <utility>

#include "core/log/ZuLogger.h"
#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/api/RequestDelegate.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"

using Tolvane::Http::HttpRequestFactory;

namespace {

// A request that spends or grants: its own connection, no resend.
ZovuzaPassApi::RequestPtr Once(std::string_view method, const std::string& url, const pf::Box& body = {}) {
    // The request is opened but not yet sent, which leaves room to set the two options below; they
    // must come before SendObject to apply to this exchange.
    ZovuzaPassApi::RequestPtr request = HttpRequestFactory::Open(method, url);
    // A lost reply does not prove that the server did nothing, so an automatic second try could
    // spend or grant twice.
    request->SetMaxRetry(0);
    request->SetKeepAlive(false);
    // This sends the request, so callers get one already under way and must not send it again. The
    // GET builders leave the body at its empty default.
    request->SendObject(body);
    return request;
}

} // namespace

std::string ZovuzaPassApi::ProgressListPath(std::int64_t userNum) {
    return ApiConstants::Url("/zovuza/pass/progress/all/{0}", userNum);
}
// Shares its prefix with the list path: user 1234 and episode 3 give ".../progress/1234/3", while
// the list has the word "all" where the user number stands here.
std::string ZovuzaPassApi::ProgressPath(std::int64_t userNum, std::int32_t episode) {
    return ApiConstants::Url("/zovuza/pass/progress/{0}/{1}", userNum, episode);
}
std::string ZovuzaPassApi::AddProgressPath(std::int64_t userNum, std::int32_t episode) {
    return ApiConstants::Url("/zovuza/pass/progress/add/{0}/{1}", userNum, episode);
}
std::string ZovuzaPassApi::PaidProgressPath(bool premium) {
    return ApiConstants::Url("/zovuza/pass/progress/paid/progress/{0}", premium);
}
// A number follows "paid" here, where the path above has the word "progress"; that segment is what
// tells the two apart.
std::string ZovuzaPassApi::PaidPointPath(std::int32_t point, bool isPackage) {
    return ApiConstants::Url("/zovuza/pass/progress/paid/{0}/{1}", point, isPackage);
}
std::string ZovuzaPassApi::StatusPath(std::int32_t status) {
    return ApiConstants::Url("/zovuza/pass/progress/status/{0}", status);
}
std::string ZovuzaPassApi::AddRewardPath(std::int32_t episode, std::int32_t step, bool paid) {
    return ApiConstants::Url("/zovuza/pass/reward/add/{0}/{1}/{2}", episode, step, paid);
}
// Keep the capital A: URL paths are case-sensitive.
std::string ZovuzaPassApi::AddRewardAvailablePath(std::int32_t episode) {
    return ApiConstants::Url("/zovuza/pass/reward/add/Available/{0}", episode);
}

ZovuzaPassApi::RequestPtr ZovuzaPassApi::getProgressList(std::int64_t userNum) {
    return HttpRequestFactory::Get(ProgressListPath(userNum));
}
ZovuzaPassApi::RequestPtr ZovuzaPassApi::getProgress(std::int64_t userNum, std::int32_t episode) {
    return HttpRequestFactory::Get(ProgressPath(userNum, episode));
}
// A GET that changes the progress, so it must not be switched to the factory's Get like the two
// reads above.
ZovuzaPassApi::RequestPtr ZovuzaPassApi::addProgress(std::int64_t userNum, std::int32_t episode) {
    return Once("GET", AddProgressPath(userNum, episode));
}
ZovuzaPassApi::RequestPtr ZovuzaPassApi::paidProgress(const ZovuzaPassProgress& progress, bool premium) {
    return Once("POST", PaidProgressPath(premium), dw::endpoint::Body(progress));
}
// The record travels as the body, the amount and the package flag in the path.
ZovuzaPassApi::RequestPtr ZovuzaPassApi::paidPoint(const ZovuzaPassProgress& progress, std::int32_t point,
                                                   bool isPackage) {
    return Once("POST", PaidPointPath(point, isPackage), dw::endpoint::Body(progress));
}
ZovuzaPassApi::RequestPtr ZovuzaPassApi::updateProgressStatus(const ZovuzaPassProgress& progress,
                                                              std::int32_t status) {
    return Once("POST", StatusPath(status), dw::endpoint::Body(progress));
}
ZovuzaPassApi::RequestPtr ZovuzaPassApi::addReward(std::int32_t episode, std::int32_t step, bool paid) {
    return Once("GET", AddRewardPath(episode, step, paid));
}
ZovuzaPassApi::RequestPtr ZovuzaPassApi::addRewardAvailable(std::int32_t episode, const ZovuzaPassProgress& progress) {
    return Once("POST", AddRewardAvailablePath(episode), dw::endpoint::Body(progress));
}

// Each outcome handled here calls at most one callback, and either may be empty. The error
// callback gets no details; they go to the log only.
void ZovuzaPassApi::RequestGetProgressList(std::function<void(const ProgressListResult&)> resCallback,
                                           std::function<void()> errCallback) {
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("ZovuzaPassApi.RequestGetProgressList");
    if (!own) {
        // Runs before this function returns, so the caller must be ready for it during the call.
        // The callback is still intact, as it is moved only further down.
        if (errCallback) errCallback();
        return;
    }
    RequestDelegate::request<ProgressListResult>(
        getProgressList(*own), [resCallback = std::move(resCallback), errCallback = std::move(errCallback)](
                                   std::optional<RequestDelegateError> error, std::optional<ProgressListResult> result) {
            // A reply without a record counts as a failure even when no error came with it; there
            // is then no message to log, and the dereference below stays valid.
            if (error || !result) {
                if (error) ZuLogger::LogError(error->message);
                if (errCallback) errCallback();
                return;
            }
            if (resCallback) resCallback(*result);
        });
}
