#pragma once
// Sound files to interleaved samples: MP3 through libmpg123, WAV by our own
// readers.
//
// What to know:
// - Two WAV readers. WavFixedLayout is the story engine's converter exactly as
//   it behaved: no header parsing at all, 888 bytes skipped, 16-bit stereo at
//   44,100 Hz assumed and the last 444 samples left silent; it never fails.
//   Wav reads a real RIFF/WAVE file (PCM 8/16/24/32-bit, float 32/64-bit,
//   also in the extensible wrapper) and checks every chunk against the file.
// - Malformed input (garbage, truncated chunks, a format it cannot represent)
//   is a pf::InvalidDataException naming what was wrong.
// - MP3 is decoded from memory in one pass; the whole buffer is fed at once.
//   Samples are interleaved by channel; a stream whose sample rate or channel
//   count changes midway is refused rather than glued together wrongly.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pf {

template <typename Sample>
struct AudioSamples {
    int channels = 0;
    int sampleRate = 0;
    std::vector<Sample> samples; // interleaved

    std::size_t FrameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

using FloatAudio = AudioSamples<float>;
using Pcm16Audio = AudioSamples<std::int16_t>;

class AudioDecode {
public:
    static FloatAudio Mp3ToFloat(std::span<const std::uint8_t> bytes);
    static Pcm16Audio Mp3ToPcm16(std::span<const std::uint8_t> bytes);

    // Samples in [-1, 1); 2 channels, 44,100 Hz. For a file of b bytes it gives
    // b / 2 samples: nothing but silence below 890 bytes, otherwise sample i is
    // the 16-bit value at byte 888 + 2i while i + 444 < b / 2.
    static FloatAudio WavFixedLayout(std::span<const std::uint8_t> bytes);

    // A RIFF/WAVE file's "fmt " and "data" chunks, converted to [-1, 1).
    static FloatAudio Wav(std::span<const std::uint8_t> bytes);
};

} // namespace pf
