#include "core/Hooks.h"

#include "core/app/EngineReset.h"

namespace dw {

CoreHooks& CoreHooks::Get() {
    static CoreHooks hooks;
    static const bool resets = (ResetWithEngine(hooks), true);
    (void)resets;
    return hooks;
}

} // namespace dw
