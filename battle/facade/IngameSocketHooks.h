#pragma once
// What the team and observer receivers reach of the HUD, the panels and the
// area transition, and of the spectator. Each module fills its slots in its
// registration function; an empty slot is a part that is not there: its step
// is skipped, a question answers 0 or none. The slots return to empty at
// every engine static reset.
#include <functional>
#include <optional>
#include <string>

namespace dw {

struct IngameSocketHooks {
    // --- Team notices ---
    // Ingame_Basic: GetHealthEffectProgress, StopCheckMove,
    // StartCheckNoMove(fieldType, deadCount).
    std::function<float()> hudHealthEffectProgress;
    std::function<void()> hudStopCheckMove;
    std::function<void(int fieldType, int deadCount)> hudStartCheckNoMove;
    // IngamePanelManager.closeAllPopupPanel(PanelReviveGage kept).
    std::function<void()> panelManagerCloseAllPopupPanelExceptReviveGage;
    // MoveMapEffect.OnStartMoveEffect(fieldType, onFinished).
    std::function<void(int fieldType, std::function<void()> onFinished)> moveMapEffectOnStartMoveEffectThen;

    // --- Observer notices ---
    // Spectator.PlayMode when a spectator exists; SpectatorLogProcess.ReadyGame.
    std::function<std::optional<int>()> spectatorPlayMode;
    std::function<void()> spectatorLogProcessReadyGame;

    static IngameSocketHooks& Get();
};

} // namespace dw
