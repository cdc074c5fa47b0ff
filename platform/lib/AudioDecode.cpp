/*
 * Turns MP3 and WAV bytes held in memory into interleaved samples with their channel count and
 * rate. MP3 goes through mpg123, which gets the whole input once and is then read until it has
 * nothing more to give. WAV is parsed here by walking the RIFF chunks, checking the format and
 * scaling the samples to floats. A separate WAV path reads no header and assumes a fixed layout;
 * it answers short input with silence, where the other decoders throw.
 */
#include "platform/lib/AudioDecode.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include <mpg123.h>

#include "platform/lib/Exceptions.h"

namespace pf {

namespace {

// ---- MP3 -------------------------------------------------------------------

struct HandleDeleter {
    void operator()(mpg123_handle* h) const {
        mpg123_close(h);
        mpg123_delete(h);
    }
};
using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

[[noreturn]] void Mp3Fail(const std::string& what) { throw InvalidDataException("MP3: " + what + "."); }

template <typename Sample>
AudioSamples<Sample> DecodeMp3(std::span<const std::uint8_t> bytes, int encoding) {
    static std::once_flag initOnce;
    // Threads that start decoding together wait here until the library setup has finished.
    std::call_once(initOnce, [] { mpg123_init(); });

    int err = MPG123_OK;
    Handle mh(mpg123_new(nullptr, &err));
    if (!mh) throw InvalidOperationException(std::string("MP3: decoder unavailable: ") + mpg123_plain_strerror(err));
    mpg123_param(mh.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Clears the accepted formats, then allows just `encoding` at the library's rates, in mono or
    // stereo. The bytes read below are copied as Sample, so the two must match; Mp3ToFloat and
    // Mp3ToPcm16 choose the pairs.
    mpg123_format_none(mh.get());
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i) mpg123_format(mh.get(), rates[i], MPG123_MONO | MPG123_STEREO, encoding);

    if (mpg123_open_feed(mh.get()) != MPG123_OK) Mp3Fail(std::string("cannot open: ") + mpg123_strerror(mh.get()));
    // Empty input is not fed; the read loop then ends without a format, and the check after it
    // reports that no frame was found.
    if (!bytes.empty() && mpg123_feed(mh.get(), bytes.data(), bytes.size()) != MPG123_OK)
        Mp3Fail(std::string("cannot take the data: ") + mpg123_strerror(mh.get()));

    AudioSamples<Sample> out;
    std::vector<std::uint8_t> buffer(64 * 1024);
    for (;;) {
        std::size_t done = 0;
        const int rc = mpg123_read(mh.get(), buffer.data(), buffer.size(), &done);
        // Handled before the return code, because a read can deliver bytes together with a code
        // that ends the loop. `done` counts bytes: 4096 of them are 2048 16-bit samples or 1024
        // floats.
        if (done > 0) {
            if (out.channels == 0) Mp3Fail("samples before any format");
            const std::size_t old = out.samples.size();
            out.samples.resize(old + done / sizeof(Sample));
            std::memcpy(out.samples.data() + old, buffer.data(), (done / sizeof(Sample)) * sizeof(Sample));
        }
        if (rc == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0, enc = 0;
            mpg123_getformat(mh.get(), &rate, &channels, &enc);
            // The result has room for one rate and one channel count, so a change in mid-stream is
            // refused. A repeated notice with the same values passes.
            if (out.channels != 0 && (out.channels != channels || out.sampleRate != rate))
                Mp3Fail("the stream changes from " + std::to_string(out.sampleRate) + " Hz, " +
                        std::to_string(out.channels) + " channels to " + std::to_string(rate) + " Hz, " +
                        std::to_string(channels) + " channels");
            out.channels = channels;
            out.sampleRate = static_cast<int>(rate);
        } else if (rc == MPG123_NEED_MORE || rc == MPG123_DONE) {
            break; // everything was fed: no further frame can complete
        } else if (rc != MPG123_OK) {
            Mp3Fail(std::string("decoding failed: ") + mpg123_strerror(mh.get()));
        }
    }
    if (out.channels == 0) Mp3Fail("no MPEG audio frame found in " + std::to_string(bytes.size()) + " bytes");
    return out;
}

// ---- WAV -------------------------------------------------------------------

std::uint32_t U32(const std::uint8_t* p) {
    // Little-endian, whatever the host: 44 AC 00 00 gives 44100. The bytes are widened to unsigned
    // first, so shifting the top one by 24 cannot run into the sign bit of an int.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

[[noreturn]] void WavFail(const std::string& what) { throw InvalidDataException("WAV: " + what + "."); }

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Relies on the caller having checked the pair of format and bits: a float that is not 32 bits
// wide is read as 64, and the default case below is 32-bit PCM.
float ConvertSample(const std::uint8_t* p, std::uint16_t format, int bits) {
    if (format == kFormatFloat) {
        if (bits == 32) {
            const std::uint32_t u = U32(p);
            float f;
            std::memcpy(&f, &u, 4);
            return f;
        }
        const std::uint64_t u = static_cast<std::uint64_t>(U32(p)) | static_cast<std::uint64_t>(U32(p + 4)) << 32;
        double d;
        std::memcpy(&d, &u, 8);
        return static_cast<float>(d);
    }
    switch (bits) {
    case 8:
        // 8-bit WAV samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255
        // gives about 0.992.
        return static_cast<float>(static_cast<int>(p[0]) - 128) / 128.0f;
    case 16:
        return static_cast<float>(static_cast<std::int16_t>(U16(p))) / 32768.0f;
    case 24: {
        std::int32_t v = static_cast<std::int32_t>(p[0] | p[1] << 8 | static_cast<std::uint32_t>(p[2]) << 16);
        // Extends the sign of the 24-bit value: FF FF FF reads as 16777215 and becomes -1.
        if (v & 0x800000) v -= 0x1000000;
        return static_cast<float>(v) / 8388608.0f;
    }
    default:
        return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(U32(p))) / 2147483648.0);
    }
}

} // namespace

