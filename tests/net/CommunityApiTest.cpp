// The community endpoints against the development server: the friend list
// wrapper's state updates, a friend request that becomes a friendship, the
// invitation and its repeat, and the failed friend list's box.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "net/api/CommunityApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Json.h"
#include "tests/net/SignedInDevServerTest.h"
#include "tests/support/RecordingMessageBox.h"

namespace {

using namespace Duskwarden::Model;

// A friend's user number as the records hold it.
std::int64_t FriendNum(const FriendInformation& f) { return f.friendUserNum; }
// The number of the player who sent the request, as opposed to the one who received it.
std::int64_t SenderNum(const RequestInformation& r) { return r.sendUserNum; }

// Loading events, friend list updates, tournament start and callbacks all go into the one events
// list, so a test can compare their order across different roles and not just their presence.
class CommunityApiTest : public dwtest::SignedInDevServerTest {
protected:
    void SetUp() override {
        SignedInDevServerTest::SetUp();
        // The recording box is registered as the global message box and also set on the manager
        // directly, so a box opened by either way is recorded.
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        // The optional tells a missing list from an empty one: the event reads "friends none" for
        // the first and "friends 0" for the second.
        dwtest::NetRoles().Records().setFriends = [this](const std::optional<std::vector<FriendInformation>>& list) {
            friends = list;
            events.push_back("friends " + (list ? std::to_string(list->size()) : std::string("none")));
        };
        dwtest::NetRoles().Tournament().setTournamentStartDtm = [this](const pf::DateTime& d) {
            events.push_back("tournament start " + std::to_string(d.ToUnixTimeMilliseconds()));
        };
        // This mode travels with an invitation and is expected back as its mode field.
        dwtest::NetRoles().Session().playMode = [] { return 20; };
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level != dw::LogLevel::Error) lines.emplace_back(text);
        });
        // The key contains the user number, so tests running as different users do not send the
        // same key.
        ZuNetworkManager::Instance().secretRoomKey = "room-" + std::to_string(userNum);
    }
    void TearDown() override {
        // Removed before the base class tears down, since the lambda writes into this fixture's
        // lines.
        ZuFirebase::SetLineView({});
        ZuNetworkManager::Instance().secretRoomKey.clear();
        SignedInDevServerTest::TearDown();
    }
    void WaitForHide() {
        // A fatal assertion leaves only the function it stands in. After a timeout this helper
        // returns without settling, and the calling test goes on to its own checks.
        ASSERT_TRUE(StepUntil([&] { return Saw("loading hide 10"); }));
        // The list updates and callbacks come after the hide event, so stopping at the hide would
        // miss them.
        Settle();
    }

    dwtest::RecordingMessageBox* box = nullptr;
    std::optional<std::vector<FriendInformation>> friends;
    std::vector<std::string> lines;
};

TEST_F(CommunityApiTest, TheFriendListReplacesThePlayersListThenTheTournamentStartThenCallsBack) {
    CommunityApi::RequestAllFriends([this](const CommunityApi::FriendListResult& r) {
        events.push_back("callback " + std::to_string(r.userFriendList->size()));
    });
    WaitForHide();
    // The loading screen is gone before any state changes, and the callback runs last, so it can
    // already rely on the new friend list and tournament start. The number is 1 May 2024, 00:00
    // UTC, in milliseconds.
    EXPECT_EQ(events, (std::vector<std::string>{"loading show 10", "loading hide 10", "friends 2",
                                                "tournament start 1714521600000", "callback 2"}));
    EXPECT_TRUE(box->shown.empty());
}

TEST_F(CommunityApiTest, AnAcceptedRequestIsAFriendInTheNextList) {
    const auto received = Ok<CommunityApi::RequestListResult>(CommunityApi::AllReceiveRequests(userNum));
    // Guards the index below; the development server starts this user with one waiting request.
    ASSERT_EQ(received.userRequestList.size(), 1u);
    const std::int64_t sender = SenderNum(received.userRequestList[0]);

    const auto accepted = Ok<CommunityApi::RequestListResult>(CommunityApi::AcceptAddFriend(userNum, sender));
    EXPECT_TRUE(accepted.userRequestList.empty()) << "the request is answered";

    const auto list = Ok<CommunityApi::FriendListResult>(CommunityApi::AllFriends(userNum));
    ASSERT_TRUE(list.userFriendList);
    std::vector<std::int64_t> nums;
    for (const FriendInformation& f : *list.userFriendList) nums.push_back(FriendNum(f));
    // The two starting friends keep their places and the accepted sender is added at the end.
    EXPECT_EQ(nums, (std::vector<std::int64_t>{7001, 7002, sender}));
    EXPECT_FALSE(Ok<CommunityApi::CheckReceivedResult>(CommunityApi::CheckReceive(userNum)).isReceived);

    // The other side sees the friendship too.
    const auto deleted = Ok<CommunityApi::FriendListResult>(CommunityApi::DeleteFriends(userNum, {7001, sender}));
    ASSERT_TRUE(deleted.userFriendList);
    ASSERT_EQ(deleted.userFriendList->size(), 1u);
    EXPECT_EQ(FriendNum(deleted.userFriendList->front()), 7002);
}

