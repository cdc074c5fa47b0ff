/*
 * Lists the open custom rooms, creates one or joins one. Each operation has a builder that returns
 * the started request and a sender of the same name, told apart by the callback argument. The list
 * goes through the shared endpoint wrapper, while create and join share RequestRoom, because
 * entering a room needs its own handling of the overlay and of errors.
 */
#include "net/api/ReadyRoomApi.h"

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"

using Duskwarden::Model::BattleOptionParam;
using Tolvane::Http::HttpRequestFactory;
using RequestPtr = ReadyRoomApi::RequestPtr;
using IngameResult = IngameApi::IngameRequestResult;

RequestPtr ReadyRoomApi::RequestAllReadyRoom() {
    return HttpRequestFactory::Get(ApiConstants::Url("/broadcast/openRoomList"));
}

RequestPtr ReadyRoomApi::RequestCreateReadyRoom(const BattleOptionParam& battleOptionParam, int playMode) {
    return HttpRequestFactory::Post(ApiConstants::Url("/ingame/createOpen/{0}", playMode),
                                    dw::endpoint::Body(battleOptionParam));
}

RequestPtr ReadyRoomApi::RequestJoinReadyRoom(const BattleOptionParam& battleOptionParam, int playMode,
                                              std::string_view roomKey, std::string_view pass) {
    // Without PathSegment a pass such as "a/b" would split into two segments, and a "?" in it
    // would begin the query. playMode is an int and needs no escaping.
    return HttpRequestFactory::Post(ApiConstants::Url("/ingame/joinOpen/{0}/{1}/{2}", playMode,
                                                      ApiConstants::PathSegment(roomKey),
                                                      ApiConstants::PathSegment(pass)),
                                    dw::endpoint::Body(battleOptionParam));
}

namespace {

// On success the overlay stays up: the caller hides it, or its close time does.
void RequestRoom(RequestPtr req, ReadyRoomApi::ResultCallback<IngameResult> resCallback) {
    dw::endpoint::ShowLoading();
    RequestDelegate::request<IngameResult>(
        std::move(req), [resCallback = std::move(resCallback)](std::optional<RequestDelegateError> error,
                                                               std::optional<IngameResult> result) {
            if (error) {
                dw::endpoint::HideLoading();
                ZuLogger::LogError(error->message);
                // The box is looked up when the failure arrives. If there is none, the log line is
                // the only sign of the failure, since resCallback is not called on this path.
                if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
                    box->ShowMessage(error->message, LocalizationDB::Dynamic("실패"), ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
                return;
            }
            // The optional is tested before it is dereferenced, and calling an empty std::function
            // would throw.
            if (result && resCallback) resCallback(*result);
        });
}

} // namespace

void ReadyRoomApi::RequestAllReadyRoom(ResultCallback<ReadyRoomResult> resCallback) {
    // The call without arguments picks the builder overload, so this does not call itself.
    dw::endpoint::Request<ReadyRoomResult>(RequestAllReadyRoom(), std::move(resCallback));
}

void ReadyRoomApi::RequestCreateReadyRoom(const BattleOptionParam& param, int playMode,
                                          ResultCallback<IngameResult> resCallback) {
    // The builder runs first and copies the options into the request body, so RequestRoom needs
    // only the request and the callback.
    RequestRoom(RequestCreateReadyRoom(param, playMode), std::move(resCallback));
}

void ReadyRoomApi::RequestJoinReadyRoom(const BattleOptionParam& param, int playMode, std::string_view roomKey,
                                        std::string_view pass, ResultCallback<IngameResult> resCallback) {
    RequestRoom(RequestJoinReadyRoom(param, playMode, roomKey, pass), std::move(resCallback));
}
