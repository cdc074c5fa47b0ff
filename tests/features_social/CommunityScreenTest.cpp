// The community screen as the UI manager makes it, against the development
// server's community state (devserver/routes/community.py: friends 7001 and
// 7002, a request from 7003, the suggestions 7001, 7002, 7003 and 7005): the
// tab of each part, each page asking for its data when shown, its
// placeholder following the kept list; the friend box's two modes and the
// deletions they send; the request rows' buttons; the search, its result
// card, the recommendation and the sent rows' cancel.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include <algorithm>
#include <any>
#include <cstdint>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/app/ZuTimer.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/social/SocialRegistration.h"
#include "features/social/community/ZuCommunityRules.h"
#include "features/social/community/ZuUIL_Community.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "tests/features_social/SocialScreenTest.h"
#include "tests/support/DevControl.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"

namespace {

using CommunityPart = ZuE_UI_PART;

// Reads the object's own flag, not its parents', so a child of a hidden box can still count as
// shown. A null object counts as hidden.
bool CommunityShown(pf::SceneObject* object) { return object && object->ActiveSelf(); }

using Duskwarden::Model::FriendInformation;
using Duskwarden::Model::RequestInformation;
using Duskwarden::Model::RequestType;

// A path that is not found records a failure and returns null, so the helpers built on it can
// carry on without a crash.
pf::SceneObject* CommunityAt(pf::Component* under, const char* path) {
    pf::Transform* found = under ? under->transform()->Find(path) : nullptr;
    EXPECT_TRUE(found) << path;
    return found ? found->gameObject() : nullptr;
}
// Checks for something hidden go through the same lookup, so a mistyped path fails and does not
// pass as "not shown".
bool CommunityShownAt(pf::Component* under, const char* path) { return CommunityShown(CommunityAt(under, path)); }
// A missing object or label is reported with its path and gives an empty string. Where an empty
// text is expected, that report is what exposes the wrong path.
std::string CommunityText(pf::Component* under, const char* path) {
    pf::SceneObject* object = CommunityAt(under, path);
    auto* label = object ? object->GetComponent<pf::ui::Label>() : nullptr;
    EXPECT_TRUE(label) << path;
    return label ? label->Text() : std::string();
}
// A row's own button (the whole friend row).
void CommunityTapSelf(pf::Component* item) {
    auto* button = item->gameObject()->GetComponent<ZuUIButton>();
    ASSERT_NE(button, nullptr);
    // Puts the button's kept time back to its earliest value, so a tap does not depend on how long
    // ago the previous one was. These tests tap the same row several times within moments.
    button->_time = pf::DateTime::MinValue;
    button->OnClick();
}
// Builds a user without a row on the page, named in the same "player" and number pattern as the
// server's users, which lets label checks expect "player9103".
FriendInformation CommunityStranger(std::int64_t num) {
    FriendInformation f;
    f.friendUserNum = num;
    f.nickname = "player" + std::to_string(num);
    return f;
}
// Returns the rows that currently carry a record, in list order. Rows without one are left out, so
// the size equals what the player sees, and a view without a list gives an empty result.
template <class Item>
std::vector<Item*> CommunityRows(ZuUIScrollView* view) {
    if (!view) return {};
    std::vector<Item*> rows = view->GetItemList<Item>(true).value_or(std::vector<Item*>{});
    std::erase_if(rows, [](Item* r) { return !r->p_info(); });
    return rows;
}

// Opens the real community screen against the server and drives it by taps. The helpers below wait
// for replies and for the loading display, so that checks do not read a page halfway through an
// update.
class CommunityScreenTest : public dwtest::SocialScreenTest {
protected:
    void SetUp() override {
        SocialScreenTest::SetUp();
        SignInFreshUser();
        // The texts with {0} are set so that labels show the value put into them. A key not listed
        // here appears as the key itself, which is how the message checks recognise a box.
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"SB_CM_016", "Friends {0}"}, {"SB_CM_029", "Chosen {0}"}, {"SB_CM_041", "Nobody is called {0}"},
                 {"SB_CM_009", "Friend"}, {"SB_CM_011", "{0} asks to be friends"}, {"SB_CM_008", "Room"},
                 {"SB_CM_010", "{0} invites you to {1}"}, {"SB_CM_039", "Nickname"}})
            LocalizationDB::localData[key] = text;
    }
    void TearDown() override {
        LocalizationDB::localData.clear();
        RestSessionTest::TearDown();
    }

    // The page is passed as a function because the screen, and with it the page, can be fetched
    // only after ChangeScene. Failures are recorded with EXPECT, as ASSERT cannot be used in a
    // function that returns a value.
    ZuUIL_Community* Open(CommunityPart part, ZuUIL_CommunityPart* (*page)(ZuUIL_Community&)) {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Community, part);
        ZuUIL_Community* screen = ZuUIManager::Instance().p_communityUI();
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        // Both conditions are needed: the page must have its data, and the loading display must be
        // gone before the test taps anything.
        EXPECT_TRUE(StepUntil([&] { return page(*screen)->p_hasData() && !loading->shown; }));
        // One more frame lets changes made by the reply take effect before the labels and rows are
        // read.
        engine.Step(1.f / 60.f);
        return screen;
    }
    // Waits for a page's data after a tap or a reply.
    bool Settled(ZuUIL_CommunityPart* page) {
        // The result is kept before the extra frame, so the return value tells how the wait ended
        // while the page still gets its update.
        const bool ok = StepUntil([&] { return page->p_hasData() && !loading->shown; });
        engine.Step(1.f / 60.f);
        return ok;
    }
    // For use after an action on a page that already has its data: there the end of the loading
    // display is the sign to wait for.
    bool Idle() {
        const bool ok = StepUntil([&] { return !loading->shown; });
        engine.Step(1.f / 60.f);
        return ok;
    }
    // The bodies of the friend deletions the server saw, in order.
    std::vector<std::vector<std::int64_t>> DeleteBodies() const {
        // Reads the server's own log of requests, so the checks see what arrived and not what the
        // screen meant to send.
        const pf::JsonValue all = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/requests"));
        std::vector<std::vector<std::int64_t>> bodies;
        for (std::size_t i = 0; i < all.Size(); ++i) {
            if (!all.At(i).Get("path").IsString() ||
                all.At(i).Get("path").AsString() != "/community/friend/delete/" + std::to_string(userNum))
                continue;
            // One inner vector for each request, even one with an empty body, so comparing the
            // whole result checks how many deletions were sent as well as their contents.
            bodies.emplace_back();
            for (std::size_t j = 0; j < all.At(i).Get("body").Size(); ++j)
                bodies.back().push_back(all.At(i).Get("body").At(j).AsInt64());
        }
        return bodies;
    }
    // Looks for the mark inside the named tab, since each tab has a child of that same name.
    bool TabSelected(ZuUIL_Community* screen, const char* tab) {
        return CommunityShown(ZuObjectFinder::FindChild(ZuObjectFinder::FindChild(screen->gameObject(), tab), "Selected"));
    }

};

