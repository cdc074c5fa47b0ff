#include "net/Hooks.h"

#include "core/app/EngineReset.h"

namespace dw {

NetHooks& NetHooks::Get() {
    static NetHooks hooks;
    static const bool resets = (ResetWithEngine(hooks), true);
    (void)resets;
    return hooks;
}

} // namespace dw
