#include "platform/lib/Image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/lib/Exceptions.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// rgb_3x2.png and palette_2x2.png were written by a short Python script with
// zlib (truecolour without alpha; a palette with one transparent entry).
Bytes ReadFixture(const std::string& name) {
    std::ifstream in(std::string(DW_TEST_DATA) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::uint8_t> Pixel(const pf::Image& image, int x, int y) {
    const auto at = image.rgba.begin() + static_cast<std::ptrdiff_t>(image.Offset(x, y));
    return {at, at + 4};
}

pf::Image Gradient(int w, int h) {
    pf::Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto o = image.Offset(x, y);
            image.rgba[o] = static_cast<std::uint8_t>(x * 255 / (w - 1));
            image.rgba[o + 1] = static_cast<std::uint8_t>(y * 255 / (h - 1));
            image.rgba[o + 2] = 128;
            image.rgba[o + 3] = static_cast<std::uint8_t>((x + y) % 2 ? 255 : 40);
        }
    }
    return image;
}

TEST(ImageDecode, ReadsPngFixturesIntoRgba) {
    const pf::Image rgb = pf::ImageCodec::Decode(ReadFixture("rgb_3x2.png"));
    ASSERT_EQ(rgb.width, 3);
    ASSERT_EQ(rgb.height, 2);
    EXPECT_EQ(Pixel(rgb, 0, 0), (std::vector<std::uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(rgb, 2, 0), (std::vector<std::uint8_t>{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(rgb, 2, 1), (std::vector<std::uint8_t>{128, 128, 128, 255}));

    const pf::Image palette = pf::ImageCodec::Decode(ReadFixture("palette_2x2.png"));
    EXPECT_EQ(Pixel(palette, 0, 0), (std::vector<std::uint8_t>{10, 20, 30, 0}));
    EXPECT_EQ(Pixel(palette, 1, 0), (std::vector<std::uint8_t>{200, 100, 50, 255}));

    // Bottom-up: the file's last row comes first.
    const pf::Image flipped = pf::ImageCodec::Decode(ReadFixture("rgb_3x2.png"), pf::RowOrder::BottomUp);
    EXPECT_EQ(flipped.rowOrder, pf::RowOrder::BottomUp);
    EXPECT_EQ(Pixel(flipped, 0, 0), (std::vector<std::uint8_t>{255, 255, 255, 255}));
    EXPECT_EQ(Pixel(flipped, 0, 1), (std::vector<std::uint8_t>{255, 0, 0, 255}));

    const pf::ImageInfo info = pf::ImageCodec::Probe(ReadFixture("rgb_3x2.png"));
    EXPECT_EQ(info.format, pf::ImageFormat::Png);
    EXPECT_EQ(info.width, 3);
    EXPECT_EQ(info.height, 2);
}

TEST(ImageEncode, PngRoundTripIsExactInEitherRowOrder) {
    const pf::Image source = Gradient(17, 9);
    const Bytes png = pf::ImageCodec::EncodePng(source);
    EXPECT_EQ(pf::ImageCodec::Decode(png).rgba, source.rgba);

    // A bottom-up image is written top row first, so it reads back the same way up.
    pf::Image bottomUp = source;
    bottomUp.FlipRows();
    const pf::Image back = pf::ImageCodec::Decode(pf::ImageCodec::EncodePng(bottomUp), pf::RowOrder::BottomUp);
    EXPECT_EQ(back.rgba, bottomUp.rgba);
    EXPECT_EQ(pf::ImageCodec::Decode(pf::ImageCodec::EncodePng(bottomUp)).rgba, source.rgba);
}

TEST(ImageEncode, JpegIsCloseAndQualityMatters) {
    pf::Image source = Gradient(64, 48);
    for (std::size_t i = 3; i < source.rgba.size(); i += 4) source.rgba[i] = 255;
    const Bytes high = pf::ImageCodec::EncodeJpeg(source, 95);
    const Bytes low = pf::ImageCodec::EncodeJpeg(source, 5);
    EXPECT_EQ(pf::ImageCodec::Probe(high).format, pf::ImageFormat::Jpeg);
    EXPECT_LT(low.size(), high.size());
    EXPECT_EQ(pf::ImageCodec::EncodeJpeg(source, 0), pf::ImageCodec::EncodeJpeg(source, 1));
    EXPECT_EQ(pf::ImageCodec::EncodeJpeg(source, 500), pf::ImageCodec::EncodeJpeg(source, 100));

    const pf::Image decoded = pf::ImageCodec::Decode(high);
    ASSERT_EQ(decoded.width, 64);
    ASSERT_EQ(decoded.height, 48);
    long total = 0;
    for (std::size_t i = 0; i < decoded.rgba.size(); ++i) total += std::abs(decoded.rgba[i] - source.rgba[i]);
    EXPECT_LT(static_cast<double>(total) / static_cast<double>(decoded.rgba.size()), 3.0);
    EXPECT_EQ(decoded.rgba[3], 255); // JPEG has no alpha
}

TEST(ImageDecode, CorruptAndHostileInputFailCleanly) {
    const Bytes png = pf::ImageCodec::EncodePng(Gradient(32, 32));
    const Bytes jpeg = pf::ImageCodec::EncodeJpeg(Gradient(32, 32), 80);

    // A grey PNG header that claims 16000 x 16000 pixels (small enough for stb's
    // own checks) and nothing else.
    Bytes bomb = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                  0, 0, 0x3E, 0x80, 0, 0, 0x3E, 0x80, 8, 0, 0, 0, 0, 0, 0, 0, 0};
    Bytes badZlib = png;
    for (std::size_t i = 45; i < 60; ++i) badZlib[i] ^= 0x5A;

    struct Case {
        const char* what;
        Bytes bytes;
        const char* messagePart;
    };
    const std::vector<Case> cases = {
        {"empty", {}, "neither"},
        {"GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}, "neither"},
        {"PNG signature only", Bytes(png.begin(), png.begin() + 8), "PNG"},
        {"PNG cut in the header", Bytes(png.begin(), png.begin() + 20), "PNG"},
        {"PNG cut in the data", Bytes(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2)), "PNG"},
        {"PNG with scrambled data", badZlib, "corrupt PNG"},
        {"JPEG cut in the header", Bytes(jpeg.begin(), jpeg.begin() + 30), "JPEG"},
        {"JPEG cut in the scan", Bytes(jpeg.begin(), jpeg.end() - 40), "corrupt JPEG"},
        {"decompression bomb", bomb, "exceeds"},
    };
    for (const auto& c : cases) {
        try {
            pf::ImageCodec::Decode(c.bytes);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const pf::InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << c.what << ": " << e.what();
        }
    }
    EXPECT_EQ(pf::ImageCodec::Probe(bomb).width, 16000);

    pf::DecodeLimits small;
    small.maxPixels = 1000;
    EXPECT_THROW(pf::ImageCodec::Decode(png, pf::RowOrder::TopDown, small), pf::InvalidDataException);
    small = {};
    small.maxWidth = 31;
    EXPECT_THROW(pf::ImageCodec::Decode(jpeg, pf::RowOrder::TopDown, small), pf::InvalidDataException);
}

TEST(ImageEncode, RejectsInconsistentImages) {
    pf::Image wrongSize = Gradient(4, 4);
    wrongSize.rgba.pop_back();
    EXPECT_THROW(pf::ImageCodec::EncodePng(wrongSize), pf::ArgumentException);
    EXPECT_THROW(pf::ImageCodec::EncodeJpeg(pf::Image(0, 3)), pf::ArgumentException);
    EXPECT_THROW(pf::Image(-1, 2), pf::ArgumentOutOfRangeException);
}

} // namespace