// These plain functions give the three pages one common return type, so Open can take any of them
// as its page argument.
ZuUIL_CommunityPart* FriendPage(ZuUIL_Community& s) { return s.p_partFriend(); }
ZuUIL_CommunityPart* RequestPage(ZuUIL_Community& s) { return s.p_partRequest(); }
ZuUIL_CommunityPart* AddPage(ZuUIL_Community& s) { return s.p_partAddFriend(); }

} // namespace

TEST_F(CommunityScreenTest, EachPartHasItsTabAndNoOtherPartHasOne) {
    // The daily quest part belongs to no community tab and has to give null, so a foreign part
    // cannot light up a tab here.
    const std::vector<std::tuple<CommunityPart, const char*>> rows{
        {CommunityPart::L_Community_Request, "Btn_TabRequest"},
        {CommunityPart::L_Community_Friend, "Btn_TabFriend"},
        {CommunityPart::L_Community_AddFriend, "Btn_TabAdd"},
        {CommunityPart::L_Quest_Daily, nullptr},
    };
    for (const auto& [part, tab] : rows) {
        const char* found = ZuUIL_Community::TabOf(part);
        // The null case compares the pointer, the other compares the letters, because equal tab
        // names need not share an address.
        if (!tab) EXPECT_EQ(found, nullptr);
        else EXPECT_STREQ(found, tab);
    }
}

TEST_F(CommunityScreenTest, TheFriendPageLoadsTheFriendsAndHidesItsPlaceholder) {
    ZuUIL_Community* screen = Open(CommunityPart::L_Community_Friend, FriendPage);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(TabSelected(screen, "Btn_TabFriend"));
    EXPECT_FALSE(TabSelected(screen, "Btn_TabRequest"));
    EXPECT_EQ(ZuPlayerInfo::Get().p_listFriends.size(), 2u);
    EXPECT_FALSE(CommunityShown(ZuObjectFinder::FindChild(screen->p_partFriend()->gameObject(), "Label_ListNoData")));
    auto* title = ZuObjectFinder::FindComponent<pf::ui::Label>(screen->p_partFriend()->gameObject(), "Label_ListTitle", false);
    ASSERT_TRUE(title);
    // The title's {0} is filled with the number of kept friends, here the two seeded ones.
    EXPECT_EQ(title->Text(), "Friends 2");
}

