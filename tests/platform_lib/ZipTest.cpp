/*
 * Tests two readers of zip data: ZipStreamReader, which is fed bytes in pieces and reports entries
 * to a handler, and ZipArchive, which opens a file and reads entries by name. MakeZip turns
 * EntryLayout descriptions into archive bytes, so a test can make headers, sizes, checksums and
 * data disagree on purpose. Recorder collects what the stream reader reports, and WriteFile puts
 * an archive on disk for the other reader. CapCases serves both readers with the same size limits,
 * and the last test runs both over the same archives and compares the results.
 */
#include "platform/lib/Crc32.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Gzip.h"
#include "platform/lib/Random.h"
#include "platform/lib/Zip.h"
#include "tests/support/Bytes.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/TempDir.h"
#include "tests/platform_lib/ZeroDeflate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using dwtest::Bytes;
using dwtest::PutLe16;
using dwtest::PutLe32;
using dwtest::PutLe64;
using deflatetest::ZeroDeflate;

// Raw deflate data: zlib's gzip output without its 10-byte header and 8-byte trailer.
Bytes RawDeflate(const std::string& data) {
    // The fixed cut relies on a gzip header without optional fields; a stored file name, for
    // example, would make it longer than 10 bytes.
    Bytes z = pf::Gzip::Compress(data);
    return Bytes(z.begin() + 10, z.end() - 8);
}

// One entry for MakeZip. Tests fill it by position, as in {"x.lzma", "data", 14}, so the order of
// the fields matters. The defaults describe a valid deflated entry with its sizes in the local
// header.
struct EntryLayout {
    std::string name;
    std::string data;
    // With 8 the data is deflated. Any other method number is written to the headers while the
    // data goes in unchanged, which is enough to test how a method is refused.
    std::uint16_t method = 8;
    std::uint16_t flags = 0;       // 0x0008: sizes and CRC in a data descriptor
    bool descriptorSignature = true;
    bool zip64 = false;            // sizes as 0xFFFFFFFF plus the 64-bit extra field
    // Flips the lowest bit of the checksum in every place it is written; the data itself stays
    // intact.
    bool breakCrc = false;
    std::optional<std::uint64_t> declaredSize = {}; // the uncompressed size the headers claim, when not the data's
    std::optional<Bytes> rawBody = {};              // entry data as stored, when not made from `data`
    // The uncompressed size the central directory alone lists (a stored
    // entry's compressed size too), when not what the local header says.
    std::optional<std::uint64_t> listedSize = {};
};

// An archive laid out as the zip format describes: local entries, central
// directory, end record; enough of it for minizip and the stream reader.
Bytes MakeZip(const std::vector<EntryLayout>& entries) {
    // Directory records are gathered in `central` while the local entries go to `out`, because the
    // directory has to follow the last entry.
    Bytes out, central;
    for (const auto& e : entries) {
        const Bytes body = e.rawBody         ? *e.rawBody
                           : e.method == 8 ? RawDeflate(e.data)
                                           : Bytes(e.data.begin(), e.data.end());
        const std::uint64_t size = e.declaredSize.value_or(e.data.size());
        // The checksum is taken over `data` even when rawBody supplies the stored bytes. It fits
        // such an entry just when `data` equals what rawBody inflates to.
        const std::uint32_t crc = pf::Crc32::Compute(e.data) ^ (e.breakCrc ? 1u : 0u);
        // This flag bit moves the checksum and sizes behind the data: the local header then holds
        // zeros and a descriptor follows the body.
        const bool dd = e.flags & 0x0008;
        // Taken before anything of this entry is written, since the directory record has to point
        // at the start of the local header.
        const auto offset = static_cast<std::uint32_t>(out.size());
        // The 64-bit extra field gives the uncompressed size first and the compressed size second,
        // the reverse of the order in the header and the descriptor. Its length of 16 covers the
        // two 8-byte values.
        Bytes extra;
        if (e.zip64) {
            PutLe16(extra, 0x0001);
            PutLe16(extra, 16);
            PutLe64(extra, dd ? 0 : size);
            PutLe64(extra, dd ? 0 : body.size());
        }
        PutLe32(out, 0x04034b50);
        PutLe16(out, e.zip64 ? 45 : 20);
        PutLe16(out, e.flags);
        PutLe16(out, e.method);
        PutLe16(out, 0);
        PutLe16(out, 0x21);
        PutLe32(out, dd ? 0 : crc);
        // The all-ones value sends a reader to the extra field for the real size. It takes
        // precedence over the zero of a descriptor entry, whose extra field then holds zeros.
        PutLe32(out, e.zip64 ? 0xFFFFFFFF : dd ? 0 : static_cast<std::uint32_t>(body.size()));
        PutLe32(out, e.zip64 ? 0xFFFFFFFF : dd ? 0 : static_cast<std::uint32_t>(size));
        PutLe16(out, static_cast<std::uint16_t>(e.name.size()));
        PutLe16(out, static_cast<std::uint16_t>(extra.size()));
        out.insert(out.end(), e.name.begin(), e.name.end());
        out.insert(out.end(), extra.begin(), extra.end());
        out.insert(out.end(), body.begin(), body.end());
        if (dd) {
            // The signature is optional in the format, so a reader has to recognise a descriptor
            // both with and without it.
            if (e.descriptorSignature) PutLe32(out, 0x08074b50);
            PutLe32(out, crc);
            // A 64-bit entry widens both sizes in its descriptor to 8 bytes: 20 bytes without the
            // signature instead of 12. Reading the wrong width would put the next header in the
            // wrong place.
            if (e.zip64) {
                PutLe64(out, body.size());
                PutLe64(out, size);
            } else {
                PutLe32(out, static_cast<std::uint32_t>(body.size()));
                PutLe32(out, static_cast<std::uint32_t>(size));
            }
        }
        PutLe32(central, 0x02014b50);
        PutLe16(central, 20);
        PutLe16(central, 20);
        PutLe16(central, e.flags);
        PutLe16(central, e.method);
        PutLe16(central, 0);
        PutLe16(central, 0x21);
        // The directory holds the real checksum also for a descriptor entry, whose local header
        // has zero there.
        PutLe32(central, crc);
        const std::uint64_t listed = e.listedSize.value_or(size);
        // For a stored entry listedSize replaces both sizes, which must be equal without
        // compression. For a deflated entry the compressed size stays true, so the uncompressed
        // size alone disagrees with the local header.
        PutLe32(central, static_cast<std::uint32_t>(e.listedSize && e.method == 0 ? listed : body.size()));
        PutLe32(central, static_cast<std::uint32_t>(listed));
        PutLe16(central, static_cast<std::uint16_t>(e.name.size()));
        // The directory record has no extra field, not even for a 64-bit entry; its sizes fit the
        // 32-bit fields in these tests.
        PutLe16(central, 0);
        PutLe16(central, 0);
        PutLe16(central, 0);
        PutLe16(central, 0);
        PutLe32(central, 0);
        PutLe32(central, offset);
        central.insert(central.end(), e.name.begin(), e.name.end());
    }
    // Taken after the last entry and before the directory is appended, so it is the offset the end
    // record must give.
    const auto cdOffset = static_cast<std::uint32_t>(out.size());
    out.insert(out.end(), central.begin(), central.end());
    PutLe32(out, 0x06054b50);
    PutLe16(out, 0);
    PutLe16(out, 0);
    PutLe16(out, static_cast<std::uint16_t>(entries.size()));
    PutLe16(out, static_cast<std::uint16_t>(entries.size()));
    PutLe32(out, static_cast<std::uint32_t>(central.size()));
    PutLe32(out, cdOffset);
    // A comment length of zero ends the record, so the archive closes with exactly 22 bytes of end
    // record. DirectoryStart counts back from the end on that ground.
    PutLe16(out, 0);
    return out;
}

