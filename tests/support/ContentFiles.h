#pragma once
// The content folder's files as tests read them (DW_SOURCE_DIR is the
// source tree; tests that read content define it).
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

namespace dwtest {

// Whether the text holds a Hangul syllable (U+AC00..U+D7A3, UTF-8 EA B0 80 to ED 9E A3).
inline bool HasHangul(std::string_view text) {
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if ((lead == 0xEA && next >= 0xB0) || (lead > 0xEA && lead < 0xED) || (lead == 0xED && next <= 0x9E))
            return true;
    }
    return false;
}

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
