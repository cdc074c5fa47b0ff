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

bool ZuLobbyQuestManager::IsExistGemEvent() const {
    for (QuestRenewalType type : {QuestRenewalType::GEM_ACCESSCODE_EVENT, QuestRenewalType::VOTE_SPEND_EVENT,
                                  QuestRenewalType::GEM_ACCUMULATE_EVENT}) {
        const auto found = questsByRenewal_.find(type);
        if (found == questsByRenewal_.end()) continue;
        if (std::any_of(found->second.begin(), found->second.end(),
                        [](const QuestProgress& quest) { return !quest.isExpired(); }))
            return true;
    }
    return false;
}

std::optional<pf::DateTime> ZuLobbyQuestManager::IsExistGemAccumulateEvent(bool isCheckAllComplete) const {
    if (!IsExistGemEvent()) return std::nullopt;
    const auto found = questsByRenewal_.find(QuestRenewalType::GEM_ACCUMULATE_EVENT);
    if (found == questsByRenewal_.end() || found->second.empty()) return std::nullopt;
    const std::vector<QuestProgress>& quests = found->second;
    const bool running = std::any_of(quests.begin(), quests.end(), [&](const QuestProgress& quest) {
        return !quest.isExpired() && !(isCheckAllComplete && quest.rewarded);
    });
    if (!running) return std::nullopt;
    return quests.front().expireDtm;
}