std::string Payload(std::size_t n) {
    // A constant seed, so the content does not depend on the clock or on the order of the tests.
    pf::Random rng(9);
    std::string s(n, '\0');
    // About one byte in four is drawn from the full range and the others are small offsets from
    // 'a'. Deflate finds repeats in this, yet the output stays long enough to be cut and damaged
    // in the middle.
    for (auto& c : s) c = static_cast<char>(rng.Next(4) == 0 ? rng.Next(256) : 'a' + rng.Next(3));
    return s;
}

// What the reader reported, as one log the tests compare.
struct Recorder {
    // `started` and `data` grow together, one element an entry, so data.back() belongs to the
    // entry being read. `ended` falls behind when an entry fails part way, which the tests use to
    // tell a whole entry from a broken one.
    std::vector<pf::ZipEntryInfo> started, ended;
    std::vector<std::string> data;
    // The callbacks hold a pointer to this recorder, so it must stay in place and outlive the
    // reader that is given them.
    pf::ZipStreamReader::Handler Handler() {
        return {[this](const pf::ZipEntryInfo& e) { started.push_back(e); data.emplace_back(); },
                [this](const pf::ZipEntryInfo&, std::span<const std::uint8_t> d) { data.back().append(d.begin(), d.end()); },
                [this](const pf::ZipEntryInfo& e) { ended.push_back(e); }};
    }
};

void FeedInChunks(pf::ZipStreamReader& r, const Bytes& zip, std::size_t chunk) {
    // The last piece may be shorter: 30 bytes in chunks of 13 are fed as 13, 13 and 4.
    for (std::size_t i = 0; i < zip.size(); i += chunk)
        r.Feed(std::span<const std::uint8_t>(zip.data() + i, std::min(chunk, zip.size() - i)));
}

const std::vector<EntryLayout>& Mixed() {
    // Built once and then shared, so the expected data and the archive made from it come from the
    // same strings. The list mixes a directory, an empty file, stored and deflated data, and
    // descriptors with and without signature and in both widths.
    static const std::vector<EntryLayout> entries = {
        {"assets/", "", 0},
        {"assets/readme.txt", "stored text", 0},
        {"assets/table.json", Payload(40000), 8},
        {"assets/empty.bin", "", 8},
        {"late.bin", Payload(30000), 8, 0x0008, true},     // sizes after the data
        {"late-nosig.bin", Payload(5000), 8, 0x0008, false}, // descriptor without its signature
        {"big64.bin", Payload(3000), 8, 0, true, true},      // 64-bit size fields
        {"late64.bin", Payload(3000), 8, 0x0008, true, true},
    };
    return entries;
}

