/*
 * Lets a test script the lobby's surroundings one call at a time. A test installs a double with
 * Play, keeps the returned reference and assigns just the functions it cares about; they are
 * looked up on every call, so they can be set or swapped after the code under test has started.
 * The doubles hold no state besides these functions, so a setter does not influence the matching
 * getter unless the test links the two. Completion callbacks are handed to the test's function,
 * which decides when or whether to call them; for calls without a function, some stories run the
 * callback at once, while the other requests drop it.
 */
#pragma once
// Stand-ins for the players of the lobby's roles: each method runs the
// function of its name when a test gave one and otherwise answers as
// nothing there would (no call, false, none, empty). Play(...) makes one
// the role's player until the engine's static reset and hands it back.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/Roles.h"
#include "lobby/LobbyBroadcasts.h"
#include "lobby/LobbyCharacters.h"
#include "lobby/LobbyCodex.h"
#include "lobby/LobbyEvents.h"
#include "lobby/LobbyExpedition.h"
#include "lobby/LobbyItemCatalogue.h"
#include "lobby/LobbyPlatformServices.h"
#include "lobby/LobbyShop.h"
#include "lobby/LobbyShopScreens.h"
#include "lobby/LobbySocial.h"
#include "lobby/LobbyStories.h"
#include "lobby/LobbyTutorial.h"