TEST_F(CommunityScreenTest, TheRequestTabOpensTheRequestPage) {
    ZuUIL_Community* screen = Open(CommunityPart::L_Community_Friend, FriendPage);
    ASSERT_TRUE(screen);
    // Set after the friend page has settled, so the count below concerns what the tap on the tab
    // brings about.
    MarkRequests();
    dwtest::TapWidget(screen, "Btn_TabRequest");
    // Waits on the request page itself, as the friend page has had its data since Open and would
    // end the wait at once.
    ASSERT_TRUE(StepUntil([&] { return RequestPage(*screen)->p_hasData() && !loading->shown; }));
    // Opening the tab asks for the received list once. A second call would mean that the page
    // loads twice when shown.
    EXPECT_EQ(Received("/community/request/receiveList/" + std::to_string(userNum)), 1);
    EXPECT_TRUE(TabSelected(screen, "Btn_TabRequest"));
    EXPECT_EQ(ZuPlayerInfo::Get().p_listReceiveRequests.size(), 1u);
}

TEST_F(CommunityScreenTest, TheAddPageShowsItsPlaceholderWithNothingSent) {
    ZuUIL_Community* screen = Open(CommunityPart::L_Community_AddFriend, AddPage);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(TabSelected(screen, "Btn_TabAdd"));
    // Open has already waited for the data, so the placeholder here reflects an empty reply and
    // not a page still loading.
    EXPECT_TRUE(CommunityShown(ZuObjectFinder::FindChild(screen->p_partAddFriend()->gameObject(), "Label_NoData")));
}

TEST_F(CommunityScreenTest, ATouchedFriendShowsItsDetailsAndTheDeletionTabDropsIt) {
    ZuUIL_Community* screen = Open(CommunityPart::L_Community_Friend, FriendPage);
    ASSERT_TRUE(screen);
    ZuUIL_CommunityPart_Friend* page = screen->p_partFriend();
    const auto rows = CommunityRows<ZuUIL_Community_FriendItem>(page->p_scrollView());
    ASSERT_EQ(rows.size(), 2u);
    // Newest friendship first.
    EXPECT_EQ(rows[0]->p_info()->friendUserNum, 7002);
    EXPECT_EQ(CommunityText(rows[0], "Label_NicName"), "player7002");
    // Before any touch the box shows its hint and hides the details. The two are alternatives, so
    // both are checked each time the state changes.
    EXPECT_TRUE(CommunityShownAt(page, "FriendInfoBox/UserInfo/Label_InfoNoData"));
    EXPECT_FALSE(CommunityShownAt(page, "FriendInfoBox/UserInfo/Info"));

    CommunityTapSelf(rows[1]);
    // Has to hold before the next line reads the friend through it.
    ASSERT_TRUE(page->p_box().p_shown());
    EXPECT_EQ(page->p_box().p_shown()->friendUserNum, 7001);
    // The touched row carries the mark and the other one does not: the details box shows one
    // friend at a time.
    EXPECT_TRUE(rows[1]->p_isSelected());
    EXPECT_FALSE(rows[0]->p_isSelected());
    EXPECT_FALSE(CommunityShownAt(page, "FriendInfoBox/UserInfo/Label_InfoNoData"));
    EXPECT_EQ(CommunityText(page, "FriendInfoBox/UserInfo/Info/Table/Label_NicName"), "player7001");
    // The seeded friends are of no league: their points are not shown.
    EXPECT_EQ(CommunityText(page, "FriendInfoBox/UserInfo/Info/Table/Label_RPCount"), "-");
    EXPECT_EQ(CommunityText(page, "FriendInfoBox/UserInfo/Info/Table/Label_RP"), "RP");
    // Another friend moves the mark.
    CommunityTapSelf(rows[0]);
    EXPECT_TRUE(rows[0]->p_isSelected());
    EXPECT_FALSE(rows[1]->p_isSelected());

    // Switching to deletion forgets the shown friend, clears the row marks and swaps the lower
    // panel, so a friend looked at before is not taken as chosen for deletion.
    dwtest::TapWidget(page, "FriendInfoBox/Btn_Tab01");
    EXPECT_TRUE(page->p_box().p_isDeleteMode());
    EXPECT_FALSE(page->p_box().p_shown());
    EXPECT_FALSE(rows[0]->p_isSelected());
    EXPECT_FALSE(CommunityShownAt(page, "FriendInfoBox/UserInfo"));
    EXPECT_TRUE(CommunityShownAt(page, "FriendInfoBox/Conservation/Label_NoData"));
    EXPECT_EQ(CommunityText(page, "FriendInfoBox/Conservation/Label_DeleteTitle"), "Chosen 0");
    // A choice made there is dropped by the way back.
    CommunityTapSelf(rows[0]);
    // In this mode a tap marks the row as chosen for deletion and no longer opens its details.
    EXPECT_TRUE(rows[0]->p_isSelected());
    // Going back must empty the choice. A choice that survived unseen would be deleted the next
    // time the button is used.
    dwtest::TapWidget(page, "FriendInfoBox/Btn_Tab02");
    EXPECT_FALSE(page->p_box().p_isDeleteMode());
    EXPECT_EQ(page->p_box().p_choice().Count(), 0u);
    EXPECT_FALSE(rows[0]->p_isSelected());
    EXPECT_TRUE(CommunityShownAt(page, "FriendInfoBox/UserInfo/Label_InfoNoData"));
}

