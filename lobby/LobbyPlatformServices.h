#pragma once
// What the settings module's platform services are to the lobby's start-up:
// the video advertising and the support desk. The application plays it;
// without a player the lobby starts without them.
#include <string>

namespace dw {

class LobbyPlatformServices {
public:
    virtual ~LobbyPlatformServices() = default;
    // AdManager.Init.
    virtual void InitAds() = 0;
    // HelpShiftObject.SetCampaignsDelegate, SetUserInfo(id, name, e-mail) and
    // RequestUnreadMessagesCount(count).
    virtual void SetCampaignsDelegate() = 0;
    virtual void SetSupportUserInfo(const std::string& id, const std::string& name, const std::string& email) = 0;
    virtual int RequestUnreadMessagesCount(int count) = 0;
};

} // namespace dw
