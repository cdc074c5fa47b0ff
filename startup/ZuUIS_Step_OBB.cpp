/*
 * Looks for the main expansion file, starts a download when it is absent, and clears out old files
 * before ending. _Execute settles the folder once and either finishes directly or sets _startOBB,
 * which lets Update poll that same folder. Both ways lead through EndOBB, which clears the flag,
 * cleans the folder and calls End().
 */
#include "startup/ZuUIS_Step_OBB.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/log/ZuLogger.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/engine/Time.h"
#include "platform/kits/Kits.h"
#include "platform/kits/PublisherKits.h"

namespace {

constexpr const char* kMark = "<===========================> ";
constexpr float kLookInterval = 1.0f;

} // namespace

void ZuUIS_Step_OBB::_Execute() {
    ZuLogger::Log(std::string(kMark) + "OBB Step 1");
    // Reset first, so that Update stays idle on the early returns below.
    _startOBB = false;
    _downTimeCheck = kLookInterval;
    pf::kits::ExpansionDownloader& kit = pf::kits::Kits::Expansion();
    if (!kit.RunningOnAndroid()) {
        ZuLogger::LogError("[ZuUIS_Step_OBB] the expansion-file downloader runs only on Android devices");
        return;
    }
    const std::optional<std::string> folder = kit.ExpansionFolder();
    if (!folder) {
        ZuLogger::LogError("External storage is not available!");
        return;
    }
    _folder = *folder;
    ZuLogger::Log(std::string(kMark) + "OBB Step 2 : " + _folder);
    if (kit.MainExpansionFile(_folder)) {
        ZuLogger::Log(std::string(kMark) + "OBB Step 3-2");
        EndOBB();
        return;
    }
    ZuLogger::Log(std::string(kMark) + "OBB Step 3-1");
    if (!kit.StartDownload()) ZuLogger::LogError("[ZuUIS_Step_OBB] the expansion-file download did not start");
    // Set whatever StartDownload returned, because this flag alone makes Update look for the file.
    _startOBB = true;
}

void ZuUIS_Step_OBB::Update() {
    if (!_startOBB) return;
    _downTimeCheck -= pf::Time::DeltaTime();
    // Zero still counts as waiting. With frames of 0.5 s the timer goes 1.0, 0.5, 0.0, -0.5, and
    // the look comes on the third frame. The overshoot is dropped when the timer is set again.
    if (_downTimeCheck >= 0.0f) return;
    _downTimeCheck = kLookInterval;
    if (pf::kits::Kits::Expansion().MainExpansionFile(_folder)) EndOBB();
}

std::optional<int> ZuUIS_Step_OBB::AppVersionCode() {
    using pf::android::AndroidJavaClass;
    using pf::android::AndroidJavaObject;
    // The calls go from the current activity to its package name, then to the package manager's
    // record for that name. An exception at any link is logged and becomes an empty result.
    try {
        AndroidJavaObject activity =
            AndroidJavaClass("com.unity3d.player.UnityPlayer").GetStatic<AndroidJavaObject>("currentActivity");
        const std::string package = activity.Call<std::string>("getPackageName");
        AndroidJavaObject info =
            activity.Call<AndroidJavaObject>("getPackageManager").Call<AndroidJavaObject>("getPackageInfo", package, 0);
        return info.Get<int>("versionCode");
    } catch (const std::exception& error) {
        ZuLogger::LogError(std::string("[ZuUIS_Step_OBB] no version code: ") + error.what());
        return std::nullopt;
    }
}

void ZuUIS_Step_OBB::EndOBB() {
    // Stops the polling, so a later Update cannot enter here a second time.
    _startOBB = false;
    const std::optional<int> versionCode = AppVersionCode();
    if (versionCode) {
        const std::string code = std::to_string(*versionCode);
        ZuLogger::Log(std::string(kMark) + "OBB App version: " + code);
        namespace fs = std::filesystem;
        std::error_code error;
        std::vector<fs::path> old;
        // A folder that cannot be opened sets error at once and the loop body never runs. A
        // failure in increment also ends the walk, and the files gathered up to then are still
        // deleted.
        for (fs::directory_iterator it(_folder, error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            ZuLogger::Log(std::string(kMark) + "OBB Directory file name : " + name);
            std::error_code typeError;
            // With version code 120, "main.120.x.obb" stays and "main.119.x.obb" is listed for
            // deletion. An entry whose type cannot be read counts as not regular and is kept.
            if (it->is_regular_file(typeError) && name.find(code) == std::string::npos) old.push_back(it->path());
        }
        if (error) ZuLogger::LogError("[ZuUIS_Step_OBB] the expansion folder could not be read: " + error.message());
        // Deleted after the walk: removing entries while iterating a folder
        // may skip or repeat others.
        for (const fs::path& file : old) {
            std::error_code removeError;
            // remove returns false without an error when the file is already gone, and that case
            // is not logged.
            if (!fs::remove(file, removeError) && removeError)
                ZuLogger::LogError("[ZuUIS_Step_OBB] could not delete " + file.filename().string() + ": " +
                                   removeError.message());
        }
    }
    End();
}
