#pragma once
// What the main battle HUD still reaches through slots: the battle facade's
// ready, give-up and prison-camp requests and the battle intro.
// Each is filled by the registration of the battle part that has it; an
// empty slot is a part that is not there: its step is skipped, a question
// answers "no". The slots return to empty at every engine static reset.
#include <functional>
#include <string>

namespace Duskwarden::Model {
class DeadReasonResult;
} // namespace Duskwarden::Model

namespace dw {

struct IngameHudHooks {
    // --- The panel as a whole ---
    // The battle facade's operations the HUD sends (Ingame_Socket.Ready,
    // ExitGame with no callback, SendCheckNoMove); empty: nothing is sent.
    std::function<void(std::function<void(bool wasStarted)> callback)> ingameSocketReady;
    std::function<void(const Duskwarden::Model::DeadReasonResult& reason)> ingameSocketExitGame;
    std::function<void(std::function<void(int remainCount)> callback)> ingameSocketSendCheckNoMove;
    // The battle intro (IntroEffect): exists, isPlaying, Clear(fromTitle).
    std::function<bool()> introEffectExists;
    std::function<bool()> introEffectIsPlaying;
    std::function<void(bool fromTitle)> introEffectClear;

    static IngameHudHooks& Get();
};

} // namespace dw
