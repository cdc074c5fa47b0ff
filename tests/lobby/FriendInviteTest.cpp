// The friend invitation popup against the development server's community
// paths: the friends listed (those in the room left out, the player's own
// friend list left whole), the invitation and its repeat, a friend's league
// marks, and the share sheet's texts by play mode.
#include "tests/lobby/TeamPrepareFixture.h"

#include <algorithm>

#include "core/ui/ZuUIPopupManager.h"
#include "data/records/Character.h"
#include "data/records/LeagueRecords.h"
#include "lobby/shell/ZuUIL_InviteFriend_Popup.h"
#include "lobby/shell/ZuUIL_InviteFrined_Item.h"
#include "lobby/waiting/ZuUIL_GameWaiting.h"
#include "platform/android/Bridge.h"
#include "platform/engine/Application.h"
#include "startup/OvikAndroidPermissions.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace teamprepare {
namespace {

using Duskwarden::Model::Character;
using Duskwarden::Model::FriendInformation;
using Duskwarden::Model::League;
using Duskwarden::Model::LeagueExtension;
using Nums = std::vector<std::int64_t>;

// The development server's two friends of every player.
constexpr std::int64_t kFriendA = 7001, kFriendB = 7002;

// The fixture registers the waiting-room UI, sets the room key and drives the popup through
// Open(), which waits for the server's reply. Tests must put players into the room before calling
// Open(), because the popup leaves them out when it fills its list.
class FriendInvitePopupTest : public TeamPrepareFixture {
protected:
    void SetUp() override {
        TeamPrepareFixture::SetUp();
        LocalizationDB::localData["SB_CM_016"] = "friends {0}";
        LocalizationDB::localData["SB_FM_006"] = "code {0}";
        ZuUIManager& ui = ZuUIManager::Instance();
        // A private room's players are read from this scene's UI, so it must be loaded and
        // registered before a test reaches for it.
        ui.RegisterSceneUI(ZuE_UI_SCENE::L_GameWaiting, ui.LoadUI(ZuE_UI_SCENE::L_GameWaiting));
        ZuNetworkManager::Instance().secretRoomKey = "room-3";
    }
    static ZuUIL_InviteFriend_Popup* Popup() { return ZuUIPopupManager::Instance().p_inviteFriend(); }
    // Opens the popup and waits for the friend list's reply, which the
    // player's list takes before the popup shows it.
    void Open() {
        ASSERT_NE(Popup(), nullptr);
        // An empty list is the sign that the reply has not come yet. Friends left from an earlier
        // Open() would end the wait below at once.
        ZuPlayerInfo::Get().p_listFriends.clear();
        Popup()->SetData(std::any{});
        ASSERT_TRUE(StepUntil([&] { return !ZuPlayerInfo::Get().p_listFriends.empty(); }));
    }
    static std::vector<ZuUIL_InviteFrined_Item*> Items() {
        return Popup()->p_scrollView()->GetItemList<ZuUIL_InviteFrined_Item>(true).value_or(
            std::vector<ZuUIL_InviteFrined_Item*>{});
    }
    static Nums Listed() {
        // Items without friend data are passed over, so the numbers can be compared directly with
        // the friends a case expects.
        Nums nums;
        for (auto* item : Items())
            if (item->p_friendInformation()) nums.push_back(item->p_friendInformation()->friendUserNum);
        return nums;
    }
    static ZuUIL_InviteFrined_Item* ItemOf(std::int64_t num) {
        for (auto* item : Items())
            if (item->p_friendInformation() && item->p_friendInformation()->friendUserNum == num) return item;
        return nullptr;
    }
    std::vector<nlohmann::json> Invitations() {
        // The server keeps a record of the requests it received, so this checks what was really
        // sent. A reply without text counts as an empty record, and requests to other paths are
        // dropped.
        auto request = Tolvane::Http::HttpRequestFactory::Get(server->url("/_dev/requests"));
        StepUntil([&] { return Tolvane::Http::HttpRequestStatesExtensions::IsFinal(request->State()); });
        std::vector<nlohmann::json> out;
        for (const nlohmann::json& n : nlohmann::json::parse(request->ResponseText().value_or("[]")))
            if (n.value("path", "") == "/community/game/invite/") out.push_back(n);
        return out;
    }
};

TEST_F(FriendInvitePopupTest, TheRoomsPlayersAreLeftOutOfTheListButNotOutOfThePlayersFriends) {
    struct Case {
        const char* what;
        PlayMode mode;
        Nums prepareRoom; // besides the player
        Nums waitingRoom; // besides the player
        Nums listed;
    };
    // The first two cases use the same players and expect opposite lists: TEAM leaves out friend A
    // from the prepare room, while HIDDEN leaves out friend B from the waiting room. Reading the
    // wrong room would swap the results.
    const Case cases[] = {
        {"a team prepare room", PlayMode::TEAM, {kFriendA}, {kFriendB}, {kFriendB}},
        {"a private waiting room", PlayMode::HIDDEN, {kFriendA}, {kFriendB}, {kFriendA}},
        {"nobody in the room: newest friend first", PlayMode::TEAM_PRIVATE, {}, {}, {kFriendB, kFriendA}},
        {"both in the room", PlayMode::TEAM, {kFriendA, kFriendB}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZuPlayerInfo::Get().p_PlayMode = c.mode;
        std::vector<std::shared_ptr<MatchingUser>> members{Me(true)};
        for (std::int64_t n : c.prepareRoom) members.push_back(Member(n, "friend"));
        ZuNetworkManager::Instance().set_p_teamRoomUserList(members);
        auto& joined = ZuUIManager::Instance().p_gameWaitingUI<ZuUIL_GameWaiting>()->p_joinedUserCharacters();
        // This is a reference to the UI's own list, which outlives the case, so the characters of
        // the previous case must be removed.
        joined.clear();
        for (std::int64_t n : c.waitingRoom) {
            auto character = std::make_shared<Character>();
            character->userNum = n;
            joined.push_back(character);
        }
        Open();
        EXPECT_EQ(Listed(), c.listed);
        pf::SceneObject* root = Popup()->gameObject();
        // The title counts the friends shown and not all friends, so with both in the room it
        // reads "friends 0".
        EXPECT_EQ(LabelOf(root, "Label_Title_FriendList"), "friends " + std::to_string(c.listed.size()));
        EXPECT_EQ(LabelOf(root, "Label_RoomCode"), "code room-3");
        EXPECT_EQ(Active(root, "Label_EmptyMsg"), c.listed.empty());
        EXPECT_EQ(ZuPlayerInfo::Get().p_listFriends.size(), 2u) << "the player keeps every friend";
    }
}

TEST_F(FriendInvitePopupTest, AnInvitationIsSentOnceMarkedAndARepeatCountsAsInvitedWhenAnswered) {
    ZuNetworkManager::Instance().set_p_teamRoomUserList({Me(true), Member(kFriendA, "player7001")});
    Open();
    ZuUIL_InviteFrined_Item* item = ItemOf(kFriendB);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->p_isInvitingShown());
    Tap(ZuObjectFinder::FindChild(item->gameObject(), "Btn_Invite"));
    ASSERT_TRUE(StepUntil([&] { return item->p_isInvitingShown(); }));
    EXPECT_EQ(ZuPlayerInfo::Get().p_listInvitedFriends, (Nums{kFriendB}));
    const auto invitations = Invitations();
    ASSERT_EQ(invitations.size(), 1u);
    const nlohmann::json& body = invitations[0]["body"];
    // The body carries the room key set in SetUp(), the invited friend's number in "tunm" and the
    // player's own in "hunm".
    EXPECT_EQ(body["rk"], "room-3");
    EXPECT_EQ(body["tunm"], kFriendB);
    EXPECT_EQ(body["hunm"], userNum);
    EXPECT_EQ(body["bm"], 40);

    // The same invitation again: the server's repeat box; its answer keeps one entry.
    ZuPlayerInfo::Get().p_listInvitedFriends.clear();
    Open();
    // The item is looked up again because the reopened popup fills its list anew, and the old
    // pointer need not stand for the same friend.
    item = ItemOf(kFriendB);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->p_isInvitingShown());
    Tap(ZuObjectFinder::FindChild(item->gameObject(), "Btn_Invite"));
    ASSERT_TRUE(StepUntil([&] { return Shown("SB_FM_028"); })) << Invitations().size() << " sent";
    EXPECT_TRUE(ZuPlayerInfo::Get().p_listInvitedFriends.empty()) << "nothing before the answer";
    box->shown.back().handler(Confirm::OK);
    EXPECT_EQ(ZuPlayerInfo::Get().p_listInvitedFriends, (Nums{kFriendB}));
    EXPECT_TRUE(item->p_isInvitingShown());
    // Answering the same box again stands for a repeated confirmation. The list must not grow to
    // two entries for 7002.
    box->shown.back().handler(Confirm::OK);
    EXPECT_EQ(ZuPlayerInfo::Get().p_listInvitedFriends, (Nums{kFriendB})) << "each friend once";
}

