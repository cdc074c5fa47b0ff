// The game-ready screen's team prepare room against the development
// server's matchmaking peer: what the room code and the two slots show of the
// member list, the host's slot actions (the invitation popup, the removal
// through "userBan"), the start with and without the alone-in-the-room
// question, and the leave question after which late room notices are ignored.
#include "tests/lobby/TeamPrepareFixture.h"

#include <algorithm>

#include "data/records/LeagueRecords.h"
#include "lobby/shell/ZuUIL_InviteFriend_Popup.h"
#include "lobby/shell/ZuUIL_InviteFrined_Item.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "data/records/Character.h"
#include "core/ui/ZuUIPopupManager.h"
#include "platform/ui/Markup.h"

namespace teamprepare {
namespace {

using Duskwarden::Model::League;
using Duskwarden::Model::LeagueExtension;

class TeamPrepareRoomTest : public TeamPrepareFixture {
protected:
    // What a slot shows: the nickname, or "+" for an empty slot, with "*"
    // after a host's name.
    static std::string Shows(ZuUIL_GameReady_TeamRoom_Player_Item* slot) {
        pf::SceneObject* root = slot->gameObject();
        // An empty slot must hide its rank icon too. If the icon stays, the result is "+?", which
        // matches no expected value and so fails the comparison with a readable sign of the cause.
        if (Active(root, "Sprite_Icon_Plus")) return Active(root, "Sprite_Icon_Rank") ? "+?" : "+";
        return LabelOf(root, "Label") + (Active(root, "Sprite_Icon_Crown") ? "*" : "");
    }
    std::vector<std::string> Slots() const { return {Shows(Slot(0)), Shows(Slot(1))}; }
};

// Each case puts a member list into the same room and reads back the owner flag, the slots, the
// first button and the log. The player's own record decides the ownership and is left out of the
// slots: for Ash as host, Wren and Fern, the slots read "Ash*" and "Fern" and Wren owns nothing.
// Without an own record there is no ownership either.
TEST_F(TeamPrepareRoomTest, TheSlotsShowTheOtherMembersInListOrderAndTheHostOwnsTheStart) {
    Screen()->p_selectedTeamTogetherMode = true;
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<MatchingUser>> members;
        bool owner;
        std::vector<std::string> slots;
        std::string start; // the first start button's caption, "" when none shows
        bool warned;
    };
    const Case cases[] = {
        {"the host alone", {Me(true)}, true, {"+", "+"}, "SB_FM_031", false},
        {"the host and a member", {Me(true), Member(2, "Moss")}, true, {"Moss", "+"}, "SB_FM_031", false},
        {"a member under another host", {Member(3, "Ash", true), Me(false), Member(4, "Fern")}, false,
         {"Ash*", "Fern"}, "", false},
        {"four: the first two others", {Me(true), Member(5, "A"), Member(6, "B"), Member(7, "C")}, true, {"A", "B"},
         "SB_FM_031", true},
        {"a null entry is skipped", {Me(true), nullptr, Member(8, "D")}, true, {"D", "+"}, "SB_FM_031", false},
        {"not in the list", {Member(9, "E", true)}, false, {"E*", "+"}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new recorder for each case, so that the warning of the room of four is not found again
        // in the cases after it.
        LogLines log;
        ShowRoom(c.members);
        EXPECT_EQ(Room()->p_isOwner, c.owner);
        EXPECT_EQ(Slots(), c.slots);
        ZuUIButton* start = Screen()->NormalButton(0);
        // A missing button and a hidden one both count as no start, which the table writes as an
        // empty caption.
        const bool startShown = start && start->gameObject()->ActiveInHierarchy();
        EXPECT_EQ(startShown ? LabelOf(start->gameObject(), "Label") : "", c.start);
        // The warning belongs to the case with three others for two slots; there C is left out
        // while A and B are shown.
        EXPECT_EQ(log.Has("other members, 2 slots"), c.warned);
    }
}

TEST_F(TeamPrepareRoomTest, CodeAndNicknamesAreShownAsTextAndPlacementHidesTheLevelMark) {
    ShowRoom({Me(true), Member(2, "[ff0000]Moss", false, 1000, true), Member(3, "Reed", false, 1000, false)},
             "[b]77");
    // An opening bracket in a room code or nickname would otherwise be read as markup. Each "[" is
    // expected as "[[]", so "[b]77" becomes "[[]b]77" and no text turns bold or coloured.
    EXPECT_EQ(LabelOf(Room()->gameObject(), "Label_RoomCode"), "방 코드 : [[]b]77");
    pf::SceneObject* placed = Slot(0)->gameObject();
    EXPECT_EQ(LabelOf(placed, "Label"), "[[]ff0000]Moss");
    // Moss and Reed both have 1000 points and differ in batchEnd. With it true the slot shows the
    // icon of League::NONE and hides the number mark, with its sprite name emptied; with it false
    // Reed keeps the mark.
    EXPECT_EQ(SpriteOf(placed, "Sprite_Icon_Rank"), LeagueExtension::GetIconName(League::NONE));
    EXPECT_FALSE(Active(placed, "Sprite_Icon_RankNumber"));
    EXPECT_EQ(SpriteOf(placed, "Sprite_Icon_RankNumber"), "");
    EXPECT_TRUE(Active(Slot(1)->gameObject(), "Sprite_Icon_RankNumber"));
    EXPECT_FALSE(Active(placed, "Sprite_TournamentTitle"));
}

TEST_F(TeamPrepareRoomTest, OnlyTheHostsTapOnAnEmptySlotOpensTheInvitation) {
    // The popup may not exist before its first opening, so null is accepted as closed below, and
    // the pointer is fetched again after the host's tap.
    auto* popup = ZuUIPopupManager::Instance().p_inviteFriend();
    ShowRoom({Member(3, "Ash", true), Me(false)});
    // Ash is the one other member, so slot 1 is empty and slot 0 is occupied: the two taps cover
    // both kinds of slot for a player who is not the host.
    Tap(Slot(1)->gameObject());
    Tap(Slot(0)->gameObject());
    EXPECT_TRUE(!popup || !popup->gameObject()->ActiveSelf());
    EXPECT_TRUE(box->shown.empty()) << "a member's tap on an occupied slot asks nothing";

    ShowRoom({Me(true)});
    Tap(Slot(0)->gameObject());
    popup = ZuUIPopupManager::Instance().p_inviteFriend();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
}

// The recorded handler stands for the player's answer and is called twice on the same question,
// first with cancel and then with OK. The slot must empty through the server's reply, which is why
// the test waits for it and does not look right after the answer.
TEST_F(TeamPrepareRoomTest, TheHostsRemovalGoesToTheServerAndEmptiesTheSlotOnItsWord) {
    OpenSocket(true);
    const auto moss = Member(2, "Moss");
    ShowRoom({Me(true), moss, Member(4, "Fern")});
    Tap(Slot(0)->gameObject());
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].message, LocalizationDB::StringFormat("{0}(을)를 강퇴하시겠습니까?", "Moss"));
    EXPECT_EQ(box->shown[0].type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);

