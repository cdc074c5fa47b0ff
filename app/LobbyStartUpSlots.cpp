#include "app/LobbyStartUpSlots.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/presentation/SkinRenderer.h"
#include "core/Hooks.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/ProductData.h"
#include "data/tables/ProductDB.h"
#include "expedition/screens/lobby/ZuPvELobbyEntry.h"
#include "expedition/session/ZuPvEStatisticsManager.h"
#include "expedition/session/ZuPvESkillTables.h"
#include "features/characters/ZuSignatureManager.h"
#include "features/characters/ZuSkinCollectionManager.h"
#include "features/codex/ZuCodexManager.h"
#include "features/codex/ZuFurnitureManager.h"
#include "features/codex/ZuUIL_Dictionary_ItemView.h"
#include "features/shop/ZuBannerConfig.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "features/social/ZuLobbyQuestManager.h"
#include "features/social/ZuStatisticsManager.h"
#include "features/spectator/ZuBroadcastManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/shell/ZuRedDotChecker.h"
#include "platform/engine/SceneObject.h"
#include "settings/AdManager.h"
#include "settings/HelpShiftObject.h"
#include "story/commands/ZuKestrovaManager.h"
#include "story/commands/ZuLabyrinthStoryManager.h"
#include "story/commands/ZuZovuzaStoryManager.h"
#include "tutorial/ZuTutorialManager.h"

