#pragma once
// What the routine scheduler needs from whatever routines and delayed calls
// run on (script behaviours, and the persistent global host).
//
// Contract:
// - A routine may start only while CanRunRoutines() is true (the host is
//   alive and its object active in the hierarchy; a disabled component may
//   still run routines).
// - The scheduler keeps HostLife() and the epoch read at start. The routine
//   ends without further steps or callbacks once the record reads destroyed
//   or its routineEpoch differs: deactivating the object or destroying the
//   host bumps the epoch, so routines stop even when the object is shown
//   again in the same frame.
// - Delayed calls by name resolve through the method table of HostObject().
#include <cstdint>
#include <memory>

#include "platform/engine/Object.h"

namespace pf {

class RoutineHost {
public:
    virtual ~RoutineHost() = default;
    virtual bool CanRunRoutines() const = 0;
    virtual const std::shared_ptr<LifeRecord>& HostLife() const = 0;
    // The object named in logs and searched for methods called by name.
    virtual Object* HostObject() = 0;

    std::uint32_t RoutineEpoch() const { return HostLife()->routineEpoch; }
    // True while a routine started under `epoch` may still take steps.
    bool RoutineEpochCurrent(std::uint32_t epoch) const {
        const auto& life = HostLife();
        return life && !life->destroyed && life->routineEpoch == epoch;
    }
};

} // namespace pf
