// The event popup as the popup manager makes it in the lobby scene, against
// the development server's attendance records (devserver/routes/lobby_init.py)
// and quest event lists (routes/quest.py): which events get a tab and in
// which order, the page an opening shows, the counted attendances announced
// one reward popup at a time (the first purchase stopping the queue), a
// reward announced once per lobby scene, replies without their records, the
// first-purchase page's cells and claim, and the gem page's first list.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/QuestDB.h"
#include "features/social/SocialRegistration.h"
#include "features/social/ZuLobbyQuestManager.h"
#include "features/social/events/ZuEventPopupBase.h"
#include "features/social/events/ZuUIL_EventPopup.h"
#include "features/social/events/ZuUIL_EventPopup_Attendance.h"
#include "features/social/events/ZuUIL_EventPopup_Attendance_Item.h"
#include "features/social/events/ZuUIL_EventPopup_FirstInapp.h"
#include "features/social/events/ZuUIL_EventPopup_UseGem.h"
#include "features/social/popups/ZuUIL_RewardPopup.h"
#include "lobby/LobbyHooks.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "tests/features_social/SocialScreenTest.h"
#include "tests/features_social/EventPagesTest.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"

namespace {

using Duskwarden::Model::AttendanceEventRecord;
using Duskwarden::Model::QuestProgress;
using Duskwarden::Model::QuestRenewalType;
using PopupEventId = AttendanceEventRecord::EventID;

// Stands in for the lobby's global UI and reports that no match is being waited for. One component
// answers for all three roles because p_matchingUI returns the object itself, so registering it
// once under G_LobbyGlobalUI is enough.
class EventPopupNotMatching : public pf::ScriptBehaviour,
                              public dw::IUIGlobal,
                              public dw::ILobbyGlobalUI,
                              public dw::IMatchingUI {
public:
    dw::IMatchingUI* p_matchingUI() override { return this; }
    bool IsWaiting(bool) override { return false; }
    void CancelMatch() override {}
};

// Builds one attendance record. The expiry is counted from now, so the tests do not age: the
// default leaves a week, and a negative value makes a record that has already run out, as -1 does
// for yesterday. The countedNow flag marks an attendance counted at this entry, separate from the
// count itself.
AttendanceEventRecord Held(int eventId, int count, bool countedNow, bool rewarded = false, double expiresInDays = 7) {
    AttendanceEventRecord record;
    record.eventId = eventId;
    record.attendanceCount = count;
    record.isActivatedNow = countedNow;
    record.rewarded = rewarded;
    record.expireDtm = pf::DateTime::Now().AddDays(expiresInDays);
    return record;
}

// Builds a running quest goal that ends three days from now. Handing one to
// ZuLobbyQuestManager::Refresh is how the tests below get a gem page, which does not come from an
// attendance record.
QuestProgress GemGoal(std::int64_t id, int questId, QuestRenewalType kind) {
    QuestProgress q;
    q.questProgressId = id;
    q.questId = questId;
    q.renewalType = kind;
    q.expireDtm = pf::DateTime::Now().AddDays(3);
    return q;
}

// Fixture for the popup tests. The order within a test matters: fill the quest manager if a gem
// page is wanted, then Hold the records, then fetch the popup, because its pages already exist
// when Popup returns and can be read through Keys before any SetData.
class EventPopupTest : public dwtest::SocialScreenTest {
protected:
    // The base set-up comes first because the global object used on the next line belongs to it.
    // The texts are emptied so that the tests can compare with keys, such as
    // AttendanceEvent/Name/101 or SB_GA_004, instead of translated wording.
    void SetUp() override {
        SocialScreenTest::SetUp();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI,
                                                 global->AddComponent<EventPopupNotMatching>());
        LocalizationDB::localData.clear();
        dwtest::SetEventPopupAttendanceTable();
        SignInFreshUser();
    }
    void TearDown() override {
        LocalizationDB::localData.clear();
        GameDB::Clear();
        RestSessionTest::TearDown();
    }

