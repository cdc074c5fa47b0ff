#include "tests/support/DevServer.h"

namespace dwtest {
namespace {

std::vector<std::string> DevServerArgs(const std::string& scenario, std::vector<std::string> extraArgs) {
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

DevServer::DevServer(const std::string& scenario, std::vector<std::string> extraArgs)
    : process_(DevServerArgs(scenario, std::move(extraArgs)), "devserver") {}

std::string DevServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port()) + path;
}

std::string DevServer::wsUrl(const std::string& path) const {
    return "ws://127.0.0.1:" + std::to_string(port()) + path;
}

} // namespace dwtest
