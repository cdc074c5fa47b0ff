#pragma once
// What the spectator scene is to the battle client and its connection watch:
// its loading overlay, bad-connection icon and reconnect overlay. The
// spectator view sets the player; without one each step is skipped.
namespace dw {

class ConnectionSpectatorScreens {
public:
    virtual ~ConnectionSpectatorScreens() = default;
    virtual void ShowLoading(bool open) = 0;
    virtual void ShowBadConnection(bool show) = 0;
    // The reconnect overlay counting from seconds, or hidden.
    virtual void ShowReconnect(bool show, int seconds) = 0;
};

} // namespace dw
