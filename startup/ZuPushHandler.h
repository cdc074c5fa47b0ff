#pragma once
// The push handlers: the Android one, whose registration completes at once,
// and the iOS one, which waits for the player's answer to the system's push
// question. Both send the player's push setting to the server
// (UpdatePushState: POST "/users/{userNum}"); a failure shows the box that
// asks the player to change it later in the settings, and its answer marks
// the handler done, so the start-up goes on.
#include <functional>

#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "startup/IPushHandler.h"

class ZuPushHandler : public pf::ScriptBehaviour {
public:
    void Start() override {}

protected:
    // The common request of UpdatePushState; `finish` marks the handler done
    // (and runs on the box's answer after a failure).
    void SendPushState(bool isOn, std::function<void()> finish, std::function<void()> callback);
};

class ZuPushHandler_Android : public ZuPushHandler, public IPushHandler {
public:
    bool isDone = false;

    void RegisterForPush() override { isDone = true; }
    bool IsCheckableRestered() override { return false; }
    bool IsRegistered() override { return false; }
    bool IsDone() override { return isDone; }
    void Done() override { isDone = true; }
    void UpdatePushState(bool isOn, std::function<void()> callback) override;
};

class ZuPushHandler_Ios : public ZuPushHandler, public IPushHandler {
public:
    bool isDone = false;
    bool isSelectedAgreement = false;

    void RegisterForPush() override {}
    bool IsCheckableRestered() override { return false; }
    bool IsRegistered() override { return false; }
    bool IsDone() override { return isDone; }
    void Done() override;
    void UpdatePushState(bool isOn, std::function<void()> callback) override;

    // Routine: done once the player answered, or after maxWaitingTime seconds.
    pf::Routine WaitSelectedAgreement(float maxWaitingTime);

    void OnApplicationPause(bool pause) override;
};
