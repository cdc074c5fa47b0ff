#pragma once
// The sample game data the development server and the sample bundle carry,
// read from the source tree.
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "tests/support/CoreRoleDoubles.h"

// The text of a file under the source tree; empty when it is missing.
inline std::string SampleFile(const std::string& path) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text of a sample game-data table, content/metaData/<key>.json, as the
// development server serves it; empty when the file is missing.
inline std::string SampleTable(const std::string& key) { return SampleFile("content/metaData/" + key + ".json"); }

// While alive, text assets are answered from `files` (by file name), which
// starts with the twelve cosmetic catalogues of the sample bundle: a product
// table reads them when it is built, as it does in the game. Make it after
// the test's CapturedLog, whose engine starts with the hooks empty.
class SampleTextAssets {
public:
    static constexpr const char* kCatalogues[] = {
        "FurnitureData",          "BackgroundTypeData", "AvatarTypeData",          "CharacterVoiceTypeData",
        "BgmTypeData",            "EmoticonTypeData",   "LanternTypeData",         "AnnounceTypeData",
        "MonologueTypeData",      "ResearcherTitleTypeData", "RizeradDecoTypeData", "MatchingCardTypeData"};

    SampleTextAssets() {
        for (const char* file : kCatalogues)
            files[std::string(file) + ".xml"] =
                SampleFile("content/bundles/lobby_common/tables/" + std::string(file) + ".xml");
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            const auto found = files.find(name);
            if (found == files.end()) return std::nullopt;
            return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
        };
    }
    ~SampleTextAssets() { dwtest::CoreRoles().Resources().loadTextAsset = {}; }
    SampleTextAssets(const SampleTextAssets&) = delete;
    SampleTextAssets& operator=(const SampleTextAssets&) = delete;

    std::map<std::string, std::string> files;
};
