// The quest screen's pages through the UI manager in the lobby scene, against
// the development server's quests with the pages sample (content/quest/
// pages.json): the weekly award track by the rewarded count, a claimed award,
// an award the table lacks; the daily page with no quests; the growth cards
// by league, the detail view's walk, redraw after a claim, back key and help
// popup; the help popup's two sections; the pass page's order, episode view,
// bonus line and the paid quest a free player presses.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/records/LeagueRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "data/tables/QuestDB.h"
#include "features/social/SocialRegistration.h"
#include "features/social/ZuLobbyQuestManager.h"
#include "features/social/popups/ZuUIL_Quest_Help_Popup.h"
#include "features/social/popups/ZuUIL_RewardPopup.h"
#include "features/social/quests/ZuUIL_Quest.h"
#include "features/social/quests/ZuUIL_QuestPart_Growth.h"
#include "features/social/quests/ZuUIL_QuestPart_Zovuza.h"
#include "features/social/quests/ZuUIL_QuestParts.h"
#include "features/social/quests/ZuUIL_Quest_Item.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/features_social/SocialScreenTest.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUISlider.h"

namespace {

using Duskwarden::Model::League;
using Duskwarden::Model::LeagueExtension;
using Duskwarden::Model::LeagueTypeDetail;
using Duskwarden::Model::QuestProgress;
using R = Duskwarden::Model::QuestRenewalType;
using Part = ZuE_UI_PART;

// One component plays both roles: as the lobby's global UI it hands itself out as the matching UI,
// and there it reports that no match is being waited for.
class PagesMatching : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILobbyGlobalUI, public dw::IMatchingUI {
public:
    dw::IMatchingUI* p_matchingUI() override { return this; }
    bool IsWaiting(bool) override { return false; }
    void CancelMatch() override {}
};

// The progress id names the player's record and the quest id its table row, so several records may
// share one quest id. The expiry is set a day (86400 seconds) from now, so the records don't run
// out as the tests age.
QuestProgress PageRecord(std::int64_t progressId, int questId, R renewal, bool cleared, bool rewarded) {
    QuestProgress q;
    q.questProgressId = progressId;
    q.questId = questId;
    q.renewalType = renewal;
    q.cleared = cleared;
    q.rewarded = rewarded;
    q.expireDtm = pf::DateTime::Now().AddSeconds(86400);
    return q;
}

// A null object counts as not shown, so EXPECT_FALSE also passes for an object the screen doesn't
// have, while EXPECT_TRUE fails for it.
bool PageShown(pf::SceneObject* object) { return object && object->ActiveSelf(); }

// Gives quest ids, not progress ids, in list order, so comparing the result checks the sorting
// too.
std::vector<int> PageIds(const std::vector<QuestProgress>& list) {
    std::vector<int> ids;
    for (const QuestProgress& q : list) ids.push_back(q.questId);
    return ids;
}

// Builds a new table on each call, without the rows whose ids are in leftOut. With {1002} the
// server still sends that award but the client has no row for it.
std::shared_ptr<QuestDB> SampleQuestTable(const std::vector<int>& leftOut = {}) {
    pf::JsonValue table = pf::JsonValue::Parse(dwtest::ReadContentFile("metaData/quest.json"));
    auto model = pf::FromJsonValue<QuestDB::Model>(table);
    std::erase_if(model.questData, [&](const QuestData& row) {
        return std::find(leftOut.begin(), leftOut.end(), row.questId) != leftOut.end();
    });
    return std::make_shared<QuestDB>(std::move(model));
}

// The league rows of the shipped "LeagueTypeData.xml" as the league table.
class QuestPagesTest : public dwtest::SocialScreenTest {
protected:
    void SetUp() override {
        SocialScreenTest::SetUp();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI,
                                                 global->AddComponent<PagesMatching>());
        // With no texts loaded, labels show their raw keys, such as "QUEST_TITLE_02". The tests
        // compare against those keys and add a text only where they need to see its arguments.
        LocalizationDB::localData.clear();
        GameDB::set_quest(SampleQuestTable());
        ASSERT_TRUE(UseShippedLeagueTable());
        SignInFreshUser();
        // The body needs userNum, so this follows the sign-in, and the sample must be set before
        // Open() makes its fetch.
        dwtest::DevControl(*server, "/_dev/quest/state",
                           R"({"userNum": )" + std::to_string(userNum) + R"(, "sample": "pages.json"})");
    }
    void TearDown() override {
        // Texts and tables are static and would otherwise carry over into the next test.
        LocalizationDB::localData.clear();
        GameDB::Clear();
        RestSessionTest::TearDown();
    }

