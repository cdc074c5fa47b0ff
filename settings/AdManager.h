#pragma once
// The game's side of the rewarded-video service: it starts the service once,
// with the game id and test switch of its settings, and plays the revive
// advert (placement "rewardedVideoZone").
//
// Init() starts the service and opens playing (false when the id is empty,
// the device has no service, or it is initialised already). Play(): once
// playing is open and no playback is under way, shows the loading overlay,
// initialises the service when needed and waits until it is initialised and
// the placement is ready; hides the overlay, pauses the music, stops all
// sounds and shows the advert, or tells the player it cannot be watched
// ("죄송합니다.\n동영상 시청을 할 수 없습니다.", with the backslash and n of the
// text key). Once a frame it checks whether the service has reported the end
// of the showing; then the music resumes and, only for a Finished showing,
// the advert reward (dw::AdvertReward: the detail page's RecoverCharacter)
// is given. A skipped showing gives nothing; a failed one tells the player.
//
// Decided:
// - The wait for the service is bounded by READY_TIMEOUT seconds of unscaled
//   time (and skipped on a device without the service): past it the advert
//   counts as not ready, so a service that never answers cannot leave the
//   playback under way for good, refusing every later Play.
// - A Play that cannot start says why: before a successful Init the player
//   is told the video cannot be watched (a revive button that does nothing
//   would look broken), and during a playback a log line tells it was
//   refused.
// - The routines run on the persistent host (ZuGlobalObject), so a scene
//   change during the advert does not cut it short.
// - The game id is a setting of the build (DW_ADS_GAME_ID), used on every
//   platform.
#include <memory>
#include <string>

#include "core/app/ZuSingleton.h"
#include "platform/engine/Routine.h"
#include "platform/kits/Ads.h"

class AdManager : public ZuSingleton<AdManager> {
public:
    static constexpr const char* NOT_READY_KEY = "죄송합니다.\\n동영상 시청을 할 수 없습니다.";
    static constexpr float READY_TIMEOUT = 10.0f;
    static constexpr const char* PLAY_ROUTINE = "PlayAd";
    static constexpr const char* CHECK_ROUTINE = "CheckFinishedAd";
    static const char* const DefaultGameId;

    bool Init();
    void Play();
    // Shows the advert of the revive placement (or, with false, the
    // service's default advert) and watches for its end.
    void ShowAd(bool useZoneId);
    // What the service reports at the end of a showing.
    void FinishedAd(pf::kits::ShowResult showResult);

    // A playback is being prepared or shown.
    bool p_isPlaying() const { return playing_; }
    bool p_callablePlayAdRoutine() const { return callable_playAdRoutine; }

    // The service's id of this game and whether its test adverts are shown.
    std::string gameId = DefaultGameId;
    bool enableTestMode = false;

private:
    friend class ZuSingleton<AdManager>;
    class AdHandleShowResult;
    AdManager() = default;

    pf::Routine PlayAdRoutine();
    pf::Routine CheckFinishedAdRoutine();
    void EndPlayback();

    bool callable_playAdRoutine = false;
    bool isCompleteAd = false;
    bool isFinishedAd = false;
    bool playing_ = false;
    std::shared_ptr<AdHandleShowResult> handleShowResult;
};
