#pragma once
// What the battle scene is to the battle client and its connection watch:
// where a refused request's line and the loading overlay show, the icons and
// overlays of a bad connection and a reconnect, the popup that asks before a
// late attempt, and what a reconnect does to the fight on screen. The battle
// session's registration sets the player; without one each step is skipped,
// no session exists, and nobody is asked: the watch paces the late attempts
// itself.
#include <functional>
#include <string>

namespace dw {

class ConnectionBattleScreens {
public:
    virtual ~ConnectionBattleScreens() = default;
    // A battle session exists.
    virtual bool SessionExists() = 0;
    // The session's action log, a line of kind LOG.
    virtual void ActionLog(const std::string& text) = 0;
    // The battle scene's loading overlay on or off.
    virtual void ShowLoading(bool open) = 0;
    virtual void ShowBadConnection(bool show) = 0;
    // The reconnect overlay counting from seconds, or hidden.
    virtual void ShowReconnect(bool show, int seconds) = 0;
    // Leaves the fight, the search and their buttons for the reconnect: the
    // rejoin puts the player back in the field.
    virtual void LeaveFightForReconnect() = 0;
    // The error popup; onConfirm runs when the player confirms (at once, inside
    // this call, when no popup can show).
    virtual void ErrorPopup(const std::string& title, const std::string& message, std::function<void()> onConfirm) = 0;
};

} // namespace dw
