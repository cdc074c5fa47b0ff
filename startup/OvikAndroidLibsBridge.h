#pragma once
// The studio's Java code on Android and the few Android classes the game
// calls directly: permissions (through OvikAndroidPermissions), the
// application's system settings, toasts, the share sheet for a text or an
// image, and moving a saved picture into the device's picture folder.
//
// A scene-component singleton on the object "OvikAndroidLibsBridge"; the
// Java side answers a permission request with the message
// "AndroidPermissionCallback" to that object: JSON objects with `Permission`
// and `RawStatus`, separated by "|". Every Java failure is raised to the
// caller (pf::android::AndroidJavaException), except in MoveFile, which
// reports through its callback.
//
// Decided:
// - OnAndroidPermissionCallback is a program-wide event, emptied when the
//   bridge's object is destroyed; subscribers keep the token Add returns.
// - A permission answer part that is not a JSON object of the result is
//   logged and left out; the others still reach the handlers.
// - MoveFile takes the shared storage root as the persistent data folder cut
//   before its first "Android". A folder without "Android" has no such root:
//   the move is refused (callback false) rather than writing pictures to a
//   guessed place.
#include <functional>
#include <string>
#include <vector>

#include "core/app/SingletonComponent.h"
#include "platform/lib/Event.h"
#include "startup/OvikAndroidPermissions.h"

class OvikAndroidLibsBridge : public SingletonComponent<OvikAndroidLibsBridge> {
public:
    enum class ToastDuration : int { SHORT = 0, LONG = 1 };

    static pf::Event<const std::vector<AndroidPermissionRequestResult>&>& OnAndroidPermissionCallback();

    OvikAndroidPermissions ovikAndroidPermissions;

    int GetAndroidPermissionStatus(const std::string& permission);
    void RequestAndroidPermissions(const std::vector<std::string>& permissions);
    void GotoAppSettings();
    void ShowToast(const std::string& message, ToastDuration duration);
    void Share(const std::string& handline, const std::string& subject, const std::string& text);
    void Share_Image(const std::string& title, const std::string& path);
    void MoveFile(const std::string& fromPath, const std::string& imageName, const std::function<void(bool)>& cb);

    // From the Java side, by message.
    void AndroidPermissionCallback(const std::string& jsonMsg);

    // The folder MoveFile puts pictures in, or empty when the persistent
    // data folder has no "Android" in it.
    static std::string PictureFolder();

    void OnDestroy() override;
};
