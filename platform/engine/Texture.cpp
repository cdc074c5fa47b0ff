/*
 * Holds images in memory as rows of 8-bit RGBA pixels, bottom row first: textures that code fills,
 * samples, decodes and encodes, and render targets that are written and read back. Texture2D
 * passes each pixel it stores through Quantise and guards access with a readable flag; once Apply
 * or LoadImage drops the pixels, accessors throw until LoadImage or Reinitialize restores them. A
 * RenderTexture allocates its pixels through Create(), and ReadPixels copies from the active one
 * into a Texture2D. The active target and the pool of temporary ones are shared by the whole
 * process.
 */
#include "platform/engine/Texture.h"

#include "platform/engine/Log.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Image.h"

#include <algorithm>
#include <cstring>
#include <cmath>

namespace pf {

// ---------------------------------------------------------------- Texture

Vector2 Texture::TexelSize() const {
    return {width_ > 0 ? 1.0f / static_cast<float>(width_) : 0.0f,
            height_ > 0 ? 1.0f / static_cast<float>(height_) : 0.0f};
}

void Texture::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

namespace {

void CheckSize(int width, int height, const char* what) {
    if (width < 0 || height < 0)
        throw ArgumentException(std::string(what) + ": negative size " + std::to_string(width) + "x" +
                                std::to_string(height));
}

// Brings a coordinate into 0..size-1; size must be above 0, so callers deal with empty textures
// first. In C++ -1 % 4 is -1, hence the added size: with size 4, Repeat maps -1 to 3 and 5 to 1.
// Other modes clamp to the edge texel.
int WrapCoordinate(int v, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Repeat) {
        int m = v % size;
        return m < 0 ? m + size : m;
    }
    return std::clamp(v, 0, size - 1);
}

Color32 ToBytes(const Color& c) { return c.ToColor32(); }

} // namespace

// ---------------------------------------------------------------- Texture2D

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear)
    : format_(format), mipChain_(mipChain), linear_(linear) {
    CheckSize(width, height, "Texture2D");
    SetSize(width, height);
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Quantise(Color32{}));
}

Texture2D* Texture2D::Create(int width, int height, TextureFormat format, bool mipChain, bool linear) {
    return NewAsset<Texture2D>(width, height, format, mipChain, linear);
}

namespace {

Texture2D* SharedTexture(Ref<Texture2D>& slot, const char* name, Color32 color) {
    // Builds the texture on first use, and anew should the Ref have become empty. The 4 x 4 size
    // matches the 16 fill entries that SetPixels32 requires.
    if (!slot) {
        Texture2D* tex = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
        tex->SetName(name);
        std::vector<Color32> fill(16, color);
        tex->SetPixels32(fill);
        tex->Apply();
        tex->SetDontUnload(true);
        slot = Ref<Texture2D>(tex);
    }
    return slot.Get();
}

} // namespace

Texture2D* Texture2D::WhiteTexture() {
    static Ref<Texture2D>* slot = new Ref<Texture2D>();
    return SharedTexture(*slot, "white", Color32{255, 255, 255, 255});
}

Texture2D* Texture2D::BlackTexture() {
    static Ref<Texture2D>* slot = new Ref<Texture2D>();
    return SharedTexture(*slot, "black", Color32{0, 0, 0, 0});
}

// Halves the longer side, rounding down, until it is 1: 256 x 64 gives 9 levels, 5 x 5 gives 3 (5,
// 2, 1). The levels are only counted; a single pixel array is stored.
int Texture2D::MipmapCount() const {
    if (!mipChain_) return 1;
    int side = std::max(Width(), Height());
    int count = 1;
    while (side > 1) {
        side /= 2;
        ++count;
    }
    return count;
}

