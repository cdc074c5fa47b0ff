/*
 * Turns a scenario and extra arguments into a devserver.py command line, runs it as a PeerProcess,
 * and builds URLs from the port that process reports.
 */
#include "tests/support/DevServer.h"

#include <cstdio>
#include <stdexcept>

namespace dwtest {
namespace {

std::vector<std::string> DevServerArgs(const std::string& scenario, std::vector<std::string> extraArgs) {
    // Port 0 requests any free port, so the real number comes from port() after the start.
    std::vector<std::string> args = {SystemPython(), std::string(DW_SOURCE_DIR) + "/devserver/devserver.py", "--port",
                                     "0", "--parent-pipe"};
    if (!scenario.empty()) {
        args.push_back("--scenario");
        args.push_back(scenario);
    }
    for (auto& a : extraArgs) args.push_back(std::move(a));
    return args;
}

} // namespace

DevServer::DevServer(const std::string& scenario, std::vector<std::string> extraArgs) {
    // Built once for all starts, since extraArgs is moved from here.
    const std::vector<std::string> args = DevServerArgs(scenario, std::move(extraArgs));
    constexpr int kStarts = 3;
    for (int start = 1;; ++start) {
        // Only a std::runtime_error leads to another start; other exceptions leave at once.
        try {
            process_ = std::make_unique<PeerProcess>(args, "the development server");
            return;
        } catch (const std::runtime_error& e) {
            // Rethrown before the print, so only starts 1 and 2 are written here.
            if (start == kStarts) throw;
            std::fprintf(stderr, "start %d of %d: %s\nstarting it again\n", start, kStarts, e.what());
        }
    }
}

std::string DevServer::url(const std::string& path) const {
    // The path is appended unchanged, so it needs its leading slash.
    return "http://127.0.0.1:" + std::to_string(port()) + path;
}

std::string DevServer::wsUrl(const std::string& path) const {
    return "ws://127.0.0.1:" + std::to_string(port()) + path;
}

} // namespace dwtest
