/*
 * Reads zip archives in two ways that are held to the same layout and refuse the same oddities.
 * ZipStreamReader takes bytes in pieces of any size: Feed buffers them and runs a state machine
 * that parses each local header, hands the data to the handler, checks it and stops at the first
 * directory record; Finish then tells a whole stream from a truncated one. ZipArchive lists a
 * file's directory through minizip, proves in its constructor that the entries lie end to end, and
 * then gives whole entries by name. Both inflate through InflateAvailable and share the name and
 * zip64 helpers.
 */
#include "platform/lib/Zip.h"

#include "platform/lib/Crc32.h"
#include "platform/lib/Exceptions.h"

#include <minizip/unzip.h>
#include <zlib.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <new>
#include <unordered_set>

namespace pf {
namespace {

// Signatures are written as Le32 reads them, so 0x04034b50 stands in the file as the bytes 50 4B
// 03 04.
constexpr std::uint32_t kLocalSig = 0x04034b50;
constexpr std::uint32_t kCentralSig = 0x02014b50;
constexpr std::uint32_t kEndSig = 0x06054b50;
constexpr std::uint32_t kZip64EndSig = 0x06064b50;
constexpr std::uint32_t kDescriptorSig = 0x08074b50;
// The fixed part of a local header; the name and then the extra field follow it, with their
// lengths at offsets 26 and 28.
constexpr std::size_t kLocalHeaderSize = 30;
// Size of one output piece, and of one input block in ZipArchive::Read. It bounds how far
// inflation can run past a limit before the receiver's size check sees it.
constexpr std::size_t kOutChunk = 16384;

// Inflates what z holds of input, a chunk at a time, handing each chunk of
// output to `deliver`, until inflate stops. Returns inflate's last result; a
// result that is an error is returned before anything more is delivered, so
// the caller names the fault with what z still holds.
template <class Deliver>
int InflateAvailable(z_stream& z, Deliver&& deliver) {
    std::uint8_t out[kOutChunk];
    int ret;
    do {
        z.next_out = out;
        z.avail_out = sizeof out;
        ret = inflate(&z, Z_NO_FLUSH);
        // Raised apart from the other results so that a shortage of memory is not reported as a
        // damaged archive.
        if (ret == Z_MEM_ERROR) throw std::bad_alloc();
        // Z_BUF_ERROR means only that inflate could make no progress with what it has, so it
        // counts as a pause for more input. What is left, Z_NEED_DICT included, is an error for
        // both callers.
        if (ret != Z_OK && ret != Z_STREAM_END && ret != Z_BUF_ERROR) return ret;
        // The loop goes on after the input is used up if the output chunk came back full, since
        // inflate may still hold output. If it holds none, the extra round gives Z_BUF_ERROR and
        // delivers zero bytes, so receivers must accept n == 0.
        deliver(out, sizeof out - z.avail_out);
    } while (ret == Z_OK && (z.avail_in > 0 || z.avail_out == 0));
    return ret;
}

std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
// Each byte is widened before its shift: as an int, a top byte of 0x80 or more shifted by 24 would
// reach the sign bit.
std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint64_t Le64(const std::uint8_t* p) { return Le32(p) | static_cast<std::uint64_t>(Le32(p + 4)) << 32; }

constexpr char kHexDigits[] = "0123456789abcdef";

// Without the cast, a signed char would make every UTF-8 byte from 0x80 up negative, and so a
// control byte.
bool IsControlByte(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// Names go into lines as they stand, less their control bytes, which are shown
// as \xNN so that a line never carries a NUL or a terminal sequence.
std::string Quoted(const std::string& name) {
    std::string s = "'";
    for (char c : name) {
        if (IsControlByte(c)) {
            const auto b = static_cast<unsigned char>(c);
            s += "\\x";
            s += kHexDigits[b >> 4];
            s += kHexDigits[b & 0xF];
        } else {
            s += c;
        }
    }
    return s + "'";
}

// Gives eight digits whatever the value, leading zeros kept: 0x4b50 becomes "0x00004b50".
std::string HexOf(std::uint32_t v) {
    std::string s = "0x";
    for (int shift = 28; shift >= 0; shift -= 4) s += kHexDigits[(v >> shift) & 0xF];
    return s;
}

// A NUL ends the name for every C string API (minizip's lookup by name among
// them), so "a.txt\0evil" would be found as "a.txt"; no real archive names an
// entry with a control byte.
void CheckEntryName(const std::string& name, const std::string& where) {
    if (std::any_of(name.begin(), name.end(), IsControlByte))
        throw InvalidDataException("zip entry " + Quoted(name) + " has a control byte in its name" + where);
}

// Any of the three may follow the last entry. Both readers use this test, so they agree on where
// the entries stop.
bool IsEndOfEntries(std::uint32_t sig) { return sig == kCentralSig || sig == kEndSig || sig == kZip64EndSig; }

// A local header's 64-bit sizes: where a 32-bit field is 0xFFFFFFFF the
// zip64 extra field holds the size. Returns whether that field is present,
// which also says how wide the sizes after the data are.
bool ReadLocalZip64(const std::uint8_t* p, std::size_t len, ZipEntryInfo& e) {
    bool zip64 = false;
    // All ones in a 32-bit field marks its size as moved to the extra field. A size that is not so
    // marked is kept as the header gave it and takes no room in the zip64 field as read here.
    const bool needU = e.uncompressedSize == 0xFFFFFFFFu, needC = e.compressedSize == 0xFFFFFFFFu;
    bool gotU = !needU, gotC = !needC;
    while (len >= 4) {
        const std::uint16_t id = Le16(p), size = Le16(p + 2);
        // The subtraction cannot wrap, because the loop condition guarantees the four bytes of id
        // and size.
        if (size > len - 4) break; // a malformed tail carries nothing we need
        if (id == 0x0001) {
            zip64 = true;
            const std::uint8_t* f = p + 4;
            std::size_t left = size;
            // The uncompressed size comes first. With both marked, a 16-byte field gives it from
            // bytes 0 to 7 and the compressed size from 8 to 15; with only the compressed size
            // marked, that one is read from byte 0.
            if (needU && left >= 8) { e.uncompressedSize = Le64(f); f += 8; left -= 8; gotU = true; }
            if (needC && left >= 8) { e.compressedSize = Le64(f); gotC = true; }
        }
        p += 4 + size;
        len -= 4 + size;
    }
    // Keeping 0xFFFFFFFF as a real length would misplace the end of the entry, so a marked size
    // that was not found is an error.
    if (!gotU || !gotC)
        throw InvalidDataException("zip entry " + Quoted(e.name) + " has 64-bit sizes without their extra field");
    return zip64;
}

} // namespace

// The parser behind ZipStreamReader. An entry goes from Header to Stored or Deflate, through
// Descriptor if its sizes follow the data, and back to Header. Done is entered at the first
// directory record, Failed by Feed when anything throws; neither is left again.
struct ZipStreamReader::Impl {
    enum class State { Header, Stored, Deflate, Descriptor, Done, Failed };

