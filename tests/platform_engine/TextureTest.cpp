/*
 * Checks textures as pixel stores: formats, wrapping, bulk writes, PNG and JPEG conversion, shared
 * textures, and render targets that are read back, pooled, filled and copied. Rows run from the
 * bottom up in a texture, while image files start at the top, so loading has to flip them. Several
 * tests share one pattern: mark known pixels, run an operation that must fail or reach only part
 * of the area, then check that the rest is unchanged.
 */
#include "platform/engine/Texture.h"

#include "platform/lib/Exceptions.h"
#include "platform/lib/Image.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

class TextureTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The active target is a static setting, so it is cleared before the reset rather than
        // left pointing at a target of the finished test.
        RenderTexture::SetActive(nullptr);
        Resources::ResetForTests();
    }
};

// One corner pixel differs from the rest, so a picture loaded upside down or mirrored shows up in
// a comparison.
std::vector<std::uint8_t> PngOf(int w, int h, Color32 topLeft, Color32 rest) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color32 c = (x == 0 && y == 0) ? topLeft : rest;
            std::uint8_t* p = &image.rgba[image.Offset(x, y)];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return ImageCodec::EncodePng(image);
}

TEST_F(TextureTest, FormatQuantisesWhatIsStored) {
    struct Case {
        TextureFormat format;
        Color32 expected;
    } cases[] = {
        {TextureFormat::RGBA32, {10, 20, 30, 40}},
        {TextureFormat::ARGB32, {10, 20, 30, 40}},
        {TextureFormat::RGB24, {10, 20, 30, 255}},
        {TextureFormat::Alpha8, {255, 255, 255, 40}},
    };
    for (const auto& c : cases) {
        Texture2D* tex = Texture2D::Create(2, 2, c.format, false);
        // With a width of 2, pixel (1, 0) is entry 1 of the array. RGB24 has no alpha to store and
        // reads back 255; Alpha8 stores only alpha and reads back white.
        tex->SetPixel(1, 0, Color::FromColor32({10, 20, 30, 40}));
        EXPECT_EQ(tex->GetPixels32()[1], c.expected) << static_cast<int>(c.format);
    }
}

TEST_F(TextureTest, GetPixelOutsideFollowsWrapModeAndSetPixelOutsideIsIgnored) {
    Texture2D* tex = Texture2D::Create(3, 2, TextureFormat::RGBA32, false);
    std::vector<Color32> px(6);
    // Red is ten times the index, and the index is y * 3 + x, so each value read tells which pixel
    // it came from.
    for (int i = 0; i < 6; ++i) px[static_cast<std::size_t>(i)] = Color32{static_cast<std::uint8_t>(i * 10), 0, 0, 255};
    tex->SetPixels32(px);

    tex->SetWrapMode(TextureWrapMode::Clamp);
    EXPECT_EQ(tex->GetPixel(-5, 0).ToColor32().r, 0);   // (0,0)
    // Clamping takes (7, 9) to the last pixel (2, 1), index 5, red 50.
    EXPECT_EQ(tex->GetPixel(7, 9).ToColor32().r, 50);   // (2,1)
    tex->SetWrapMode(TextureWrapMode::Repeat);
    // Repeating wraps -1 to column 2, which is index 2 and red 20.
    EXPECT_EQ(tex->GetPixel(-1, 0).ToColor32().r, 20);  // (2,0)
    // 4 mod 3 is 1 and 3 mod 2 is 1, giving index 4 and red 40.
    EXPECT_EQ(tex->GetPixel(4, 3).ToColor32().r, 40);   // (1,1)

    // Repeat is still set here, yet writes do not wrap: (3, 0) must not land on (0, 0).
    tex->SetPixel(3, 0, Color{1, 1, 1, 1});
    tex->SetPixel(0, -1, Color{1, 1, 1, 1});
    EXPECT_EQ(tex->GetPixels32(), px);

    // A texture without pixels has nothing to clamp or wrap to, so reading gives the default
    // colour.
    Texture2D* empty = Texture2D::Create(0, 0);
    EXPECT_EQ(empty->GetPixel(0, 0), Color{});
}

TEST_F(TextureTest, SetPixelsWithTooFewColoursThrowsAndChangesNothing) {
    Texture2D* tex = Texture2D::Create(2, 2);
    std::vector<Color> three(3, Color{1, 1, 1, 1});
    EXPECT_THROW(tex->SetPixels(three), ArgumentException);
    std::vector<Color32> three32(3, Color32{1, 1, 1, 1});
    EXPECT_THROW(tex->SetPixels32(three32), ArgumentException);
    // The count, 3 where 4 are needed, is checked before anything is written, so all pixels keep
    // their initial transparent black.
    for (const Color32& c : tex->GetPixels32()) EXPECT_EQ(c, (Color32{0, 0, 0, 0}));
    EXPECT_THROW(Texture2D::Create(-1, 2), ArgumentException);
}

