// The event popup's calendar and board pages made from their templates and
// handed a record, offline: which days are marked at once and which wait for
// the announcement's stamp (and when it comes on the game clock), the cells
// by reward kind, leaving a page before its stamp, and the boards' slots,
// headlines and the map too long for the template.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "features/social/SocialRegistration.h"
#include "features/social/events/ZuUIL_EventPopup_Attendance.h"
#include "features/social/events/ZuUIL_EventPopup_Attendance_Item.h"
#include "features/social/events/ZuUIL_EventPopup_Attendance_Tidewatch.h"
#include "features/social/events/ZuUIL_EventPopup_UseGem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Texture.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/features_social/EventPagesTest.h"
#include "core/log/ZuFirebase.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/NamedPictures.h"
#include "ui/UiRegistration.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

namespace {

using Duskwarden::Model::AttendanceEventRecord;
using PagesItem = ZuUIL_EventPopup_Attendance_Item;
using PagesBoard = ZuUIL_EventPopup_Attendance_Tidewatch;

// attendanceCount is the day reached, and isActivatedNow says whether that day was counted at this
// entry and still waits for its stamp. The fixed expiry is what the period labels show as
// 2030.03.04.
AttendanceEventRecord PageRecord(int eventId, int count, bool countedNow) {
    AttendanceEventRecord record;
    record.eventId = eventId;
    record.attendanceCount = count;
    record.isActivatedNow = countedNow;
    record.expireDtm = pf::DateTime(2030, 3, 4, 12, 0, 0);
    return record;
}

// The log lines written while one lives.
class EventPagesLog {
public:
    // The view holds a pointer to this object, so the object must stay where it is while it
    // listens. Each line is copied into a string because the string_view may not outlive the call.
    EventPagesLog() {
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    }
    // Puts an empty view back, so that no later log line is written into a destroyed list.
    ~EventPagesLog() { ZuFirebase::SetLineView({}); }
    bool Contains(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

class EventPagesTest : public ::testing::Test {
protected:
    // Types and templates are registered before the screens are made from them. The loaded texts
    // are cleared, and the tests then expect bare keys such as AttendanceEvent/Desc/1 on the
    // labels. The attendance table comes last, but before a page reads it in Make().
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterFeaturesSocial();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        dwtest::LoadTemplateAssetsFromRegistry();
        LocalizationDB::localData.clear();
        dwtest::SetEventPopupAttendanceTable();
    }
    // Drops the tables, including one that a test has put in place of the fixture's.
    void TearDown() override { GameDB::Clear(); }

    // Makes the page and hands it the record at once, so the marks can be read without a frame. It
    // uses EXPECT because gtest's ASSERT macros need a function returning void; a missing template
    // or component therefore comes back as null, which the caller has to check.
    template <class Page>
    Page* Make(const char* templateName, const AttendanceEventRecord& record) {
        pf::SceneObject* go = dwtest::InstantiateRegisteredTemplate(templateName);
        EXPECT_NE(go, nullptr) << templateName;
        auto* page = go ? go->GetComponent<Page>() : nullptr;
        if (page) page->SetData(record);
        return page;
    }
    // Time moves in frames of 0.05 s, so the waits in the tests stay clear of the moment they
    // check: 0.2 s and then 0.3 s for a stamp due at 0.25 s.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) engine.Step(0.05f);
    }
    // Day n is at index n - 1 and the last-day cell is appended at the end, so event 1 gives seven
    // marks. The last cell is dereferenced, so this suits just calendars that have one.
    static std::vector<bool> Marks(const ZuUIL_EventPopup_Attendance& page) {
        std::vector<bool> marks;
        for (const auto& cell : page.p_listItem()) marks.push_back(cell->IsComplete());
        marks.push_back(page.p_lastItem()->IsComplete());
        return marks;
    }

