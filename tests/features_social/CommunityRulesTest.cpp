// The community screen's decisions offline: kept lists, the deletion box's
// choices, the refusal texts, the recommendations and an accepted invitation.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/LeagueDB.h"
#include "features/social/community/ZuCommunityRules.h"

namespace {

using Duskwarden::Model::FriendInformation;
using Duskwarden::Model::RequestInformation;
using Duskwarden::Model::RequestType;
using MultiMode = ZuUIL_GameReadyPart_MultiPlay::ZuE_PLAY_MODE;

// The add time matters just to the sorting test. Other tests leave it at 0, which gives their
// friends the same moment.
FriendInformation CommunityFriend(std::int64_t num, std::int64_t addedMs = 0) {
    FriendInformation f;
    f.friendUserNum = num;
    f.nickname = "friend" + std::to_string(num);
    f.addDtm = pf::DateTime::FromUnixTimeMilliseconds(addedMs);
    return f;
}

// The index is the request's id and apart from both user numbers. The nickname is built from the
// sender, so sender 70 becomes "sender70", which the refusal table relies on.
RequestInformation CommunityRequest(std::int64_t index, std::int64_t sender, std::int64_t receiver,
                                    std::int64_t addedMs = 0) {
    RequestInformation r;
    r.index = index;
    r.sendUserNum = sender;
    r.recieveUserNum = receiver;
    r.senderNickname = "sender" + std::to_string(sender);
    r.addDtm = pf::DateTime::FromUnixTimeMilliseconds(addedMs);
    return r;
}

class CommunityRulesTest : public ::testing::Test {
protected:
    // The player record is a singleton that some rules change, so each test gets a new one and
    // drops it afterwards.
    void SetUp() override { ZuPlayerInfo::Create(); }
    void TearDown() override { ZuPlayerInfo::Clear(); }
};

} // namespace

TEST_F(CommunityRulesTest, ReplyReplacesKeptListNewestFirstAndMissingListEmptiesIt) {
    // Starts with a friend the reply does not hold: if the lists were merged, 99 would survive and
    // the size would be 4.
    std::vector<FriendInformation> kept{CommunityFriend(99)};
    // The reply's order is not kept. The add times 1000, 3000 and 2000 for users 1, 2 and 3 sort
    // to 2, 3, 1.
    community::ReplaceList(kept, std::vector<FriendInformation>{CommunityFriend(1, 1000), CommunityFriend(2, 3000),
                                                                CommunityFriend(3, 2000)});
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].friendUserNum, 2);
    EXPECT_EQ(kept[1].friendUserNum, 3);
    EXPECT_EQ(kept[2].friendUserNum, 1);

    // A reply without a list counts as an empty one, so old entries do not linger on the screen.
    community::ReplaceList(kept, std::nullopt);
    EXPECT_TRUE(kept.empty());
}

TEST_F(CommunityRulesTest, DeleteChoiceHoldsFiveInChoosingOrder) {
    community::DeleteChoice choice;
    // Toggle returns true when the choice changed, as it does for the first five users.
    for (std::int64_t n = 1; n <= 5; ++n) EXPECT_TRUE(choice.Toggle(n));
    // A sixth choice is refused and changes nothing.
    EXPECT_FALSE(choice.Toggle(6));
    // The refused sixth must neither push out an earlier choice nor be added behind the fifth.
    EXPECT_EQ(choice.Users(), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));

    // Touching a chosen friend again un-chooses it, which frees a place.
    EXPECT_TRUE(choice.Toggle(3));
    // Taking a choice back also returns true, so the return value does not say whether the user is
    // now chosen. IsChosen does.
    EXPECT_FALSE(choice.IsChosen(3));
    EXPECT_TRUE(choice.Toggle(6));
    // The later users close up and 6 goes to the end. It does not take the third place that 3 gave
    // up.
    EXPECT_EQ(choice.Users(), (std::vector<std::int64_t>{1, 2, 4, 5, 6}));

    // A row's cancel button un-chooses its user.
    choice.Remove(1);
    // Five chosen less user 1 leaves four. Remove names its user outright, where Toggle would add
    // one who is not chosen.
    EXPECT_EQ(choice.Count(), 4u);
    choice.Clear();
    EXPECT_TRUE(choice.Users().empty());
}