    ZuUIL_Quest* Open(Part part) {
        // Counted before the scene change, so that an earlier fetch in the same test can't satisfy
        // the wait below.
        const int fetched = Received("/quest/all");
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Quest, part);
        ZuUIL_Quest* screen = ZuUIManager::Instance().p_quest();
        EXPECT_TRUE(screen);
        // Both conditions are needed: the overlay is also down before the request goes out, and
        // the request reaches the server before its reply has been handled.
        EXPECT_TRUE(StepUntil([&] { return Received("/quest/all") > fetched && !loading->shown; }));
        // The pass progress comes without the overlay, and may come last.
        EXPECT_TRUE(StepUntilAnswered());
        Settle();
        return screen;
    }
    // Three frames of 1/60 second, 0.05 seconds in all, for work that is done a frame or more
    // after the reply.
    void Settle() {
        for (int i = 0; i < 3; ++i) engine.Step(1.f / 60.f);
    }
    // Waits for a claim's reply and the redraw it brings.
    void WaitForClaim(const std::string& path, int before) {
        // The caller passes the number of requests seen on this path before the press, 0 for a
        // first claim. A failed ASSERT here leaves only this helper, so the test itself goes on.
        ASSERT_TRUE(StepUntil([&] { return Received(path) > before && !loading->shown; }));
        Settle();
    }
    // A missing view and a view without a list both give an empty vector. The pointers are those
    // of the live cells, so they should be fetched again after a redraw.
    template <class T>
    static std::vector<T*> Items(ZuUIScrollView* view) {
        std::vector<T*> items;
        if (view)
            if (auto list = view->GetItemList<T>(true)) items = *list;
        return items;
    }
    // Searches by progress id, since quest ids can repeat within a list. Cells without a record
    // are passed over, and null means that no cell shows this one.
    template <class T>
    static T* ItemOf(ZuUIScrollView* view, std::int64_t progressId) {
        for (T* item : Items<T>(view))
            if (item->p_questProgress() && item->p_questProgress()->questProgressId == progressId) return item;
        return nullptr;
    }

};

// ---------------------------------------------------------------- weekly and daily

TEST_F(QuestPagesTest, TheAwardTrackUnlocksByTheRewardedWeeklyCountAndItsBarStopsFull) {
    ZuUIL_Quest* screen = Open(Part::L_Quest_Weekly);
    ZuUIL_QuestPart_Weekly* page = screen->p_partWeekly();
    ASSERT_EQ(page->p_awardItemList().size(), 3u);
    // (rewarded weekly quests, claimable awards 1001 1002 1003, bar); counts 3, 6, 9.
    const std::vector<std::tuple<int, std::vector<bool>, float>> cases = {
        {2, {false, false, false}, 2.f / 9.f}, {3, {true, false, false}, 3.f / 9.f},
        {4, {true, false, false}, 4.f / 9.f},  {6, {true, true, false}, 6.f / 9.f},
        {9, {true, true, true}, 1.f},          {10, {true, true, true}, 1.f},
    };
    // The bar is the rewarded count over the last award's 9, capped at 1: four give 4/9, and ten
    // would give 10/9 but stop at 1. An award unlocks once the count reaches its own number, so
    // six rewarded quests open the awards at 3 and 6 but not the one at 9.
    for (const auto& [rewarded, claimable, bar] : cases) {
        SCOPED_TRACE(rewarded);
        std::vector<QuestProgress> list;
        // All of these are quest 103 under different progress ids, because the track counts
        // records and not distinct quests.
        for (int i = 0; i < rewarded; ++i) list.push_back(PageRecord(100 + i, 103, R::WEEKLY, true, true));
        // An unfinished quest that must not move the bar. It is also the extra one in the size
        // check of the shown list, rewarded + 1.
        list.push_back(PageRecord(90, 105, R::WEEKLY, false, false));
        // The awards go in out of order to show that the page sorts them by id before it fills the
        // slots. Their cleared flag stays false, so a receive button that shows comes from the
        // count alone.
        for (int id : {1003, 1001, 1002}) list.push_back(PageRecord(id, id, R::WEEKLY, false, false));
        page->SetData(list);
        EXPECT_EQ(PageIds(page->p_awardQuestProgressList()), (std::vector<int>{1001, 1002, 1003}));
        for (std::size_t i = 0; i < 3; ++i) {
            ZuUIL_QuestWeekly_Award_Item* slot = page->p_awardItemList()[i].Get();
            EXPECT_EQ(slot->p_questProgress()->questId, static_cast<int>(1001 + i));
            EXPECT_EQ(PageShown(slot->p_receiveBtn()), claimable[i]) << i;
            EXPECT_FALSE(PageShown(slot->p_clearObj()));
        }
        EXPECT_NEAR(page->p_progressSlider()->Value(), bar, 1e-6);
        EXPECT_EQ(screen->p_shownList().size(), static_cast<std::size_t>(rewarded + 1)) << "no award in the list";
        // The flag follows records that are cleared but not yet rewarded. There are none in this
        // list, so it stays off even where the count has opened an award.
        EXPECT_FALSE(ZuLobbyQuestManager::Instance().p_WeeklyQuestClear) << "nothing cleared by the server's flag";
    }
    // The server's cleared award lights the weekly dot though the list leaves it out.
    std::vector<QuestProgress> list = {PageRecord(1, 103, R::WEEKLY, true, true),
                                       PageRecord(2, 1001, R::WEEKLY, true, false)};
    page->SetData(list);
    EXPECT_TRUE(ZuLobbyQuestManager::Instance().p_WeeklyQuestClear);
    EXPECT_EQ(PageIds(screen->p_shownList()), (std::vector<int>{103}));
}