    pf::Engine engine;
};

// Days before the count are marked; today (the count) at once when it was
// counted earlier, by the stamp when counted at this entry.
TEST_F(EventPagesTest, ACalendarMarksTheDaysBeforeTheCountAndTodayByHowItWasCounted) {
    // The count is 3 and was reached earlier, so days 1 to 3 are marked at once. The second page
    // has the same count reached now: days 1 and 2 are marked and index 2 waits.
    auto* earlier = Make<ZuUIL_EventPopup_Attendance>("UIL_EventPopup_Attendance", PageRecord(1, 3, false));
    ASSERT_NE(earlier, nullptr);
    ASSERT_EQ(earlier->p_listItem().size(), 6u) << "days 1 to 6 are cells, day 7 the last-day cell";
    EXPECT_EQ(Marks(*earlier), (std::vector<bool>{true, true, true, false, false, false, false}));
    EXPECT_EQ(earlier->p_lastItem()->p_Count, 7);

    auto* now = Make<ZuUIL_EventPopup_Attendance>("UIL_EventPopup_Attendance", PageRecord(1, 3, true));
    EXPECT_EQ(Marks(*now), (std::vector<bool>{true, true, false, false, false, false, false}));
    // SetData leaves today open; it is this routine, run on the page and carried on by engine
    // frames, that marks it after the given delay.
    now->StartRoutine(now->SetComplete(1, 0.25f));
    Run(0.2f);
    EXPECT_FALSE(now->p_listItem()[2]->IsComplete()) << "not before 0.25 s";
    Run(0.1f);
    EXPECT_TRUE(now->p_listItem()[2]->IsComplete());
    EXPECT_TRUE(now->p_listItem()[2]->p_tween()->Enabled()) << "the stamp's tween plays";
    EXPECT_EQ(Marks(*now), (std::vector<bool>{true, true, true, false, false, false, false}));
}

TEST_F(EventPagesTest, LeavingACalendarBeforeItsStampMarksToday) {
    auto* page = Make<ZuUIL_EventPopup_Attendance>("UIL_EventPopup_Attendance", PageRecord(1, 3, true));
    EXPECT_FALSE(page->p_listItem()[2]->IsComplete());
    // The mark is checked straight after hiding, with no frame between and no stamp routine
    // started, so hiding the page has to set it directly. Otherwise a player who leaves early
    // would see today unmarked.
    page->gameObject()->SetActive(false);
    EXPECT_TRUE(page->p_listItem()[2]->IsComplete());
}

// At the last day the large cell is today's and takes the stamp.
TEST_F(EventPagesTest, TheLastDayCellIsTodayOnceTheCountReachesIt) {
    auto* page = Make<ZuUIL_EventPopup_Attendance>("UIL_EventPopup_Attendance", PageRecord(1, 7, true));
    // With a count of 7 today is not among the six list cells, so TodayItem() has to return the
    // large cell, and the stamp follows it there.
    EXPECT_EQ(page->TodayItem(), page->p_lastItem());
    EXPECT_FALSE(page->p_lastItem()->IsComplete());
    page->StartRoutine(page->SetComplete(1, 0.25f));
    Run(0.3f);
    EXPECT_TRUE(page->p_lastItem()->IsComplete());
    EXPECT_TRUE(page->p_lastItem()->p_tween()->Enabled());
}

TEST_F(EventPagesTest, CellsDrawTheirRewardByKind) {
    dwtest::NamedPictures pictures;
    // Every resource name is reported as present, so the cells take the picture they ask for, and
    // NamedPictures lets the test read back which one that was.
    dwtest::CoreRoles().Resources().isExistResource = [](const std::string&) { return true; };
    // The cells are read by day less one: index 0 is day 1's asset, 3 is day 4's furniture, 4 is
    // day 5's character and 5 is day 6's ticket. A cell uses either its sprite or its texture and
    // hides the other.
    auto* page = Make<ZuUIL_EventPopup_Attendance>("UIL_EventPopup_Attendance", PageRecord(1, 1, false));
    const auto& cells = page->p_listItem();
    // An asset: the day's title, the amount, a sprite.
    EXPECT_EQ(cells[0]->p_title()->Text(), "1회차");
    EXPECT_FALSE(cells[0]->p_bottomDesc()->Text().empty());
    EXPECT_TRUE(cells[0]->p_sprite()->gameObject()->ActiveSelf());
    EXPECT_FALSE(cells[0]->p_texture()->gameObject()->ActiveSelf());
    // A character: its event picture as a texture.
    EXPECT_EQ(cells[4]->p_title()->Text(), "5회차");
    EXPECT_TRUE(cells[4]->p_texture()->gameObject()->ActiveSelf());
    EXPECT_FALSE(cells[4]->p_sprite()->gameObject()->ActiveSelf());
    // A ticket: the day's title, its count and its sprite.
    EXPECT_EQ(cells[5]->p_title()->Text(), "6회차");
    EXPECT_FALSE(cells[5]->p_bottomDesc()->Text().empty());
    EXPECT_TRUE(cells[5]->p_sprite()->gameObject()->ActiveSelf());
    EXPECT_EQ(cells[5]->p_sprite()->SpriteName(), "Lobby_Shop_Icon_Confidencesyringe");
    // A furniture day keeps the template's empty texts.
    EXPECT_EQ(cells[3]->p_title()->Text(), "");
    EXPECT_EQ(cells[3]->p_bottomDesc()->Text(), "");
    // The last day's skin: the full-body picture at 522 x 522 on its backdrop.
    PagesItem* last = page->p_lastItem();
    EXPECT_EQ(last->p_title()->Text(), "7회차 보상");
    EXPECT_EQ(dwtest::NamedPictures::NameOf(last->p_texture()->MainTexture()), "CharFull_00101");
    EXPECT_EQ(last->p_texture()->Width(), PagesItem::MAX_SIZE);
    EXPECT_EQ(last->p_texture()->Height(), PagesItem::MAX_SIZE);
    EXPECT_TRUE(last->p_backMark()->ActiveSelf());

    // A lantern on the last day: its picture without the backdrop.
    auto* lantern = Make<ZuUIL_EventPopup_Attendance>("UIL_EventPopup_Attendance", PageRecord(2, 1, false));
    EXPECT_TRUE(lantern->p_lastItem()->p_texture()->gameObject()->ActiveSelf());
    EXPECT_FALSE(lantern->p_lastItem()->p_backMark()->ActiveSelf());

    EXPECT_EQ(page->p_period()->Text(), "만료일 : 2030.03.04");
    EXPECT_EQ(page->p_desc()->Text(), "AttendanceEvent/Desc/1");
    EXPECT_TRUE(page->p_resetTimer()->IsRunning());
}

TEST_F(EventPagesTest, ACalendarWithoutItsRowStaysEmpty) {
    EventPagesLog log;
    // A count of 0 is accepted too: the page is made although no day has been reached.
    auto* page = Make<ZuUIL_EventPopup_Attendance>("UIL_EventPopup_Attendance", PageRecord(2, 0, false));
    ASSERT_NE(page, nullptr);
    // Event 9 has no row in the table. The page is still created, but it has no cells and no item
    // for today, and it logs the reason instead of failing.
    auto* missing = Make<ZuUIL_EventPopup_Attendance>("UIL_EventPopup_Attendance", PageRecord(9, 1, true));
    EXPECT_TRUE(missing->p_listItem().empty());
    EXPECT_EQ(missing->TodayItem(), nullptr);
    EXPECT_TRUE(log.Contains("[EventAttendanceTypeA.Init] attendanceEvent is null"));
}

// The repeat calendar has no last-day cell and keeps its description.
TEST_F(EventPagesTest, TheRepeatCalendarMakesEveryDayACellAndStampsToday) {
    auto* page =
        Make<ZuUIL_EventPopup_Attendance_Repeat>("UIL_EventPopup_Attendance_Repeat", PageRecord(5, 3, true));
    // Three days give three list cells, and today at count 3 is the last of them. Marks() does not
    // fit this page, so the cells are read one by one.
    ASSERT_EQ(page->p_items().size(), 3u);
    EXPECT_TRUE(page->p_items()[0]->IsComplete());
    EXPECT_TRUE(page->p_items()[1]->IsComplete());
    EXPECT_FALSE(page->p_items()[2]->IsComplete()) << "counted now: the stamp marks it";
    EXPECT_EQ(page->p_desc()->Text(), "");
    page->StartRoutine(page->SetComplete(1, 0.25f));
    Run(0.3f);
    EXPECT_TRUE(page->p_items()[2]->IsComplete());

    // The count of 2 was reached earlier, so day 2 is marked without a stamp and day 3 stays open.
    auto* earlier =
        Make<ZuUIL_EventPopup_Attendance_Repeat>("UIL_EventPopup_Attendance_Repeat", PageRecord(5, 2, false));
    EXPECT_TRUE(earlier->p_items()[1]->IsComplete());
    EXPECT_FALSE(earlier->p_items()[2]->IsComplete());
}

// ---------------------------------------------------------------- the boards

TEST_F(EventPagesTest, ABoardStampsEarlierDaysAndTodayAfterTheAnnouncement) {
    dwtest::NamedPictures pictures;
    // The announcer has no thumbnail picture.
    auto named = dwtest::CoreRoles().Resources().loadTexture2D;
    // The old loader is captured by value before it is replaced; calling the role's loader from
    // inside would call this lambda again without end. Names that begin with the thumbnail prefix
    // get null, and the rest go to the named pictures.
    dwtest::CoreRoles().Resources().loadTexture2D = [named](const std::string& name, bool preload) -> pf::Texture2D* {
        return name.rfind("GoodsTex_Thum_", 0) == 0 ? nullptr : named(name, preload);
    };
    auto* board = Make<PagesBoard>("UIL_EventPopup_Tidewatch_Attendance", PageRecord(100, 2, true));
    ASSERT_NE(board, nullptr);
    // Taken by reference, since GetCurrentReward() is compared by address below; a copied list
    // would have other addresses.
    auto& slots = board->p_rewards();
    ASSERT_GE(slots.size(), 3u);
    EXPECT_TRUE(slots[0].IsReceived());
    EXPECT_FALSE(slots[1].IsReceived());
    EXPECT_FALSE(slots[2].IsReceived());
    EXPECT_EQ(board->GetCurrentReward(), &slots[1]);
    // Without arguments the board's stamp comes after 0.2 s, so the checks at 0.15 s and 0.25 s
    // lie on either side of it.
    board->StartRoutine(board->SetComplete());
    Run(0.15f);
    EXPECT_FALSE(slots[1].IsReceived()) << "not before 0.2 s";
    Run(0.1f);
    EXPECT_TRUE(slots[1].IsReceived());
    EXPECT_TRUE(slots[1].twScale->Enabled());
    EXPECT_FALSE(slots[2].IsReceived());

    // The announcer without a thumbnail: the "rainbow" texture at height 75.
    EXPECT_EQ(dwtest::NamedPictures::NameOf(slots[0].textureIcon->MainTexture()), "rainbow");
    EXPECT_EQ(slots[0].textureIcon->Height(), PagesBoard::ANNOUNCE_ICON_HEIGHT);
    EXPECT_FALSE(slots[0].spriteIcon->gameObject()->ActiveSelf());
    EXPECT_TRUE(slots[1].spriteIcon->gameObject()->ActiveSelf());
    EXPECT_EQ(slots[1].spriteIcon->Height(), PagesBoard::SPRITE_ICON_HEIGHT);
    EXPECT_EQ(slots[1].labelAttendanceDay->Text(), "2회차");
    EXPECT_EQ(board->p_firstRewardTitle()->Text(), "1회차 보상");
    EXPECT_EQ(board->p_firstRewardName()->Text(), PagesBoard::ANNIVERSARY_PRIZE_KEY);
    EXPECT_EQ(board->p_title()->Text(), "AttendanceEvent/Name/100");
    EXPECT_EQ(board->p_period()->Text(), "만료일 : 2030.03.04");
}

TEST_F(EventPagesTest, ClosingStampsTodayEvenBeforeTheStampRan) {
    auto* board = Make<PagesBoard>("UIL_EventPopup_Tidewatch_Attendance", PageRecord(100, 3, true));
    EXPECT_FALSE(board->p_rewards()[2].IsReceived());
    // No stamp routine was started and no frame runs before the check, so Close() itself has to
    // mark today.
    board->Close();
    EXPECT_TRUE(board->p_rewards()[2].IsReceived());
}

// Event 101's eight days do not fit the template's seven slots: the slots
// it has are filled, the day without one is logged, and the board's labels
// and today's stamp stay as the template had them.
TEST_F(EventPagesTest, AMapLongerThanTheSlotsFillsWhatFitsAndStops) {
    EventPagesLog log;
    auto* board = Make<PagesBoard>("UIL_EventPopup_SkinReward_Attendance", PageRecord(101, 1, false));
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->p_rewards().size(), 7u);
    EXPECT_EQ(board->p_rewards()[6].p_Day, 7);
    EXPECT_TRUE(log.Contains("no slot for day 8"));
    EXPECT_EQ(board->p_firstRewardName()->Text(), "") << "the headline is not reached";
    // Day 1 was counted earlier and would be marked at once on a board that was filled to the end.
    // It stays open because filling stopped at day 8, before that step.
    EXPECT_FALSE(board->p_rewards()[0].IsReceived());
}

