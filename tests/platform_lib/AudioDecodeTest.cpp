/*
 * Builds WAV and MP3 bytes in memory and checks the samples, channel count and rate that
 * pf::AudioDecode returns, or the InvalidDataException it throws. Chunk and FormatBody make the
 * parts of a WAV file and Riff wraps them; Wav joins them in the usual order, while tests that
 * need another order or an extra chunk call the pieces directly. SilentMp3 supplies the MP3
 * streams.
 */
#include "platform/lib/AudioDecode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/lib/Exceptions.h"
#include "tests/support/Bytes.h"

namespace {

using dwtest::Bytes;
using dwtest::PutLe16;
using dwtest::PutLe32;

// The size field leaves out the pad byte, which only keeps the next chunk at an even offset: a
// five-byte body is written as size 5, five bytes and a zero. Exactly four characters are read
// from id, hence the space in "fmt ".
void Chunk(Bytes& b, const char* id, const Bytes& body) {
    b.insert(b.end(), id, id + 4);
    PutLe32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2) b.push_back(0);
}
// The byte rate and block size are derived, so they agree with the other fields: 44100 Hz, 2
// channels and 16 bits give 176400 and 4. Remainders are dropped, so mono 12-bit gets block size
// 1.
Bytes FormatBody(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    Bytes f;
    PutLe16(f, format);
    PutLe16(f, channels);
    PutLe32(f, rate);
    PutLe32(f, rate * channels * bits / 8);
    PutLe16(f, static_cast<std::uint16_t>(channels * bits / 8));
    PutLe16(f, bits);
    return f;
}
// The RIFF size counts "WAVE" and the chunks, but not the eight bytes before them, hence the + 4.
Bytes Riff(const Bytes& chunks) {
    Bytes b = {'R', 'I', 'F', 'F'};
    PutLe32(b, static_cast<std::uint32_t>(chunks.size() + 4));
    b.insert(b.end(), {'W', 'A', 'V', 'E'});
    b.insert(b.end(), chunks.begin(), chunks.end());
    return b;
}
// With the 16-byte format body, the block size lies at offset 32, the data size at 40 and the
// samples start at 44; the malformed cases patch these offsets.
Bytes Wav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, const Bytes& data) {
    Bytes chunks;
    Chunk(chunks, "fmt ", FormatBody(format, channels, rate, bits));
    Chunk(chunks, "data", data);
    return Riff(chunks);
}

TEST(WavFixedLayout, FollowsTheConvertersFixedOffsets) {
    struct Case {
        std::size_t size;
        std::size_t samples;
        std::size_t carried; // leading samples taken from the file
    };
    // The sample count is size / 2 rounded down, but values come only from byte 888 on: size 894
    // gives 447 samples, of which (894 - 888) / 2 = 3 are from the file and the last 444 are zero.
    for (const Case c : {Case{0, 0, 0}, {44, 22, 0}, {889, 444, 0}, {890, 445, 1}, {891, 445, 1}, {894, 447, 3},
                         {2000, 1000, 556}}) {
        Bytes bytes(c.size);
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
        const pf::FloatAudio a = pf::AudioDecode::WavFixedLayout(bytes);
        EXPECT_EQ(a.channels, 2);
        EXPECT_EQ(a.sampleRate, 44100);
        ASSERT_EQ(a.samples.size(), c.samples) << c.size;
        for (std::size_t i = 0; i < a.samples.size(); ++i) {
            float expected = 0;
            if (i < c.carried) {
                const auto v = static_cast<std::int16_t>(bytes[888 + 2 * i] | bytes[889 + 2 * i] << 8);
                expected = static_cast<float>(v) / 32768.0f;
            }
            ASSERT_EQ(a.samples[i], expected) << "size " << c.size << " sample " << i;
        }
    }
}

