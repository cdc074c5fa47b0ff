/*
 * Finds the registered list of built-in paths and turns it into a plain vector, whether it is
 * stored as a ProjectResources asset or as JSON text; no entry, another kind of asset or
 * unreadable JSON all end as an empty vector.
 */
#include "story/engine/resources/ProjectResources.h"

#include <exception>

#include "core/log/ZuLogger.h"
#include "platform/lib/Ascii.h"
#include "platform/engine/TextAsset.h"
#include "platform/lib/Json.h"

namespace Kestrova {

namespace {

struct ProjectResourcesRecord {
    std::vector<std::string> ResourcePaths;
};
PF_JSON_FIELDS(ProjectResourcesRecord, ResourcePaths);

// A missing list is normal (an application without built-in story data);
// looking it up must not leave a warning each time.
bool HasProjectResourcesEntry() {
    for (const auto& path : pf::Resources::PathsUnder("")) {
        if (pf::ascii::EqualsIgnoreCase(path, ProjectResources::ResourcePath)) return true;
    }
    return false;
}

} // namespace

std::vector<std::string> ProjectResources::LoadPaths() {
    if (!HasProjectResourcesEntry()) return {};
    pf::Asset* asset = pf::Resources::Load<pf::Asset>(ResourcePath);
    if (auto* list = dynamic_cast<ProjectResources*>(asset)) return list->ResourcePaths;
    auto* text = dynamic_cast<pf::TextAsset*>(asset);
    // Covers a null asset as well, since a dynamic_cast of null gives null in both tries.
    if (text == nullptr) return {};
    try {
        // The text {"ResourcePaths": ["Text/Intro"]} gives a vector with the one path
        // "Text/Intro".
        return pf::FromJson<ProjectResourcesRecord>(text->Text()).ResourcePaths;
    } catch (const std::exception& error) {
        ZuLogger::LogError(std::string("The built-in resource list cannot be read: ") + error.what());
        return {};
    }
}

} // namespace Kestrova
