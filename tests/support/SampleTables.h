#pragma once
// The sample game-data tables the development server serves
// (content/metaData/<key>.json), read from the source tree; empty when the
// file is missing.
#include <fstream>
#include <sstream>
#include <string>

inline std::string SessionSampleTable(const std::string& key) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/metaData/" + key + ".json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
