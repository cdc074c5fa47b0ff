#pragma once
// The loader of story audio clips: a localizable loader whose clips are
// named after the last segment of their path, the names the audio
// controller's lookups by clip name compare against.
#include <string>
#include <string_view>

#include "platform/engine/AudioClip.h"
#include "story/engine/resources/LocalizableResourceLoader.h"

namespace Kestrova {

class AudioLoader : public LocalizableResourceLoader<pf::AudioClip> {
public:
    using LocalizableResourceLoader<pf::AudioClip>::LocalizableResourceLoader;

    pf::Task<TypedResource<pf::AudioClip>> LoadAsync(std::string path, bool isFullPath = false) override;

    // The part after the last "/", or the whole path.
    static std::string NameFromPath(std::string_view path);
};

} // namespace Kestrova