TEST(ZipStreamReader, ReadsEveryEntryHoweverTheBytesArrive) {
    const Bytes zip = MakeZip(Mixed());
    // With chunks of 1 and 13 bytes, headers, names and descriptors are split across calls, so the
    // reader has to keep partial fields. The largest chunk hands over the whole archive in a
    // single call.
    for (std::size_t chunk : {1u, 13u, 8192u, 10240u, 1u << 20}) {
        Recorder rec;
        pf::ZipStreamReader reader(rec.Handler());
        FeedInChunks(reader, zip, chunk);
        EXPECT_TRUE(reader.Done()) << chunk;
        EXPECT_NO_THROW(reader.Finish());
        // The count includes the central directory, although no entry data comes from it.
        EXPECT_EQ(reader.BytesConsumed(), zip.size());
        ASSERT_EQ(rec.ended.size(), Mixed().size()) << chunk;
        for (std::size_t i = 0; i < Mixed().size(); ++i) {
            const auto& want = Mixed()[i];
            EXPECT_EQ(rec.started[i].name, want.name);
            EXPECT_EQ(rec.started[i].method, want.method);
            EXPECT_EQ(rec.data[i], want.data) << want.name << " in chunks of " << chunk;
            // The size and checksum are checked on the end event and not on the start event: for
            // an entry with a descriptor they are known just after its data.
            EXPECT_EQ(rec.ended[i].uncompressedSize, want.data.size()) << want.name;
            EXPECT_EQ(rec.ended[i].crc32, pf::Crc32::Compute(want.data)) << want.name;
            EXPECT_EQ(rec.started[i].isDirectory, want.name.back() == '/');
            EXPECT_EQ(rec.started[i].hasDataDescriptor, (want.flags & 8) != 0);
        }
    }
}

TEST(ZipStreamReader, ProgressCountsCompressedBytesAndStopsAtTheDirectory) {
    const Bytes zip = MakeZip({{"a.txt", Payload(20000)}});
    Recorder rec;
    pf::ZipStreamReader reader(rec.Handler());
    std::uint64_t last = 0;
    for (std::size_t i = 0; i < zip.size(); i += 1000) {
        reader.Feed(std::span<const std::uint8_t>(zip.data() + i, std::min<std::size_t>(1000, zip.size() - i)));
        // Each call must move the count forward, also one that ends in the middle of an entry, so
        // a caller can show progress from it.
        EXPECT_GT(reader.BytesConsumed(), last);
        last = reader.BytesConsumed();
    }
    EXPECT_TRUE(reader.Done());
    // Input after the directory was reached neither throws nor starts an entry; the count of
    // entries stays at one.
    reader.Feed(std::string_view("anything after the directory is ignored"));
    EXPECT_EQ(reader.EntriesSeen(), 1u);

    Recorder none;
    pf::ZipStreamReader empty(none.Handler());
    // An archive without entries is nothing but an end record, so the reader has to accept that
    // record as the end as well as a directory record.
    empty.Feed(MakeZip({}));
    EXPECT_TRUE(empty.Done());
    EXPECT_TRUE(none.started.empty());
}

