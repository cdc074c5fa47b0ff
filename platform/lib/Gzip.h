#pragma once
// gzip (RFC 1952) over zlib.
//
// GzipInflater takes the compressed bytes as they arrive (8192-byte socket
// frames, 16 KiB HTTP reads) and appends what they inflate to. Each Feed stops
// where a member ends and says so, so the caller knows how many bytes belonged
// to the stream; feeding more after that starts the next member, since a gzip
// file may be several members in a row. The magic, the header fields and flags,
// the CRC-32 and the ISIZE trailer are all checked: a bad header, corrupt data,
// a wrong CRC or length, or bytes after a member that do not start another one
// are a pf::InvalidDataException naming what failed and where. Finish() at the
// end of the input raises the same for an empty or truncated stream, so a cut-off
// body is never taken as complete. After an exception the inflater must be Reset.
//
// Output is capped where a caller asks: an inflater with an output limit
// refuses, with a pf::InvalidDataException saying so, the Feed whose output
// would pass it, before appending anything past the limit (a few kilobytes of
// gzip can announce gigabytes). Gzip::Decompress always runs under
// Gzip::MaxDecompressedBytes.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class GzipInflater {
public:
    GzipInflater();
    ~GzipInflater();
    GzipInflater(const GzipInflater&) = delete;
    GzipInflater& operator=(const GzipInflater&) = delete;

    struct Step {
        std::size_t consumed = 0; // input bytes taken in this call
        bool memberEnded = false; // a member ended at input[consumed - 1]
    };
    Step Feed(std::span<const std::uint8_t> input, std::string& out);
    Step Feed(std::string_view input, std::string& out);

    // True when the bytes so far are whole members and nothing more.
    bool AtMemberEnd() const;
    // The input is over: raises pf::InvalidDataException unless AtMemberEnd().
    void Finish() const;
    void Reset();

    // Most bytes all Feeds together may append until the next Reset (which
    // keeps the limit); 0, the default, sets none.
    void SetOutputLimit(std::uint64_t maxBytes) { outputLimit_ = maxBytes; }
    std::uint64_t OutputLimit() const { return outputLimit_; }

    std::uint64_t TotalIn() const { return totalIn_; }
    std::uint64_t TotalOut() const { return totalOut_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::uint64_t totalIn_ = 0;
    std::uint64_t totalOut_ = 0;
    std::uint64_t outputLimit_ = 0;
};

class Gzip {
public:
    // Most bytes Decompress produces; more is a pf::InvalidDataException, and
    // 0 lifts the limit. Far above any real body inflated whole, low enough
    // that a hostile one cannot take the process's memory.
    static inline std::uint64_t MaxDecompressedBytes = std::uint64_t{512} << 20;

    // Inflates a whole body of one or more members (bytes in a std::string, for
    // UTF-8 decoding afterwards), at most MaxDecompressedBytes of it.
    static std::string Decompress(std::string_view data);
    static std::string Decompress(std::span<const std::uint8_t> data);
    // One member with zlib's header (no name, MTIME 0). Level -1 is zlib's default.
    static std::vector<std::uint8_t> Compress(std::string_view data, int level = -1);
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data, int level = -1);
    // The two magic bytes 1F 8B.
    static bool HasMagic(std::span<const std::uint8_t> data);
    static bool HasMagic(std::string_view data);
};

} // namespace pf