TEST_F(QuestPagesTest, AnAwardIsClaimedFromItsSlotAndThenShowsItsClearMark) {
    ZuUIL_Quest* screen = Open(Part::L_Quest_Weekly);
    ZuUIL_QuestPart_Weekly* page = screen->p_partWeekly();
    ZuUIL_QuestWeekly_Award_Item* first = page->p_awardItemList()[0].Get();
    ASSERT_TRUE(PageShown(first->p_receiveBtn())) << "four weekly quests rewarded, the first award takes three";
    EXPECT_EQ(first->p_awardCountLabel()->Text(), "10");
    EXPECT_NEAR(page->p_progressSlider()->Value(), 4.f / 9.f, 1e-6);
    // The handler is called directly, past the hidden button, to show that it makes its own check.
    // The second award needs six rewarded quests and the sample has four.
    page->p_awardItemList()[1]->OnClick_Btn_Receive();
    EXPECT_EQ(Received("/quest/clear/8112"), 0) << "an award not yet reached sends nothing";
    first->OnClick_Btn_Receive();
    WaitForClaim("/quest/clear/8111", 0);
    // The same slot pointer can be read after the redraw, because the page refills its award slots
    // in place.
    EXPECT_TRUE(PageShown(first->p_clearObj()));
    EXPECT_FALSE(PageShown(first->p_receiveBtn()));
}

TEST_F(QuestPagesTest, AnAwardTheTableLacksHidesOnlyItsSlotAndAListWithoutAwardsLeavesTheSlots) {
    // The table is swapped before the screen opens, so the page's first draw already lacks the row
    // of 1002.
    GameDB::set_quest(SampleQuestTable({1002}));
    ZuUIL_Quest* screen = Open(Part::L_Quest_Weekly);
    ZuUIL_QuestPart_Weekly* page = screen->p_partWeekly();
    const auto& slots = page->p_awardItemList();
    EXPECT_TRUE(slots[0]->gameObject()->ActiveSelf());
    EXPECT_FALSE(slots[1]->gameObject()->ActiveSelf());
    EXPECT_TRUE(slots[2]->gameObject()->ActiveSelf());
    // The bar still runs to 9, the count of the last award, so losing the middle one doesn't
    // change 4/9.
    EXPECT_NEAR(page->p_progressSlider()->Value(), 4.f / 9.f, 1e-6);

    // Neither record is an award, so only the list part is redrawn. Quest 104 comes first because
    // its reward can be claimed, while 103 is still in progress.
    page->SetData({PageRecord(1, 103, R::WEEKLY, false, false), PageRecord(2, 104, R::WEEKLY, true, false)});
    EXPECT_EQ(PageIds(screen->p_shownList()), (std::vector<int>{104, 103})) << "the list is redrawn";
    EXPECT_EQ(slots[0]->p_questProgress()->questId, 1001) << "the slots keep what they showed";
    EXPECT_TRUE(PageShown(slots[0]->p_receiveBtn()));
    // No quest in the new list is rewarded, yet the bar keeps the 4/9 of the earlier draw, as it
    // is only set together with the slots.
    EXPECT_NEAR(page->p_progressSlider()->Value(), 4.f / 9.f, 1e-6);
}

