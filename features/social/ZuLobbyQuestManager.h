#pragma once
// The player's quests as the lobby knows them: the clear flags of the lobby
// record, and the quests in progress, kept by renewal type.
#include <map>
#include <optional>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "data/records/QuestRecords.h"

class ZuLobbyQuestManager : public ZuSingleton<ZuLobbyQuestManager> {
public:
    using QuestProgress = Duskwarden::Model::QuestProgress;
    using QuestRenewalType = Duskwarden::Model::QuestRenewalType;

    // Stores the clear flags of the lobby record.
    void UpdateQuest(bool dailyQuestClear, bool weeklyQuestClear, bool tutorialQuestClear, bool dailyEventQuestClear,
                     bool ismPassQuestClear, bool isExistExpiredReward);
    // Forgets every held quest.
    void ResetQuestList() { questsByRenewal_.clear(); }
    // Each quest of the list replaces the held quest of the same progress id
    // or joins the list of its renewal type; each list is kept in the quest
    // lists' order (QuestProgress::CompareForList).
    void Refresh(const std::vector<QuestProgress>& list);
    // The held quests of a renewal type, in list order.
    std::vector<QuestProgress> GetQuestList(QuestRenewalType renewalType) const;

    // The gem events are the held quests of the renewal types
    // GEM_ACCESSCODE_EVENT, VOTE_SPEND_EVENT and GEM_ACCUMULATE_EVENT; one
    // runs while any of them has not expired.
    bool IsExistGemEvent() const;
    // While a gem event runs and GEM_ACCUMULATE_EVENT quests are held: the
    // expiry of the first of them in list order, when any of them is
    // unexpired (and, with isCheckAllComplete, not yet rewarded); else none.
    std::optional<pf::DateTime> IsExistGemAccumulateEvent(bool isCheckAllComplete) const;

    bool p_DailyQuestClear = false;
    bool p_WeeklyQuestClear = false;
    bool p_TutorialQuestClear = false;
    bool p_DailyEventQuestClear = false;
    bool p_IsmPassQuestClear = false;
    // Rewards past their claim time were granted and not yet announced.
    bool p_IsExistExpiredReward = false;

private:
    friend class ZuSingleton<ZuLobbyQuestManager>;
    ZuLobbyQuestManager() = default;

    std::map<QuestRenewalType, std::vector<QuestProgress>> questsByRenewal_;
};
