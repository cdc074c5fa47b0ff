#pragma once
// The play-clock queue: the observer log's poller hands it every reply, and
// once a frame (on IngameProgress) it moves the match's play clock on by the
// frame time and releases each action whose time the clock has reached, in
// arrival order, through the spectator model or straight to the hub. Every
// reply sets the clock to the server's play time again, so the clock follows
// the server and may step back a little.
//
// The match's end action stops the clock; 2 s later the end panel (the
// battle panel named "Observer_EndEffect") opens and the steps end for good.
// Made with the poller and owned by it.
#include <memory>
#include <string_view>
#include <vector>

#include "data/model/SpectatorRecords.h"

class SpectatorQueueManager {
public:
    // Seconds between the release of GAME_END and the end panel.
    static constexpr float END_WAIT_TIME = 2.0f;
    // The battle panel the end opens.
    static constexpr std::string_view END_PANEL_NAME = "Observer_EndEffect";

    // Registers Progress as a per-frame observer of IngameProgress.
    SpectatorQueueManager();
    ~SpectatorQueueManager();
    SpectatorQueueManager(const SpectatorQueueManager&) = delete;
    SpectatorQueueManager& operator=(const SpectatorQueueManager&) = delete;

    // One reply: whether the clock runs, the server's play time in
    // milliseconds, and its actions (empty: only the clock changes).
    void Enqueue(const std::vector<Duskwarden::Model::BattleActionSet>& actions, bool startFlag, double playTime);

    // The clock value of the last step, in milliseconds.
    double p_totalPlayTime() const { return totalPlayTime_; }
    // One step of the clock (frame time in seconds).
    void Progress(float tick);
    // Opens the end panel when there is one and stops the steps.
    void EndSpectator();

    const std::vector<Duskwarden::Model::BattleActionSet>& queued() const { return queue_; }
    bool startProgress() const { return startProgress_; }
    bool waitEndGame() const { return waitEndGame_; }
    bool ended() const { return ended_; }
    double playTime() const { return playTime_; }

private:
    void Handle(const Duskwarden::Model::BattleActionSet& action);
    void LogReleased(const std::vector<Duskwarden::Model::BattleActionSet>& released) const;

    std::vector<Duskwarden::Model::BattleActionSet> queue_;
    std::vector<Duskwarden::Model::BattleActionSet> preCommitLog_;
    bool startProgress_ = false;
    bool waitEndGame_ = false;
    bool ended_ = false;
    float endTime_ = 0;
    double playTime_ = 0;
    double totalPlayTime_ = 0;
    // Lets a frame under way skip this queue once it is gone.
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};
