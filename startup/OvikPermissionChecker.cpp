/*
 * Answers permission questions by two routes. An account request leaves its callback in the
 * callback field, and OnPermissionCallback calls it when the bridge raises its event; a storage
 * request runs as the RequestPermissions routine, which asks, waits and then checks again. The
 * singleton hooks add and remove the event subscription.
 */
#include "startup/OvikPermissionChecker.h"

#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/android/Permission.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "startup/OvikAndroidLibsBridge.h"

void OvikPermissionChecker::OnCreateSingleton() {
    pf::DontDestroyOnLoad(gameObject());
    // Keeps a repeated call from adding a second handler, which would run the callback twice for
    // one answer.
    if (_subscribed) return;
    _subscription = OvikAndroidLibsBridge::OnAndroidPermissionCallback().Add(this, &OvikPermissionChecker::OnPermissionCallback);
    _subscribed = true;
}

void OvikPermissionChecker::OnRemoveSingleton() {
    if (!_subscribed) return;
    // The handler is bound to this component, so it has to leave the program-wide event before the
    // component goes away.
    OvikAndroidLibsBridge::OnAndroidPermissionCallback().Remove(_subscription);
    _subscribed = false;
}

bool OvikPermissionChecker::HasPermission(const std::string& permission) {
    return pf::android::Permission::HasUserAuthorizedPermission(permission);
}

bool OvikPermissionChecker::HasPermission_Accounts() {
    const bool granted =
        OvikAndroidLibsBridge::Instance()->GetAndroidPermissionStatus(OvikAndroidPermissions::GET_ACCOUNTS) == 0;
    ZuLogger::Log(granted ? "has permission" : "no permission");
    return granted;
}

bool OvikPermissionChecker::HasPermission_ReadAndWrite() {
    // Both are queried before the test so that the log can show which one is missing.
    const bool read = HasPermission(OvikAndroidPermissions::READ_EXTERNAL_STORAGE);
    const bool write = HasPermission(OvikAndroidPermissions::WRITE_EXTERNAL_STORAGE);
    if (read && write) {
        ZuLogger::Log("has permission");
        return true;
    }
    ZuLogger::Log(pf::Format(">>> Has permission Read : {0}", read));
    ZuLogger::Log(pf::Format(">>> Has permission Write : {0}", write));
    ZuLogger::Log("no permission");
    return false;
}

void OvikPermissionChecker::RequestPermission(const std::string& permission) {
    pf::android::Permission::RequestUserPermission(permission);
}

void OvikPermissionChecker::AskPermission_Accounts(Callback cb) {
    callback = std::move(cb);
    ZuLogger::Log("ask permission");
    OvikAndroidLibsBridge::Instance()->RequestAndroidPermissions({OvikAndroidPermissions::GET_ACCOUNTS});
}

void OvikPermissionChecker::AskPermission_ReadAndWrite(Callback cb) {
    ZuLogger::Log("AskPermission_ReadAndWrite");
    callback = cb;
    StartRoutine(RequestPermissions(
        {OvikAndroidPermissions::READ_EXTERNAL_STORAGE, OvikAndroidPermissions::WRITE_EXTERNAL_STORAGE}, std::move(cb)));
}

// Both parameters are taken by value because the routine is suspended across frames and outlasts
// the caller's arguments.
pf::Routine OvikPermissionChecker::RequestPermissions(std::vector<std::string> permissions, Callback cb) {
    ZuLogger::Log("RequestPermissions");
    bool result = true;
    for (const std::string& permission : permissions) {
        if (!HasPermission(permission)) {
            RequestPermission(permission);
            co_await Wait();
        }
        // The request itself returns no answer, so the permission is queried again after the wait.
        const bool granted = HasPermission(permission);
        ZuLogger::Log((granted ? "has permission " : "no permission ") + permission);
        // One refusal settles the result, but the loop goes on and the remaining permissions are
        // still asked for.
        if (!granted) result = false;
    }
    // Even when nothing had to be asked, the callback comes a frame later and not from within the
    // call that started the routine.
    co_await pf::NextFrame{};
    if (cb) cb(result);
}

pf::Routine OvikPermissionChecker::Wait() {
    // Gives the system's question time to take the focus; without the pause, IsFocused could still
    // be true and end the wait at once.
    co_await pf::WaitForSeconds(1.0f);
    co_await pf::WaitUntil([] { return pf::Application::IsFocused(); });
}

void OvikPermissionChecker::OnPermissionCallback(const std::vector<AndroidPermissionRequestResult>& results) {
    ZuLogger::Log("OnPermissionCallback");
    if (!callback) {
        ZuLogger::Log("callback is null");
        return;
    }
    bool granted = false;
    // The empty test must come before front(). Only the first answer decides: a RawStatus of 0
    // gives true, -1 gives false.
    if (results.empty()) ZuLogger::Log("result is zeor");
    else if (results.front().RawStatus != 0) ZuLogger::Log("permission failed");
    else {
        ZuLogger::Log("permission success");
        granted = true;
    }
    callback(granted);
}
