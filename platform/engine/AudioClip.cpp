/*
 * Holds a clip's interleaved samples in one flat vector and copies blocks in and out of it as a
 * ring. The size check guards both ways of making a clip, so the sample count, channel count and
 * frequency are positive in every constructed one. The load state gates access, while the samples
 * themselves go only in ReleaseData.
 */
#include "platform/engine/AudioClip.h"

#include "platform/lib/Exceptions.h"

namespace pf {

namespace {

std::size_t CheckedSize(const std::string& name, int lengthSamples, int channels, int frequency) {
    if (lengthSamples <= 0)
        throw ArgumentException("AudioClip '" + name + "': length must be positive, got " +
                                std::to_string(lengthSamples));
    if (channels <= 0)
        throw ArgumentException("AudioClip '" + name + "': channel count must be positive, got " +
                                std::to_string(channels));
    if (frequency <= 0)
        throw ArgumentException("AudioClip '" + name + "': frequency must be positive, got " +
                                std::to_string(frequency));
    // Widened before multiplying, because two valid ints such as 2000000000 and 2 already overflow
    // int.
    auto total = static_cast<unsigned long long>(lengthSamples) * static_cast<unsigned long long>(channels);
    // A value count beyond what one vector may hold cannot be a real clip.
    if (total > std::vector<float>().max_size())
        throw ArgumentException("AudioClip '" + name + "': too many samples");
    return static_cast<std::size_t>(total);
}

} // namespace

AudioClip::AudioClip(std::string name, int lengthSamples, int channels, int frequency, bool stream)
    : Asset(std::move(name)),
      samples_(lengthSamples),
      channels_(channels),
      frequency_(frequency),
      stream_(stream) {
    // Name() is used because the parameter was moved into the base.
    data_.assign(CheckedSize(Name(), lengthSamples, channels, frequency), 0.f);
}

AudioClip* AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency, bool stream) {
    // Bad arguments throw here, before NewAsset is entered.
    CheckedSize(name, lengthSamples, channels, frequency);
    return NewAsset<AudioClip>(std::move(name), lengthSamples, channels, frequency, stream);
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    if (offsetSamples < 0)
        throw ArgumentOutOfRangeException("AudioClip '" + Name() + "'.SetData: negative offset " +
                                          std::to_string(offsetSamples));
    // The empty test also keeps the modulo below from dividing by zero once ReleaseData has run.
    if (loadState_ != AudioDataLoadState::Loaded || data_.empty()) return false;
    std::size_t n = data_.size();
    // With 4 frames of 2 channels, n is 8 and offset 5 gives 10 % 8 = 2, the start of frame 1. As
    // n is a multiple of the channel count, wrapping keeps channels aligned. Input longer than n
    // overwrites its own earlier values.
    std::size_t at = (static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_)) % n;
    for (float v : data) {
        data_[at] = v;
        if (++at == n) at = 0;
    }
    return true;
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    if (offsetSamples < 0)
        throw ArgumentOutOfRangeException("AudioClip '" + Name() + "'.GetData: negative offset " +
                                          std::to_string(offsetSamples));
    if (loadState_ != AudioDataLoadState::Loaded || data_.empty()) return false;
    std::size_t n = data_.size();
    std::size_t at = (static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_)) % n;
    for (float& v : data) {
        v = data_[at];
        if (++at == n) at = 0;
    }
    return true;
}

bool AudioClip::LoadAudioData() {
    if (IsDestroyed()) return false;
    loadState_ = AudioDataLoadState::Loaded;
    return true;
}

bool AudioClip::UnloadAudioData() {
    if (IsDestroyed()) return false;
    loadState_ = AudioDataLoadState::Unloaded;
    return true;
}

void AudioClip::ReleaseData() {
    data_.clear();
    // clear() alone would keep the vector's capacity.
    data_.shrink_to_fit();
    loadState_ = AudioDataLoadState::Unloaded;
}

} // namespace pf
