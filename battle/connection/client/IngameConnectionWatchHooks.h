#pragma once
// What the connection watch and the reconnect cycle call in the modules above
// the battle connection (the battle HUD, the battle actions, the spectator
// view, the popup kit). Each slot is filled by the registration function of
// the module that answers; an empty slot skips the call.
#include <functional>
#include <string>

namespace dw {

struct IngameConnectionWatchHooks {
    // --- Battle session (battle_session) ---
    // IngameUIManager's bad-connection icon, where the battle UI exists.
    std::function<void(bool show)> battleBadConnection;
    // IngameUIManager.ShowReconnectUI(seconds) (show) or its hiding.
    std::function<void(bool show, int seconds)> battleReconnectUI;
    // Ingame.inst exists.
    std::function<bool()> battleSessionExists;
    // Leaves the fight for the reconnect: the background blur off
    // (BackGroundMapEffect.SetBlurEffect(false)), BattleManager.ForceEndBattle,
    // Ingame_Basic.SetBtnStatusBattle(false) and ActiveSearchCollider(false),
    // Ingame_EnemyInfo.DisappearUI, SearchManager.CancelSearch.
    std::function<void()> leaveFightForReconnect;
    // PopUpControl.Error(title, message, onConfirm).
    std::function<void(const std::string& title, const std::string& message, std::function<void()> onConfirm)>
        errorPopup;

    // --- Spectator view (spectator) ---
    // SpectatorUIManager's bad-connection icon, where the spectator UI exists.
    std::function<void(bool show)> spectatorBadConnection;
    // SpectatorUIManager's reconnect overlay from seconds (show) or hidden,
    // where the spectator UI exists.
    std::function<void(bool show, int seconds)> spectatorReconnectUI;

    static IngameConnectionWatchHooks& Get();
};

} // namespace dw
