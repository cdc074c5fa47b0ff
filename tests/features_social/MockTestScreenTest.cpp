// The mini league screen (L_MockTest) opened through the UI manager in the
// lobby scene, on the table of rewards and borders set here and the
// development server's mini league (devserver/routes/mail.py): the screen
// without a group, a finished group, a group ending on the clock, the step
// cells, the reward texts, the categories, and the button while a match is
// awaited.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/MiniLeagueDB.h"
#include "features/social/SocialRegistration.h"
#include "features/social/events/ZuUIL_MockTest.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/features_social/SocialScreenTest.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/DevControl.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::MiniLeague;
using Duskwarden::Model::MiniLeagueEntry;
using Duskwarden::Model::MiniLeagueStatus;
using Duskwarden::Model::MiniLeagueTier;

// Stands in for the global lobby UI and the matching UI at once, returning itself as the latter,
// so a test can switch the awaited match on and off through waiting.
class MockTestMatching : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILobbyGlobalUI,
                         public dw::IMatchingUI {
public:
    dw::IMatchingUI* p_matchingUI() override { return this; }
    bool IsWaiting(bool) override { return waiting; }
    void CancelMatch() override {}
    bool waiting = false;
};

// Builds one row of the reward table for the ranks start to end, both included. An amount of 0
// leaves the goods unset, which makes the kind of row that the table drops.
MiniLeagueReward MockTestReward(MiniLeagueTier tier, int start, int end, int amount) {
    MiniLeagueReward r;
    r.tier = tier;
    r.startRank = start;
    r.endRank = end;
    if (amount > 0) r.rewardGoods = Goods(GoodsType::ASSET, "CREDIT", amount);
    return r;
}

// A player who is in a group: the player and the group share one tier, and the group number is
// set, which is what the screen takes as having joined. The end is given in local time, so callers
// start from DateTime::Now(). The entries stay empty and are added by the test that needs them.
MiniLeague Joined(MiniLeagueTier tier, int rank, int point, const pf::DateTime& expireLocal) {
    MiniLeague league;
    league.leagueUser.tier = tier;
    league.leagueUser.groupId = 77;
    league.group.tier = tier;
    league.group.memberCount = 8;
    league.group.expireDtm = expireLocal;
    league.myEntry.rank = rank;
    league.myEntry.point = point;
    return league;
}

bool MockShown(pf::SceneObject* object) { return object && object->ActiveSelf(); }
// Enabled means present and not drawn grey. A null object, or one without a ZuUIButton, counts as
// not enabled.
bool MockEnabled(pf::SceneObject* button) {
    auto* b = button ? button->GetComponent<ZuUIButton>() : nullptr;
    return b && !b->IsGrayScale();
}

class MockTestScreenTest : public dwtest::SocialScreenTest {
protected:
    void SetUp() override {
        SocialScreenTest::SetUp();
        matching = global->AddComponent<MockTestMatching>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI, matching);
        // Emptied first, then given only the texts these tests read. The two formats are entered
        // as their own values, so the labels show the number in place of {0}; the third entry is
        // the heading of the promotion category.
        LocalizationDB::localData.clear();
        LocalizationDB::localData["{0}위"] = "{0}위";
        LocalizationDB::localData["{0} 남음"] = "{0} 남음";
        LocalizationDB::localData["MiniLeagueStatus_100"] = "Promotion";
        // The READY rows are deliberately out of order, 4 to 10 before 1 and 2 to 3, so the order
        // of the cells shows that they were sorted. The row for 11 to 99 has no goods and must not
        // appear.
        MiniLeagueDB::Model table;
        table.tier = {{static_cast<int>(MiniLeagueTier::READY), 2, 5}, {static_cast<int>(MiniLeagueTier::ANXIOUS), 3, 7}};
        table.rewards = {MockTestReward(MiniLeagueTier::READY, 4, 10, 20), MockTestReward(MiniLeagueTier::READY, 1, 1, 100),
                         MockTestReward(MiniLeagueTier::READY, 2, 3, 50), MockTestReward(MiniLeagueTier::READY, 11, 99, 0),
                         MockTestReward(MiniLeagueTier::ANXIOUS, 1, 3, 300)};
        // The table has to be in place before a screen is opened, because the reward cells and the
        // categories are made from it.
        GameDB::set_miniLeague(std::make_shared<MiniLeagueDB>(table));
        SignInFreshUser();
    }
    void TearDown() override {
        LocalizationDB::localData.clear();
        // Drops the table set above, which is held statically and would otherwise still be there
        // for the next test.
        GameDB::Clear();
        RestSessionTest::TearDown();
    }
    // The screen draws what ZuPlayerInfo holds when it opens, so a test sets or resets
    // p_miniLeague before calling this.
    ZuUIL_MockTest* Open() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_MockTest, ZuE_UI_PART::None);
        ZuUIL_MockTest* screen = ZuUIManager::Instance().p_mockTest();
        EXPECT_TRUE(screen);
        for (int i = 0; i < 3; ++i) engine.Step(1.f / 60.f);
        return screen;
    }
    // Hidden cells are passed over: the screen keeps its cells when a tier has fewer rows, so a
    // list of three can shrink to one without any being removed.
    static std::vector<std::string> RewardTexts(ZuUIL_MockTest* screen) {
        std::vector<std::string> texts;
        for (const auto& cell : screen->p_rewardItemList())
            if (cell && cell->gameObject()->ActiveSelf()) texts.push_back(cell->p_rankingLabel()->Text());
        return texts;
    }
    // Gathers all marked cells, so comparing with a list of one tier also proves that no second
    // cell is marked.
    static std::vector<MiniLeagueTier> SelectedTiers(ZuUIL_MockTest* screen) {
        std::vector<MiniLeagueTier> tiers;
        for (const auto& cell : screen->p_stepItemList())
            if (cell && cell->p_selected()) tiers.push_back(cell->p_tier());
        return tiers;
    }

    MockTestMatching* matching = nullptr;
};

