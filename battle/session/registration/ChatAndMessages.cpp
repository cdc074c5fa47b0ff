/*
 * Gives the facade's waiting countdown to the battle HUD through one socket hook. The hook looks
 * the HUD up when it is called and does nothing while there is none.
 */
#include "battle/session/registration/SessionRegistrationParts.h"

#include "battle/facade/IngameSocketHooks.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/Ingame.h"
#include "platform/lib/DateTime.h"

namespace {

template <class Action>
void OnHud(Action action) {
    if (Ingame_Basic* hud = Ingame_Basic::inst()) action(*hud);
}

} // namespace

void RegisterChatAndMessages() {
    // --- The facade's countdown and the pre-start warnings on the HUD ---
    auto& socket = dw::IngameSocketHooks::Get();
    socket.hudSetWaitingTime = [](const pf::DateTime& endTime) {
        // endTime may be captured by reference because OnHud runs the action before it returns.
        OnHud([&endTime](Ingame_Basic& hud) { hud.StartRoutine(hud.SetWaitingTime(endTime)); });
    };
}
