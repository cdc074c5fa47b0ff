/*
 * Carries calls from the game to Android's Java classes and brings the permission answers back.
 * Outgoing calls go through the engine interface class or build intents directly, while permission
 * queries are passed to ovikAndroidPermissions. An answer arrives as text in
 * AndroidPermissionCallback, which splits it, decodes each part and raises one event with the
 * whole list. That event is static and shared by all users of the bridge, so handlers must
 * subscribe before the answer arrives, and they are dropped on an engine reset or when the bridge
 * is destroyed.
 */
#include "startup/OvikAndroidLibsBridge.h"

#include <exception>

#include "core/app/EngineReset.h"
#include "core/log/ZuLogger.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/engine/Application.h"
#include "platform/lib/Files.h"

using pf::android::AndroidJavaClass;
using pf::android::AndroidJavaObject;

namespace {

constexpr const char* kPlayerClass = "com.unity3d.player.UnityPlayer";
constexpr const char* kIntent = "android.content.Intent";

AndroidJavaObject CurrentActivity() { return AndroidJavaClass(kPlayerClass).GetStatic<AndroidJavaObject>("currentActivity"); }

// Cuts the text at each bar and keeps empty pieces: "a|b" gives two parts, "a|" gives "a" and an
// empty one, and an empty text gives a single empty part. The result therefore has at least one
// element.
std::vector<std::string> SplitBar(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return parts;
        start = bar + 1;
    }
}

} // namespace

pf::Event<const std::vector<AndroidPermissionRequestResult>&>& OvikAndroidLibsBridge::OnAndroidPermissionCallback() {
    static pf::Event<const std::vector<AndroidPermissionRequestResult>&> event;
    // The static initialiser registers the reset hook once, on the first call, however often the
    // event is fetched. The event is declared first so that it exists before a hook can clear it.
    static const bool resets = (dw::OnEngineReset([] { event.Clear(); }), true);
    (void)resets;
    return event;
}

int OvikAndroidLibsBridge::GetAndroidPermissionStatus(const std::string& permission) {
    return ovikAndroidPermissions.GetAndroidPermissionStatus(permission);
}

void OvikAndroidLibsBridge::RequestAndroidPermissions(const std::vector<std::string>& permissions) {
    ovikAndroidPermissions.RequestAndroidPermissions(permissions);
}

void OvikAndroidLibsBridge::GotoAppSettings() {
    AndroidJavaClass(OvikAndroidPermissions::ENGINE_INTERFACE_CLASSNAME)
        .CallStatic("gotoAppSettings", ovikAndroidPermissions.GetOvikActivity());
}

void OvikAndroidLibsBridge::ShowToast(const std::string& message, ToastDuration duration) {
    AndroidJavaClass(OvikAndroidPermissions::ENGINE_INTERFACE_CLASSNAME)
        .CallStatic("showToast", ovikAndroidPermissions.GetOvikActivity(), message, static_cast<int>(duration));
}

void OvikAndroidLibsBridge::Share(const std::string& handline, const std::string& subject, const std::string& text) {
    AndroidJavaClass(OvikAndroidPermissions::ENGINE_INTERFACE_CLASSNAME).CallStatic("share", handline, subject, text);
}

void OvikAndroidLibsBridge::Share_Image(const std::string& title, const std::string& path) {
    // The class object serves for constants and static calls, the instance holds the intent being
    // filled. The setters return the intent itself, hence the object result type on calls whose
    // result is not used.
    AndroidJavaClass intentClass(kIntent);
    AndroidJavaObject intent(kIntent);
    intent.Call<AndroidJavaObject>("setAction", intentClass.GetStatic<std::string>("ACTION_SEND"));
    intent.Call<AndroidJavaObject>("setType", std::string("image/*"));

    AndroidJavaObject activity = CurrentActivity();
    AndroidJavaObject file("java.io.File", path);
    AndroidJavaObject uri;
    // From API level 24 Android refuses file URIs that leave the app, so the image goes out as a
    // content URI there. The authority must equal the one declared for the provider in the
    // manifest: the package name followed by ".fileprovider". Up to level 23 a plain file URI is
    // used.
    if (AndroidJavaClass("android.os.Build$VERSION").GetStatic<int>("SDK_INT") > 23) {
        AndroidJavaObject context = activity.Call<AndroidJavaObject>("getApplicationContext");
        const std::string authority = activity.Call<std::string>("getPackageName") + ".fileprovider";
        uri = AndroidJavaClass("androidx.core.content.FileProvider")
                  .CallStatic<AndroidJavaObject>("getUriForFile", context, authority, file);
    } else {
        uri = AndroidJavaClass("android.net.Uri").CallStatic<AndroidJavaObject>("fromFile", file);
    }
    // With no file at the path the chooser still opens, only without an image attached.
    if (file.Call<bool>("exists"))
        intent.Call<AndroidJavaObject>("putExtra", intentClass.GetStatic<std::string>("EXTRA_STREAM"), uri);

    AndroidJavaObject chooser = intentClass.CallStatic<AndroidJavaObject>("createChooser", intent, title);
    activity.Call("startActivity", chooser);
}