namespace dwtest {

namespace lobbyroles {
// A is deduced from both the function's signature and the arguments, and the two must agree
// exactly. It therefore suits parameters passed by value; a `const T&` in the signature would
// clash with the plain T deduced from the argument, so methods with such parameters test their
// function by hand.
template <class... A>
void Run(const std::function<void(A...)>& f, A... args) {
    // Calling an empty std::function throws std::bad_function_call, so the test comes first here
    // and in the methods below that call their function directly.
    if (f) f(std::forward<A>(args)...);
}
} // namespace lobbyroles

// The role I's player becomes a new D, which the role keeps.
template <class I, class D>
D& Play() {
    auto owned = std::make_unique<D>();
    D& player = *owned;
    // The move changes the owner, not the object's address, so `player` stays valid for as long as
    // the role keeps the object.
    dw::SetRole<I>(std::unique_ptr<I>(std::move(owned)));
    return player;
}

struct PlatformServicesDouble : dw::LobbyPlatformServices {
    // Functions with the same signature share a declaration, here and in the other doubles; each
    // is still filled on its own.
    std::function<void()> initAds, setCampaignsDelegate;
    std::function<void(const std::string&, const std::string&, const std::string&)> setSupportUserInfo;
    std::function<int(int)> requestUnreadMessagesCount;
    void InitAds() override { lobbyroles::Run(initAds); }
    void SetCampaignsDelegate() override { lobbyroles::Run(setCampaignsDelegate); }
    void SetSupportUserInfo(const std::string& id, const std::string& name, const std::string& email) override {
        // The strings are references to the caller's; a function that records them has to copy
        // them.
        if (setSupportUserInfo) setSupportUserInfo(id, name, email);
    }
    int RequestUnreadMessagesCount(int count) override {
        // The fallback is 0 whatever `count` was passed in, not the passed count.
        return requestUnreadMessagesCount ? requestUnreadMessagesCount(count) : 0;
    }
};

// Neither flag is stored: a test that wants to see the lobby set one has to record it in its
// function.
struct TutorialDouble : dw::LobbyTutorial {
    std::function<void(bool)> setFinishLobbyLoad, setIsTutorial;
    void SetFinishLobbyLoad(bool value) override { lobbyroles::Run(setFinishLobbyLoad, value); }
    void SetIsTutorial(bool value) override { lobbyroles::Run(setIsTutorial, value); }
};

// Has three sorts of fallback: neutral answers, stories that end at once, and fixed texts made
// from the numbers passed in.
struct StoriesDouble : dw::LobbyStories {
    // Not tied to setCurrentStoryType: after SetCurrentStoryType(3), CurrentStoryType() still
    // answers 0 unless both functions share a variable of the test.
    std::function<int()> currentStoryType;
    std::function<void(int)> setCurrentStoryType;
    std::function<std::optional<ZovuzaStoryScriptInfo>()> getZovuzaStoryScriptInfo;
    std::function<bool(const std::string&, std::function<void(bool)>, bool,
                       const std::vector<std::pair<std::string, std::string>>&)>
        startLabyrinthStory;
    std::function<void(const std::string&, std::function<void()>)> startTutorialStory;
    std::function<void(std::int32_t, std::int32_t)> startZovuzaStory;
    std::function<bool(std::int32_t)> isValidCollectionStory;
    std::function<void(std::int32_t, std::function<void()>)> startCollectionStory;
    std::function<void(std::int32_t, std::int32_t, std::function<void()>)> startCharacterDetailStory;
    std::function<void(std::int32_t, std::function<void()>)> startZovuzaPassPreviewStory;
    int CurrentStoryType() override { return currentStoryType ? currentStoryType() : 0; }
    void SetCurrentStoryType(int type) override { lobbyroles::Run(setCurrentStoryType, type); }
    std::optional<ZovuzaStoryScriptInfo> GetZovuzaStoryScriptInfo() override {
        return getZovuzaStoryScriptInfo ? getZovuzaStoryScriptInfo() : std::nullopt;
    }
    // Without a function this answers false and drops `onEnd` uncalled, unlike the stories below
    // that run it. A test that plays a labyrinth story returns true and calls `onEnd` itself with
    // the outcome it wants.
    bool StartLabyrinthStory(const std::string& name, std::function<void(bool)> onEnd, bool destroy,
                             const std::vector<std::pair<std::string, std::string>>& variables) override {
        return startLabyrinthStory && startLabyrinthStory(name, std::move(onEnd), destroy, variables);
    }
    // Without a fill the story ends at once, as one that cannot play.
    void StartTutorialStory(const std::string& name, std::function<void()> onEnd) override {
        // A filled function takes over `onEnd` and must call it if the waiting code is to go on.
        // In the fallback `onEnd` runs before this method returns, so the caller must already be
        // prepared for the end when it starts the story.
        if (startTutorialStory)
            startTutorialStory(name, std::move(onEnd));
        else if (onEnd)
            onEnd();
    }
    void StartZovuzaStory(std::int32_t episode, std::int32_t step) override {
        // There is no end callback here, so without a function the call leaves no trace.
        lobbyroles::Run(startZovuzaStory, episode, step);
    }
    // Has no function to fill; the text shows which numbers were asked for. Episode 3, step 2
    // gives "Title 3-2".
    std::string ZovuzaPassScenarioTitle(std::int32_t episode, std::int32_t step) override {
        return "Title " + std::to_string(episode) + "-" + std::to_string(step);
    }
    // Episode 3, step 2 gives "Episode 3", "Title 3-2" and "Body 3-2". The title is built like the
    // one in ZovuzaPassScenarioTitle, so the two agree for the same numbers; change them together.
    ZovuzaPassStoryText ZovuzaPassStory(std::int32_t episode, std::int32_t step) override {
        const std::string at = std::to_string(episode) + "-" + std::to_string(step);
        return {"Episode " + std::to_string(episode), "Title " + at, "Body " + at};
    }
    // Without a function every code is invalid. StartCollectionStory does not ask this, so a code
    // refused here can still be started there.
    bool IsValidCollectionStory(std::int32_t code) override {
        return isValidCollectionStory && isValidCollectionStory(code);
    }
    // Without a fill the story ends at once, as one that cannot play.
    void StartCollectionStory(std::int32_t code, std::function<void()> onEnd) override {
        if (startCollectionStory)
            startCollectionStory(code, std::move(onEnd));
        else if (onEnd)
            onEnd();
    }
    // Without a fill the story ends at once, as one that cannot play.
    void StartCharacterDetailStory(std::int32_t characterClass, std::int32_t level,
                                   std::function<void()> onEnd) override {
        // `onEnd` is moved in one branch and called in the other, so it is never used after the
        // move.
        if (startCharacterDetailStory)
            startCharacterDetailStory(characterClass, level, std::move(onEnd));
        else if (onEnd)
            onEnd();
    }
    // Without a function this also ends at once: `onEnd` runs inside the call, if there is one.
    void StartZovuzaPassPreviewStory(std::int32_t episode, std::function<void()> onEnd) override {
        if (startZovuzaPassPreviewStory)
            startZovuzaPassPreviewStory(episode, std::move(onEnd));
        else if (onEnd)
            onEnd();
    }
};

// Without functions this is a shop with no active pass, no products, no promotions and no
// packages.
struct ShopDouble : dw::LobbyShop {
    using ZovuzaPassProgress = Duskwarden::Model::ZovuzaPassProgress;
    // Receives the force flag and the completion callback. Code that waits for the progress goes
    // on only when the test's function calls that callback with true or false.
    std::function<void(bool, std::function<void(bool)>)> requestZovuzaPassProgress;
    std::function<void()> clearZovuzaPassCaching, loadBannerConfig;
    // The optional may be empty, so a function has to check it before reading the progress. What
    // is set here does not come back from ActiveZovuzaPass by itself.
    std::function<void(const std::optional<ZovuzaPassProgress>&)> setActiveZovuzaPass;
    std::function<std::optional<ZovuzaPassProgress>()> activeZovuzaPass;
    // The list is the caller's and is passed by reference; copy it to look at it after the call.
    std::function<void(const std::vector<Duskwarden::Model::PurchaseHistory>&)> updateTodayPurchaseHistory;
    std::function<void(const std::vector<Duskwarden::Model::Promotion>&)> setUserPromotions;
    std::function<std::vector<Duskwarden::Model::NewProduct>()> newProducts;
    std::function<std::vector<Duskwarden::Model::Promotion>()> getAllPromotionList;
    std::function<std::vector<Duskwarden::Model::ZuNewProductHistory>()> getNewProductHistoryList;
    std::function<std::vector<Duskwarden::Model::ZuPromotionHistory>()> getPromotionHistoryList;
    // Two separate functions of one type: filling the first leaves GetPackageListPromotionPack
    // empty.
    std::function<std::vector<HomePackage>()> getNewCharacterPackageList, getPackageListPromotionPack;
    std::function<bool(std::int32_t)> findUseDimdPopup;