TEST_F(QuestPagesTest, ADailyPageWithoutQuestsLeavesTheScreenAsItWas) {
    // The weekly page is opened first, so there is a title and a list on screen that an empty
    // daily page could wrongly overwrite.
    ZuUIL_Quest* screen = Open(Part::L_Quest_Weekly);
    const std::vector<int> weekly = PageIds(screen->p_shownList());
    ASSERT_FALSE(weekly.empty());
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Quest, Part::L_Quest_Daily);
    Settle();
    EXPECT_TRUE(screen->p_partDaily()->p_questProgressList().empty());
    // This is still the weekly page's title, shown as its raw key.
    EXPECT_EQ(screen->p_titleLabel()->Text(), "QUEST_TITLE_02");
    EXPECT_EQ(PageIds(screen->p_shownList()), weekly);
}

// ---------------------------------------------------------------- growth

TEST_F(QuestPagesTest, TheGrowthCardsGroupTheQuestsByLeague) {
    // Capturing starts before the screen opens, so the log covers the first draw of the cards. Two
    // leagues have no quests, and dividing 0 by 0 for their bars would give a value that is not a
    // number.
    const dw::test::LogLines log;
    ZuUIL_Quest* screen = Open(Part::L_Quest_Growth);
    ZuUIL_QuestPart_Growth* page = screen->p_partGrowth();
    ASSERT_EQ(page->p_homeLeagueGrowthItemList().size(), 6u);
    ASSERT_NE(page->p_homeLeagueScrollView(), nullptr) << "the cards scroll in the home view";
    EXPECT_NE(page->p_detailQuestScrollView(), nullptr);
    EXPECT_TRUE(page->p_isShowingHomeView());
    EXPECT_TRUE(PageShown(page->p_homeObj()));
    EXPECT_FALSE(PageShown(page->p_detailObj()));
    // (card, quest ids, cleared of total, done mark, red dot)
    const std::vector<std::tuple<int, std::vector<int>, float, bool, bool>> cases = {
        {0, {312, 311}, 1.f, false, true},  // mouse: one rewarded, one claimable
        {1, {321}, 0.f, false, false},      // rabbit: in progress
        {2, {331}, 1.f, false, true},       // horse: claimable
        {3, {}, 0.f, false, false},         // buffalo: no quests, no done mark
        {4, {351}, 1.f, true, false},       // elephant: all rewarded
        {5, {}, 0.f, false, false},         // fox
    };
    // The bar counts cleared quests, while the done mark needs all of them rewarded. The mouse
    // card has both of its quests cleared, so its bar is 2/2 = 1, but one reward is still open: it
    // gets the red dot and no done mark. The elephant card has nothing left to claim, so it gets
    // the mark and no dot.
    for (const auto& [index, ids, fill, done, dot] : cases) {
        SCOPED_TRACE(index);
        ZuUIL_QuestGrowth_Item* card = page->p_homeLeagueGrowthItemList()[index].Get();
        ASSERT_TRUE(card->p_itemInfo());
        // The league numbers start at 1 with the mouse, so card 0 holds league 1 and card 5 the
        // fox, league 6.
        EXPECT_EQ(static_cast<int>(card->p_itemInfo()->league), index + 1);
        EXPECT_EQ(PageIds(*card->p_itemInfo()->questProgresses), ids);
        EXPECT_FLOAT_EQ(card->p_progressSlider()->Value(), fill) << "a league without quests shows an empty bar";
        EXPECT_EQ(PageShown(card->p_clearObj()), done);
        EXPECT_EQ(PageShown(card->p_redDotObj()), dot);
    }
    // LeagueOf() answers 0 for a quest that belongs to no single league. As the cards' leagues run
    // from 1 to 6, such a quest is left out of them all.
    EXPECT_EQ(ZuUIL_QuestPart_Growth::LeagueOf(PageRecord(1, 391, R::TUTORIAL, false, false)), 0)
        << "a herbivorous-wide quest is in no card";
    // Growth quests carry the TUTORIAL kind, so a claimable one on any card lights this flag.
    EXPECT_TRUE(ZuLobbyQuestManager::Instance().p_TutorialQuestClear);
    EXPECT_FALSE(log.Has("is not a number")) << "an empty league is no error";
}

