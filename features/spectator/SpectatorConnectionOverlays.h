#pragma once
// The spectator scene's overlays as the battle client's connection reaches
// them: the loading overlay, the bad-connection icon and the reconnect
// countdown. The spectator view shows what this holds; until a watch begins
// nothing reads it, and the last state waits for the view.
#include "battle/connection/client/ConnectionSpectatorScreens.h"

class SpectatorConnectionOverlays final : public dw::ConnectionSpectatorScreens {
public:
    void ShowLoading(bool open) override { loading_ = open; }
    void ShowBadConnection(bool show) override { badConnection_ = show; }
    void ShowReconnect(bool show, int seconds) override {
        reconnect_ = show;
        reconnectSeconds_ = show ? seconds : 0;
    }

    bool Loading() const { return loading_; }
    bool BadConnection() const { return badConnection_; }
    bool Reconnecting() const { return reconnect_; }
    // The seconds the reconnect countdown started from; 0 while hidden.
    int ReconnectSeconds() const { return reconnectSeconds_; }

private:
    bool loading_ = false;
    bool badConnection_ = false;
    bool reconnect_ = false;
    int reconnectSeconds_ = 0;
};
