/*
 * Walks a folder tree and keeps one entry per upper-cased file name, which GetFileInfo looks up
 * whatever the case asked for. CollectFilePath sets root_ for the length of the walk, which
 * confines AddFiles and SubDirectorys to that folder through Below, while visited_ holds the
 * folders already entered. Every collection starts from an empty list.
 */
#include "startup/ZuFilePath.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/log/ZuLogger.h"
#include "platform/lib/Files.h"
#include "platform/lib/TextUtil.h"

namespace {

std::string FileNamePart(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

void ZuFilePath::CollectFilePath(const std::string& strFolder) {
    _dicFileContains.clear();
    visited_.clear();
    std::error_code ec;
    const auto root = std::filesystem::canonical(strFolder, ec);
    // A missing folder throws below, as before.
    root_ = ec ? std::string() : root.string();
    try {
        AddFiles(strFolder);
        SubDirectorys(strFolder);
    } catch (...) {
        // Cleared on a throw too, or a later direct AddFiles would still be confined to this
        // folder.
        root_.clear();
        throw;
    }
    root_.clear();
}

// Compares whole path components, not text: with the root "/a/b", "/a/b/c.png" uses up the root
// and has "c.png" left, so it passes; "/a/bc" differs at "b" and "/a/b" itself has nothing left,
// so both fail.
bool ZuFilePath::Below(const std::string& path) const {
    if (root_.empty()) return true;
    std::error_code ec;
    const auto real = std::filesystem::canonical(path, ec);
    // A path that cannot be resolved, such as a broken link, counts as outside.
    if (ec) return false;
    const std::filesystem::path root(root_);
    const auto [rootEnd, realAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return rootEnd == root.end() && realAt != real.end();
}

void ZuFilePath::AddFiles(const std::string& dirPath) {
    for (const std::string& file : pf::Files::GetFiles(dirPath, "*.*")) {
        std::string path = file;
        std::replace(path.begin(), path.end(), '\\', '/');
        const std::string upper = pf::ToUpperInvariant(path);
        // Dots are counted over the whole path, so "V1.2/X.META" gets past this line and is
        // dropped by TypeCheck instead.
        if (upper.find(".META") != std::string::npos && std::count(upper.begin(), upper.end(), '.') == 1) continue;
        const std::string name = FileNamePart(upper);
        if (!TypeCheck(name)) continue;
        if (!Below(file)) {
            ZuLogger::LogWarning(" Skip file outside the folder ( " + upper + " )");
            continue;
        }
        if (_dicFileContains.count(name)) {
            ZuLogger::LogError(" Error !!!!!! ( Overlap file " + upper + " )");
            continue;
        }
        _dicFileContains.emplace(name, ZuAssetInfo(path, name));
    }
}

void ZuFilePath::SubDirectorys(const std::string& dirPath) {
    std::error_code ec;
    const auto canonical = std::filesystem::canonical(dirPath, ec);
    if (!ec && !visited_.insert(canonical.string()).second) return;
    for (const std::string& folder : pf::Files::GetDirectories(dirPath, false)) {
        const auto sub = std::filesystem::canonical(folder, ec);
        // Tested before AddFiles, since listing a folder twice would log each of its listed files
        // as an overlap.
        if (!ec && visited_.count(sub.string())) continue;
        if (!Below(folder)) {
            ZuLogger::LogWarning(" Skip folder outside the folder ( " + folder + " )");
            continue;
        }
        AddFiles(folder);
        SubDirectorys(folder);
    }
}

std::optional<ZuAssetInfo> ZuFilePath::GetFileInfo(std::string_view strFileName) const {
    const auto found = _dicFileContains.find(pf::ToUpperInvariant(strFileName));
    if (found == _dicFileContains.end()) return std::nullopt;
    return found->second;
}

bool ZuFilePath::TypeCheck(std::string_view fileName) {
    return std::any_of(_OBJECT_TYPE.begin(), _OBJECT_TYPE.end(),
                       [&](std::string_view type) { return fileName.find(type) != std::string_view::npos; });
}
