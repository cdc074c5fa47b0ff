// The lobby's quests: each refreshed quest replaces the held one of the same
// progress id, the lists stay in the quest lists' order, a reset forgets
// them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "features/social/ZuLobbyQuestManager.h"
#include "platform/engine/Engine.h"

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

} // namespace
