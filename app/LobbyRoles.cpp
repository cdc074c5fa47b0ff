/*
 * Connects the lobby's abstract dw interfaces to the client's concrete managers, so that lobby
 * code can call features it does not include. SetLobbyRoles makes one adapter for each interface
 * and hands it over with dw::SetRole; later calls arrive through the interface's virtual methods
 * and go on to a manager's Instance(), Current() or static function. The adapters declare no data
 * members, so the state they work on stays in the managers. Beyond forwarding they turn enums into
 * plain integers and back, pack results into the interface's structs, and settle what a caller
 * gets when a manager or screen is absent. Callbacks are mostly moved along to the manager, which
 * then decides when they run.
 */
#include "app/LobbyRoles.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>


#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "expedition/screens/lobby/ZuPvELobbyEntry.h"
#include "expedition/session/ZuPvESkillTables.h"
#include "expedition/session/ZuPvEStatisticsManager.h"
#include "features/characters/ZuSignatureManager.h"
#include "features/characters/ZuSkinCollectionManager.h"
#include "features/codex/ZuCodexManager.h"
#include "features/codex/ZuFurnitureManager.h"
#include "features/codex/codex/CodexCutScene.h"
#include "features/codex/codex/CodexPassArchive.h"
#include "features/shop/ZuBannerConfig.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "features/shop/pass/ShopRewardPopup.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassArchive.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "features/social/popups/ZuUIL_RewardPopup.h"
#include "features/social/ZuLobbyQuestManager.h"
#include "features/social/ZuStatisticsManager.h"
#include "features/spectator/broadcast/ZuBroadcastManager.h"
#include "lobby/LobbyBroadcasts.h"
#include "lobby/LobbyCharacters.h"
#include "lobby/LobbyCodex.h"
#include "lobby/LobbyExpedition.h"
#include "lobby/LobbyPlatformServices.h"
#include "lobby/LobbyShop.h"
#include "lobby/LobbySocial.h"
#include "lobby/LobbyStories.h"
#include "lobby/LobbyTutorial.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "settings/AdManager.h"
#include "settings/HelpShiftObject.h"
#include "settings/SettingsLobbyDots.h"
#include "story/commands/mode/ZuCharacterDetailStoryManager.h"
#include "story/commands/mode/ZuCollectionStoryManager.h"
#include "story/commands/mode/ZuKestrovaManager.h"
#include "story/commands/mode/ZuLabyrinthStoryManager.h"
#include "story/commands/mode/ZuStoryInfo.h"
#include "story/commands/mode/ZuTutorialStoryManager.h"
#include "story/commands/mode/ZuZovuzaPassPreviewStroyManager.h"
#include "story/commands/mode/ZuZovuzaStoryManager.h"
#include "tutorial/ZuTutorialManager.h"
#include "tutorial/ZuTutorialOpening.h"