TEST_F(TextureTest, LoadImageResizesKeepsBottomRowFirstAndSetsFormat) {
    Texture2D* tex = Texture2D::Create(2, 2, TextureFormat::RGB24, false);
    // Loading replaces size and format: the 2 by 2 RGB24 texture becomes 3 by 2 with alpha, since
    // the PNG carries an alpha of 128.
    ASSERT_TRUE(tex->LoadImage(PngOf(3, 2, {255, 0, 0, 128}, {0, 0, 255, 255})));
    EXPECT_EQ(tex->Width(), 3);
    EXPECT_EQ(tex->Height(), 2);
    EXPECT_EQ(tex->Format(), TextureFormat::ARGB32);
    // The file's top-left pixel is the texture's (0, height - 1).
    EXPECT_EQ(tex->GetPixel(0, 1).ToColor32(), (Color32{255, 0, 0, 128}));
    EXPECT_EQ(tex->GetPixel(0, 0).ToColor32(), (Color32{0, 0, 255, 255}));
    // The texel size follows the new width of 3, not the 2 given at creation.
    EXPECT_FLOAT_EQ(tex->TexelSize().x, 1.0f / 3.0f);

    Texture2D* rgba = Texture2D::Create(1, 1, TextureFormat::RGBA32);
    ASSERT_TRUE(rgba->LoadImage(PngOf(1, 1, {1, 2, 3, 4}, {})));
    // A texture that was RGBA32 before the load keeps that format, while the RGB24 one above
    // changed to ARGB32.
    EXPECT_EQ(rgba->Format(), TextureFormat::RGBA32);

    // A JPEG comes back as RGB24, and survives our own encoder.
    auto jpg = tex->EncodeToJPG();
    Texture2D* fromJpg = Texture2D::Create(2, 2);
    ASSERT_TRUE(fromJpg->LoadImage(jpg));
    EXPECT_EQ(fromJpg->Format(), TextureFormat::RGB24);
    EXPECT_EQ(fromJpg->Width(), 3);
}

TEST_F(TextureTest, LoadImageOfBadBytesReturnsFalseAndLeavesTextureUnchanged) {
    auto good = PngOf(4, 4, {1, 2, 3, 4}, {5, 6, 7, 8});
    std::vector<std::vector<std::uint8_t>> bad = {
        {},
        {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'},
        std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),
    };
    // The third input is a real PNG cut in half: it starts correctly and fails only later, so the
    // texture must not be touched until decoding has succeeded.
    for (const auto& bytes : bad) {
        Texture2D* tex = Texture2D::Create(2, 3, TextureFormat::RGB24, false);
        // A marked pixel makes the later comparison notice a texture that was cleared or
        // reallocated.
        tex->SetPixel(1, 1, Color{1, 0, 0, 1});
        auto before = tex->GetPixels32();
        EXPECT_FALSE(tex->LoadImage(bytes));
        EXPECT_EQ(tex->Width(), 2);
        EXPECT_EQ(tex->Height(), 3);
        EXPECT_EQ(tex->Format(), TextureFormat::RGB24);
        EXPECT_EQ(tex->GetPixels32(), before);
    }
}

TEST_F(TextureTest, PngRoundTripKeepsPixelsAndNonReadableRefusesAccess) {
    Texture2D* tex = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    tex->SetPixels32(std::vector<Color32>{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}});
    Texture2D* copy = Texture2D::Create(1, 1);
    ASSERT_TRUE(copy->LoadImage(tex->EncodeToPNG()));
    // Colours survive even where alpha is as low as 4, so they are not multiplied by alpha on the
    // way.
    EXPECT_EQ(copy->GetPixels32(), tex->GetPixels32());

    // The second argument gives up read access: pixel reads and encoding throw from here on, while
    // the size can still be asked for.
    tex->Apply(false, true);
    EXPECT_FALSE(tex->IsReadable());
    EXPECT_THROW(tex->GetPixel(0, 0), InvalidOperationException);
    EXPECT_THROW(tex->EncodeToPNG(), InvalidOperationException);
    EXPECT_EQ(tex->Width(), 2);
}