TEST_F(CommunityScreenTest, AFriendWithoutALastLogInShowsADashWhereTheOtherShowsItsDaysAndDate) {
    // Set before the screen opens, since the rows write their texts when they are filled.
    LocalizationDB::localData["SB_CM_064"] = "{0} days ago";
    ZuUIL_Community* screen = Open(CommunityPart::L_Community_Friend, FriendPage);
    ASSERT_TRUE(screen);
    ZuUIL_CommunityPart_Friend* page = screen->p_partFriend();
    const auto rows = CommunityRows<ZuUIL_Community_FriendItem>(page->p_scrollView());
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0]->p_info()->friendUserNum, 7002);
    // Converted to local time because the screen shows it so. Expecting the UTC clock would tie
    // the test to the zone of the machine it runs on.
    const pf::DateTime lastIn = pf::DateTime::FromUnixTimeMilliseconds(1714640700000).ToLocalTime();
    struct Case {
        std::size_t row;
        std::string elapsed, date;
    };
    // The expected days are worked out with the same timer at run time, so the test does not go
    // stale as the date recedes. Row 0 is friend 7002, who has a login, and row 1 is 7001, who has
    // none.
    for (const Case& c : {Case{0, std::to_string(ZuTimer::GetElapsedTime(lastIn).Days()) + " days ago",
                               community::LoginDateText(lastIn)},
                          Case{1, "-", "-"}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(CommunityText(rows[c.row], "Label_FinalConnection"), c.elapsed);
        // The elapsed days stand in the row, but the date stands in the details box, which needs a
        // touch before it is filled.
        CommunityTapSelf(rows[c.row]);
        EXPECT_EQ(CommunityText(page, "FriendInfoBox/UserInfo/Info/Table/Label_Date"), c.date);
    }
}

TEST_F(CommunityScreenTest, TheDeletionBoxChoosesFiveAtMostAndDeletesThemInRowOrder) {
    ZuUIL_Community* screen = Open(CommunityPart::L_Community_Friend, FriendPage);
    ASSERT_TRUE(screen);
    ZuUIL_CommunityPart_Friend* page = screen->p_partFriend();
    ZuUIL_Community_FriendInfoBox& box = page->p_box();
    MarkRequests();
    // Nothing chosen: the button sends nothing.
    dwtest::TapWidget(page, "FriendInfoBox/Btn_Tab01");
    // Its lack of effect is proven at the end, where the server's log must hold a single deletion.
    dwtest::TapWidget(page, "FriendInfoBox/Conservation/Button_DeleteAll");
    // The two friends, then strangers the server does not hold (it ignores them).
    const auto rows = CommunityRows<ZuUIL_Community_FriendItem>(page->p_scrollView());
    ASSERT_EQ(rows.size(), 2u);
    CommunityTapSelf(rows[0]);
    CommunityTapSelf(rows[1]);
    // The strangers have no rows to tap, so they are handed to the box directly. With the two
    // friends that makes six attempts, and 9104 is the one refused.
    for (std::int64_t num : {9101, 9102, 9103, 9104}) box.SetFriendItem(CommunityStranger(num));
    // The sixth choice changes nothing.
    EXPECT_EQ(box.p_choice().Users(), (std::vector<std::int64_t>{7002, 7001, 9101, 9102, 9103}));
    EXPECT_EQ(CommunityText(page, "FriendInfoBox/Conservation/Label_DeleteTitle"), "Chosen 5");
    // The rows count from 0, so Row_4 holds the fifth choice.
    EXPECT_EQ(CommunityText(page, "FriendInfoBox/Conservation/SelectList/Row_4/Label_NicName"), "player9103");
    // Touched again, a choice is undone; a row's cancel undoes its own.
    box.SetFriendItem(CommunityStranger(9101));
    // With 9101 undone the choice is 7002, 7001, 9102, 9103, so the button in Row_2 removes 9102.
    dwtest::TapWidget(page, "FriendInfoBox/Conservation/SelectList/Row_2/Btn_Delete");
    EXPECT_EQ(box.p_choice().Users(), (std::vector<std::int64_t>{7002, 7001, 9103}));
    // The rows below a removed one move up: 9103 passes from Row_3 to Row_2, and Row_3 is hidden
    // instead of keeping its old name.
    EXPECT_EQ(CommunityText(page, "FriendInfoBox/Conservation/SelectList/Row_2/Label_NicName"), "player9103");
    EXPECT_FALSE(CommunityShownAt(page, "FriendInfoBox/Conservation/SelectList/Row_3"));
    EXPECT_FALSE(CommunityShownAt(page, "FriendInfoBox/Conservation/Label_NoData"));
    // Fills the two free places again. 9101 now comes after 9104, because a choice made again goes
    // to the end and not back to its old place.
    box.SetFriendItem(CommunityStranger(9104));
    box.SetFriendItem(CommunityStranger(9101));
    EXPECT_TRUE(rows[0]->p_isSelected());

    dwtest::TapWidget(page, "FriendInfoBox/Conservation/Button_DeleteAll");
    // The choice is emptied when the deletion has gone through, which makes its count the sign
    // that the reply was handled.
    ASSERT_TRUE(StepUntil([&] { return box.p_choice().Count() == 0; }));
    engine.Step(1.f / 60.f);
    // A single body in the order of the box's rows: not sorted by number, and with 9101 at the
    // end.
    EXPECT_EQ(DeleteBodies(), (std::vector<std::vector<std::int64_t>>{{7002, 7001, 9103, 9104, 9101}}));
    // Everyone is gone: the empty page, and the box still deleting with nobody chosen.
    EXPECT_TRUE(ZuPlayerInfo::Get().p_listFriends.empty());
    EXPECT_TRUE(CommunityShownAt(page, "Label_ListNoData"));
    EXPECT_FALSE(CommunityShownAt(page, "ScrollView"));
    EXPECT_EQ(CommunityText(page, "Label_ListTitle"), "Friends 0");
    // Deleting does not lead back to the details, so the player can go on choosing without
    // switching the mode again.
    EXPECT_TRUE(box.p_isDeleteMode());
    EXPECT_EQ(CommunityText(page, "FriendInfoBox/Conservation/Label_DeleteTitle"), "Chosen 0");
}