    box->shown[0].handler(Confirm::CANCEL);
    // A request sent by mistake needs time to reach the peer; without these frames the count would
    // be 0 in either case.
    StepFor(0.2);
    EXPECT_EQ(Sent("userBan"), 0);

    box->shown[0].handler(Confirm::OK);
    ASSERT_TRUE(StepUntil([&] { return Shows(Slot(0)) == "+"; }));
    EXPECT_EQ(LastSent("userBan")["prm"]["banUserNick"], "Moss");
    const auto& members = ZuNetworkManager::Instance().p_teamRoomUserList();
    EXPECT_EQ(std::find(members.begin(), members.end(), moss), members.end());
    EXPECT_EQ(members.size(), 2u);
    // Fern stays in slot 1 and does not move up into the emptied slot 0: the removal clears one
    // slot and leaves the layout to the next member list.
    EXPECT_EQ(Shows(Slot(1)), "Fern") << "the other slots wait for the next notice";
}

// A room notice between the question and the answer replaces every member's
// record, and may move the member to another slot: the server's word still
// removes him, from the list and from the slot that shows him.
TEST_F(TeamPrepareRoomTest, ARemovalConfirmedAfterARefreshEmptiesTheMembersSlot) {
    // In both lists the player comes first, so refreshed[1] is the member that slot 0 must show
    // after the notice. The wait below depends on that order.
    const struct {
        const char* what;
        std::vector<std::shared_ptr<MatchingUser>> refreshed;
        std::vector<std::string> slots; // after the removal
    } cases[] = {
        {"the same members", {Me(true), Member(2, "Moss"), Member(4, "Fern")}, {"+", "Fern"}},
        {"a member joined before him", {Me(true), Member(5, "Reed"), Member(2, "Moss")}, {"Reed", "+"}},
    };
    OpenSocket(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box->shown.clear();
        const auto moss = Member(2, "Moss");
        ShowRoom({Me(true), moss, Member(4, "Fern")});
        Tap(Slot(0)->gameObject());
        ASSERT_EQ(box->shown.size(), 1u);
        // The peer's log runs on through both cases, so the second removal is counted from the
        // number already there.
        const int bans = Sent("userBan");
        ASSERT_TRUE(matchPeer.Push(Waiting("room-1", c.refreshed)));
        ASSERT_TRUE(StepUntil([&] {
            // In the first case the name in slot 0 is Moss before and after the notice, so the
            // name alone cannot show that the refresh arrived. The record built from the pushed
            // JSON is another object, and the pointer comparison detects it.
            const auto& shown = Slot(0)->p_matchingUser();
            return shown && shown != moss && shown->nickname == c.refreshed[1]->nickname;
        })) << "the refresh shows";

        // The question was asked about the old record and is answered after its replacement. In
        // the second case Moss has moved from slot 0 to slot 1, so the removal has to clear slot 1
        // and leave Reed in slot 0.
        box->shown[0].handler(Confirm::OK);
        ASSERT_TRUE(StepUntil([&] { return Sent("userBan") == bans + 1 && Slots() == c.slots; })) << Slots()[0];
        const auto& members = ZuNetworkManager::Instance().p_teamRoomUserList();
        EXPECT_EQ(members.size(), 2u);
        // The check goes by user number, since the record left in the list would not be the moss
        // created above.
        EXPECT_TRUE(std::none_of(members.begin(), members.end(), [](const auto& m) { return m && m->userNum == 2; }));
    }
}