TEST_F(FriendInvitePopupTest, AFriendInPlacementShowsTheNoLeagueIconAndOtherDataEmptiesTheItem) {
    ZuNetworkManager::Instance().set_p_teamRoomUserList({Me(true)});
    Open();
    ASSERT_FALSE(Items().empty());
    ZuUIL_InviteFrined_Item* item = Items()[0];
    FriendInformation info;
    info.friendUserNum = 42;
    info.nickname = "[ff0000]Reed";
    // The league stays HORSE4 in both rounds, so the icon can change through the placement flag
    // alone.
    info.league = League::HORSE4;
    for (bool placement : {true, false}) {
        SCOPED_TRACE(placement);
        info.isBatch = placement;
        item->SetData(std::any(info));
        EXPECT_EQ(SpriteOf(item->gameObject(), "Sprite_League"),
                  LeagueExtension::GetIconName(placement ? League::NONE : League::HORSE4));
        // Only the opening bracket is escaped, which turns "[ff0000]" into "[[]ff0000]" and makes
        // the label show it as text instead of a colour.
        EXPECT_EQ(LabelOf(item->gameObject(), "Label_Nickname"), "[[]ff0000]Reed");
        EXPECT_FALSE(Active(item->gameObject(), "Sprite_TournamentTitle"));
    }
    // Data of another type empties the item, where a chat line would keep its old text. Otherwise
    // a reused item could go on showing the previous friend.
    item->SetData(std::any(42));
    EXPECT_FALSE(item->p_friendInformation().has_value());
    EXPECT_EQ(LabelOf(item->gameObject(), "Label_Nickname"), "");
    EXPECT_EQ(SpriteOf(item->gameObject(), "Sprite_League"), "");
}

