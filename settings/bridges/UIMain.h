#pragma once
// The publisher plugin's demo screens, drawn with the immediate-mode GUI in
// scenes of their own that nothing of the game loads: UIMain (sign-in,
// user centre, exit and the way to the tracking demo) and QJLog (two
// tracking events and the way back). QJUnionSdkCallback is the demo's one
// receiver of the plugin's results; it shows each as a toast.
//
// Decided:
// - The log lines and toasts name the request and result codes, and of the
//   result data, device ids and the login's account only how long they
//   are: the log reaches the crash-report service, and the screen may be
//   recorded, so neither carries account or device data.
// - Toasts are timed on the frames' unscaled clock, so they follow the
//   frames the screen draws.
#include <deque>
#include <memory>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "settings/bridges/QJSDKHelper.h"

class QJUnionSdkCallback final : public IQJSDKCallback {
public:
    void onQJSDKResult(int requestCode, int resultCode, const std::string& resultData) override;
    void onQJSDKResult(const std::string& requestCode, int resultCode, const std::string& resultData) override;
};

class UIMain : public pf::ScriptBehaviour {
public:
    static constexpr const char* SCENE_NAME = "QJSDKDemo";
    static constexpr const char* TITLE = "QJSDKDemo";
    static constexpr float TOAST_SECONDS = 3.0f;

    struct Notice {
        std::string msg;
        float beginTime = 0.f;
    };

    // Queues a toast.
    static void message(const std::string& text);
    static const std::deque<Notice>& showMsgList() { return s_showMsgList; }
    static const std::string& uid() { return s_uid; }
    static const std::string& uname() { return s_uname; }
    static const QJSDKCallbackPtr& mUnionSdkCallback();
    // Forgets the toasts and the account (a new demo run).
    static void ResetDemo();

    void Start() override;
    void OnGUI() override;

    // The routines the demo offers beside its drawn buttons.
    void Share();
    void ShowFloatView();
    void HideFloatView();
    void RequireChannelId();
    void PlayAd();
    void Query();
    void RealNameAuth();
    void BindPhone();
    void SetGameUserInfo();

private:
    friend class QJUnionSdkCallback;
    static void DrawToasts();
    pf::Routine LoadLogScene();

    int _maxHeight = 0;
    int _spaceHeight = 10;
    int _newHeight = 0;

    static inline std::deque<Notice> s_showMsgList;
    static inline std::string s_uid;
    static inline std::string s_uname;
};

class QJLog : public pf::ScriptBehaviour {
public:
    static constexpr const char* SCENE_NAME = "QJLogDemo";

    void Start() override;
    void OnGUI() override;

    // The two tracking events the screen sends.
    static QJStringMap UpsDelaySample();
    static QJStringMap UpsFpsSample();

private:
    pf::Routine LoadMainScene();

    int _maxHeight = 0;
    int _spaceHeight = 10;
};

// Registers both demo scenes at these build indices (nothing of the game
// does: only a test or a developer's build loads them).
void RegisterPublisherDemoScenes(int mainIndex, int logIndex);