TEST(ZipStreamReader, UnsupportedEntriesAreRefused) {
    // Deflate data marks its own end, so its size may follow it. Stored data has no such mark, and
    // without a size in front the reader cannot tell where the entry stops.
    const std::vector<EntryLayout> cases[] = {
        {{"x.lzma", "data", 14}},               // LZMA
        {{"x.bin", "data", 8, 0x0001}},         // encrypted
        {{"x.bin", "data", 0, 0x0008}},         // stored, size only after the data
    };
    for (const auto& entries : cases) {
        Recorder rec;
        pf::ZipStreamReader reader(rec.Handler());
        EXPECT_THROW(reader.Feed(MakeZip(entries)), pf::NotSupportedException) << entries[0].name;
    }
    try {
        Recorder rec;
        pf::ZipStreamReader reader(rec.Handler());
        // Fed a second time to look at the text of the exception, which has to give both the
        // reason and the name of the entry.
        reader.Feed(MakeZip({{"x.lzma", "data", 14}}));
        FAIL() << "LZMA entry accepted";
    } catch (const pf::NotSupportedException& e) {
        EXPECT_NE(std::string(e.what()).find("Not supported compression method"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("x.lzma"), std::string::npos);
    }
    EXPECT_TRUE(pf::ZipStreamReader::IsMethodSupported(0));
    EXPECT_TRUE(pf::ZipStreamReader::IsMethodSupported(8));
    EXPECT_FALSE(pf::ZipStreamReader::IsMethodSupported(12));
}

TEST(ZipStreamReader, DamagedDataIsInvalid) {
    Bytes notZip(64, 'x');
    Bytes corruptDeflate = MakeZip({{"c.bin", Payload(5000)}});
    // The local header takes 30 bytes and the name "c.bin" 5, so the compressed data starts at
    // byte 35 and the flipped bytes 40 to 59 lie inside it.
    for (std::size_t i = 40; i < 60; ++i) corruptDeflate[i] ^= 0x5A;
    const std::vector<Bytes> cases = {
        notZip,
        MakeZip({{"crc.txt", "stored", 0, 0, true, false, true}}),
        MakeZip({{"crc.bin", Payload(100), 8, 0, true, false, true}}),
        MakeZip({{"crc-late.bin", Payload(100), 8, 0x0008, true, false, true}}),
        corruptDeflate,
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Recorder rec;
        pf::ZipStreamReader reader(rec.Handler());
        EXPECT_THROW(reader.Feed(cases[i]), pf::InvalidDataException) << i;
        // A failed reader takes nothing more.
        EXPECT_THROW(reader.Feed(std::string_view("more")), pf::InvalidOperationException) << i;
    }
}

// Cut anywhere before the central directory, the body is reported truncated.
TEST(ZipStreamReader, EveryTruncationIsReported) {
    const Bytes zip = MakeZip({{"a.txt", "hello", 0}, {"b.bin", Payload(600)}, {"c.bin", Payload(300), 8, 0x0008}});
    std::size_t directory = zip.size();
    // Finds the signature of the first directory record, which is where the local entries end.
    for (std::size_t i = 0; i + 4 <= zip.size(); ++i)
        if (zip[i] == 0x50 && zip[i + 1] == 0x4b && zip[i + 2] == 1 && zip[i + 3] == 2) { directory = i; break; }
    // The reader needs all four bytes of the directory signature to know that the entries are
    // over, so cuts of up to three bytes into it still count as truncated. The loop starts at
    // zero, an empty input.
    for (std::size_t cut = 0; cut < directory + 4; ++cut) {
        Recorder rec;
        pf::ZipStreamReader reader(rec.Handler());
        // Feed itself must not throw here: from inside the stream, missing bytes look the same as
        // bytes yet to come. Finish is the call that says there will be no more.
        reader.Feed(std::span<const std::uint8_t>(zip.data(), cut));
        EXPECT_FALSE(reader.Done()) << cut;
        EXPECT_THROW(reader.Finish(), pf::InvalidDataException) << cut;
    }
}

TEST(ZipStreamReader, AHandlerFailureStopsTheReader) {
    // The exception of the callback leaves Feed with its own type, and the reader then counts as
    // failed. The other two callbacks are null, which the reader accepts; the entry "ok" passes
    // through without them.
    pf::ZipStreamReader reader({[](const pf::ZipEntryInfo& e) {
                                    if (e.name == "bad") throw pf::IOException("disk full");
                                },
                                nullptr, nullptr});
    EXPECT_THROW(reader.Feed(MakeZip({{"ok", "1"}, {"bad", "2"}})), pf::IOException);
    EXPECT_THROW(reader.Feed(std::string_view("x")), pf::InvalidOperationException);
}

// ---- sizes and caps ---------------------------------------------------------

std::string WriteFile(const dwtest::TempDir& dir, const std::string& name, const Bytes& bytes) {
    const std::string path = dir / name;
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before its path is returned. Writing to a name again replaces the earlier file.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
}


// Lowers the entry limit for the length of a scope. The limit is a static member shared by all
// readers, so the destructor puts the old value back, also when a test leaves early through a
// failed ASSERT.
class EntryCap {
public:
    explicit EntryCap(std::uint64_t bytes) { pf::ZipStreamReader::MaxEntryBytes = bytes; }
    ~EntryCap() { pf::ZipStreamReader::MaxEntryBytes = saved_; }

private:
    // The initialiser runs before the body of the constructor, so this holds the limit as it was
    // before it was lowered.
    std::uint64_t saved_ = pf::ZipStreamReader::MaxEntryBytes;
};

constexpr std::size_t kMiB = 1u << 20;

// One archive entry with the outcome expected of each reader. The error texts are parts to look
// for in the message; null means that the entry reads whole.
struct CapCase {
    const char* what;
    EntryLayout entry;
    const char* streamError; // nullptr: the entry reads whole
    const char* archiveError;
};

// With the cap lowered to 2 MiB: the edges of the declared size and of the cap.
std::vector<CapCase> CapCases() {
    // With the limit at 2,097,152 bytes, the first string fits exactly and the second is one byte
    // too long.
    const std::string atCap(2 * kMiB, '\0'), pastCap(2 * kMiB + 1, '\0');
    // The assignments after this table pick rows by index, so a row added anywhere but at the end
    // shifts them.
    std::vector<CapCase> cases = {
        {"declared and inflated at the cap", {"a.bin", atCap}, nullptr, nullptr},
        {"sizes after the data, inflated to the cap", {"a.bin", atCap, 8, 0x0008}, nullptr, nullptr},
        {"stored at the cap", {"a.bin", atCap, 0}, nullptr, nullptr},
        {"declares one byte past the cap", {"a.bin", pastCap}, "limit", "limit"},
        {"stored, declares one byte past the cap", {"a.bin", pastCap, 0}, "limit", "limit"},
        {"declares 4 GiB", {"a.bin", ""}, "limit", "limit"},
        {"inflates one byte past its declared size", {"a.bin", Payload(1001)}, "header declares", "header declares"},
        {"inflates 3 MiB, declares 1000 bytes", {"a.bin", ""}, "header declares", "header declares"},
        {"sizes after the data, inflates past the cap", {"a.bin", "", 8, 0x0008}, "limit", "limit"},
    };
    // Replaces the compressed form with one that inflates to the same 2 MiB of zeros as atCap, so
    // the size and checksum made from `data` still fit.
    cases[0].entry.rawBody = ZeroDeflate(2);
    cases[1].entry.rawBody = ZeroDeflate(2);
    // Close to 4 GiB but below 0xFFFFFFFF, which would mean that the real size is in a 64-bit
    // extra field.
    cases[5].entry.declaredSize = 0xFFFFFFF0u;
    cases[5].entry.rawBody = ZeroDeflate(1);
    // The data has 1001 bytes and inflates correctly; the last byte is the one that crosses the
    // declared size.
    cases[6].entry.declaredSize = 1000;
    cases[7].entry.declaredSize = 1000;
    cases[7].entry.rawBody = ZeroDeflate(3);
    // The local header of this entry holds zeros, so the stream reader has no size to compare with
    // and must stop at the limit while inflating.
    cases[8].entry.declaredSize = 3 * kMiB; // what the directory and the descriptor say
    cases[8].entry.rawBody = ZeroDeflate(3);
    return cases;
}

TEST(ZipStreamReader, EntriesAreHeldToTheirDeclaredSizeAndTheCapWhileInflating) {
    // Has to live as long as the loop, since the limit is lowered while this object exists.
    const EntryCap cap(2 * kMiB);
    for (const CapCase& c : CapCases()) {
        SCOPED_TRACE(c.what);
        Recorder rec;
        pf::ZipStreamReader reader(rec.Handler());
        const Bytes zip = MakeZip({c.entry});
        if (!c.streamError) {
            FeedInChunks(reader, zip, 10000);
            ASSERT_EQ(rec.ended.size(), 1u);
            EXPECT_EQ(rec.data[0], c.entry.data);
            continue;
        }
        try {
            FeedInChunks(reader, zip, 10000);
            ADD_FAILURE() << "accepted";
        } catch (const pf::InvalidDataException& e) {
            // The text tells the two rules apart: "limit" for the cap, "header declares" for an
            // entry that outgrows its own size.
            EXPECT_NE(std::string(e.what()).find(c.streamError), std::string::npos) << e.what();
        }
        // Nothing past the declared size or the cap reached the handler.
        const std::uint64_t bound =
            c.entry.flags & 0x0008 ? 2 * kMiB : c.entry.declaredSize.value_or(c.entry.data.size());
        // For the entry that declares 1000 bytes and holds 3 MiB the bound is 1000; for the one
        // with a descriptor it is 2 MiB. The check covers what was delivered before the exception,
        // which a caller may already have written out.
        for (const std::string& d : rec.data) EXPECT_LE(d.size(), bound);
        // The end event means a whole and verified entry, so it must be missing here.
        EXPECT_TRUE(rec.ended.empty());
    }
}

// A 1 MB zip whose one entry declares 4 KiB and inflates to 1 GiB: the reader
// stops a chunk past the 4 KiB, and memory stays where it was.
TEST(ZipStreamReader, AnEntryInflatingFarPastItsSizeTakesNoMemory) {
    // The limit is not lowered in this test, so the declared 4096 bytes are what holds the entry
    // back.
    EntryLayout bomb{"bomb.bin", ""};
    bomb.declaredSize = 4096;
    bomb.rawBody = ZeroDeflate(1024);
    const Bytes zip = MakeZip({bomb});
    // Confirms the premise: 1024 repeated blocks still make an archive under 2 MiB, so its own
    // bytes hardly count in the measurement.
    ASSERT_LT(zip.size(), 2 * kMiB);
    dwtest::TempDir dir;
    // Opened before the baseline is taken, so the memory for the listing is not counted as part of
    // the reads.
    pf::ZipArchive archive(WriteFile(dir, "bomb.zip", zip));

    // The peak is reset first and the baseline read after it, so the later peak covers just the
    // reads below. Where a reset is not possible the figure would include earlier tests, and the
    // test is skipped.
    if (!dwtest::ResetPeakResident()) GTEST_SKIP() << "the kernel does not reset the peak resident set";
    const std::size_t before = dwtest::ResidentBytes();
    std::string collected;
    pf::ZipStreamReader reader({nullptr,
                                [&](const pf::ZipEntryInfo&, std::span<const std::uint8_t> d) {
                                    collected.append(d.begin(), d.end());
                                },
                                nullptr});
    EXPECT_THROW(reader.Feed(zip), pf::InvalidDataException);
    EXPECT_LE(collected.size(), 4096u);
    EXPECT_THROW(archive.Read("bomb.bin"), pf::InvalidDataException);
    // A margin of 64 MiB leaves room for buffers and the allocator, and is far below the 1024 MiB
    // that full inflation would need.
    EXPECT_LT(dwtest::PeakResidentBytes(), before + 64 * kMiB);
}

// ---- files on disk ---------------------------------------------------------

TEST(ZipArchive, ListsAndReadsEntriesByName) {
    dwtest::TempDir dir;
    const std::vector<EntryLayout> entries = {
        {"assets/", "", 0}, {"assets/readme.txt", "stored text", 0}, {"assets/table.json", Payload(40000), 8},
        {"late.bin", Payload(3000), 8, 0x0008}};
    pf::ZipArchive zip(WriteFile(dir, "bundle.zip", MakeZip(entries)));
    ASSERT_EQ(zip.Entries().size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(zip.Entries()[i].name, entries[i].name);
        EXPECT_EQ(zip.Entries()[i].method, entries[i].method);
        // For late.bin the size comes from the directory, as its local header holds zero.
        EXPECT_EQ(zip.Entries()[i].uncompressedSize, entries[i].data.size());
        EXPECT_EQ(zip.ReadToString(entries[i].name), entries[i].data) << entries[i].name;
    }
    EXPECT_TRUE(zip.Entries()[0].isDirectory);
    EXPECT_TRUE(zip.Contains("assets/readme.txt"));
    EXPECT_FALSE(zip.Contains("ASSETS/README.TXT")); // names match exactly
    EXPECT_THROW(zip.Read("missing"), pf::FileNotFoundException);
    // Reading an entry leaves the archive usable, so the same name can be read again after others
    // were read and after a failed lookup.
    EXPECT_EQ(zip.ReadToString("assets/readme.txt"), "stored text"); // reading again works
}

TEST(ZipArchive, FilesThatDoNotOpenOrAreDamaged) {
    dwtest::TempDir dir;
    // A missing file has its own exception type; a file that exists but is no zip archive, even an
    // empty one, is invalid data.
    EXPECT_THROW(pf::ZipArchive(dir / "absent.zip"), pf::FileNotFoundException);
    const Bytes good = MakeZip({{"a.txt", Payload(5000)}, {"b.txt", "plain", 0}});
    // The end record takes 22 bytes, so 30 bytes less also cuts the last 8 bytes of the directory.
    const Bytes truncated(good.begin(), good.end() - 30); // the end record is cut
    EXPECT_THROW(pf::ZipArchive(WriteFile(dir, "t.zip", truncated)), pf::InvalidDataException);
    EXPECT_THROW(pf::ZipArchive(WriteFile(dir, "n.zip", Bytes(100, 'n'))), pf::InvalidDataException);
    EXPECT_THROW(pf::ZipArchive(WriteFile(dir, "e.zip", {})), pf::InvalidDataException);

    // Constructed outside the EXPECT_THROW: opening must succeed, since the checksum can be
    // compared just when the entry is read.
    pf::ZipArchive badCrc(WriteFile(dir, "c.zip", MakeZip({{"a.txt", "plain", 0, 0, true, false, true}})));
    EXPECT_THROW(badCrc.Read("a.txt"), pf::InvalidDataException);

    Bytes corrupt = good;
    // The data of a.txt begins at byte 35, after a 30-byte header and a 5-byte name, so the
    // headers are untouched and the archive still opens.
    for (std::size_t i = 60; i < 90; ++i) corrupt[i] ^= 0x33; // inside a.txt's deflate data
    pf::ZipArchive damaged(WriteFile(dir, "d.zip", corrupt));
    EXPECT_THROW(damaged.Read("a.txt"), pf::InvalidDataException);
    EXPECT_EQ(damaged.ReadToString("b.txt"), "plain"); // the other entry is intact

    pf::ZipArchive lzma(WriteFile(dir, "l.zip", MakeZip({{"x", "data", 14}})));
    // Opening and listing work for any method; the refusal comes when the entry is to be unpacked.
    EXPECT_THROW(lzma.Read("x"), pf::NotSupportedException);
}

TEST(ZipArchive, EntriesAreHeldToTheirDeclaredSizeAndTheCap) {
    const EntryCap cap(2 * kMiB);
    dwtest::TempDir dir;
    for (const CapCase& c : CapCases()) {
        SCOPED_TRACE(c.what);
        pf::ZipArchive zip(WriteFile(dir, "cap.zip", MakeZip({c.entry})));
        if (!c.archiveError) {
            // An entry that is exactly as large as the limit still reads whole; the limit is the
            // largest size allowed.
            EXPECT_EQ(zip.ReadToString("a.bin"), c.entry.data);
            continue;
        }
        try {
            zip.Read("a.bin");
            ADD_FAILURE() << "accepted";
        } catch (const pf::InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.archiveError), std::string::npos) << e.what();
        }
    }
}