TEST_F(CommunityRulesTest, SentFriendRequestRefusals) {
    // An empty optional means the code shows no notice at all, which differs from a notice with a
    // blank text.
    struct Row {
        std::int32_t code;
        std::optional<community::Notice> shown;
    };
    // Code 10155 is the one row that carries the nickname passed in, and 10158 the one that fills
    // the third field. The last two codes have no notice.
    const std::vector<Row> rows{
        {10152, community::Notice{"SB_CM_059", std::nullopt, std::nullopt}},
        {10155, community::Notice{"SB_CM_065", std::string("Mira"), std::nullopt}},
        {10156, community::Notice{"SB_CM_013", std::nullopt, std::nullopt}},
        {10158, community::Notice{"SB_CM_045", std::nullopt, std::string("SB_CM_048")}},
        {10159, community::Notice{"SB_CM_043", std::nullopt, std::nullopt}},
        {10162, community::Notice{"SB_CM_058", std::nullopt, std::nullopt}},
        {10153, std::nullopt},
        {9999, std::nullopt},
    };
    // Prints the code on a mismatch, since the rows share this single check.
    for (const auto& row : rows)
        EXPECT_EQ(community::SendFriendRequestNotice(row.code, "Mira"), row.shown) << row.code;
}

TEST_F(CommunityRulesTest, AcceptedFriendRequestRefusals) {
    // One kept request with id 7 from user 70. Index 7 therefore finds a nickname, while index 8
    // finds none.
    const std::vector<RequestInformation> kept{CommunityRequest(7, 70, 1)};
    struct Row {
        std::int32_t code;
        std::int64_t index;
        std::optional<community::Notice> shown;
    };
    // Accepting has its own table: 10159 shows nothing here but has a notice when sending, and
    // 10158 comes without the third field it has there.
    const std::vector<Row> rows{
        {10152, 7, community::Notice{"SB_CM_059", std::nullopt, std::nullopt}},
        {10154, 7, community::Notice{"SB_CM_012", std::nullopt, std::nullopt}},
        {10155, 7, community::Notice{"SB_CM_065", std::string("sender70"), std::nullopt}},
        // The request left the kept list meanwhile: no nickname to name.
        {10155, 8, community::Notice{"SB_CM_013", std::nullopt, std::nullopt}},
        {10156, 7, community::Notice{"SB_CM_013", std::nullopt, std::nullopt}},
        {10158, 7, community::Notice{"SB_CM_045", std::nullopt, std::nullopt}},
        {10159, 7, std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(community::AcceptFriendRequestNotice(row.code, kept, row.index), row.shown)
            << row.code << " " << row.index;
}

TEST_F(CommunityRulesTest, DropsRequestsByIdAndByReceiver) {
    // Two records share id 1 on purpose: dropping by id has to remove both and not stop at the
    // first match.
    std::vector<RequestInformation> kept{CommunityRequest(1, 10, 20), CommunityRequest(2, 11, 21),
                                         CommunityRequest(1, 12, 22)};
    community::DropRequest(kept, 1);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].index, 2);
    // Matches the receiver and not the id: the record left has id 2 and receiver 21, so 21 is what
    // removes it.
    community::DropRequestTo(kept, 21);
    EXPECT_TRUE(kept.empty());
}

TEST_F(CommunityRulesTest, RecommendationsSkipFriendsAndUsersWithRequestsEitherWay) {
    const std::vector<FriendInformation> suggestions{CommunityFriend(1), CommunityFriend(2), CommunityFriend(3),
                                                     CommunityFriend(4)};
    // User 100 plays the part of the player here. A sent request rules out its receiver, 1, and a
    // received one below rules out its sender, 3.
    const std::vector<RequestInformation> sent{CommunityRequest(1, 100, 1)};
    const std::vector<FriendInformation> friends{CommunityFriend(2)};
    const std::vector<RequestInformation> received{CommunityRequest(2, 3, 100)};
    // Of the suggestions 1 to 4, 1 was already asked, 2 is a friend and 3 has asked the player,
    // which leaves 4.
    const auto left = community::FilterRecommends(suggestions, sent, friends, received);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].friendUserNum, 4);
    EXPECT_TRUE(community::FilterRecommends({}, sent, friends, received).empty());
}

TEST_F(CommunityRulesTest, InvitationModesOpenTheirMultiPlayMode) {
    using Duskwarden::Model::PlayMode;
    // The mode is passed as a number, the form in which an invitation record holds it, so the
    // casts here mirror what a caller hands over.
    EXPECT_EQ(community::InvitationMultiPlayMode(static_cast<std::int32_t>(PlayMode::HIDDEN)), MultiMode::Private);
    EXPECT_EQ(community::InvitationMultiPlayMode(static_cast<std::int32_t>(PlayMode::TEAM)), MultiMode::Team_Together);
    EXPECT_EQ(community::InvitationMultiPlayMode(static_cast<std::int32_t>(PlayMode::TEAM_PRIVATE)),
              MultiMode::Team_Private);
    // A mode with no multiplayer counterpart has to give None, not fall into one of the private or
    // team modes.
    EXPECT_EQ(community::InvitationMultiPlayMode(static_cast<std::int32_t>(PlayMode::NORMAL)), MultiMode::None);
}