TEST_F(EventPagesTest, EachBoardNamesItsOwnFirstPrize) {
    // A fitting map for 101: the same skin first, three days.
    GameDB::set_attendanceEvent(std::make_shared<AttendanceEventDB>(pf::FromJson<AttendanceEventDB::Model>(
        R"({"attendanceEvent": [{"eid": 101, "rwd": {"1": {"c": "4-03309", "a": 1}, "2": {"c": "1-GOLD", "a": 1}}}]})")));
    // The new map has two days and fits the slots, so this time filling reaches the headline and
    // today's mark. Board 101 names the skin prize, where board 100 names the anniversary prize.
    auto* board = Make<PagesBoard>("UIL_EventPopup_SkinReward_Attendance", PageRecord(101, 1, false));
    EXPECT_EQ(board->p_firstRewardName()->Text(), PagesBoard::SKIN_PRIZE_KEY);
    EXPECT_TRUE(board->p_rewards()[0].IsReceived()) << "today, counted earlier";
}

// ---------------------------------------------------------------- the gem page

using PagesGemGoal = Duskwarden::Model::QuestProgress;
using PagesGemKind = Duskwarden::Model::QuestRenewalType;

// The expiry is counted from the current time when the goal is made: the default is one day ahead,
// and a negative number gives a goal that has already expired.
PagesGemGoal PageGoal(int questId, bool cleared, bool rewarded, double expiresInSeconds = 86400) {
    PagesGemGoal goal;
    goal.questId = questId;
    goal.cleared = cleared;
    goal.rewarded = rewarded;
    goal.renewalType = PagesGemKind::GEM_ACCUMULATE_EVENT;
    goal.expireDtm = pf::DateTime::Now().AddSeconds(expiresInSeconds);
    return goal;
}

