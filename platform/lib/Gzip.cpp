/*
 * Inflates and deflates gzip data through zlib in 16 KiB output pieces. GzipInflater keeps one
 * zlib stream across Feed calls, with counters that tell whole members from a cut-off one; Finish
 * reads those counters once the input is over. Decompress drives that same inflater over a
 * complete buffer, while Compress runs its own short-lived stream and writes a single member.
 */
#include "platform/lib/Gzip.h"

#include "platform/lib/Exceptions.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <new>

namespace pf {
namespace {

constexpr std::size_t kOutChunk = 16384;

std::span<const std::uint8_t> AsBytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// zlib's short messages, said in the format's own terms.
std::string Explain(const char* msg, int ret) {
    if (!msg) return "inflate error " + std::to_string(ret);
    // The texts are compared exactly, so wording not listed here falls to the general last line,
    // with zlib's own message still in the brackets.
    const std::string m = msg;
    if (m == "incorrect header check") return "bad magic, not a gzip member (" + m + ")";
    if (m == "unknown compression method") return "compression method is not deflate (" + m + ")";
    if (m == "unknown header flags set") return "reserved header flag bits set (" + m + ")";
    if (m == "header crc mismatch") return "header CRC-16 mismatch (" + m + ")";
    if (m == "incorrect data check") return "CRC-32 of the data does not match the trailer (" + m + ")";
    if (m == "incorrect length check") return "ISIZE does not match the data length (" + m + ")";
    return "corrupt deflate data (" + m + ")";
}

} // namespace

// Lives on the heap because zlib's internal state points back to its z_stream: the struct must
// stay at one address from inflateInit2 to inflateEnd.
struct GzipInflater::Impl {
    z_stream z{};
    bool memberEnded = false;
    bool inMember = false; // header bytes of a member have been taken
    std::uint64_t members = 0;

    Impl() {
        // 16 + 15: gzip wrapper only, 32 KiB window; zlib then checks CRC-32 and ISIZE itself.
        if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) throw std::bad_alloc();
    }
    ~Impl() { inflateEnd(&z); }
};

GzipInflater::GzipInflater() : impl_(std::make_unique<Impl>()) {}
GzipInflater::~GzipInflater() = default;

void GzipInflater::Reset() {
    inflateReset(&impl_->z);
    impl_->memberEnded = false;
    impl_->inMember = false;
    impl_->members = 0;
    totalIn_ = totalOut_ = 0;
}

// Needs at least one finished member, so a fresh or just reset inflater answers false.
bool GzipInflater::AtMemberEnd() const { return impl_->members > 0 && !impl_->inMember; }

void GzipInflater::Finish() const {
    if (AtMemberEnd()) return;
    if (totalIn_ == 0) throw InvalidDataException("gzip stream is empty: no member header");
    // Counts the unfinished member: after two whole members and part of a third, the message says
    // member 3.
    throw InvalidDataException("gzip stream is truncated: member " + std::to_string(impl_->members + 1) +
                               " incomplete after " + std::to_string(totalIn_) + " input bytes");
}

GzipInflater::Step GzipInflater::Feed(std::string_view input, std::string& out) { return Feed(AsBytes(input), out); }

