// The lobby's quest store without a server: the split of a start-up list
// into the quest list and the gem events, the claim flags, the counts and
// the refresh rule at the 60 s edge, and the gem event questions.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "data/player/ZuPlayerInfo.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "features/social/ZuLobbyQuestManager.h"
#include "platform/engine/Engine.h"
#include "platform/lib/WallClock.h"

namespace {

using Duskwarden::Model::QuestProgress;
using Duskwarden::Model::QuestRenewalType;
using R = QuestRenewalType;

// Runs the store on a fixed clock, so that expiry times can be placed to the second. Each Refresh
// with a list replaces what the store held, which lets one test go through several lists in turn.
class LobbyQuestStoreTest : public ::testing::Test {
protected:
    // The expiry is given in seconds from kNow. The default of 86400 is a day ahead, far from the
    // refresh edge; a negative value makes a quest that has already expired.
    QuestProgress Quest(std::int64_t progressId, int questId, R renewal, bool cleared = false, bool rewarded = false,
                        double expiresInSeconds = 86400) const {
        QuestProgress q;
        q.questProgressId = progressId;
        q.questId = questId;
        q.renewalType = renewal;
        q.cleared = cleared;
        q.rewarded = rewarded;
        q.expireDtm = kNow.AddSeconds(expiresInSeconds);
        return q;
    }
    // A missing list and an empty one both give no ids, so a test that must tell them apart asks
    // has_value() itself.
    static std::vector<int> Ids(const std::optional<std::vector<QuestProgress>>& list) {
        std::vector<int> ids;
        if (list)
            for (const auto& q : *list) ids.push_back(q.questId);
        return ids;
    }

