#include "features/spectator/core/SpectatorQueueManager.h"

void SpectatorQueueManager::Enqueue(const std::vector<Duskwarden::Model::BattleActionSet>& actions,
                                    bool startLogProgress, double playTime) {
    queued_.insert(queued_.end(), actions.begin(), actions.end());
    // The start, once reached, stays reached.
    startLogProgress_ = startLogProgress_ || startLogProgress;
    playTime_ = playTime;
}
