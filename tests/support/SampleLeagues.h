#pragma once
// The league rows of the sample bundle ("LeagueTypeData.xml" of
// content/bundles/lobby_common) as the game-data league table.
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "tests/support/CoreRoleDoubles.h"

namespace dwtest {

// False when the sample file cannot be read.
inline bool LoadSampleLeagues() {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/bundles/lobby_common/tables/LeagueTypeData.xml",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    if (xml.empty()) return false;
    dwtest::CoreRoles().Resources().loadTextAsset =
        [xml](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != "LeagueTypeData.xml") return std::nullopt;
        return std::vector<std::uint8_t>(xml.begin(), xml.end());
    };
    GameDB::set_league(std::make_shared<LeagueDB>(LeagueDB::Model{}));
    return true;
}

} // namespace dwtest
