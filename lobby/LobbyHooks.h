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
#include <utility>
#include <vector>

#include "core/config/ModelEnums.h"
#include "core/config/PvEEntryStart.h"
#include "data/records/LabyrinthData.h"
#include "data/records/ProductRecords.h"
#include "data/records/QuestRecords.h"
#include "data/records/SocialRecords.h"
#include "data/records/TournamentRecords.h"
#include "data/records/ZovuzaPassRecords.h"
#include "net/api/TournamentApi.h"
#include "platform/lib/DateTime.h"

namespace pf {
class SceneObject;
}
class ZuUIL_GameReadySetting;
namespace dw {
class IItemCatalogueView;
}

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
    // --- expedition entry (entry) ---
    // What the expedition tab hands the entering steps with a start: the
    // chosen difficulty, its ticket checks and what it does for them.
    using PvEEntryStart = dw::PvEEntryStart;
    // ZuPvELobbyEntry.RequestInfo (LabyrinthApi.RequestInfoLabyrinth): the
    // callback gets the reply's stored run, none without one; no call on an
    // error (expedition_screens).
    std::function<void(std::function<void(const std::optional<Duskwarden::Model::LabyrinthData>&)> callback)>
        pvELobbyEntryRequestInfo;
    // ZuPvELobbyEntry.PvEStartProgress(data, start): the continue box, the
    // unusable run's box, or a new run; then the expedition scene.
    std::function<void(const std::optional<Duskwarden::Model::LabyrinthData>& data, PvEEntryStart start)>
        pvELobbyEntryPvEStartProgress;
    // ZuPvELobbyEntry.Refresh and PurchaseTicket (LabyrinthApi.RequestRefresh
    // / RequestPurchaseTicket, then InvenApi.RequestInven): the callback runs
    // once both replies came; no call on an error.
    std::function<void(std::function<void()> callback)> pvELobbyEntryRefresh;
    std::function<void(std::function<void()> callback)> pvELobbyEntryPurchaseTicket;
    // ZuLabyrinthStoryManager.StartStory(ZuLabyrinthStoryInfo(name), onEnd,
    // destroy at end, variables): onEnd(played) once the story has ended or
    // failed (played false); false, and onEnd never called, while another
    // story plays (story_commands).
    std::function<bool(const std::string& scriptName, std::function<void(bool played)> onEnd, bool isDestroyAtEnd,
                       const std::vector<std::pair<std::string, std::string>>& variables)>
        labyrinthStoryManagerStartStory;
    // --- (entry) ---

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

    // A package of the banner table as the home screen's banners and
    // popups read it: ZuBannerConfig.GetNewCharacterPackageList /
    // GetPackageList_PromotionPack give (product name, purchased);
    // ZuProductConfig.IsMatchingPackageDetailType(name, DAILY) gives isDaily
    // and ZuBannerConfig.Find(name).p_useDimdPopup gives useDimdPopup.
    struct HomePackage {
        std::int32_t productName = 0; // a ProductName value
        bool purchased = false;
        bool isDaily = false;
        bool useDimdPopup = false;
    };
    // ZuUIL_Lobby_EventBanner_Base.BannerInfo: one banner of the strip.
    // sourceIndex is the entry's index in ZuPlayerInfo.p_attendanceEventRecords
    // (FIRST_IAP) or p_pickUpEvents (CONFIRMED_PICK_UP), else -1.
    struct HomeBannerInfo {
        std::int32_t bannerType = 0; // ZuE_BANNER_TYPE: Product 0, FIRST_IAP 1, GEM_ACCUMULATE_EVENT 2,
                                     // CONFIRMED_PICK_UP 3, VOTE 4
        std::int32_t productName = 0;
        int sourceIndex = -1;
        std::optional<pf::DateTime> expireDtm;
    };
    // ZuUIL_Lobby_EventBannerPopup_Base.PopupInfo: one dimmed popup page.
    struct HomePopupInfo {
        std::int32_t bannerType = 0;
        std::int32_t productName = 0;
        std::optional<pf::DateTime> expireDtm;
    };

    // ZuBannerConfig.GetNewCharacterPackageList (shop).
    std::function<std::vector<HomePackage>()> bannerConfigGetNewCharacterPackageList;
    // ZuBannerConfig.GetPackageList_PromotionPack (shop).
    std::function<std::vector<HomePackage>()> bannerConfigGetPackageListPromotionPack;
    // ZuBannerConfig.Find(bannerType).p_useDimdPopup (shop).
    std::function<bool(std::int32_t bannerType)> bannerConfigFindUseDimdPopup;
    // ZuLobbyQuestManager.IsExistGemAccumulateEvent(out expireDtm,
    // isCheckAllComplete) (quests): the expiry, none without the event.
    std::function<std::optional<pf::DateTime>(bool isCheckAllComplete)> lobbyQuestManagerIsExistGemAccumulateEvent;
    // ZuVoteManager.IsShowMiniBanner, then GetMiniBannerExpireTime (vote):
    // none while the mini banner does not show.
    std::function<std::optional<pf::DateTime>()> voteManagerGetMiniBannerExpireTime;
    // ZuPlayerInfo.IsActiveConfirmedPickUpEvent and PickUpEvent.IsProgress
    // (pick-up events): the indices in p_pickUpEvents of the events in
    // progress; empty while the confirmed pick-up is not active.
    std::function<std::vector<int>()> playerInfoProgressPickUpEvents;
    // ZuUIL_Lobby_EventBannerViewer.SetData (events): the banner strip on
    // `viewer`, the object made from "UIL_EventBannerViewer".
    std::function<void(pf::SceneObject& viewer, const std::vector<HomeBannerInfo>&)> eventBannerViewerSetData;
    // ZuUIPopupManager.p_eventBannerViewer.SetData (events): the popups.
    std::function<void(const std::vector<HomePopupInfo>&)> eventBannerPopupViewerSetData;

    // ZuTournamentManager.IsEnd (tournament): no tournament runs.
    std::function<bool()> tournamentManagerIsEnd;
    // ZuTournamentManager.GetRemainTimeForOpen (tournament), in seconds.
    std::function<double()> tournamentManagerGetRemainTimeForOpen;
    // ZuTournamentManager.RequestApi_Summary (tournament): on the reply the
    // callback learns whether a summary is there; no call on an error.
    std::function<void(std::function<void(bool hasSummary)>)> tournamentManagerRequestApiSummary;
    // ZuTournamentManager.p_selectedMode (tournament).
    std::function<std::int32_t()> tournamentManagerSelectedMode;
    // ZuTournamentManager.p_startDtm = start (tournament).
    std::function<void(const pf::DateTime& start)> tournamentManagerSetStartDtm;

    // ZuStatisticsManager.ClearRequestTimeTable and
    // ZuPvEStatisticsManager.ClearRequestTimeTable (statistics).
    std::function<void()> statisticsManagerClearRequestTimeTable;
    // ZuSignatureManager.TryGetCharacterSignature(type) of the entered
    // character (characters): its level, none while not held.
    std::function<std::optional<std::int32_t>(std::int32_t signatureType)> signatureManagerTryGetCharacterSignature;
    // SkinRenderer.GrayScale(isActive, frameSkipCount) on the renderer's
    // object (battle presentation): the dead look.
    std::function<void(pf::SceneObject& renderer, bool isActive, int frameSkipCount)> skinRendererGrayScale;
    // ZuUIL_CharacterDetail_Part_Normal.SelectCharacter(characterClass,
    // updateEnterCharacter false, isPlayVoice true) on the detail screen
    // just opened (characters).
    std::function<void(std::int32_t characterClass)> characterDetailPartNormalSelectCharacter;
    // ZuUIL_ResearchRoom.SetActiveNavi(false) while ZuUIManager.p_researchRoom
    // is active and enabled (rooms).
    std::function<void()> researchRoomSetActiveNavi;

    // --- The overlay, the navigation bar and the matching overlay ---
    // ZuSkinCollectionManager.GetSkinCollectionReward: a skin collection is
    // complete and not yet rewarded (the menu's collection dot).
    std::function<bool()> skinCollectionManagerGetSkinCollectionReward;
    // ZuLobbyQuestManager.IsExistGemEvent: a gem event runs.
    std::function<bool()> lobbyQuestManagerIsExistGemEvent;
    // ZuVoteManager.IsShowVoteView: now lies within the vote.
    std::function<bool()> voteManagerIsShowVoteView;
    // ZuTournamentManager.GetRemainTimeToString_For_EnterDeadLine(flag): the
    // time left until the tournament's entry deadline, as text.
    std::function<std::string(bool)> tournamentManagerGetRemainTimeToString_For_EnterDeadLine;

    // --- The game-ready screen ---
    // ZuBroadcastManager.IsReadyRoomProgress: a broadcast ready room is being
    // created or entered (features_spectator).
    std::function<bool()> zuBroadcastManagerIsReadyRoomProgress;
    // ZuBroadcastManager.p_createReadyRoom and p_enterReadyRoom: which of the
    // two is under way.
    std::function<bool()> zuBroadcastManagerCreateReadyRoom;
    std::function<bool()> zuBroadcastManagerEnterReadyRoom;
    // ZuBroadcastManager.p_joinRoomPass: the pass of the ready room joined.
    std::function<std::string()> zuBroadcastManagerJoinRoomPass;
    // ZuBroadcastManager.RequestCreateReadyRoom: creates the ready room the
    // broadcast screen describes, as host.
    std::function<void()> zuBroadcastManagerRequestCreateReadyRoom;
    // ZuBroadcastManager.RequestJoinReadyRoom(PlayMode, room key, pass).
    std::function<void(int playMode, const std::string& roomKey, const std::string& pass)>
        zuBroadcastManagerRequestJoinReadyRoom;
    // ZuTutorialManager.isTutorial = the value: cleared by every match or
    // room start, set by the basic tutorial's start (tutorial).
    std::function<void(bool isTutorial)> zuTutorialManagerSetIsTutorial;
    // ZuTutorialStoryManager.StartStory(ZdTutorialStoryInfo(scriptName),
    // onEnd, destroy at end, no variables): a tutorial story ("Expert_1"),
    // then onEnd (story mode).
    std::function<void(const std::string& scriptName, std::function<void()> onEnd)>
        zuTutorialStoryManagerStartStory;

    // --- The waiting room and its cards ---
    // (ZuBroadcastManager.IsReadyRoomProgress is the game-ready screen's slot.)
    // ZuBroadcastManager.IsBindRoomPrize: the bound broadcast room carries
    // prizes; p_bindJoinReadyRoom.title, the title of the ready room being
    // created or entered; and the room's clear of both
    // (p_bindJoinReadyRoom = none, IsReadyRoomProgress = false)
    // (features_spectator).
    std::function<bool()> zuBroadcastManagerIsBindRoomPrize;
    std::function<std::string()> zuBroadcastManagerBindJoinReadyRoomTitle;
    std::function<void()> zuBroadcastManagerClearBindJoinReadyRoom;

    // --- The loadout panel (loadout) ---
    // ZuTournamentManager.IsFinalStage (tournament): the running stage is the
    // final one.
    std::function<bool()> zuTournamentManagerIsFinalStage;
    // LeagueBorderExtension.GetName of ZuTournamentManager.p_selectedLeagueBorder
    // (tournament): the selected league border's name.
    std::function<std::string()> zuTournamentManagerSelectedLeagueBorderName;
    // ZuUIL_Tournament.ClosedGameReadySetting (tournament): the loadout panel
    // of the tournament screen was closed.
    std::function<void()> zuUIL_TournamentClosedGameReadySetting;

    // --- research screen (research) ---
    // ZuUIL_Simple_Purchase_Popup.SetData in its message-only form: the
    // message, the payment kind, the price text and the confirm action
    // (the shop's popup, above the lobby). Empty: no popup, nothing bought.
    std::function<void(const std::string& message, Duskwarden::Model::PurchaseMethod method,
                       const std::string& priceText, std::function<void()> onConfirm)>
        simplePurchasePopupSetMessage;

    // --- perk and potential popups (popups) ---
    // ZuUIL_Tournament.p_gameReadySetting (tournament): the tournament
    // screen's loadout panel, whose perk and potential widgets a pick made
    // there redraws; none while the screen has none.
    std::function<ZuUIL_GameReadySetting*()> zuUIL_TournamentGameReadySetting;

    // --- the lobby side widgets and the red dots (lobbywidgets) ---
    // ZuLobbyQuestManager's clear flags p_DailyQuestClear,
    // p_DailyEventQuestClear, p_WeeklyQuestClear, p_IsmPassQuestClear and
    // p_TutorialQuestClear (quests).
    struct QuestClearFlags {
        bool daily = false;
        bool dailyEvent = false;
        bool weekly = false;
        bool ismPass = false;
        bool tutorial = false;
    };
    std::function<QuestClearFlags()> lobbyQuestManagerClearFlags;
    // ZuProductManager.newProducts, GetAllPromotionList (the global
    // promotions, then the player's), GetNewProductHistoryList and
    // GetPromotionHistoryList (the seen-lists of the user settings) (shop).
    std::function<std::vector<Duskwarden::Model::NewProduct>()> productManagerNewProducts;
    std::function<std::vector<Duskwarden::Model::Promotion>()> productManagerGetAllPromotionList;
    std::function<std::vector<Duskwarden::Model::ZuNewProductHistory>()> productManagerGetNewProductHistoryList;
    std::function<std::vector<Duskwarden::Model::ZuPromotionHistory>()> productManagerGetPromotionHistoryList;
    // ZuBroadcastManager.IsStreamer, IsExistMyRoom, p_savedMyRoom.startDtm
    // (none without a saved room) and CreateRoom (spectator).
    std::function<bool()> broadcastManagerIsStreamer;
    std::function<bool()> broadcastManagerIsExistMyRoom;
    std::function<std::optional<pf::DateTime>()> broadcastManagerSavedMyRoomStartDtm;
    std::function<void()> broadcastManagerCreateRoom;
    // ZuZovuzaPassManager.p_activeZovuzaPass (shop): none without a pass.
    std::function<std::optional<Duskwarden::Model::ZovuzaPassProgress>()> zovuzaPassManagerActiveZovuzaPass;
    // ZuTournamentManager.p_summary (tournament): none before the first.
    std::function<std::optional<TournamentApi::TournamentSummary>()> tournamentManagerSummary;

    // --- the presets' item catalogue popup (presetpopup) ---
    // object.AddComponent<ZuUIL_Dictionary_ItemView>() (the dictionary's item
    // grid, codex): the grid added to the popup's object, not yet Init; none
    // while the slot is empty.
    std::function<IItemCatalogueView*(pf::SceneObject& object)> zuUIL_Dictionary_ItemViewAdd;

    static LobbyHooks& Get();
};

} // namespace dw
