/*
 * Sorts out flat path lists by comparing strings, without touching any storage; both functions
 * keep the order of the input.
 */
#include "story/engine/resources/ResourceUtils.h"

#include <algorithm>

#include "story/engine/common/StringUtils.h"
#include <set>

namespace Kestrova {

std::vector<std::string> ResourceUtils::LocateResourcesAtPath(const std::vector<std::string>& paths,
                                                              const std::string& folderPath) {
    std::vector<std::string> out;
    if (StringUtils::IsNullEmptyOrWhiteSpace(folderPath)) {
        for (const auto& path : paths) {
            const auto slash = path.rfind('/');
            // A single leading slash still means the root: "Title" and "/Title" are taken,
            // "A/Title" is not.
            if (slash == std::string::npos || slash == 0) out.push_back(path);
        }
        return out;
    }
    // The closing slash keeps folder "Audio" from also matching "AudioOld/x".
    const std::string relative = folderPath + "/";
    const std::string rooted = "/" + folderPath + "/";
    for (const auto& path : paths) {
        if (path.find('/') == std::string::npos) continue;
        if (path.starts_with(relative) || path.starts_with(rooted)) out.push_back(path);
    }
    return out;
}

std::vector<std::string> ResourceUtils::LocateFolderPathsAtFolder(const std::vector<std::string>& paths,
                                                                  const std::string& folderPath) {
    std::string prefix = folderPath.starts_with('/') ? folderPath.substr(1) : folderPath;
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const auto& path : paths) {
        if (!path.starts_with(prefix)) continue;
        // Looks for the slash that ends the next folder name. For folder "A" the prefix is "A/",
        // so "A/B/x" and "A/B/C/y" both give "A/B", while "A/z" has no further slash and names no
        // folder.
        const auto next = path.find('/', prefix.size());
        if (next == std::string::npos) continue;
        std::string folder = path.substr(0, next);
        // A rooted path ("/A/x") names no folder before its first "/".
        if (folder.empty()) continue;
        // The set only detects repeats; out keeps the order of first appearance.
        if (seen.insert(folder).second) out.push_back(std::move(folder));
    }
    return out;
}

} // namespace Kestrova
