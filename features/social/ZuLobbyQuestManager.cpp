#include "features/social/ZuLobbyQuestManager.h"

#include <algorithm>

void ZuLobbyQuestManager::UpdateQuest(bool dailyQuestClear, bool weeklyQuestClear, bool tutorialQuestClear,
                                      bool dailyEventQuestClear, bool ismPassQuestClear, bool isExistExpiredReward) {
    p_DailyQuestClear = dailyQuestClear;
    p_WeeklyQuestClear = weeklyQuestClear;
    p_TutorialQuestClear = tutorialQuestClear;
    p_DailyEventQuestClear = dailyEventQuestClear;
    p_IsmPassQuestClear = ismPassQuestClear;
    p_IsExistExpiredReward = isExistExpiredReward;
}

void ZuLobbyQuestManager::Refresh(const std::vector<QuestProgress>& list) {
    for (const QuestProgress& quest : list) {
        std::vector<QuestProgress>& held = questsByRenewal_[quest.renewalType];
        const auto same = std::find_if(held.begin(), held.end(), [&](const QuestProgress& q) {
            return q.questProgressId == quest.questProgressId;
        });
        if (same != held.end())
            *same = quest;
        else
            held.push_back(quest);
    }
    for (auto& [renewal, held] : questsByRenewal_)
        std::stable_sort(held.begin(), held.end(), QuestProgress::CompareForList);
}

std::vector<Duskwarden::Model::QuestProgress> ZuLobbyQuestManager::GetQuestList(QuestRenewalType renewalType) const {
    const auto found = questsByRenewal_.find(renewalType);
    return found == questsByRenewal_.end() ? std::vector<QuestProgress>{} : found->second;
}
