/*
 * Turns WAV and MP3 bytes into audio clips in two steps: decode to float samples, then copy them
 * into a new clip with MakeClip. The synchronous and asynchronous paths share both steps and
 * differ in where decoding runs: on the calling thread, or on a worker that the coroutine awaits
 * before it builds the clip.
 */
#include "story/engine/resources/AudioConverters.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "platform/lib/AudioDecode.h"
#include "platform/lib/Exceptions.h"
#include "platform/engine/WorkerTask.h"

namespace Kestrova {

namespace {

// Writes the samples in blocks of one second, each block at the frame
// after the previous one, so no block overwrites another.
pf::AudioClip* MakeClip(const char* name, const pf::FloatAudio& audio) {
    const std::size_t frames = audio.FrameCount();
    // Checked before Create, so an empty file leaves no clip behind.
    if (frames == 0) throw pf::InvalidDataException(std::string(name) + ": the file holds no samples");
    pf::AudioClip* clip = pf::AudioClip::Create(name, static_cast<int>(frames), audio.channels, audio.sampleRate, false);
    // Counted in floats, not frames: one second of stereo at 44100 Hz is 88200 values.
    const std::size_t block = static_cast<std::size_t>(audio.sampleRate) * static_cast<std::size_t>(audio.channels);
    const std::span<const float> all(audio.samples.data(), frames * static_cast<std::size_t>(audio.channels));
    for (std::size_t at = 0; at < all.size(); at += block) {
        const std::size_t count = std::min(block, all.size() - at);
        // The offset is in frames, hence the division by channels. For 2.5 seconds of 44100 Hz
        // stereo, blocks of 88200, 88200 and 44100 floats go to frames 0, 44100 and 88200.
        clip->SetData(all.subspan(at, count), static_cast<int>(at / static_cast<std::size_t>(audio.channels)));
    }
    return clip;
}

// Built outside the coroutines that await them: GCC 12 destroys a moved
// init-capture twice when the lambda is made inside a coroutine.
pf::Task<pf::FloatAudio> DecodeWavOnWorker(RawBytes bytes) {
    // The lambda owns the bytes, so they stay alive for as long as the worker needs them.
    return pf::RunOnWorker<pf::FloatAudio>([bytes = std::move(bytes)] { return pf::AudioDecode::Wav(bytes); });
}

pf::Task<pf::FloatAudio> DecodeMp3OnWorker(RawBytes bytes) {
    return pf::RunOnWorker<pf::FloatAudio>([bytes = std::move(bytes)] { return pf::AudioDecode::Mp3ToFloat(bytes); });
}

} // namespace

const std::vector<RawDataRepresentation>& WavToAudioClipConverter::Representations() const {
    // Static because the method returns a reference, which must stay valid after the call.
    static const std::vector<RawDataRepresentation> list{{".wav", "audio/wav"}};
    return list;
}

pf::AudioClip* WavToAudioClipConverter::ConvertTyped(RawBytes bytes) {
    return MakeClip(ClipName, pf::AudioDecode::Wav(bytes));
}

pf::Task<pf::AudioClip*> WavToAudioClipConverter::ConvertTypedAsync(RawBytes bytes) {
    pf::FloatAudio audio = co_await DecodeWavOnWorker(std::move(bytes));
    // Only decoding is handed to the worker; the clip is created here, after the await.
    co_return MakeClip(ClipName, audio);
}

const std::vector<RawDataRepresentation>& Mp3ToAudioClipConverter::Representations() const {
    // One extension is listed under two MIME names, so data labelled either way matches.
    static const std::vector<RawDataRepresentation> list{{".mp3", "audio/mpeg"}, {".mp3", "audio/mp3"}};
    return list;
}

pf::AudioClip* Mp3ToAudioClipConverter::ConvertTyped(RawBytes bytes) {
    return MakeClip(ClipName, pf::AudioDecode::Mp3ToFloat(bytes));
}

pf::Task<pf::AudioClip*> Mp3ToAudioClipConverter::ConvertTypedAsync(RawBytes bytes) {
    // The wait comes before decoding, and the coroutine holds the bytes meanwhile. ConvertTyped
    // has no such delay.
    co_await pf::Delay(StartDelayMilliseconds);
    pf::FloatAudio audio = co_await DecodeMp3OnWorker(std::move(bytes));
    co_return MakeClip(ClipName, audio);
}

} // namespace Kestrova
