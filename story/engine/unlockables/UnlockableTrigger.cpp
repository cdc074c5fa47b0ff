/*
 * Relays one item's flag to two events. Start publishes the flag as it stands, and a subscription
 * made in OnEnable and dropped in OnDisable publishes later changes to the matching id. The token
 * marks a live subscription, so a repeated OnEnable adds no second handler.
 */
#include "story/engine/unlockables/UnlockableTrigger.h"

#include <vector>

#include "story/engine/RunningService.h"
#include "story/engine/common/LiteralMap.h"
#include "story/engine/unlockables/UnlockableManager.h"

namespace Kestrova {

bool UnlockableTrigger::UnlockedState() const {
    UnlockableManager* manager = RunningService<UnlockableManager>();
    return manager && manager->ItemUnlocked(unlockableItemId_);
}

void UnlockableTrigger::Awake() { unlockableManager_ = RunningService<UnlockableManager>(); }

// The manager found at creation may have gone with its engine; a trigger
// enabled again listens to the running one, if any.
void UnlockableTrigger::OnEnable() {
    unlockableManager_ = RunningService<UnlockableManager>();
    if (unlockableManager_ && !updateToken_) {
        updateToken_ = unlockableManager_->OnItemUpdated.Add(
            [this](const UnlockableItemUpdatedArgs& args) { HandleItemUpdated(args); });
    }
}

void UnlockableTrigger::OnDisable() {
    // The stored pointer is compared with the running manager before it is followed, because its
    // object may be gone; the token is cleared in either case.
    if (updateToken_ && unlockableManager_ && unlockableManager_ == RunningService<UnlockableManager>())
        unlockableManager_->OnItemUpdated.Remove(updateToken_);
    updateToken_ = {};
}

void UnlockableTrigger::Start() { Publish(UnlockedState()); }

void UnlockableTrigger::HandleItemUpdated(const UnlockableItemUpdatedArgs& args) {
    if (LiteralKeyEqual{}(args.Id, unlockableItemId_)) Publish(args.Unlocked);
}

void UnlockableTrigger::Publish(bool unlocked) {
    OnUnlockedStateChanged.Raise(unlocked);
    onUnlockedStateChanged.Raise(unlocked);
}

} // namespace Kestrova
