#pragma once
// The community screen's decisions, apart from its widgets: how a reply
// replaces a kept list, which friends the deletion box holds, what each
// refused request shows, which suggested users may be recommended, and what
// an accepted room invitation hands on to the game-ready screen.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/records/SocialRecords.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_MultiPlay.h"
#include "platform/lib/DateTime.h"

class LeagueDB;
class ZuPlayerInfo;

namespace community {

using Duskwarden::Model::FriendInformation;
using Duskwarden::Model::RequestInformation;

// A reply replaces a kept list wholesale: emptied, then the reply's list
// newest first; a reply without a list leaves it empty.
void ReplaceList(std::vector<FriendInformation>& kept, const std::optional<std::vector<FriendInformation>>& reply);
void ReplaceList(std::vector<RequestInformation>& kept, const std::optional<std::vector<RequestInformation>>& reply);
// Every request with that id leaves the list.
void DropRequest(std::vector<RequestInformation>& kept, std::int64_t index);
// Every request sent to that user leaves the list.
void DropRequestTo(std::vector<RequestInformation>& kept, std::int64_t receiverNum);

// The friends chosen for deletion, in the order they were chosen.
class DeleteChoice {
public:
    static constexpr std::size_t REMOVE_COUNT = 5;

    // A chosen friend is un-chosen; another is chosen while fewer than
    // REMOVE_COUNT are. False when the choice was refused (a sixth one).
    bool Toggle(std::int64_t userNum);
    void Remove(std::int64_t userNum);
    void Clear() { chosen_.clear(); }
    bool IsChosen(std::int64_t userNum) const;
    std::size_t Count() const { return chosen_.size(); }
    // The deletion request's body, in row order.
    const std::vector<std::int64_t>& Users() const { return chosen_; }

private:
    std::vector<std::int64_t> chosen_;
};

// What a refusal shows: an OK box with the text of `textKey` (formatted with
// `arg` when it has one); `titleKey` makes it an error box with that title.
struct Notice {
    std::string textKey;
    std::optional<std::string> arg;
    std::optional<std::string> titleKey;
    friend bool operator==(const Notice&, const Notice&) = default;
};

// A friend request the player sent (search card or recommendation) was
// refused with `code`; none for codes that show nothing.
std::optional<Notice> SendFriendRequestNotice(std::int32_t code, const std::string& nickname);
// Accepting the received request `index` was refused with `code`; none for
// codes that show nothing. A full friend list names the sender still kept,
// or says the list is full in general once the request is gone.
std::optional<Notice> AcceptFriendRequestNotice(std::int32_t code, const std::vector<RequestInformation>& kept,
                                                std::int64_t index);

// The suggestions left once users with a request from the player, friends
// and users who sent the player a request are dropped.
std::vector<FriendInformation> FilterRecommends(std::vector<FriendInformation> suggestions,
                                                const std::vector<RequestInformation>& sent,
                                                const std::vector<FriendInformation>& friends,
                                                const std::vector<RequestInformation>& received);

// A user card's points: "-" for a herbivorous league or while the placement
// games run, else the table's reading of the server's points (the server's
// points unchanged without a table).
std::string PointText(Duskwarden::Model::League league, bool isBatch, std::int32_t rankPoint, const LeagueDB* leagues);
// The last log-in as received, without a time-zone change:
// "2024. 05. 02 09:05"; "-" for a date the record did not carry.
std::string LoginDateText(const pf::DateTime& at);
// The time since a record's date as the cards write it ("3 days ago"); "-"
// for a date the record did not carry (none, or the epoch's zero), which
// would otherwise count the days since the year 1.
std::string ElapsedText(const pf::DateTime& at);
// Whether the record carried the date: after the first day of 1970, in any
// time zone the epoch's zero is read in.
bool HasDate(const pf::DateTime& at);

// The game-ready screen's multi-play mode for an invitation's play mode.
ZuUIL_GameReadyPart_MultiPlay::ZuE_PLAY_MODE InvitationMultiPlayMode(std::int32_t mode);

// How the reply to an accepted invitation goes on.
enum class InviteAccept {
    ReadyRoomFull, // the OK box "대기방이 가득 찼습니다"; nothing else
    RoomGone,      // AcceptErrorPopup with "SB_CM_012"
    Ignored,       // another error: logged only
    CharacterDead, // the OK box "회복 단계부터\n출전이 가능합니다."; the room is not joined
    Enter,         // the mode check, then the game-ready screen
};
// Applies the reply: on success the received list is replaced and, when the
// entering character can fight, the room key, the invited flag and the
// region are set. A dead character leaves them unset, so no later screen
// joins a room the player never entered.
InviteAccept ApplyInvitationAccept(const RequestInformation& invitation, std::optional<std::int32_t> errorCode,
                                   const std::optional<std::vector<RequestInformation>>& reply,
                                   bool readyRoomProgress, ZuPlayerInfo& player, std::string& secretRoomKey);

} // namespace community
