#pragma once
// The spectator scene's overlays as the battle client's connection reaches
// them: the loading overlay, the bad-connection icon and the reconnect
// countdown. Each call goes on to the scene's SpectatorUIManager while one
// exists; the last state is kept either way.
#include "battle/connection/client/ConnectionSpectatorScreens.h"
#include "features/spectator/core/SpectatorUIManager.h"

class SpectatorConnectionOverlays final : public dw::ConnectionSpectatorScreens {
public:
    void ShowLoading(bool open) override {
        loading_ = open;
        if (SpectatorUIManager* ui = SpectatorUIManager::inst()) open ? ui->OpenLoading() : ui->CloseLoading();
    }
    void ShowBadConnection(bool show) override {
        badConnection_ = show;
        if (SpectatorUIManager* ui = SpectatorUIManager::inst()) show ? ui->ShowWifiQualityUI() : ui->HideWifiQualityUI();
    }
    void ShowReconnect(bool show, int seconds) override {
        reconnect_ = show;
        reconnectSeconds_ = show ? seconds : 0;
        if (SpectatorUIManager* ui = SpectatorUIManager::inst()) show ? ui->ShowReconnectUI(seconds) : ui->HideReconnectUI();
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
