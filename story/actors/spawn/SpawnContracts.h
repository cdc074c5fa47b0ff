#pragma once
// What a spawned object may take part in, each implemented by a component of
// its template: the parameters of the spawn and of the removal, and the
// phases the spawn and the removal wait for (a fade in, a fade out). The
// spawn manager looks for the first component of the instance, on its root
// or below, that implements each; a template without them skips the step.
#include <string>
#include <vector>

#include "platform/engine/Task.h"

namespace Kestrova {

// The parameters of a spawn or a removal, in the order the script gave them;
// an empty element is one the script left out.
using SpawnParameters = std::vector<std::string>;

class ISpawnParameterized {
public:
    virtual ~ISpawnParameterized() = default;
    // Right after the instance is made and recorded; may raise on a value it
    // cannot take, which fails the spawn.
    virtual void SetSpawnParameters(const SpawnParameters& parameters) = 0;
};

class ISpawnAwaitable {
public:
    virtual ~ISpawnAwaitable() = default;
    // Completes when the object has finished appearing.
    virtual pf::Task<void> AwaitSpawnAsync() = 0;
};

class IDestroySpawnedParameterized {
public:
    virtual ~IDestroySpawnedParameterized() = default;
    virtual void SetDestroyParameters(const SpawnParameters& parameters) = 0;
};

class IDestroySpawnedAwaitable {
public:
    virtual ~IDestroySpawnedAwaitable() = default;
    // Completes when the object has finished disappearing.
    virtual pf::Task<void> AwaitDestroyAsync() = 0;
};

} // namespace Kestrova