    // Declared ahead of the clock because members are built in order of declaration and the clock
    // starts from this value.
    const pf::DateTime kNow{2026, 7, 1, 12, 0, 0, pf::DateTimeKind::Local};
    const pf::ManualWallClock clock{kNow};
    pf::Engine engine;
    ZuLobbyQuestManager& quests = ZuLobbyQuestManager::Instance();
};

TEST_F(LobbyQuestStoreTest, RefreshSplitsByRenewalAndRaisesBothEventsInOrder) {
    // Both listeners write to one list, so it records their order as well as the fact that they
    // ran.
    std::vector<std::string> raised;
    quests.OnUpdateQuest.Add([&] { raised.push_back("quest"); });
    quests.OnUpdateGemEvent.Add([&] { raised.push_back("gem"); });
    // One quest of each kind. GEM_EVENT stays with the ordinary quests despite its name, the
    // access-code, vote and accumulation quests go to the gem events, and NONE goes to neither.
    // The 10 and 0 in the message below are renewal values, not quest ids: the quest with id 10 is
    // the one dropped.
    quests.Refresh(std::vector<QuestProgress>{
        Quest(1, 10, R::NONE), Quest(2, 20, R::DAILY), Quest(3, 30, R::GEM_EVENT), Quest(4, 40, R::GEM_ACCESSCODE_EVENT),
        Quest(5, 50, R::VOTE_SPEND_EVENT), Quest(6, 60, R::GEM_ACCUMULATE_EVENT), Quest(7, 70, R::ZOVUZA_PASS_DAILY)});
    EXPECT_EQ(Ids(quests.questProgresses()), (std::vector<int>{20, 30, 70})) << "10 is an ordinary quest, 0 dropped";
    EXPECT_EQ(Ids(quests.p_gemEventList()), (std::vector<int>{40, 50, 60}));
    EXPECT_EQ(raised, (std::vector<std::string>{"quest", "gem"}));

    raised.clear();
    // A null list is not an empty one: it leaves the stored quests alone and raises no event,
    // while an empty vector is stored as a list without quests.
    quests.Refresh(std::nullopt);
    EXPECT_TRUE(raised.empty()) << "a null list changes nothing";
    EXPECT_EQ(Ids(quests.questProgresses()), (std::vector<int>{20, 30, 70}));

    quests.ResetQuestList();
    EXPECT_FALSE(quests.questProgresses().has_value());
    EXPECT_EQ(Ids(quests.p_gemEventList()), (std::vector<int>{40, 50, 60})) << "the reset leaves the gem events";
}

TEST_F(LobbyQuestStoreTest, UpdateQuestStoresEachFlagAndThePassFlagOnlyWithARunningPass) {
    ZuPlayerInfo& player = ZuPlayerInfo::Create();
    // Without an active pass the fifth flag would be stored as false and the round for it would
    // fail.
    ZuZovuzaPassManager::Instance().p_activeZovuzaPass = Duskwarden::Model::ZovuzaPassProgress{};
    // One flag set at a time: any two swapped places show.
    for (int only = 0; only < 6; ++only) {
        SCOPED_TRACE(only);
        // Every flag is passed again in each round, so the round also shows that the one set
        // before goes back to false: with only = 1 the weekly flag is set and the daily one, set
        // in round 0, is cleared.
        std::vector<bool> in(6, false);
        in[only] = true;
        quests.UpdateQuest(in[0], in[1], in[2], in[3], in[4], in[5]);
        EXPECT_EQ((std::vector<bool>{quests.p_DailyQuestClear, quests.p_WeeklyQuestClear, quests.p_TutorialQuestClear,
                                     quests.p_DailyEventQuestClear, quests.p_IsmPassQuestClear,
                                     player.p_isExistExpiredReward}),
                  in);
    }
    ZuZovuzaPassManager::Instance().p_activeZovuzaPass.reset();
    // Passes true for the pass flag once more, now with no active pass; it was left false by the
    // last round and must stay so.
    quests.UpdateQuest(false, false, false, false, true, false);
    EXPECT_FALSE(quests.p_IsmPassQuestClear) << "no pass episode runs";
}

TEST_F(LobbyQuestStoreTest, TheDailyCountsTakeDailyEventAndWeeklyQuestsAlong) {
    EXPECT_EQ(quests.totalQuestCount(R::DAILY), 0) << "no list";
    // None of none counts as complete, so a kind without quests reads as done.
    EXPECT_TRUE(quests.questComplete(R::WEEKLY));
    quests.Refresh(std::vector<QuestProgress>{Quest(1, 1, R::DAILY, true), Quest(2, 2, R::DAILY_EVENT),
                                              Quest(3, 3, R::WEEKLY, true, true), Quest(4, 4, R::TUTORIAL, true)});
    // Daily takes in quests 1, 2 and 3, of which 1 and 3 are cleared, giving 2 of 3. Weekly and
    // daily event count just their own, and the tutorial quest adds nothing to the daily total.
    // Being cleared is enough: quest 1 counts although its reward has not been taken.
    const std::vector<std::tuple<R, int, int, bool>> cases = {
        {R::DAILY, 3, 2, false}, {R::WEEKLY, 1, 1, true}, {R::DAILY_EVENT, 1, 0, false},
        {R::TUTORIAL, 1, 1, true}, {R::ZOVUZA_PASS, 0, 0, true}};
    for (const auto& [kind, total, complete, done] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(quests.totalQuestCount(kind), total);
        EXPECT_EQ(quests.completeQuestCount(kind), complete);
        EXPECT_EQ(quests.questComplete(kind), done);
    }
}

TEST_F(LobbyQuestStoreTest, ARefreshIsDueWithoutQuestsOrWhenOneExpiresWithinAMinute) {
    EXPECT_TRUE(quests.isRefershRequired()) << "no list";
    quests.Refresh(std::vector<QuestProgress>{});
    EXPECT_TRUE(quests.isRefershRequired()) << "an empty list";
    // The edge itself is not yet due: exactly 60 s left gives false and 59 s gives true, as does a
    // quest that expired 5 s ago.
    for (const auto& [seconds, due] : std::vector<std::pair<double, bool>>{{60, false}, {59, true}, {-5, true}}) {
        SCOPED_TRACE(seconds);
        // The first quest has an hour left in every round, so a single quest near its end is
        // enough to make the refresh due.
        quests.Refresh(std::vector<QuestProgress>{Quest(1, 1, R::DAILY, false, false, 3600),
                                                  Quest(2, 2, R::WEEKLY, false, false, seconds)});
        EXPECT_EQ(quests.isRefershRequired(), due);
    }
}

TEST_F(LobbyQuestStoreTest, TheGemEventsAnswerFromTheirOwnList) {
    EXPECT_FALSE(quests.IsExistGemEvent()) << "no list";
    quests.Refresh(std::vector<QuestProgress>{Quest(1, 1, R::GEM_EVENT), Quest(2, 2, R::DAILY)});
    EXPECT_FALSE(quests.IsExistGemEvent()) << "renewal 10 is an ordinary quest";
    // The access-code quest expired 10 s ago, so it is the vote quest, with a day left, that makes
    // IsExistGemEvent true.
    quests.Refresh(std::vector<QuestProgress>{Quest(3, 3, R::GEM_ACCESSCODE_EVENT, false, false, -10),
                                              Quest(4, 4, R::VOTE_SPEND_EVENT)});
    EXPECT_TRUE(quests.IsExistGemEvent());
    EXPECT_TRUE(quests.IsExistGemAccesscodeEvent()) << "an expired access-code quest still counts";
    EXPECT_FALSE(quests.IsExistGemAccumulateEvent(false)) << "no accumulation quests";

    // Neither quest is both unexpired and unrewarded: the first runs for 5000 s but its reward is
    // taken, the second is unrewarded but expired. Asked with true the answer is therefore no;
    // asked with false the reward is ignored and the first quest counts.
    quests.Refresh(std::vector<QuestProgress>{Quest(5, 5, R::GEM_ACCUMULATE_EVENT, true, true, 5000),
                                              Quest(6, 6, R::GEM_ACCUMULATE_EVENT, false, false, -10)});
    EXPECT_FALSE(quests.IsExistGemAccesscodeEvent());
    pf::DateTime expiry;
    EXPECT_FALSE(quests.IsExistGemAccumulateEvent(expiry, true)) << "the unexpired one is rewarded";
    // The expiry is filled in whatever the answer, so a caller must go by the returned bool and
    // not by the time.
    EXPECT_EQ(expiry, kNow.AddSeconds(5000)) << "the first one's expiry, even when the answer is no";
    const auto running = quests.IsExistGemAccumulateEvent(false);
    ASSERT_TRUE(running.has_value());
    EXPECT_EQ(*running, kNow.AddSeconds(5000));

    // With just an expired quest left, both questions answer no, unlike the access-code question
    // above, which ignores the expiry.
    quests.Refresh(std::vector<QuestProgress>{Quest(7, 7, R::GEM_ACCUMULATE_EVENT, false, false, -10)});
    EXPECT_FALSE(quests.IsExistGemEvent()) << "every quest expired";
    EXPECT_FALSE(quests.IsExistGemAccumulateEvent(false));
}

} // namespace
