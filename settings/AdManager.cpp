/*
 * Carries a rewarded video from request to reward with two routines and a listener that share four
 * flags. Play closes callable_playAdRoutine and starts PlayAdRoutine, which waits for the service
 * and hands over to ShowAd. ShowAd starts CheckFinishedAdRoutine, which polls isCompleteAd until
 * the listener's FinishedAd sets it. A playback that ends without a report goes through
 * EndPlayback instead, which reopens playing.
 */
#include "settings/AdManager.h"

#include "core/app/Roles.h"
#include "core/app/ZuGlobalObject.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/kits/Kits.h"
#include "settings/AdvertReward.h"

#ifndef DW_ADS_GAME_ID
#define DW_ADS_GAME_ID "482913"
#endif

// A pointer to a literal is set before any constructor runs, so gameId can copy it however early
// the singleton is built.
const char* const AdManager::DefaultGameId = DW_ADS_GAME_ID;

namespace {

// Has the same 10 seconds as READY_TIMEOUT, but the two are separate constants: changing one does
// not move the other.
constexpr float kAdvertLoadingCloseTime = 10.0f;
constexpr const char* kAdvertsNotSupported = "[AdManager] Video adverts are not supported on this platform.";

// Without a loading overlay this does nothing, and the playback goes on unseen.
void ShowAdvertLoading(bool show) {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>()) loading->Show(show, kAdvertLoadingCloseTime);
}

void TellAdvertCannotBeWatched() {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(AdManager::NOT_READY_KEY, ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
    else
        ZuLogger::LogError("[AdManager] the video cannot be watched, and no message box tells the player");
}

pf::kits::Ads& AdvertService() { return pf::kits::Kits::Adverts(); }

} // namespace

// The listener the service notifies; the manager hears the end of a showing.
class AdManager::AdHandleShowResult final : public pf::kits::AdsListener {
public:
    void OnAdsReady(const std::string&) override { ZuLogger::Log("Ads Ready"); }
    void OnAdsStart(const std::string&) override { ZuLogger::Log("Ads Start"); }
    void OnAdsError(const std::string&) override { ZuLogger::Log("Ads Error"); }
    // Only the flags are set here; the reward comes from CheckFinishedAdRoutine when it next reads
    // them. A report that arrives before that routine starts is kept in the flags and not lost.
    void OnAdsFinish(const std::string&, pf::kits::ShowResult result) override {
        AdManager::Instance().FinishedAd(result);
        switch (result) {
        case pf::kits::ShowResult::Failed:
            ZuLogger::LogError("Video failed to show.");
            TellAdvertCannotBeWatched();
            break;
        case pf::kits::ShowResult::Skipped: ZuLogger::LogWarning("Video was skipped."); break;
        case pf::kits::ShowResult::Finished: ZuLogger::Log("Video completed."); break;
        }
    }
};

bool AdManager::Init() {
    pf::kits::Ads& ads = AdvertService();
    if (gameId.empty()) {
        ZuLogger::LogError("[AdManager] The game id of the video advert service is missing.");
        return false;
    }
    if (!ads.IsSupported()) {
        ZuLogger::LogWarning(kAdvertsNotSupported);
        return false;
    }
    // A repeated Init stops here, so the listener is not added twice and a playback under way
    // keeps callable_playAdRoutine closed.
    if (ads.IsInitialized()) {
        ZuLogger::Log("[AdManager] The video advert service is initialised already.");
        return false;
    }
    ZuLogger::Log("[AdManager] Initialising the video advert service for game " + gameId + ", test mode " +
                  (enableTestMode ? "enabled" : "disabled") + ".");
    ads.Initialize(gameId, enableTestMode);
    if (!handleShowResult) handleShowResult = std::make_shared<AdHandleShowResult>();
    ads.AddListener(handleShowResult);
    callable_playAdRoutine = true;
    return true;
}

