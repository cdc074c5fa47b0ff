#pragma once
// The play-clock queue the observer log's poller hands every reply to. It
// is made with the poller and lives as long as it.
//
// Least form: it keeps what the replies brought (the actions in arrival
// order, the start flag, the last play time); the clock, its per-frame step
// on IngameProgress and the release of actions come with the play clock.
#include <vector>

#include "data/model/SpectatorRecords.h"

class SpectatorQueueManager {
public:
    // One reply's actions, whether the match start has been reached, and
    // the play time of the reply in milliseconds.
    void Enqueue(const std::vector<Duskwarden::Model::BattleActionSet>& actions, bool startLogProgress,
                 double playTime);

    const std::vector<Duskwarden::Model::BattleActionSet>& queued() const { return queued_; }
    bool startLogProgress() const { return startLogProgress_; }
    double playTime() const { return playTime_; }

private:
    std::vector<Duskwarden::Model::BattleActionSet> queued_;
    bool startLogProgress_ = false;
    double playTime_ = 0;
};
