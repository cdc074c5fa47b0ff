/*
 * Sends the duplicate check and the paid change of a nickname and turns each outcome into one
 * answer for the caller. The check is a routine that waits for its request and decodes the reply
 * itself; the change hands its request to RequestDelegate and finishes in a callback. Both answer
 * at once when UserApi gives no request, both accept an empty answer function, and both tell the
 * unavailable-name code apart from other errors.
 */
#include "features/shop/NicknameRequests.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/log/ZuLogger.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ErrorType.h"
#include "net/api/ApiRequestHandler.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"

namespace shop {

namespace {

constexpr std::int32_t kUnavailableNickname = static_cast<std::int32_t>(ErrorType::UNAVAILABLE_NICKNAME);

// Ends the request with the routine, also when the routine is abandoned.
struct RequestRelease {
    std::shared_ptr<Tolvane::Http::HttpRequest> request;
    // The IsDisposed test keeps a request that already ended elsewhere from being disposed a
    // second time.
    ~RequestRelease() {
        if (request && !request->IsDisposed()) request->Dispose();
    }
};

} // namespace

pf::Routine CheckExistNickName(std::string name, std::function<void(dw::NicknameCheckAnswer)> answer) {
    // held lives in the coroutine frame, so its destructor runs at a normal end and also when the
    // suspended routine is destroyed.
    RequestRelease held{UserApi::checkExistNickName(name)};
    if (!held.request) {
        if (answer) answer(dw::NicknameCheckAnswer::Failed);
        co_return;
    }
    co_await held.request;
    std::optional<UserApi::ExistNickNameResult> result =
        ApiRequestHandler::Process<UserApi::ExistNickNameResult>(*held.request);
    // Failed stands unless a decoded reply or the known refusal code replaces it.
    dw::NicknameCheckAnswer verdict = dw::NicknameCheckAnswer::Failed;
    if (result) {
        // A reply that says the name cannot be had is a taken name, not a free one.
        verdict = result->purchaseResult ? dw::NicknameCheckAnswer::Free : dw::NicknameCheckAnswer::Taken;
    } else if (const ApiException* error = held.request->Tag().TryValue<ApiException>();
               error && error->Code == kUnavailableNickname) {
        verdict = dw::NicknameCheckAnswer::Taken;
    }
    if (answer) answer(verdict);
}

void ModifyShopNickName(const std::string& name, std::function<void(const dw::NicknameBuyAnswer&)> answer) {
    std::shared_ptr<Tolvane::Http::HttpRequest> request = UserApi::modifyShopNickName(name);
    if (!request) {
        if (answer) answer(dw::NicknameBuyAnswer{});
        return;
    }
    RequestDelegate::request<UserApi::NicknameModifyResult>(
        std::move(request), [answer = std::move(answer)](std::optional<RequestDelegateError> error,
                                                         std::optional<UserApi::NicknameModifyResult> result) {
            dw::NicknameBuyAnswer reply;
            if (!error && result) {
                // The player is looked up when the reply arrives, not when the request is sent,
                // because the sign-in may have changed in between.
                ZuPlayerInfo* player = ZuPlayerInfo::Instance();
                if (player && player->p_user()) {
                    player->p_user()->nickname = result->nickname;
                    player->UpdateUserData();
                    reply.outcome = dw::NicknameBuyAnswer::Outcome::Changed;
                    reply.nickname = result->nickname;
                } else {
                    ZuLogger::LogError("[ModifyShopNickName] the nickname changed, but no signed-in user holds it");
                }
            } else if (error && error->type == RequestDelegateError::Type::server &&
                       static_cast<std::int32_t>(error->errorType) == kUnavailableNickname) {
                // The code counts only on an error of type server; other errors keep the reply's
                // default outcome.
                reply.outcome = dw::NicknameBuyAnswer::Outcome::Unavailable;
                reply.message = error->message;
            }
            if (answer) answer(reply);
        });
}

} // namespace shop
