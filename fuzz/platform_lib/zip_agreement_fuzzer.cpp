// A zip from bytes, read by both readers: the stream reader as a download
// arrives, and the directory reader over the same bytes in a memory file,
// reading every entry. When both take the whole archive they must give the
// same entries, in the same order, with the same bytes; an archive that one
// reads and the other refuses is fine (the directory reader also checks the
// directory, which the stream reader never reaches). Any difference traps.
#include "platform/lib/Exceptions.h"
#include "platform/lib/Zip.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::vector<std::uint8_t>>>;

std::optional<Entries> StreamRead(std::span<const std::uint8_t> zip) {
    Entries out;
    pf::ZipStreamReader reader({[&](const pf::ZipEntryInfo& e) { out.emplace_back(e.name, std::vector<std::uint8_t>{}); },
                                [&](const pf::ZipEntryInfo&, std::span<const std::uint8_t> d) {
                                    out.back().second.insert(out.back().second.end(), d.begin(), d.end());
                                },
                                {}});
    try {
        reader.Feed(zip);
        reader.Finish();
    } catch (const pf::Exception&) {
        return std::nullopt;
    }
    return out;
}

std::optional<Entries> ArchiveRead(std::span<const std::uint8_t> zip) {
    static const int fd = ::memfd_create("zip_agreement_fuzzer", 0);
    if (fd < 0) return std::nullopt;
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, zip.data(), zip.size(), 0) != static_cast<ssize_t>(zip.size()))
        return std::nullopt;
    Entries out;
    try {
        pf::ZipArchive archive("/proc/self/fd/" + std::to_string(fd));
        for (const pf::ZipEntryInfo& e : archive.Entries()) out.emplace_back(e.name, archive.Read(e.name));
    } catch (const pf::Exception&) {
        return std::nullopt;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Low, so that inputs near the cap inflate quickly; the edge is the same at any size.
    pf::ZipStreamReader::MaxEntryBytes = 1u << 20;
    const std::span<const std::uint8_t> zip(data, size);
    const auto stream = StreamRead(zip);
    const auto archive = ArchiveRead(zip);
    if (stream && archive && *stream != *archive) __builtin_trap();
    return 0;
}
