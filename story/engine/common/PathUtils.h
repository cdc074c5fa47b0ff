#pragma once
// Path joining for stored and looked-up paths: whatever the parts hold, the
// result uses "/" only, so a path saved on one machine reads on any other.
#include <initializer_list>
#include <string>
#include <string_view>

namespace Kestrova {

class PathUtils {
public:
    PathUtils() = delete;

    // Joins the parts as Path.Combine does (empty parts are skipped, one "/"
    // between two parts, a rooted part discards the parts before it), with
    // every backslash read as "/" first, so "a\\b" and "a/b" name one path.
    // Nothing is resolved: ".." stays as written, and callers that take
    // parts from content check them against their root themselves.
    template <class... Parts>
    static std::string Combine(const Parts&... parts) {
        return CombineList({std::string_view(parts)...});
    }
    static std::string CombineList(std::initializer_list<std::string_view> parts);

    // For authoring tools: the path below the application's data folder,
    // with "Assets" in front ("<data>/Art/a.png" gives "Assets/Art/a.png").
    static std::string AbsoluteToAssetPath(std::string_view absolutePath);
};

} // namespace Kestrova