namespace app {

namespace {

using namespace Duskwarden::Model;

// The settings' advertising and support desk.
class SettingsForLobby final : public dw::LobbyPlatformServices {
public:
    void InitAds() override { AdManager::Instance().Init(); }
    void SetCampaignsDelegate() override { HelpShiftObject::Instance().SetCampaignsDelegate(); }
    void SetSupportUserInfo(const std::string& id, const std::string& name, const std::string& email) override {
        HelpShiftObject::Instance().SetUserInfo(id, name, email);
    }
    // The desk answers nothing here, so the count stays the one given.
    int RequestUnreadMessagesCount(int count) override {
        HelpShiftObject::Instance().RequestUnreadMessagesCount(false);
        return count;
    }
};

// The navigation bar's dots after the support desk's unread count; none
// outside the lobby scene.
class LobbyDotsForSettings final : public dw::SettingsLobbyDots {
public:
    void RefreshNaviBarRedDots() override {
        auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
        // Two things can be absent, the overlay and the bar inside it. Either one leaves bar null,
        // and the call ends without a refresh.
        if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay ? overlay->p_lobbyNaviBar() : nullptr) bar->RefreshRedDot();
    }
};

// Both setters write directly to the tutorial manager, so nothing is cached here that could drift
// from what the tutorial itself reads.
class TutorialForLobby final : public dw::LobbyTutorial {
public:
    void SetFinishLobbyLoad(bool value) override { ZuTutorialManager::Instance().p_finishLobbyLoad = value; }
    void SetIsTutorial(bool isTutorial) override { ZuTutorialManager::Instance().isTutorial = isTutorial; }
};

// Each kind of story has its own manager and its own info type, but the starts share one shape: an
// info object in a shared_ptr, the end action, whether the story scene is destroyed at the end,
// and the script variables. StartLabyrinthStory lets the caller choose the last two; the other
// starts fix them to true and an empty list.
class StoriesForLobby final : public dw::LobbyStories {
public:
    int CurrentStoryType() override { return static_cast<int>(ZuKestrovaManager::Instance().p_currentStoryType()); }
    // The story type crosses the interface as a plain integer. The cast checks no range, so the
    // caller has to pass a number that belongs to ZuE_StoryType, such as one read earlier from
    // CurrentStoryType.
    void SetCurrentStoryType(int storyType) override {
        ZuKestrovaManager::Instance().set_p_currentStoryType(static_cast<ZuE_StoryType>(storyType));
    }
    std::optional<ZovuzaStoryScriptInfo> GetZovuzaStoryScriptInfo() override {
        auto [scriptName, episode, step] = ZuZovuzaStoryManager::Instance().GetZovuzaStoryScriptInfo();
        // An empty script name is the manager's sign that there is no story to offer. It becomes
        // nullopt, and the episode and step that came with it are dropped, so a caller never sees
        // numbers without a script.
        if (scriptName.empty()) return std::nullopt;
        return ZovuzaStoryScriptInfo{std::move(scriptName), episode, step};
    }
    // The result tells whether the story was handed to the manager, not whether it played to its
    // end; that second answer comes later as onEnd's argument.
    bool StartLabyrinthStory(const std::string& scriptName, std::function<void(bool)> onEnd, bool isDestroyAtEnd,
                             const std::vector<std::pair<std::string, std::string>>& variables) override {
        ZuLabyrinthStoryManager& stories = ZuLabyrinthStoryManager::Instance();
        // This refusal comes before onEnd is moved or wrapped. A caller that gets false will
        // therefore not hear from onEnd for this request and must carry on by itself.
        if (stories.p_isPlaying()) return false;
        // The manager's end action takes no argument while the lobby's takes a bool, so this
        // wrapper fills it in. p_lastStoryPlayed is read when the story ends; reading it here,
        // before StartStory, would report on an earlier story. The callback is moved into the
        // wrapper because onEnd's own lifetime ends with this method.
        auto ended = [onEnd = std::move(onEnd)] {
            if (onEnd) onEnd(ZuLabyrinthStoryManager::Instance().p_lastStoryPlayed());
        };
        stories.StartStory(std::make_shared<ZuLabyrinthStoryInfo>(scriptName), std::move(ended), isDestroyAtEnd,
                           variables);
        return true;
    }
    // Unlike StartLabyrinthStory, this neither asks whether a story is already playing nor reports
    // back; the request goes straight to the tutorial story manager.
    void StartTutorialStory(const std::string& scriptName, std::function<void()> onEnd) override {
        ZuTutorialStoryManager::Instance().StartStory(std::make_shared<ZdTutorialStoryInfo>(scriptName),
                                                      std::move(onEnd), true, {});
    }
    void StartZovuzaStory(std::int32_t episode, std::int32_t step) override {
        // The nullptr is the end action: whoever starts this story through the interface is not
        // told when it finishes.
        ZuZovuzaStoryManager::Instance().StartStory(std::make_shared<ZuZovuzaStoryInfo>(episode, step), nullptr, true,
                                                    {});
    }
    std::string ZovuzaPassScenarioTitle(std::int32_t episode, std::int32_t step) override {
        return ZuZovuzaStoryManager::GetZovuzaPassScenarioTitle(episode, step);
    }
    ZovuzaPassStoryText ZovuzaPassStory(std::int32_t episode, std::int32_t step) override {
        // The manager's three texts are unpacked and put into ZovuzaPassStoryText by position:
        // episode title, scenario title, body. A change of order on either side has to be made
        // here too, as all three are texts and a swap could go unnoticed.
        auto [episodeTitle, scenarioTitle, body] = ZuZovuzaStoryManager::GetZovuzaStory(episode, step);
        return {std::move(episodeTitle), std::move(scenarioTitle), std::move(body)};
    }
    // A temporary info object is built just to test its script and is then discarded, so asking
    // starts no story.
    bool IsValidCollectionStory(std::int32_t code) override { return ZuCollectionStoryInfo(code).IsValidScript(); }
    // The validity test is not repeated here. A caller that wants to know beforehand whether the
    // code has a usable script asks IsValidCollectionStory first.
    void StartCollectionStory(std::int32_t code, std::function<void()> onEnd) override {
        ZuCollectionStoryManager::Instance().StartStory(std::make_shared<ZuCollectionStoryInfo>(code), std::move(onEnd),
                                                        true, {});
    }
    void StartCharacterDetailStory(std::int32_t characterClass, std::int32_t level,
                                   std::function<void()> onEnd) override {
        ZuCharacterDetailStoryManager::Instance().StartStory(
            std::make_shared<ZdCharacterDetailStoryInfo>(
                static_cast<Duskwarden::Model::ZuE_CharacterClass>(characterClass), level),
            std::move(onEnd), true, {});
    }
    void StartZovuzaPassPreviewStory(std::int32_t episode, std::function<void()> onEnd) override {
        ZuZovuzaPassPreviewStroyManager::Instance().StartStory(std::make_shared<ZuZovuzaPassPreviewStoryInfo>(episode),
                                                               std::move(onEnd), true, {});
    }
};

// Turns a banner table entry into the lobby's own package struct. The fields are filled by
// position: product number, purchased, whether it is a daily pack, and whether it uses the dimmed
// popup. The last comes from a second lookup in the banner config by the same product name. The
// result is a snapshot, so a purchase or a config reload after this call does not show in it.
dw::LobbyShop::HomePackage ToHomePackage(const ZuBannerConfig::PackageEntry& entry) {
    return {static_cast<std::int32_t>(entry.productName), entry.purchased,
            ZuProductConfig::IsMatchingPackageDetailType(entry.productName, PackDetailType::DAILY),
            ZuBannerConfig::Instance().Find(entry.productName).p_useDimdPopup()};
}

class ShopForLobby final : public dw::LobbyShop {
public:
    void RequestZovuzaPassProgress(bool force, std::function<void(bool)> callback) override {
        // The manager takes the callback first and force last, the reverse of the interface's
        // order.
        ZuZovuzaPassManager::Instance().RequestZovuzaPassProgress(
            [callback = std::move(callback)](const std::vector<ZovuzaPassProgress>* list, const RequestDelegateError*) {
                // Success is judged by the list pointer alone. A list with 0 entries still gives
                // true, and a null list gives false; the error details are not passed on, so the
                // lobby learns that the request failed but not why.
                if (callback) callback(list != nullptr);
            },
            force);
    }
    void ClearZovuzaPassCaching() override { ZuZovuzaPassManager::Instance().ClearCaching(); }
    // An empty optional is passed on like any other value, which is how a caller says that no pass
    // is active.
    void SetActiveZovuzaPass(const std::optional<ZovuzaPassProgress>& progress) override {
        ZuZovuzaPassManager::Instance().p_activeZovuzaPass = progress;
    }
    std::optional<ZovuzaPassProgress> ActiveZovuzaPass() override {
        return ZuZovuzaPassManager::Instance().p_activeZovuzaPass;
    }
    void UpdateTodayPurchaseHistory(const std::vector<PurchaseHistory>& list) override {
        ZuProductManager::Instance().UpdateTodayPurchaseHistory(list);
    }
    // The assignment replaces the whole list rather than merging into it, so the caller must pass
    // the full set of promotions: passing 2 after 5 leaves 2.
    void SetUserPromotions(const std::vector<Promotion>& list) override {
        ZuProductManager::Instance().userPromotions = list;
    }
    // Returned by value, so the caller holds a copy: changing it does not touch the manager, and
    // products that arrive later need a new call.
    std::vector<NewProduct> NewProducts() override { return ZuProductManager::Instance().newProducts; }
    std::vector<Promotion> GetAllPromotionList() override { return ZuProductManager::Instance().GetAllPromotionList(); }
    std::vector<ZuNewProductHistory> GetNewProductHistoryList() override {
        return ZuProductManager::GetNewProductHistoryList();
    }
    std::vector<ZuPromotionHistory> GetPromotionHistoryList() override {
        return ZuProductManager::GetPromotionHistoryList();
    }
    void LoadBannerConfig() override { ZuBannerConfig::Instance().LoadData(); }
    // Empty: the product manager keeps no list of new products for the
    // banner table to read yet.
    std::vector<HomePackage> GetNewCharacterPackageList() override { return {}; }
    // Converts the promotion pack entries one by one and keeps the config's order. No entries give
    // an empty vector, and purchased packages are not filtered out but carry their flag.
    std::vector<HomePackage> GetPackageListPromotionPack() override {
        std::vector<HomePackage> packages;
        for (const ZuBannerConfig::PackageEntry& entry : ZuBannerConfig::GetPackageList_PromotionPack())
            packages.push_back(ToHomePackage(entry));
        return packages;
    }
    bool FindUseDimdPopup(std::int32_t bannerType) override {
        // The number is cast to the banner enum without a range check, so it must already be a
        // valid banner type.
        return ZuBannerConfig::Instance().Find(static_cast<ZuE_BANNER_TYPE>(bannerType)).p_useDimdPopup();
    }
};

class SocialForLobby final : public dw::LobbySocial {
public:
    void UpdateQuest(bool daily, bool weekly, bool tutorial, bool dailyEvent, bool pass, bool expiredReward) override {
        ZuLobbyQuestManager::Instance().UpdateQuest(daily, weekly, tutorial, dailyEvent, pass, expiredReward);
    }
    void ResetQuestList() override { ZuLobbyQuestManager::Instance().ResetQuestList(); }
    void RefreshQuests(const std::vector<QuestProgress>& list) override {
        ZuLobbyQuestManager::Instance().Refresh(list);
    }
    QuestClearFlags ClearFlags() override {
        const ZuLobbyQuestManager& quests = ZuLobbyQuestManager::Instance();
        // Filled by position in the order daily, daily event, weekly, pass, tutorial. This is not
        // the order of UpdateQuest's parameters, which run daily, weekly, tutorial, daily event,
        // pass, so the two lists must not be copied from one another.
        return {quests.p_DailyQuestClear, quests.p_DailyEventQuestClear, quests.p_WeeklyQuestClear,
                quests.p_IsmPassQuestClear, quests.p_TutorialQuestClear};
    }
    // Despite its name, this answers with an optional time rather than a bool; a caller tests
    // has_value for the event's existence.
    std::optional<pf::DateTime> IsExistGemAccumulateEvent(bool isCheckAllComplete) override {
        return ZuLobbyQuestManager::Instance().IsExistGemAccumulateEvent(isCheckAllComplete);
    }
    bool IsExistGemEvent() override { return ZuLobbyQuestManager::Instance().IsExistGemEvent(); }
    void ClearStatisticsCaching() override { ZuStatisticsManager::Instance().ClearCaching(); }
    void ClearStatisticsRequestTimeTable() override { ZuStatisticsManager::Instance().ClearRequestTimeTable(); }
};

// The per-login managers: without a login (or without the feature's
// factory) there is none, and the call is skipped; a caller waiting for the
// reply is answered at once, so the lobby's start-up is not left waiting for
// a request never sent.
class CharactersForLobby final : public dw::LobbyCharacters {
public:
    // With a manager, the callback is moved into it and runs when the manager chooses. Without
    // one, it runs before this method returns, so a caller must have its own state ready before
    // calling. Just one branch runs, so the callback is never used after being moved.
    void RequestSkinCollection(std::function<void()> callback) override {
        if (ZuSkinCollectionManager* manager = ZuSkinCollectionManager::Current())
            manager->RequestSkinCollection(std::move(callback));
        else if (callback)
            callback();
    }
    bool GetSkinCollectionReward() override {
        const ZuSkinCollectionManager* manager = ZuSkinCollectionManager::Current();
        // The null test must stand first, as it keeps the manager from being asked when there is
        // none; the answer is then false, meaning no reward.
        return manager && manager->GetSkinCollectionReward();
    }
    // Without a login there is no signature manager and no signature.
    std::optional<std::int32_t> TryGetCharacterSignature(std::int32_t signatureType) override {
        const ZuSignatureManager* manager = ZuSignatureManager::Current();
        if (!manager) return std::nullopt;
        return manager->TryGetCharacterSignature(static_cast<ZuSignatureManager::SignatureType>(signatureType));
    }
};

class CodexForLobby final : public dw::LobbyCodex {
public:
    void InitThemeFurniture() override {
        // The furniture manager may be absent, and the call is then skipped. LoadCodex needs no
        // such test because it goes through Instance().
        if (ZuFurnitureManager* manager = ZuFurnitureManager::Current()) manager->InitThemeFurniture();
    }
    void LoadCodex() override { ZuCodexManager::Instance().Load(); }
};

// The codex's timeline replays a scene of the tutorial's opening.
class TutorialCutSceneForCodex final : public dw::CodexCutScene {
public:
    // Translates a scene's name into the number that Start takes. Start casts that number back to
    // ZuE_PLAY_TYPE unchecked, so callers should pass on what this returned. An unknown name gives
    // nullopt instead of a default scene.
    std::optional<std::int32_t> PlayTypeOf(const std::string& playName) const override {
        // The value-initialized enum only selects, by its type, which name table is searched; its
        // value is not a default for the result.
        const auto type = PfEnumTable(ZuTutorialOpening::ZuE_PLAY_TYPE{}).FindName(playName);
        if (!type) return std::nullopt;
        return static_cast<std::int32_t>(*type);
    }
    bool Start(std::int32_t playType, std::int32_t sceneNumber, bool recordEventLog,
               std::function<void()> ended) override {
        ZuTutorialOpening* opening = ZuUIManager::Instance().p_cutScene();
        // Without an opening object nothing starts and ended is not called. The false result is
        // the caller's only signal to go on.
        if (!opening) return false;
        opening->StartOpening({static_cast<ZuTutorialOpening::ZuE_PLAY_TYPE>(playType), sceneNumber, recordEventLog,
                               std::move(ended)});
        return true;
    }
    void Hide() override {
        // Hiding just deactivates the opening's object; this method does not itself run the end
        // action given to Start.
        if (ZuTutorialOpening* opening = ZuUIManager::Instance().p_cutScene()) opening->SetActive(false);
    }
};

// The codex's pass issues open the shop's archive at their episode. An
// archive not made yet is made here, hidden until the change of screen shows
// it: a list the pass manager holds already arrives during that change, so
// the episode must be on the screen before the change begins.
class PassArchiveForCodex final : public dw::CodexPassArchive {
public:
    void SetWantShowEpisode(std::int32_t episode) override {
        ZuUIManager& ui = ZuUIManager::Instance();
        // An archive that already exists is reused as it is, including whether it is currently
        // shown; the block below runs only when there is none.
        ZuUIL_ZovuzaPassArchive* archive = ui.p_zovuzaPassArchive();
        if (!archive) {
            dw::IUIScene* screen = ui.LoadUI(ZuE_UI_SCENE::L_ZovuzaPass_Archive);
            // The loader returns the general scene interface. The cast gives null both when
            // nothing was loaded and when the screen is of another type, so the single test below
            // covers both cases.
            archive = dynamic_cast<ZuUIL_ZovuzaPassArchive*>(screen);
            if (archive) {
                // Registered under the same scene id it was loaded with, and not before the cast
                // has confirmed its type.
                ui.RegisterSceneUI(ZuE_UI_SCENE::L_ZovuzaPass_Archive, screen);
                archive->gameObject()->SetActive(false);
            }
        }
        // The reused archive and the newly made one meet here, so the episode is set in the same
        // way for both. With neither, the request ends in a warning that names the episode, for
        // example one ending in "for episode 3".
        if (archive)
            archive->SetWantShowEpisode(episode);
        else
            ZuLogger::LogWarning("[PassArchiveForCodex] no pass archive screen for episode " + std::to_string(episode));
    }
};

class BroadcastsForLobby final : public dw::LobbyBroadcasts {
public:
    void LoadMyBroadcastRoom(std::function<void()> callback) override {
        ZuBroadcastManager::Instance().LoadMyBroadcastRoom(std::move(callback));
    }
    void RequestBroadcastListAll(float delay, std::function<void()> callback) override {
        ZuBroadcastManager::Instance().RequestBroadcastListAll(delay, std::move(callback));
    }
    bool IsStreamer() override { return ZuBroadcastManager::Instance().IsStreamer(); }
    bool IsExistMyRoom() override { return ZuBroadcastManager::Instance().IsExistMyRoom(); }
    std::optional<pf::DateTime> SavedMyRoomStartDtm() override {
        const auto& room = ZuBroadcastManager::Instance().p_savedMyRoom();
        // No saved room gives nullopt, so a caller can tell "no room" from a real start time
        // without calling IsExistMyRoom first.
        if (!room) return std::nullopt;
        return room->startDtm;
    }
    void CreateRoom() override { ZuBroadcastManager::Instance().CreateRoom(); }
};

class ExpeditionForLobby final : public dw::LobbyExpedition {
public:
    void ClearStatisticsCaching() override { ZuPvEStatisticsManager::Instance().ClearCaching(); }
    void ClearCalculateCaching() override { ZuPvEStatisticsManager::Instance().ClearCalculateCaching(); }
    void ClearStatisticsRequestTimeTable() override { ZuPvEStatisticsManager::Instance().ClearRequestTimeTable(); }
    void LoadSkillDetailDB() override { ZuPvESkillDetailDB::Instance().Load(); }
    void LoadItemSkillDB() override { ZuPvEItemSkillDB::Instance().Load(); }
    // The callback may receive an empty optional. PvEStartProgress accepts the same type, so the
    // answer can be handed on without unpacking it.
    void RequestInfo(std::function<void(const std::optional<LabyrinthData>&)> callback) override {
        ZuPvELobbyEntry::RequestInfo(std::move(callback));
    }
    void PvEStartProgress(const std::optional<LabyrinthData>& data, dw::PvEEntryStart start) override {
        ZuPvELobbyEntry::PvEStartProgress(data, std::move(start));
    }
    void Refresh(std::function<void()> callback) override { ZuPvELobbyEntry::Refresh(std::move(callback)); }
    void PurchaseTicket(std::function<void()> callback) override {
        ZuPvELobbyEntry::PurchaseTicket(std::move(callback));
    }
};

// The social module's reward popup as the season pass's reward buttons,
// which sit below it, open it.
class RewardPopupForShop final : public dw::ShopRewardPopup {
public:
    void Show(const std::string& description, const std::string& spriteName, const std::string& atlas,
              std::function<void()> closeAction) override {
        // closeAction travels inside the popup's data, so running it is left to the popup. When
        // the popup manager has no reward popup, the call does nothing and closeAction is dropped
        // with it. The data goes in as a std::any, which can be read back only as exactly
        // ZuRewardInfo, so the type built here must match the one the popup asks for.
        if (auto* popup = ZuUIPopupManager::Instance().p_reward())
            popup->SetData(std::any(ZuUIL_RewardPopup::ZuRewardInfo{description, spriteName, atlas, std::move(closeAction), ""}));
    }
};

} // namespace

