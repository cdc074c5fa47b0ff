#pragma once
// The content folder's files as tests read them (DW_SOURCE_DIR is the
// source tree; tests that read content define it).
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace dwtest {

// The bytes of content/<path>; empty when the file is missing.
inline std::string ReadContentFile(const std::string& path) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/" + path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bytes of content/bundles/<path>; empty when the file is missing.
inline std::string ReadBundleFile(const std::string& path) { return ReadContentFile("bundles/" + path); }

// The text of `key` in the shipped text database, in the language of field
// `language` (1, the first, Korean, unless told; 2 is English); empty when
// the key or the field is missing.
inline std::string ShippedGameText(const std::string& key, int language = 1) {
    std::istringstream lines(ReadBundleFile("gametext/GameText.strings.bytes"));
    const std::string separator = "\xE2\x94\x83";
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(key + separator, 0) != 0) continue;
        std::size_t from = key.size() + separator.size();
        for (int field = 1; field < language; ++field) {
            const std::size_t next = line.find(separator, from);
            if (next == std::string::npos) return {};
            from = next + separator.size();
        }
        return line.substr(from, line.find(separator, from) - from);
    }
    return {};
}

} // namespace dwtest
