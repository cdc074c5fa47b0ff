#pragma once
// Named on/off flags that outlive every save (gallery pictures, tips):
// kept in the global state, untouched by engine resets and game loads.
// Ids compare ignoring case; an id the map does not hold counts as locked.
// The manager never writes the global state itself: whoever changes a flag
// saves it.
#include <string>
#include <string_view>

#include "platform/lib/Event.h"
#include "platform/lib/Json.h"
#include "platform/lib/OrderedMap.h"
#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"
#include "story/engine/common/SerializableMap.h"
#include "story/engine/resources/ResourceLoaderConfiguration.h"
#include "story/engine/state/IStatefulService.h"
#include "story/engine/state/StateMap.h"

namespace Kestrova {

struct UnlockablesConfiguration : Configuration {
    static constexpr const char* DefaultUnlockablesPathPrefix = "Unlockables";

    // Read by the screens that show unlockable content, not by the manager.
    ResourceLoaderConfiguration LoaderConfiguration{DefaultUnlockablesPathPrefix};
};
PF_JSON_FIELDS(UnlockablesConfiguration, LoaderConfiguration);

using UnlockablesMapBase = SerializableMap<std::string, bool, LiteralKeyHash, LiteralKeyEqual>;
class UnlockablesMap : public UnlockablesMapBase {
public:
    using UnlockablesMapBase::UnlockablesMapBase;
};
PF_JSON_FIELDS(UnlockablesMap, PF_JSON_BASE(UnlockablesMapBase));

struct UnlockableItemUpdatedArgs {
    std::string Id;
    bool Unlocked = false;
};

class UnlockableManager : public IEngineService, public IStatefulService<GlobalStateMap> {
public:
    struct GlobalState {
        static constexpr std::string_view FullTypeName = "Kestrova.UnlockableManager+GlobalState";
        Kestrova::UnlockablesMap UnlockablesMap;
    };

    explicit UnlockableManager(const UnlockablesConfiguration& config) : config(config) {}

    pf::Event<const UnlockableItemUpdatedArgs&> OnItemUpdated;

    pf::Task<void> InitializeServiceAsync() override { co_return; }
    // The flags outlive resets and loads of a game.
    void ResetService() override {}
    void DestroyService() override {}

    pf::Task<void> SaveServiceStateAsync(GlobalStateMap& stateMap) override;
    // A global state without the record means no item seen yet.
    pf::Task<void> LoadServiceStateAsync(const GlobalStateMap& stateMap) override;

    bool ItemUnlocked(std::string_view itemId) const;
    // Raises OnItemUpdated only on a change; locking an id never seen adds
    // it as locked (and raises).
    void SetItemUnlocked(const std::string& itemId, bool unlocked);
    void UnlockItem(const std::string& itemId) { SetItemUnlocked(itemId, true); }
    void LockItem(const std::string& itemId) { SetItemUnlocked(itemId, false); }
    // A copy whose keys compare exactly, in the map's order (for undo).
    pf::OrderedMap<std::string, bool> GetAllItems() const;
    // Only ids the map holds when the call starts, in its order.
    void UnlockAllItems() { SetAllItems(true); }
    void LockAllItems() { SetAllItems(false); }

    UnlockablesConfiguration config;

private:
    void SetAllItems(bool unlocked);

    UnlockablesMap unlockablesMap_;
};
PF_JSON_FIELDS(UnlockableManager::GlobalState, UnlockablesMap);

} // namespace Kestrova
