#pragma once
// The small debug window of the immediate-mode GUI: the position of the
// command that started last, the voice clip of the last printed line when
// auto voicing is on, and buttons to step, play and stop the script player.
// Its keys (left and right arrows step back and forth, up plays, down stops)
// act every frame whether the window is shown or not.
//
// One window serves the whole application: its state is class-wide, and
// the first Toggle makes a persistent object "KestrovaDebugInfoGUI" that
// survives scene changes for the rest of the run.
//
// Decided:
// - Development builds only: elsewhere Toggle makes nothing and says so.
// - The window outlives engines, so it finds the script player and the audio
//   manager of the running engine at each use, and listens to each new
//   engine's player as that engine starts.
#include <string>

#include "platform/engine/KeyCode.h"
#include "platform/engine/Rect.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Event.h"
#include "story/actors/ui/ScriptableUIBehaviour.h"
#include "story/engine/ConsoleCommands.h"
#include "story/engine/EngineVersion.h"

namespace Kestrova {

class Command;

class DebugInfoGUI : public pf::ScriptBehaviour {
public:
    static constexpr const char* ObjectName = "KestrovaDebugInfoGUI";
    static constexpr int WindowId = 0;

    static pf::KeyCode PreviousKey();
    static void SetPreviousKey(pf::KeyCode key);
    static pf::KeyCode NextKey();
    static void SetNextKey(pf::KeyCode key);
    static pf::KeyCode PlayKey();
    static void SetPlayKey(pf::KeyCode key);
    static pf::KeyCode StopKey();
    static void SetStopKey(pf::KeyCode key);

    // The first call makes the window's object; every call flips whether it is drawn.
    static void Toggle();
    static bool IsShown();
    static bool IsInitialized();
    static pf::Rect WindowRect();
    static const std::string& LastActionInfo();
    static const std::string& LastAutoVoiceName();
    // Back to the defaults, the object forgotten (tests).
    static void ResetForTests();

    void DrawWindow(int windowId);
    void HandleActionExecuted(Command* command);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnGUI() override;

private:
    void ListenToRunningPlayer();
    std::string Title() const;

    bool listening_ = false;
    pf::EventToken initializedToken_{};
    bool initializedSubscribed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The engine UI's debug-information kind: the console's "debug" command
// reaches the window through it.
class DebugInfoToggle : public KestroCommon::ScriptableUIBehaviour, public IDebugInfoUI {
public:
    static constexpr const char* FullTypeName = "Kestrova.DebugInfoToggle";
    void ToggleDebugInfo() override { DebugInfoGUI::Toggle(); }
};

} // namespace Kestrova
