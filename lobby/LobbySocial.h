#pragma once
// What the quests and the statistics are to the lobby: the quest manager's
// clear flags, lists and gem events, and the statistics' caches. The
// application plays it; without a player no quest dot shows.
#include <optional>
#include <vector>

#include "data/records/QuestRecords.h"
#include "platform/lib/DateTime.h"

namespace dw {

class LobbySocial {
public:
    // ZuLobbyQuestManager's clear flags p_DailyQuestClear,
    // p_DailyEventQuestClear, p_WeeklyQuestClear, p_IsmPassQuestClear and
    // p_TutorialQuestClear.
    struct QuestClearFlags {
        bool daily = false;
        bool dailyEvent = false;
        bool weekly = false;
        bool ismPass = false;
        bool tutorial = false;
    };

    virtual ~LobbySocial() = default;
    // ZuLobbyQuestManager.UpdateQuest(daily, weekly, tutorial, daily event,
    // pass, expired reward), ResetQuestList and Refresh(list).
    virtual void UpdateQuest(bool dailyQuestClear, bool weeklyQuestClear, bool tutorialQuestClear,
                             bool dailyEventQuestClear, bool ismPassQuestClear, bool isExistExpiredReward) = 0;
    virtual void ResetQuestList() = 0;
    virtual void RefreshQuests(const std::vector<Duskwarden::Model::QuestProgress>& list) = 0;
    virtual QuestClearFlags ClearFlags() = 0;
    // ZuLobbyQuestManager.IsExistGemAccumulateEvent(out expireDtm,
    // isCheckAllComplete): the expiry, none without the event.
    virtual std::optional<pf::DateTime> IsExistGemAccumulateEvent(bool isCheckAllComplete) = 0;
    // ZuLobbyQuestManager.IsExistGemEvent: a gem event runs.
    virtual bool IsExistGemEvent() = 0;
    // ZuStatisticsManager.ClearCaching and ClearRequestTimeTable.
    virtual void ClearStatisticsCaching() = 0;
    virtual void ClearStatisticsRequestTimeTable() = 0;
};

} // namespace dw
