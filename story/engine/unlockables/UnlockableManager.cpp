/*
 * Holds the flags in one map. SetItemUnlocked changes single flags and announces each change,
 * while loading replaces the whole map and raises nothing. Saving and loading pass through a
 * GlobalState record, whose map hooks run just before writing and just after reading.
 */
#include "story/engine/unlockables/UnlockableManager.h"

#include <vector>

namespace Kestrova {

// The map's own hooks fill and read its "keys" and "values" arrays.
pf::Task<void> UnlockableManager::SaveServiceStateAsync(GlobalStateMap& stateMap) {
    GlobalState state{unlockablesMap_};
    state.UnlockablesMap.OnBeforeSerialize();
    stateMap.SerializeObject(state);
    co_return;
}

pf::Task<void> UnlockableManager::LoadServiceStateAsync(const GlobalStateMap& stateMap) {
    // With no record the empty default replaces the map, so flags held before the load are
    // dropped.
    GlobalState state = stateMap.DeserializeObject<GlobalState>().value_or(GlobalState{});
    state.UnlockablesMap.OnAfterDeserialize();
    unlockablesMap_ = std::move(state.UnlockablesMap);
    co_return;
}

bool UnlockableManager::ItemUnlocked(std::string_view itemId) const {
    const bool* unlocked = unlockablesMap_.Find(std::string(itemId));
    return unlocked && *unlocked;
}

void UnlockableManager::SetItemUnlocked(const std::string& itemId, bool unlocked) {
    const bool* current = unlockablesMap_.Find(itemId);
    if (current && *current == unlocked) return;
    // The map changes before the event is raised, so a handler that asks ItemUnlocked already sees
    // the new flag.
    unlockablesMap_.Set(itemId, unlocked);
    OnItemUpdated.Raise(UnlockableItemUpdatedArgs{itemId, unlocked});
}

pf::OrderedMap<std::string, bool> UnlockableManager::GetAllItems() const {
    pf::OrderedMap<std::string, bool> items;
    for (const auto& [id, unlocked] : unlockablesMap_) items.Set(id, unlocked);
    return items;
}

void UnlockableManager::SetAllItems(bool unlocked) {
    // Handlers may add ids while this runs: walk the ids held at the start.
    const std::vector<std::string> ids = unlockablesMap_.Keys();
    for (const auto& id : ids) SetItemUnlocked(id, unlocked);
}

} // namespace Kestrova
