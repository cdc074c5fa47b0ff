// The client's executable. Until the engine runs scenes, it checks that the server
// answers: it prints its version and options and the server's health.
#include "app/Options.h"
#include "platform/lib/HttpTransport.h"

#include <cstdio>
#include <exception>
#include <iostream>

namespace {

constexpr const char* kVersion = DW_VERSION;

} // namespace

int main(int argc, char** argv) {
    app::Options options;
    try {
        options = app::ParseOptions(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "duskwarden: " << e.what() << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << app::UsageText("duskwarden");
        return 0;
    }
    std::cout << "Duskwarden " << kVersion << "\n";
    if (options.version) return 0;
    std::cout << "options: " << app::Describe(options) << "\n";

    const std::string healthUrl = options.server + "/health";
    pf::HttpResult result = pf::HttpGetSync(healthUrl);
    if (!result.ok()) {
        std::cout << "server " << options.server << ": no answer ("
                  << (result.error.empty() ? "status " + std::to_string(result.status) : result.error) << ")\n";
        return 1;
    }
    std::cout << "server " << options.server << ": status " << result.status << " " << result.body << "\n";
    return 0;
}
