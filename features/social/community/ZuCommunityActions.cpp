/*
 * Sends the community pages' friend, request and invitation calls and folds the replies into the
 * lists kept by ZuPlayerInfo. The usual path is to fetch the player's own number, send through
 * CommunityCall, replace the kept list from the reply, take out the entry that was answered, and
 * then run the page's callback. An action that needs the own number ends without sending when
 * there is none. Error codes are either matched in the action itself or given to a rule function
 * that returns the notice to show.
 */
#include "features/social/community/ZuCommunityActions.h"

#include <optional>
#include <random>
#include <utility>

#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/app/SlotCalls.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/social/community/ZuCommunityRules.h"
#include "lobby/LobbyHooks.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "lobby/shell/ZuNickCheckManager.h"
#include "net/api/CommunityApi.h"
#include "net/api/EndpointApi.h"
#include "net/api/RequestDelegate.h"

namespace community {

namespace {

using Duskwarden::Model::FriendInformation;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::RequestInformation;
using Duskwarden::Model::RequestType;

// The doubled backslash puts a backslash and an n into the string, not a line break.
constexpr const char* kCommunityFailedText = "서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.";
constexpr const char* kCommunityFailedTitle = "알림";

dw::IMessageBox* CommunityBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// With no message box the handler runs at once as if OK had been pressed, so whatever waits for
// the answer still goes on.
void ShowCommunityKey(const std::string& key, Callback_MESSAGE_BOX handler = {}) {
    if (dw::IMessageBox* box = CommunityBox()) box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, std::move(handler));
    else if (handler) handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
}

void ShowCommunityNotice(const Notice& notice) {
    dw::IMessageBox* box = CommunityBox();
    if (!box) return;
    const std::string text =
        notice.arg ? LocalizationDB::StringFormat(notice.textKey, *notice.arg) : LocalizationDB::StringFormat(notice.textKey);
    // A title key also selects the error style of the box; a notice without one gets the plain OK
    // box and an empty title.
    if (notice.titleKey)
        box->ShowMessage(text, LocalizationDB::StringFormat(*notice.titleKey), ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
    else
        box->ShowMessage(text, std::string(), ZuE_MESSAGE_BOX_TYPE::OK, {});
}

void ShowLoadFailed() {
    if (dw::IMessageBox* box = CommunityBox())
        box->ShowMessageFromGameText(kCommunityFailedText, kCommunityFailedTitle, ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
}

std::int32_t CodeOf(const RequestDelegateError& error) { return static_cast<std::int32_t>(error.errorType); }

// Runs one community request under the loading overlay: `onError` with the
// logged error, `onResult` with the reply.
template <class T>
void CommunityCall(CommunityApi::RequestPtr req, std::function<void(const T&)> onResult,
                   std::function<void(const RequestDelegateError&)> onError, bool overlay = true) {
    if (overlay) dw::endpoint::ShowLoading();
    // T has to be named at each call, since it cannot be deduced from a lambda passed as a
    // std::function.
    RequestDelegate::request<T>(std::move(req), [overlay, onResult = std::move(onResult), onError = std::move(onError)](
                                                    std::optional<RequestDelegateError> error, std::optional<T> result) {
        if (overlay) dw::endpoint::HideLoading();
        if (error) {
            ZuLogger::LogError(error->message);
            if (onError) onError(*error);
            return;
        }
        // When neither an error nor a result arrives, no handler runs and so no page callback
        // either. Both handlers may be empty; RejectAllReceived passes no error handler.
        if (result && onResult) onResult(*result);
    });
}

// Wraps a plain list for the functions that take an optional one. An empty list becomes a present
// but empty optional, which is not the same as having no list.
std::optional<std::vector<RequestInformation>> AsList(const std::vector<RequestInformation>& list) {
    return list;
}

void OpenReadyView(std::int32_t mode) {
    const auto playMode = static_cast<PlayMode>(mode);
    ZuNetworkManager::Instance().CheckModeEnable(playMode, [playMode, mode](bool enterable) {
        if (!enterable) {
            ZuLogger::Log("[LobbyNormalPanel.OnClick] is not enterable.");
            return;
        }
        // Set before the scene changes, so code run by the change already reads the new mode.
        ZuPlayerInfo::Get().p_PlayMode = playMode;
        ZuUIManager& ui = ZuUIManager::Instance();
        ui.ChangeScene(ZuE_UI_SCENE::L_GameReady, ZuE_UI_PART::L_GameReady_MultiPlay);
        const auto shown = InvitationMultiPlayMode(mode);
        // The scene has changed by this point; a mode without a multiplayer view just leaves it as
        // it opened.
        if (shown == ZuUIL_GameReadyPart_MultiPlay::ZuE_PLAY_MODE::None) return;
        if (auto* ready = ui.p_gameReadyUI<ZuUIL_GameReady>()) ready->ShowMultyPlayMode(shown);
    });
}

void AcceptInvitation(const RequestInformation& invitation, Done done) {
    const auto own = dw::endpoint::OwnUserNum("community.AcceptInvitation");
    if (!own) return;
    // Both outcomes end in this one function: a reply passes a list and no code, an error passes a
    // code and no list. The invitation is captured by value, because the caller's reference need
    // not live until the reply.
    auto finish = [invitation, done](std::optional<std::int32_t> code,
                                     std::optional<std::vector<RequestInformation>> reply) {
        // Asked when the reply arrives, not when the request is sent, so a ready room entered in
        // between is taken into account.
        const bool readyRoom = dw::Ask(dw::LobbyHooks::Get().zuBroadcastManagerIsReadyRoomProgress);
        switch (ApplyInvitationAccept(invitation, code, reply, readyRoom, ZuPlayerInfo::Get(),
                                      ZuNetworkManager::Instance().secretRoomKey)) {
        case InviteAccept::ReadyRoomFull: ShowCommunityKey("대기방이 가득 찼습니다"); return;
        case InviteAccept::RoomGone:
            // This box also takes the invitation out of the kept list when it closes, which the
            // plain box for a full room does not do.
            AcceptErrorPopup(invitation.index, LocalizationDB::StringFormat("SB_CM_012"));
            return;
        case InviteAccept::Ignored: return;
        case InviteAccept::CharacterDead:
            if (done) done();
            ShowCommunityKey("회복 단계부터\\n출전이 가능합니다.");
            return;
        case InviteAccept::Enter:
            // The page's callback runs before the ready view is asked for, so the page is updated
            // before the scene can change.
            if (done) done();
            OpenReadyView(invitation.mode);
            return;
        }
    };
    CommunityCall<CommunityApi::RequestListResult>(
        CommunityApi::AcceptRoom(*own, invitation.requestMatchingkey),
        [finish](const CommunityApi::RequestListResult& r) { finish(std::nullopt, AsList(r.userRequestList)); },
        [finish](const RequestDelegateError& e) { finish(CodeOf(e), std::nullopt); });
}

// A refused request or invitation: the kept list drops it, whether the
// server still had it or not.
void RejectReceived(const RequestInformation& request, Done done) {
    const auto own = dw::endpoint::OwnUserNum("community.RejectReceived");
    if (!own) return;
    // Only the index is kept for the reply, since the request may be an element of the very list
    // that is replaced then.
    const std::int64_t index = request.index;
    // An invitation is refused by its matching key, a friend request by its sender's number.
    auto req = request.requestType == RequestType::GAME_INVITE
                   ? CommunityApi::RejectRoom(*own, request.requestMatchingkey)
                   : CommunityApi::RejectAddFriend(*own, request.sendUserNum);
    CommunityCall<CommunityApi::RequestListResult>(
        std::move(req),
        [index, done](const CommunityApi::RequestListResult& r) {
            auto& kept = ZuPlayerInfo::Get().p_listReceiveRequests;
            ReplaceList(kept, AsList(r.userRequestList));
            // The drop has to follow the replacement: if the reply still lists the request,
            // dropping first would let it come back. With index 7 and a reply holding 5 and 7,
            // only 5 remains.
            DropRequest(kept, index);
            if (done) done();
        },
        [index](const RequestDelegateError&) { DropRequest(ZuPlayerInfo::Get().p_listReceiveRequests, index); });
}

void AcceptFriend(const RequestInformation& request, Done done) {
    const auto own = dw::endpoint::OwnUserNum("community.AcceptFriend");
    if (!own) return;
    const std::int64_t index = request.index;
    CommunityCall<CommunityApi::RequestListResult>(
        CommunityApi::AcceptAddFriend(*own, request.sendUserNum),
        [index, done](const CommunityApi::RequestListResult& r) {
            auto& kept = ZuPlayerInfo::Get().p_listReceiveRequests;
            ReplaceList(kept, AsList(r.userRequestList));
            DropRequest(kept, index);
            if (done) done();
        },
        [index](const RequestDelegateError& e) {
            // The rule picks the notice from the error code, the kept list and the index. Without
            // a notice no box appears, and the error has only been logged by CommunityCall.
            const auto notice = AcceptFriendRequestNotice(CodeOf(e), ZuPlayerInfo::Get().p_listReceiveRequests, index);
            if (!notice) return;
            AcceptErrorPopup(index, notice->arg ? LocalizationDB::StringFormat(notice->textKey, *notice->arg)
                                                : LocalizationDB::StringFormat(notice->textKey));
        });
}

void KeepSent(const std::vector<RequestInformation>& reply) {
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // The sent list is replaced first because the filter below reads it. The two empty arguments
    // leave out friends and received requests, which LoadSent already filtered against.
    ReplaceList(player.p_listSendRequests, AsList(reply));
    // Suggested users who now have a request from the player are no longer recommended.
    player.p_listRecommends = FilterRecommends(std::move(player.p_listRecommends), player.p_listSendRequests, {}, {});
}

} // namespace

std::optional<FriendInformation> DrawRecommend(const std::vector<FriendInformation>& suggestions) {
    // Needed before the range is built: for an empty list, size() - 1 would wrap around to the
    // largest size_t.
    if (suggestions.empty()) return std::nullopt;
    // Seeded once, on the first draw, and then carried on, so later calls continue one random
    // sequence.
    static std::mt19937 engine{std::random_device{}()};
    // Both bounds are inclusive, so three suggestions give an index from 0 to 2.
    std::uniform_int_distribution<std::size_t> pick(0, suggestions.size() - 1);
    return suggestions[pick(engine)];
}

void LoadFriends(Done done) {
    // This load does not go through CommunityCall and does not read the reply; the callback only
    // learns that the request has finished.
    CommunityApi::RequestAllFriends([done = std::move(done)](const CommunityApi::FriendListResult&) {
        if (done) done();
    });
}

void DeleteFriends(const std::vector<std::int64_t>& users, Done done) {
    if (users.empty()) return;
    const auto own = dw::endpoint::OwnUserNum("community.DeleteFriends");
    if (!own) return;
    CommunityCall<CommunityApi::FriendListResult>(
        CommunityApi::DeleteFriends(*own, users),
        [done](const CommunityApi::FriendListResult& r) {
            ReplaceList(ZuPlayerInfo::Get().p_listFriends, r.userFriendList);
            if (done) done();
        },
        [](const RequestDelegateError& e) {
            if (CodeOf(e) == 10157) ShowCommunityKey("SB_CM_051");
        });
}

void LoadReceived(Done done) {
    const auto own = dw::endpoint::OwnUserNum("community.LoadReceived");
    if (!own) return;
    CommunityCall<CommunityApi::RequestListResult>(
        CommunityApi::AllReceiveRequests(*own),
        [done](const CommunityApi::RequestListResult& r) {
            ReplaceList(ZuPlayerInfo::Get().p_listReceiveRequests, AsList(r.userRequestList));
            if (done) done();
        },
        [](const RequestDelegateError&) { ShowLoadFailed(); });
}

void RejectAllReceived(Done done) {
    dw::IMessageBox* box = CommunityBox();
    if (!box) return;
    // The request is sent from the box's answer, so without a box nothing is asked and nothing is
    // rejected.
    box->ShowMessage(LocalizationDB::StringFormat("SB_CM_055"), std::string(), ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                     [done](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                         if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
                         const auto own = dw::endpoint::OwnUserNum("community.RejectAllReceived");
                         if (!own) return;
                         CommunityCall<CommunityApi::RequestListResult>(
                             CommunityApi::RejectAll(*own),
                             [done](const CommunityApi::RequestListResult&) {
                                 // The kept list is emptied without reading the list in the reply.
                                 // On an error it stays as it is, since no error handler is given.
                                 ZuPlayerInfo::Get().p_listReceiveRequests.clear();
                                 if (done) done();
                             },
                             {});
                     });
}

void AnswerReceived(const RequestInformation& request, bool accept, Done done) {
    // The kind and the answer pick exactly one action, so the callback can be moved into it.
    switch (request.requestType) {
    case RequestType::FRIEND_ADD:
        if (accept) AcceptFriend(request, std::move(done));
        else RejectReceived(request, std::move(done));
        return;
    case RequestType::GAME_INVITE:
        if (accept) AcceptInvitation(request, std::move(done));
        else RejectReceived(request, std::move(done));
        return;
    default: return;
    }
}

void AcceptErrorPopup(std::int64_t index, const std::string& text) {
    // The answer is ignored, so any way of closing the box drops the request. The index is
    // captured by value because the box outlives this call.
    auto drop = [index](ZuE_MESSAGE_BOX_CONFIRM_TYPE) { DropRequest(ZuPlayerInfo::Get().p_listReceiveRequests, index); };
    dw::IMessageBox* box = CommunityBox();
    if (!box) {
        // With no box to wait for, the request is dropped right away, so the kept list ends up the
        // same.
        drop(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
        return;
    }
    box->ShowMessage(text, std::string(), ZuE_MESSAGE_BOX_TYPE::OK, drop);
}

void LoadSent(Done done) {
    const auto own = dw::endpoint::OwnUserNum("community.LoadSent");
    if (!own) return;
    CommunityCall<CommunityApi::RequestsAndRecommendsResult>(
        CommunityApi::AllSendRequests(*own),
        [done](const CommunityApi::RequestsAndRecommendsResult& r) {
            // The sent list is replaced before filtering, because the filter reads it. Friends and
            // received requests are taken as they stand when the reply arrives, so the result
            // depends on those lists having been loaded earlier.
            ZuPlayerInfo& player = ZuPlayerInfo::Get();
            ReplaceList(player.p_listSendRequests, AsList(r.userRequestList));
            // The raw suggestions stay in a local list, so p_listRecommends never holds unfiltered
            // users.
            std::vector<FriendInformation> suggestions;
            ReplaceList(suggestions, r.userFriendList);
            player.p_listRecommends = FilterRecommends(std::move(suggestions), player.p_listSendRequests,
                                                       player.p_listFriends, player.p_listReceiveRequests);
            if (done) done();
        },
        [](const RequestDelegateError&) { ShowLoadFailed(); }, false);
}

void SendFriendRequest(const FriendInformation& user, Done sent) {
    const auto own = dw::endpoint::OwnUserNum("community.SendFriendRequest");
    if (!own) return;
    // Copied because the notice for a refusal may need the name after the caller's user is gone.
    const std::string nickname = user.nickname;
    CommunityCall<CommunityApi::RequestListResult>(
        CommunityApi::RequestAddFriend(*own, user.friendUserNum),
        [sent](const CommunityApi::RequestListResult& r) {
            KeepSent(r.userRequestList);
            if (sent) sent();
        },
        [nickname](const RequestDelegateError& e) {
            if (const auto notice = SendFriendRequestNotice(CodeOf(e), nickname)) ShowCommunityNotice(*notice);
        });
}

void CancelSentRequest(const RequestInformation& request, Done done) {
    const auto own = dw::endpoint::OwnUserNum("community.CancelSentRequest");
    if (!own) return;
    const std::int64_t receiver = request.recieveUserNum;
    CommunityCall<CommunityApi::RequestListResult>(
        CommunityApi::CancelAddFriend(*own, receiver),
        [receiver, done](const CommunityApi::RequestListResult& r) {
            auto& kept = ZuPlayerInfo::Get().p_listSendRequests;
            ReplaceList(kept, AsList(r.userRequestList));
            // The entry is found by its receiver, the same number the cancellation was sent with,
            // and dropped after the replacement in case the reply still lists it.
            DropRequestTo(kept, receiver);
            if (done) done();
        },
        [receiver](const RequestDelegateError& e) {
            const std::int32_t code = CodeOf(e);
            // These two codes drop the request although the server refused the cancellation; with
            // any other code it stays in the sent list and no box is shown.
            if (code != 10154 && code != 10153) return;
            ShowCommunityKey(code == 10154 ? "SB_CM_012" : "SB_CM_060");
            DropRequestTo(ZuPlayerInfo::Get().p_listSendRequests, receiver);
        });
}

bool MaySearch(const std::string& nickname) {
    const auto& user = ZuPlayerInfo::Get().p_user();
    // Without user data the comparison with the player's own name is skipped and only the nickname
    // rules decide.
    if (user && nickname == user->nickname) {
        ShowCommunityKey("SB_CM_058");
        return false;
    }
    const auto answer = ZuNickCheckManager::Instance().IsException(nickname, false);
    // A message key in the answer means the name breaks a rule; the key itself is not shown.
    return !answer.messageKey.has_value();
}

void SearchUser(const std::string& nickname, std::function<void(const FriendInformation&)> found) {
    if (!MaySearch(nickname)) return;
    const auto own = dw::endpoint::OwnUserNum("community.SearchUser");
    if (!own) return;
    CommunityCall<CommunityApi::FindUserResult>(
        CommunityApi::PostFindUser(*own, nickname),
        [found](const CommunityApi::FindUserResult& r) {
            if (found) found(r.userFriend);
        },
        [nickname](const RequestDelegateError& e) {
            // The nickname fills the text, and the missing title selects the plain OK box. Other
            // codes are only logged, and found is not called.
            if (CodeOf(e) == 10151) ShowCommunityNotice(Notice{"SB_CM_041", nickname, std::nullopt});
        });
}

} // namespace community
