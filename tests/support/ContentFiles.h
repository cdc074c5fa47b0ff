#pragma once
// The content folder's files as tests read them (DW_SOURCE_DIR is the
// source tree; tests that read content define it).
#include <fstream>
#include <iterator>
#include <string>

namespace dwtest {

// The bytes of content/<path>; empty when the file is missing.
inline std::string ReadContentFile(const std::string& path) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/" + path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bytes of content/bundles/<path>; empty when the file is missing.
inline std::string ReadBundleFile(const std::string& path) { return ReadContentFile("bundles/" + path); }

} // namespace dwtest
