#pragma once
// PNG and JPEG images to and from RGBA32 pixels, over the packaged stb
// libraries.
//
// What to know:
// - Only PNG and JPEG are accepted, recognised by their signatures, as the
//   engine's image loading accepted only those two; other formats stb could
//   read are refused.
// - Pixels are 4 bytes per pixel (R, G, B, A), rows packed without padding.
//   Files store the top row first; the engine's textures keep the bottom row
//   first, so decoding takes the row order wanted and encoding honours the
//   order the image says it has.
// - The size in the file's header is checked against DecodeLimits before any
//   pixel memory is allocated, so a small file claiming a huge image fails
//   fast instead of exhausting memory.
// - Corrupt or truncated files are a pf::InvalidDataException carrying stb's
//   reason (a JPEG cut anywhere, header or scan, fails too).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pf {

enum class RowOrder { TopDown, BottomUp };

enum class ImageFormat { Png, Jpeg };

struct Image {
    int width = 0;
    int height = 0;
    RowOrder rowOrder = RowOrder::TopDown;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes

    Image() = default;
    // Opaque black pixels; throws pf::ArgumentOutOfRangeException for a negative size.
    Image(int width, int height, RowOrder order = RowOrder::TopDown);

    // Byte offset of pixel (x, y) counted in this image's own row order.
    std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    }
    // Reverses the rows in place and toggles rowOrder.
    void FlipRows();
};

struct DecodeLimits {
    int maxWidth = 16384;
    int maxHeight = 16384;
    std::uint64_t maxPixels = 64ull * 1024 * 1024; // 256 MB of RGBA
};

struct ImageInfo {
    ImageFormat format = ImageFormat::Png;
    int width = 0;
    int height = 0;
};

class ImageCodec {
public:
    // Format and size from the header alone; pf::InvalidDataException when the
    // bytes are not a readable PNG or JPEG header.
    static ImageInfo Probe(std::span<const std::uint8_t> bytes);

    // Throws pf::InvalidDataException for corrupt data or a size over the limits.
    static Image Decode(std::span<const std::uint8_t> bytes, RowOrder order = RowOrder::TopDown,
                        const DecodeLimits& limits = {});

    // quality is clamped to 1..100; 75 is what the engine used when none was given.
    // Alpha is dropped. Throws pf::ArgumentException for an empty or inconsistent image.
    static std::vector<std::uint8_t> EncodeJpeg(const Image& image, int quality = 75);
    static std::vector<std::uint8_t> EncodePng(const Image& image);
};

} // namespace pf
