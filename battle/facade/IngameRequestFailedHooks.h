#pragma once
// What the handling of failed battle replies still reaches through slots:
// the session's action log, the main collider and the spectator's screens.
// Each module fills its slots in its registration function; an empty slot is
// a part that is not there (the step is skipped, a question answers "no").
// The slots return to empty at every engine static reset.
#include <functional>
#include <string>

#include "battle/facade/IngameFailureEffects.h"

namespace dw {

struct IngameRequestFailedHooks {
    using Panel = IngameFailureEffects::Panel;

    // --- the battle session and HUD (battle_session) ---
    // IngameEventManager.MakeActionLog: a line of kind LOG, no emoji.
    std::function<void(const std::string& text)> makeActionLog;
    // Ingame_MainCollider.Close.
    std::function<void()> closeMainCollider;

    // --- the spectator and broadcast screens ---
    std::function<bool()> isReadyRoomProgress;
    std::function<void()> closeBigPopup;

    static IngameRequestFailedHooks& Get();
};

} // namespace dw
