/*
 * Builds the friend, request and room invitation calls, and wraps three of them with sending and
 * reply handling. The builders take user numbers from the caller, while the friend list and
 * invitation wrappers look up the signed-in user themselves and stop when there is none. Those two
 * show a loading overlay, hide it first when the reply comes, and report errors by log and in some
 * cases a message box. A fetched friend list goes into the player records and the tournament state
 * before the callback runs.
 */
#include "net/api/CommunityApi.h"

#include <utility>

#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/BattleOptionParam.h"
#include "data/records/ErrorType.h"
#include "net/api/NetPlayerRecords.h"
#include "net/api/NetSessionData.h"
#include "net/api/NetTournament.h"
#include "core/app/Roles.h"
#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/api/RequestDelegate.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/lib/Format.h"

using Tolvane::Http::HttpRequestFactory;

namespace {

// Can be null, so callers test the result before showing a message.
dw::IMessageBox* MessageBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// The first candidate location of the battle options; none without options
// or locations.
std::optional<std::string> InviteLocation() {
    const std::shared_ptr<Duskwarden::Model::BattleOptionParam> options = ZuNetworkManager::Instance().GetBattleOption();
    // All three conditions are needed before front(), which is undefined on an empty vector.
    if (!options || !options->targetLocationList || options->targetLocationList->empty()) return std::nullopt;
    return options->targetLocationList->front();
}

} // namespace

CommunityApi::RequestPtr CommunityApi::AllFriends(std::int64_t userNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/community/friend/list/{0}", userNum));
}

CommunityApi::RequestPtr CommunityApi::AllReceiveRequests(std::int64_t userNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/community/request/receiveList/{0}", userNum));
}

CommunityApi::RequestPtr CommunityApi::AllSendRequests(std::int64_t userNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/community/request/sendList/{0}", userNum));
}

CommunityApi::RequestPtr CommunityApi::FindUser(std::int64_t userNum, std::string_view nick) {
    // {0} is the nickname and {1} the user: the user comes first in the path.
    return HttpRequestFactory::Get(
        ApiConstants::Url("/community/friend/find/{1}/{0}", ApiConstants::PathSegment(nick), userNum));
}

// Carries the nickname in the request body, so unlike FindUser it needs no PathSegment step.
CommunityApi::RequestPtr CommunityApi::PostFindUser(std::int64_t userNum, const std::string& nickName) {
    return HttpRequestFactory::Post(ApiConstants::Url("/community/friend/find/{0}", userNum),
                                    dw::endpoint::Body(nickName));
}

CommunityApi::RequestPtr CommunityApi::RequestAddFriend(std::int64_t userNum, std::int64_t friendNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/community/friend/add/{0}/{1}", userNum, friendNum));
}

CommunityApi::RequestPtr CommunityApi::CancelAddFriend(std::int64_t userNum, std::int64_t targetNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/community/friend/cancel/{0}/{1}", userNum, targetNum));
}

CommunityApi::RequestPtr CommunityApi::AcceptAddFriend(std::int64_t userNum, std::int64_t targetNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/community/friend/accept/{0}/{1}", userNum, targetNum));
}

CommunityApi::RequestPtr CommunityApi::RejectAddFriend(std::int64_t userNum, std::int64_t targetNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/community/friend/reject/{0}/{1}", userNum, targetNum));
}

CommunityApi::RequestPtr CommunityApi::RejectAll(std::int64_t userNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/community/request/clearReceiveList/{0}", userNum));
}

// The users to delete go together in the body as a list, so one request covers several friends.
CommunityApi::RequestPtr CommunityApi::DeleteFriends(std::int64_t userNum, const std::vector<std::int64_t>& users) {
    return HttpRequestFactory::Post(ApiConstants::Url("/community/friend/delete/{0}", userNum),
                                    dw::endpoint::Body(users));
}

CommunityApi::RequestPtr CommunityApi::InviteRoom(std::int64_t userNum, std::int64_t targetNum,
                                                  const std::string& roomKey, std::int32_t mode,
                                                  std::optional<std::string> targetServer) {
    // The info takes the room key first and then sender and target, an order that differs from
    // this method's parameters. The two user numbers have the same type, so swapping them would
    // compile and reverse the invitation.
    const GameInviteInfo info(roomKey, userNum, targetNum, mode, std::move(targetServer));
    return HttpRequestFactory::Post(ApiConstants::Url("/community/game/invite/"), dw::endpoint::Body(info));
}

// The room key comes before the user in the path although it is the second argument: user 7 and
// key "ab" give "/community/game/invite/ab/7". AcceptRoom and RejectRoom use the same order. The
// path begins like that of InviteRoom, but this is a GET and that one a POST.
CommunityApi::RequestPtr CommunityApi::CancelInviteRoom(std::int64_t userNum, std::string_view roomKey) {
    return HttpRequestFactory::Get(
        ApiConstants::Url("/community/game/invite/{0}/{1}", ApiConstants::PathSegment(roomKey), userNum));
}