TEST_F(TeamPrepareRoomTest, TheServerRefusesAMembersRemoval) {
    OpenSocket(false);
    bool confirmed = false;
    // The request is made on the socket itself because a member's tap on an occupied slot asks
    // nothing and so sends nothing.
    MatchingSocket::Instance()->UserBan("Ash", [&] { confirmed = true; });
    ASSERT_TRUE(StepUntil([&] { return Sent("userBan") == 1; }));
    // The peer has the request by now; these frames leave time for its reply, so that a wrong
    // confirmation would show. The code 4100 is then searched for in the whole text of what the
    // peer sent.
    StepFor(0.3);
    EXPECT_FALSE(confirmed);
    const nlohmann::json sent = matchPeer.Log()["sent"];
    EXPECT_NE(sent.dump().find("4100"), std::string::npos) << sent.dump();
}

// Three starts go out in turn, counted as running totals 1, 2 and 3: alone after the question,
// with a second member, and alone with p_isImmediatelyStart set. The new key for each room shows
// that the request carries the current one.
TEST_F(TeamPrepareRoomTest, AStartAloneAsksFirstWhileAFullerOrImmediateRoomStartsAtOnce) {
    OpenSocket(true);
    ShowRoom({Me(true)}, "room-5");
    Room()->MatchingStart();
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].message, "LOBBY_START_READY_TEAM_SP_03");
    EXPECT_EQ(box->shown[0].type, ZuE_MESSAGE_BOX_TYPE::YES_NO);
    box->shown[0].handler(Confirm::CANCEL);
    StepFor(0.2);
    EXPECT_EQ(Sent("StartMatching"), 0) << "no leaves the room waiting";
    box->shown[0].handler(Confirm::OK);
    ASSERT_TRUE(StepUntil([&] { return Sent("StartMatching") == 1; }));
    EXPECT_EQ(LastSent("StartMatching")["prm"]["roomKey"], "room-5");

    ShowRoom({Me(true), Member(2, "Moss")}, "room-6");
    Room()->MatchingStart();
    ASSERT_TRUE(StepUntil([&] { return Sent("StartMatching") == 2; }));
    Room()->p_isImmediatelyStart = true;
    ShowRoom({Me(true)}, "room-7");
    Room()->MatchingStart();
    ASSERT_TRUE(StepUntil([&] { return Sent("StartMatching") == 3; }));
    EXPECT_EQ(LastSent("StartMatching")["prm"]["roomKey"], "room-7");
    EXPECT_EQ(box->shown.size(), 1u) << "neither asks";

    // With the key empty the start is blocked although p_isImmediatelyStart is still set, so the
    // count stays at 3.
    ZuNetworkManager::Instance().secretRoomKey.clear();
    EXPECT_FALSE(Room()->IsAvailableStart());
    Room()->MatchingStart();
    StepFor(0.2);
    EXPECT_EQ(Sent("StartMatching"), 3);
}

