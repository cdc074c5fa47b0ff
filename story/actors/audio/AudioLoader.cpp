/*
 * Loads a clip through the localizable loader and names it after its path; a resource that fails
 * to load is returned unnamed.
 */
#include "story/actors/audio/AudioLoader.h"

namespace Kestrova {

pf::Task<TypedResource<pf::AudioClip>> AudioLoader::LoadAsync(std::string path, bool isFullPath) {
    TypedResource<pf::AudioClip> resource = co_await LocalizableResourceLoader<pf::AudioClip>::LoadAsync(path,
                                                                                                         isFullPath);
    if (resource.IsValid()) {
        if (pf::AudioClip* clip = resource.Object()) clip->SetName(NameFromPath(path));
    }
    co_return resource;
}

// "Music/Rain" gives "Rain", "Rain" stays as it is, and "Music/" gives an empty name.
std::string AudioLoader::NameFromPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace Kestrova