TEST_F(CommunityScreenTest, TheDetailsBoxDeletesTheShownFriendOnly) {
    ZuUIL_Community* screen = Open(CommunityPart::L_Community_Friend, FriendPage);
    ASSERT_TRUE(screen);
    ZuUIL_CommunityPart_Friend* page = screen->p_partFriend();
    MarkRequests();
    // Nobody shown: nothing is sent.
    dwtest::TapWidget(page, "FriendInfoBox/UserInfo/Button_Delete");
    // Row 1 is friend 7001, the older friendship. A missing row makes at() throw, which fails the
    // test instead of reading past the end.
    CommunityTapSelf(CommunityRows<ZuUIL_Community_FriendItem>(page->p_scrollView()).at(1));
    dwtest::TapWidget(page, "FriendInfoBox/UserInfo/Button_Delete");
    // Waits for the kept list to shrink from two to one, which happens when the reply has been
    // taken in.
    ASSERT_TRUE(StepUntil([&] { return ZuPlayerInfo::Get().p_listFriends.size() == 1u; }));
    ASSERT_TRUE(Idle());
    // One request with one number: the tap with nobody shown sent nothing, and the other friend
    // was not included.
    EXPECT_EQ(DeleteBodies(), (std::vector<std::vector<std::int64_t>>{{7001}}));
    EXPECT_EQ(CommunityText(page, "Label_ListTitle"), "Friends 1");
    // Fetched again because the page has refreshed its list, and rows taken earlier may no longer
    // stand for the same friends.
    const auto rows = CommunityRows<ZuUIL_Community_FriendItem>(page->p_scrollView());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->p_info()->friendUserNum, 7002);
    // The mark must not pass to the friend who now stands in the first row.
    EXPECT_FALSE(rows[0]->p_isSelected());
    // The box has to let go of the deleted friend, or a second tap on its button would try to
    // delete the same one again.
    EXPECT_FALSE(page->p_box().p_shown());
    EXPECT_TRUE(CommunityShownAt(page, "FriendInfoBox/UserInfo/Label_InfoNoData"));
}

TEST_F(CommunityScreenTest, AnAcceptedRequestLeavesTheRequestPageAndJoinsTheFriendPage) {
    ZuUIL_Community* screen = Open(CommunityPart::L_Community_Request, RequestPage);
    ASSERT_TRUE(screen);
    ZuUIL_CommunityPart_Request* page = screen->p_partRequest();
    auto rows = CommunityRows<ZuUIL_Community_RequestItem>(page->p_scrollView());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(CommunityText(rows[0], "Label_Tag"), "Friend");
    EXPECT_EQ(CommunityText(rows[0], "Label_Desc"), "player7003 asks to be friends");
    // The refuse-all button follows the list: enabled while a request is there, disabled once the
    // last one has gone.
    EXPECT_TRUE(page->p_isRefuseAllEnabled());
    EXPECT_FALSE(CommunityShownAt(page, "Label_NoData"));

    MarkRequests();
    dwtest::TapWidget(rows[0], "Btn_Y");
    ASSERT_TRUE(StepUntil([&] { return ZuPlayerInfo::Get().p_listReceiveRequests.empty(); }));
    ASSERT_TRUE(Idle());
    // The player's own number comes first in the path and the sender's second. In the reverse
    // order it would name someone else's request.
    EXPECT_EQ(Received("/community/friend/accept/" + std::to_string(userNum) + "/7003"), 1);
    EXPECT_TRUE(CommunityShownAt(page, "Label_NoData"));
    EXPECT_FALSE(CommunityShownAt(page, "ScrollView"));
    EXPECT_FALSE(page->p_isRefuseAllEnabled());

    dwtest::TapWidget(screen, "Btn_TabFriend");
    // Waits for the friend page to load its own list, as accepting is answered on the request
    // page.
    ASSERT_TRUE(Settled(screen->p_partFriend()));
    std::vector<std::int64_t> nums;
    for (auto* row : CommunityRows<ZuUIL_Community_FriendItem>(screen->p_partFriend()->p_scrollView()))
        nums.push_back(row->p_info()->friendUserNum);
    // The new friendship is the newest.
    EXPECT_EQ(nums, (std::vector<std::int64_t>{7003, 7002, 7001}));
}