// Has to run before lobby, shop or codex code asks for one of these roles. Each unique_ptr gives
// its adapter's ownership away, and nothing here keeps a pointer to it. The adapters reach the
// managers only inside their methods, so the order of these lines carries no dependency between
// them. A new interface needs both an adapter above and a line here.
void SetLobbyRoles() {
    dw::SetRole<dw::LobbyPlatformServices>(std::make_unique<SettingsForLobby>());
    dw::SetRole<dw::SettingsLobbyDots>(std::make_unique<LobbyDotsForSettings>());
    dw::SetRole<dw::LobbyTutorial>(std::make_unique<TutorialForLobby>());
    dw::SetRole<dw::LobbyStories>(std::make_unique<StoriesForLobby>());
    dw::SetRole<dw::LobbyShop>(std::make_unique<ShopForLobby>());
    dw::SetRole<dw::LobbySocial>(std::make_unique<SocialForLobby>());
    dw::SetRole<dw::LobbyCharacters>(std::make_unique<CharactersForLobby>());
    dw::SetRole<dw::LobbyCodex>(std::make_unique<CodexForLobby>());
    dw::SetRole<dw::LobbyBroadcasts>(std::make_unique<BroadcastsForLobby>());
    dw::SetRole<dw::LobbyExpedition>(std::make_unique<ExpeditionForLobby>());
    dw::SetRole<dw::ShopRewardPopup>(std::make_unique<RewardPopupForShop>());
    dw::SetRole<dw::CodexCutScene>(std::make_unique<TutorialCutSceneForCodex>());
    dw::SetRole<dw::CodexPassArchive>(std::make_unique<PassArchiveForCodex>());
}

} // namespace app