TEST_F(EventPagesTest, GemGoalsSortClaimableInProgressRewardedExpiredThenById) {
    // Goals 9 and 2 can be claimed, 3 and 1 are in progress, 4 is rewarded and 5 has expired. Goal
    // 5 is cleared and rewarded as well, so its place at the end shows that expiry outweighs both.
    std::vector<PagesGemGoal> goals = {PageGoal(5, true, true, -10), PageGoal(4, true, true), PageGoal(3, false, false),
                                  PageGoal(9, true, false),     PageGoal(2, true, false), PageGoal(1, false, false)};
    // std::sort needs a strict ordering from the comparison: it must return false for equal goals.
    // Within a state the id decides, which gives 2 before 9 and 1 before 3.
    std::sort(goals.begin(), goals.end(), &ZuUIL_EventPopup_UseGem::ProgressCompare);
    std::vector<int> ids;
    for (const auto& goal : goals) ids.push_back(goal.questId);
    EXPECT_EQ(ids, (std::vector<int>{2, 9, 1, 3, 4, 5}));
}

// The first kind to arrive stays until the page is hidden.
TEST_F(EventPagesTest, TheGemPageKeepsTheFirstKindItWasGiven) {
    pf::SceneObject* go = dwtest::InstantiateRegisteredTemplate("UIL_EventPopup_UseGem");
    auto* page = go->GetComponent<ZuUIL_EventPopup_UseGem>();
    PagesGemGoal vote = PageGoal(7, false, false);
    vote.renewalType = PagesGemKind::VOTE_SPEND_EVENT;
    page->UpdateData(PagesGemKind::VOTE_SPEND_EVENT, {vote});
    // The second update is of another kind and is dropped whole: the list keeps goal 7 and does
    // not take goal 8, and the vote's texts stay.
    page->UpdateData(PagesGemKind::GEM_ACCUMULATE_EVENT, {PageGoal(8, true, false)});
    EXPECT_EQ(page->p_curType(), PagesGemKind::VOTE_SPEND_EVENT);
    ASSERT_EQ(page->p_shownList().size(), 1u);
    EXPECT_EQ(page->p_shownList()[0].questId, 7);
    EXPECT_EQ(page->p_title()->Text(), "SB_VU_001");
    EXPECT_EQ(page->p_time()->Text(), "SB_VU_003");
    EXPECT_FALSE(page->p_goToShop()->ActiveSelf());
    // Hiding sets the kind back to NONE, which lets the next opening accept whichever kind arrives
    // first.
    go->SetActive(false);
    EXPECT_EQ(page->p_curType(), PagesGemKind::NONE);
}