// Archives whose listing and entries disagree: two entries of one name (read
// by name, only the first could be reached) and a directory entry whose sizes
// its local header denies are refused as the archive opens; sizes that only
// the directory gives are held as the entry is read. Each refusal is a line
// naming the entry.
TEST(ZipArchive, NamesThatRepeatAndSizesThatDisagreeAreRefused) {
    // One archive with the point at which it must be refused. When both texts are null it opens
    // and all its entries read back.
    struct Case {
        const char* what;
        std::vector<EntryLayout> entries;
        const char* atOpen; // the refusal as the archive opens, or none
        const char* atRead; // the refusal when "a.txt" is read, or none
    };
    const char* const kDisagrees = "disagrees with its directory entry";
    // The sizes listed by the directory are set by index after the table, so the rows that name
    // them depend on their place here.
    std::vector<Case> cases = {
        {"one name twice, the first empty", {{"a.txt", "", 0}, {"a.txt", "hello world", 0}}, "twice", nullptr},
        {"one name twice, deflated", {{"a.txt", "one"}, {"b.txt", "two"}, {"a.txt", "three"}}, "twice", nullptr},
        {"names that differ only in case", {{"a.txt", "lower", 0}, {"A.txt", "upper", 0}}, nullptr, nullptr},
        {"a file and a folder of one stem", {{"a.txt/", "", 0}, {"a.txt", "file", 0}}, nullptr, nullptr},
        {"stored, listed at 11, its header says 0", {{"a.txt", "", 0}}, kDisagrees, nullptr},
        {"stored, listed at 0, its header says 11", {{"a.txt", "hello world", 0}}, kDisagrees, nullptr},
        {"deflated, listed one byte past its header", {{"a.txt", Payload(1000)}, {"b.txt", "intact", 0}}, kDisagrees,
         nullptr},
        {"deflated, listed one byte short of its header", {{"a.txt", Payload(1000)}}, kDisagrees, nullptr},
        // With the sizes after the data the listing is what bounds the read.
        {"sizes after the data, listed one byte short", {{"a.txt", Payload(1000), 8, 0x0008}}, nullptr,
         "header declares"},
        {"sizes after the data, listed as they are", {{"a.txt", Payload(1000), 8, 0x0008}}, nullptr, nullptr},
    };
    // The entry is stored, so both sizes in the directory become 11 while the local header says 0.
    cases[4].entries[0].listedSize = 11;
    cases[5].entries[0].listedSize = 0;
    // A difference of a single byte, 1001 against 1000, is enough for the archive to be refused as
    // it opens.
    cases[6].entries[0].listedSize = 1001;
    cases[7].entries[0].listedSize = 999;
    // The local header holds zeros because of the descriptor, so there is nothing to compare at
    // opening. The read is held to the listed 999 bytes and fails at the 1000th.
    cases[8].entries[0].listedSize = 999;
    dwtest::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = WriteFile(dir, "listed.zip", MakeZip(c.entries));
        // Declared outside the try block so that the archive can still be read after it; it stays
        // empty when the constructor throws.
        std::optional<pf::ZipArchive> zip;
        try {
            zip.emplace(path);
            // Reached just when the archive opened, which is wrong for a row that expects a
            // refusal at that point.
            EXPECT_EQ(c.atOpen, nullptr) << "opened";
        } catch (const pf::InvalidDataException& e) {
            ASSERT_NE(c.atOpen, nullptr) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.atOpen), std::string::npos) << e.what();
            // The name has to appear in quotes, so the message tells which of several entries is
            // at fault.
            EXPECT_NE(std::string(e.what()).find("'a.txt'"), std::string::npos) << e.what();
            continue;
        }
        if (!zip) continue;
        if (!c.atRead) {
            for (const EntryLayout& e : c.entries) EXPECT_EQ(zip->ReadToString(e.name), e.data) << e.name;
            continue;
        }
        try {
            zip->Read("a.txt");
            ADD_FAILURE() << "read";
        } catch (const pf::InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.atRead), std::string::npos) << e.what();
        }
        for (const EntryLayout& e : c.entries)
            if (e.name != "a.txt") {
                EXPECT_EQ(zip->ReadToString(e.name), e.data) << e.name;
            }
    }
}

