#pragma once
// The observer log's poller: a scene singleton made on its first use
// (StartProgress, or ReadyGame when the battle server's "readyGame" comes
// before the spectator scene) that survives scene loads until the root's
// Destroy.
//
// Least form: it records the start and the ready notice; the polling, the
// count-down on the door and the hand-over to the play-clock queue come
// with the observer feed.
#include <functional>
#include <memory>

#include "core/app/SingletonComponent.h"
#include "features/spectator/core/SpectatorQueueManager.h"

class SpectatorLogProcess : public SingletonComponent<SpectatorLogProcess> {
public:
    // The live poller, or none; never makes one.
    static SpectatorLogProcess* Current() { return instance.Get(); }
    // Destroys the poller's object (at the end of the frame); none: nothing.
    static void Destroy();

    // Starts polling; the callback runs once at the match start.
    void StartProgress(std::function<void()> callback);
    // The battle server has announced that the match is ready.
    void ReadyGame() { readyGame_ = true; }

    bool IsStart() const { return isStart_; }
    bool IsReadyGame() const { return readyGame_; }
    // The play-clock queue, made with the poller.
    SpectatorQueueManager& queueManager() { return *queueManager_; }

protected:
    void OnCreateSingleton() override;

private:
    bool isStart_ = false;
    bool readyGame_ = false;
    std::function<void()> callback_;
    std::unique_ptr<SpectatorQueueManager> queueManager_ = std::make_unique<SpectatorQueueManager>();
};