TEST_F(QuestPagesTest, TheDetailViewWalksTheLeaguesAndStaysOpenOverAClaimsRedraw) {
    ZuUIL_Quest* screen = Open(Part::L_Quest_Growth);
    ZuUIL_QuestPart_Growth* page = screen->p_partGrowth();
    // Card 2 is the horse, league 3, which is where the 03 in the title key below comes from.
    page->p_homeLeagueGrowthItemList()[2]->OnClick_Btn();
    ASSERT_FALSE(page->p_isShowingHomeView());
    EXPECT_EQ(page->ShownLeague(), LeagueTypeDetail::HORSE);
    EXPECT_EQ(page->p_detailLeagueTitleLabel()->Text(), "QUEST_GROWTH_LEAGUE_03");
    EXPECT_FALSE(PageShown(screen->p_titleObj()));
    auto* cell = ItemOf<ZuUIL_Quest_Item>(page->p_detailQuestScrollView(), 8204);
    ASSERT_TRUE(cell);
    cell->ClickReceive();
    WaitForClaim("/quest/clear/8204", 0);
    EXPECT_FALSE(page->p_isShowingHomeView()) << "the claim's redraw keeps the league open";
    EXPECT_EQ(page->ShownLeague(), LeagueTypeDetail::HORSE);
    EXPECT_FALSE(PageShown(screen->p_titleObj()));
    // Looked up again because the claim's redraw fills the scroll view anew, and the earlier
    // pointer may no longer show this record.
    cell = ItemOf<ZuUIL_Quest_Item>(page->p_detailQuestScrollView(), 8204);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->p_questProgress()->rewarded);

    // (button, league after it, previous shown, next shown)
    const std::vector<std::tuple<bool, LeagueTypeDetail, bool, bool>> walk = {
        {false, LeagueTypeDetail::RABBIT, true, true},   {false, LeagueTypeDetail::MOUSE, false, true},
        {true, LeagueTypeDetail::RABBIT, true, true},    {true, LeagueTypeDetail::HORSE, true, true},
        {true, LeagueTypeDetail::BUFFALO, true, true},   {true, LeagueTypeDetail::ELEPHANT, true, true},
        {true, LeagueTypeDetail::FOX, true, false},
    };
    // Each row starts from the league the row before it ended on, so their order matters. From the
    // horse it goes two steps back to the mouse, where the previous button disappears, then five
    // steps forward to the fox, where the next button does.
    for (const auto& [next, league, prevShown, nextShown] : walk) {
        next ? page->OnClick_Btn_Next() : page->OnClick_Btn_Prev();
        EXPECT_EQ(page->ShownLeague(), league);
        EXPECT_EQ(PageShown(page->p_prevBtnObj()), prevShown) << static_cast<int>(league);
        EXPECT_EQ(PageShown(page->p_nextBtnObj()), nextShown) << static_cast<int>(league);
    }

    // The back key closes the detail view before it leaves the screen (the
    // claim's reward popup, on top, takes the first press).
    if (auto* reward = ZuUIPopupManager::Instance().p_reward()) reward->Close();
    // A second of frames lets the popup finish closing, so that the back key gets through to the
    // quest screen.
    for (int i = 0; i < 10; ++i) engine.Step(0.1f);
    ZuUIManager::Instance().OnBack();
    EXPECT_TRUE(page->p_isShowingHomeView());
    EXPECT_TRUE(PageShown(page->p_homeObj()));
    EXPECT_TRUE(PageShown(screen->p_titleObj()));
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Quest);

    // Leaving the tab with the detail view open comes back to the home view.
    page->p_homeLeagueGrowthItemList()[0]->OnClick_Btn();
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Quest, Part::L_Quest_Weekly);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Quest, Part::L_Quest_Growth);
    Settle();
    EXPECT_TRUE(page->p_isShowingHomeView());
    EXPECT_TRUE(PageShown(page->p_homeObj()));
    EXPECT_FALSE(PageShown(page->p_detailObj()));
}

