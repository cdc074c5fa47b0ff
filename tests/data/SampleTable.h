#pragma once
// The text of a sample game-data table, content/metaData/<key>.json, as the
// development server serves it; empty when the file is missing.
#include <fstream>
#include <sstream>
#include <string>

inline std::string SampleTable(const std::string& key) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/metaData/" + key + ".json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