TEST_F(TeamPrepareRoomTest, TheLeaveQuestionFollowsTheRoleAndAfterItLateNoticesAreIgnored) {
    // The list holds E alone, so the player has no role in the room and closing it raises no
    // question.
    ShowRoom({Member(9, "E", true)});
    Room()->OnClick_Close();
    EXPECT_TRUE(box->shown.empty()) << "a player not in the list is asked nothing";

    ShowRoom({Member(3, "Ash", true), Me(false)});
    // The back key and the close button lead to the same question: a member gets SB_FM_021 and the
    // host SB_FM_022. Both stay recorded, in that order.
    EXPECT_TRUE(Room()->_OnBack());
    ShowRoom({Me(true), Member(3, "Ash")});
    Room()->OnClick_Close();
    ASSERT_EQ(box->shown.size(), 2u);
    EXPECT_EQ(box->shown[0].message, "SB_FM_021");
    EXPECT_EQ(box->shown[1].message, "SB_FM_022");
    EXPECT_EQ(box->shown[1].title, "나가기");
    EXPECT_EQ(box->shown[1].type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
    box->shown[1].handler(Confirm::CANCEL);
    EXPECT_FALSE(Room()->p_isExit);

    OpenSocket(true);
    box->shown[1].handler(Confirm::OK);
    EXPECT_TRUE(Room()->p_isExit);
    LogLines log;
    ASSERT_TRUE(matchPeer.Push(Waiting("room-1", {Me(true), Member(3, "Ash"), Member(4, "Fern")})));
    // The unchanged list below would also be seen if the notice had not arrived yet. Waiting for
    // this log line proves that it came in and was turned away.
    ASSERT_TRUE(StepUntil([&] { return log.Has("[MatchingSocket] MatchingWaiting exit"); }));
    // The notice named three members. The list keeps its two and slot 1 stays empty, so Fern was
    // not taken in.
    EXPECT_EQ(ZuNetworkManager::Instance().p_teamRoomUserList().size(), 2u);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Ash", "+"}));
}

TEST_F(TeamPrepareRoomTest, AWaitingNoticeShowsThePartAndARoomOfFourIsLoggedNotBroken) {
    OpenSocket(true);
    // No ShowRoom comes before this, so the notice alone has to switch to the room part, store the
    // key and fill the slots.
    ASSERT_TRUE(matchPeer.Push(Waiting("room-4", {Me(true), Member(2, "A"), Member(3, "B"), Member(4, "C")})));
    ASSERT_TRUE(StepUntil([&] { return Shows(Slot(1)) == "B"; }));
    EXPECT_EQ(ZuUIManager::Instance().p_curUIPart(), ZuE_UI_PART::L_GameReady_TeamRoom);
    EXPECT_TRUE(Room()->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(Slots(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(ZuNetworkManager::Instance().secretRoomKey, "room-4");
    EXPECT_TRUE(Room()->p_isOwner);
}

} // namespace
} // namespace teamprepare

namespace teamprepare {
namespace {

// The together room walked through the screen's own buttons: the create
// button makes the room as its host, the server's member list brings the
// part with the friend in a slot, the invitation popup lists the other
// friend only and records the invitation with the room's key, and the
// host's start goes out at once for a room of two.
TEST_F(TeamPrepareRoomTest, ATogetherRoomIsMadeShownInvitedIntoAndStarted) {
    constexpr std::int64_t kFriend = 7001;
    const nlohmann::json members = Waiting("room-p1", {Me(true), Member(kFriend, "player7001", false, 1200)})["prm"];
    // The peer answers the first request with the member list and the start with its own notice,
    // each 30 ms later. The script names the method itself, so just the "prm" of the Waiting
    // message is handed to it.
    matchPeer.Load({{"methods",
                     {{"PrepareMatching", {{"push", {{{"mtd", "MatchingWaiting"}, {"afterMs", 30}, {"prm", members}}}}}},
                      {"StartMatching", {{"push", {{{"mtd", "MatchingStart"}, {"afterMs", 30}}}}}}}}});
    Duskwarden::Model::Character character;
    character.characterStatus = Duskwarden::Model::CharacterStatus::NORMAL;
    ZuPlayerInfo::Get().p_enterCharacter = character;
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameReady, ZuE_UI_PART::L_GameReady_MultiPlay);
    ZuPlayerInfo::Get().p_PlayMode = PlayMode::TEAM;
    Screen()->p_selectedTeamTogetherMode = true;
    Screen()->UpdateData();
    // The first button has two uses in this test: here it creates the room, and once the host is
    // in the room its caption becomes SB_FM_031 and it starts the match.
    ASSERT_EQ(LabelOf(Screen()->NormalButton(0)->gameObject(), "Label"), "SB_FM_001");
    Tap(Screen()->NormalButton(0)->gameObject());

    ASSERT_TRUE(StepUntil([&] { return Shows(Slot(0)) == "player7001"; }));
    EXPECT_EQ(LastSent("PrepareMatching")["prm"]["matchingParam"]["host"], true);
    EXPECT_EQ(LastSent("PrepareMatching")["prm"]["matchingParam"]["battleMode"], 40);
    EXPECT_EQ(LabelOf(Room()->gameObject(), "Label_RoomCode"), "방 코드 : room-p1");
    EXPECT_TRUE(Room()->p_isOwner);
    EXPECT_EQ(LabelOf(Screen()->NormalButton(0)->gameObject(), "Label"), "SB_FM_031");

    // The friend took slot 0, so slot 1 is the empty one that opens the popup.
    Tap(Slot(1)->gameObject());
    auto* popup = ZuUIPopupManager::Instance().p_inviteFriend();
    ASSERT_NE(popup, nullptr);
    // Reads the popup's list afresh at each call, because the friends come in some frames after it
    // opens. Friend 7001 is in the room already and must be missing, which leaves 7002.
    const auto listed = [&] {
        std::vector<std::int64_t> nums;
        for (const auto& f : popup->p_friendInformationList()) nums.push_back(f.friendUserNum);
        return nums;
    };
    ASSERT_TRUE(StepUntil([&] { return !listed().empty(); }));
    EXPECT_EQ(listed(), (std::vector<std::int64_t>{7002}));
    const auto items = popup->p_scrollView()->GetItemList<ZuUIL_InviteFrined_Item>(true);
    // The item list can be null, so it is tested before its size is read.
    ASSERT_TRUE(items && items->size() == 1u);
    Tap(ZuObjectFinder::FindChild(items->front()->gameObject(), "Btn_Invite"));
    ASSERT_TRUE(StepUntil([&] { return ZuPlayerInfo::Get().p_listInvitedFriends.size() == 1; }));
    EXPECT_EQ(ZuPlayerInfo::Get().p_listInvitedFriends[0], 7002);
    popup->Close();

    Tap(Screen()->NormalButton(0)->gameObject());
    ASSERT_TRUE(StepUntil([&] { return Sent("StartMatching") == 1; }));
    EXPECT_EQ(LastSent("StartMatching")["prm"]["roomKey"], "room-p1");
    EXPECT_TRUE(box->shown.empty()) << "a room of two starts without the question";
}

} // namespace
} // namespace teamprepare