TEST_F(MockTestScreenTest, WithoutALeagueTheScreenOffersToJoinAndShowsTheReadyRewards) {
    // Starts from no league at all, whatever signing in has stored.
    ZuPlayerInfo::Instance()->p_miniLeague.reset();
    ZuUIL_MockTest* screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->p_isEnterable());
    EXPECT_FALSE(screen->p_isExistReward());
    EXPECT_EQ(screen->p_myStepLabel()->Text(), "실험체 소집중");
    EXPECT_EQ(screen->p_myRankLabel()->Text(), "순위권 외");
    EXPECT_EQ(screen->p_rewardBtnLabel()->Text(), "참가하기");
    EXPECT_TRUE(MockEnabled(screen->p_rewardBtn()));
    EXPECT_FALSE(MockShown(screen->p_expiredTimeLabel()->gameObject()));
    EXPECT_TRUE(screen->p_categories().empty());
    EXPECT_EQ(SelectedTiers(screen), (std::vector<MiniLeagueTier>{MiniLeagueTier::READY}));
    // Sorted by start rank (the table leaves out the row without goods).
    EXPECT_EQ(RewardTexts(screen), (std::vector<std::string>{"1위", "2위\u301C3위", "4위\u301C10위"}));
    // Checked before the sixth cell is read by its index.
    ASSERT_EQ(screen->p_stepItemList().size(), 6u);
    EXPECT_EQ(screen->p_stepItemList()[5]->p_tier(), MiniLeagueTier::MAD);
}

TEST_F(MockTestScreenTest, AFinishedGroupOffersItsRewardAtOnce) {
    // The group ended a minute ago. Rank 5 and 42 points are the numbers that turn up in the rank
    // label below, and the rank also picks the reward row, whose amount is 20.
    ZuPlayerInfo::Instance()->p_miniLeague = Joined(MiniLeagueTier::READY, 5, 42, pf::DateTime::Now().AddSeconds(-60));
    ZuUIL_MockTest* screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->p_isEnterable());
    EXPECT_TRUE(screen->p_isExistReward());
    EXPECT_TRUE(MockEnabled(screen->p_rewardBtn()));
    EXPECT_EQ(screen->p_rewardBtnLabel()->Text(), "보상받기");
    EXPECT_EQ(screen->p_myRankLabel()->Text(), "내 순위 : 5위 (42)");
    EXPECT_TRUE(MockShown(screen->p_expiredTimeLabel()->gameObject()));
    EXPECT_EQ(screen->p_expiredTimeLabel()->Text(), "만료");
    // Rank 5 is in the row of ranks 4 to 10.
    EXPECT_TRUE(MockShown(screen->p_myRewardLabel()->gameObject()));
    EXPECT_EQ(screen->p_myRewardLabel()->Text(), "20");
}