GzipInflater::Step GzipInflater::Feed(std::span<const std::uint8_t> input, std::string& out) {
    Impl& s = *impl_;
    Step step;
    // Returns before the stream is touched, so an empty Feed after a member's end leaves
    // AtMemberEnd true.
    if (input.empty()) {
        step.memberEnded = false;
        return step;
    }
    // The reset for a following member waits until its first bytes arrive. The counters stay,
    // since they span all members.
    if (s.memberEnded) {
        inflateReset(&s.z);
        s.memberEnded = false;
    }
    std::size_t offset = 0;
    char buf[kOutChunk];
    while (offset < input.size()) {
        // zlib counts input in a uInt, so a larger buffer is handed over in pieces.
        const std::size_t piece = std::min<std::size_t>(input.size() - offset, std::numeric_limits<uInt>::max());
        s.z.next_in = const_cast<Bytef*>(input.data() + offset);
        s.z.avail_in = static_cast<uInt>(piece);
        s.inMember = true;
        int ret = Z_OK;
        do {
            s.z.next_out = reinterpret_cast<Bytef*>(buf);
            s.z.avail_out = sizeof buf;
            ret = inflate(&s.z, Z_NO_FLUSH);
            const std::size_t produced = sizeof buf - s.z.avail_out;
            // Checked before the append, so out and totalOut_ stay within the limit. Output of
            // exactly the limit passes.
            if (outputLimit_ != 0 && totalOut_ + produced > outputLimit_)
                throw InvalidDataException("gzip data inflates to more than the limit of " +
                                           std::to_string(outputLimit_) + " bytes (member " +
                                           std::to_string(s.members + 1) + ")");
            out.append(buf, produced);
            totalOut_ += produced;
            if (ret == Z_STREAM_END) break;
            // Not a failure: when the output exactly filled buf, the loop asks once more, and zlib
            // answers this if it has neither input nor pending output left.
            if (ret == Z_BUF_ERROR) break; // needs more input
            if (ret == Z_MEM_ERROR) throw std::bad_alloc();
            if (ret != Z_OK) {
                // Position over all Feeds: with 8192 bytes taken earlier and 192 of this piece
                // used, it gives 8384.
                const std::uint64_t at = totalIn_ + offset + (piece - s.z.avail_in);
                throw InvalidDataException(std::string("gzip data is invalid in member ") +
                                           std::to_string(s.members + 1) + " near input byte " + std::to_string(at) +
                                           ": " + Explain(s.z.msg, ret));
            }
        } while (s.z.avail_in > 0 || s.z.avail_out == 0);
        // Counts what zlib really took, so bytes after a member's trailer stay with the caller.
        offset += piece - s.z.avail_in;
        if (ret == Z_STREAM_END) {
            s.memberEnded = true;
            s.inMember = false;
            ++s.members;
            step.memberEnded = true;
            break;
        }
    }
    step.consumed = offset;
    totalIn_ += offset;
    return step;
}

std::string Gzip::Decompress(std::string_view data) { return Decompress(AsBytes(data)); }

std::string Gzip::Decompress(std::span<const std::uint8_t> data) {
    GzipInflater inflater;
    inflater.SetOutputLimit(MaxDecompressedBytes);
    std::string out;
    // Each round takes the whole rest, ends a member or throws, so the loop cannot stall.
    while (!data.empty()) {
        auto step = inflater.Feed(data, out);
        data = data.subspan(step.consumed);
    }
    inflater.Finish();
    return out;
}

std::vector<std::uint8_t> Gzip::Compress(std::string_view data, int level) { return Compress(AsBytes(data), level); }

std::vector<std::uint8_t> Gzip::Compress(std::span<const std::uint8_t> data, int level) {
    // Must precede deflateInit2, whose refusal of a bad level would otherwise surface as bad_alloc
    // on the check below.
    if (level < -1 || level > 9) throw ArgumentOutOfRangeException("gzip level must be -1..9, got " + std::to_string(level));
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
    std::vector<std::uint8_t> out;
    std::uint8_t buf[kOutChunk];
    std::size_t offset = 0;
    int ret = Z_OK;
    // Runs at least once, so empty input still yields a complete gzip member.
    do {
        const std::size_t piece = std::min<std::size_t>(data.size() - offset, std::numeric_limits<uInt>::max());
        z.next_in = const_cast<Bytef*>(data.data() + offset);
        z.avail_in = static_cast<uInt>(piece);
        offset += piece;
        // Z_FINISH goes with the last piece only; sent earlier, it would close the member before
        // the remaining data.
        const int flush = offset == data.size() ? Z_FINISH : Z_NO_FLUSH;
        // A full buffer may mean more output is waiting, so deflate is called again until it
        // leaves room.
        do {
            z.next_out = buf;
            z.avail_out = sizeof buf;
            ret = deflate(&z, flush);
            out.insert(out.end(), buf, buf + (sizeof buf - z.avail_out));
        } while (z.avail_out == 0);
    } while (offset < data.size());
    deflateEnd(&z);
    if (ret != Z_STREAM_END) throw InvalidOperationException("gzip compression did not finish");
    return out;
}

bool Gzip::HasMagic(std::span<const std::uint8_t> data) { return data.size() >= 2 && data[0] == 0x1F && data[1] == 0x8B; }
bool Gzip::HasMagic(std::string_view data) { return HasMagic(AsBytes(data)); }

} // namespace pf