// RGB24 loses its alpha and reads back opaque; Alpha8 keeps alpha alone and reads back white;
// other formats are stored unchanged. format_ must be final before this runs, since pixels already
// stored are not converted when it changes.
Color32 Texture2D::Quantise(Color32 c) const {
    switch (format_) {
    case TextureFormat::RGB24: return Color32{c.r, c.g, c.b, 255};
    case TextureFormat::Alpha8: return Color32{255, 255, 255, c.a};
    default: return c;
    }
}

void Texture2D::RequireReadable(const char* what) const {
    if (!readable_)
        throw InvalidOperationException(std::string(what) + ": Texture '" + Name() +
                                        "' is not readable, the texture memory can not be accessed from scripts.");
}

// Does no range check, so callers bring x and y into range first. In a texture 4 wide, (1, 2) is
// index 9.
std::size_t Texture2D::Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) + static_cast<std::size_t>(x);
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes, bool markNonReadable) {
    if (bytes.empty()) return false;
    Image image;
    ImageFormat kind;
    // Probe and Decode run before any member changes, so a failed load returns false and leaves
    // the old picture, size and format as they were.
    try {
        kind = ImageCodec::Probe(bytes).format;
        image = ImageCodec::Decode(bytes, RowOrder::BottomUp);
    } catch (const Exception&) {
        return false;
    }
    // Set before the copy below because Quantise depends on it. For kinds other than JPEG, RGBA32
    // is kept and any other format becomes ARGB32.
    if (kind == ImageFormat::Jpeg)
        format_ = TextureFormat::RGB24;
    else if (format_ != TextureFormat::RGBA32)
        format_ = TextureFormat::ARGB32;
    SetSize(image.width, image.height);
    pixels_.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const std::uint8_t* p = &image.rgba[i * 4];
        pixels_[i] = Quantise(Color32{p[0], p[1], p[2], p[3]});
    }
    readable_ = true;
    ++applyCount_;
    if (markNonReadable) {
        readable_ = false;
        pixels_.clear();
        pixels_.shrink_to_fit();
    }
    return true;
}

namespace {

// Expects pixels.size() to equal width * height. Rows go out bottom first, the order LoadImage
// decodes in, so an encoded picture loads back the same way up.
Image ToImage(const std::vector<Color32>& pixels, int width, int height) {
    Image image(width, height, RowOrder::BottomUp);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        std::uint8_t* p = &image.rgba[i * 4];
        p[0] = pixels[i].r;
        p[1] = pixels[i].g;
        p[2] = pixels[i].b;
        p[3] = pixels[i].a;
    }
    return image;
}

} // namespace

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    RequireReadable("EncodeToJPG");
    if (Width() == 0 || Height() == 0) throw ArgumentException("EncodeToJPG: texture '" + Name() + "' is empty");
    return ImageCodec::EncodeJpeg(ToImage(pixels_, Width(), Height()), quality);
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    RequireReadable("EncodeToPNG");
    if (Width() == 0 || Height() == 0) throw ArgumentException("EncodeToPNG: texture '" + Name() + "' is empty");
    return ImageCodec::EncodePng(ToImage(pixels_, Width(), Height()));
}

// Coordinates outside the texture are wrapped or clamped by the wrap mode, whereas SetPixel
// ignores them. The empty check has to precede WrapCoordinate, which would divide by zero.
Color Texture2D::GetPixel(int x, int y) const {
    RequireReadable("GetPixel");
    if (Width() == 0 || Height() == 0) return Color{};
    x = WrapCoordinate(x, Width(), WrapMode());
    y = WrapCoordinate(y, Height(), WrapMode());
    return Color::FromColor32(pixels_[Index(x, y)]);
}