TEST_F(CommunityScreenTest, RequestRowsNameTheirKindAndSenderAsPlainText) {
    ZuUIL_Community* screen = Open(CommunityPart::L_Community_Request, RequestPage);
    ASSERT_TRUE(screen);
    auto rows = CommunityRows<ZuUIL_Community_RequestItem>(screen->p_partRequest()->p_scrollView());
    ASSERT_EQ(rows.size(), 1u);
    // One real row is given each record in turn, so every case also checks that nothing of the
    // record before it stays in the labels.
    ZuUIL_Community_RequestItem* row = rows[0];
    struct Row {
        RequestType type;
        const char* nickname;
        const char* tag;
        const char* desc;
    };
    // The label reads square brackets as markup, so the opening bracket is escaped: "[ff0000]Red"
    // becomes "[[]ff0000]Red" and does not colour the text. A request of no kind leaves both
    // labels empty.
    const std::vector<Row> table{
        {RequestType::FRIEND_ADD, "Ann", "Friend", "Ann asks to be friends"},
        // Markup in another player's name shows as typed.
        {RequestType::FRIEND_ADD, "[ff0000]Red", "Friend", "[[]ff0000]Red asks to be friends"},
        {RequestType::NONE, "Ann", "", ""},
    };
    for (const Row& r : table) {
        RequestInformation info;
        info.requestType = r.type;
        info.senderNickname = r.nickname;
        // Rows take their data as std::any, so they must cope with a type they do not know. The
        // case of a plain string follows below.
        row->SetData(std::any(info));
        EXPECT_EQ(CommunityText(row, "Label_Tag"), r.tag) << r.nickname;
        EXPECT_EQ(CommunityText(row, "Label_Desc"), r.desc) << r.nickname;
    }
    RequestInformation invitation;
    invitation.requestType = RequestType::GAME_INVITE;
    invitation.senderNickname = "Ann";
    invitation.mode = static_cast<std::int32_t>(Duskwarden::Model::PlayMode::HIDDEN);
    row->SetData(std::any(invitation));
    EXPECT_EQ(CommunityText(row, "Label_Tag"), "Room");
    // rfind with position 0 tests whether the text begins with this prefix. The rest, the mode's
    // name, is left open because no text for it is set here.
    EXPECT_EQ(CommunityText(row, "Label_Desc").rfind("Ann invites you to ", 0), 0u) << CommunityText(row, "Label_Desc");
    // Another record leaves the row empty and its buttons without a request.
    row->SetData(std::any(std::string("not a request")));
    // The row must drop its earlier record when it is given something it cannot read, and not keep
    // showing it.
    EXPECT_FALSE(row->p_info());
    EXPECT_EQ(CommunityText(row, "Label_Desc"), "");
    MarkRequests();
    dwtest::TapWidget(row, "Btn_N");
    engine.Step(1.f / 60.f);
    // The row first held the request from 7003, so a request here would mean that its button still
    // acted on the old record.
    EXPECT_EQ(Received("/community/friend/reject/" + std::to_string(userNum) + "/7003"), 0);
}