    // The records the player holds and the server's event list answers.
    void Hold(const std::vector<AttendanceEventRecord>& records) {
        // Client and server get the same records. An opening asks for the server's event list, so
        // setting only the player's side would let the reply bring back different records halfway
        // through a test.
        ZuPlayerInfo::Get().p_attendanceEventRecords = records;
        dwtest::DevControl(*server, "/_dev/attendance/state",
                           R"({"userNum": )" + std::to_string(userNum) + R"(, "countedToday": true, "records": )" +
                               pf::ToJson(records) + "}");
    }
    ZuUIL_EventPopup* Popup() { return ZuUIPopupManager::Instance().p_event<ZuUIL_EventPopup>(); }
    ZuUIL_RewardPopup* Reward() { return ZuUIPopupManager::Instance().p_reward<ZuUIL_RewardPopup>(); }
    // Opens the popup and waits for its event list.
    ZuUIL_EventPopup* Open(std::any data = {}) {
        ZuUIL_EventPopup* popup = Popup();
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        // The request count is taken before SetData so that a second opening in the same test
        // waits for its own request and is not satisfied by an earlier one. An opening with no
        // running event sends no request, so it cannot go through this helper.
        const int asked = Received("/event/list");
        popup->SetData(data);
        EXPECT_TRUE(StepUntil([&] { return Received("/event/list") > asked && !loading->shown; }));
        Frames(3);
        return popup;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.05f);
    }
    // A popup that is fading out still exists and may still be active, so the closing flag is
    // checked too. Without it a loop that dismisses popups could count the same one twice.
    bool RewardShown() {
        ZuUIL_RewardPopup* reward = Reward();
        return reward && ZuUIPopupManager::Instance().GetActivePopup<ZuUIL_RewardPopup>() &&
               reward->gameObject()->ActiveSelf() && !reward->p_isClosing();
    }
    // Dismisses the reward popup shown and waits past its fade and the stamp.
    void Dismiss() {
        // A failed ASSERT leaves only this helper, and the calling test carries on. The 30 frames
        // below are 1.5 seconds at 0.05 seconds each, after which the next queued reward may
        // already be on screen.
        ASSERT_TRUE(RewardShown());
        Reward()->OnClickOk();
        Frames(30);
    }
    // Keeps the order in which the popup holds its pages, so comparing the result checks the order
    // as well as the set of events.
    static std::vector<int> Keys(const ZuUIL_EventPopup& popup) {
        std::vector<int> keys;
        for (const auto& [key, page] : popup.p_listPart()) keys.push_back(key);
        return keys;
    }
    // Names the active tabs in child order under the grid. Inactive children are skipped, so the
    // result is the row a player would see.
    static std::vector<std::string> TabRow(ZuUIL_EventPopup& popup) {
        std::vector<std::string> names;
        pf::Transform* grid = popup.p_gridTab()->transform();
        for (int i = 0; i < grid->ChildCount(); ++i)
            if (grid->GetChild(i)->gameObject()->ActiveSelf()) names.push_back(grid->GetChild(i)->gameObject()->Name());
        return names;
    }
    // Returns the key of the active page, or -1 when none is active. A second active page fails
    // the expectation but does not stop the loop.
    static int ShownKey(const ZuUIL_EventPopup& popup) {
        int shown = -1;
        for (const auto& [key, page] : popup.p_listPart())
            if (page->gameObject()->ActiveSelf()) {
                EXPECT_EQ(shown, -1) << "one page at a time";
                shown = key;
            }
        return shown;
    }

};

// Each record has to be turned down for its own reason, so one kind wrongly let in leaves the list
// non-empty. The last one is complete because its count of 7 equals the mxs of 7 in event 1's
// table row, and it was not counted now.
TEST_F(EventPopupTest, WithNoRunningEventTheOpeningClosesAtOnce) {
    // Expired, the season vote, an id outside the enumeration, a complete calendar.
    Hold({Held(1, 2, false, false, -1), Held(4, 1, true), Held(77, 1, true), Held(1, 7, false)});
    ZuUIL_EventPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->p_listPart().empty());
    // SetData is called directly and followed by a fixed half second of frames, since there is no
    // reply to wait for. The count taken here shows afterwards that nothing was sent.
    const int asked = Received("/event/list");
    popup->SetData(std::any{});
    Frames(10);
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    EXPECT_EQ(Received("/event/list"), asked) << "nothing to refresh";
}