TEST_F(MockTestScreenTest, AGroupEndingWhileShownCountsDownToExpiredAndEnablesTheButton) {
    // Made before the league, so that the end three seconds ahead is worked out after this clock
    // has taken over. It starts at the real time and then moves only when it is advanced.
    pf::ManualWallClock clock{pf::DateTime::UtcNow()};
    // Rank 30 is outside the only ANXIOUS row, which covers ranks 1 to 3, so the label for the
    // player's own reward stays hidden.
    ZuPlayerInfo::Instance()->p_miniLeague = Joined(MiniLeagueTier::ANXIOUS, 30, 1, pf::DateTime::Now().AddSeconds(3));
    ZuUIL_MockTest* screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->p_isExistReward());
    EXPECT_FALSE(MockEnabled(screen->p_rewardBtn()));
    EXPECT_NE(screen->p_expiredTimeLabel()->Text().find("남음"), std::string::npos);
    EXPECT_FALSE(MockShown(screen->p_myRewardLabel()->gameObject())) << "rank 30 earns nothing in this tier";
    // Game time and the device clock move together, a quarter second a frame.
    const auto seconds = [&](int count) {
        // Four frames of 250 ms to a second. The first call brings the clocks to 2 s, short of the
        // end at 3 s; the second brings them to 4 s, past it, and the screen has to notice by
        // itself without being opened again.
        for (int i = 0; i < count * 4; ++i) {
            engine.Step(0.25f);
            clock.Advance(pf::TimeSpan::FromMilliseconds(250));
        }
    };
    seconds(2);
    EXPECT_FALSE(screen->p_isExistReward()) << "not yet";
    seconds(2);
    EXPECT_EQ(screen->p_expiredTimeLabel()->Text(), "만료");
    EXPECT_TRUE(screen->p_isExistReward());
    EXPECT_TRUE(MockEnabled(screen->p_rewardBtn()));
}

TEST_F(MockTestScreenTest, PressingAStepCellShowsItsRewardsWithoutChangingThePlayer) {
    ZuPlayerInfo::Instance()->p_miniLeague.reset();
    ZuUIL_MockTest* screen = Open();
    ASSERT_TRUE(screen);
    // The third cell is ANXIOUS, whose single row takes the place of the three READY rows.
    screen->p_stepItemList()[2]->OnClick();
    EXPECT_EQ(SelectedTiers(screen), (std::vector<MiniLeagueTier>{MiniLeagueTier::ANXIOUS}));
    EXPECT_EQ(RewardTexts(screen), (std::vector<std::string>{"1위\u301C3위"}));
    // Choosing a tier changes what is displayed and nothing else: there is still no league, and
    // the player can still join.
    EXPECT_FALSE(ZuPlayerInfo::Instance()->p_miniLeague);
    EXPECT_TRUE(screen->p_isEnterable());
    // A tier without reward rows moves the mark and leaves the cells.
    screen->p_stepItemList()[5]->OnClick();
    EXPECT_EQ(SelectedTiers(screen), (std::vector<MiniLeagueTier>{MiniLeagueTier::MAD}));
    EXPECT_EQ(RewardTexts(screen), (std::vector<std::string>{"1위\u301C3위"}));
}

TEST_F(MockTestScreenTest, TheRankingFallsIntoPromotionKeepAndRelegationInThatOrder) {
    MiniLeague league = Joined(MiniLeagueTier::ANXIOUS, 4, 10, pf::DateTime::Now().AddSeconds(600));
    // The ranks arrive shuffled, so the categories have to sort them. Points fall as the rank
    // number rises, for example 99 for rank 1 and 92 for rank 8.
    for (int rank : {8, 3, 5, 1, 7, 2, 6, 4}) league.entries.push_back({"p" + std::to_string(rank), 100 - rank, rank, 0});
    // The table gives this tier the values 3 and 7: ranks up to 3 are promoted, ranks from 7 are
    // relegated, and 4 to 6 lie between and stay.
    const auto categories = ZuUIL_MockTest::Categories(league);
    // Flattened to status and ranks, so one comparison covers the order of the categories, who is
    // in each, and the order within it.
    std::vector<std::tuple<MiniLeagueStatus, std::vector<int>>> seen;
    for (const auto& category : categories) {
        std::vector<int> ranks;
        for (const auto& entry : category.entryList) ranks.push_back(entry.rank);
        seen.emplace_back(category.status, ranks);
    }
    const std::vector<std::tuple<MiniLeagueStatus, std::vector<int>>> expected = {
        {MiniLeagueStatus::PROMOTION, {1, 2, 3}},
        {MiniLeagueStatus::KEEP, {4, 5, 6}},
        {MiniLeagueStatus::RELEGATION, {7, 8}}};
    EXPECT_EQ(seen, expected);

    // The same league now goes through the screen, to check that the cells follow the categories
    // just compared.
    ZuPlayerInfo::Instance()->p_miniLeague = league;
    ZuUIL_MockTest* screen = Open();
    ASSERT_TRUE(screen);
    auto items = screen->p_rankItemScrollView()->GetItemList<ZuUIL_MockTest_RankingCategoryItem>(true);
    // The item list comes as a pointer that can be null, so it is checked before its size is read.
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ((*items)[0]->p_label()->Text(), "Promotion");
    // The middle category, whose first row is rank 4 and shows its number as text.
    const auto& rows = (*items)[1]->p_itemList();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->p_rankLabel()->Text(), "4");
    EXPECT_EQ(rows[0]->p_rankBgSprite()->SpriteName(), "Lobby_League_Mark_0");
    // The first category holds ranks 1 to 3. Its second row shows the picture for rank 2, and the
    // label with the number is hidden.
    const auto& medals = (*items)[0]->p_itemList();
    EXPECT_EQ(medals[1]->p_rankIconSprite()->SpriteName(), "Lobby_League_Rank_2");
    EXPECT_FALSE(MockShown(medals[1]->p_rankLabel()->gameObject()));
}

