#pragma once
// The content folder's bundle files as tests read them (DW_SOURCE_DIR is the
// source tree; tests that read content define it).
#include <fstream>
#include <iterator>
#include <string>

namespace dwtest {

// The bytes of content/bundles/<path>; empty when the file is missing.
inline std::string ReadBundleFile(const std::string& path) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/bundles/" + path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace dwtest