    Handler handler;
    State state = State::Header;
    std::vector<std::uint8_t> buf; // bytes not yet parsed start at buf[pos]
    std::size_t pos = 0;
    // All bytes passed to Feed, those dropped after Done included.
    std::uint64_t fed = 0;
    std::uint64_t bufBase = 0; // stream offset of buf[0]
    // Counts entries that ended and passed their checks, not those merely begun.
    std::size_t entries = 0;
    std::unordered_set<std::string> names; // of the entries seen, each once

    ZipEntryInfo cur;
    // Whether the local header had a zip64 field, kept because ParseDescriptor needs it to know
    // how wide the sizes are.
    bool zip64 = false;
    std::uint64_t remaining = 0; // compressed bytes left when the size is known
    std::uint64_t taken = 0;     // compressed bytes of the entry so far
    std::uint64_t produced = 0;
    std::uint32_t crc = 0;

    // One inflate stream serves all deflate entries in turn; zReady says whether it was set up and
    // so must be released.
    z_stream z{};
    bool zReady = false;

    ~Impl() {
        if (zReady) inflateEnd(&z);
    }

    std::size_t Avail() const { return buf.size() - pos; }
    const std::uint8_t* At() const { return buf.data() + pos; }
    std::uint64_t Offset() const { return bufBase + pos; }

    // Runs one step of the current state at a time until a step can do nothing with the bytes at
    // hand. Steps that lack input return without moving pos, so the same step starts over at the
    // next Feed.
    void Process() {
        for (;;) {
            const std::size_t before = pos;
            const State s = state;
            switch (state) {
            case State::Header: ParseHeader(); break;
            case State::Stored: CopyStored(); break;
            case State::Deflate: Inflate(); break;
            case State::Descriptor: ParseDescriptor(); break;
            case State::Done:
            case State::Failed: return;
            }
            // Both conditions are needed: a stored entry of zero bytes leaves pos where it was but
            // changes the state, and the loop must go on to the next header.
            if (pos == before && state == s) return; // needs more input
        }
    }

