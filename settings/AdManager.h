#pragma once
// The game's side of the rewarded-video service: it starts the service once,
// with the game id and test switch of its settings, and plays the revive
// advert (placement "rewardedVideoZone").
//
// Play(): unless a playback is under way, shows the loading overlay,
// initialises the service when needed and waits until it is initialised and
// the placement is ready; hides the overlay, pauses the music, stops all
// sounds and shows the advert, or tells the player it cannot be watched
// ("죄송합니다.\n동영상 시청을 할 수 없습니다.", with the backslash and n of the
// text key). Once a frame it checks whether the advert has ended; at the end
// the music resumes and, only for a Finished showing, the advert reward
// (dw::AdvertReward: the detail page's RecoverCharacter) is given. A skipped
// or failed showing gives nothing.
//
// Decided:
// - The wait for the service is bounded by READY_TIMEOUT seconds of unscaled
//   time (and skipped on a device without the service): past it the advert
//   counts as not ready, so a service that never answers cannot leave the
//   playback under way for good, refusing every later Play.
// - The routine runs on the persistent host (ZuGlobalObject), so a scene
//   change during the advert does not cut it short.
#include <memory>
#include <string>

#include "core/app/ZuSingleton.h"
#include "platform/engine/Routine.h"

class AdManager : public ZuSingleton<AdManager> {
public:
    static constexpr const char* NOT_READY_KEY = "죄송합니다.\\n동영상 시청을 할 수 없습니다.";
    static constexpr float READY_TIMEOUT = 10.0f;
    static constexpr const char* PLAY_ROUTINE = "AdManager.Play";

    // Initialises the service when it is supported and not yet initialised;
    // nothing otherwise.
    void Init();
    void Play();
    bool p_isPlaying() const { return playing_; }

    // The service's id of this game and whether its test adverts are shown.
    std::string gameId;
    bool testMode = false;

private:
    friend class ZuSingleton<AdManager>;
    class Listener;
    AdManager() = default;

    pf::Routine PlayRoutine();

    bool playing_ = false;
    std::shared_ptr<Listener> listener_;
};
