#pragma once
// The sample game-data tables the development server serves
// (content/metaData/<key>.json), read from the source tree; empty when the
// file is missing.
#include <initializer_list>
#include <string>
#include <string_view>

#include "data/tables/GameDB.h"
#include "tests/support/ContentFiles.h"

inline std::string SessionSampleTable(const std::string& key) {
    return dwtest::ReadContentFile("metaData/" + key + ".json");
}

// Decodes the sample tables of `keys` into the game data, as a download of
// them would.
inline void DecodeSampleTables(std::initializer_list<std::string_view> keys) {
    for (const dw::GameDBTable& table : GameDB::ServerTables())
        for (std::string_view key : keys)
            if (table.key == key) table.Decode(SessionSampleTable(table.key))();
}