// The calendar that reached its last reward shows again only when that day
// was counted at this entry.
TEST_F(EventPopupTest, ACompleteCalendarHasATabOnlyWhenCountedNow) {
    // The same count of 7 out of 7 as the record refused in the test above. Only the counted-now
    // flag differs, so the tab depends on that flag alone.
    Hold({Held(1, 7, true)});
    ZuUIL_EventPopup* popup = Popup();
    EXPECT_EQ(Keys(*popup), (std::vector<int>{1}));
}

TEST_F(EventPopupTest, TheBoardsLeadTheTabsTheGemPageIsLastAndAMissingPageShowsTheFirst) {
    ZuLobbyQuestManager::Instance().Refresh(
        std::vector<QuestProgress>{GemGoal(1, 1, QuestRenewalType::GEM_ACCESSCODE_EVENT)});
    // The records are held in the order 1, 100, 101, 4 while the tabs are expected as 101, 100, 1,
    // 4, so the popup must sort them itself. The record for event 4 gives no tab on its own, as
    // the first test shows; tab 4 comes from the gem goal.
    Hold({Held(1, 2, false), Held(100, 1, false), Held(101, 1, false), Held(4, 1, false)});
    ZuUIL_EventPopup* popup = Open(ZuUIL_EventPopup::PopupInfo{PopupEventId::FIRST_INAPP});
    EXPECT_EQ(Keys(*popup), (std::vector<int>{101, 100, 1, 4}));
    EXPECT_EQ(TabRow(*popup), (std::vector<std::string>{"Tab_NEW_YEAR_ATTENDANCE", "Tab_SIXTH_ATTENDANCE",
                                                          "Tab_NEW_USER", "Tab_SEASON_VOTE"}));
    // The gem page sits under the season vote's id, so its tab object carries that name. The label
    // tells what it really is: SB_GA_004 is also the title the gem page shows for an access-code
    // list.
    auto* gemTab = popup->p_gridTab()->transform()->Find("Tab_SEASON_VOTE");
    EXPECT_EQ(gemTab->Find("Label")->gameObject()->GetComponent<pf::ui::Label>()->Text(), "SB_GA_004");
    EXPECT_EQ(ShownKey(*popup), 101) << "no first-purchase page: the first tab";
    EXPECT_FALSE(RewardShown()) << "nothing was counted now";

    Open(ZuUIL_EventPopup::PopupInfo{PopupEventId::NEW_USER});
    EXPECT_EQ(ShownKey(*popup), 1);
}

// Counted at this entry: the boards first (the later one first), then the
// calendar, each after the one before has been dismissed and stamped.
TEST_F(EventPopupTest, CountedAttendancesAreAnnouncedOneAfterAnotherAndOnlyOnce) {
    Hold({Held(1, 2, true), Held(100, 1, true), Held(101, 1, true)});
    ZuUIL_EventPopup* popup = Open();
    std::vector<std::string> titles;
    // The limit of three keeps a reward that returns forever from hanging the test. Too few popups
    // show up as a short title list, and a fourth is caught by the check after the loop.
    for (int i = 0; i < 3 && RewardShown(); ++i) {
        titles.push_back(Reward()->p_info().title);
        Dismiss();
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"AttendanceEvent/Name/101", "AttendanceEvent/Name/100",
                                                "AttendanceEvent/Name/1"}));
    EXPECT_FALSE(RewardShown());
    // The page follows the announcements, so it ends on the calendar, which was announced last.
    EXPECT_EQ(ShownKey(*popup), 1);
    auto* calendar = dynamic_cast<ZuUIL_EventPopup_Attendance*>(popup->GetPart(1));
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->TodayItem()->IsComplete()) << "stamped after its reward";

    popup->Close();
    Frames(10);
    Open();
    EXPECT_FALSE(RewardShown()) << "announced once per lobby scene";
    // With nothing left to announce, the opening falls back to the first tab, not the page shown
    // last.
    EXPECT_EQ(ShownKey(*popup), 101);
}