namespace app {

namespace {

using namespace Duskwarden::Model;

void WirePlatformAndTutorial(dw::LobbyHooks& hooks) {
    hooks.adManagerInit = [] { AdManager::Instance().Init(); };
    hooks.helpShiftObjectSetCampaignsDelegate = [] { HelpShiftObject::SetCampaignsDelegate(); };
    hooks.helpShiftObjectSetUserInfo = [](const std::string& id, const std::string& name, const std::string& email) {
        HelpShiftObject::SetUserInfo(id, name, email);
    };
    hooks.helpShiftObjectRequestUnreadMessagesCount = [](int count) {
        return HelpShiftObject::RequestUnreadMessagesCount(count);
    };
    hooks.tutorialManagerSetFinishLobbyLoad = [](bool value) { ZuTutorialManager::Instance().p_finishLobbyLoad = value; };
    hooks.zuTutorialManagerSetIsTutorial = [](bool isTutorial) { ZuTutorialManager::Instance().isTutorial = isTutorial; };
}

void WireShop(dw::LobbyHooks& hooks) {
    hooks.zovuzaPassManagerRequestZovuzaPassProgress = [](bool force, std::function<void(bool)> callback) {
        ZuZovuzaPassManager::Instance().RequestZovuzaPassProgress(
            [callback = std::move(callback)](const std::vector<ZovuzaPassProgress>* list, const RequestDelegateError*) {
                if (callback) callback(list != nullptr);
            },
            force);
    };
    hooks.zovuzaPassManagerClearCaching = [] { ZuZovuzaPassManager::Instance().ClearCaching(); };
    hooks.zovuzaPassManagerSetActiveZovuzaPass = [](const std::optional<ZovuzaPassProgress>& progress) {
        ZuZovuzaPassManager::Instance().p_activeZovuzaPass = progress;
    };
    hooks.productManagerUpdateTodayPurchaseHistory = [](const std::vector<PurchaseHistory>& list) {
        ZuProductManager::Instance().UpdateTodayPurchaseHistory(list);
    };
    hooks.productManagerSetUserPromotions = [](const std::vector<Promotion>& list) {
        ZuProductManager::Instance().userPromotions = list;
    };
    hooks.bannerConfigLoadData = [] { ZuBannerConfig::Instance().LoadData(); };
}

void WireFeatures(dw::LobbyHooks& hooks) {
    // The per-login managers: without a login (or without the feature's
    // factory) there is none, and the call is skipped as for an empty slot;
    // a caller waiting for the reply is answered at once, so the lobby's
    // start-up is not left waiting for a request never sent.
    hooks.skinCollectionManagerRequestSkinCollection = [](std::function<void()> callback) {
        if (ZuSkinCollectionManager* manager = ZuSkinCollectionManager::Current())
            manager->RequestSkinCollection(std::move(callback));
        else if (callback)
            callback();
    };
    hooks.furnitureManagerInitThemeFurniture = [] {
        if (ZuFurnitureManager* manager = ZuFurnitureManager::Current()) manager->InitThemeFurniture();
    };
    hooks.codexManagerLoad = [] { ZuCodexManager::Instance().Load(); };

    hooks.lobbyQuestManagerUpdateQuest = [](bool daily, bool weekly, bool tutorial, bool dailyEvent, bool pass,
                                            bool expiredReward) {
        ZuLobbyQuestManager::Instance().UpdateQuest(daily, weekly, tutorial, dailyEvent, pass, expiredReward);
    };
    hooks.lobbyQuestManagerResetQuestList = [] { ZuLobbyQuestManager::Instance().ResetQuestList(); };
    hooks.lobbyQuestManagerRefresh = [](const std::vector<QuestProgress>& list) {
        ZuLobbyQuestManager::Instance().Refresh(list);
    };
    hooks.statisticsManagerClearCaching = [] { ZuStatisticsManager::Instance().ClearCaching(); };

    hooks.broadcastManagerLoadMyBroadcastRoom = [](std::function<void()> callback) {
        ZuBroadcastManager::Instance().LoadMyBroadcastRoom(std::move(callback));
    };
    hooks.broadcastManagerRequestBroadcastListAll = [](float delay, std::function<void()> callback) {
        ZuBroadcastManager::Instance().RequestBroadcastListAll(delay, std::move(callback));
    };
}

void WireExpeditionAndStory(dw::LobbyHooks& hooks) {
    hooks.pvEStatisticsManagerClearCaching = [] { ZuPvEStatisticsManager::Instance().ClearCaching(); };
    hooks.pvEStatisticsManagerClearCalculateCaching = [] { ZuPvEStatisticsManager::Instance().ClearCalculateCaching(); };
    hooks.pvESkillDetailDBLoad = [] { ZuPvESkillDetailDB::Instance().Load(); };
    hooks.pvEItemSkillDBLoad = [] { ZuPvEItemSkillDB::Instance().Load(); };
    // --- entry ---
    hooks.pvELobbyEntryRequestInfo = ZuPvELobbyEntry::RequestInfo;
    hooks.pvELobbyEntryPvEStartProgress = ZuPvELobbyEntry::PvEStartProgress;
    hooks.pvELobbyEntryRefresh = ZuPvELobbyEntry::Refresh;
    hooks.pvELobbyEntryPurchaseTicket = ZuPvELobbyEntry::PurchaseTicket;
    hooks.labyrinthStoryManagerStartStory = [](const std::string& scriptName, std::function<void(bool)> onEnd,
                                               bool isDestroyAtEnd,
                                               const std::vector<std::pair<std::string, std::string>>& variables) {
        auto ended = [onEnd = std::move(onEnd)] {
            if (onEnd) onEnd(ZuLabyrinthStoryManager::Instance().p_lastStoryPlayed());
        };
        return ZuLabyrinthStoryManager::Instance().StartStory(ZuLabyrinthStoryInfo(scriptName), std::move(ended),
                                                              isDestroyAtEnd, variables);
    };
    // --- (entry) ---

    hooks.kestrovaManagerCurrentStoryType = [] {
        return static_cast<int>(ZuKestrovaManager::Instance().p_currentStoryType);
    };
    hooks.kestrovaManagerSetCurrentStoryType = [](int storyType) {
        ZuKestrovaManager::Instance().p_currentStoryType = static_cast<ZuE_StoryType>(storyType);
    };
    hooks.zovuzaStoryManagerGetZovuzaStoryScriptInfo = []() -> std::optional<dw::LobbyHooks::ZovuzaStoryScriptInfo> {
        const auto& bound = ZuZovuzaStoryManager::Instance().GetZovuzaStoryScriptInfo();
        if (!bound) return std::nullopt;
        return dw::LobbyHooks::ZovuzaStoryScriptInfo{bound->scriptName, bound->episode, bound->step};
    };
}

// --- The home screen and the overlay ---

dw::LobbyHooks::HomePackage ToHomePackage(const ZuBannerConfig::PackageEntry& entry) {
    return {static_cast<std::int32_t>(entry.productName), entry.purchased,
            ZuProductConfig::IsMatchingPackageDetailType(entry.productName, PackDetailType::DAILY),
            ZuBannerConfig::Instance().Find(entry.productName).p_useDimdPopup()};
}

void WireHomeShop(dw::LobbyHooks& hooks) {
    // The new-character pack list is left empty: the product manager keeps
    // no list of new products for it to read yet.
    hooks.bannerConfigGetPackageListPromotionPack = [] {
        std::vector<dw::LobbyHooks::HomePackage> packages;
        for (const ZuBannerConfig::PackageEntry& entry : ZuBannerConfig::GetPackageList_PromotionPack())
            packages.push_back(ToHomePackage(entry));
        return packages;
    };
    hooks.bannerConfigFindUseDimdPopup = [](std::int32_t bannerType) {
        return ZuBannerConfig::Instance().Find(static_cast<ZuE_BANNER_TYPE>(bannerType)).p_useDimdPopup();
    };
}

void WireHomeFeatures(dw::LobbyHooks& hooks) {
    hooks.lobbyQuestManagerIsExistGemAccumulateEvent = [](bool isCheckAllComplete) {
        return ZuLobbyQuestManager::Instance().IsExistGemAccumulateEvent(isCheckAllComplete);
    };
    hooks.lobbyQuestManagerIsExistGemEvent = [] { return ZuLobbyQuestManager::Instance().IsExistGemEvent(); };
    hooks.statisticsManagerClearRequestTimeTable = [] {
        ZuStatisticsManager::Instance().ClearRequestTimeTable();
        ZuPvEStatisticsManager::Instance().ClearRequestTimeTable();
    };
    hooks.playerInfoProgressPickUpEvents = [] {
        std::vector<int> indices;
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        if (!player || !player->IsActiveConfirmedPickUpEvent()) return indices;
        const auto& events = *player->p_pickUpEvents;
        for (std::size_t i = 0; i < events.size(); ++i)
            if (ZuPlayerInfo::IsPickUpEventProgress(events[i])) indices.push_back(static_cast<int>(i));
        return indices;
    };
    // Without a login there is no signature manager and no signature.
    hooks.signatureManagerTryGetCharacterSignature = [](std::int32_t signatureType) -> std::optional<std::int32_t> {
        const ZuSignatureManager* manager = ZuSignatureManager::Current();
        if (!manager) return std::nullopt;
        return manager->TryGetCharacterSignature(static_cast<ZuSignatureManager::SignatureType>(signatureType));
    };
    hooks.skinCollectionManagerGetSkinCollectionReward = [] {
        const ZuSkinCollectionManager* manager = ZuSkinCollectionManager::Current();
        return manager && manager->GetSkinCollectionReward();
    };
    hooks.skinRendererGrayScale = [](pf::SceneObject& renderer, bool isActive, int frameSkipCount) {
        if (SkinRenderer* skin = renderer.GetComponent<SkinRenderer>()) skin->GrayScale(isActive, frameSkipCount);
    };
}

// --- the lobby side widgets and the red dots (lobbywidgets) ---

void WireSideWidgets(dw::LobbyHooks& hooks) {
    hooks.lobbyQuestManagerClearFlags = [] {
        const ZuLobbyQuestManager& quests = ZuLobbyQuestManager::Instance();
        return dw::LobbyHooks::QuestClearFlags{quests.p_DailyQuestClear, quests.p_DailyEventQuestClear,
                                               quests.p_WeeklyQuestClear, quests.p_IsmPassQuestClear,
                                               quests.p_TutorialQuestClear};
    };
    hooks.productManagerNewProducts = [] { return ZuProductManager::Instance().newProducts; };
    hooks.productManagerGetAllPromotionList = [] { return ZuProductManager::Instance().GetAllPromotionList(); };
    hooks.productManagerGetNewProductHistoryList = [] { return ZuProductManager::GetNewProductHistoryList(); };
    hooks.productManagerGetPromotionHistoryList = [] { return ZuProductManager::GetPromotionHistoryList(); };
    hooks.broadcastManagerIsStreamer = [] { return ZuBroadcastManager::Instance().IsStreamer(); };
    hooks.broadcastManagerIsExistMyRoom = [] { return ZuBroadcastManager::Instance().IsExistMyRoom(); };
    hooks.broadcastManagerSavedMyRoomStartDtm = []() -> std::optional<pf::DateTime> {
        const auto& room = ZuBroadcastManager::Instance().p_savedMyRoom();
        if (!room) return std::nullopt;
        return room->startDtm;
    };
    hooks.zovuzaPassManagerActiveZovuzaPass = [] { return ZuZovuzaPassManager::Instance().p_activeZovuzaPass; };
    hooks.broadcastManagerCreateRoom = [] { ZuBroadcastManager::Instance().CreateRoom(); };
    // The shop sits below the lobby: its package tab asks the lobby's rule
    // through the core.
    dw::CoreHooks::Get().zuRedDotCheckerIsNeedShopPackage = ZuRedDotChecker::IsNeed_Shop_Package;
}

// --- the presets' item catalogue popup (presetpopup) ---

void WirePresetPopup(dw::LobbyHooks& hooks) {
    hooks.zuUIL_Dictionary_ItemViewAdd = [](pf::SceneObject& object) -> dw::IItemCatalogueView* {
        return object.AddComponent<ZuUIL_Dictionary_ItemView>();
    };
}

} // namespace

void WireLobbyStartUpSlots() {
    dw::LobbyHooks& hooks = dw::LobbyHooks::Get();
    WirePlatformAndTutorial(hooks);
    WireShop(hooks);
    WireFeatures(hooks);
    WireExpeditionAndStory(hooks);
    WireHomeShop(hooks);
    WireHomeFeatures(hooks);
    WireSideWidgets(hooks);
    WirePresetPopup(hooks);
}

} // namespace app
