#pragma once
// The community endpoints: friends, friend requests and invitations into a
// private game room.
//
// Builders form the path, start the request and return it; the community
// screens hand it to RequestDelegate with the reply record named beside the
// builder. Three wrappers (RequestAllFriends, RequestInviteRoom,
// RequestCheckReceived) run their request themselves (net/api/EndpointApi.h)
// and apply the reply.
//
// A room key and a nickname come from other users: each goes into the path
// as one escaped segment (ApiConstants::PathSegment), so no text can reach
// another path.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/CharacterResults.h"
#include "data/records/ModelRecords.h"
#include "data/records/SocialRecords.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}

// A reply of the community family that no one reads.
struct CommunityInformation {};

class CommunityApi {
public:
    CommunityApi() = delete;

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    template <class T>
    using Callback = std::function<void(const T&)>;

    // The body of an invitation.
    struct GameInviteInfo {
        GameInviteInfo() = default;
        GameInviteInfo(std::string roomKey, std::int64_t userNum, std::int64_t targetNum, std::int32_t mode,
                       std::optional<std::string> targetServer)
            : roomKey(std::move(roomKey)), hostUserNum(userNum), targetUserNum(targetNum), mode(mode),
              targetServer(std::move(targetServer)) {}

        std::string roomKey;        // the private room the host is in
        std::int64_t hostUserNum = 0;
        std::int64_t targetUserNum = 0;
        std::int32_t mode = 0;      // the room's PlayMode number
        std::optional<std::string> targetServer; // the battle server's location; none travels as null
    };

    // --- reply records: every field travels under its own name ---
    struct RequestListResult {
        std::vector<Duskwarden::Model::RequestInformation> userRequestList;
    };
    struct RequestsAndRecommendsResult {
        std::vector<Duskwarden::Model::RequestInformation> userRequestList;
        std::vector<Duskwarden::Model::FriendInformation> userFriendList;
    };
    struct FriendListResult {
        // None when the reply has no list (the player's list is then emptied).
        std::optional<std::vector<Duskwarden::Model::FriendInformation>> userFriendList;
        pf::DateTime tournamentStartDtm;
    };
    struct FindUserResult {
        Duskwarden::Model::FriendInformation userFriend;
    };
    struct CheckReceivedResult {
        bool isReceived = false;
    };
    // The IP-location service's record (the start-up's locator), and the body
    // of getHost.
    struct DomainResult {
        std::string url;
        std::string ipStack;
        std::string dnsHost;
    };
    // A reply read as a whole JSON value (the invitation's).
    using UntypedResult = Duskwarden::Model::ModelRawRecord;

    // --- builders ("user" is the given user number) ---
    // GET "/community/friend/list/{user}": FriendListResult.
    static RequestPtr AllFriends(std::int64_t userNum);
    // GET "/community/request/receiveList/{user}": RequestListResult.
    static RequestPtr AllReceiveRequests(std::int64_t userNum);
    // GET "/community/request/sendList/{user}": RequestsAndRecommendsResult.
    static RequestPtr AllSendRequests(std::int64_t userNum);
    // GET "/community/friend/find/{user}/{nickname}": nothing decoded.
    static RequestPtr FindUser(std::int64_t userNum, std::string_view nick);
    // POST "/community/friend/find/{user}" with the nickname as a JSON
    // string: FindUserResult.
    static RequestPtr PostFindUser(std::int64_t userNum, const std::string& nickName);
    // GET "/community/friend/{add|cancel|accept|reject}/{user}/{other}": RequestListResult.
    static RequestPtr RequestAddFriend(std::int64_t userNum, std::int64_t friendNum);
    static RequestPtr CancelAddFriend(std::int64_t userNum, std::int64_t targetNum);
    static RequestPtr AcceptAddFriend(std::int64_t userNum, std::int64_t targetNum);
    static RequestPtr RejectAddFriend(std::int64_t userNum, std::int64_t targetNum);
    // GET "/community/request/clearReceiveList/{user}": RequestListResult.
    static RequestPtr RejectAll(std::int64_t userNum);
    // POST "/community/friend/delete/{user}" with the friends' user numbers
    // as a JSON array: FriendListResult.
    static RequestPtr DeleteFriends(std::int64_t userNum, const std::vector<std::int64_t>& users);
    // POST "/community/game/invite/" with a GameInviteInfo: UntypedResult.
    static RequestPtr InviteRoom(std::int64_t userNum, std::int64_t targetNum, const std::string& roomKey,
                                 std::int32_t mode, std::optional<std::string> targetServer);
    // GET "/community/game/{invite|accept|reject}/{room key}/{user}": nothing
    // decoded for the first, RequestListResult for the others.
    static RequestPtr CancelInviteRoom(std::int64_t userNum, std::string_view roomKey);
    static RequestPtr AcceptRoom(std::int64_t userNum, std::string_view roomKey);
    static RequestPtr RejectRoom(std::int64_t userNum, std::string_view roomKey);
    // GET "/community/request/receiveCheck/{user}": CheckReceivedResult.
    static RequestPtr CheckReceive(std::int64_t userNum);
    // POST "/ombrel/domain/{user}" with the record as a JSON object: nothing decoded.
    static RequestPtr getHost(std::int64_t userNum, const DomainResult& result);

    // --- wrappers ---
    // The signed-in user's friends: the player's friend list is emptied and
    // becomes the reply's list, newest first; the tournament's start time is
    // the reply's; then the callback. A failure shows the failed-request box
    // and leaves the list as it was.
    static void RequestAllFriends(Callback<FriendListResult> callback);
    // Invites a friend into the player's private room (the network manager's
    // room key, the player's play mode, the first location of the battle
    // options). A repeated invitation (CANNOT_SEND_SAME_REQUEST) shows its
    // box and calls back when the box is closed; other failures only log.
    static void RequestInviteRoom(std::int64_t targetNum, Callback<UntypedResult> callback);
    // Whether a request is waiting for that user.
    static void RequestCheckReceived(std::int64_t userNum, Callback<CheckReceivedResult> callback);
};
PF_JSON_FIELDS(CommunityApi::GameInviteInfo, PF_JSON_KEY(roomKey, "rk"), PF_JSON_KEY(hostUserNum, "hunm"),
               PF_JSON_KEY(targetUserNum, "tunm"), PF_JSON_KEY(mode, "bm"), PF_JSON_KEY(targetServer, "ts"));
PF_JSON_FIELDS(CommunityApi::RequestListResult, userRequestList);
PF_JSON_FIELDS(CommunityApi::RequestsAndRecommendsResult, userRequestList, userFriendList);
PF_JSON_FIELDS(CommunityApi::FriendListResult, userFriendList, tournamentStartDtm);
PF_JSON_FIELDS(CommunityApi::FindUserResult, userFriend);
PF_JSON_FIELDS(CommunityApi::CheckReceivedResult, isReceived);
PF_JSON_FIELDS(CommunityApi::DomainResult, url, ipStack, dnsHost);