TEST_F(EventPopupTest, ARewardPopupNamesTheDaysGoodsAndTheMailbox) {
    Hold({Held(5, 2, true)});
    Open();
    ASSERT_TRUE(RewardShown());
    // The searched text begins with a line break, so the mailbox sentence must start a line of its
    // own below whatever precedes it.
    const std::string& description = Reward()->p_info().description;
    EXPECT_NE(description.find("\n우편함으로 아이템을 보냈습니다."), std::string::npos) << description;
    EXPECT_EQ(Reward()->p_info().title, "AttendanceEvent/Name/5");
}

// The first purchase is picked on its page: the queue stops there, and what
// is left is announced at the next opening.
TEST_F(EventPopupTest, ARewardableFirstPurchaseStopsTheQueueUntilTheNextOpening) {
    // Event 3 is not counted now, yet it stops the queue because it has a count of 1 and no reward
    // taken. Event 1 is counted now and has to wait behind it.
    Hold({Held(3, 1, false), Held(1, 2, true)});
    ZuUIL_EventPopup* popup = Open();
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(ShownKey(*popup), 3);
    // The one entry left is event 1, whose title appears after reopening. The second opening gets
    // past event 3 although its reward is still unclaimed.
    ASSERT_EQ(popup->p_rewardList().size(), 1u);
    popup->Close();
    Frames(10);
    Open();
    ASSERT_TRUE(RewardShown());
    EXPECT_EQ(Reward()->p_info().title, "AttendanceEvent/Name/1");
    EXPECT_TRUE(popup->p_rewardList().empty());
}

TEST_F(EventPopupTest, AnEventListWithoutItsRecordsKeepsTheHeldOnes) {
    Hold({Held(1, 2, false)});
    // Set after Hold and before Open, so the reply to this opening is the one that arrives without
    // its records.
    dwtest::DevControl(*server, "/_dev/attendance/bare", R"({"path": "/event/list"})");
    ZuUIL_EventPopup* popup = Open();
    ASSERT_TRUE(ZuPlayerInfo::Get().p_attendanceEventRecords);
    EXPECT_EQ(ZuPlayerInfo::Get().p_attendanceEventRecords->size(), 1u);
    EXPECT_EQ(ShownKey(*popup), 1) << "the opening goes on with its pages";
    dwtest::DevControl(*server, "/_dev/attendance/bare", R"({"path": ""})");
}

// ---------------------------------------------------------------- the first purchase

