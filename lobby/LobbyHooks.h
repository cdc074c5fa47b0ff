#pragma once
// What the lobby reaches in the modules above it or beside it that it does
// not link (the season pass, quests, collections, broadcasts, votes and the
// tournament, the codex, the expedition tables, the story mode, the
// platform bridges). Each module fills its slots in its registration
// function; an empty slot is a part that is not there: its step is skipped, a
// question answers "no", 0 or none. The slots return to empty at every engine
// static reset.
//
// Name each slot after its target, lowerCamel "<class><Method>", with a
// comment naming the real operation.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/records/ProductRecords.h"
#include "data/records/QuestRecords.h"
#include "data/records/SocialRecords.h"
#include "data/records/TournamentRecords.h"
#include "data/records/ZovuzaPassRecords.h"

namespace dw {

struct LobbyHooks {
    // --- Start-up: the neighbours' managers ---
    // AdManager.Init: the video-advertising service starts (settings).
    std::function<void()> adManagerInit;
    // HelpShiftObject.SetCampaignsDelegate, SetUserInfo(id, name, e-mail) and
    // RequestUnreadMessagesCount(count): the support desk (settings).
    std::function<void()> helpShiftObjectSetCampaignsDelegate;
    std::function<void(const std::string& id, const std::string& name, const std::string& email)>
        helpShiftObjectSetUserInfo;
    std::function<int(int count)> helpShiftObjectRequestUnreadMessagesCount;
    // ZuTutorialManager.p_finishLobbyLoad = value: lobby tutorials may start
    // once it is true (tutorial).
    std::function<void(bool value)> tutorialManagerSetFinishLobbyLoad;

    // ZuZovuzaPassManager.RequestZovuzaPassProgress(callback, force): the
    // callback runs on the reply and on a failed request, with whether the
    // progress came (features_shop).
    std::function<void(bool force, std::function<void(bool received)> callback)>
        zovuzaPassManagerRequestZovuzaPassProgress;
    // ZuZovuzaPassManager.ClearCaching, then p_activeZovuzaPass = progress.
    std::function<void()> zovuzaPassManagerClearCaching;
    std::function<void(const std::optional<Duskwarden::Model::ZovuzaPassProgress>& progress)>
        zovuzaPassManagerSetActiveZovuzaPass;
    // ZuProductManager.UpdateTodayPurchaseHistory(list) and its userPromotions
    // = list (features_shop).
    std::function<void(const std::vector<Duskwarden::Model::PurchaseHistory>& list)>
        productManagerUpdateTodayPurchaseHistory;
    std::function<void(const std::vector<Duskwarden::Model::Promotion>& list)> productManagerSetUserPromotions;
    // ZuBannerConfig.LoadData: the banner table (features_shop).
    std::function<void()> bannerConfigLoadData;

    // ZuSkinCollectionManager.RequestSkinCollection(callback): the callback
    // runs only after a reply without error (features_characters).
    std::function<void(std::function<void()> callback)> skinCollectionManagerRequestSkinCollection;

    // ZuLobbyQuestManager.UpdateQuest(daily, weekly, tutorial, daily event,
    // pass, expired reward), ResetQuestList and Refresh(list) (features_social).
    std::function<void(bool dailyQuestClear, bool weeklyQuestClear, bool tutorialQuestClear,
                       bool dailyEventQuestClear, bool ismPassQuestClear, bool isExistExpiredReward)>
        lobbyQuestManagerUpdateQuest;
    std::function<void()> lobbyQuestManagerResetQuestList;
    std::function<void(const std::vector<Duskwarden::Model::QuestProgress>& list)> lobbyQuestManagerRefresh;
    // ZuStatisticsManager.ClearCaching (features_social).
    std::function<void()> statisticsManagerClearCaching;

    // ZuFurnitureManager.InitThemeFurniture and ZuCodexManager.Load
    // (features_codex).
    std::function<void()> furnitureManagerInitThemeFurniture;
    std::function<void()> codexManagerLoad;

    // ZuBroadcastManager.LoadMyBroadcastRoom(callback) and
    // RequestBroadcastListAll(delay, callback): each callback runs only after
    // a reply without error (features_spectator).
    std::function<void(std::function<void()> callback)> broadcastManagerLoadMyBroadcastRoom;
    std::function<void(float delaySeconds, std::function<void()> callback)> broadcastManagerRequestBroadcastListAll;

    // ZuVoteManager.p_votePhaseList = list (features_events).
    std::function<void(const std::vector<Duskwarden::Model::VotePhase>& list)> voteManagerSetVotePhaseList;

    // ZuPvEStatisticsManager.ClearCaching and ClearCalculateCaching;
    // ZuPvESkillDetailDB.Load and ZuPvEItemSkillDB.Load (expedition_session).
    std::function<void()> pvEStatisticsManagerClearCaching;
    std::function<void()> pvEStatisticsManagerClearCalculateCaching;
    std::function<void()> pvESkillDetailDBLoad;
    std::function<void()> pvEItemSkillDBLoad;

    // ZuKestrovaManager.p_currentStoryType, read and written as its
    // ZuE_StoryType number (story_commands).
    std::function<int()> kestrovaManagerCurrentStoryType;
    std::function<void(int storyType)> kestrovaManagerSetCurrentStoryType;
    // ZuZovuzaStoryManager.GetZovuzaStoryScriptInfo: the season-pass story's
    // script name, episode and step; none without one (story_commands).
    struct ZovuzaStoryScriptInfo {
        std::string scriptName;
        std::int32_t episode = 0;
        std::int32_t step = 0;
    };
    std::function<std::optional<ZovuzaStoryScriptInfo>()> zovuzaStoryManagerGetZovuzaStoryScriptInfo;
    // ZuUIL_ZovuzaPassDetail.SetData(episode, status, isForce,
    // isShowYVPassPopup, isGoLastStep, isShowStroyPopup) on the season-pass
    // detail screen (the season-pass screens).
    std::function<void(std::int32_t episode, std::int32_t status, bool isForce, bool isShowYVPassPopup,
                       bool isGoLastStep, bool isShowStroyPopup)>
        zovuzaPassDetailSetData;

    // --- The home screen, the character and the background ---

    // --- The overlay, the navigation bar and the matching overlay ---

    // --- The game-ready screen ---

    // --- The waiting room and its cards ---

    static LobbyHooks& Get();
};

} // namespace dw