TEST_F(MockTestScreenTest, TheButtonJoinsAGroupAndSendsNothingWhileAMatchIsAwaited) {
    // The group the server makes at the join is over at once.
    dwtest::DevControl(*server, "/_dev/miniLeague/groupRuns",
                       "{\"userNum\": " + std::to_string(ZuPlayerInfo::Instance()->p_user()->userNum) +
                           ", \"ms\": -60000}");
    // The length of the group was set on the server first, because the group is made at the join.
    // With no league stored, the button's first job is to join.
    ZuPlayerInfo::Instance()->p_miniLeague.reset();
    ZuUIL_MockTest* screen = Open();
    ASSERT_TRUE(screen);
    matching->waiting = true;
    screen->OnClick_Btn_Reward();
    // Ten frames give a request that was wrongly sent time to arrive, so the 0 below means
    // something.
    for (int i = 0; i < 10; ++i) engine.Step(1.f / 60.f);
    EXPECT_EQ(Received("/miniLeague/join"), 0);

    matching->waiting = false;
    screen->OnClick_Btn_Reward();
    // Waits for the league to be stored, not for the request to be counted, since the label and
    // flags checked next depend on the reply.
    ASSERT_TRUE(StepUntil([&] { return ZuPlayerInfo::Instance()->p_miniLeague.has_value(); }));
    EXPECT_EQ(Received("/miniLeague/join"), 1);
    EXPECT_FALSE(screen->p_isEnterable());
    EXPECT_EQ(box->Last().message, "모의실험에 참가하였습니다.");
    EXPECT_EQ(screen->p_rewardBtnLabel()->Text(), "보상받기");

    // The group is over, so its reward can be taken at once.
    ASSERT_TRUE(screen->p_isExistReward());
    screen->OnClick_Btn_Reward();
    // The request must have arrived and the loading display be gone; the frames that follow let
    // the screen redraw.
    ASSERT_TRUE(StepUntil([&] { return Received("/miniLeague/reward") == 1 && !loading->shown; }));
    for (int i = 0; i < 3; ++i) engine.Step(1.f / 60.f);
    // The league record stays, but its group number is empty again, and that is what turns the
    // button back from taking the reward to joining.
    EXPECT_FALSE(ZuPlayerInfo::Instance()->p_miniLeague->leagueUser.groupId);
    EXPECT_TRUE(screen->p_isEnterable()) << "redrawn from the reply's league";
    EXPECT_EQ(screen->p_rewardBtnLabel()->Text(), "참가하기");
}

TEST(MockTestRewardTextTest, ARangeJoinsItsEndsAndASingleRankReadsAlone) {
    // This test has no fixture, so it enters the one format it needs itself and empties the table
    // again at its end.
    LocalizationDB::localData["{0}위"] = "{0}위";
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {4, 10, "4위\u301C10위"}, {1, 1, "1위"}, {11, 12, "11위\u301C12위"}};
    // Equal ends give one rank, as {1, 1} reads "1위". Different ends are each formatted by the
    // same text and joined by a wave dash, even when they are neighbours such as 11 and 12.
    for (const auto& [start, end, text] : cases)
        EXPECT_EQ(ZuUIL_MockTest_Reward_Item::RankRangeText(start, end), text) << start;
    LocalizationDB::localData.clear();
}

} // namespace