TEST_F(QuestPagesTest, TheHelpButtonOpensTheLeaguesHelpAndItsSectionsShowTheStepOut) {
    ZuUIL_Quest* screen = Open(Part::L_Quest_Growth);
    ZuUIL_QuestPart_Growth* page = screen->p_partGrowth();
    // Card 1 is the rabbit, and the help button passes on the league whose detail view is open.
    page->p_homeLeagueGrowthItemList()[1]->OnClick_Btn();
    page->OnClick_Btn_Help();
    auto* popup = ZuUIPopupManager::Instance().p_questHelp();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->p_curPromotionLeagueIcons().size(), 5u);
    // Level 1 is the top of a league, so the entry section starts from RABBIT1, the last level
    // before the next league.
    EXPECT_EQ(popup->p_curEntryLeagueIcon()->p_leagueLabel()->Text(), LeagueExtension::GetLocalizationName(League::RABBIT1))
        << "opened with RABBIT";

    // Find() is dereferenced unchecked, so each league used here must have a row in the shipped
    // table.
    const auto gold = [](League league) { return std::to_string(GameDB::league()->Find(league)->p_leagueUpBonus()); };
    // (league, entry's top level, next badge sprite, entry gold's league)
    const std::vector<std::tuple<LeagueTypeDetail, League, std::string, League>> cases = {
        {LeagueTypeDetail::MOUSE, League::MOUSE1, LeagueExtension::GetIconName(League::RABBIT5), League::RABBIT5},
        {LeagueTypeDetail::ELEPHANT, League::ELEPHANT1, ZuUIL_Quest_Help_Popup::PLACEMENT_SPRITE, League::FOX5},
    };
    // Moving up from the mouse leads from MOUSE1 to RABBIT5, the lowest level of the next league,
    // and the entry gold is that of RABBIT5. From the elephant it leads to FOX5: the gold still
    // comes from that row, but the badge is the placement sprite and its number is switched off.
    for (const auto& [detail, top, nextSprite, goldLeague] : cases) {
        SCOPED_TRACE(static_cast<int>(detail));
        // The same open popup is filled again for each case, so SetData() has to set every part
        // anew, including the number sprite that the elephant turns off.
        popup->SetData(std::any(detail));
        EXPECT_EQ(popup->p_curEntryLeagueIcon()->p_iconSprite()->SpriteName(), LeagueExtension::GetIconName(top));
        EXPECT_EQ(popup->p_nextEntryLeagueIcon()->p_iconSprite()->SpriteName(), nextSprite);
        EXPECT_EQ(popup->p_nextEntryLeagueIcon()->p_iconNumSprite()->Enabled(), goldLeague != League::FOX5);
        EXPECT_EQ(popup->p_entryGoldLabel()->Text(), gold(goldLeague));
        EXPECT_EQ(popup->p_promotionGoldLabel()->Text(), gold(top));
        const auto levels = Duskwarden::Model::LeagueTypeDetailExtension::GetPromotionLeagues(detail);
        for (std::size_t i = 0; i < levels.size(); ++i)
            EXPECT_EQ(popup->p_curPromotionLeagueIcons()[i].p_leagueLabel()->Text(),
                      LeagueExtension::GetLocalizationName(levels[i]));
    }
    EXPECT_EQ(popup->p_nextEntryLeagueIcon()->p_leagueLabel()->Text(), "QUEST_GROWTH_HELP_03");
    // The any holds a string here and not a LeagueTypeDetail, so the popup refuses it and keeps
    // the elephant from the last case.
    popup->SetData(std::any(std::string("RABBIT")));
    EXPECT_EQ(popup->p_curEntryLeagueIcon()->p_leagueLabel()->Text(),
              LeagueExtension::GetLocalizationName(League::ELEPHANT1))
        << "anything but a league is ignored";
}

TEST_F(QuestPagesTest, AHelpGridWithFewerLevelIconsShowsTheFirstLevels) {
    // A template of its own with three level icons instead of five, to show that filling the grid
    // stops at the icons it has.
    pf::RegisterTemplate("UIL_Quest_Help_Popup_Three",
                         [](pf::SceneObject& root) { ZuUIL_Quest_Help_Popup::BuildTemplateWith(root, 3); },
                         pf::TemplateRoot::UI);
    auto* popup = ZuUIManager::Instance().CreateUI<ZuUIL_Quest_Help_Popup>(pf::SceneObject::Create("Parent"),
                                                                            "UIL_Quest_Help_Popup_Three", true);
    ASSERT_TRUE(popup);
    // The popup is made through CreateUI() and not opened by the popup manager, so the test itself
    // calls Initialize() before handing over the data.
    popup->Initialize();
    popup->SetData(std::any(LeagueTypeDetail::HORSE));
    ASSERT_EQ(popup->p_curPromotionLeagueIcons().size(), 3u);
    EXPECT_EQ(popup->p_curPromotionLeagueIcons()[2].p_leagueLabel()->Text(),
              LeagueExtension::GetLocalizationName(League::HORSE3));
    // The entry section doesn't depend on the size of the grid: it still shows the top level,
    // HORSE1.
    EXPECT_EQ(popup->p_curEntryLeagueIcon()->p_leagueLabel()->Text(), LeagueExtension::GetLocalizationName(League::HORSE1));
}