FloatAudio AudioDecode::Mp3ToFloat(std::span<const std::uint8_t> bytes) {
    return DecodeMp3<float>(bytes, MPG123_ENC_FLOAT_32);
}

Pcm16Audio AudioDecode::Mp3ToPcm16(std::span<const std::uint8_t> bytes) {
    return DecodeMp3<std::int16_t>(bytes, MPG123_ENC_SIGNED_16);
}

FloatAudio AudioDecode::WavFixedLayout(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kSkippedBytes = 888;
    constexpr std::size_t kSilentTail = 444;
    FloatAudio out;
    out.channels = 2;
    out.sampleRate = 44100;
    const std::size_t n = bytes.size() / 2;
    // The length comes from the whole input, skipped bytes included, and starts out as silence;
    // what the loop does not reach stays zero.
    out.samples.assign(n, 0.0f);
    if (bytes.size() >= kSkippedBytes + 2) {
        // The 888 skipped bytes equal 444 samples, so stopping 444 short of n keeps the reads
        // inside the input. With 1000 bytes, n is 500: samples 0 to 55 come from bytes 888 to 999,
        // and the other 444 stay silent.
        for (std::size_t i = 0; i + kSilentTail < n; ++i) {
            const std::uint8_t* p = bytes.data() + kSkippedBytes + 2 * i;
            out.samples[i] = static_cast<float>(static_cast<std::int16_t>(U16(p))) * (1.0f / 32768.0f);
        }
    }
    return out;
}

FloatAudio AudioDecode::Wav(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        WavFail("not a RIFF/WAVE file");

    bool haveFormat = false;
    std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
    std::uint32_t rate = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;

    std::size_t pos = 12;
    // Stops at the first data chunk, so what follows it is not looked at. Stepping over an absent
    // pad byte can put pos one past the end, which is why the test is "less than".
    while (pos < bytes.size() && !data) {
        if (bytes.size() - pos < 8) WavFail("truncated chunk header at offset " + std::to_string(pos));
        const std::uint8_t* header = bytes.data() + pos;
        const std::uint32_t size = U32(header + 4);
        const std::size_t bodyAt = pos + 8;
        // Compares with what remains instead of adding size to the offset, so a huge claimed size
        // cannot wrap around. The header check above keeps the subtraction from going below zero.
        if (size > bytes.size() - bodyAt)
            WavFail("chunk '" + std::string(reinterpret_cast<const char*>(header), 4) + "' at offset " +
                    std::to_string(pos) + " claims " + std::to_string(size) + " bytes but " +
                    std::to_string(bytes.size() - bodyAt) + " remain");
        const std::uint8_t* body = bytes.data() + bodyAt;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            if (size < 16) WavFail("format chunk of " + std::to_string(size) + " bytes");
            format = U16(body);
            channels = U16(body + 2);
            rate = U32(body + 4);
            blockAlign = U16(body + 12);
            bits = U16(body + 14);
            if (format == kFormatExtensible) {
                if (size < 40) WavFail("extensible format chunk of " + std::to_string(size) + " bytes");
                format = U16(body + 24); // first two bytes of the sub-format GUID
            }
            haveFormat = true;
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (!haveFormat) WavFail("data chunk before the format chunk");
            data = body;
            dataSize = size;
        }
        // Chunks are padded to an even length; the pad of the last chunk may be missing.
        pos = bodyAt + size + (size & 1);
    }
    if (!haveFormat) WavFail("no format chunk");
    if (!data) WavFail("no data chunk");

    // ConvertSample handles exactly these pairs. They also make bits / 8 at least 1, which
    // together with the channel check below keeps frameBytes from being zero in the later
    // division.
    const bool pcm = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool flt = format == kFormatFloat && (bits == 32 || bits == 64);
    if (!pcm && !flt)
        WavFail("unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits");
    if (channels == 0) WavFail("zero channels");
    // The upper limit also keeps the rate within int for the cast below.
    if (rate == 0 || rate > 1000000) WavFail("sample rate " + std::to_string(rate));
    const std::size_t frameBytes = static_cast<std::size_t>(channels) * (bits / 8);
    if (blockAlign != frameBytes)
        WavFail("block size " + std::to_string(blockAlign) + " does not match " + std::to_string(channels) +
                " channels of " + std::to_string(bits) + " bits");

    FloatAudio out;
    out.channels = channels;
    out.sampleRate = static_cast<int>(rate);
    // With 4-byte frames, 10 bytes of data give 2 frames, and the last 2 bytes are left out.
    const std::size_t frames = dataSize / frameBytes; // a partial last frame is dropped
    out.samples.resize(frames * channels);
    const std::size_t sampleBytes = bits / 8;
    for (std::size_t i = 0; i < out.samples.size(); ++i)
        out.samples[i] = ConvertSample(data + i * sampleBytes, format, bits);
    return out;
}

} // namespace pf
