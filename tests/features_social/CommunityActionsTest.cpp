// The community requests against the development server's community state
// (devserver/routes/community.py: two seeded friends 7001 and 7002, one
// request received from 7003), a fresh player per test: what reaches the
// kept lists, what a refusal shows, and what an accepted invitation leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ZuNetworkManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/social/SocialRegistration.h"
#include "features/social/community/ZuCommunityActions.h"
#include "net/api/CommunityApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Json.h"
#include "tests/support/DevControl.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Duskwarden::Model::FriendInformation;
using Duskwarden::Model::RequestInformation;
using Duskwarden::Model::RequestType;
using CommunityBoxDouble = dwtest::RecordingMessageBox;

// Copies the user numbers in the order the kept list stores them, so comparing the result with a
// vector checks the order as well as the members.
std::vector<std::int64_t> FriendNums() {
    std::vector<std::int64_t> nums;
    for (const auto& f : ZuPlayerInfo::Get().p_listFriends) nums.push_back(f.friendUserNum);
    return nums;
}

// Each test runs against the development server with a newly signed-in player and a message box
// that records what it is shown, so a refusal can be read back and answered from the test.
class CommunityActionsTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        RegisterFeaturesSocial();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<CommunityBoxDouble>();
        // The same double is registered as the global message box and set as the manager's own box
        // pointer, so both ways of reaching the box end in the one record.
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        SignInFreshUser();
        // The room key sits in a singleton that outlives a test. It is cleared here and in
        // TearDown, or an old key would spoil the checks that no room was handed on.
        ZuNetworkManager::Instance().secretRoomKey.clear();
    }
    void TearDown() override {
        // The text table is static. An entry left behind would change the messages of later tests,
        // which expect the bare key where no text is set.
        LocalizationDB::localData.clear();
        ZuNetworkManager::Instance().secretRoomKey.clear();
        RestSessionTest::TearDown();
    }

    // Runs one of the loaders and steps the engine until its callback has run. A failed ASSERT
    // leaves this helper alone, and the calling test goes on with its next line.
    void Load(void (*load)(community::Done)) {
        bool done = false;
        load([&] { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }
    // Waits until a box shows (the reply of a refusal).
    bool BoxShown(std::size_t before) {
        // The caller passes the count taken before its request, because the double keeps earlier
        // boxes. Waiting for a non-empty record would end at once on an old one.
        return StepUntil([&] { return box->shown.size() > before; });
    }

    CommunityBoxDouble* box = nullptr;
};

} // namespace