TEST_F(CommunityScreenTest, TheRecommendationSkipsFriendsAndSendersAndIsAskedOnce) {
    // The friend and request pages fill the lists the suggestions are checked against.
    ZuUIL_Community* screen = Open(CommunityPart::L_Community_Friend, FriendPage);
    ASSERT_TRUE(screen);
    // The request page is visited before the add page, because 7003 is ruled out by the received
    // list and that list has to be loaded first.
    dwtest::TapWidget(screen, "Btn_TabRequest");
    ASSERT_TRUE(Settled(screen->p_partRequest()));
    dwtest::TapWidget(screen, "Btn_TabAdd");
    ZuUIL_CommunityPart_AddFriend* page = screen->p_partAddFriend();
    ASSERT_TRUE(Settled(page));
    // The optional has to be filled before the next line reads the number through it.
    ASSERT_TRUE(page->p_recommendFriend());
    EXPECT_EQ(page->p_recommendFriend()->friendUserNum, 7005);
    EXPECT_TRUE(CommunityShownAt(page, "Recommend_Item"));
    EXPECT_FALSE(CommunityShownAt(page, "Label_RecommendEmpty"));
    EXPECT_EQ(CommunityText(page, "Recommend_Item/Label_NicName"), "player7005");

    MarkRequests();
    dwtest::TapWidget(page, "Btn_Request");
    // The recommendation goes away as part of the successful request, with no candidate left to
    // take its place.
    ASSERT_TRUE(StepUntil([&] { return !page->p_recommendFriend(); }));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Received("/community/friend/add/" + std::to_string(userNum) + "/7005"), 1);
    EXPECT_TRUE(CommunityShownAt(page, "Label_RecommendEmpty"));
    EXPECT_FALSE(CommunityShownAt(page, "Recommend_Item"));
    const auto sent = CommunityRows<ZuUIL_Community_AddFriendItem>(page->p_scrollView());
    ASSERT_EQ(sent.size(), 1u);
    // In a sent row the other person is the receiver. The sender there is the player.
    EXPECT_EQ(sent[0]->p_info()->recieveUserNum, 7005);
    EXPECT_FALSE(CommunityShownAt(page, "Label_NoData"));
    // Nobody left to recommend: the button sends nothing.
    dwtest::TapWidget(page, "Btn_Request");
    engine.Step(1.f / 60.f);
    // Still 1 after the second tap, so the count from the first request has not grown.
    EXPECT_EQ(Received("/community/friend/add/" + std::to_string(userNum) + "/7005"), 1);

    // The sent row's cancel takes the request back.
    dwtest::TapWidget(sent[0], "Btn_Cancel");
    // The kept list becomes empty on the reply, before the page is checked for its placeholder.
    ASSERT_TRUE(StepUntil([&] { return ZuPlayerInfo::Get().p_listSendRequests.empty(); }));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Received("/community/friend/cancel/" + std::to_string(userNum) + "/7005"), 1);
    EXPECT_TRUE(CommunityShownAt(page, "Label_NoData"));
    EXPECT_FALSE(CommunityShownAt(page, "ScrollView"));
}

TEST_F(CommunityScreenTest, TheSearchKeepsToTheRulesShowsItsCardAndAsksFromIt) {
    ZuUIL_Community* screen = Open(CommunityPart::L_Community_AddFriend, AddPage);
    ASSERT_TRUE(screen);
    ZuUIL_CommunityPart_AddFriend* page = screen->p_partAddFriend();
    ASSERT_TRUE(page->p_input());
    // The hint comes from the text set for SB_CM_039 in SetUp and is separate from the typed
    // value, which starts empty.
    EXPECT_EQ(page->p_input()->DefaultText(), "Nickname");
    // Set after sign-in, so the search can recognise the own name without the server knowing it.
    ZuPlayerInfo::Get().p_user()->nickname = "Selfname";
    MarkRequests();
    const std::string find = "/community/friend/find/" + std::to_string(userNum);

    // Names outside the rules send nothing and show nothing; the own name says so.
    struct Row {
        const char* typed;
        const char* shown;
    };
    // The third row differs from the others in showing a box, since a well-formed name that is
    // refused in silence would leave the player guessing.
    for (const Row& row : {Row{"a", nullptr}, Row{" ab", nullptr}, Row{"Selfname", "SB_CM_058"}}) {
        const std::size_t before = box->shown.size();
        page->p_input()->SetValue(row.typed);
        dwtest::TapWidget(page, "Btn_Search");
        engine.Step(1.f / 60.f);
        // Compares with the exact count, so an unwanted box for a malformed name fails as surely
        // as a missing one for the own name.
        EXPECT_EQ(box->shown.size(), before + (row.shown ? 1 : 0)) << row.typed;
        if (row.shown) {
            EXPECT_EQ(box->Last().message, row.shown);
        }
        // The result area has to stay on its empty state after each refused search, with no card
        // left half open.
        EXPECT_TRUE(CommunityShownAt(page, "Label_Empty")) << row.typed;
        EXPECT_FALSE(CommunityShownAt(page, "UserInfo")) << row.typed;
    }
    // All three names were stopped on the client, so the count of 2 further down belongs to the
    // two real searches.
    EXPECT_EQ(Received(find), 0);

    // Nobody of that name.
    page->p_input()->SetValue("player7x");
    dwtest::TapWidget(page, "Btn_Search");
    // The box for the own name is already in the record, so the wait looks for a different message
    // and not just for any box.
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty() && box->Last().message != "SB_CM_058"; }));
    EXPECT_EQ(box->Last().message, "Nobody is called player7x");
    // Lets the loading display of the failed search go before the next one is started.
    ASSERT_TRUE(Idle());

    page->p_input()->SetValue("player7004");
    dwtest::TapWidget(page, "Btn_Search");
    ASSERT_TRUE(StepUntil([&] { return page->p_searchInfo().p_isShown(); }));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Received(find), 2);
    EXPECT_FALSE(CommunityShownAt(page, "Label_Empty"));
    EXPECT_EQ(CommunityText(page, "UserInfo/Table/Label_NicName"), "player7004");
    // A hit clears the field for the next search.
    EXPECT_EQ(page->p_input()->Value(), "");

    dwtest::TapWidget(page, "UserInfo/Button_Apply");
    // The card closes once the request has been accepted, so the same user cannot be asked twice
    // from it.
    ASSERT_TRUE(StepUntil([&] { return !page->p_searchInfo().p_isShown(); }));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Received("/community/friend/add/" + std::to_string(userNum) + "/7004"), 1);
    EXPECT_TRUE(CommunityShownAt(page, "Label_Empty"));
    // The new request has to appear in the sent rows without the page being opened again.
    const auto sent = CommunityRows<ZuUIL_Community_AddFriendItem>(page->p_scrollView());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(CommunityText(sent[0], "Label_NicName"), "player7004");
}

