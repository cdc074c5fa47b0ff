#pragma once
// What the team and observer receivers reach of the session, the HUD, the
// panels and the end screens, and of the spectator. Each module fills its
// slots in its registration function; an empty slot is a part that is not
// there: its step is skipped, a question answers "no", 0 or none. The slots
// return to empty at every engine static reset.
#include <functional>
#include <optional>
#include <string>

namespace Duskwarden::Model {
struct FieldCharacter;
struct TeamPlayerLog;
} // namespace Duskwarden::Model

namespace dw {

struct IngameSocketHooks {
    // --- Team notices ---
    // The session's game context is a TeamGameContext.
    std::function<bool()> teamContextExists;
    // TeamGameContext: UpdateMe, SetWinTeamNumber (answers the end result:
    // PLAYING 0, WIN 1, LOSE 2, DRAW 3), UpdateTeamScore(red, blue),
    // GetTeamNumber(nickname), EnemySlayerUpdated(nickname, isSlayer, text).
    std::function<void(const Duskwarden::Model::FieldCharacter& me)> teamGameContextUpdateMe;
    std::function<int(int winTeamNumber)> teamGameContextSetWinTeamNumber;
    std::function<void(int red, int blue)> teamGameContextUpdateTeamScore;
    std::function<int(const std::string& nickname)> teamGameContextGetTeamNumber;
    std::function<void(const std::string& nickname, bool isSlayer, const std::string& text)>
        teamGameContextEnemySlayerUpdated;
    // TeamPlayerContext.isDead.
    std::function<void(bool dead)> teamPlayerSetDead;
    // Ingame_Basic: GetHealthEffectProgress, StopCheckMove,
    // StartCheckNoMove(fieldType, deadCount).
    std::function<float()> hudHealthEffectProgress;
    std::function<void()> hudStopCheckMove;
    std::function<void(int fieldType, int deadCount)> hudStartCheckNoMove;
    // IngamePanelManager.closeAllPopupPanel(PanelReviveGage kept).
    std::function<void()> panelManagerCloseAllPopupPanelExceptReviveGage;
    // IngameUIManager.ShwoReviveGage(duration, text, onFull).
    std::function<void(float duration, const std::string& text, std::function<void()> onFull)>
        uiManagerShwoReviveGage;
    // PanelAllTeamPlayers.ShowLog, when the team panel exists.
    std::function<void(const Duskwarden::Model::TeamPlayerLog& log)> panelAllTeamPlayersShowLog;
    // BattleManager.CancelEncounterSequence.
    std::function<void()> battleManagerCancelEncounterSequence;
    // MoveMapEffect.OnStartMoveEffect(fieldType, onFinished).
    std::function<void(int fieldType, std::function<void()> onFinished)> moveMapEffectOnStartMoveEffectThen;

    // --- Observer notices ---
    // Spectator.PlayMode when a spectator exists; SpectatorLogProcess.ReadyGame.
    std::function<std::optional<int>()> spectatorPlayMode;
    std::function<void()> spectatorLogProcessReadyGame;

    static IngameSocketHooks& Get();
};

} // namespace dw
