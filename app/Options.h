#pragma once
#include <optional>
#include <string>

namespace app {

// What the user asked for on the command line.
struct Options {
    std::string server = "http://127.0.0.1:8080"; // development server root
    std::string dataDir = "data";                  // persistent data folder
    std::optional<long> frames;                    // stop after this many frames
    std::optional<double> seconds;                 // stop after this much real time
    std::string until;                             // stop when this condition holds
    std::string view = "end";                      // when to print the headless view
    bool logToStderr = false;
    bool help = false;
    bool version = false;
};

// Throws std::invalid_argument with a message naming the bad option.
Options ParseOptions(int argc, char** argv);
std::string UsageText(const char* program);
std::string Describe(const Options& options);

} // namespace app