// A stream cannot look ahead to the directory, so the reader has to remember the names it has seen
// and can refuse a repeated one no sooner than at its second header. The first entry has been
// delivered in full by then.
TEST(ZipStreamReader, ASecondEntryOfANameIsRefused) {
    const struct {
        const char* what;
        std::vector<EntryLayout> entries;
        bool refused;
    } cases[] = {
        {"one name twice", {{"a.txt", "one"}, {"a.txt", "two", 0}}, true},
        {"names that differ only in case", {{"a.txt", "one"}, {"A.txt", "two", 0}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder rec;
        pf::ZipStreamReader reader(rec.Handler());
        const Bytes zip = MakeZip(c.entries);
        if (!c.refused) {
            // Passed in a single call, so both entries and the directory are handled within one
            // Feed.
            reader.Feed(std::span<const std::uint8_t>(zip));
            reader.Finish();
            EXPECT_EQ(rec.ended.size(), 2u);
            continue;
        }
        try {
            reader.Feed(std::span<const std::uint8_t>(zip));
            ADD_FAILURE() << "accepted";
        } catch (const pf::InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find("second entry named 'a.txt'"), std::string::npos) << e.what();
        }
        // The first entry was whole; the second never started.
        EXPECT_EQ(rec.ended.size(), 1u);
        EXPECT_EQ(rec.started.size(), 1u);
    }
}


// ---- the two readers agree ------------------------------------------------

// Where the central directory starts, and where its i-th record does.
std::size_t DirectoryStart(const Bytes& zip) {
    // The end record is the last 22 bytes, which holds for MakeZip because it writes no archive
    // comment.
    const std::size_t end = zip.size() - 22;
    // Reads the 32-bit little-endian offset at byte 16 of the end record. The top byte is widened
    // first, since shifting it by 24 as an int could reach the sign bit.
    return zip[end + 16] | zip[end + 17] << 8 | zip[end + 18] << 16 | std::size_t{zip[end + 19]} << 24;
}
std::size_t DirectoryRecord(const Bytes& zip, std::size_t index) {
    std::size_t at = DirectoryStart(zip);
    // Records vary in length: 46 fixed bytes plus the name, extra field and comment, whose lengths
    // stand at bytes 28, 30 and 32. For the name "a.txt" and nothing else the next record is 51
    // bytes on.
    for (std::size_t i = 0; i < index; ++i)
        at += 46 + (zip[at + 28] | zip[at + 29] << 8) + (zip[at + 30] | zip[at + 31] << 8) +
              (zip[at + 32] | zip[at + 33] << 8);
    return at;
}
void SetLe32(Bytes& b, std::size_t at, std::uint32_t v) {
    // Writes the lowest byte first, in place, so the archive keeps its length and no other offset
    // moves.
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> 8 * i);
}

