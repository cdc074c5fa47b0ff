/*
 * Builds and rewrites paths as plain text, turning backslashes into "/" before any comparison or
 * joining; the disk is not consulted.
 */
#include "story/engine/common/PathUtils.h"

#include <algorithm>

#include "platform/engine/Application.h"

namespace Kestrova {

namespace {

std::string WithForwardSlashes(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

} // namespace

std::string PathUtils::CombineList(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view raw : parts) {
        if (raw.empty()) continue;
        std::string part = WithForwardSlashes(raw);
        // A rooted part restarts the result: "a", "/b", "c" gives "/b/c".
        if (part.front() == '/' || out.empty()) {
            out = std::move(part);
            continue;
        }
        if (out.back() != '/') out += '/';
        out += part;
    }
    return out;
}

std::string PathUtils::AbsoluteToAssetPath(std::string_view absolutePath) {
    std::string path = WithForwardSlashes(absolutePath);
    const std::string dataPath = WithForwardSlashes(pf::Application::DataPath());
    // An empty data path must not reach the loop: it would match at once, erase nothing and never
    // end.
    if (!dataPath.empty()) {
        for (std::size_t at = path.find(dataPath); at != std::string::npos; at = path.find(dataPath, at))
            path.erase(at, dataPath.size());
    }
    return "Assets" + path;
}

} // namespace Kestrova