    void ParseHeader() {
        if (Avail() < 4) return;
        const std::uint32_t sig = Le32(At());
        if (IsEndOfEntries(sig)) {
            state = State::Done;
            // The directory is not parsed, so the rest is dropped. pos must go back to 0 with it,
            // because Feed afterwards erases the first pos bytes of the buffer.
            buf.clear();
            pos = 0;
            return;
        }
        if (sig != kLocalSig)
            throw InvalidDataException("zip stream has no local file header at offset " + std::to_string(Offset()) +
                                       " (found " + HexOf(sig) + ")");
        if (Avail() < kLocalHeaderSize) return;
        const std::uint8_t* h = At();
        const std::size_t nameLen = Le16(h + 26), extraLen = Le16(h + 28);
        // Nothing is kept from a partial header; it is read again from its start once more bytes
        // arrive. The most that can be waited for is 30 + 65535 + 65535 = 131100 bytes.
        if (Avail() < kLocalHeaderSize + nameLen + extraLen) return;

        cur = ZipEntryInfo{};
        cur.flags = Le16(h + 6);
        cur.method = Le16(h + 8);
        cur.crc32 = Le32(h + 14);
        cur.compressedSize = Le32(h + 18);
        cur.uncompressedSize = Le32(h + 22);
        cur.name.assign(reinterpret_cast<const char*>(h + kLocalHeaderSize), nameLen);
        cur.isDirectory = !cur.name.empty() && cur.name.back() == '/';
        cur.hasDataDescriptor = (cur.flags & 0x0008) != 0;
        // Taken before pos moves past the header, so that the messages below name where the entry
        // starts.
        const std::uint64_t entryOffset = Offset();
        CheckEntryName(cur.name, " at offset " + std::to_string(entryOffset));
        zip64 = ReadLocalZip64(h + kLocalHeaderSize + nameLen, extraLen, cur);
        pos += kLocalHeaderSize + nameLen + extraLen;

        // A second entry of a name would overwrite what the first gave.
        if (!names.insert(cur.name).second)
            throw InvalidDataException("zip stream has a second entry named " + Quoted(cur.name) + " at offset " +
                                       std::to_string(entryOffset));
        // Bit 0 of the flags marks encrypted data.
        if (cur.flags & 0x0001) throw NotSupportedException("zip entry " + Quoted(cur.name) + " is encrypted");
        if (!IsMethodSupported(cur.method))
            throw NotSupportedException("Not supported compression method " + std::to_string(cur.method) +
                                        " in zip entry " + Quoted(cur.name));
        // Stored data has no end mark of its own. A directory is let through because it is taken
        // to hold no data: remaining is 0, CopyStored ends at once and the descriptor follows.
        if (cur.method == 0 && cur.hasDataDescriptor && !cur.isDirectory)
            throw NotSupportedException("zip entry " + Quoted(cur.name) +
                                        " is stored with its size after the data, which a stream cannot delimit");
        if (cur.method == 0 && !cur.hasDataDescriptor && cur.compressedSize != cur.uncompressedSize)
            throw InvalidDataException("stored zip entry " + Quoted(cur.name) + " at offset " +
                                       std::to_string(entryOffset) + " has differing sizes");

        // With a data descriptor the size is not known yet, and Deliver applies the limit to the
        // running count instead.
        if (!cur.hasDataDescriptor && cur.uncompressedSize > MaxEntryBytes)
            throw InvalidDataException("zip entry " + Quoted(cur.name) + " at offset " + std::to_string(entryOffset) +
                                       " declares " + std::to_string(cur.uncompressedSize) +
                                       " bytes, more than the limit of " + std::to_string(MaxEntryBytes));

        taken = produced = 0;
        crc = 0;
        // Left at 0 when the size comes later: Inflate then ignores it and goes by the end mark in
        // the deflate data.
        remaining = cur.hasDataDescriptor ? 0 : cur.compressedSize;
        // Called after all header checks and before any data, so a handler is not told of an entry
        // refused above. With a data descriptor, the CRC and sizes in cur are still only what the
        // header held.
        if (handler.onEntry) handler.onEntry(cur);
        if (cur.method == 0) {
            state = State::Stored;
        } else {
            if (!zReady) {
                // Negative window bits select raw deflate, the form zip uses, with no zlib header
                // or checksum around it.
                if (inflateInit2(&z, -MAX_WBITS) != Z_OK) throw std::bad_alloc();
                zReady = true;
            } else {
                // Clears the state left by the entry before but keeps the memory already
                // allocated.
                inflateReset(&z);
            }
            state = State::Deflate;
        }
    }

    // Checked before the handler sees the piece and before more is inflated,
    // so an entry that inflates past its size stops within one output chunk.
    void Deliver(const std::uint8_t* data, std::size_t n) {
        // Keeps empty pieces, which InflateAvailable can produce, from the handler.
        if (n == 0) return;
        if (cur.hasDataDescriptor ? produced + n > MaxEntryBytes : produced + n > cur.uncompressedSize)
            throw InvalidDataException(
                "zip entry " + Quoted(cur.name) + " inflates to more than " +
                (cur.hasDataDescriptor ? "the limit of " + std::to_string(MaxEntryBytes) + " bytes"
                                       : "the " + std::to_string(cur.uncompressedSize) + " bytes its header declares"));
        std::span<const std::uint8_t> piece(data, n);
        crc = Crc32::Update(crc, piece);
        produced += n;
        // The piece points into the input buffer or into InflateAvailable's local array, so it is
        // valid only during this call; a handler that needs it later must copy it.
        if (handler.onData) handler.onData(cur, piece);
    }

