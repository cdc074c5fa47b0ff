/*
 * Holds the decisions behind the community screen as plain functions: they take records, codes and
 * lists, and return a text, a choice or a changed list without touching a widget. The lists belong
 * to the caller and are changed in place, except in FilterRecommends, which works on its own copy.
 * Server codes become either a Notice to show or an InviteAccept step to take, and codes without
 * an entry end in a quiet result. Only ApplyInvitationAccept writes to the player, and the order
 * of its steps decides what is left set when it stops early.
 */
#include "features/social/community/ZuCommunityRules.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "core/text/DateTimeString.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/LeagueRecords.h"
#include "data/tables/LeagueDB.h"
#include "platform/lib/Format.h"

namespace community {

namespace {

template <class T>
void ReplaceKept(std::vector<T>& kept, const std::optional<std::vector<T>>& reply) {
    // Cleared before the reply is looked at, so a reply without a list leaves no old entries
    // behind.
    kept.clear();
    if (!reply) return;
    kept = *reply;
    // Stable, so entries of the same moment keep the server's order on every run.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const T& x, const T& y) { return ZuPlayerInfo::SortByDateTime(x, y); });
}

} // namespace

void ReplaceList(std::vector<FriendInformation>& kept, const std::optional<std::vector<FriendInformation>>& reply) {
    ReplaceKept(kept, reply);
}

void ReplaceList(std::vector<RequestInformation>& kept, const std::optional<std::vector<RequestInformation>>& reply) {
    ReplaceKept(kept, reply);
}

void DropRequest(std::vector<RequestInformation>& kept, std::int64_t index) {
    std::erase_if(kept, [index](const RequestInformation& r) { return r.index == index; });
}

void DropRequestTo(std::vector<RequestInformation>& kept, std::int64_t receiverNum) {
    std::erase_if(kept, [receiverNum](const RequestInformation& r) { return r.recieveUserNum == receiverNum; });
}

std::string PointText(Duskwarden::Model::League league, bool isBatch, std::int32_t rankPoint, const LeagueDB* leagues) {
    using Duskwarden::Model::LeagueExtension;
    // Both conditions hide the points whatever their value, so the table is consulted only for a
    // league that shows them.
    const bool herbivore = LeagueExtension::IsHerbivoreLeague(league);
    if (herbivore || isBatch) return "-";
    // Without a table, a rankPoint of 1200 is written as "1200".
    return std::to_string(leagues ? leagues->GetPointFromServer(true, rankPoint) : rankPoint);
}

// The extra day absorbs time-zone shifts: the epoch's zero read nine hours ahead is 1970-01-01
// 09:00, still below the limit. The comparison is strict, so 1970-01-02 00:00 exactly counts as no
// date too.
bool HasDate(const pf::DateTime& at) { return at.Ticks() > pf::DateTime::UnixEpochTicks + pf::DateTime::TicksPerDay; }

std::string ElapsedText(const pf::DateTime& at) { return HasDate(at) ? DateTimeString::GetElapsedTime(at) : "-"; }

std::string LoginDateText(const pf::DateTime& at) {
    if (!HasDate(at)) return "-";
    // The 00 patterns pad to two digits, so 7:05 on 3 November 2024 gives "2024. 11. 03 07:05".
    return pf::Format("{0}. {1:00}. {2:00} {3:00}:{4:00}", at.Year(), at.Month(), at.Day(), at.Hour(), at.Minute());
}

bool DeleteChoice::Toggle(std::int64_t userNum) {
    // Tested before the limit, so a friend can still be un-chosen when five are held.
    if (IsChosen(userNum)) {
        Remove(userNum);
        return true;
    }
    // This is the one place that adds to chosen_, so the check here keeps the list at REMOVE_COUNT
    // or fewer and, with the test above, free of duplicates.
    if (chosen_.size() >= REMOVE_COUNT) return false;
    chosen_.push_back(userNum);
    return true;
}

void DeleteChoice::Remove(std::int64_t userNum) {
    // A user who is not chosen changes nothing, and the others keep their order.
    std::erase(chosen_, userNum);
}

bool DeleteChoice::IsChosen(std::int64_t userNum) const {
    return std::find(chosen_.begin(), chosen_.end(), userNum) != chosen_.end();
}

std::optional<Notice> SendFriendRequestNotice(std::int32_t code, const std::string& nickname) {
    switch (code) {
    case 10152: return Notice{"SB_CM_059", std::nullopt, std::nullopt};
    case 10155: return Notice{"SB_CM_065", nickname, std::nullopt};
    case 10156: return Notice{"SB_CM_013", std::nullopt, std::nullopt};
    // The one entry here with a title key, which makes it an error box; AcceptFriendRequestNotice
    // answers the same code with a plain OK box.
    case 10158: return Notice{"SB_CM_045", std::nullopt, std::string("SB_CM_048")};
    case 10159: return Notice{"SB_CM_043", std::nullopt, std::nullopt};
    case 10162: return Notice{"SB_CM_058", std::nullopt, std::nullopt};
    default: return std::nullopt;
    }
}

std::optional<Notice> AcceptFriendRequestNotice(std::int32_t code, const std::vector<RequestInformation>& kept,
                                                std::int64_t index) {
    switch (code) {
    case 10152: return Notice{"SB_CM_059", std::nullopt, std::nullopt};
    case 10154: return Notice{"SB_CM_012", std::nullopt, std::nullopt};
    case 10155: {
        // The refusal carries no name, so the sender is looked up by request id. Ask for the
        // notice before dropping the request from the list, or the general text is returned
        // instead.
        auto it = std::find_if(kept.begin(), kept.end(), [index](const RequestInformation& r) { return r.index == index; });
        if (it == kept.end()) return Notice{"SB_CM_013", std::nullopt, std::nullopt};
        return Notice{"SB_CM_065", it->senderNickname, std::nullopt};
    }
    case 10156: return Notice{"SB_CM_013", std::nullopt, std::nullopt};
    case 10158: return Notice{"SB_CM_045", std::nullopt, std::nullopt};
    default: return std::nullopt;
    }
}

std::vector<FriendInformation> FilterRecommends(std::vector<FriendInformation> suggestions,
                                                const std::vector<RequestInformation>& sent,
                                                const std::vector<FriendInformation>& friends,
                                                const std::vector<RequestInformation>& received) {
    std::unordered_set<std::int64_t> known;
    // Each list names the other person in a different field: the receiver of a sent request, the
    // friend, the sender of a received one. With a request sent to 7, friend 8 and a request from
    // 9, suggestions 7, 8, 9 and 10 shrink to 10.
    for (const auto& r : sent) known.insert(r.recieveUserNum);
    for (const auto& f : friends) known.insert(f.friendUserNum);
    for (const auto& r : received) known.insert(r.sendUserNum);
    std::erase_if(suggestions, [&known](const FriendInformation& f) { return known.contains(f.friendUserNum); });
    return suggestions;
}

ZuUIL_GameReadyPart_MultiPlay::ZuE_PLAY_MODE InvitationMultiPlayMode(std::int32_t mode) {
    using Mode = ZuUIL_GameReadyPart_MultiPlay::ZuE_PLAY_MODE;
    using Duskwarden::Model::PlayMode;
    // The mode arrives as a bare number; one that matches none of the three cases becomes None.
    switch (static_cast<PlayMode>(mode)) {
    case PlayMode::HIDDEN: return Mode::Private;
    case PlayMode::TEAM: return Mode::Team_Together;
    case PlayMode::TEAM_PRIVATE: return Mode::Team_Private;
    default: return Mode::None;
    }
}

InviteAccept ApplyInvitationAccept(const RequestInformation& invitation, std::optional<std::int32_t> errorCode,
                                   const std::optional<std::vector<RequestInformation>>& reply,
                                   bool readyRoomProgress, ZuPlayerInfo& player, std::string& secretRoomKey) {
    if (errorCode) {
        // Must precede the next test, which also matches 10161: with readyRoomProgress set the
        // code means a full room here, without it the room counts as gone. An error returns before
        // the player or the key is touched.
        if (*errorCode == 10161 && readyRoomProgress) return InviteAccept::ReadyRoomFull;
        if (*errorCode == 10161 || *errorCode == 10160) return InviteAccept::RoomGone;
        return InviteAccept::Ignored;
    }
    // The accepted invitation stays in the list: the server keeps it until the room is joined.
    ReplaceList(player.p_listReceiveRequests, reply);
    // No character to enter with is as good as a dead one: the battle could not start.
    if (!player.p_enterCharacter || player.p_enterCharacter->IsDead()) return InviteAccept::CharacterDead;
    // The invitation is read after the received list has been replaced, so it must not refer to an
    // element of that list.
    secretRoomKey = invitation.requestMatchingkey;
    player.p_Invited = true;
    player.p_invitationRegion = invitation.region;
    return InviteAccept::Enter;
}

} // namespace community