// Blends the four texels around the point. Texel centres lie at half steps, hence the - 0.5: at
// width 4, u = 0.5 gives fx = 1.5, an even mix of columns 1 and 2. NaN is turned away up front
// because clamp would let it through to the int conversion.
Color Texture2D::GetPixelBilinear(float u, float v) const {
    RequireReadable("GetPixelBilinear");
    if (Width() == 0 || Height() == 0 || !std::isfinite(u) || !std::isfinite(v)) return Color{};
    float fx = u * static_cast<float>(Width()) - 0.5f;
    float fy = v * static_cast<float>(Height()) - 0.5f;
    // Keep the sample point within int range before flooring; wrapping
    // makes the exact value irrelevant that far out.
    fx = std::clamp(fx, -1.0e6f, 1.0e6f);
    fy = std::clamp(fy, -1.0e6f, 1.0e6f);
    // A plain cast would round towards zero, but u = 0 gives fx = -0.5, which must become column
    // -1 with tx = 0.5. Repeat then blends the last column with the first, and clamping takes
    // column 0 twice.
    int x0 = static_cast<int>(std::floor(fx));
    int y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0);
    float ty = fy - static_cast<float>(y0);
    auto at = [&](int x, int y) { return GetPixel(x, y); };
    Color c00 = at(x0, y0), c10 = at(x0 + 1, y0), c01 = at(x0, y0 + 1), c11 = at(x0 + 1, y0 + 1);
    auto lerp = [](const Color& a, const Color& b, float t) {
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    };
    return lerp(lerp(c00, c10, tx), lerp(c01, c11, tx), ty);
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, Width(), Height()); }

// Returns the block row by row from its lowest row: x 1, y 0, size 2 x 2 in a texture 4 wide reads
// indexes 1, 2, 5 and 6. A block partly outside throws instead of being clipped or wrapped.
std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    RequireReadable("GetPixels");
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > Width() ||
        y + blockHeight > Height())
        throw ArgumentException("GetPixels: block " + std::to_string(x) + "," + std::to_string(y) + " " +
                                std::to_string(blockWidth) + "x" + std::to_string(blockHeight) +
                                " lies outside texture '" + Name() + "'");
    std::vector<Color> out;
    out.reserve(static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight));
    for (int j = 0; j < blockHeight; ++j)
        for (int i = 0; i < blockWidth; ++i) out.push_back(Color::FromColor32(pixels_[Index(x + i, y + j)]));
    return out;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    RequireReadable("GetPixels32");
    return pixels_;
}

void Texture2D::SetPixel(int x, int y, Color color) {
    RequireReadable("SetPixel");
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    pixels_[Index(x, y)] = Quantise(ToBytes(color));
}

void Texture2D::SetPixels(std::span<const Color> colors) { SetPixels(0, 0, Width(), Height(), colors); }

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors) {
    RequireReadable("SetPixels");
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > Width() ||
        y + blockHeight > Height())
        throw ArgumentException("SetPixels: block lies outside texture '" + Name() + "'");
    std::size_t needed = static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight);
    if (colors.size() < needed)
        throw ArgumentException("SetPixels: array size must be at least width*height (" + std::to_string(needed) +
                                "), got " + std::to_string(colors.size()));
    std::size_t k = 0;
    for (int j = 0; j < blockHeight; ++j)
        for (int i = 0; i < blockWidth; ++i) pixels_[Index(x + i, y + j)] = Quantise(ToBytes(colors[k++]));
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    RequireReadable("SetPixels32");
    if (colors.size() < pixels_.size())
        throw ArgumentException("SetPixels32: array size must be at least width*height (" +
                                std::to_string(pixels_.size()) + "), got " + std::to_string(colors.size()));
    for (std::size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = Quantise(colors[i]);
}

// The pixel setters leave applyCount_ alone; it moves here and on a successful LoadImage. Dropping
// the pixels keeps the size, but a second Apply then throws.
void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    RequireReadable("Apply");
    ++applyCount_;
    if (makeNoLongerReadable) {
        readable_ = false;
        pixels_.clear();
        pixels_.shrink_to_fit();
    }
}

// Discards the old picture instead of rescaling it, and makes the texture readable again. A
// negative size returns false with nothing changed. format_ has to be set ahead of the fill, which
// quantises by it.
bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
    if (width < 0 || height < 0) return false;
    format_ = format;
    mipChain_ = mipChain;
    readable_ = true;
    SetSize(width, height);
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Quantise(Color32{}));
    return true;
}