    void CopyStored() {
        // The smaller value is found in 64 bits and only then narrowed, so a large remaining is
        // not cut where size_t is 32 bits wide.
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(Avail(), remaining));
        Deliver(At(), n);
        pos += n;
        taken += n;
        remaining -= n;
        // A 10-byte entry that arrives as 4 and then 6 bytes takes remaining from 10 to 6 to 0 and
        // ends in the second call. An empty entry ends in the first, without waiting for input.
        if (remaining == 0) EndData();
    }

    void Inflate() {
        // Reached only by an entry whose header gives a compressed size of 0, since the check at
        // the end throws as soon as a later count runs out. No deflate stream is that short, so it
        // fails without waiting for input.
        if (!cur.hasDataDescriptor && remaining == 0)
            throw InvalidDataException("deflate data of zip entry " + Quoted(cur.name) +
                                       " does not end within its compressed size");
        std::size_t limit = Avail();
        if (limit == 0) return; // needs more input
        // Keeps inflate out of the next entry's header when the size is known. Otherwise inflate
        // stops by itself at the end of the deflate data and leaves what follows unread.
        if (!cur.hasDataDescriptor) limit = static_cast<std::size_t>(std::min<std::uint64_t>(limit, remaining));
        // zlib counts input in uInt, which may be narrower than size_t; whatever is cut off here
        // is taken in the next round of Process.
        limit = std::min<std::size_t>(limit, std::numeric_limits<uInt>::max());
        z.next_in = const_cast<Bytef*>(At());
        z.avail_in = static_cast<uInt>(limit);
        const int ret = InflateAvailable(z, [this](const std::uint8_t* out, std::size_t n) { Deliver(out, n); });
        if (ret != Z_OK && ret != Z_STREAM_END && ret != Z_BUF_ERROR)
            throw InvalidDataException("deflate data of zip entry " + Quoted(cur.name) + " is corrupt near offset " +
                                       std::to_string(Offset() + (limit - z.avail_in)) + ": " +
                                       (z.msg ? z.msg : "inflate error " + std::to_string(ret)));
        // Only what inflate used is passed over. After the end of the deflate data, the unread
        // bytes belong to the descriptor or to the next header.
        const std::size_t used = limit - z.avail_in;
        pos += used;
        taken += used;
        if (!cur.hasDataDescriptor) remaining -= used;
        if (ret == Z_STREAM_END) {
            if (!cur.hasDataDescriptor && remaining != 0)
                throw InvalidDataException("deflate data of zip entry " + Quoted(cur.name) + " ends " +
                                           std::to_string(remaining) + " bytes before its compressed size");
            EndData();
        } else if (!cur.hasDataDescriptor && remaining == 0) {
            throw InvalidDataException("deflate data of zip entry " + Quoted(cur.name) +
                                       " does not end within its compressed size");
        }
    }

    void EndData() {
        if (cur.hasDataDescriptor) {
            state = State::Descriptor;
            return;
        }
        // The sizes of the local header are complete here, zip64 ones included, so they are
        // compared in all 64 bits.
        Verify(cur.crc32, cur.compressedSize, cur.uncompressedSize, true);
        EndEntry();
    }

    void ParseDescriptor() {
        if (Avail() < 4) return;
        // The signature before a descriptor is optional. The whole is therefore 12 or 16 bytes
        // with 32-bit sizes and 20 or 24 with 64-bit ones, and nothing is taken until all of it is
        // there.
        const bool sig = Le32(At()) == kDescriptorSig;
        const std::size_t sizes = zip64 ? 16 : 8;
        const std::size_t need = (sig ? 4 : 0) + 4 + sizes;
        if (Avail() < need) return;
        const std::uint8_t* p = At() + (sig ? 4 : 0);
        // The descriptor's values replace those of the header, so onEntryEnd gets the real CRC and
        // sizes.
        cur.crc32 = Le32(p);
        cur.compressedSize = zip64 ? Le64(p + 4) : Le32(p + 4);
        cur.uncompressedSize = zip64 ? Le64(p + 12) : Le32(p + 8);
        pos += need;
        Verify(cur.crc32, cur.compressedSize, cur.uncompressedSize, zip64);
        EndEntry();
    }

