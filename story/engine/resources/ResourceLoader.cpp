/*
 * Translates between the short paths callers use and the full paths providers know, and prints a
 * loader configuration.
 */
#include "story/engine/resources/ResourceLoader.h"

#include "core/log/ZuLogger.h"
#include "story/engine/common/StringUtils.h"
#include "platform/lib/Format.h"
#include "story/engine/resources/ResourceLoaderConfiguration.h"

namespace Kestrova {

std::string ResourceLoader<>::BuildFullPath(const std::string& localPath) const {
    // A prefix of spaces alone counts as no prefix, here and in BuildLocalPath, so the two stay
    // each other's reverse.
    if (StringUtils::IsNullEmptyOrWhiteSpace(PathPrefix)) return localPath;
    if (StringUtils::IsNullEmptyOrWhiteSpace(localPath)) return PathPrefix;
    return PathPrefix + "/" + localPath;
}

std::optional<std::string> ResourceLoader<>::BuildLocalPath(const std::string& fullPath) const {
    if (StringUtils::IsNullEmptyOrWhiteSpace(PathPrefix)) return fullPath;
    const std::string marker = PathPrefix + "/";
    const auto at = fullPath.find(marker);
    // The slash is part of the marker and is skipped with it: with the prefix "Scripts",
    // "Scripts/Intro" gives "Intro", while "ScriptsOld/Intro" does not match.
    if (at != std::string::npos) return fullPath.substr(at + marker.size());
    ZuLogger::LogError("Failed to buil local path from `" + fullPath + "`: the provided path doesn't contain `" +
                       PathPrefix + "` path prefix.");
    return std::nullopt;
}

std::string ResourceLoaderConfiguration::ToString() const {
    std::string types;
    for (const auto type : ProviderTypes) {
        // The separator goes before each entry but the first, so none trails.
        if (!types.empty()) types += ", ";
        types += pf::Format("{0}", type);
    }
    return PathPrefix + "- (" + types + ")";
}

} // namespace Kestrova