TEST_F(CommunityRulesTest, AcceptedInvitationHandsOnTheRoomOnlyToALivingCharacter) {
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    RequestInformation invite = CommunityRequest(5, 50, 1, 1000);
    invite.requestType = RequestType::GAME_INVITE;
    // The key is treated as opaque text: slashes and dots in it must reach the room key unaltered.
    invite.requestMatchingkey = "room/../key";
    invite.region = "eu";
    // The reply still holds the accepted invitation, which lets the test see that the list is
    // taken over as received.
    const std::vector<RequestInformation> reply{invite};

    player.p_enterCharacter = ZuPlayerInfo::Character{};
    player.p_enterCharacter->characterStatus = Duskwarden::Model::CharacterStatus::DEAD;
    std::string roomKey;
    // An empty code stands for a successful accept, so what decides the outcome here is the
    // character's status.
    EXPECT_EQ(community::ApplyInvitationAccept(invite, std::nullopt, reply, false, player, roomKey),
              community::InviteAccept::CharacterDead);
    // The accept itself worked, yet nothing of the room may be handed on: no key, and no invited
    // flag.
    EXPECT_TRUE(roomKey.empty());
    EXPECT_FALSE(player.p_Invited);
    // The accepted invitation stays in the kept list.
    ASSERT_EQ(player.p_listReceiveRequests.size(), 1u);

    // The same invitation is applied again with just the status changed. NONE counts as fit to
    // enter, so the result turns from CharacterDead to Enter.
    player.p_enterCharacter->characterStatus = Duskwarden::Model::CharacterStatus::NONE;
    EXPECT_EQ(community::ApplyInvitationAccept(invite, std::nullopt, reply, false, player, roomKey),
              community::InviteAccept::Enter);
    EXPECT_EQ(roomKey, "room/../key");
    EXPECT_TRUE(player.p_Invited);
    // The region travels with the room key, so entering can use the region the inviter named.
    EXPECT_EQ(player.p_invitationRegion, std::optional<std::string>("eu"));
}

TEST_F(CommunityRulesTest, RefusedInvitationLeavesEverythingAsItWas) {
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    const RequestInformation invite = CommunityRequest(5, 50, 1);
    // The kept list is filled by hand, so a call that wrongly replaced or trimmed it would show in
    // the size check below.
    player.p_listReceiveRequests = {invite};
    player.p_enterCharacter = ZuPlayerInfo::Character{};
    struct Row {
        std::int32_t code;
        bool readyRoom;
        community::InviteAccept outcome;
    };
    // The ready room matters for 10161 alone: inside it the room is full, outside it the room is
    // gone. Code 10160 means gone even inside one, and 10155 is ignored.
    const std::vector<Row> rows{
        {10161, true, community::InviteAccept::ReadyRoomFull},
        {10161, false, community::InviteAccept::RoomGone},
        {10160, true, community::InviteAccept::RoomGone},
        {10155, false, community::InviteAccept::Ignored},
    };
    for (const auto& row : rows) {
        // The room key is new for each row while the player is shared, so a change one row made to
        // the player would also show in the rows after it.
        std::string roomKey;
        // No list comes with a refusal. Unlike a successful reply without a list, this must not
        // empty the kept requests.
        EXPECT_EQ(community::ApplyInvitationAccept(invite, row.code, std::nullopt, row.readyRoom, player, roomKey),
                  row.outcome)
            << row.code;
        EXPECT_TRUE(roomKey.empty());
        EXPECT_FALSE(player.p_Invited);
        EXPECT_EQ(player.p_listReceiveRequests.size(), 1u);
    }
}

TEST_F(CommunityRulesTest, UserCardPointsHideForHerbivoresAndPlacementsAndTheDateKeepsItsClock) {
    using Duskwarden::Model::League;
    struct Row {
        League league;
        bool isBatch;
        const char* shown;
    };
    // A league table without rows: the points have to come out as a plain number even when no
    // entry for the league is found.
    const LeagueDB noRows;
    // The first two rows hide the points because of the league, the third because of the placement
    // flag. FOX5 without that flag shows 3000.
    for (const Row& row : {Row{League::NONE, false, "-"}, Row{League::MOUSE3, false, "-"},
                           Row{League::FOX5, true, "-"}, Row{League::FOX5, false, "3000"}})
        EXPECT_EQ(community::PointText(row.league, row.isBatch, 3000, &noRows), row.shown)
            << static_cast<int>(row.league) << " batch " << row.isBatch;
    // A null table is allowed too and gives the same text as an empty one.
    EXPECT_EQ(community::PointText(League::FOX5, false, 3000, nullptr), "3000");

    // 2024-05-02 09:05 as received, no time-zone change; one-digit parts padded.
    EXPECT_EQ(community::LoginDateText(pf::DateTime::FromUnixTimeMilliseconds(1714640700000)), "2024. 05. 02 09:05");
    // One minute before the year ends in UTC: a shift to a zone further east would turn both the
    // date and the year.
    EXPECT_EQ(community::LoginDateText(pf::DateTime::FromUnixTimeMilliseconds(1735689540000)), "2024. 12. 31 23:59");
}
