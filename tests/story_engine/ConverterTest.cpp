// Raw files to engine objects: WAV by its real header, MP3 written front to
// back, PNG/JPEG to textures and sprites, text as it is.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/lib/Exceptions.h"
#include "story/engine/resources/AudioConverters.h"
#include "story/engine/resources/ImageConverters.h"
#include "story/engine/resources/TextConverters.h"
#include "tests/story_engine/ResourceTestSupport.h"

namespace {

using restest::Bytes;

class ConverterTest : public restest::EngineTest {};

TEST_F(ConverterTest, WavTakesFormatChannelsRateAndDataFromItsHeader) {
    struct Case {
        const char* what;
        int channels;
        int rate;
        std::vector<std::int16_t> samples;
    };
    // The small files are below the 890 bytes an assumed 888-byte header
    // would need; they play, they are not silence.
    std::vector<std::int16_t> long16(1000);
    // A ramp from -15000 up to 14970 in steps of 30, so a shifted or dropped sample changes the
    // result. The index is unsigned, so the low values wrap and the cast brings them back as
    // negatives. 1000 samples make 2000 bytes of data.
    for (std::size_t i = 0; i < long16.size(); ++i) long16[i] = static_cast<std::int16_t>(i * 30 - 15000);
    const Case cases[] = {
        {"mono 22050 Hz, one sample", 1, 22050, {16384}},
        {"stereo 44100 Hz", 2, 44100, {-32768, 32767, 0, 8192}},
        {"mono 8000 Hz, past 888 bytes of data", 1, 8000, long16},
    };
    Kestrova::WavToAudioClipConverter converter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pf::AudioClip* clip = converter.ConvertTyped(restest::Wav16(c.channels, c.rate, c.samples));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), "Generated WAV Audio");
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->Frequency(), c.rate);
        EXPECT_FALSE(clip->IsStream());
        // Samples are counted per channel: the four stereo values make 2, the single mono value
        // makes 1.
        ASSERT_EQ(clip->Samples(), static_cast<int>(c.samples.size()) / c.channels);
        std::vector<float> expected;
        // Dividing by 32768 maps 16-bit values to floats from -1 to just under 1: 16384 gives 0.5,
        // -32768 gives -1, and 32767 stays below 1.
        for (auto s : c.samples) expected.push_back(static_cast<float>(s) / 32768.0f);
        // Every sample carries the file's data, the last ones included.
        EXPECT_EQ(clip->Data(), expected);
    }
}

TEST_F(ConverterTest, WavThatIsNoWavOrHoldsNothingIsRefused) {
    Kestrova::WavToAudioClipConverter converter;
    const Bytes cases[] = {
        Bytes(900, 0x11),                      // long enough for the assumed layout, but no RIFF
        restest::Wav16(1, 8000, {}),           // a header and an empty data chunk
        Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0}, // cut inside the header
    };
    for (const auto& bytes : cases) {
        // The size in the message tells the three inputs apart when one is accepted by mistake.
        EXPECT_THROW(converter.ConvertTyped(bytes), pf::InvalidDataException) << bytes.size();
    }
}

TEST_F(ConverterTest, WavDecodesOffTheMainThreadAndMakesTheClipOnIt) {
    Kestrova::WavToAudioClipConverter converter;
    // Four values over two channels make 2 samples, while Data keeps all four in the file's
    // interleaved order.
    auto task = converter.ConvertTypedAsync(restest::Wav16(2, 11025, {100, -100, 200, -200}));
    pf::AudioClip* clip = Await(task);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Samples(), 2);
    EXPECT_EQ(clip->Data(), (std::vector<float>{100 / 32768.0f, -100 / 32768.0f, 200 / 32768.0f, -200 / 32768.0f}));

    auto bad = converter.ConvertTypedAsync(Bytes(10, 0));
    // The failure travels inside the task, so it is thrown where the task is awaited and not where
    // the conversion was requested.
    EXPECT_THROW(Await(bad), pf::InvalidDataException);
}

