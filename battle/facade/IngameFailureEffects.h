#pragma once
// What the handling of a failed battle reply can do and ask, one operation
// per kind of feedback. IngameRequestFailed walks its tables against this
// interface; DefaultEffects() reaches the application core, the search, the
// HUD, the panels, the held notifications, the fight and the end screens
// directly, the lobby's matching strip through its role
// (dw::BattleMatchingStrip), and the spectator's screens through
// dw::IngameRequestFailedHooks (an empty slot: that part is not there, the
// step is skipped or answers "no"). A kind of panel the scene does not have
// is not open, and shaking or closing it does nothing.
#include <functional>
#include <string>

#include "core/app/GameSceneTypes.h"

class IngameFailureEffects {
public:
    // The panels a failure can shake or close.
    enum class Panel { ItemPopup, MakeItem, Corpse, CharInfo, Rest };
    // The newer battle widgets a failure closes.
    enum class Widget { SupplyDrone, StartingSet };
    // The message box's kinds used here (ZuE_MESSAGE_BOX_TYPE by value).
    enum class BoxType { OK = 0, ERROR_OK = 6 };

    virtual ~IngameFailureEffects() = default;

    // --- what is asked ---
    virtual bool IsLoadedScene(ZuE_GAMESCENE_TYPE scene) = 0;
    // The game manager's mode status is PLAYEND.
    virtual bool IsPlayEnd() = 0;
    // The running battle is a team mode (TEAM 40, TEAM_PRIVATE 41).
    virtual bool IsTeamMode() = 0;
    // A fight is being played (BattleManager.IsBattle).
    virtual bool IsBattlePlaying() = 0;
    virtual bool IsPanelOpen(Panel panel) = 0;
    // The field-skill panel is open for that skill.
    virtual bool IsFieldSkillPanelActive(int skillId) = 0;
    // SearchManager's current sequence (0 without a search manager).
    virtual int SearchSequence() = 0;
    // Death or win notifications are still held.
    virtual bool HasHeldNotifications() = 0;
    // A matchmaking wait runs (ZuUIL_MatchingUI.IsWaiting).
    virtual bool IsMatchingWaiting() = 0;
    // A custom ready room is being made or entered.
    virtual bool IsReadyRoomProgress() = 0;
    // The player's chat restriction flag.
    virtual bool IsChatRestricted() = 0;

    // --- what is done ---
    // A line for the log (debug level unless `error`).
    virtual void Log(const std::string& line) = 0;
    virtual void PlayFx(int soundFxType) = 0;
    // The text database's text of a key (the key itself when missing).
    virtual std::string Text(const std::string& key) = 0;
    // The action-log line of kind LOG with the text, in the battle scene only.
    virtual void ActionLog(const std::string& text) = 0;
    virtual void Vibrate(Panel panel, const std::string& text) = 0;
    virtual void ClosePanel(Panel panel) = 0;
    virtual void CloseWidget(Widget widget) = 0;
    virtual void ForceEndBattle() = 0;
    virtual void AnimationUpdate(const std::string& name) = 0;
    // The main HUD's action buttons on or off.
    virtual void SetActiveAction(bool active) = 0;
    // Close open panels as a tap outside them would.
    virtual void CloseMainCollider() = 0;
    virtual void CancelSearch() = 0;
    // The global message box; `onOk` (may be empty) runs on the answer.
    virtual void ShowMessage(const std::string& message, const std::string& title, BoxType type,
                             std::function<void()> onOk) = 0;
    // The one-button error popup with an empty title.
    virtual void ErrorPopup(const std::string& message) = 0;
    virtual void ChangeScene(ZuE_GAMESCENE_TYPE scene) = 0;
    // The lobby UI to its lobby screen.
    virtual void ChangeToLobbyScreen() = 0;
    // The start scene's start-up steps again.
    virtual void RestartStartScene() = 0;
    // The facade's socket object destroyed after 0.1 s, when a facade exists.
    virtual void CloseSocket() = 0;
    virtual void ClearSecretRoomKey() = 0;
    virtual void CancelMatch() = 0;
    virtual void CloseBigPopup() = 0;
    virtual void LogMatchingSocketError(const std::string& reason) = 0;
    // Ingame_Socket.GetGameResult; `onResult` runs when the result arrives.
    virtual void GetGameResult(std::function<void()> onResult) = 0;
    // GameOverEffect.GameLose.
    virtual void GameLose() = 0;
    // Makes the held-notification manager deliver (ExecuteNotification).
    virtual void ExecuteNotification() = 0;
    // The running battle rejoined from the title through the facade.
    virtual void ReJoinRoom(bool isChatRestricted) = 0;
};

// The effects on the live game.
IngameFailureEffects& DefaultEffects();
