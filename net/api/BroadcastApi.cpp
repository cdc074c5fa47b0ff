/*
 * Builds the live-room requests and runs them for the signed-in user. The wrappers that act on an
 * own room first ask for the user's number and send nothing without it. Listing and looking up
 * rooms go through the common endpoint helper, while creating and destroying go through
 * RequestWithBoxOnCode, which adds a message box for one expected server code.
 */
#include "net/api/BroadcastApi.h"

#include <string>

#include "core/ui/ZuUIManager.h"
#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"

using Duskwarden::Model::BroadcastRoom;
using Tolvane::Http::HttpRequestFactory;
using RequestPtr = BroadcastApi::RequestPtr;
using Result = BroadcastApi::BroadcastResult;

RequestPtr BroadcastApi::allLiveRoom() { return HttpRequestFactory::Get(ApiConstants::Url("/broadcast/getAllRoom")); }

RequestPtr BroadcastApi::streamerLiveRoom(std::int64_t userNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/broadcast/getInfo/{0}", userNum));
}

// Shares its name with the wrapper below; the leading user number selects this builder, which only
// returns the request and handles no reply.
RequestPtr BroadcastApi::RequestCreateLiveRoom(std::int64_t userNum, const BroadcastRoom& broadcastRoom) {
    return HttpRequestFactory::Post(ApiConstants::Url("/broadcast/addRoomInfo/{0}", userNum),
                                    dw::endpoint::Body(broadcastRoom));
}

RequestPtr BroadcastApi::RequestDestroyLiveRoom(std::int64_t userNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/broadcast/removeRoomInfo/{0}", userNum));
}

namespace {

// The family, with one server code that also shows a box after the error is logged.
void RequestWithBoxOnCode(RequestPtr req, BroadcastApi::ResultCallback<Result> resCallback, std::int32_t code,
                          std::string messageKey, ZuE_MESSAGE_BOX_TYPE type) {
    // Pairs with HideLoading at the top of the callback. Hiding comes before the error test, so
    // the early return on an error cannot leave the loading display up.
    dw::endpoint::ShowLoading();
    RequestDelegate::request<Result>(std::move(req),
                                     [resCallback = std::move(resCallback), code, messageKey = std::move(messageKey),
                                      type](std::optional<RequestDelegateError> error, std::optional<Result> result) {
                                         dw::endpoint::HideLoading();
                                         if (error) {
                                             ZuLogger::LogError(error->message);
                                             // Only the one expected code brings up a box here;
                                             // other errors are just logged.
                                             if (static_cast<std::int32_t>(error->errorType) == code) {
                                                 if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
                                                     box->ShowMessageFromGameText(messageKey, type, {});
                                             }
                                             // The caller's callback is not run on an error, so a
                                             // caller cannot wait on it to learn of a failure.
                                             return;
                                         }
                                         // A reply without an error may still hold no result, and
                                         // the callback may be empty; in both cases nothing more
                                         // happens.
                                         if (result && resCallback) resCallback(*result);
                                     });
}

} // namespace

void BroadcastApi::RequestAllLiveRoom(ResultCallback<BroadcastResult> resCallback) {
    // Lists all rooms, so unlike the other wrappers it needs no user number.
    dw::endpoint::Request<Result>(allLiveRoom(), std::move(resCallback));
}

void BroadcastApi::RequestStreamerLiveRoom(ResultCallback<BroadcastResult> resCallback) {
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("BroadcastApi.RequestStreamerLiveRoom");
    // Without an own number the wrapper ends here: no request is built and the callback is not
    // called.
    if (!own) return;
    dw::endpoint::Request<Result>(streamerLiveRoom(*own), std::move(resCallback));
}

void BroadcastApi::RequestCreateLiveRoom(const BroadcastRoom& room, ResultCallback<BroadcastResult> resCallback) {
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("BroadcastApi.RequestCreateLiveRoom");
    if (!own) return;
    // The inner call has the user number first and so picks the builder, not this wrapper again.
    // The request is built before RequestWithBoxOnCode turns on the loading display.
    RequestWithBoxOnCode(RequestCreateLiveRoom(*own, room), std::move(resCallback), 9351,
                         "VOZU_YVLive_BCSetting_Popup_Rejected_URL2", ZuE_MESSAGE_BOX_TYPE::OK);
}

void BroadcastApi::RequestDestroyLiveRoom(ResultCallback<BroadcastResult> resCallback) {
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("BroadcastApi.RequestDestroyLiveRoom");
    if (!own) return;
    // Works like creation, but with code 9350 and an error-type box. The caller's callback does
    // not run in that case either, even though the room is already gone.
    RequestWithBoxOnCode(RequestDestroyLiveRoom(*own), std::move(resCallback), 9350, "방이 존재하지 않습니다.",
                         ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
}