TEST_F(FriendInvitePopupTest, TheShareSheetGetsTheModesSubjectAndTheCode) {
    LocalizationDB::localData["입장코드: {0}"] = "code: {0}";
    for (const char* key : {"SB_FM_011_1", "SB_FM_010_1", "친구에게 방코드 전송"}) LocalizationDB::localData[key] = key;
    pf::android::Bridge::Reset();
    pf::android::Bridge::RegisterStatic(OvikAndroidPermissions::ENGINE_INTERFACE_CLASSNAME, "share",
                                        [](pf::android::JavaCall&) { return pf::android::JavaValue(); });
    ASSERT_NE(Popup(), nullptr);
    struct Case {
        PlayMode mode;
        std::string subject;
    };
    // HIDDEN and TEAM_PRIVATE share one subject, TEAM has its own, and a mode without one still
    // opens the sheet with an empty subject.
    for (const Case& c : {Case{PlayMode::HIDDEN, "SB_FM_011_1"}, Case{PlayMode::TEAM_PRIVATE, "SB_FM_011_1"},
                          Case{PlayMode::TEAM, "SB_FM_010_1"}, Case{PlayMode::NORMAL, ""}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ZuPlayerInfo::Get().p_PlayMode = c.mode;
        // The log keeps the calls of earlier cases, and without this the count of one would fail
        // from the second case on.
        pf::android::Bridge::ClearCallLog();
        Popup()->OnClick_Btn_Share();
        std::vector<pf::android::JavaArgs> shares;
        for (const auto& call : pf::android::Bridge::CallLog())
            if (call.member == "share") shares.push_back(call.args);
        ASSERT_EQ(shares.size(), 1u);
        // The arguments are compared in order: the sheet's title, the subject, then the text with
        // the room key put into "code: {0}".
        EXPECT_EQ(shares[0], (pf::android::JavaArgs{pf::android::JavaValue("친구에게 방코드 전송"),
                                                    pf::android::JavaValue(c.subject),
                                                    pf::android::JavaValue("code: room-3")}));
    }
    // Without a share sheet the failure is logged and the popup goes on.
    pf::android::Bridge::Reset();
    LogLines log;
    Popup()->OnClick_Btn_Share();
    EXPECT_TRUE(log.Has("[ZuUIL_InviteFriend_Popup.OnClick_Btn_Share]"));
    pf::android::Bridge::Reset();
}

} // namespace
} // namespace teamprepare
