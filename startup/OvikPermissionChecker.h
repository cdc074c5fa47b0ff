#pragma once
// Checks and asks for Android permissions: the account permission through
// the Android bridge (its answer comes back through the bridge's permission
// event), the two storage permissions through the engine's own query and
// request, one after another, waiting for the player to come back from the
// system's question.
//
// A persistent scene-component singleton: it subscribes to the bridge's
// permission event when created and ends the subscription when removed.
// A later AskPermission_... replaces the kept callback.
#include <functional>
#include <string>
#include <vector>

#include "core/app/SingletonComponent.h"
#include "platform/engine/Routine.h"
#include "platform/lib/Event.h"

struct AndroidPermissionRequestResult;

class OvikPermissionChecker : public SingletonComponent<OvikPermissionChecker> {
public:
    using Callback = std::function<void(bool granted)>;

    Callback callback;

    bool HasPermission(const std::string& permission);
    bool HasPermission_Accounts();
    bool HasPermission_ReadAndWrite();
    void RequestPermission(const std::string& permission);
    void AskPermission_Accounts(Callback cb);
    void AskPermission_ReadAndWrite(Callback cb);

    pf::Routine RequestPermissions(std::vector<std::string> permissions, Callback cb);
    // 1 s, then until the application has input focus.
    pf::Routine Wait();
    void OnPermissionCallback(const std::vector<AndroidPermissionRequestResult>& results);

protected:
    void OnCreateSingleton() override;
    void OnRemoveSingleton() override;

private:
    pf::EventToken _subscription;
    bool _subscribed = false;
};
