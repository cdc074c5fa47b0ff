#pragma once
// Shows or hides scene content by one unlockable item: publishes the item's
// state when it starts and whenever that item (ids ignoring case) changes.
#include <string>

#include "platform/engine/Component.h"
#include "platform/lib/Event.h"

namespace Kestrova {

class UnlockableManager;
struct UnlockableItemUpdatedArgs;

class UnlockableTrigger : public pf::Behaviour {
public:
    // For code; raised before the scene's wiring below.
    pf::Event<bool> OnUnlockedStateChanged;
    // What the scene wires to other components' actions.
    pf::Event<bool> onUnlockedStateChanged;

    const std::string& UnlockableItemId() const { return unlockableItemId_; }
    void SetUnlockableItemId(std::string id) { unlockableItemId_ = std::move(id); }
    // False without a running unlockable manager.
    bool UnlockedState() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void HandleItemUpdated(const UnlockableItemUpdatedArgs& args);
    void Publish(bool unlocked);

    std::string unlockableItemId_;
    UnlockableManager* unlockableManager_ = nullptr;
    pf::EventToken updateToken_;
};

} // namespace Kestrova