    void RequestZovuzaPassProgress(bool force, std::function<void(bool)> callback) override {
        // The callback is moved on, not copied. With no function it is destroyed uncalled, so a
        // request then stays unanswered instead of failing.
        if (requestZovuzaPassProgress) requestZovuzaPassProgress(force, std::move(callback));
    }
    void ClearZovuzaPassCaching() override { lobbyroles::Run(clearZovuzaPassCaching); }
    void SetActiveZovuzaPass(const std::optional<ZovuzaPassProgress>& progress) override {
        if (setActiveZovuzaPass) setActiveZovuzaPass(progress);
    }
    std::optional<ZovuzaPassProgress> ActiveZovuzaPass() override {
        return activeZovuzaPass ? activeZovuzaPass() : std::nullopt;
    }
    void UpdateTodayPurchaseHistory(const std::vector<Duskwarden::Model::PurchaseHistory>& list) override {
        if (updateTodayPurchaseHistory) updateTodayPurchaseHistory(list);
    }
    void SetUserPromotions(const std::vector<Duskwarden::Model::Promotion>& list) override {
        if (setUserPromotions) setUserPromotions(list);
    }
    std::vector<Duskwarden::Model::NewProduct> NewProducts() override {
        // The empty vector is spelled out with its type because a bare {} cannot be an operand of
        // the conditional operator.
        return newProducts ? newProducts() : std::vector<Duskwarden::Model::NewProduct>{};
    }
    std::vector<Duskwarden::Model::Promotion> GetAllPromotionList() override {
        return getAllPromotionList ? getAllPromotionList() : std::vector<Duskwarden::Model::Promotion>{};
    }
    std::vector<Duskwarden::Model::ZuNewProductHistory> GetNewProductHistoryList() override {
        // The function runs anew on each call and the result is returned by value, so a test can
        // answer differently the second time.
        return getNewProductHistoryList ? getNewProductHistoryList()
                                        : std::vector<Duskwarden::Model::ZuNewProductHistory>{};
    }
    std::vector<Duskwarden::Model::ZuPromotionHistory> GetPromotionHistoryList() override {
        return getPromotionHistoryList ? getPromotionHistoryList()
                                       : std::vector<Duskwarden::Model::ZuPromotionHistory>{};
    }
    void LoadBannerConfig() override { lobbyroles::Run(loadBannerConfig); }
    std::vector<HomePackage> GetNewCharacterPackageList() override {
        return getNewCharacterPackageList ? getNewCharacterPackageList() : std::vector<HomePackage>{};
    }
    std::vector<HomePackage> GetPackageListPromotionPack() override {
        return getPackageListPromotionPack ? getPackageListPromotionPack() : std::vector<HomePackage>{};
    }
    // The banner type reaches the test's function unchanged; without one no type is found.
    bool FindUseDimdPopup(std::int32_t bannerType) override { return findUseDimdPopup && findUseDimdPopup(bannerType); }
};

struct SocialDouble : dw::LobbySocial {
    // The type does not name its six flags. In order they are daily, weekly, tutorial, dailyEvent,
    // pass and expired, so (true, false, false, false, true, false) asks for the daily and pass
    // quests.
    std::function<void(bool, bool, bool, bool, bool, bool)> updateQuest;
    std::function<void()> resetQuestList, clearStatisticsCaching, clearStatisticsRequestTimeTable;
    std::function<void(const std::vector<Duskwarden::Model::QuestProgress>&)> refreshQuests;
    std::function<QuestClearFlags()> clearFlags;
    // Answers with a time instead of a yes or no, and empty means there is no such event. It is
    // independent of isExistGemEvent, so a test that needs both fills both.
    std::function<std::optional<pf::DateTime>(bool)> isExistGemAccumulateEvent;
    std::function<bool()> isExistGemEvent;
    void UpdateQuest(bool daily, bool weekly, bool tutorial, bool dailyEvent, bool pass, bool expired) override {
        if (updateQuest) updateQuest(daily, weekly, tutorial, dailyEvent, pass, expired);
    }
    void ResetQuestList() override { lobbyroles::Run(resetQuestList); }
    void RefreshQuests(const std::vector<Duskwarden::Model::QuestProgress>& list) override {
        if (refreshQuests) refreshQuests(list);
    }
    // The fallback takes whatever defaults QuestClearFlags gives its own members.
    QuestClearFlags ClearFlags() override { return clearFlags ? clearFlags() : QuestClearFlags{}; }
    std::optional<pf::DateTime> IsExistGemAccumulateEvent(bool isCheckAllComplete) override {
        return isExistGemAccumulateEvent ? isExistGemAccumulateEvent(isCheckAllComplete) : std::nullopt;
    }
    bool IsExistGemEvent() override { return isExistGemEvent && isExistGemEvent(); }
    void ClearStatisticsCaching() override { lobbyroles::Run(clearStatisticsCaching); }
    void ClearStatisticsRequestTimeTable() override { lobbyroles::Run(clearStatisticsRequestTimeTable); }
};

struct CharactersDouble : dw::LobbyCharacters {
    // The callback carries no result. It tells the caller that the request is done, while
    // GetSkinCollectionReward answers separately from its own function.
    std::function<void(std::function<void()>)> requestSkinCollection;
    std::function<bool()> getSkinCollectionReward;
    // An empty optional means no signature, which differs from a signature of 0; return
    // std::nullopt for characters that have none.
    std::function<std::optional<std::int32_t>(std::int32_t)> tryGetCharacterSignature;
    void RequestSkinCollection(std::function<void()> callback) override {
        if (requestSkinCollection) requestSkinCollection(std::move(callback));
    }
    bool GetSkinCollectionReward() override { return getSkinCollectionReward && getSkinCollectionReward(); }
    std::optional<std::int32_t> TryGetCharacterSignature(std::int32_t type) override {
        return tryGetCharacterSignature ? tryGetCharacterSignature(type) : std::nullopt;
    }
};

// Both calls return nothing, so a test can only observe that they were made, for example by
// counting them.
struct CodexDouble : dw::LobbyCodex {
    std::function<void()> initThemeFurniture, loadCodex;
    void InitThemeFurniture() override { lobbyroles::Run(initThemeFurniture); }
    void LoadCodex() override { lobbyroles::Run(loadCodex); }
};

struct BroadcastsDouble : dw::LobbyBroadcasts {
    std::function<void(std::function<void()>)> loadMyBroadcastRoom;
    // The delay is only a number handed to the test's function. The double does not wait, so the
    // callback may run at once or whenever the test chooses.
    std::function<void(float, std::function<void()>)> requestBroadcastListAll;
    std::function<bool()> isStreamer, isExistMyRoom;
    // Separate from isExistMyRoom: a test that plays a room already open fills both, or the room
    // exists without a start time.
    std::function<std::optional<pf::DateTime>()> savedMyRoomStartDtm;
    std::function<void()> createRoom;
    void LoadMyBroadcastRoom(std::function<void()> callback) override {
        if (loadMyBroadcastRoom) loadMyBroadcastRoom(std::move(callback));
    }
    void RequestBroadcastListAll(float delay, std::function<void()> callback) override {
        if (requestBroadcastListAll) requestBroadcastListAll(delay, std::move(callback));
    }
    bool IsStreamer() override { return isStreamer && isStreamer(); }
    bool IsExistMyRoom() override { return isExistMyRoom && isExistMyRoom(); }
    std::optional<pf::DateTime> SavedMyRoomStartDtm() override {
        return savedMyRoomStartDtm ? savedMyRoomStartDtm() : std::nullopt;
    }
    // Creating a room does not make IsExistMyRoom true; a test that needs this sets a flag here
    // and reads it in isExistMyRoom.
    void CreateRoom() override { lobbyroles::Run(createRoom); }
};

struct ExpeditionDouble : dw::LobbyExpedition {
    using Data = std::optional<Duskwarden::Model::LabyrinthData>;
    // The three clear functions and the two load functions are independent, so a test can tell
    // which caches were dropped and which tables were asked for.
    std::function<void()> clearStatisticsCaching, clearCalculateCaching, clearStatisticsRequestTimeTable,
        loadSkillDetailDB, loadItemSkillDB;
    // A function that takes the answer's callback. To answer that there is no data, fill it with
    // [](auto callback) { callback(std::nullopt); }.
    std::function<void(std::function<void(const Data&)>)> requestInfo;
    std::function<void(const Data&, dw::PvEEntryStart)> pvEStartProgress;
    // Both callbacks come without a result, so a function signals completion by calling its
    // callback and has no way to report a failure through it.
    std::function<void(std::function<void()>)> refresh, purchaseTicket;
    void ClearStatisticsCaching() override { lobbyroles::Run(clearStatisticsCaching); }
    void ClearCalculateCaching() override { lobbyroles::Run(clearCalculateCaching); }
    void ClearStatisticsRequestTimeTable() override { lobbyroles::Run(clearStatisticsRequestTimeTable); }
    void LoadSkillDetailDB() override { lobbyroles::Run(loadSkillDetailDB); }
    void LoadItemSkillDB() override { lobbyroles::Run(loadItemSkillDB); }
    void RequestInfo(std::function<void(const Data&)> callback) override {
        if (requestInfo) requestInfo(std::move(callback));
    }
    void PvEStartProgress(const Data& data, dw::PvEEntryStart start) override {
        // `data` stays the caller's, while `start` is moved into the function and is the
        // function's to keep.
        if (pvEStartProgress) pvEStartProgress(data, std::move(start));
    }
    void Refresh(std::function<void()> callback) override {
        if (refresh) refresh(std::move(callback));
    }
    void PurchaseTicket(std::function<void()> callback) override {
        if (purchaseTicket) purchaseTicket(std::move(callback));
    }
};

// Without functions there is no tournament summary, no final stage and no vote view, and the
// numbers and texts are 0 and empty.
struct EventsDouble : dw::LobbyEvents {
    std::function<bool()> isTournamentEnd, isTournamentFinalStage, isShowVoteView;
    std::function<double()> getTournamentRemainTimeForOpen;
    // Calling the callback with true does not provide a summary. A test of a successful request
    // also fills tournamentSummary, which the code reads separately.
    std::function<void(std::function<void(bool)>)> requestTournamentSummary;
    std::function<std::optional<TournamentApi::TournamentSummary>()> tournamentSummary;
    std::function<std::int32_t()> tournamentSelectedMode;
    std::function<void(const pf::DateTime&)> setTournamentStartDtm;
    std::function<std::string()> tournamentSelectedLeagueBorderName;
    std::function<std::string(bool)> getTournamentRemainTimeToEnterDeadLine;
    std::function<void(const std::vector<Duskwarden::Model::VotePhase>&)> setVotePhaseList;
    std::function<std::optional<pf::DateTime>()> getVoteMiniBannerExpireTime;