TEST(WavRiff, ConvertsEachSampleFormat) {
    struct Case {
        const char* what;
        Bytes file;
        int channels;
        int rate;
        std::vector<float> samples;
    };
    // Format 0xFFFE leaves the actual sample format to the sub-format field. The 26 bytes written
    // field by field are filled up to 40: 16 of basic format, 2 of extension size and 22 of
    // extension.
    Bytes extensible = FormatBody(0xFFFE, 1, 8000, 16);
    PutLe16(extensible, 22);     // extension size
    PutLe16(extensible, 16);     // valid bits
    PutLe32(extensible, 4);      // channel mask
    PutLe16(extensible, 1);      // sub-format: PCM ...
    extensible.resize(40, 0);  // ... rest of the GUID
    Bytes withList;
    Chunk(withList, "fmt ", FormatBody(1, 1, 22050, 16));
    // A reader that skipped only the five bytes the size states would take the pad byte for the
    // start of the next chunk id.
    Chunk(withList, "LIST", Bytes{'I', 'N', 'F', 'O', 'x'}); // odd size: padded
    Chunk(withList, "data", Bytes{0x00, 0x40});
    Bytes extChunks;
    Chunk(extChunks, "fmt ", extensible);
    Chunk(extChunks, "data", Bytes{0x00, 0xC0});
    float half = 0.5f;
    Bytes floatData(4);
    std::memcpy(floatData.data(), &half, 4);

    // Exact comparison works because the expected values are all exact binary fractions. 8-bit
    // data is centred on 128, so 0xC0 gives (192 - 128) / 128 = 0.5; wider integers are signed and
    // little-endian, so the 24-bit 0x400000 / 0x800000 is 0.5. In the last case, five bytes hold
    // one four-byte frame and the odd byte is dropped.
    const std::vector<Case> cases = {
        {"16-bit stereo", Wav(1, 2, 44100, 16, {0x00, 0x80, 0xFF, 0x7F, 0x00, 0x00, 0x00, 0x40}), 2, 44100,
         {-1.0f, 32767.0f / 32768.0f, 0.0f, 0.5f}},
        {"8-bit unsigned", Wav(1, 1, 11025, 8, {0x00, 0x80, 0xC0}), 1, 11025, {-1.0f, 0.0f, 0.5f}},
        {"24-bit", Wav(1, 1, 48000, 24, {0x00, 0x00, 0x80, 0x00, 0x00, 0x40}), 1, 48000, {-1.0f, 0.5f}},
        {"32-bit", Wav(1, 1, 48000, 32, {0, 0, 0, 0xC0}), 1, 48000, {-0.5f}},
        {"float", Wav(3, 1, 44100, 32, floatData), 1, 44100, {0.5f}},
        {"extensible", Riff(extChunks), 1, 8000, {-0.5f}},
        {"odd chunk before data", Riff(withList), 1, 22050, {0.5f}},
        {"partial last frame dropped", Wav(1, 2, 44100, 16, {0x00, 0x40, 0x00, 0x40, 0x00}), 2, 44100,
         {0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const pf::FloatAudio a = pf::AudioDecode::Wav(c.file);
        EXPECT_EQ(a.channels, c.channels);
        EXPECT_EQ(a.sampleRate, c.rate);
        EXPECT_EQ(a.samples, c.samples);
    }
}

// Part of the message is checked too, so a file refused for another reason than the intended one
// still fails the test.
TEST(WavRiff, MalformedFilesFailWithAReason) {
    const Bytes good = Wav(1, 2, 44100, 16, Bytes(40, 1));
    Bytes dataFirst;
    Chunk(dataFirst, "data", Bytes(4));
    Chunk(dataFirst, "fmt ", FormatBody(1, 1, 8000, 16));
    Bytes shortFormat;
    Chunk(shortFormat, "fmt ", Bytes(14));
    Bytes onlyFormat;
    Chunk(onlyFormat, "fmt ", FormatBody(1, 1, 8000, 16));
    Bytes badAlign = good;
    badAlign[32] = 3; // block size
    Bytes overlong = good;
    // The low byte of the size goes from 40 to 255, more than the 40 bytes that follow.
    overlong[40] = 0xFF; // data chunk size

    struct Case {
        const char* what;
        Bytes file;
        const char* messagePart;
    };
    // The 16-byte cut leaves the 12-byte RIFF header and half of an 8-byte chunk header; dropping
    // ten bytes leaves 30 of the 40 claimed.
    const std::vector<Case> cases = {
        {"empty", {}, "not a RIFF"},
        {"MP3 bytes", {0xFF, 0xFB, 0x90, 0x00, 0, 0, 0, 0, 0, 0, 0, 0}, "not a RIFF"},
        {"header only, cut", Bytes(good.begin(), good.begin() + 16), "truncated chunk header"},
        {"data cut short", Bytes(good.begin(), good.end() - 10), "claims 40 bytes"},
        {"data size past the end", overlong, "claims"},
        {"data before format", Riff(dataFirst), "before the format"},
        {"short format chunk", Riff(shortFormat), "format chunk of 14"},
        {"no data", Riff(onlyFormat), "no data chunk"},
        {"12-bit", Wav(1, 1, 8000, 12, Bytes(4)), "unsupported"},
        {"A-law", Wav(6, 1, 8000, 8, Bytes(4)), "unsupported"},
        {"no channels", Wav(1, 0, 8000, 16, Bytes(4)), "zero channels"},
        {"no rate", Wav(1, 1, 0, 16, Bytes(4)), "sample rate"},
        {"block size mismatch", badAlign, "block size"},
    };
    for (const auto& c : cases) {
        try {
            pf::AudioDecode::Wav(c.file);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const pf::InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

// No MP3 encoder is installed, so the fixtures are silent MPEG-1 Layer III
// frames: a valid header and all-zero side information (no coded bits), which
// a decoder turns into 1152 silent sample frames each.
Bytes SilentMp3(int frames, bool stereo, bool rate48k) {
    // 144 * 128000 / 44100 is 417.96, rounded down because the padding bit in the third byte is
    // clear. A wrong length would put the next header where a decoder does not expect it.
    const std::size_t length = rate48k ? 384 : 417; // 144 * 128 kbit/s / rate
    Bytes out;
    for (int i = 0; i < frames; ++i) {
        Bytes frame(length, 0);
        frame[0] = 0xFF;
        frame[1] = 0xFB; // MPEG-1, Layer III, no CRC
        frame[2] = rate48k ? 0x94 : 0x90; // 128 kbit/s, 48 or 44.1 kHz
        frame[3] = stereo ? 0x00 : 0xC0;
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

TEST(Mp3Decode, DecodesSilentFramesWithTheirFormat) {
    const pf::FloatAudio stereo = pf::AudioDecode::Mp3ToFloat(SilentMp3(10, true, false));
    EXPECT_EQ(stereo.channels, 2);
    EXPECT_EQ(stereo.sampleRate, 44100);
    EXPECT_EQ(stereo.FrameCount(), 10u * 1152u);
    EXPECT_TRUE(std::all_of(stereo.samples.begin(), stereo.samples.end(), [](float s) { return s == 0.0f; }));

    const pf::Pcm16Audio mono = pf::AudioDecode::Mp3ToPcm16(SilentMp3(4, false, true));
    EXPECT_EQ(mono.channels, 1);
    EXPECT_EQ(mono.sampleRate, 48000);
    EXPECT_EQ(mono.FrameCount(), 4u * 1152u);
    EXPECT_TRUE(std::all_of(mono.samples.begin(), mono.samples.end(), [](std::int16_t s) { return s == 0; }));
}

TEST(Mp3Decode, GarbageAndMixedStreamsFail) {
    Bytes text(2000);
    // The phrase has 16 characters, so i % 16 never reaches its terminating zero, and none of them
    // is the 0xFF that starts a frame header.
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<std::uint8_t>("not an mp3 file "[i % 16]);
    Bytes mixed = SilentMp3(3, true, false);
    const Bytes tail = SilentMp3(3, false, true);
    mixed.insert(mixed.end(), tail.begin(), tail.end());

    for (const Bytes& b : {Bytes{}, Bytes(4096, 0), text, Bytes{0xFF, 0xFB, 0x90}}) {
        EXPECT_THROW(pf::AudioDecode::Mp3ToFloat(b), pf::InvalidDataException) << b.size();
    }
    try {
        pf::AudioDecode::Mp3ToPcm16(mixed);
        ADD_FAILURE() << "a stream that switches from stereo 44.1 kHz to mono 48 kHz was accepted";
    } catch (const pf::InvalidDataException& e) {
        EXPECT_NE(std::string(e.what()).find("changes"), std::string::npos) << e.what();
    }
}

} // namespace