TEST_F(EventPagesTest, AGemGoalsButtonFollowsItsState) {
    const struct {
        const char* name;
        PagesGemGoal goal;
        const char* label;
        bool confirm, clear;
    } cases[] = {
        {"claimable", PageGoal(1, true, false), "획득", true, false},
        {"in progress", PageGoal(1, false, false), "QUEST_BTN_CONDITION_01", false, false},
        {"rewarded", PageGoal(1, true, true), "완료", false, true},
        {"cleared but expired", PageGoal(1, true, false, -5), "만료", false, false},
    };
    pf::SceneObject* go = dwtest::InstantiateRegisteredTemplate(ZuUIL_EventPopup_UseGem::ITEM_TEMPLATE);
    auto* item = go->GetComponent<ZuUIL_EventPopup_UseGem_Item>();
    // One item serves all the cases in turn, as a reused list row would, so each SetData must also
    // undo the last state. The clear mark switched on for the rewarded goal has to go off again
    // for the expired one.
    item->Init();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The expired case is cleared and not rewarded, just like the claimable one; its expiry
        // five seconds ago alone takes the confirm mark away and changes the label.
        item->SetData(std::any(c.goal));
        EXPECT_EQ(item->p_buttonLabel()->Text(), c.label);
        EXPECT_EQ(item->p_confirm()->ActiveSelf(), c.confirm);
        EXPECT_EQ(item->p_clear()->ActiveSelf(), c.clear);
    }
    // Data of a wrong type must not throw, and it must empty the stored goal; otherwise the row
    // would go on holding the goal set before it.
    item->SetData(std::any(std::string("not a goal")));
    EXPECT_FALSE(item->p_info());
}

} // namespace