TEST_F(CommunityScreenTest, TheResultCardRefusesTheOwnNumberAndHidesOnceTheBoxCloses) {
    ZuUIL_Community* screen = Open(CommunityPart::L_Community_AddFriend, AddPage);
    ASSERT_TRUE(screen);
    ZuUIL_CommunityPart_AddFriend* page = screen->p_partAddFriend();
    // The server answers "player" and a number with that user: here the player.
    page->p_input()->SetValue("player" + std::to_string(userNum));
    dwtest::TapWidget(page, "Btn_Search");
    // The card does open for the own number: the name check compares nicknames, and this typed
    // name is not the player's nickname. The refusal therefore has to come from the card's button.
    ASSERT_TRUE(StepUntil([&] { return page->p_searchInfo().p_isShown(); }));
    ASSERT_TRUE(Idle());
    MarkRequests();
    const std::size_t before = box->shown.size();
    dwtest::TapWidget(page, "UserInfo/Button_Apply");
    // Checked without stepping the engine, so the refusal is decided on the client by comparing
    // the numbers.
    ASSERT_EQ(box->shown.size(), before + 1);
    EXPECT_EQ(box->Last().message, "SB_CM_058");
    // The card stays behind the open box and closes when the box is answered, not when it appears.
    EXPECT_TRUE(page->p_searchInfo().p_isShown());
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_FALSE(page->p_searchInfo().p_isShown());
    engine.Step(1.f / 60.f);
    // Neither the tap nor the closing of the box may send a request from the player to the player.
    EXPECT_EQ(Received("/community/friend/add/" + std::to_string(userNum) + "/" + std::to_string(userNum)), 0);
}

TEST_F(CommunityScreenTest, RefuseAllAsksFirstThenEmptiesThePageAndGreysItsButton) {
    ZuUIL_Community* screen = Open(CommunityPart::L_Community_Request, RequestPage);
    ASSERT_TRUE(screen);
    ZuUIL_CommunityPart_Request* page = screen->p_partRequest();
    ASSERT_TRUE(page->p_isRefuseAllEnabled());
    MarkRequests();
    const std::string clear = "/community/request/clearReceiveList/" + std::to_string(userNum);
    // Cancelled, nothing goes.
    dwtest::TapWidget(page, "Button_Delete");
    ASSERT_FALSE(box->shown.empty());
    EXPECT_EQ(box->Last().message, "SB_CM_055");
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
    engine.Step(1.f / 60.f);
    // Cancelling leaves both sides alone: no request to the server, and the kept request still
    // there.
    EXPECT_EQ(Received(clear), 0);
    EXPECT_EQ(ZuPlayerInfo::Get().p_listReceiveRequests.size(), 1u);

    dwtest::TapWidget(page, "Button_Delete");
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    // The kept list becomes empty only after OK, and the check below confirms that one clear
    // request reached the server.
    ASSERT_TRUE(StepUntil([&] { return ZuPlayerInfo::Get().p_listReceiveRequests.empty(); }));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Received(clear), 1);
    EXPECT_TRUE(CommunityShownAt(page, "Label_NoData"));
    EXPECT_FALSE(CommunityShownAt(page, "ScrollView"));
    // With nothing left to refuse the button is disabled, the same state as after accepting the
    // last request.
    EXPECT_FALSE(page->p_isRefuseAllEnabled());
    // Opened again, the server has nothing left either.
    dwtest::TapWidget(screen, "Btn_TabFriend");
    // Leaving for another tab first makes the request page be shown anew, and with that ask the
    // server again.
    ASSERT_TRUE(Settled(screen->p_partFriend()));
    dwtest::TapWidget(screen, "Btn_TabRequest");
    ASSERT_TRUE(Settled(page));
    // The placeholder now rests on the server's fresh reply. If the clearing had changed just the
    // kept list, the request from 7003 would be back.
    EXPECT_TRUE(CommunityShownAt(page, "Label_NoData"));
}
