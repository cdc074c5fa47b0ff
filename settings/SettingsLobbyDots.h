#pragma once
// The lobby navigation bar's red dots as the settings refresh them after the
// support desk's unread count changed; the bar lives above the settings. The
// application plays it; outside the lobby nothing is refreshed.
namespace dw {

class SettingsLobbyDots {
public:
    virtual ~SettingsLobbyDots() = default;
    virtual void RefreshNaviBarRedDots() = 0;
};

} // namespace dw
