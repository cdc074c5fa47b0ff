// The lobby's quests: each refreshed quest replaces the held one of the same
// progress id, the lists stay in the quest lists' order, a reset forgets
// them; the gem events the banner strip and the navigation bar ask about.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "features/social/ZuLobbyQuestManager.h"
#include "platform/engine/Engine.h"
#include "platform/lib/WallClock.h"

namespace {

using Duskwarden::Model::QuestProgress;
using Duskwarden::Model::QuestRenewalType;

QuestProgress Quest(std::int64_t progressId, int questId, QuestRenewalType renewal, bool cleared = false,
                    bool rewarded = false) {
    QuestProgress q;
    q.questProgressId = progressId;
    q.questId = questId;
    q.renewalType = renewal;
    q.cleared = cleared;
    q.rewarded = rewarded;
    q.expireDtm = pf::DateTime(2099, 1, 1);
    return q;
}

std::vector<std::int64_t> Ids(const std::vector<QuestProgress>& list) {
    std::vector<std::int64_t> ids;
    for (const auto& q : list) ids.push_back(q.questProgressId);
    return ids;
}

TEST(ZuLobbyQuestManagerTest, RefreshReplacesByProgressIdKeepsListOrderAndResetForgets) {
    pf::Engine engine;
    ZuLobbyQuestManager& quests = ZuLobbyQuestManager::Instance();
    quests.Refresh({Quest(1, 30, QuestRenewalType::DAILY), Quest(2, 20, QuestRenewalType::DAILY),
                    Quest(3, 10, QuestRenewalType::WEEKLY)});
    EXPECT_EQ(Ids(quests.GetQuestList(QuestRenewalType::DAILY)), (std::vector<std::int64_t>{2, 1})) << "by quest id";
    EXPECT_EQ(Ids(quests.GetQuestList(QuestRenewalType::WEEKLY)), (std::vector<std::int64_t>{3}));

    // Quest 1 is now cleared and waits for its reward: it goes first.
    quests.Refresh({Quest(1, 30, QuestRenewalType::DAILY, true)});
    const auto daily = quests.GetQuestList(QuestRenewalType::DAILY);
    EXPECT_EQ(Ids(daily), (std::vector<std::int64_t>{1, 2})) << "replaced, not added";
    EXPECT_TRUE(daily[0].cleared);

    quests.ResetQuestList();
    EXPECT_TRUE(quests.GetQuestList(QuestRenewalType::DAILY).empty());
}

TEST(ZuLobbyQuestManagerTest, UpdateQuestStoresEachClearFlagInItsOwnPlace) {
    pf::Engine engine;
    ZuLobbyQuestManager& quests = ZuLobbyQuestManager::Instance();
    // One flag set at a time: any two swapped places show.
    for (int only = 0; only < 6; ++only) {
        SCOPED_TRACE(only);
        std::vector<bool> in(6, false);
        in[only] = true;
        quests.UpdateQuest(in[0], in[1], in[2], in[3], in[4], in[5]);
        EXPECT_EQ((std::vector<bool>{quests.p_DailyQuestClear, quests.p_WeeklyQuestClear, quests.p_TutorialQuestClear,
                                     quests.p_DailyEventQuestClear, quests.p_IsmPassQuestClear,
                                     quests.p_IsExistExpiredReward}),
                  in);
    }
}

// The gem events: the held quests of the three event renewals; the gem
// accumulation event answers with the first of its quests' expiry.
class GemEventTest : public ::testing::Test {
protected:
    QuestProgress Quest(std::int64_t id, QuestRenewalType renewal, bool expired, bool rewarded = false) {
        QuestProgress q = ::Quest(id, static_cast<int>(id), renewal, rewarded, rewarded);
        q.expireDtm = expired ? kNow.AddDays(-1) : kNow.AddDays(static_cast<double>(id));
        return q;
    }
    const pf::DateTime kNow{2026, 7, 1, 12, 0, 0, pf::DateTimeKind::Local};
    const pf::ManualWallClock clock{kNow};
    pf::Engine engine;
    ZuLobbyQuestManager& quests = ZuLobbyQuestManager::Instance();
};

TEST_F(GemEventTest, AGemEventRunsWhileAQuestOfAnEventRenewalIsUnexpired) {
    EXPECT_FALSE(quests.IsExistGemEvent()) << "no quests";
    quests.Refresh({Quest(1, QuestRenewalType::GEM_EVENT, false), Quest(2, QuestRenewalType::DAILY, false)});
    EXPECT_FALSE(quests.IsExistGemEvent()) << "renewal 10 is an ordinary quest";
    for (QuestRenewalType renewal : {QuestRenewalType::GEM_ACCESSCODE_EVENT, QuestRenewalType::VOTE_SPEND_EVENT,
                                     QuestRenewalType::GEM_ACCUMULATE_EVENT}) {
        quests.ResetQuestList();
        quests.Refresh({Quest(3, renewal, true)});
        EXPECT_FALSE(quests.IsExistGemEvent()) << "expired, renewal " << static_cast<int>(renewal);
        quests.Refresh({Quest(4, renewal, false)});
        EXPECT_TRUE(quests.IsExistGemEvent()) << "renewal " << static_cast<int>(renewal);
    }
}

TEST_F(GemEventTest, TheAccumulationEventNeedsItsOwnUnexpiredQuestsAndWithTheCheckAnUnrewardedOne) {
    quests.Refresh({Quest(1, QuestRenewalType::GEM_ACCESSCODE_EVENT, false)});
    EXPECT_FALSE(quests.IsExistGemAccumulateEvent(false)) << "a gem event, but no accumulation quests";

    quests.Refresh({Quest(5, QuestRenewalType::GEM_ACCUMULATE_EVENT, false, true),
                    Quest(6, QuestRenewalType::GEM_ACCUMULATE_EVENT, true)});
    const auto running = quests.IsExistGemAccumulateEvent(false);
    ASSERT_TRUE(running.has_value());
    EXPECT_EQ(*running, kNow.AddDays(5)) << "the first quest's expiry in list order";
    EXPECT_FALSE(quests.IsExistGemAccumulateEvent(true)) << "the unexpired one is rewarded";

    quests.Refresh({Quest(7, QuestRenewalType::GEM_ACCUMULATE_EVENT, false)});
    EXPECT_TRUE(quests.IsExistGemAccumulateEvent(true));

    quests.ResetQuestList();
    quests.Refresh({Quest(8, QuestRenewalType::GEM_ACCUMULATE_EVENT, true)});
    EXPECT_FALSE(quests.IsExistGemAccumulateEvent(false)) << "every quest expired: no gem event";
}

} // namespace
