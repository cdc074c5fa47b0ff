#pragma once
// The first service of a type in the running engine, found silently: for
// components and console commands that outlive engines and must check at
// each use, not keep what they found once.
#include <vector>

#include "story/engine/Engine.h"

namespace Kestrova {

template <class T>
T* RunningService() {
    const std::vector<T*> all = Engine::GetAllServices<T>();
    return all.empty() ? nullptr : all.front();
}

} // namespace Kestrova
