// A zip from bytes, read both ways: the stream reader fed in pieces whose
// size the first byte chooses, and the file reader over the same bytes in a
// memory file, reading every entry. Refused input is any pf::Exception; a
// crash, a sanitizer report or an entry handed over past its declared size
// or the cap is a fault.
#include "platform/lib/Exceptions.h"
#include "platform/lib/Zip.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace {

void Stream(std::span<const std::uint8_t> zip, std::size_t piece) {
    std::uint64_t got = 0;
    pf::ZipStreamReader reader({[&](const pf::ZipEntryInfo&) { got = 0; },
                                [&](const pf::ZipEntryInfo& e, std::span<const std::uint8_t> d) {
                                    got += d.size();
                                    const std::uint64_t bound = e.hasDataDescriptor ? pf::ZipStreamReader::MaxEntryBytes
                                                                                    : e.uncompressedSize;
                                    if (got > bound) __builtin_trap();
                                },
                                [&](const pf::ZipEntryInfo& e) {
                                    if (got != e.uncompressedSize) __builtin_trap();
                                }});
    try {
        for (std::size_t at = 0; at < zip.size(); at += piece)
            reader.Feed(zip.subspan(at, std::min(piece, zip.size() - at)));
        reader.Finish();
    } catch (const pf::Exception&) {
    }
}

void Archive(std::span<const std::uint8_t> zip) {
    static const int fd = ::memfd_create("zip_fuzzer", 0);
    if (fd < 0) return;
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, zip.data(), zip.size(), 0) != static_cast<ssize_t>(zip.size()))
        return;
    try {
        pf::ZipArchive archive("/proc/self/fd/" + std::to_string(fd));
        for (const pf::ZipEntryInfo& e : archive.Entries()) {
            try {
                const auto bytes = archive.Read(e.name);
                if (bytes.size() != e.uncompressedSize) __builtin_trap();
            } catch (const pf::Exception&) {
            }
        }
    } catch (const pf::Exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Low, so that inputs near the cap inflate quickly; the edge is the same at any size.
    pf::ZipStreamReader::MaxEntryBytes = 1u << 20;
    if (size == 0) return 0;
    const std::size_t piece = 1 + data[0] % 64 * 37;
    const std::span<const std::uint8_t> zip(data + 1, size - 1);
    Stream(zip, zip.size());
    Stream(zip, piece);
    Archive(zip);
    return 0;
}