void AdManager::Play() {
    // The closed flag has two meanings that playing_ tells apart: a playback is under way (log
    // only), or no Init has opened playing (the player is told).
    if (!callable_playAdRoutine) {
        if (playing_) {
            ZuLogger::LogWarning("[AdManager] An advert is under way: this Play is refused.");
        } else {
            ZuLogger::LogWarning("[AdManager] Play before the video advert service was initialised.");
            TellAdvertCannotBeWatched();
        }
        return;
    }
    // Fetched before the flags change, so a missing host leaves playing open for another try.
    ZuGlobalObject* host = ZuGlobalObject::EnsureHost();
    if (!host) return;
    callable_playAdRoutine = false;
    playing_ = true;
    if (!host->StartRoutine(PlayAdRoutine(), PLAY_ROUTINE)) EndPlayback();
}

pf::Routine AdManager::PlayAdRoutine() {
    pf::kits::Ads& ads = AdvertService();
    ShowAdvertLoading(true);
    // The overlay is asked for one frame before the service is initialised.
    co_await pf::NextFrame{};
    if (!ads.IsSupported()) ZuLogger::LogWarning(kAdvertsNotSupported);
    else if (!ads.IsInitialized()) ads.Initialize(gameId, enableTestMode);

    float waited = 0.f;
    // Both loops share one waited total: 4 seconds spent on initialising leave 6 for the
    // placement. Without the service both loops end at once.
    const auto waiting = [&](bool done) { return ads.IsSupported() && !done && waited < READY_TIMEOUT; };
    while (waiting(ads.IsInitialized())) {
        co_await pf::WaitForEndOfFrame{};
        waited += pf::Time::UnscaledDeltaTime();
    }
    while (waiting(ads.IsReady(pf::kits::RewardedVideoZone))) {
        co_await pf::WaitForEndOfFrame{};
        waited += pf::Time::UnscaledDeltaTime();
    }
    ShowAdvertLoading(false);
    // Asked again because the loops also end on a timeout. An advert that becomes ready in the
    // last frame of the wait is still shown.
    if (ads.IsSupported() && ads.IsInitialized() && ads.IsReady(pf::kits::RewardedVideoZone)) {
        ShowAd(true);
        // No EndPlayback here: from now on ShowAd and its check routine close the playback.
        co_return;
    }
    if (waited >= READY_TIMEOUT) ZuLogger::LogWarning("[AdManager] The advert was not ready in time.");
    TellAdvertCannotBeWatched();
    EndPlayback();
}

void AdManager::ShowAd(bool useZoneId) {
    pf::kits::Ads& ads = AdvertService();
    // ShowAd is public and may run without Init; a null handle means that the listener has not
    // been added yet.
    if (!handleShowResult) {
        handleShowResult = std::make_shared<AdHandleShowResult>();
        ads.AddListener(handleShowResult);
    }
    // A report left from an earlier showing must not end this one.
    isCompleteAd = false;
    isFinishedAd = false;
    playing_ = true;
    ZuSoundManager& sound = ZuSoundManager::Instance();
    sound.PauseBgm();
    sound.StopAllSound(true);
    ZuGlobalObject* host = ZuGlobalObject::EnsureHost();
    ads.Show(useZoneId ? std::string(pf::kits::RewardedVideoZone) : std::string());
    // With no routine to watch for the end, nothing else would resume the music or clear playing_.
    if (!host || !host->StartRoutine(CheckFinishedAdRoutine(), CHECK_ROUTINE)) {
        sound.ResumeBgm();
        EndPlayback();
    }
}

pf::Routine AdManager::CheckFinishedAdRoutine() {
    while (!isCompleteAd) co_await pf::NextFrame{};
    ZuSoundManager::Instance().ResumeBgm();
    // The result is copied before the flags are cleared, and playing_ is cleared before
    // RecoverCharacter runs, so the reward code already sees the playback as over.
    const bool finished = isFinishedAd;
    isCompleteAd = false;
    isFinishedAd = false;
    playing_ = false;
    if (!finished) co_return;
    if (auto* reward = dw::RoleOf<dw::AdvertReward>())
        reward->RecoverCharacter();
    else
        ZuLogger::LogError("[AdManager] the advert finished but nothing gives its reward");
}

// Skipped and Failed both leave isFinishedAd false. playing_ stays true until the check routine
// has seen the report.
void AdManager::FinishedAd(pf::kits::ShowResult showResult) {
    callable_playAdRoutine = true;
    isCompleteAd = true;
    isFinishedAd = showResult == pf::kits::ShowResult::Finished;
}

void AdManager::EndPlayback() {
    callable_playAdRoutine = true;
    playing_ = false;
}
