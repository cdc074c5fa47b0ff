#include "platform/kits/ExpansionFolder.h"

#include <filesystem>
#include <system_error>

namespace pf::kits {

std::optional<std::string> FolderExpansionDownloader::MainExpansionFile(const std::string& inFolder) const {
    ++lookups_;
    const std::filesystem::path file = std::filesystem::path(inFolder) / mainFileName;
    std::error_code error;
    // An unreadable folder reads as "not there yet", as a missing file does.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file.string();
}

} // namespace pf::kits