TEST_F(CommunityApiTest, ARepeatedInvitationShowsItsBoxAndCallsBackOnlyWhenTheBoxCloses) {
    // No battle options: no target server, and the log line ends after the colon.
    int calls = 0;
    CommunityApi::RequestInviteRoom(7001, [&](const CommunityApi::UntypedResult& r) {
        ++calls;
        EXPECT_EQ(r.json.Get("invited").AsInt64(), 7001);
    });
    WaitForHide();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(box->shown.empty());
    bool logged = false;
    // A whole-line comparison: the space after the colon has to be there, with nothing following
    // it.
    for (const std::string& line : lines) logged = logged || line == "Invite location : ";
    EXPECT_TRUE(logged);

    // The invited player holds the invitation with the room key, the mode and no server.
    events.clear();
    CommunityApi::RequestInviteRoom(7001, [&](const CommunityApi::UntypedResult& r) {
        ++calls;
        EXPECT_EQ(r.json.Get("invited").AsInt64(), 7001) << "the results the runner delivered with the error";
    });
    // The events were emptied above, so the hide waited for here belongs to the second request and
    // not to the first.
    WaitForHide();
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->Last().call, dwtest::RecordingMessageBox::Call::GameText);
    EXPECT_EQ(box->Last().message, "SB_FM_028");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK);
    // The callback hangs on the box's handler: the count stays at 1 while the box is open and
    // becomes 2 through AnswerLast.
    EXPECT_EQ(calls, 1) << "not before the box is closed";
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(calls, 2);
}

TEST_F(CommunityApiTest, AnInvitationIsAnsweredThroughItsRoomKey) {
    // The player invites itself, so its own list shows the invitation as
    // the invited player would receive it.
    ZuNetworkManager::Instance().secretRoomKey = "a/b?c";
    // An empty callback is allowed; the outcome is read from the request list instead.
    CommunityApi::RequestInviteRoom(userNum, {});
    WaitForHide();
    const auto received = Ok<CommunityApi::RequestListResult>(CommunityApi::AllReceiveRequests(userNum));
    // The friend request that was already waiting comes first and the new invitation second, hence
    // index 1 below.
    ASSERT_EQ(received.userRequestList.size(), 2u);
    const RequestInformation& invitation = received.userRequestList[1];
    EXPECT_EQ(invitation.requestMatchingkey, "a/b?c");
    EXPECT_EQ(invitation.mode, 20);
    EXPECT_EQ(invitation.region, "") << "no target server";

    // The key with "/" and "?" reaches the server as one segment.
    const auto answered = Ok<CommunityApi::RequestListResult>(CommunityApi::RejectRoom(userNum, "a/b?c"));
    ASSERT_EQ(answered.userRequestList.size(), 1u) << "only the friend request is left";
    EXPECT_EQ(SenderNum(answered.userRequestList[0]), 7003);
}

TEST_F(CommunityApiTest, AFailedFriendListShowsTheFailureBoxAndChangesNothing) {
    // A server code the error handler leaves to the caller, from the endpoint peer.
    Root("/code/9351/0/");
    bool called = false;
    CommunityApi::RequestAllFriends([&](const CommunityApi::FriendListResult&) { called = true; });
    WaitForHide();
    EXPECT_FALSE(called);
    // Neither a friends event nor a tournament start follows the hide, so a failure leaves the
    // player's previous list in place.
    EXPECT_EQ(events, (std::vector<std::string>{"loading show 10", "loading hide 10"}));
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->Last().call, dwtest::RecordingMessageBox::Call::GameTextWithTitle);
    // The doubled backslash makes the expected text hold a backslash and the letter n, not a line
    // break.
    EXPECT_EQ(box->Last().message, "서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.");
    EXPECT_EQ(box->Last().title, "알림");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    // With no handler, closing this box cannot lead to the callback later.
    EXPECT_FALSE(box->Last().handler);
}

TEST(CommunityRecordsTest, AFriendListWithoutItsListSaysSoAndKeepsItsDate) {
    const auto none = pf::FromJson<CommunityApi::FriendListResult>(R"({"tournamentStartDtm": 1714521600000})");
    // An absent list becomes an empty optional, while the "[]" below becomes a list with no
    // entries. Callers need the difference, because one says nothing about the friends and the
    // other says there are none.
    EXPECT_FALSE(none.userFriendList);
    EXPECT_EQ(none.tournamentStartDtm.ToUnixTimeMilliseconds(), 1714521600000);
    const auto empty = pf::FromJson<CommunityApi::FriendListResult>(R"({"userFriendList": []})");
    ASSERT_TRUE(empty.userFriendList);
    EXPECT_TRUE(empty.userFriendList->empty());
}

} // namespace
