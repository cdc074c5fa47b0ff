#pragma once
// What the handling of failed battle replies reaches above the battle
// connection: the session, the HUD and panels, the held notifications, the
// facade's result request, the lobby's matching strip and the spectator's
// big popup. Each module fills its slots in its registration function; an
// empty slot is a part that is not there (the step is skipped, a question
// answers "no" or 0). The slots return to empty at every engine static reset.
#include <functional>
#include <string>

#include "battle/facade/IngameFailureEffects.h"

namespace dw {

struct IngameRequestFailedHooks {
    using Panel = IngameFailureEffects::Panel;
    using Widget = IngameFailureEffects::Widget;

    // --- the battle session and HUD (battle_session) ---
    // IngameEventManager.MakeActionLog: a line of kind LOG, no emoji.
    std::function<void(const std::string& text)> makeActionLog;
    std::function<void(const std::string& name)> animationUpdate;
    // Ingame_Basic.SetActiveAction.
    std::function<void(bool active)> setActiveAction;
    // Ingame_MainCollider.Close.
    std::function<void()> closeMainCollider;
    // SearchManager.currentSequence and CancelSearch.
    std::function<int()> searchSequence;
    std::function<void()> cancelSearch;
    // NotificationsQueueMananger exists and IsRemainQue; ExecuteNotification.
    std::function<bool()> hasHeldNotifications;
    std::function<void()> executeNotification;

    // --- the battle panels and presentation ---
    std::function<bool(Panel panel)> isPanelOpen;
    std::function<void(Panel panel, const std::string& text)> vibrate;
    std::function<void(Panel panel)> closePanel;
    std::function<void(Widget widget)> closeWidget;
    // FieldSkillPanel.IsActive.
    std::function<bool(int skillId)> fieldSkillPanelActive;
    // BattleManager.IsBattle and ForceEndBattle.
    std::function<bool()> isBattlePlaying;
    std::function<void()> forceEndBattle;
    // GameOverEffect.GameLose.
    std::function<void()> gameLose;
    // PopUpControl.Error(title, message, none).
    std::function<void(const std::string& title, const std::string& message)> errorPopup;

    // --- the facade's operations not in this module yet ---
    // Ingame_Socket.GetGameResult; the callback runs when the result arrives.
    std::function<void(std::function<void()> onResult)> getGameResult;
    // Ingame_Socket.ReJoinRoom coming from the title.
    std::function<void(bool isChatRestricted)> reJoinRoom;
    // MyInfoData's chat restriction flag of the player.
    std::function<bool()> isChatRestricted;

    // --- the lobby (ZuUIL_MatchingUI) ---
    std::function<bool()> matchingIsWaiting;
    std::function<void()> cancelMatch;

    // --- the spectator and broadcast screens ---
    std::function<bool()> isReadyRoomProgress;
    std::function<void()> closeBigPopup;

    static IngameRequestFailedHooks& Get();
};

} // namespace dw