// Copies a block from the active render target, or writes opaque black when there is none. Parts
// outside the target are clipped with a logged error; parts outside this texture are skipped
// silently.
void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool /*recalculateMipMaps*/) {
    RequireReadable("ReadPixels");
    RenderTexture* active = RenderTexture::Active();
    int sx = static_cast<int>(std::floor(source.x));
    int sy = static_cast<int>(std::floor(source.y));
    int w = static_cast<int>(std::floor(source.width));
    int h = static_cast<int>(std::floor(source.height));
    if (w <= 0 || h <= 0) return;
    if (active) {
        int aw = active->Width(), ah = active->Height();
        if (sx < 0 || sy < 0 || sx + w > aw || sy + h > ah) {
            LogError("Trying to read pixel out of bounds");
            int x0 = std::max(sx, 0), y0 = std::max(sy, 0);
            int x1 = std::min(sx + w, aw), y1 = std::min(sy + h, ah);
            // Shifts the destination by as much as was cut at the left and bottom, so the
            // remaining pixels land where they would have anyway. With sx = -2, w = 5 and destX =
            // 0 on a wide enough target, three pixels go to columns 2 to 4.
            destX += x0 - sx;
            destY += y0 - sy;
            sx = x0;
            sy = y0;
            w = x1 - x0;
            h = y1 - y0;
            if (w <= 0 || h <= 0) return;
        }
    }
    for (int j = 0; j < h; ++j) {
        int ty = destY + j;
        if (ty < 0 || ty >= Height()) continue;
        for (int i = 0; i < w; ++i) {
            int tx = destX + i;
            if (tx < 0 || tx >= Width()) continue;
            Color32 c = active ? active->PixelAt(sx + i, sy + j) : Color32{0, 0, 0, 255};
            pixels_[Index(tx, ty)] = Quantise(c);
        }
    }
}

void Texture2D::ReleaseData() {
    pixels_.clear();
    pixels_.shrink_to_fit();
}

// ---------------------------------------------------------------- RenderTexture

namespace {

struct RenderTargets {
    Ref<RenderTexture> active;
    std::vector<Ref<RenderTexture>> pool;
};

RenderTargets& Targets() {
    static RenderTargets* state = new RenderTargets();
    return *state;
}

void CheckDepth(int depth) {
    if (depth != 0 && depth != 16 && depth != 24 && depth != 32)
        throw ArgumentException("RenderTexture: depth must be 0, 16, 24 or 32 bits, not " + std::to_string(depth));
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : depth_(depth), format_(format) {
    CheckSize(width, height, "RenderTexture");
    CheckDepth(depth);
    SetSize(width, height);
}

RenderTexture* RenderTexture::Create(int width, int height, int depth, RenderTextureFormat format) {
    return NewAsset<RenderTexture>(width, height, depth, format);
}

void RenderTexture::SetDepth(int depth) {
    CheckDepth(depth);
    depth_ = depth;
}

// Can be called repeatedly: only the first call after construction or Release() allocates and
// clears, so existing pixels survive. Returns false once the texture is destroyed.
bool RenderTexture::Create() {
    if (IsDestroyed()) return false;
    if (!created_) {
        pixels_.assign(static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height()), Color32{0, 0, 0, 0});
        created_ = true;
    }
    return true;
}

void RenderTexture::Release() {
    created_ = false;
    pixels_.clear();
    pixels_.shrink_to_fit();
}

RenderTexture* RenderTexture::Active() { return Targets().active.Get(); }

// The target is created up front so that ReadPixels finds a buffer in it. Null leaves no target
// active.
void RenderTexture::SetActive(RenderTexture* target) {
    if (target) target->Create();
    Targets().active = Ref<RenderTexture>(target);
}

// Hands out a free pooled target whose size, depth and format match exactly, or adds a new one.
// Each call pairs with ReleaseTemporary, which frees the entry for reuse; without it, repeated
// requests grow the pool.
RenderTexture* RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format) {
    auto& pool = Targets().pool;
    std::erase_if(pool, [](const Ref<RenderTexture>& r) { return !r; });
    for (auto& r : pool) {
        RenderTexture* t = r.Get();
        if (!t->inUse_ && t->Width() == width && t->Height() == height && t->depth_ == depth &&
            t->format_ == format) {
            t->inUse_ = true;
            t->Create();
            // Create() leaves an existing buffer as it is, so the previous user's pixels are wiped
            // here.
            t->Fill(Color32{0, 0, 0, 0});
            return t;
        }
    }
    RenderTexture* t = Create(width, height, depth, format);
    t->SetName("TempBuffer " + std::to_string(pool.size() + 1) + " " + std::to_string(width) + "x" +
               std::to_string(height));
    t->temporary_ = true;
    t->inUse_ = true;
    t->SetDontUnload(true);
    t->Create();
    pool.push_back(Ref<RenderTexture>(t));
    return t;
}

