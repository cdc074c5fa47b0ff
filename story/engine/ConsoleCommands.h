#pragma once
// The engine's commands in the developer console: "nav", "debug", "Play",
// "PlayScript <name>", "Stop", "Rewind <line>", and any script command line
// typed with its "@" ("@set g_seen=true").
//
// Decided:
// - The console runs any script command, so only development builds
//   (pf::Application::IsDevelopmentBuild, the switch that also indents the
//   save files) get it: in a release build SetupDevelopmentConsole installs
//   nothing and leaves the console off, whatever the engine configuration
//   says. In a development build the configuration's
//   EnableDevelopmentConsole and ToggleConsoleKey apply.
#include <optional>
#include <string>

#include "story/engine/ActorServices.h"

namespace Kestrova {

// The engine UI's debug information panel, when the UI has one.
class IDebugInfoUI : public virtual IManagedUI {
public:
    virtual void ToggleDebugInfo() = 0;
};

class ConsoleCommands {
public:
    ConsoleCommands() = delete;

    // Once at application load, before the first scene; again is harmless.
    static void SetupDevelopmentConsole();
    // A line without "@" goes back to the console; an "@" line runs as a
    // script command (when its condition holds) and is consumed. A line that
    // does not parse is the parse error, which the console reports.
    static std::optional<std::string> ProcessActionInput(const std::optional<std::string>& input);

    static void ToggleScriptNavigator();
    static void ToggleDebugInfo();
    static void Play();
    static void PlayScript(const std::string& name);
    static void Stop();
    static void Rewind(int line);
};

} // namespace Kestrova