// What each reader makes of one archive: the entries it gives, or its refusal.
struct Reading {
    // Pairs of name and content in the order the reader gave them. Entries can be present along
    // with a refusal when the reader failed part way.
    std::vector<std::pair<std::string, std::string>> entries;
    // Empty means that the archive was read to its end without an exception.
    std::string refusal;
};
Reading ReadStream(const Bytes& zip) {
    Reading out;
    try {
        pf::ZipStreamReader reader({[&](const pf::ZipEntryInfo& e) { out.entries.emplace_back(e.name, ""); },
                                    [&](const pf::ZipEntryInfo&, std::span<const std::uint8_t> d) {
                                        out.entries.back().second.append(d.begin(), d.end());
                                    },
                                    {}});
        reader.Feed(std::span<const std::uint8_t>(zip));
        // Included so that an archive that stops short counts as refused by the stream reader as
        // well.
        reader.Finish();
    } catch (const pf::Exception& e) {
        out.refusal = e.what();
    }
    return out;
}
Reading ReadArchive(const dwtest::TempDir& dir, const Bytes& zip) {
    Reading out;
    try {
        pf::ZipArchive archive(WriteFile(dir, "agree.zip", zip));
        // The content is read before the pair is added, so an entry that fails leaves no
        // half-filled element. An archive refused at opening gives no entries at all.
        for (const pf::ZipEntryInfo& e : archive.Entries()) out.entries.emplace_back(e.name, archive.ReadToString(e.name));
    } catch (const pf::Exception& e) {
        out.refusal = e.what();
    }
    return out;
}

