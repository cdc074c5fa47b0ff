/*
 * Turns PNG and JPEG bytes into RGBA pixels and back, with stb doing the codec work. Decoding runs
 * through Probe first, which sniffs the signature and reads the header; only a size within the
 * limits goes on to the full decode, and the rows are flipped last if bottom-up was asked for.
 * Both encoders share one path: check the image, get its rows top-down, then let stb push its
 * output through a callback into the result vector.
 */
#include "platform/lib/Image.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/lib/Exceptions.h"

namespace pf {

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

ImageFormat Sniff(std::span<const std::uint8_t> bytes) {
    // The size test comes first so that the compare cannot read past the end of a shorter span.
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPngSignature, 8) == 0) return ImageFormat::Png;
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return ImageFormat::Jpeg;
    throw InvalidDataException("Image: the data is neither a PNG nor a JPEG image (" + std::to_string(bytes.size()) +
                               " bytes).");
}

// stb takes buffer lengths as int, so a larger size must be refused here rather than narrowed to a
// wrong or negative length.
int LengthForStb(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        throw InvalidDataException("Image: " + std::to_string(bytes.size()) + " bytes is too large to decode.");
    return static_cast<int>(bytes.size());
}

// stb keeps only its latest failure, so call this right after the stb call that failed.
std::string StbReason() {
    const char* reason = stbi_failure_reason();
    return reason ? reason : "unknown failure";
}

const char* FormatName(ImageFormat f) { return f == ImageFormat::Png ? "PNG" : "JPEG"; }

void CheckEncodable(const Image& image) {
    if (image.width <= 0 || image.height <= 0)
        throw ArgumentException("Image: cannot encode an image of " + std::to_string(image.width) + "x" +
                                std::to_string(image.height) + " pixels.");
    const auto expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.rgba.size() != expected)
        throw ArgumentException("Image: pixel buffer holds " + std::to_string(image.rgba.size()) + " bytes, " +
                                std::to_string(expected) + " expected.");
    // Keeps the byte count, and with it the row stride of width * 4, within int. The bound is
    // 536870911 pixels: 23170x23170 (536848900) passes, 23171x23171 (536895241) is refused.
    if (expected / 4 > static_cast<std::size_t>(INT_MAX / 4))
        throw ArgumentException("Image: too large to encode.");
}

// stb may hand over one file in many pieces, so each call appends; context is the encoder's output
// vector.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* p = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}

// Encoders write the top row first.
const std::uint8_t* TopDownPixels(const Image& image, Image& scratch) {
    // The result points into either image or scratch, so both must stay alive and unchanged until
    // encoding ends. Only a bottom-up image pays for a copy.
    if (image.rowOrder == RowOrder::TopDown) return image.rgba.data();
    scratch = image;
    scratch.FlipRows();
    return scratch.rgba.data();
}

} // namespace

Image::Image(int w, int h, RowOrder order) : width(w), height(h), rowOrder(order) {
    if (w < 0 || h < 0)
        throw ArgumentOutOfRangeException("Image: negative size " + std::to_string(w) + "x" + std::to_string(h) + ".");
    rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    // Alpha is the fourth byte of each pixel: offsets 3, 7, 11 and so on.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0xFF;
}

void Image::FlipRows() {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Swaps inwards from both ends. With height 3, rows 0 and 2 trade places and row 1 stays; with
    // height 0, bottom starts at -1 and nothing runs.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(top * stride),
                         rgba.begin() + static_cast<std::ptrdiff_t>((top + 1) * stride),
                         rgba.begin() + static_cast<std::ptrdiff_t>(bottom * stride));
    }
    rowOrder = rowOrder == RowOrder::TopDown ? RowOrder::BottomUp : RowOrder::TopDown;
}

ImageInfo ImageCodec::Probe(std::span<const std::uint8_t> bytes) {
    ImageInfo info;
    info.format = Sniff(bytes);
    int comp = 0;
    if (!stbi_info_from_memory(bytes.data(), LengthForStb(bytes), &info.width, &info.height, &comp))
        throw InvalidDataException(std::string("Image: unreadable ") + FormatName(info.format) +
                                   " header: " + StbReason() + ".");
    return info;
}

Image ImageCodec::Decode(std::span<const std::uint8_t> bytes, RowOrder order, const DecodeLimits& limits) {
    const ImageInfo info = Probe(bytes);
    const auto pixels = static_cast<std::uint64_t>(info.width) * static_cast<std::uint64_t>(info.height);
    // The sides and the area are limited separately: by default 8192x8192 is exactly the 67108864
    // pixels allowed, while 16384x16384 passes both side limits but fails on area.
    if (info.width <= 0 || info.height <= 0 || info.width > limits.maxWidth || info.height > limits.maxHeight ||
        pixels > limits.maxPixels)
        throw InvalidDataException(std::string("Image: ") + FormatName(info.format) + " of " +
                                   std::to_string(info.width) + "x" + std::to_string(info.height) +
                                   " pixels exceeds the decode limits.");

    int w = 0, h = 0, comp = 0;
    // The final 4 makes stb expand every source to RGBA; the unique_ptr frees its buffer even if a
    // later step throws.
    std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(bytes.data(), LengthForStb(bytes), &w, &h, &comp, 4), stbi_image_free);
    if (!data)
        throw InvalidDataException(std::string("Image: corrupt ") + FormatName(info.format) + ": " + StbReason() + ".");
    // The copy below is sized from the header's pixel count, so a smaller decoded image would be
    // read past its end.
    if (w != info.width || h != info.height)
        throw InvalidDataException("Image: decoded size differs from the header.");

    Image image;
    image.width = w;
    image.height = h;
    image.rgba.assign(data.get(), data.get() + pixels * 4);
    // stb's rows arrive top first, matching the default rowOrder, so one flip sets both the data
    // and the flag.
    if (order == RowOrder::BottomUp) image.FlipRows();
    return image;
}

std::vector<std::uint8_t> ImageCodec::EncodeJpeg(const Image& image, int quality) {
    CheckEncodable(image);
    Image scratch;
    const std::uint8_t* pixels = TopDownPixels(image, scratch);
    std::vector<std::uint8_t> out;
    // stb would read a quality of 0 as 90; clamp first so 0 means the lowest.
    quality = std::clamp(quality, 1, 100);
    if (!stbi_write_jpg_to_func(AppendBytes, &out, image.width, image.height, 4, pixels, quality))
        throw InvalidOperationException("Image: JPEG encoding failed.");
    return out;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const Image& image) {
    CheckEncodable(image);
    Image scratch;
    const std::uint8_t* pixels = TopDownPixels(image, scratch);
    std::vector<std::uint8_t> out;
    // The last argument is the row stride in bytes, 400 for a width of 100, as rows have no
    // padding.
    if (!stbi_write_png_to_func(AppendBytes, &out, image.width, image.height, 4, pixels, image.width * 4))
        throw InvalidOperationException("Image: PNG encoding failed.");
    return out;
}

} // namespace pf