TEST_F(ConverterTest, Mp3ClipHoldsEveryDecodedFrameOnce) {
    Kestrova::Mp3ToAudioClipConverter converter;
    // 40 frames are more than a second of audio, so the clip is written in
    // more than one block.
    struct Case {
        bool stereo;
        int frames;
    };
    for (const Case c : {Case{true, 40}, Case{false, 3}}) {
        pf::AudioClip* clip = converter.ConvertTyped(restest::SilentMp3(c.frames, c.stereo));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), "Generated MP3 Audio");
        EXPECT_EQ(clip->Channels(), c.stereo ? 2 : 1);
        EXPECT_EQ(clip->Frequency(), 44100);
        // An MP3 frame at this rate decodes to 1152 samples per channel, so the count is the same
        // for mono and stereo. 40 frames give 46080, past the 44100 of one second; 3 frames give
        // 3456. A block written twice or left out would change the total.
        EXPECT_EQ(clip->Samples(), c.frames * 1152);
    }
    EXPECT_THROW(converter.ConvertTyped(Bytes(64, 'x')), pf::InvalidDataException);
}

TEST_F(ConverterTest, Mp3AsynchronousFormStartsAfterOneSecond) {
    Kestrova::Mp3ToAudioClipConverter converter;
    auto task = converter.ConvertTypedAsync(restest::SilentMp3(2, true));
    // 45 steps of 0.02 s stop just short of the one-second delay, so the task must still be open.
    // Await then carries the clock past it.
    for (int frame = 0; frame < 45; ++frame) engine().Step(0.02f); // 0.9 s
    EXPECT_FALSE(task.IsCompleted());
    pf::AudioClip* clip = Await(task);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Samples(), 2 * 1152);
}

TEST_F(ConverterTest, ImagesBecomeTexturesOfTheirSizeWithoutAPixelCopy) {
    Kestrova::JpgOrPngToTextureConverter converter;
    const struct {
        const char* what;
        Bytes bytes;
        int width;
        int height;
    } cases[] = {{"png", restest::Png(5, 3), 5, 3}, {"jpeg", restest::Jpeg(4, 7), 4, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pf::Texture2D* texture = converter.ConvertTyped(c.bytes);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), c.width);
        EXPECT_EQ(texture->Height(), c.height);
        // An unreadable texture keeps no pixel copy for the CPU, so its pixels cannot be read back
        // later.
        EXPECT_FALSE(texture->IsReadable());
    }
    // One converter serves both formats, so the order of its representations matters here: PNG
    // first, JPEG last.
    EXPECT_EQ(converter.Representations().front().Extension, ".png");
    EXPECT_EQ(converter.Representations().back().MimeType, "image/jpeg");
}

TEST_F(ConverterTest, BytesThatAreNoImageLeaveNoTextureBehind) {
    Kestrova::JpgOrPngToTextureConverter converter;
    // The count is taken before the attempt because a texture created ahead of a failed decode
    // would stay in the store, with no pointer returned to release it.
    const std::size_t before = pf::AssetStore::Count();
    EXPECT_THROW(converter.ConvertTyped(Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0}), pf::InvalidDataException);
    EXPECT_EQ(pf::AssetStore::Count(), before);
}

TEST_F(ConverterTest, SpritesCoverTheWholeTextureAroundItsCentre) {
    Kestrova::PngToSpriteConverter converter;
    pf::Sprite* sprite = converter.ConvertTyped(restest::Png(8, 4));
    ASSERT_NE(sprite, nullptr);
    // The rectangle is in pixels and equals the 8 by 4 image, while the pivot is a fraction of it:
    // 0.5 on both axes is the point (4, 2).
    EXPECT_EQ(sprite->GetRect().width, 8.0f);
    EXPECT_EQ(sprite->GetRect().height, 4.0f);
    EXPECT_EQ(sprite->NormalizedPivot().x, 0.5f);
    EXPECT_EQ(sprite->NormalizedPivot().y, 0.5f);
    EXPECT_EQ(Kestrova::JpgToSpriteConverter().Representations().size(), 1u);
}

TEST_F(ConverterTest, TextKeepsItsUtf8AndDocumentsHaveNoExtension) {
    Kestrova::TxtToTextAssetConverter converter;
    // The escapes are two characters of three bytes each, so a converter that treated bytes as
    // single characters would alter the text.
    const std::string text = "Mira: \xEC\x95\x88\xEB\x85\x95";
    pf::TextAsset* asset = Await(converter.ConvertTypedAsync(Bytes(text.begin(), text.end())));
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Text(), text);
    // The extension is optional, and for this type it is absent and not merely empty, so a caller
    // has to test it before use.
    EXPECT_FALSE(Kestrova::GDocToTextAssetConverter().Representations().front().Extension.has_value());
}

} // namespace
