#pragma once
// What a served file's MIME type says about how to decode it.
#include <string_view>

#include "platform/engine/AudioType.h"

namespace Kestrova {

class WebUtils {
public:
    WebUtils() = delete;
    // Exact, case-sensitive names only: a server that sends "Audio/OGG" or
    // parameters ("audio/ogg; codecs=vorbis") gets Unknown.
    static pf::AudioType EvaluateAudioTypeFromMime(std::string_view mimeType) {
        if (mimeType == "audio/ogg" || mimeType == "video/ogg") return pf::AudioType::OggVorbis;
        if (mimeType == "audio/wav") return pf::AudioType::Wav;
        if (mimeType == "audio/mpeg" || mimeType == "audio/mpeg3" || mimeType == "audio/mp3")
            return pf::AudioType::Mpeg;
        if (mimeType == "audio/aiff") return pf::AudioType::Aiff;
        return pf::AudioType::Unknown;
    }
};

} // namespace Kestrova