TEST_F(EventPopupTest, TheFirstPurchaseCellsFollowTheCountAndTheReward) {
    // Claiming needs a count of at least 1 and no reward yet. Count 0 dims the buttons because
    // nothing was bought; count 1 with the reward taken dims them too, but also shows the end
    // object.
    const struct {
        const char* name;
        AttendanceEventRecord record;
        bool claim, cleared;
    } cases[] = {
        {"not bought yet", Held(3, 0, false), false, false},
        {"bought", Held(3, 1, false), true, false},
        {"rewarded", Held(3, 1, false, true), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The page is made straight from its template, without the popup, so each case starts with
        // fresh cells. The record goes to the player info as well as to SetData so that both
        // sources agree.
        auto* go = dwtest::InstantiateRegisteredTemplate(ZuUIL_EventPopup::FIRST_INAPP_TEMPLATE);
        auto* page = go->GetComponent<ZuUIL_EventPopup_FirstInapp>();
        ZuPlayerInfo::Get().p_attendanceEventRecords = std::vector{c.record};
        page->SetData(c.record);
        ASSERT_EQ(page->p_itemList().size(), 3u);
        // These follow event 3's days in the table: day 1 is 2-31, so cell 0 must hold the sub
        // type 31, and cells 1 and 2 hold 33 and 34.
        const std::string characters[] = {"31", "33", "34"};
        for (std::size_t i = 0; i < 3; ++i) {
            auto* cell = page->p_itemList()[i].Get();
            ASSERT_TRUE(cell->p_goods());
            EXPECT_EQ(cell->p_goods()->subType(), characters[i]);
            EXPECT_EQ(cell->p_getBtn()->ActiveSelf(), c.claim);
            EXPECT_EQ(cell->p_dimmedBtn()->ActiveSelf(), !c.claim);
        }
        EXPECT_EQ(page->p_endObj()->ActiveSelf(), c.cleared);
    }
}

TEST_F(EventPopupTest, ClaimingACharacterAnnouncesItReloadsTheCharactersAndRefillsThePage) {
    Hold({Held(3, 1, false)});
    ZuUIL_EventPopup* popup = Open();
    auto* page = dynamic_cast<ZuUIL_EventPopup_FirstInapp*>(popup->GetPart(3));
    ASSERT_NE(page, nullptr);
    // Item names count from 0, so Item_1 is the second cell and must claim character 33, which is
    // the number expected at the end of the request path.
    dwtest::TapWidget(page, "Item_1/Btn_Get");
    // The reward popup and the character reload are separate results of the claim, so the wait
    // covers both before anything is checked.
    ASSERT_TRUE(StepUntil([&] { return RewardShown() && Received("/characters") > 0; }));
    EXPECT_EQ(Received("/users/firstInAppEvent/33"), 1);
    EXPECT_EQ(Reward()->p_info().description, "SB_FP_008");
    EXPECT_TRUE(ZuPlayerInfo::Get().p_attendanceEventRecords->front().rewarded);
    EXPECT_FALSE(page->p_endObj()->ActiveSelf()) << "refilled only once the popup is dismissed";
    Dismiss();
    EXPECT_TRUE(page->p_endObj()->ActiveSelf());
    EXPECT_TRUE(page->p_itemList()[0]->p_dimmedBtn()->ActiveSelf());
}

TEST_F(EventPopupTest, ACellsDetailClosesThePopupAndSelectsItsCharacterOnTheDetailScreen) {
    std::vector<std::int32_t> selected;
    // The lambda refers to the local vector, so a hook left in place after the test would write to
    // an object that is gone.
    dw::LobbyHooks::Get().characterDetailPartNormalSelectCharacter = [&](std::int32_t c) { selected.push_back(c); };
    // A count of 0 means nothing was bought, so this also shows that the detail button works while
    // the claim is dimmed.
    Hold({Held(3, 0, false)});
    ZuUIL_EventPopup* popup = Open();
    auto* page = dynamic_cast<ZuUIL_EventPopup_FirstInapp*>(popup->GetPart(3));
    ASSERT_NE(page, nullptr);
    dwtest::TapWidget(page, "Item_2/Btn_Detail");
    EXPECT_EQ(selected, (std::vector<std::int32_t>{34}));
    EXPECT_TRUE(popup->p_isClosing());
    dw::LobbyHooks::Get().characterDetailPartNormalSelectCharacter = nullptr;
}

// A refused claim and a reply without its record: the first changes nothing,
// the second announces the grant but keeps the held record.
TEST_F(EventPopupTest, AClaimRefusedOrAnsweredWithoutItsRecordKeepsTheHeldRecord) {
    Hold({Held(3, 1, false)});
    ZuUIL_EventPopup* popup = Open();
    auto* page = dynamic_cast<ZuUIL_EventPopup_FirstInapp*>(popup->GetPart(3));
    // Only the server's record drops to a count of 0. The page still holds a count of 1 and offers
    // the claim, which is how the tap reaches the server and is refused.
    dwtest::DevControl(*server, "/_dev/attendance/state",
                       R"({"userNum": )" + std::to_string(userNum) +
                           R"(, "countedToday": true, "records": [{"eid": 3, "cnt": 0, "ed": 1893456000000}]})");
    dwtest::TapWidget(page, "Item_0/Btn_Get");
    // A popup that must not appear cannot be waited for, so the test waits for the request and the
    // overlay, then gives a wrong popup five more frames to show itself.
    ASSERT_TRUE(StepUntil([&] { return Received("/users/firstInAppEvent/31") == 1 && !loading->shown; }));
    Frames(5);
    EXPECT_FALSE(RewardShown());
    EXPECT_FALSE(ZuPlayerInfo::Get().p_attendanceEventRecords->front().rewarded);

    // Puts both sides back to bought and unclaimed, so the next claim is granted and only its
    // reply lacks the record.
    Hold({Held(3, 1, false)});
    dwtest::DevControl(*server, "/_dev/attendance/bare", R"({"path": "/users/firstInAppEvent"})");
    dwtest::TapWidget(page, "Item_2/Btn_Get");
    ASSERT_TRUE(StepUntil([&] { return RewardShown(); }));
    EXPECT_EQ(Reward()->p_info().description, "SB_FP_006");
    EXPECT_FALSE(ZuPlayerInfo::Get().p_attendanceEventRecords->front().rewarded);
    Dismiss();
    // Dismissing refills the page from the held record, which still says unrewarded, so the end
    // object stays hidden even though the grant was announced.
    EXPECT_FALSE(page->p_endObj()->ActiveSelf());
    dwtest::DevControl(*server, "/_dev/attendance/bare", R"({"path": ""})");
}

// ---------------------------------------------------------------- the gem page

// The server runs an access-code and an accumulation event: the page shows
// whichever list came first and keeps it.
TEST_F(EventPopupTest, TheGemPageShowsTheFirstListThatAnswers) {
    // The gem lists name quests by id, so this test loads the real quest table from the content
    // files in addition to the shared attendance table. GameDB::Clear in TearDown drops both.
    const pf::JsonValue table = pf::JsonValue::Parse(dwtest::ReadContentFile("metaData/quest.json"));
    GameDB::set_quest(std::make_shared<QuestDB>(pf::FromJsonValue<QuestDB::Model>(table)));
    ZuLobbyQuestManager::Instance().Refresh(
        std::vector<QuestProgress>{GemGoal(1, 1, QuestRenewalType::GEM_ACCESSCODE_EVENT)});
    // With no attendance records the gem goal alone must give the popup its tab, under key 4.
    Hold({});
    ZuUIL_EventPopup* popup = Open(ZuUIL_EventPopup::PopupInfo{PopupEventId::SEASON_VOTE});
    auto* page = dynamic_cast<ZuUIL_EventPopup_UseGem*>(popup->GetPart(4));
    ASSERT_NE(page, nullptr);
    // The first reply hides the overlay, and the server has all three
    // requests before the client has read every reply: the page's own kind
    // says that a list was shown.
    ASSERT_TRUE(StepUntil([&] {
        return Received("/quest/gemEvent") && Received("/quest/voteEvent") && Received("/quest/gemAccEvent") &&
               !loading->shown && page->p_curType() != QuestRenewalType::NONE;
    }));
    const QuestRenewalType kind = page->p_curType();
    // Either kind is right, because the order of the replies is not fixed. The checks below take
    // their expected values from the kind that won: an accumulation list has the title SB_GC_001
    // and the shop button, an access-code list has SB_GA_004 and the picture instead.
    ASSERT_TRUE(kind == QuestRenewalType::GEM_ACCESSCODE_EVENT || kind == QuestRenewalType::GEM_ACCUMULATE_EVENT);
    ASSERT_FALSE(page->p_shownList().empty());
    // A list that answers later must not be mixed into the one already shown, so each goal has to
    // be of the winning kind.
    for (const auto& goal : page->p_shownList()) EXPECT_EQ(goal.renewalType, kind);
    const bool accumulate = kind == QuestRenewalType::GEM_ACCUMULATE_EVENT;
    EXPECT_EQ(page->p_title()->Text(), accumulate ? "SB_GC_001" : "SB_GA_004");
    EXPECT_EQ(page->p_goToShop()->ActiveSelf(), accumulate);
    EXPECT_EQ(page->p_texZuzed()->ActiveSelf(), !accumulate);

    // Hidden, it forgets its kind; shown again it asks again.
    popup->ChangePart(0);
    // NONE is also the state the wait above takes to mean that no list has been shown yet, so
    // hiding the page brings it back to its starting point.
    EXPECT_EQ(page->p_curType(), QuestRenewalType::NONE);
}

} // namespace
