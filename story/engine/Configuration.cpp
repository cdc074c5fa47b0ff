/*
 * Maps a configuration class to a resource path, fetches the JSON text stored there and reports
 * text that fails to parse. LoadOrDefault in the header drives these steps in that order.
 */
#include "story/engine/Configuration.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/lib/Ascii.h"

namespace Kestrova {

std::string Configuration::ResourcePathOf(const std::type_info& type) {
    return std::string(ResourcesPath) + "/" + pf::ShortTypeName(type);
}

bool Configuration::ReadResourceText(const std::string& path, std::string& text) {
    // Looked up first so that a missing resource, the common case, leaves no
    // warning in the log.
    bool registered = false;
    // The listing may hold other entries too, so only one equal to the whole path, letter case
    // aside, counts as registered.
    for (const std::string& entry : pf::Resources::PathsUnder(path)) {
        if (pf::ascii::EqualsIgnoreCase(entry, path)) registered = true;
    }
    if (!registered) return false;
    pf::TextAsset* asset = pf::Resources::Load<pf::TextAsset>(path);
    if (!asset) return false;
    text = asset->Text();
    return true;
}

void Configuration::ReportInvalid(const std::string& path, const std::exception& error) {
    ZuLogger::LogWarning("Configuration resource `" + path + "` is not valid: " + error.what() +
                         "; the defaults apply.");
}

} // namespace Kestrova
