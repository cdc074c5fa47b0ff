#pragma once
// Zip archives, read two ways.
//
// ZipStreamReader parses local-file entries in the order they arrive, fed the
// bytes of an HTTP body as they come; it inflates with zlib directly, because
// minizip needs a seekable file and the download must not wait for the end.
// It reports each entry (name, method, sizes), its uncompressed data in pieces,
// and its end once the CRC-32 and sizes are checked, and it counts the
// compressed bytes taken for progress. It stops at the central directory and
// ignores what follows. Methods other than stored (0) and deflate (8), encrypted
// entries, and stored entries whose size comes only after the data are a
// pf::NotSupportedException ("Not supported compression method" ...); malformed,
// corrupt or truncated data is a pf::InvalidDataException naming the entry and
// offset. A name that a second entry repeats, or that holds a control byte
// (a NUL among them), is a pf::InvalidDataException in both readers (reading
// by name could reach only one of them). Entry names are handed over as stored
// (UTF-8 or the archive's code page): a caller that turns them into paths must
// refuse "..", absolute and empty names itself.
//
// ZipArchive reads a zip file on disk through minizip: list the entries, read
// one by name. A file that is missing is a pf::FileNotFoundException; one that
// does not open as a zip (truncated, no end record) or whose entry data is
// damaged is a pf::InvalidDataException. So is, as it opens, an archive laid
// out otherwise than the stream reader reads it: the entries end to end from
// the first byte in the directory's order, each local header repeating its
// directory entry (name, method, flags, and CRC and sizes unless they follow
// the data), the directory right after the last; a local header that two
// directory entries share, or bytes the directory does not list, are refused.
// Both readers thus give the same entries of any archive both accept. One
// archive serves one thread at a time (minizip keeps a current-entry cursor).
//
// Sizes are checked as the data is inflated, not after: an entry gives at most
// the uncompressed size its header declares (a few kilobytes of deflate data
// can inflate to gigabytes), and no entry may declare, or inflate to when its
// sizes come after the data, more than ZipStreamReader::MaxEntryBytes. Either
// is a pf::InvalidDataException raised before the bytes past the cap are
// inflated or handed over, so nothing is allocated for them.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

struct ZipEntryInfo {
    std::string name;
    std::uint16_t method = 0; // 0 stored, 8 deflate
    std::uint16_t flags = 0;
    std::uint32_t crc32 = 0;
    std::uint64_t compressedSize = 0;
    std::uint64_t uncompressedSize = 0;
    bool isDirectory = false;       // the name ends with '/'
    bool hasDataDescriptor = false; // CRC and sizes follow the data (known at entry end)
};

class ZipStreamReader {
public:
    // Most uncompressed bytes one entry may have, in both readers. Far above
    // any real bundle entry, low enough that one hostile entry cannot take the
    // process's memory.
    static inline std::uint64_t MaxEntryBytes = std::uint64_t{256} << 20;

    struct Handler {
        std::function<void(const ZipEntryInfo&)> onEntry;
        std::function<void(const ZipEntryInfo&, std::span<const std::uint8_t>)> onData;
        // The CRC and sizes are final and checked here.
        std::function<void(const ZipEntryInfo&)> onEntryEnd;
    };

    explicit ZipStreamReader(Handler handler);
    ~ZipStreamReader();
    ZipStreamReader(const ZipStreamReader&) = delete;
    ZipStreamReader& operator=(const ZipStreamReader&) = delete;

    // Handler calls happen inside Feed. After any exception, from the data or a
    // handler, the reader refuses further input (pf::InvalidOperationException).
    void Feed(std::span<const std::uint8_t> bytes);
    void Feed(std::string_view bytes);
    // The body is over: pf::InvalidDataException unless the central directory was reached.
    void Finish() const;

    bool Done() const;
    std::uint64_t BytesConsumed() const; // compressed bytes fed so far
    std::size_t EntriesSeen() const;

    static bool IsMethodSupported(std::uint16_t method) { return method == 0 || method == 8; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class ZipArchive {
public:
    explicit ZipArchive(const std::string& path);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    const std::vector<ZipEntryInfo>& Entries() const;
    bool Contains(std::string_view name) const;
    // The uncompressed bytes of the entry with exactly this name; a missing name
    // is a pf::FileNotFoundException, a bad CRC a pf::InvalidDataException.
    std::vector<std::uint8_t> Read(std::string_view name);
    std::string ReadToString(std::string_view name);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace pf
