#pragma once
// A service that keeps state of one kind (game, global or settings) writes it
// into the state map of that kind and reads it back. A service that keeps
// several kinds implements the interface once per map type; the state
// manager asks them one after the other, in the engine's service order.
#include "platform/engine/Task.h"

namespace Kestrova {

template <class TStateMap>
class IStatefulService {
public:
    using StateMapType = TStateMap;
    virtual ~IStatefulService() = default;
    // Writes the service's records into the map (StateMap::SerializeObject).
    virtual pf::Task<void> SaveServiceStateAsync(TStateMap& stateMap) = 0;
    // Reads the service's records back and applies them; a record the map
    // does not hold means the service's defaults.
    virtual pf::Task<void> LoadServiceStateAsync(const TStateMap& stateMap) = 0;
};

} // namespace Kestrova