TEST_F(TextureTest, SharedTexturesAndMipmaps) {
    Texture2D* white = Texture2D::WhiteTexture();
    // Both calls return the same object, so changing the shared texture would affect all its
    // users.
    EXPECT_EQ(white, Texture2D::WhiteTexture());
    EXPECT_EQ(white->GetPixel(3, 3), (Color{1, 1, 1, 1}));
    // The shared black texture is transparent, with alpha 0.
    EXPECT_EQ(Texture2D::BlackTexture()->GetPixel(0, 0), (Color{0, 0, 0, 0}));
    // Survives an unused-asset sweep, and comes back after a full reset.
    AssetStore::UnloadUnused();
    EXPECT_TRUE(IsValid(white));
    Resources::ResetForTests();
    // The texture is fetched anew after the reset instead of using the old pointer.
    EXPECT_TRUE(IsValid(Texture2D::WhiteTexture()));

    // The larger side decides: 256, 128, 64, 32, 16, 8, 4, 2, 1 makes nine levels.
    EXPECT_EQ(Texture2D::Create(256, 16, TextureFormat::RGBA32, true)->MipmapCount(), 9);
    EXPECT_EQ(Texture2D::Create(256, 16, TextureFormat::RGBA32, false)->MipmapCount(), 1);
}

TEST_F(TextureTest, ReadPixelsCopiesFromTheActiveTargetAndClipsOutside) {
    RenderTexture* target = RenderTexture::Create(4, 4, 24);
    // A target is only described at first; making it active is what creates its storage, and
    // WritePixel follows that step.
    EXPECT_FALSE(target->IsCreated());
    RenderTexture::SetActive(target);
    EXPECT_TRUE(target->IsCreated());
    target->WritePixel(1, 1, {200, 100, 50, 255});

    Texture2D* tex = Texture2D::Create(2, 2, TextureFormat::RGB24, false);
    tex->ReadPixels(Rect(1, 1, 2, 2), 0, 0);
    // Source and destination are offset: (1, 1) of the target lands at (0, 0) of the texture.
    EXPECT_EQ(tex->GetPixel(0, 0).ToColor32(), (Color32{200, 100, 50, 255}));
    EXPECT_EQ(tex->GetPixel(1, 1).ToColor32(), (Color32{0, 0, 0, 255})); // black unless written

    // Half outside the target: the inside part lands where it belongs.
    Texture2D* clipped = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    clipped->SetPixels32(std::vector<Color32>(4, Color32{9, 9, 9, 9}));
    // The rect covers columns 3 and 4 of a target 4 wide. Column 3 is copied into column 0, and
    // column 4 does not exist, so column 1 keeps its 9s.
    clipped->ReadPixels(Rect(3, 0, 2, 2), 0, 0);
    EXPECT_EQ(clipped->GetPixel(0, 0).ToColor32(), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(clipped->GetPixel(1, 0).ToColor32(), (Color32{9, 9, 9, 9}));

    // A depth of 8 is refused; the calls in this suite that succeed use 0 or 24.
    EXPECT_THROW(RenderTexture::Create(4, 4, 8), ArgumentException);
}

TEST_F(TextureTest, TemporaryTargetsAreReusedOnlyWhenReleased) {
    RenderTexture* a = RenderTexture::GetTemporary(240, 140, 24);
    RenderTexture* b = RenderTexture::GetTemporary(240, 140, 24);
    EXPECT_NE(a, b);
    // Two requests alike gave two targets, because the first was still in use; once released, that
    // same object is handed out again.
    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::GetTemporary(240, 140, 24), a);
    EXPECT_NE(RenderTexture::GetTemporary(240, 140, 0), a);
}

// Fills of odd sizes (the block copies double), and copies between targets of
// other sizes: only the overlap from the origin changes, row by row; a source
// never created copies as transparent black.
TEST_F(TextureTest, FillsAndCopiesCoverExactlyTheirPixels) {
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, clear{0, 0, 0, 0};
    RenderTexture wide(7, 3), small(3, 2), unmade(2, 2);
    // 7 by 3 is 21 pixels, no power of two, so a copy that doubles its block must cut the last one
    // short.
    wide.Fill(red);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) ASSERT_EQ(wide.PixelAt(x, y), red) << x << "," << y;
    small.Fill(blue);
    // The last pixel of the small target is marked, so mixing up the two row widths (3 and 7)
    // would move it.
    small.WritePixel(2, 1, red);
    wide.CopyFrom(small);
    EXPECT_EQ(wide.PixelAt(0, 0), blue);
    EXPECT_EQ(wide.PixelAt(2, 1), red) << "the second row starts at the source's own width";
    EXPECT_EQ(wide.PixelAt(0, 1), blue);
    EXPECT_EQ(wide.PixelAt(3, 0), red) << "right of the overlap";
    EXPECT_EQ(wide.PixelAt(0, 2), red) << "below the overlap";
    small.CopyFrom(wide);
    EXPECT_EQ(small.PixelAt(2, 1), red);
    // The source covers 2 by 2, so (1, 1) turns clear while (2, 1), one column further, keeps its
    // red.
    wide.CopyFrom(unmade);
    EXPECT_EQ(wide.PixelAt(1, 1), clear);
    EXPECT_EQ(wide.PixelAt(2, 1), red);
}

} // namespace
} // namespace pf
