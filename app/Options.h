#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/InputScript.h"

namespace app {

// When --until stops the run.
struct StopCondition {
    enum class Kind { None, Frame, Scene };
    Kind kind = Kind::None;
    long frame = 0;    // Frame: once this many frames have run
    std::string scene; // Scene: once the active scene has this name
};

// "" (none), "frame=N" or "scene=NAME". Throws std::invalid_argument naming
// --until for anything else.
StopCondition ParseUntil(const std::string& text);

// What the user asked for on the command line.
struct Options {
    std::string server = "http://127.0.0.1:8080"; // development server root
    std::string content;                           // content server root; empty: {server}/cdn/game
    std::string dataDir = "data";                  // persistent data folder
    std::optional<long> frames;                    // stop after this many frames
    std::optional<double> seconds;                 // stop after this much real time
    std::string until;                             // stop when this condition holds
    StopCondition stop;                            // `until`, parsed
    bool fast = false;                             // manual clock, 1/60 s a frame, no sleeping
    double speed = 0;                              // > 0: manual clock paced at this many times real time
    std::string view = "end";                      // when to print the headless view
    bool logToStderr = false;
    bool steps = false;                            // print each start-up step as it runs
    std::string answer;                            // answer every message box: "", "ok" or "cancel"
    std::vector<std::string> press;                // buttons to press by object name when they show
    std::string scriptSource;                      // the --script file or "inline"; empty: none
    std::vector<ScriptStep> script;                // the steps of --script / --script-steps, in order
    bool serverCheck = true;                       // the server check before the first frame
    bool battleKeys = false;                       // the desktop key layer drives the battle screen
    bool development = false;                      // a development build: the story engine's panels
    // --- the app's input script ---
    std::optional<std::uint64_t> seed;             // the engine's random source starts from this seed
    bool help = false;
    bool version = false;
};

// The run steps the manual clock (--fast or --speed).
inline bool ManualClock(const Options& o) { return o.fast || o.speed > 0; }

// Throws std::invalid_argument with a message naming the bad option.
Options ParseOptions(int argc, char** argv);
std::string UsageText(const char* program);
std::string Describe(const Options& options);

} // namespace app