// ---------------------------------------------------------------- the pass page

TEST_F(QuestPagesTest, ThePassOrderPutsPaidQuestsFirstThenStateThenGroupThenId) {
    // 20601 paid (group 2), 20602 free (group 2), 20603 free (group 1).
    const std::vector<std::tuple<QuestProgress, QuestProgress, bool>> cases = {
        {PageRecord(1, 20601, R::ZOVUZA_PASS, true, true), PageRecord(2, 20602, R::ZOVUZA_PASS, true, false), true},
        {PageRecord(1, 20602, R::ZOVUZA_PASS, true, false), PageRecord(2, 20603, R::ZOVUZA_PASS_DAILY, false, false),
         true},
        {PageRecord(1, 20603, R::ZOVUZA_PASS_DAILY, false, false), PageRecord(2, 20602, R::ZOVUZA_PASS, false, false),
         true},
        {PageRecord(1, 202, R::ZOVUZA_PASS, false, false), PageRecord(2, 203, R::ZOVUZA_PASS, false, false), true},
        {PageRecord(1, 20602, R::ZOVUZA_PASS, false, false), PageRecord(2, 20602, R::ZOVUZA_PASS, false, false), false},
        {PageRecord(1, 424242, R::ZOVUZA_PASS, false, false), PageRecord(2, 20603, R::ZOVUZA_PASS, false, false), true},
    };
    // The first pair shows that paid outranks state: 20601 is already rewarded, yet goes before
    // the claimable 20602. In the second, state outranks group: the claimable 20602 of group 2
    // goes before the unfinished 20603 of group 1. With equal states, as in the third, group 1
    // comes first.
    for (const auto& [a, b, before] : cases) {
        EXPECT_EQ(ZuUIL_QuestPart_Zovuza::SortCompare(a, b), before) << a.questId << " vs " << b.questId;
        // The swapped pair must answer false, since a sort needs an ordering that never puts two
        // records before each other. For the same reason two records of the same quest compare as
        // false.
        if (before) {
            EXPECT_FALSE(ZuUIL_QuestPart_Zovuza::SortCompare(b, a));
        }
    }
}

TEST_F(QuestPagesTest, ThePassPageShowsTheStepPointsAndTheBonusOfThePaidPass) {
    // The placeholder makes the computed bonus visible in the label; without a text only the key
    // would show.
    LocalizationDB::localData["ZOVUZAPASS_MAIN_04"] = "bonus {0}";
    ZuUIL_Quest* screen = Open(Part::L_Quest_Zovuza);
    ZuUIL_QuestPart_Zovuza* page = screen->p_partZovuza();
    ASSERT_TRUE(page->p_isActiveIsmpass);
    EXPECT_EQ(PageIds(page->p_questProgressList()), (std::vector<int>{20601, 20602, 20603}));
    EXPECT_EQ(Items<ZuUIL_QuestZovuza_Item>(page->p_scrollView()).size(), 3u);
    EXPECT_TRUE(PageShown(page->p_infoObj()));
    EXPECT_FALSE(PageShown(page->p_emptyObj()));

    // The page's own progress is edited in place, and the change shows only at the next SetData()
    // or UpdateData().
    page->p_ismPassProgress->point = 250;
    page->p_ismPassProgress->paid = false;
    std::vector<QuestProgress> twelve = {PageRecord(1, 20601, R::ZOVUZA_PASS, false, false)};
    // With the paid quest this makes twelve records at 10 bonus points each, hence the "bonus 120"
    // below. The daily pass quests count towards it as well.
    for (int i = 2; i <= 12; ++i) twelve.push_back(PageRecord(i, 20603, R::ZOVUZA_PASS_DAILY, false, false));
    page->SetData(twelve);
    EXPECT_FLOAT_EQ(page->p_progressSlider()->Value(), 0.5f) << "250 points: 50 of 100";
    EXPECT_EQ(page->p_levelBgSprite()->SpriteName(), "AP_FreeBg");
    EXPECT_EQ(page->p_yvPassLabel()->Text(), "bonus 120");
    EXPECT_TRUE(PageShown(page->p_yvPassArrowBtnObj()));
    EXPECT_FALSE(PageShown(page->p_yvPassTipBtnObj()));
    auto* cell = ItemOf<ZuUIL_QuestZovuza_Item>(page->p_scrollView(), 1);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->p_awardCountLabel()->Text(), "SB_IP_48") << "a free player sees no bonus";

    // Until now this label showed its bare key. With a text in place the numbers can be read: 40
    // points, and the paid pass's extra 10 between the colour marks.
    LocalizationDB::localData["SB_IP_48"] = "x{0}";
    page->p_ismPassProgress->paid = true;
    // Draws again from the list the page already holds, so the switch to paid needs no new
    // SetData().
    page->UpdateData();
    EXPECT_EQ(page->p_levelBgSprite()->SpriteName(), "AP_YVBg");
    EXPECT_EQ(page->p_yvPassLabel()->Text(), "ZOVUZAPASS_MAIN_05");
    EXPECT_TRUE(PageShown(page->p_yvPassTipBtnObj()));
    EXPECT_FALSE(PageShown(page->p_yvPassArrowBtnObj()));
    cell = ItemOf<ZuUIL_QuestZovuza_Item>(page->p_scrollView(), 1);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->p_awardCountLabel()->Text(), "x40[FFD05FFF]+10[-]");
}