CommunityApi::RequestPtr CommunityApi::AcceptRoom(std::int64_t userNum, std::string_view roomKey) {
    return HttpRequestFactory::Get(
        ApiConstants::Url("/community/game/accept/{0}/{1}", ApiConstants::PathSegment(roomKey), userNum));
}

CommunityApi::RequestPtr CommunityApi::RejectRoom(std::int64_t userNum, std::string_view roomKey) {
    return HttpRequestFactory::Get(
        ApiConstants::Url("/community/game/reject/{0}/{1}", ApiConstants::PathSegment(roomKey), userNum));
}

CommunityApi::RequestPtr CommunityApi::CheckReceive(std::int64_t userNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/community/request/receiveCheck/{0}", userNum));
}

CommunityApi::RequestPtr CommunityApi::getHost(std::int64_t userNum, const DomainResult& result) {
    return HttpRequestFactory::Post(ApiConstants::Url("/ombrel/domain/{0}", userNum), dw::endpoint::Body(result));
}

void CommunityApi::RequestAllFriends(Callback<FriendListResult> callback) {
    // Looked up before the overlay is shown, so the early return leaves no overlay behind.
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("CommunityApi.RequestAllFriends");
    if (!own) return;
    dw::endpoint::ShowLoading();
    RequestDelegate::request<FriendListResult>(
        AllFriends(*own), [callback = std::move(callback)](std::optional<RequestDelegateError> error,
                                                           std::optional<FriendListResult> result) {
            dw::endpoint::HideLoading();
            if (error) {
                ZuLogger::LogError(error->message);
                // The key holds a backslash and an "n", not a line break.
                if (dw::IMessageBox* box = MessageBox())
                    box->ShowMessageFromGameText("서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.", "알림",
                                                 ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
                // After an error the stored friends and tournament start keep their former values,
                // and the callback is not called.
                return;
            }
            if (!result) return;
            // Both roles are updated ahead of the callback, so its handler can read the new
            // friends and start time from them. The full skin list request in CharacterApi
            // differs: there the tournament start is set after the callback.
            if (auto* records = dw::RoleOf<dw::NetPlayerRecords>()) records->SetFriends(result->userFriendList);
            if (auto* tournament = dw::RoleOf<dw::NetTournament>()) tournament->SetStartDtm(result->tournamentStartDtm);
            if (callback) callback(*result);
        });
}

void CommunityApi::RequestInviteRoom(std::int64_t targetNum, Callback<UntypedResult> callback) {
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("CommunityApi.RequestInviteRoom");
    if (!own) return;
    dw::endpoint::ShowLoading();
    // Kept in a variable because it is used twice: the log line reads it, and only then is it
    // moved into the request. With no location the log shows an empty text and the invitation
    // carries none.
    std::optional<std::string> location = InviteLocation();
    ZuLogger::Log(pf::Format("Invite location : {0}", location ? *location : std::string()));
    const auto* player = dw::RoleOf<dw::NetSessionData>();
    RequestDelegate::request<UntypedResult>(
        InviteRoom(*own, targetNum, ZuNetworkManager::Instance().secretRoomKey, player ? player->PlayMode() : 0,
                   std::move(location)),
        [callback = std::move(callback)](std::optional<RequestDelegateError> error,
                                         std::optional<UntypedResult> result) {
            dw::endpoint::HideLoading();
            if (error) {
                // A repeated invitation is the one error that can still reach the callback: the
                // user is told about it, and confirming the box continues as after a sent
                // invitation. With other errors, or with no box to show, the callback is not
                // called.
                if (error->errorType == ErrorType::CANNOT_SEND_SAME_REQUEST) {
                    if (dw::IMessageBox* box = MessageBox()) {
                        // The confirmation can come after this handler has ended, so the lambda
                        // holds copies of the callback and the result. An error may arrive without
                        // a result, in which case a default UntypedResult is delivered.
                        box->ShowMessageFromGameText(
                            "SB_FM_028", ZuE_MESSAGE_BOX_TYPE::OK,
                            [callback, delivered = result.value_or(UntypedResult{})](ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
                                if (callback) callback(delivered);
                            });
                    }
                }
                // Runs for each error, including the repeated invitation whose box was just shown,
                // since the box does not replace the log entry.
                ZuLogger::LogError(error->message);
                return;
            }
            if (result && callback) callback(*result);
        });
}

// Takes the user number from the caller and does no sign-in check of its own, unlike the two
// wrappers above.
void CommunityApi::RequestCheckReceived(std::int64_t userNum, Callback<CheckReceivedResult> callback) {
    dw::endpoint::Request<CheckReceivedResult>(CheckReceive(userNum), std::move(callback));
}
