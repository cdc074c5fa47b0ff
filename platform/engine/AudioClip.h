#pragma once
// Sound data as an asset: interleaved float samples, no decoding here
// (platform/lib/AudioDecode.h decodes files; converters fill clips).
//
// - Samples() counts sample frames (one value per channel); Length() is
//   Samples() / Frequency() seconds.
// - SetData/GetData offsets count sample frames too. Both wrap around the
//   end of the clip: clip data is circular, so data longer than the rest
//   of the clip continues from its start.
// - A clip whose data was unloaded (UnloadAudioData) answers false to
//   SetData/GetData until LoadAudioData; its samples are kept meanwhile.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Resources.h"

namespace pf {

enum class AudioDataLoadState { Unloaded = 0, Loading = 1, Loaded = 2, Failed = 3 };

class AudioClip : public Asset {
public:
    AudioClip(std::string name, int lengthSamples, int channels, int frequency, bool stream);

    // ArgumentException for a length, channel count or frequency that is
    // not positive, or data too large to hold.
    static AudioClip* Create(std::string name, int lengthSamples, int channels, int frequency, bool stream);

    int Samples() const { return samples_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    float Length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }
    bool IsStream() const { return stream_; }

    // A negative offset is ArgumentOutOfRangeException.
    bool SetData(std::span<const float> data, int offsetSamples);
    bool GetData(std::span<float> data, int offsetSamples) const;
    // Interleaved, Samples() * Channels() values.
    const std::vector<float>& Data() const { return data_; }

    AudioDataLoadState LoadState() const { return loadState_; }
    bool LoadAudioData();
    bool UnloadAudioData();

protected:
    void ReleaseData() override;

private:
    std::vector<float> data_;
    int samples_;
    int channels_;
    int frequency_;
    bool stream_;
    AudioDataLoadState loadState_ = AudioDataLoadState::Loaded;
};

} // namespace pf
