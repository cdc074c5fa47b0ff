#pragma once
// What the expedition session asks of the modules above it: the expedition
// battle, exploration and screens. Their operations are filled in by their own
// registration; an empty slot skips its step. The slots return to empty at every
// engine static reset.
#include <functional>

namespace dw {

struct ExpeditionHooks {
    static ExpeditionHooks& Get();
};

} // namespace dw