// Marks the target free but keeps it in the pool, pixels included, for a later GetTemporary. It
// also stops being the active target, since the pool may now hand it to another caller.
void RenderTexture::ReleaseTemporary(RenderTexture* target) {
    if (!target || target->IsDestroyed()) return;
    if (!target->temporary_) {
        LogError("RenderTexture.ReleaseTemporary: '" + target->Name() + "' was not made by GetTemporary");
        return;
    }
    target->inUse_ = false;
    if (Active() == target) SetActive(nullptr);
}

Color32 RenderTexture::PixelAt(int x, int y) const {
    if (!created_ || x < 0 || y < 0 || x >= Width() || y >= Height()) return Color32{0, 0, 0, 0};
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) + static_cast<std::size_t>(x)];
}

// Cameras fill and copy whole screens every frame while an image effect is
// on, in unoptimised test builds too: both work in block copies (doubling
// ones for the fill), never a call per pixel.
void RenderTexture::Fill(Color32 color) {
    Create();
    if (pixels_.empty()) return;
    Color32* data = pixels_.data();
    data[0] = color;
    // Each pass copies the part already filled: for 10 pixels, done goes 1, 2, 4, 8, 10. step
    // never exceeds done, so source and destination do not overlap, as memcpy requires.
    for (std::size_t done = 1, size = pixels_.size(); done < size;) {
        const std::size_t step = std::min(done, size - done);
        std::memcpy(data + done, data, step * sizeof(Color32));
        done += step;
    }
}

// Copies the area both textures share, measured from the bottom-left corner; pixels of a larger
// target beyond it keep their values. A source that was not created counts as transparent black.
void RenderTexture::CopyFrom(const RenderTexture& source) {
    if (&source == this) return;
    Create();
    const std::size_t w = static_cast<std::size_t>(std::min(source.Width(), Width()));
    const int h = std::min(source.Height(), Height());
    if (w == 0 || h <= 0) return;
    const auto sourceStride = static_cast<std::size_t>(source.Width());
    const auto stride = static_cast<std::size_t>(Width());
    for (int y = 0; y < h; ++y) {
        Color32* row = pixels_.data() + static_cast<std::size_t>(y) * stride;
        if (source.created_) std::memcpy(row, source.pixels_.data() + static_cast<std::size_t>(y) * sourceStride, w * sizeof(Color32));
        else std::fill_n(row, w, Color32{0, 0, 0, 0});
    }
}

// Creates first, so a write to a target not used before lands on a cleared buffer; positions
// outside are ignored.
void RenderTexture::WritePixel(int x, int y, Color32 color) {
    Create();
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) + static_cast<std::size_t>(x)] = color;
}

void RenderTexture::ReleaseData() { Release(); }

} // namespace pf
