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
//
// What a peer sends is bounded:
// - At most MAX_QUEUED actions wait; past that the furthest ones are dropped
//   with a line (an action due sooner takes the place of the furthest
//   waiting), so a flood far ahead cannot push out what is due. A GAME_END
//   is let in past the cap while none waits, and never dropped, so a flood
//   cannot keep the match from ending.
// - An action more than MAX_AHEAD_MS past its reply's own play time cannot
//   be one the match has passed: it is refused with a line.
// - A frame releases at most RELEASE_PER_FRAME actions, the earliest due
//   first, handled in arrival order; the rest go out in the next frames. A
//   frame costs what it releases, not what waits.
// - Only the first GAME_END counts: the end wait is never restarted, so a
//   peer that repeats it cannot keep the spectating from ending.
// - A frame's release is one line; the refusals are throttled
//   (dw::LogThrottle).
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "data/model/SpectatorRecords.h"

class SpectatorQueueManager {
public:
    // Seconds between the release of GAME_END and the end panel.
    static constexpr float END_WAIT_TIME = 2.0f;
    // The battle panel the end opens.
    static constexpr std::string_view END_PANEL_NAME = "Observer_EndEffect";
    // The most actions that wait for their time.
    static constexpr std::size_t MAX_QUEUED = 4096;
    // The most actions one frame releases.
    static constexpr std::size_t RELEASE_PER_FRAME = 32;
    // How far past its reply's play time an action may lie, in milliseconds.
    static constexpr double MAX_AHEAD_MS = 60000.0;

    // Registers Progress as a per-frame observer of IngameProgress.
    SpectatorQueueManager();
    ~SpectatorQueueManager();
    SpectatorQueueManager(const SpectatorQueueManager&) = delete;
    SpectatorQueueManager& operator=(const SpectatorQueueManager&) = delete;

    // One reply: whether the clock runs, the server's play time in
    // milliseconds, and its actions (empty: only the clock changes).
    void Enqueue(const std::vector<Duskwarden::Model::BattleActionSet>& actions, bool startFlag, double playTime);
    // The queue holds its cap: asking the server for more at once only
    // brings actions to drop.
    bool Full() const { return waiting_.size() >= MAX_QUEUED; }

    // The clock value of the last step, in milliseconds.
    double p_totalPlayTime() const { return totalPlayTime_; }
    // One step of the clock (frame time in seconds).
    void Progress(float tick);
    // Opens the end panel when there is one and stops the steps.
    void EndSpectator();

    // The actions waiting, and their times in arrival order.
    std::size_t queuedCount() const { return waiting_.size(); }
    std::vector<std::int64_t> queuedTimes() const;
    // The actions the last step released.
    std::size_t lastReleased() const { return lastReleased_; }
    bool startProgress() const { return startProgress_; }
    bool waitEndGame() const { return waitEndGame_; }
    bool ended() const { return ended_; }
    double playTime() const { return playTime_; }

private:
    void Handle(const Duskwarden::Model::BattleActionSet& action);
    void LogReleased(const std::vector<std::pair<std::uint64_t, Duskwarden::Model::BattleActionSet>>& released) const;

    // Keyed by (time, arrival): the earliest due is the first, and the key
    // tells the arrival order back.
    std::map<std::pair<std::int64_t, std::uint64_t>, Duskwarden::Model::BattleActionSet> waiting_;
    std::uint64_t arrivals_ = 0;
    bool endQueued_ = false;
    std::size_t lastReleased_ = 0;
    bool startProgress_ = false;
    bool waitEndGame_ = false;
    bool ended_ = false;
    float endTime_ = 0;
    double playTime_ = 0;
    double totalPlayTime_ = 0;
    // Lets a frame under way skip this queue once it is gone.
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};