TEST_F(CommunityActionsTest, DeletingFriendsSendsThemInRowOrderAndKeepsTheReply) {
    Load(community::LoadFriends);
    // Newest first: 7002 began later.
    EXPECT_EQ(FriendNums(), (std::vector<std::int64_t>{7002, 7001}));

    MarkRequests();
    // An empty selection must not run its callback. The failure inside the lambda would also catch
    // a late call during the steps below.
    community::DeleteFriends({}, [] { ADD_FAILURE() << "nothing was to be deleted"; });
    bool done = false;
    community::DeleteFriends({7002, 7001}, [&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    // One request covers two things: both friends travel in a single call, and the empty selection
    // before it sent nothing.
    EXPECT_EQ(Received("/community/friend/delete/" + std::to_string(userNum)), 1);
    // The body lists the friends in row order.
    const pf::JsonValue all = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/requests"));
    // Numbers from each request with this path are appended to one vector, so a second deletion
    // would lengthen it and fail the comparison below.
    std::vector<std::int64_t> body;
    for (std::size_t i = 0; i < all.Size(); ++i)
        if (all.At(i).Get("path").IsString() &&
            all.At(i).Get("path").AsString() == "/community/friend/delete/" + std::to_string(userNum))
            for (std::size_t j = 0; j < all.At(i).Get("body").Size(); ++j)
                body.push_back(all.At(i).Get("body").At(j).AsInt64());
    // The numbers leave as they were passed in, 7002 before 7001, and are not sorted by value.
    EXPECT_EQ(body, (std::vector<std::int64_t>{7002, 7001}));
    // No second LoadFriends runs here: the kept list has to become empty through the deletion's
    // own reply.
    EXPECT_TRUE(ZuPlayerInfo::Get().p_listFriends.empty());
}

TEST_F(CommunityActionsTest, AcceptedFriendRequestLeavesTheReceivedListAndJoinsTheFriends) {
    Load(community::LoadReceived);
    ASSERT_EQ(ZuPlayerInfo::Get().p_listReceiveRequests.size(), 1u);
    // A copy, since accepting removes the entry from the kept list and a reference into that
    // vector would no longer be valid.
    const RequestInformation request = ZuPlayerInfo::Get().p_listReceiveRequests[0];
    EXPECT_EQ(request.sendUserNum, 7003);

    bool done = false;
    community::AnswerReceived(request, true, [&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    // Checked before anything is loaded again, so it is the answer itself that takes the request
    // out of the kept list.
    EXPECT_TRUE(ZuPlayerInfo::Get().p_listReceiveRequests.empty());
    Load(community::LoadFriends);
    const auto nums = FriendNums();
    // Searches for the new friend instead of comparing the whole list, so this test does not
    // depend on the seeded friends or their order.
    EXPECT_NE(std::find(nums.begin(), nums.end(), 7003), nums.end());
}

TEST_F(CommunityActionsTest, RefuseAllSendsOnlyAfterOk) {
    Load(community::LoadReceived);
    MarkRequests();
    bool done = false;
    community::RejectAllReceived([&] { done = true; });
    // No engine step lies between the call and this check: the question has to show at once,
    // before any request goes out.
    ASSERT_EQ(box->shown.size(), 1u);
    // Both calls set the same flag, so the flag cannot tell which of them finished. The request
    // count of 1 below shows that the cancelled one sent nothing.
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
    community::RejectAllReceived([&] { done = true; });
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_EQ(Received("/community/request/clearReceiveList/" + std::to_string(userNum)), 1);
    EXPECT_TRUE(ZuPlayerInfo::Get().p_listReceiveRequests.empty());
}

TEST_F(CommunityActionsTest, RefusedFriendRequestsShowTheirText) {
    // A target of 0 stands for the player's own number, which differs from test to test. A null
    // shownKey marks the row whose request has to succeed.
    struct Row {
        std::int64_t target;
        const char* shownKey;
    };
    // The second request to 7100 is one already sent.
    const std::vector<Row> rows{{7001, "SB_CM_059"}, {0, "SB_CM_058"}, {7100, nullptr}, {7100, "SB_CM_043"}};
    // The rows run in order and share one server state: the fourth is refused because the third,
    // to the same user 7100, went through.
    for (const auto& row : rows) {
        FriendInformation user;
        user.friendUserNum = row.target ? row.target : userNum;
        user.nickname = "someone";
        // Taken anew for each row, because the boxes of the earlier rows stay in the record.
        const std::size_t before = box->shown.size();
        bool sent = false;
        community::SendFriendRequest(user, [&] { sent = true; });
        if (!row.shownKey) {
            ASSERT_TRUE(StepUntil([&] { return sent; }));
            // Exactly one entry also shows that the two refused rows before this one left nothing
            // in the sent list.
            ASSERT_EQ(ZuPlayerInfo::Get().p_listSendRequests.size(), 1u);
            EXPECT_EQ(ZuPlayerInfo::Get().p_listSendRequests[0].recieveUserNum, 7100);
            continue;
        }
        ASSERT_TRUE(BoxShown(before)) << row.target;
        // No texts are loaded in this test, so the message carries the key itself. It is searched
        // for, which allows other text around it.
        EXPECT_NE(box->Last().message.find(row.shownKey), std::string::npos) << box->Last().message;
        // The callback stands for success, so a refusal that shows its box must not have run it as
        // well.
        EXPECT_FALSE(sent);
    }

    // Cancelling drops the request from the kept sent list.
    bool done = false;
    community::CancelSentRequest(ZuPlayerInfo::Get().p_listSendRequests[0], [&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_TRUE(ZuPlayerInfo::Get().p_listSendRequests.empty());
}

TEST_F(CommunityActionsTest, SentListDropsSuggestionsWhoAreFriends) {
    // The development server suggests the friends 7001 and 7002, the sender
    // 7003 and the stranger 7005: only the stranger may be recommended, and
    // nobody once the player asked the stranger.
    Load(community::LoadFriends);
    Load(community::LoadReceived);
    // Loaded last, because the suggestions are checked against the kept friends and received
    // requests. With those lists still empty, 7001, 7002 and 7003 would have nothing to rule them
    // out.
    Load(community::LoadSent);
    std::vector<std::int64_t> nums;
    for (const auto& f : ZuPlayerInfo::Get().p_listRecommends) nums.push_back(f.friendUserNum);
    EXPECT_EQ(nums, (std::vector<std::int64_t>{7005}));
    // With a single candidate in the list the draw has one possible result, so the check below
    // holds however the choice is made.
    const auto drawn = community::DrawRecommend(ZuPlayerInfo::Get().p_listRecommends);
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(drawn->friendUserNum, 7005);

    bool sent = false;
    community::SendFriendRequest(*drawn, [&] { sent = true; });
    ASSERT_TRUE(StepUntil([&] { return sent; }));
    // The list is not loaded again: sending the request has to take 7005 out of the kept
    // recommendations by itself.
    EXPECT_TRUE(ZuPlayerInfo::Get().p_listRecommends.empty());
    // Drawing from an empty list gives an empty optional, so callers have to test the result
    // before they read it.
    EXPECT_FALSE(community::DrawRecommend(ZuPlayerInfo::Get().p_listRecommends).has_value());
}

TEST_F(CommunityActionsTest, SearchKeepsToTheNicknameRules) {
    // Set on the kept player record alone, which is enough for the own-name check further down.
    ZuPlayerInfo::Get().p_user()->nickname = "Selfname";
    MarkRequests();
    // In turn: one letter, a leading space, a trailing space, two spaces in a row, and nothing
    // typed at all.
    for (const char* refused : {"a", " ab", "ab ", "a  b", ""}) {
        EXPECT_FALSE(community::MaySearch(refused)) << "[" << refused << "]";
    }
    // Malformed names are refused silently. The own name below is the case that opens a box.
    EXPECT_TRUE(box->shown.empty());
    EXPECT_FALSE(community::MaySearch("Selfname"));
    // The key has no text loaded, so the box shows the key itself in place of a sentence.
    EXPECT_EQ(box->Last().message, "SB_CM_058");

    // Nobody of that name: the box names the typed name.
    LocalizationDB::localData["SB_CM_041"] = "Nobody is called {0}";
    community::SearchUser("player7x", [](const FriendInformation&) { ADD_FAILURE() << "nobody is called so"; });
    // The box for the own name is already recorded, so the count to pass is 1 and the wait ends at
    // the second box.
    ASSERT_TRUE(BoxShown(1));
    EXPECT_EQ(box->Last().message, "Nobody is called player7x");

    std::optional<FriendInformation> found;
    community::SearchUser("player7001", [&](const FriendInformation& f) { found = f; });
    ASSERT_TRUE(StepUntil([&] { return found.has_value(); }));
    EXPECT_EQ(found->friendUserNum, 7001);
    // The two searches that went out are player7x and player7001. The MaySearch calls above judge
    // a name without asking the server.
    EXPECT_EQ(Received("/community/friend/find/" + std::to_string(userNum)), 2);
}

TEST_F(CommunityActionsTest, InvitationAcceptedWithADeadCharacterKeepsNoRoom) {
    // The player invites itself into a room whose key holds a slash and a space.
    ZuNetworkManager::Instance().secretRoomKey = "room/7 a";
    bool invited = false;
    // The call takes just the receiver's number, so the room has to be in secretRoomKey before it
    // is made.
    CommunityApi::RequestInviteRoom(userNum, [&](const CommunityApi::UntypedResult&) { invited = true; });
    ASSERT_TRUE(StepUntil([&] { return invited; }));
    // Cleared once the invitation is sent. Otherwise the final check for an empty key would read
    // the inviter's value and not what accepting left behind.
    ZuNetworkManager::Instance().secretRoomKey.clear();

    Load(community::LoadReceived);
    const auto& kept = ZuPlayerInfo::Get().p_listReceiveRequests;
    auto it = std::find_if(kept.begin(), kept.end(),
                           [](const RequestInformation& r) { return r.requestType == RequestType::GAME_INVITE; });
    ASSERT_NE(it, kept.end());
    // Copied out of the list, because accepting below changes the kept requests that the iterator
    // points into.
    const RequestInformation invitation = *it;
    // The slash and the space must come back unchanged, since the key is later used whole to find
    // the room.
    EXPECT_EQ(invitation.requestMatchingkey, "room/7 a");

    ZuPlayerInfo::Get().p_enterCharacter = ZuPlayerInfo::Character{};
    // A dead character may not enter a game, so accepting has to end in a message and not in a
    // room.
    ZuPlayerInfo::Get().p_enterCharacter->characterStatus = Duskwarden::Model::CharacterStatus::DEAD;
    const std::size_t before = box->shown.size();
    // No callback is passed, as the outcome is read from the box.
    community::AnswerReceived(invitation, true, {});
    ASSERT_TRUE(BoxShown(before));
    // The literal holds a backslash followed by the letter n, two characters and not a line break,
    // so the comparison expects the text in that raw form.
    EXPECT_EQ(box->Last().message, "회복 단계부터\\n출전이 가능합니다.");
    // Neither the room key nor the invited flag may be set, or the player would count as invited
    // to a room the character cannot enter.
    EXPECT_TRUE(ZuNetworkManager::Instance().secretRoomKey.empty());
    EXPECT_FALSE(ZuPlayerInfo::Get().p_Invited);
    // The server found the room by the whole key: the invitation is gone there.
    for (const auto& r : ZuPlayerInfo::Get().p_listReceiveRequests)
        EXPECT_NE(r.requestType, RequestType::GAME_INVITE);
}