// Archives that one reader would read otherwise than the other: a NUL in a
// name (C string lookups end the name there), a local header that names
// another file than its directory entry, two directory entries on one local
// header, an entry the directory does not list. Each is refused by the
// directory reader as it opens, with a line saying why; the stream reader
// refuses what it can see (the names), and where it reads the archive, the
// directory reader gives the same entries or refuses.
TEST(ZipArchive, ArchivesTheTwoReadersWouldReadApartAreRefused) {
    using namespace std::string_literals;
    struct Case {
        const char* what;
        Bytes zip;
        const char* refusal;      // the directory reader's, as it opens; nullptr: read whole
        const char* streamRefusal; // nullptr: the stream reader reads it
    };
    std::vector<Case> cases;
    // The s suffix keeps the zero byte inside the name. The second entry bears the name that would
    // be left if the first were cut there.
    cases.push_back({"a NUL in a name, beside the name it cuts to",
                     MakeZip({{"a.txt\0evil"s, "evil", 0}, {"a.txt", "good", 0}}), "control byte", "control byte"});
    cases.push_back({"a control byte in a name", MakeZip({{"a\x1b[2J.txt", "x", 0}}), "control byte", "control byte"});
    {
        Bytes zip = MakeZip({{"a.txt", "one", 0}, {"b.txt", "two", 0}});
        // The fixed part of a local header is 30 bytes, so byte 30 is the first letter of the
        // name. The directory still says a.txt.
        zip[30] = 'c'; // the first local header names c.txt
        cases.push_back({"a local header naming another file", zip, "names 'c.txt'", nullptr});
    }
    {
        // Alike in all but their names, which minizip's check of a local
        // header does not compare.
        Bytes zip = MakeZip({{"a.txt", "one", 0}, {"b.txt", "one", 0}});
        // Byte 42 of a directory record holds the offset of the local header, and zero is where
        // the first entry starts. Both records now lead to a.txt.
        SetLe32(zip, DirectoryRecord(zip, 1) + 42, 0); // b.txt's record leads to a.txt's header
        cases.push_back({"two directory entries on one local header", zip, "elsewhere", nullptr});
    }
    {
        // Places the local part of a second archive between the entries and the directory of the
        // first. The stream reader meets "hidden" as an ordinary entry, while the directory still
        // lists a.txt alone.
        Bytes zip = MakeZip({{"a.txt", "one", 0}});
        const Bytes other = MakeZip({{"hidden", "two", 0}});
        const std::size_t cd = DirectoryStart(zip);
        zip.insert(zip.begin() + static_cast<std::ptrdiff_t>(cd), other.begin(),
                   other.begin() + static_cast<std::ptrdiff_t>(DirectoryStart(other)));
        // The directory has moved by the length of the inserted part, so the end record needs the
        // new offset: 38 bytes for the first entry and 39 for the other give 77. The size is taken
        // after the insertion, so the position of the field is right.
        SetLe32(zip, zip.size() - 22 + 16, static_cast<std::uint32_t>(cd + DirectoryStart(other)));
        cases.push_back({"an entry the directory does not list", zip, "does not list", nullptr});
    }
    {
        // The names are 257 bytes long and differ in the last one, so a reader that cut names at
        // 256 bytes would take the two entries for one.
        const std::string stem(256, 'n');
        cases.push_back({"two long names alike in their first 256 bytes",
                         MakeZip({{stem + "1", "first", 0}, {stem + "2", Payload(300)}}), nullptr, nullptr});
    }
    cases.push_back({"an ordinary archive", MakeZip(Mixed()), nullptr, nullptr});
    dwtest::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both readers get the same bytes, the one through a file and the other directly from
        // memory.
        const Reading archive = ReadArchive(dir, c.zip), stream = ReadStream(c.zip);
        if (c.refusal) {
            EXPECT_NE(archive.refusal.find(c.refusal), std::string::npos) << archive.refusal;
            // Shows that the refusal came at opening, before any entry could be read.
            EXPECT_TRUE(archive.entries.empty());
        } else {
            EXPECT_EQ(archive.refusal, "");
        }
        if (c.streamRefusal) {
            EXPECT_NE(stream.refusal.find(c.streamRefusal), std::string::npos) << stream.refusal;
            EXPECT_EQ(stream.refusal.find('\0'), std::string::npos);
            // The message may describe the name but must not carry its raw escape byte, which
            // could act on a terminal or a log viewer.
            EXPECT_EQ(stream.refusal.find('\x1b'), std::string::npos);
        } else {
            EXPECT_EQ(stream.refusal, "");
        }
        if (archive.refusal.empty() && stream.refusal.empty()) {
            // Compares names, contents and order. It is skipped when either reader refused, since
            // the entries may then be incomplete.
            EXPECT_EQ(archive.entries, stream.entries);
        }
    }
}

} // namespace