    void Verify(std::uint32_t wantCrc, std::uint64_t wantC, std::uint64_t wantU, bool full) {
        // A 32-bit descriptor holds only the low half of a size: a count of 4294967301 masks to 5
        // and matches a field of 5. With full set the mask changes nothing.
        const std::uint64_t mask = full ? ~0ull : 0xFFFFFFFFull;
        if (crc != wantCrc)
            throw InvalidDataException("CRC-32 mismatch in zip entry " + Quoted(cur.name) + ": stored " +
                                       HexOf(wantCrc) + ", data " + HexOf(crc));
        if ((produced & mask) != wantU)
            throw InvalidDataException("zip entry " + Quoted(cur.name) + " inflated to " + std::to_string(produced) +
                                       " bytes, its header says " + std::to_string(wantU));
        if ((taken & mask) != wantC)
            throw InvalidDataException("zip entry " + Quoted(cur.name) + " took " + std::to_string(taken) +
                                       " compressed bytes, its header says " + std::to_string(wantC));
    }

    // Reached only after Verify, so onEntryEnd is the sign that the pieces given to onData were
    // whole and correct. A handler must treat them as provisional until then, because a bad CRC
    // shows only after they were delivered.
    void EndEntry() {
        if (!cur.hasDataDescriptor) cur.compressedSize = taken;
        ++entries;
        state = State::Header;
        if (handler.onEntryEnd) handler.onEntryEnd(cur);
    }
};

ZipStreamReader::ZipStreamReader(Handler handler) : impl_(std::make_unique<Impl>()) {
    impl_->handler = std::move(handler);
}
// Defined here, where Impl is complete, as unique_ptr needs for deleting it.
ZipStreamReader::~ZipStreamReader() = default;

void ZipStreamReader::Feed(std::string_view bytes) {
    Feed(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

void ZipStreamReader::Feed(std::span<const std::uint8_t> bytes) {
    Impl& s = *impl_;
    if (s.state == Impl::State::Failed) throw InvalidOperationException("zip stream reader failed earlier");
    // Counted before the test for Done, so the total covers the directory bytes that are then
    // ignored.
    s.fed += bytes.size();
    if (s.state == Impl::State::Done) return;
    try {
        s.buf.insert(s.buf.end(), bytes.begin(), bytes.end());
        s.Process();
        // Parsed bytes are dropped once per call, after Process, so pointers into the buffer stay
        // valid while it runs. bufBase grows by the same amount, which keeps Offset unchanged: 0 +
        // 130 becomes 130 + 0.
        s.buf.erase(s.buf.begin(), s.buf.begin() + static_cast<std::ptrdiff_t>(s.pos));
        s.bufBase += s.pos;
        s.pos = 0;
    } catch (...) {
        // An exception, one thrown by the handler included, can leave an entry half taken, so the
        // reader cannot go on and later calls are refused.
        s.state = Impl::State::Failed;
        throw;
    }
}

// To be called after the last Feed. It changes nothing and only judges the state: Done is the one
// good end, and it means a directory record was reached, not that the directory was read.
void ZipStreamReader::Finish() const {
    const Impl& s = *impl_;
    switch (s.state) {
    case Impl::State::Done: return;
    case Impl::State::Failed: throw InvalidOperationException("zip stream reader failed earlier");
    // Between entries, or inside a header that has not fully arrived.
    case Impl::State::Header:
        if (s.fed == 0) throw InvalidDataException("zip stream is empty");
        throw InvalidDataException("zip stream ended after " + std::to_string(s.fed) +
                                   " bytes before its central directory");
    // Stored, Deflate or Descriptor: cur is the entry that was cut off.
    default:
        throw InvalidDataException("zip stream is truncated in entry " + Quoted(s.cur.name) + " after " +
                                   std::to_string(s.fed) + " bytes");
    }
}

bool ZipStreamReader::Done() const { return impl_->state == Impl::State::Done; }
// Counts what was handed in, which includes bytes still waiting in the buffer.
std::uint64_t ZipStreamReader::BytesConsumed() const { return impl_->fed; }
std::size_t ZipStreamReader::EntriesSeen() const { return impl_->entries; }

// ---- ZipArchive ----------------------------------------------------------

struct ZipArchive::Impl {
    std::string path;
    // Owned, and closed by the destructor. It holds a single current position that CheckLayout and
    // Read both move, so reads on one archive must not overlap.
    unzFile uf = nullptr;
    std::vector<ZipEntryInfo> entries;
    // Runs parallel to entries: index i in both means the same entry.
    std::vector<unz64_file_pos> positions; // of each entry's directory record
    // Also runs when the ZipArchive constructor throws, because impl_ is complete by then, so a
    // refused file does not stay open.
    ~Impl() {
        if (uf) unzClose(uf);
    }

    // Only builds the exception; the caller throws it.
    InvalidDataException Refused(const ZipEntryInfo& e, const std::string& what) const {
        return InvalidDataException("zip entry " + Quoted(e.name) + " " + what + ": " + path);
    }

    // Holds the archive to the layout the stream reader sees: the entries lie
    // end to end from the file's first byte in the directory's order, each
    // local header repeats its directory entry, and the directory follows the
    // last. So no entry hides from either reader, no two directory entries
    // share one local header, and both readers give the same entries.
    void CheckLayout() {
        // A descriptor of its own reads raw bytes at any offset without disturbing minizip's place
        // in the file.
        struct Fd {
            int fd;
            ~Fd() {
                if (fd >= 0) ::close(fd);
            }
        } file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
        if (file.fd < 0) throw InvalidDataException("zip file cannot be read: " + path);
        const std::uint64_t fileSize = std::filesystem::file_size(path);
        auto readAt = [&](std::uint64_t at, std::uint8_t* to, std::size_t n) {
            // Written as a subtraction because at + n could overflow. A read of zero bytes at the
            // very end succeeds.
            if (at > fileSize || n > fileSize - at) return false;
            std::size_t got = 0;
            while (got < n) {
                const ssize_t r = ::pread(file.fd, to + got, n - got, static_cast<off_t>(at + got));
                // pread may give fewer bytes than asked, hence the loop; an error or an early end
                // of file makes the whole read fail.
                if (r <= 0) return false;
                got += static_cast<std::size_t>(r);
            }
            return true;
        };
        std::uint64_t at = 0; // where the next local header must start
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const ZipEntryInfo& e = entries[i];
            std::uint8_t h[kLocalHeaderSize];
            // Since at starts at 0, data placed before the first entry is refused here too.
            if (!readAt(at, h, sizeof h) || Le32(h) != kLocalSig)
                throw Refused(e, "has no local header at offset " + std::to_string(at) +
                                     ", where the entry before it ends");
            ZipEntryInfo local;
            local.flags = Le16(h + 6);
            local.method = Le16(h + 8);
            local.crc32 = Le32(h + 14);
            local.compressedSize = Le32(h + 18);
            local.uncompressedSize = Le32(h + 22);
            const std::size_t nameLen = Le16(h + 26), extraLen = Le16(h + 28);
            // Name and extra field are adjacent, so one read fetches both.
            std::vector<std::uint8_t> tail(nameLen + extraLen);
            if (!readAt(at + kLocalHeaderSize, tail.data(), tail.size()))
                throw Refused(e, "has a local header cut short");
            local.name.assign(reinterpret_cast<const char*>(tail.data()), nameLen);
            if (local.name != e.name)
                throw Refused(e, "has a local header that disagrees with its directory entry (it names " +
                                     Quoted(local.name) + ")");
            const bool zip64 = ReadLocalZip64(tail.data() + nameLen, extraLen, local);
            // Only bit 0 (encrypted) and bit 3 (sizes after the data) are compared, as these
            // decide how an entry is read; other flag bits may differ.
            if (local.method != e.method || (local.flags & 0x0009) != (e.flags & 0x0009))
                throw Refused(e, "has a local header that disagrees with its directory entry (method or flags)");
            // With bit 3 set the real values follow the data, so the header's own are not held
            // against the directory.
            if (!(local.flags & 0x0008) &&
                (local.crc32 != e.crc32 || local.compressedSize != e.compressedSize ||
                 local.uncompressedSize != e.uncompressedSize))
                throw Refused(e, "has a local header that disagrees with its directory entry (CRC or sizes)");
            // First byte of the entry's data. A header at 0 with a 5-byte name and no extra field
            // puts it at 35; with 10 compressed bytes the next header must then be at 45.
            const std::uint64_t data = at + kLocalHeaderSize + nameLen + extraLen;
            // The directory entry must lead to this header and no other.
            // minizip opens only the methods it knows; an entry of another
            // method is never read (Read refuses it first).
            if (unzGoToFilePos64(uf, &positions[i]) != UNZ_OK) throw Refused(e, "cannot be found again");
            int method = 0, level = 0;
            if (e.method == 0 || e.method == 8) {
                // The last argument opens the entry raw, without inflation; it is opened only to
                // learn where minizip finds its data.
                if (unzOpenCurrentFile2(uf, &method, &level, 1) != UNZ_OK)
                    throw Refused(e, "cannot be opened (damaged local header, or one that disagrees with its "
                                     "directory entry)");
                const std::uint64_t minizipData = unzGetCurrentFileZStreamPos64(uf);
                unzCloseCurrentFile(uf);
                if (minizipData != data)
                    throw Refused(e, "has its local header elsewhere than where the entry before it ends (offset " +
                                         std::to_string(at) + ")");
            }
            // The reads above reached data, so it is at most fileSize and the subtraction cannot
            // wrap.
            if (e.compressedSize > fileSize - data) throw Refused(e, "runs past the end of the file");
            at = data + e.compressedSize;
            if (e.flags & 0x0008) {
                std::uint8_t sig[4];
                // Steps over the descriptor with the same lengths ParseDescriptor accepts, so both
                // readers expect the next header in the same place.
                const bool signed_ = readAt(at, sig, 4) && Le32(sig) == kDescriptorSig;
                at += (signed_ ? 4 : 0) + 4 + (zip64 ? 16 : 8);
            }
        }
        std::uint8_t sig[4];
        // Catches bytes between the last entry and the directory, such as an entry the directory
        // leaves out.
        if (!readAt(at, sig, 4) || !IsEndOfEntries(Le32(sig)))
            throw InvalidDataException("zip has data its directory does not list at offset " + std::to_string(at) +
                                       ": " + path);
    }
};

ZipArchive::ZipArchive(const std::string& path) : impl_(std::make_unique<Impl>()) {
    impl_->path = path;
    std::error_code ec;
    // The form with an error code does not throw, so a path that cannot be examined is reported as
    // not found too.
    if (!std::filesystem::is_regular_file(path, ec)) throw FileNotFoundException("zip file not found: " + path);
    impl_->uf = unzOpen64(path.c_str());
    if (!impl_->uf) throw InvalidDataException("file is not a readable zip (no end of central directory): " + path);
    std::unordered_set<std::string> names;
    int rc = unzGoToFirstFile(impl_->uf);
    while (rc == UNZ_OK) {
        unz_file_info64 info{};
        // Asked twice: first for the length of the name, then for the name itself.
        if (unzGetCurrentFileInfo64(impl_->uf, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            throw InvalidDataException("zip central directory is damaged: " + path);
        // Sized from the record rather than read as a C string, so a NUL inside the name is kept
        // and CheckEntryName can refuse it.
        std::string name(info.size_filename, '\0');
        if (unzGetCurrentFileInfo64(impl_->uf, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0,
                                    nullptr, 0) != UNZ_OK)
            throw InvalidDataException("zip central directory is damaged: " + path);
        ZipEntryInfo e;
        e.name = std::move(name);
        e.method = static_cast<std::uint16_t>(info.compression_method);
        e.flags = static_cast<std::uint16_t>(info.flag);
        e.crc32 = static_cast<std::uint32_t>(info.crc);
        e.compressedSize = info.compressed_size;
        e.uncompressedSize = info.uncompressed_size;
        e.isDirectory = !e.name.empty() && e.name.back() == '/';
        e.hasDataDescriptor = (e.flags & 0x0008) != 0;
        CheckEntryName(e.name, ": " + path);
        // Reading by name could reach only the first of two entries so named.
        if (!names.insert(e.name).second)
            throw InvalidDataException("zip lists the entry " + Quoted(e.name) + " twice: " + path);
        // The position must be taken before moving on to the next record; Read and CheckLayout
        // return to the entry through it.
        unz64_file_pos at{};
        if (unzGetFilePos64(impl_->uf, &at) != UNZ_OK)
            throw InvalidDataException("zip central directory is damaged: " + path);
        impl_->entries.push_back(std::move(e));
        impl_->positions.push_back(at);
        rc = unzGoToNextFile(impl_->uf);
    }
    // Any other code means the walk broke off early, and the list would be missing entries.
    if (rc != UNZ_END_OF_LIST_OF_FILE) throw InvalidDataException("zip central directory is damaged: " + path);
    // Comes last because it walks the finished entries and positions. Encrypted entries and
    // unsupported methods do not fail here; Read refuses them when asked for one.
    impl_->CheckLayout();
}

ZipArchive::~ZipArchive() = default;

const std::vector<ZipEntryInfo>& ZipArchive::Entries() const { return impl_->entries; }

bool ZipArchive::Contains(std::string_view name) const {
    // Compares exact bytes, case included, over the whole list.
    return std::any_of(impl_->entries.begin(), impl_->entries.end(), [&](const ZipEntryInfo& e) { return e.name == name; });
}

// Returns the entry only after its length and CRC are proved, so unlike the stream reader it hands
// out no data that later turns out bad. The directory's values are the ones checked against.
std::vector<std::uint8_t> ZipArchive::Read(std::string_view name) {
    Impl& s = *impl_;
    auto it = std::find_if(s.entries.begin(), s.entries.end(), [&](const ZipEntryInfo& e) { return e.name == name; });
    if (it == s.entries.end()) throw FileNotFoundException("no entry " + Quoted(std::string(name)) + " in zip " + s.path);
    const ZipEntryInfo& e = *it;
    if (e.flags & 0x0001) throw NotSupportedException("zip entry " + Quoted(e.name) + " is encrypted");
    if (!ZipStreamReader::IsMethodSupported(e.method))
        throw NotSupportedException("Not supported compression method " + std::to_string(e.method) +
                                    " in zip entry " + Quoted(e.name));
    if (e.uncompressedSize > ZipStreamReader::MaxEntryBytes)
        throw InvalidDataException("zip entry " + Quoted(e.name) + " declares " + std::to_string(e.uncompressedSize) +
                                   " bytes, more than the limit of " +
                                   std::to_string(ZipStreamReader::MaxEntryBytes) + ": " + s.path);
    // By the directory record's place, not by name: minizip compares at most
    // the first 256 bytes of a name.
    if (unzGoToFilePos64(s.uf, &s.positions[static_cast<std::size_t>(it - s.entries.begin())]) != UNZ_OK)
        throw FileNotFoundException("no entry " + Quoted(e.name) + " in zip " + s.path);
    // minizip hands over the raw entry data and we inflate it here: its own
    // inflation stops quietly at the declared size, so an entry that goes on
    // past it would pass as whole.
    int method = 0, level = 0;
    // minizip holds the local header to the directory entry's method, CRC,
    // sizes and name length as it opens the entry.
    if (unzOpenCurrentFile2(s.uf, &method, &level, 1) != UNZ_OK)
        throw InvalidDataException("zip entry " + Quoted(e.name) +
                                   " cannot be opened (damaged local header, or one that disagrees with its "
                                   "directory entry): " + s.path);
    // Closes the entry on every way out, the exceptions below included, so the next Read can open
    // another.
    struct Closer {
        unzFile uf;
        ~Closer() { unzCloseCurrentFile(uf); }
    } closer{s.uf};
    auto damaged = [&](const std::string& what) {
        return InvalidDataException("zip entry " + Quoted(e.name) + " " + what + ": " + s.path);
    };

    std::vector<std::uint8_t> out;
    // The declared size is below the cap, but only a hint: damaged data may be shorter.
    out.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(e.uncompressedSize, 64u << 20)));
    auto append = [&](const std::uint8_t* data, std::size_t n) {
        // out is never longer than the declared size, so the difference cannot wrap. The check
        // comes before the insert and stops inflation by throwing through InflateAvailable.
        if (n > e.uncompressedSize - out.size())
            throw damaged("inflates to more than the " + std::to_string(e.uncompressedSize) +
                          " bytes its header declares");
        out.insert(out.end(), data, data + n);
    };
    z_stream z{};
    bool zReady = false;
    // Holds references, so it sees zReady as it stands at the end and releases the stream only if
    // it was set up.
    struct ZEnd {
        z_stream& z;
        bool& ready;
        ~ZEnd() {
            if (ready) inflateEnd(&z);
        }
    } zEnd{z, zReady};
    if (e.method == 8) {
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) throw std::bad_alloc();
        zReady = true;
    }
    // Stored data has no end mark, so it counts as ended from the start and the size check below
    // judges its length.
    bool ended = e.method == 0;
    std::uint8_t in[kOutChunk];
    int n;
    while ((n = unzReadCurrentFile(s.uf, in, sizeof in)) > 0) {
        if (e.method == 0) {
            append(in, static_cast<std::size_t>(n));
            continue;
        }
        // Covers deflate data that ends exactly with a block while another block follows. An end
        // inside a block, say at byte 16000 of 16384, is caught below by the input left over.
        if (ended) throw damaged("has bytes after the end of its deflate data");
        z.next_in = in;
        z.avail_in = static_cast<uInt>(n);
        const int ret = InflateAvailable(z, append);
        if (ret != Z_OK && ret != Z_STREAM_END && ret != Z_BUF_ERROR)
            throw damaged(std::string("has corrupt deflate data (") + (z.msg ? z.msg : "inflate error") + ")");
        if (ret == Z_STREAM_END) {
            ended = true;
            if (z.avail_in > 0) throw damaged("has bytes after the end of its deflate data");
        }
    }
    // minizip gives 0 at the end of the entry and a negative number on an error; the error is
    // named before the checks that would only show its effects.
    if (n < 0) throw damaged("data is damaged (minizip error " + std::to_string(n) + ")");
    if (!ended) throw damaged("deflate data is cut short");
    // Only too little can be found here, since append already refused too much.
    if (out.size() != e.uncompressedSize)
        throw damaged("gave " + std::to_string(out.size()) + " bytes, its header says " +
                      std::to_string(e.uncompressedSize));
    if (Crc32::Compute(out) != e.crc32)
        throw InvalidDataException("CRC-32 mismatch in zip entry " + Quoted(e.name) + ": " + s.path);
    return out;
}

std::string ZipArchive::ReadToString(std::string_view name) {
    auto bytes = Read(name);
    // The bytes are copied as they are: no encoding is converted, and NULs and a byte order mark
    // stay.
    return std::string(bytes.begin(), bytes.end());
}

} // namespace pf
