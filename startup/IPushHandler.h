#pragma once
// The push registration and the player's push setting, for the start-up's
// push step and the settings page.
#include <functional>

class IPushHandler {
public:
    virtual ~IPushHandler() = default;
    virtual void RegisterForPush() = 0;
    virtual bool IsCheckableRestered() = 0;
    virtual bool IsRegistered() = 0;
    virtual bool IsDone() = 0;
    virtual void Done() = 0;
    // Sends the push setting; the callback runs only when the server took it.
    virtual void UpdatePushState(bool isOn, std::function<void()> callback) = 0;
};
