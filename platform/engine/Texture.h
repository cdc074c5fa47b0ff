#pragma once
// Textures without a GPU: pixels live in memory, Apply() only counts uploads.
//
// Decided:
// - Pixels are kept bottom row first (y = 0 is the bottom), as game code
//   addresses them; PNG/JPEG files are read and written top row first.
// - The format quantises what is stored: RGB24 keeps no alpha (reads 1),
//   Alpha8 keeps only alpha (colour reads white). RGBA32 and ARGB32 keep all
//   four channels; they differ only in the name they report.
// - A new texture's pixels are transparent black (RGB24: opaque black).
// - GetPixel outside the texture follows the wrap mode (clamp to the edge, or
//   repeat); SetPixel outside it changes nothing. A 0 x 0 texture reads
//   transparent black.
// - SetPixels/SetPixels32 with fewer colours than pixels is a
//   pf::ArgumentException, as game code expects.
// - LoadImage takes PNG or JPEG bytes, resizes the texture to the image and
//   sets the format (JPEG: RGB24; PNG: RGBA32 when the texture was RGBA32,
//   else ARGB32); bad bytes return false and leave the texture as it was.
// - Apply(…, makeNoLongerReadable = true) drops the CPU copy: pixel reads and
//   writes and the encoders then raise pf::InvalidOperationException.
// - WhiteTexture()/BlackTexture() are shared 4 x 4 textures (black is
//   transparent black), never unloaded.
// - RenderTexture pixels are whatever was written into them (black until
//   then). ReadPixels copies from RenderTexture::Active(); with none active
//   it reads opaque black (the headless screen). Source areas outside the
//   active target are clipped with an error log.
#include "platform/engine/Rect.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pf {

// Numbered as game code expects.
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };
enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, RGB565 = 4, Default = 7 };

class Texture : public Asset {
public:
    int Width() const { return width_; }
    int Height() const { return height_; }
    ::pf::FilterMode FilterMode() const { return filterMode_; }
    void SetFilterMode(::pf::FilterMode mode) { filterMode_ = mode; }
    TextureWrapMode WrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }
    int AnisoLevel() const { return anisoLevel_; }
    void SetAnisoLevel(int level) { anisoLevel_ = level; }
    // (1 / width, 1 / height); 0 for an empty side.
    Vector2 TexelSize() const;

protected:
    Texture() = default;
    void SetSize(int width, int height);

private:
    int width_ = 0;
    int height_ = 0;
    ::pf::FilterMode filterMode_ = ::pf::FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    int anisoLevel_ = 1;
};

class Texture2D : public Texture {
public:
    // A negative size is pf::ArgumentException.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true,
              bool linear = false);
    static Texture2D* Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                             bool mipChain = true, bool linear = false);

    static Texture2D* WhiteTexture();
    static Texture2D* BlackTexture();

    TextureFormat Format() const { return format_; }
    int MipmapCount() const;
    bool Linear() const { return linear_; }
    bool IsReadable() const { return readable_; }
    // How often Apply ran (the upload a renderer would do).
    int ApplyCount() const { return applyCount_; }

    bool LoadImage(std::span<const std::uint8_t> bytes, bool markNonReadable = false);
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;
    std::vector<std::uint8_t> EncodeToPNG() const;

    Color GetPixel(int x, int y) const;
    // Bilinear sample at normalised coordinates (u, v), following the wrap mode.
    Color GetPixelBilinear(float u, float v) const;
    std::vector<Color> GetPixels() const;
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    std::vector<Color32> GetPixels32() const;
    void SetPixel(int x, int y, Color color);
    void SetPixels(std::span<const Color> colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    void SetPixels32(std::span<const Color32> colors);
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    // New size and format; the pixels are cleared. Returns false for a negative size.
    bool Reinitialize(int width, int height, TextureFormat format, bool mipChain);
    bool Reinitialize(int width, int height) { return Reinitialize(width, height, format_, mipChain_); }

    // Copies `source` (pixels of the active render target, y up) to (destX, destY).
    void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

protected:
    void ReleaseData() override;

private:
    void RequireReadable(const char* what) const;
    Color32 Quantise(Color32 c) const;
    std::size_t Index(int x, int y) const;

    TextureFormat format_;
    bool mipChain_;
    bool linear_;
    bool readable_ = true;
    int applyCount_ = 0;
    std::vector<Color32> pixels_;
};

class RenderTexture : public Texture {
public:
    // depth is 0, 16, 24 or 32 bits, else pf::ArgumentException.
    RenderTexture(int width, int height, int depth = 0, RenderTextureFormat format = RenderTextureFormat::Default);
    static RenderTexture* Create(int width, int height, int depth = 0,
                                 RenderTextureFormat format = RenderTextureFormat::Default);

    int Depth() const { return depth_; }
    void SetDepth(int depth);
    RenderTextureFormat Format() const { return format_; }

    // Allocates the target (it also happens on first use); true when it exists.
    bool Create();
    void Release();
    bool IsCreated() const { return created_; }

    // The target ReadPixels reads and cameras without a target texture draw into.
    static RenderTexture* Active();
    static void SetActive(RenderTexture* target);

    // A pooled target of that description: reused when a released one fits.
    static RenderTexture* GetTemporary(int width, int height, int depth = 0,
                                       RenderTextureFormat format = RenderTextureFormat::Default);
    static void ReleaseTemporary(RenderTexture* target);

    // The headless "render": what a camera pass leaves in the target.
    Color32 PixelAt(int x, int y) const;
    void Fill(Color32 color);
    void WritePixel(int x, int y, Color32 color);
    // The overlapping rectangle of `source` (from the origin) into this
    // target; a source never created reads as transparent black, as PixelAt does.
    void CopyFrom(const RenderTexture& source);

protected:
    void ReleaseData() override;

private:
    int depth_;
    RenderTextureFormat format_;
    bool created_ = false;
    bool temporary_ = false;
    bool inUse_ = false;
    std::vector<Color32> pixels_;
};

} // namespace pf
