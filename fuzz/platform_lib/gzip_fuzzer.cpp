// gzip bytes inflated whole and fed in pieces whose size the first byte
// chooses: the two must agree (the same text, or both refused), and neither
// may pass its output limit.
#include "platform/lib/Exceptions.h"
#include "platform/lib/Gzip.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace {

// Low, so that inputs near the limit inflate quickly; the edge is the same at any size.
constexpr std::uint64_t kLimit = 256u << 10;

std::optional<std::string> Pieces(std::span<const std::uint8_t> body, std::size_t piece) {
    pf::GzipInflater inflater;
    inflater.SetOutputLimit(kLimit);
    std::string out;
    try {
        for (std::size_t at = 0; at < body.size(); at += piece) {
            auto part = body.subspan(at, std::min(piece, body.size() - at));
            while (!part.empty()) {
                const auto step = inflater.Feed(part, out);
                if (step.consumed == 0) __builtin_trap(); // the caller would spin
                part = part.subspan(step.consumed);
            }
        }
        inflater.Finish();
    } catch (const pf::InvalidDataException&) {
        if (out.size() > kLimit) __builtin_trap();
        return std::nullopt;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pf::Gzip::MaxDecompressedBytes = kLimit;
    if (size == 0) return 0;
    const std::size_t piece = 1 + data[0] % 32 * 17;
    const std::span<const std::uint8_t> body(data + 1, size - 1);
    std::optional<std::string> whole;
    try {
        whole = pf::Gzip::Decompress(body);
    } catch (const pf::InvalidDataException&) {
    }
    if (Pieces(body, piece) != whole) __builtin_trap();
    return 0;
}