    bool IsTournamentEnd() override { return isTournamentEnd && isTournamentEnd(); }
    // The fallback of 0.0 is a remaining time, not a sign that there is no tournament; set a
    // positive value to test the wait before opening.
    double GetTournamentRemainTimeForOpen() override {
        return getTournamentRemainTimeForOpen ? getTournamentRemainTimeForOpen() : 0.0;
    }
    void RequestTournamentSummary(std::function<void(bool)> callback) override {
        if (requestTournamentSummary) requestTournamentSummary(std::move(callback));
    }
    std::optional<TournamentApi::TournamentSummary> TournamentSummary() override {
        return tournamentSummary ? tournamentSummary() : std::nullopt;
    }
    std::int32_t TournamentSelectedMode() override { return tournamentSelectedMode ? tournamentSelectedMode() : 0; }
    void SetTournamentStartDtm(const pf::DateTime& start) override {
        if (setTournamentStartDtm) setTournamentStartDtm(start);
    }
    bool IsTournamentFinalStage() override { return isTournamentFinalStage && isTournamentFinalStage(); }
    std::string TournamentSelectedLeagueBorderName() override {
        return tournamentSelectedLeagueBorderName ? tournamentSelectedLeagueBorderName() : std::string();
    }
    std::string GetTournamentRemainTimeToEnterDeadLine(bool isElectronicClock) override {
        // The clock style flag is passed on, so a function can return a different text for each
        // style; without one both are empty.
        return getTournamentRemainTimeToEnterDeadLine ? getTournamentRemainTimeToEnterDeadLine(isElectronicClock)
                                                      : std::string();
    }
    void SetVotePhaseList(const std::vector<Duskwarden::Model::VotePhase>& list) override {
        if (setVotePhaseList) setVotePhaseList(list);
    }
    // Empty means no expiry time. IsShowVoteView does not look at it, so showing the view and its
    // banner's end are set up separately.
    std::optional<pf::DateTime> GetVoteMiniBannerExpireTime() override {
        return getVoteMiniBannerExpireTime ? getVoteMiniBannerExpireTime() : std::nullopt;
    }
    bool IsShowVoteView() override { return isShowVoteView && isShowVoteView(); }
};

struct ShopScreensDouble : dw::LobbyShopScreens {
    std::function<void(const std::string&, Duskwarden::Model::PurchaseMethod, const std::string&,
                       std::function<void()>)>
        openSimplePurchase;
    void OpenSimplePurchase(const std::string& message, Duskwarden::Model::PurchaseMethod method,
                            const std::string& priceText, std::function<void()> onConfirm) override {
        // `onConfirm` stands for the player's confirmation: calling it plays a purchase confirmed,
        // and leaving it uncalled plays a popup closed or still open. Without a function nothing
        // is ever confirmed.
        if (openSimplePurchase) openSimplePurchase(message, method, priceText, std::move(onConfirm));
    }
};

struct ItemCatalogueDouble : dw::LobbyItemCatalogue {
    std::function<dw::IItemCatalogueView*(pf::SceneObject&)> addItemView;
    dw::IItemCatalogueView* AddItemView(pf::SceneObject& object) override {
        // A plain pointer that the double neither keeps nor deletes, so the test's function must
        // return a view that lives as long as its user. Without a function the caller gets null.
        return addItemView ? addItemView(object) : nullptr;
    }
};

} // namespace dwtest
