#pragma once
// The list of every built-in resource path (folders joined by "/", no
// extensions), which the built-in resources cannot answer by themselves.
// The application registers it at "ProjectResources", either as this asset
// or as a JSON text asset {"ResourcePaths": [...]} (a content-folder file).
#include <string>
#include <vector>

#include "platform/engine/Resources.h"

namespace Kestrova {

class ProjectResources : public pf::Asset {
public:
    static constexpr const char* ResourcePath = "ProjectResources";

    ProjectResources() = default;
    explicit ProjectResources(std::vector<std::string> paths) : ResourcePaths(std::move(paths)) {}

    std::vector<std::string> ResourcePaths;

    // The registered list; an empty one when there is none or its text is
    // not the expected JSON (logged).
    static std::vector<std::string> LoadPaths();
};

} // namespace Kestrova
