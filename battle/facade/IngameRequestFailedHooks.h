#pragma once
// What the handling of failed battle replies still reaches through slots:
// the spectator's screens.
// Each module fills its slots in its registration function; an empty slot is
// a part that is not there (the step is skipped, a question answers "no").
// The slots return to empty at every engine static reset.
#include <functional>
#include <string>

#include "battle/facade/IngameFailureEffects.h"

namespace dw {

struct IngameRequestFailedHooks {
    using Panel = IngameFailureEffects::Panel;

    // --- the spectator and broadcast screens ---
    std::function<bool()> isReadyRoomProgress;
    std::function<void()> closeBigPopup;

    static IngameRequestFailedHooks& Get();
};

} // namespace dw
