#pragma once
// WAV and MP3 files to audio clips. The samples are decoded on a worker
// thread; the clip is made and filled on the main thread.
#include <vector>

#include "platform/engine/AudioClip.h"
#include "story/engine/resources/IConverter.h"

namespace Kestrova {

// A WAV file is read by its own RIFF header (sample format, channels, rate,
// the data chunk), not by an assumed layout: any PCM or float file plays as
// it was recorded. A file that is no readable WAV, or holds no samples, is
// pf::InvalidDataException.
class WavToAudioClipConverter : public IRawConverter<pf::AudioClip> {
public:
    static constexpr const char* ClipName = "Generated WAV Audio";
    const std::vector<RawDataRepresentation>& Representations() const override;
    pf::AudioClip* ConvertTyped(RawBytes bytes) override;
    pf::Task<pf::AudioClip*> ConvertTypedAsync(RawBytes bytes) override;
};

// The asynchronous form waits a second before it starts, as the engine's
// decoder set-up always did. The whole stream decodes at once and the clip
// is written front to back, each block after the one before it.
class Mp3ToAudioClipConverter : public IRawConverter<pf::AudioClip> {
public:
    static constexpr const char* ClipName = "Generated MP3 Audio";
    static constexpr int StartDelayMilliseconds = 1000;
    const std::vector<RawDataRepresentation>& Representations() const override;
    pf::AudioClip* ConvertTyped(RawBytes bytes) override;
    pf::Task<pf::AudioClip*> ConvertTypedAsync(RawBytes bytes) override;
};

} // namespace Kestrova