std::string OvikAndroidLibsBridge::PictureFolder() {
    const std::string& data = pf::Application::PersistentDataPath();
    // Everything before the first "Android" counts as the shared storage root:
    // "/storage/emulated/0/Android/data/..." is cut at 20 and leaves "/storage/emulated/0/". A
    // path without that word, as on internal storage, gives an empty result, which MoveFile
    // reports as failure.
    const std::size_t at = data.find("Android");
    if (at == std::string::npos) return {};
    return pf::Files::Combine(data.substr(0, at), "DCIM/Duskwarden");
}

void OvikAndroidLibsBridge::MoveFile(const std::string& fromPath, const std::string& imageName,
                                     const std::function<void(bool)>& cb) {
    const std::string folder = PictureFolder();
    if (folder.empty()) {
        ZuLogger::LogError("[OvikAndroidLibsBridge.MoveFile] no shared storage folder in " +
                           pf::Application::PersistentDataPath());
        if (cb) cb(false);
        return;
    }
    const std::string destination = pf::Files::Combine(folder, imageName);
    if (!pf::Files::DirectoryExists(folder)) {
        try {
            // A failure here is only logged; the directory check that follows decides whether the
            // move is tried.
            pf::Files::CreateDirectory(folder);
        } catch (const std::exception& error) {
            ZuLogger::LogError(error.what());
        }
    }
    if (pf::Files::DirectoryExists(folder)) {
        try {
            pf::Files::Move(fromPath, destination);
            // The media scanner is told about the file only after the move, since it must find it
            // at the destination for gallery apps to list it.
            AndroidJavaClass uriClass("android.net.Uri");
            AndroidJavaObject uri = uriClass.CallStatic<AndroidJavaObject>("parse", "file://" + destination);
            AndroidJavaObject broadcast(kIntent, std::string("android.intent.action.MEDIA_SCANNER_SCAN_FILE"), uri);
            CurrentActivity().Call("sendBroadcast", broadcast);
            if (cb) cb(true);
            return;
        } catch (const std::exception& error) {
            ZuLogger::LogError(error.what());
        }
    }
    if (cb) cb(false);
}

void OvikAndroidLibsBridge::AndroidPermissionCallback(const std::string& jsonMsg) {
    ZuLogger::Log("OvikAndroidPermissions - Response received from requesting native permissions: " + jsonMsg);
    auto& event = OnAndroidPermissionCallback();
    // With no handler the answer is dropped, not kept for a later subscriber.
    if (event.Empty()) return;
    std::vector<AndroidPermissionRequestResult> results;
    for (const std::string& part : SplitBar(jsonMsg)) {
        try {
            // Status -1 is Android's denied value. If the system also says no rationale should be
            // shown, the player is taken to have refused for good. For a granted permission the
            // first test fails and Java is not asked.
            AndroidPermissionRequestResult result = pf::FromJson<AndroidPermissionRequestResult>(part);
            if (result.RawStatus == -1 && !ovikAndroidPermissions.GetAndroidShouldShowPermissionRationale(result.Permission))
                result.NeverAskAgain = true;
            results.push_back(std::move(result));
        } catch (const pf::JsonException& error) {
            // A part that does not decode is logged and skipped, so the others still reach the
            // handlers; the list can end up empty.
            ZuLogger::LogError(std::string("[OvikAndroidLibsBridge.AndroidPermissionCallback] ") + error.what());
        }
    }
    event(results);
}

void OvikAndroidLibsBridge::OnDestroy() {
    // The base runs first because the test below depends on what it leaves in instance.
    SingletonComponent<OvikAndroidLibsBridge>::OnDestroy();
    // A second bridge that the singleton removes at creation is not the
    // bridge the handlers subscribed to.
    if (!instance) OnAndroidPermissionCallback().Clear();
}