TEST_F(QuestPagesTest, WithoutPassQuestsNothingChangesAndWithoutAnEpisodeTheNoEpisodeViewShows) {
    ZuUIL_Quest* screen = Open(Part::L_Quest_Zovuza);
    ZuUIL_QuestPart_Zovuza* page = screen->p_partZovuza();
    page->p_isActiveIsmpass = false;
    // The empty list is turned away before the pass state is looked at, so the info view stays
    // although the episode flag is already off.
    page->SetData({});
    EXPECT_TRUE(PageShown(page->p_infoObj())) << "no quests: the page draws nothing";
    EXPECT_TRUE(PageShown(screen->p_titleObj()));

    // The flag is still off from above, and now the progress is gone too. This time there is a
    // quest to draw, so the page does reach the view without an episode, which also hides the
    // title and the claim-all button.
    page->p_ismPassProgress.reset();
    page->SetData({PageRecord(1, 20602, R::ZOVUZA_PASS, false, false)});
    EXPECT_FALSE(PageShown(page->p_infoObj()));
    EXPECT_TRUE(PageShown(page->p_emptyObj()));
    EXPECT_FALSE(PageShown(screen->p_titleObj()));
    EXPECT_FALSE(PageShown(screen->p_allReceiveBtn()));
}

TEST_F(QuestPagesTest, AFreePlayerPressingAPaidQuestIsOfferedThePassAndAPaidPlayerClaimsIt) {
    ZuUIL_Quest* screen = Open(Part::L_Quest_Zovuza);
    ZuUIL_QuestPart_Zovuza* page = screen->p_partZovuza();
    ASSERT_TRUE(page->p_ismPassProgress);
    ASSERT_FALSE(page->p_ismPassProgress->paid);
    auto* paid = ItemOf<ZuUIL_QuestZovuza_Item>(page->p_scrollView(), 8301);
    ASSERT_TRUE(paid);
    // Compared against a count taken here, so a box raised while the screen opened wouldn't
    // matter.
    const std::size_t boxes = box->shown.size();
    paid->ClickReceive();
    ASSERT_EQ(box->shown.size(), boxes + 1);
    EXPECT_EQ(box->Last().message, "SB_IP_55");
    EXPECT_EQ(box->Last().title, "SB_IP_54");
    EXPECT_EQ(box->Last().ok, "이동");
    EXPECT_EQ(box->Last().cancel, "취소");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::YES_NO);
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
    // A claim sent in spite of the cancel would need frames to reach the server, so the zero below
    // means something only after this second.
    for (int i = 0; i < 10; ++i) engine.Step(0.1f);
    EXPECT_EQ(Received("/quest/clear/8301"), 0) << "no claim is sent";
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Quest);

    // A free quest is claimed by the free player as by anyone.
    ItemOf<ZuUIL_QuestZovuza_Item>(page->p_scrollView(), 8302)->ClickReceive();
    WaitForClaim("/quest/clear/8302", 0);

    // Only the page's own record is changed and the server isn't told, so it is this record that
    // decides whether a press offers the pass or claims the quest.
    page->p_ismPassProgress->paid = true;
    // The claim of 8302 has redrawn the list since the first lookup, so the old cell pointer isn't
    // used again.
    paid = ItemOf<ZuUIL_QuestZovuza_Item>(page->p_scrollView(), 8301);
    ASSERT_TRUE(paid);
    paid->ClickReceive();
    WaitForClaim("/quest/clear/8301", 0);
    // Exactly one request in the whole test: the cancelled press sent none, not even late.
    EXPECT_EQ(Received("/quest/clear/8301"), 1);
}

} // namespace
