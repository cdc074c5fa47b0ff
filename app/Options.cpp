#include "app/Options.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace app {
namespace {

bool ValidView(const std::string& v) {
    if (v == "none" || v == "end" || v == "scene" || v == "frame") return true;
    if (v.rfind("every:", 0) == 0) {
        char* end = nullptr;
        long n = std::strtol(v.c_str() + 6, &end, 10);
        return n > 0 && end && *end == '\0';
    }
    return false;
}

} // namespace

Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool inlineValue = false;
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        auto next = [&]() -> std::string {
            if (inlineValue) return value;
            if (i + 1 >= argc) throw std::invalid_argument("option " + arg + " needs a value");
            return argv[++i];
        };
        auto number = [&](const std::string& text) {
            char* end = nullptr;
            double d = std::strtod(text.c_str(), &end);
            if (text.empty() || !end || *end != '\0' || d < 0)
                throw std::invalid_argument("option " + arg + " needs a non-negative number, not \"" + text + "\"");
            return d;
        };
        if (arg == "-h" || arg == "--help") o.help = true;
        else if (arg == "--version") o.version = true;
        else if (arg == "--server") o.server = next();
        else if (arg == "--data") o.dataDir = next();
        else if (arg == "--frames") o.frames = static_cast<long>(number(next()));
        else if (arg == "--seconds") o.seconds = number(next());
        else if (arg == "--until") o.until = next();
        else if (arg == "--view") {
            o.view = next();
            if (!ValidView(o.view))
                throw std::invalid_argument("option --view takes none, end, scene, frame or every:N, not \"" + o.view + "\"");
        } else if (arg == "--log-stderr" || arg == "-v") o.logToStderr = true;
        else throw std::invalid_argument("unknown option " + arg + " (see --help)");
    }
    if (o.server.rfind("http://", 0) != 0 && o.server.rfind("https://", 0) != 0)
        throw std::invalid_argument("option --server needs an http:// or https:// address, not \"" + o.server + "\"");
    while (o.server.size() > 1 && o.server.back() == '/') o.server.pop_back();
    return o;
}

std::string UsageText(const char* program) {
    return std::string("usage: ") + program + " [options]\n"
        "Runs the game client headless against a server and prints what it shows.\n\n"
        "  --server URL      server root (default http://127.0.0.1:8080)\n"
        "  --data DIR        persistent data folder (default ./data)\n"
        "  --frames N        stop after N frames\n"
        "  --seconds S       stop after S seconds of real time\n"
        "  --until COND      stop when COND holds (e.g. scene=LobbyScene)\n"
        "  --view WHEN       print the headless view: none, end, scene, frame or every:N (default end)\n"
        "  --log-stderr, -v  write the client's log to stderr\n"
        "  --version         print the version and exit\n"
        "  -h, --help        print this text and exit\n";
}

std::string Describe(const Options& o) {
    std::string s;
    s += "server=" + o.server;
    s += " data=" + o.dataDir;
    if (o.frames) s += " frames=" + std::to_string(*o.frames);
    if (o.seconds) s += " seconds=" + std::to_string(*o.seconds);
    if (!o.until.empty()) s += " until=" + o.until;
    s += " view=" + o.view;
    s += o.logToStderr ? " log=stderr" : " log=off";
    return s;
}

} // namespace app
