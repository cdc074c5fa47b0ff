#pragma once
// Lobby data, the latency report, the running-battle check and the lobby tutorial.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/app/Callbacks.h"
#include "data/records/LatencyModel.h"
#include "data/records/ModelRecords.h"
#include "data/records/OwnedGoods.h"
#include "data/records/SocialRecords.h"
#include "net/api/PickUpApi.h"

namespace Tolvane::Http {
class HttpRequest;
}

class LobbyApi {
public:
    LobbyApi() = delete;
    struct LobbyTutorialClearResult {
        Duskwarden::Model::TaskReward taskReward;
    };
    // The reply of "/lobby".
    struct LobbyInitResult {
        std::int32_t activatedPotentialSkillId = 0;
        std::int32_t expiredPotentialSkillId = 0;
        // None when the record carries no active character.
        std::optional<Duskwarden::Model::Character> activeCharacter;
        std::int32_t carnivorousTenPlay = 0;
        std::int32_t herivCount = 0;
        bool newDiaryCheck = false;
        std::vector<Duskwarden::Model::QuestProgress> questProgressList;
        bool newPostArrived = false;
        std::vector<Duskwarden::Model::InvenGoods> invenGoodsList;
        bool weeklyQuestClear = false;
        bool dailyQuestClear = false;
        bool tutorialQuestClear = false;
        bool dailyEventQuestClear = false;
        bool ismPassQuestClear = false;
        bool existBanCharacter = false;
        bool existBanMode = false;
        std::optional<Duskwarden::Model::ZovuzaPassProgress> activeZovuzaPass; // none: no pass runs
        std::vector<Duskwarden::Model::PurchaseHistory> todaysPurchaseHistory;
        std::vector<Duskwarden::Model::AttendanceEventRecord> attendanceEventRecords;
        std::vector<Duskwarden::Model::NavPresetGroup> navPresetGroups;
        std::vector<Duskwarden::Model::QuestProgress> progressList;
        std::vector<Duskwarden::Model::CharacterSkin> ownSkins;
        bool isExistExpiredReward = false;
        std::vector<Duskwarden::Model::Promotion> userPromotions;
        std::vector<Duskwarden::Model::BonusRewardEvent> bonusRewardEvents;
        bool voteNow = false;
        std::vector<Duskwarden::Model::LabGoods> labList;
        bool isAdmin = false;
        bool isDefaultPerk = false;
        bool dormantAccount = false;
        std::int32_t dormantAccountDays = 0;
        std::int32_t rankPoint = 0;
        std::optional<Duskwarden::Model::UpgradeLeagueInfo> upgradeLeagueInfo; // none: no promotion series
        std::vector<PickUpApi::PickUpEvent> pickUpEvents;
        std::vector<PickUpApi::UserPickUpEvent> userPickUpEvents;
        std::int32_t questMaxProgress = 0;
        std::int32_t questProgress = 0;
        bool isSpecialQuest = false;
    };

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

    // ---- builders (the started request; the reply record beside each) ----
    static RequestPtr lobby(); // LobbyInitResult
    // POST "/user/latency" with the REST round trips; the reply is not read.
    static RequestPtr latencyLog(const Duskwarden::Model::LatencyHttpModel& log);
    static RequestPtr checkRunningBattle();              // not read
    static RequestPtr lobbyTutorialClear(int clearStep); // LobbyTutorialClearResult

    // ---- wrappers (net/api/EndpointApi.h) ----
    // The callback takes nothing and runs only after a reply without error;
    // a reply asking to resume the battle (BATTLE_RESUME) is the error
    // handler's to carry out.
    static void RequestCheckRunningBattle(Callback resCallBack);
};
PF_JSON_FIELDS(LobbyApi::LobbyTutorialClearResult, taskReward);
PF_JSON_FIELDS(LobbyApi::LobbyInitResult, activatedPotentialSkillId, expiredPotentialSkillId, activeCharacter,
               carnivorousTenPlay, herivCount, newDiaryCheck, questProgressList, newPostArrived, invenGoodsList,
               weeklyQuestClear, dailyQuestClear, tutorialQuestClear, dailyEventQuestClear, ismPassQuestClear,
               existBanCharacter, existBanMode, activeZovuzaPass, todaysPurchaseHistory, attendanceEventRecords,
               navPresetGroups, progressList, ownSkins, isExistExpiredReward, userPromotions, bonusRewardEvents,
               voteNow, labList, isAdmin, isDefaultPerk, dormantAccount, dormantAccountDays, rankPoint,
               upgradeLeagueInfo, pickUpEvents, userPickUpEvents, questMaxProgress, questProgress, isSpecialQuest);
