#pragma once
// Text assets for the expedition's client tables: a test names the files the
// bundles hold (the sample content or its own text) and the core's asset
// hook serves them, with the captured log around the engine.
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"

namespace dw::test {

class PvETableFiles {
public:
    PvETableFiles() {
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            const auto found = files.find(name);
            if (found == files.end()) return std::nullopt;
            return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
        };
    }
    ~PvETableFiles() { dwtest::CoreRoles().Resources().loadTextAsset = nullptr; }
    PvETableFiles(const PvETableFiles&) = delete;
    PvETableFiles& operator=(const PvETableFiles&) = delete;

    static std::string Content(const std::string& path) {
        std::ifstream in(std::string(DW_SOURCE_DIR) + "/" + path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    CapturedLog log;
    std::map<std::string, std::string> files;
};

} // namespace dw::test
