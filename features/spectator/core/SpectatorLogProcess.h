#pragma once
// The observer log's poller: a scene singleton made on its first use
// (StartProgress, or ReadyGame when the battle server's "readyGame" comes
// before the spectator scene) that survives scene loads until the root's
// Destroy. It owns the play-clock queue and hands it every reply.
//
// - A normal entry waits on the closed door (no polls) until "readyGame";
//   then it polls "observerInfo" every 0.5 s and, once a reply tells how far
//   the match start lies ahead, counts the whole seconds down on the door
//   ("SB_OM_002"); at the start it opens the door and runs the callback once.
// - An observer who came in by rejoining starts at once: the callback runs
//   inside StartProgress and the polls go out every 0.25 s from the first
//   frame.
// - A reply with moreData asks again at once. Only one request is out at a
//   time: a server that always says moreData gets one request per reply,
//   never a flood; while the queue holds its cap the next poll waits its
//   interval. The battle connection ends every request (answer,
//   refusal, time-out or a dropped socket), and each end frees the slot.
//
// A reply without both stamps (a bad or missing one) keeps the play time of
// the reply before; its actions are queued as any others.
//
// The count-down measures the time since the last reply on the wall clock
// (pf::WallClock), the polls on the scaled frame time.
#include <cstddef>
#include <functional>
#include <memory>

#include "core/app/SingletonComponent.h"
#include "features/spectator/core/SpectatorQueueManager.h"
#include "platform/lib/DateTime.h"

namespace Duskwarden::Model {
struct ObserverActionResult;
}

class SpectatorLogProcess : public SingletonComponent<SpectatorLogProcess> {
public:
    // Seconds between two polls.
    static constexpr float REQUEST_INTERVAL = 0.5f;
    // The door's text while the match is not ready.
    static constexpr const char* WAITING_TEXT = "다른 플레이어들을 기다리고 있습니다.";
    // The door's count-down text, with the whole seconds left.
    static constexpr const char* COUNT_DOWN_KEY = "SB_OM_002";

    // The live poller, or none; never makes one.
    static SpectatorLogProcess* Current() { return instance.Get(); }
    // Destroys the poller's object (at the end of the frame); none: nothing.
    static void Destroy();

    // Starts polling; the callback runs once at the match start.
    void StartProgress(std::function<void()> callback);
    // The battle server has announced that the match is ready.
    void ReadyGame() { readyGame_ = true; }
    // The reply of "observerInfo".
    void OnObserverLog(const Duskwarden::Model::ObserverActionResult& reply);

    bool IsStart() const { return isStart_; }
    bool IsReadyGame() const { return readyGame_; }
    bool startLogProgress() const { return startLogProgress_; }
    bool startDelay() const { return startDelay_; }
    bool requestPending() const { return requestPending_; }
    float remainTick() const { return remainTick_; }
    // The match's play time at the last reply, in milliseconds (negative
    // before the start, 0 before the first reply).
    double playTime() const { return playTime_; }
    // The replies handled so far.
    std::size_t replies() const { return replies_; }
    // The play-clock queue, made with the poller.
    SpectatorQueueManager& queueManager() { return *queueManager_; }

    void Update() override;

protected:
    void OnCreateSingleton() override;

private:
    void RequestObserverLog();
    void ReachStart();

    float tick_ = 0;
    float remainTick_ = 0;
    double playTime_ = 0;
    pf::DateTime nowDateTime_;
    bool startDelay_ = false;
    bool isStart_ = false;
    bool startLogProgress_ = false;
    bool readyGame_ = false;
    bool requestPending_ = false;
    std::size_t replies_ = 0;
    std::function<void()> callback_;
    std::unique_ptr<SpectatorQueueManager> queueManager_ = std::make_unique<SpectatorQueueManager>();
};
