/*
 * Checks gzip compression and inflation, partly against members laid out byte by byte, so that an
 * error shared by the compressor and the inflater cannot hide. Member turns a MemberLayout into
 * bytes, with switches that spoil a checksum or the size, and Members joins several into one body.
 * Whole bodies go through pf::Gzip, pieces through pf::GzipInflater, where Feed appends to the
 * caller's string and Finish reports a stream that stopped early. The decompression limit of
 * pf::Gzip is a static, so tests change it through a guard that puts the old value back.
 */
#include "platform/lib/Crc32.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Gzip.h"
#include "platform/lib/Random.h"
#include "tests/support/Bytes.h"
#include "tests/support/PeakMemory.h"
#include "tests/platform_lib/ZeroDeflate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dwtest::Bytes;
using dwtest::PutLe16;
using dwtest::PutLe32;

// A member built by hand from the RFC 1952 layout, with the data in one stored
// deflate block (BFINAL=1, BTYPE=00, LEN, NLEN), so no compressor is involved.
struct MemberLayout {
    std::string data = "hello, gzip";
    // Written to the header as it is. Member adds a field for bits 0x02, 0x04, 0x08 and 0x10, and
    // none for the others.
    std::uint8_t flags = 0;
    std::uint8_t method = 8;
    bool breakCrc = false;
    bool breakSize = false;
    // Takes effect only when flags has 0x02, since otherwise no header CRC is written.
    bool breakHeaderCrc = false;
};

// Fields are appended in the order RFC 1952 fixes, which is not that of the flag bits: the header
// CRC, bit 0x02, comes last because it covers everything before it. The data must stay below 65536
// bytes, as LEN has 16 bits.
Bytes Member(const MemberLayout& m) {
    Bytes b{0x1F, 0x8B, m.method, m.flags, 0, 0, 0, 0, 0, 3};
    if (m.flags & 0x04) { b.insert(b.end(), {4, 0, 'A', 'p', 2, 0}); } // FEXTRA: one 2-byte subfield
    if (m.flags & 0x08) { for (char c : std::string("name.txt")) b.push_back(static_cast<std::uint8_t>(c)); b.push_back(0); }
    if (m.flags & 0x10) { for (char c : std::string("a comment")) b.push_back(static_cast<std::uint8_t>(c)); b.push_back(0); }
    if (m.flags & 0x02) {
        std::uint16_t hcrc = static_cast<std::uint16_t>(pf::Crc32::Compute(b) & 0xFFFF);
        if (m.breakHeaderCrc) hcrc ^= 1;
        PutLe16(b, hcrc);
    }
    const auto len = static_cast<std::uint16_t>(m.data.size());
    b.push_back(0x01);
    PutLe16(b, len);
    // NLEN is the ones' complement of LEN: 11 bytes of data give 0x000B and 0xFFF4.
    PutLe16(b, static_cast<std::uint16_t>(~len));
    b.insert(b.end(), m.data.begin(), m.data.end());
    PutLe32(b, pf::Crc32::Compute(m.data) ^ (m.breakCrc ? 1u : 0u));
    PutLe32(b, static_cast<std::uint32_t>(m.data.size()) + (m.breakSize ? 1u : 0u));
    return b;
}

std::string Text(const Bytes& b) { return std::string(b.begin(), b.end()); }

std::string Payload(std::size_t n, bool compressible) {
    pf::Random rng(5);
    std::string s(n, '\0');
    // Drawing from 17 characters of JSON text leaves the compressor redundancy to remove, while
    // the full byte range leaves next to none.
    for (auto& c : s) c = compressible ? "{\"rid\":1,\"cod\":0}"[rng.Next(17)] : static_cast<char>(rng.Next(256));
    return s;
}

TEST(Gzip, CompressWritesTheRfc1952LayoutAndRoundTrips) {
    for (const std::string& data : {std::string(), std::string("a"), Payload(70000, true), Payload(300000, false)}) {
        const Bytes z = pf::Gzip::Compress(data);
        // The smallest member has 10 header and 8 trailer bytes, so the indexes counted from the
        // end below stay in range.
        ASSERT_GE(z.size(), 18u);
        EXPECT_EQ(z[0], 0x1F);
        EXPECT_EQ(z[1], 0x8B);
        EXPECT_EQ(z[2], 8); // deflate
        EXPECT_TRUE(pf::Gzip::HasMagic(z));
        const std::size_t n = z.size();
        // The trailer is little-endian. The top byte is widened before its shift because, as an
        // int, a value of 0x80 or more would reach the sign bit.
        const std::uint32_t crc = z[n - 8] | z[n - 7] << 8 | z[n - 6] << 16 | static_cast<std::uint32_t>(z[n - 5]) << 24;
        const std::uint32_t isize = z[n - 4] | z[n - 3] << 8 | z[n - 2] << 16 | static_cast<std::uint32_t>(z[n - 1]) << 24;
        EXPECT_EQ(crc, pf::Crc32::Compute(data));
        EXPECT_EQ(isize, data.size());
        EXPECT_EQ(pf::Gzip::Decompress(z), data);
    }
    EXPECT_THROW(pf::Gzip::Compress("x", 10), pf::ArgumentOutOfRangeException);
}

TEST(Gzip, OptionalHeaderFieldsAreSkipped) {
    // 0x01 adds no field, 0x1E sets the four bits that do, and 0x1F sets all five defined bits.
    for (std::uint8_t flags : {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1E, 0x1F}) {
        MemberLayout m;
        m.flags = flags;
        EXPECT_EQ(pf::Gzip::Decompress(Text(Member(m))), m.data) << int(flags);
    }
}

TEST(Gzip, ConcatenatedMembersFormOneBody) {
    MemberLayout a, b;
    b.data = " and more";
    Bytes both = Member(a);
    const Bytes second = Member(b);
    both.insert(both.end(), second.begin(), second.end());
    EXPECT_EQ(pf::Gzip::Decompress(both), a.data + b.data);
}

TEST(Gzip, MalformedStreamsNameWhatFailed) {
    auto with = [](auto change) {
        MemberLayout m;
        change(m);
        return Member(m);
    };
    Bytes badMagic = Member({});
    badMagic[1] = 0x8C;
    Bytes badBlock = Member({});
    // With no flags the header is 10 bytes, so index 10 holds the block header; 0x07 keeps the
    // final-block bit and changes the type.
    badBlock[10] = 0x07; // BTYPE 11 is reserved
    Bytes trailing = Member({});
    // After a complete member more bytes are taken as the start of another, so the error has to
    // name member 2.
    trailing.insert(trailing.end(), {'x', 'y', 'z', 'w'});
    struct Case {
        const char* what;
        Bytes data;
        const char* mentions;
    };
    const Case cases[] = {
        {"empty", {}, "empty"},
        {"bad magic", badMagic, "magic"},
        {"method 7", with([](MemberLayout& m) { m.method = 7; }), "method"},
        {"reserved flag", with([](MemberLayout& m) { m.flags = 0x20; }), "reserved"},
        {"header CRC", with([](MemberLayout& m) { m.flags = 0x02; m.breakHeaderCrc = true; }), "header CRC"},
        {"data CRC", with([](MemberLayout& m) { m.breakCrc = true; }), "CRC-32"},
        {"ISIZE", with([](MemberLayout& m) { m.breakSize = true; }), "ISIZE"},
        {"block type", badBlock, "deflate"},
        {"trailing garbage", trailing, "member 2"},
    };
    for (const auto& c : cases) {
        try {
            pf::Gzip::Decompress(c.data);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const pf::InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

// However the stream is cut, the result is an error, never a short body taken as whole.
TEST(Gzip, EveryTruncationIsReported) {
    const Bytes whole = pf::Gzip::Compress(Payload(3000, true));
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        pf::GzipInflater inflater;
        std::string out;
        // Feed accepts a cut stream without complaint, since more could follow; only Finish can
        // tell that nothing will.
        const auto step = inflater.Feed(std::span<const std::uint8_t>(whole.data(), cut), out);
        EXPECT_FALSE(step.memberEnded) << cut;
        EXPECT_FALSE(inflater.AtMemberEnd()) << cut;
        EXPECT_THROW(inflater.Finish(), pf::InvalidDataException) << cut;
    }
}

TEST(GzipInflater, ChunkedFeedingMatchesWholeInflation) {
    const std::string data = Payload(200000, true) + Payload(50000, false);
    const Bytes z = pf::Gzip::Compress(data);
    for (std::size_t chunk : {1u, 7u, 8192u, 16384u, 1u << 20}) {
        if (chunk == 1 && z.size() > 100000) continue;
        pf::GzipInflater inflater;
        std::string out;
        std::size_t fed = 0;
        bool ended = false;
        while (fed < z.size()) {
            const std::size_t n = std::min(chunk, z.size() - fed);
            const auto step = inflater.Feed(std::span<const std::uint8_t>(z.data() + fed, n), out);
            ASSERT_EQ(step.consumed, n) << chunk;
            ended = step.memberEnded;
            fed += n;
            if (fed < z.size()) {
                ASSERT_FALSE(ended) << chunk << " at " << fed;
            }
        }
        EXPECT_TRUE(ended) << chunk;
        EXPECT_NO_THROW(inflater.Finish());
        EXPECT_EQ(out, data) << chunk;
        EXPECT_EQ(inflater.TotalIn(), z.size());
        EXPECT_EQ(inflater.TotalOut(), data.size());
    }
}

TEST(GzipInflater, StopsWhereTheMemberEndsAndCanBeReset) {
    MemberLayout a;
    const Bytes member = Member(a);
    Bytes frame = member;
    frame.insert(frame.end(), {0xDE, 0xAD});
    pf::GzipInflater inflater;
    std::string out;
    const auto step = inflater.Feed(frame, out);
    EXPECT_TRUE(step.memberEnded);
    EXPECT_EQ(step.consumed, member.size()); // the two extra bytes are left to the caller
    EXPECT_EQ(out, a.data);
    EXPECT_TRUE(inflater.AtMemberEnd());
    // The leftover is not a member: an error, and after Reset the inflater works again.
    EXPECT_THROW(inflater.Feed(std::span<const std::uint8_t>(frame).subspan(step.consumed), out), pf::InvalidDataException);
    inflater.Reset();
    // Feed appends and Reset does not know the string, so it is emptied by hand before the second
    // pass.
    out.clear();
    inflater.Feed(member, out);
    EXPECT_EQ(out, a.data);
    EXPECT_NO_THROW(inflater.Finish());
}

// Sets the static limit for one scope and restores the old one on the way out, also after a failed
// assertion or a skip.
class DecompressLimit {
public:
    explicit DecompressLimit(std::uint64_t bytes) { pf::Gzip::MaxDecompressedBytes = bytes; }
    ~DecompressLimit() { pf::Gzip::MaxDecompressedBytes = saved_; }

private:
    // Member initialisers run before the constructor body, so this holds the old limit, not the
    // new one.
    std::uint64_t saved_ = pf::Gzip::MaxDecompressedBytes;
};

Bytes Members(const std::vector<std::string>& datas) {
    Bytes out;
    for (const auto& d : datas) {
        MemberLayout m;
        m.data = d;
        const Bytes b = Member(m);
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

TEST(Gzip, DecompressStopsAtItsLimit) {
    const DecompressLimit limit(1000);
    const std::string at(1000, 'a'), past(1001, 'p');
    struct Case {
        const char* what;
        std::vector<std::string> members;
        bool accepted;
    };
    // The limit counts the sum over members: 600 + 400 passes and 600 + 401 fails, though each
    // member alone would fit.
    const Case cases[] = {
        {"one member at the limit", {at}, true},
        {"one member a byte past it", {past}, false},
        {"two members adding up to the limit", {at.substr(0, 600), at.substr(0, 400)}, true},
        {"two members a byte past it", {at.substr(0, 600), past.substr(0, 401)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.accepted) {
            EXPECT_EQ(pf::Gzip::Decompress(Members(c.members)).size(), 1000u);
            continue;
        }
        try {
            pf::Gzip::Decompress(Members(c.members));
            ADD_FAILURE() << "accepted";
        } catch (const pf::InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find("limit of 1000 bytes"), std::string::npos) << e.what();
        }
    }
}

TEST(GzipInflater, AnOutputLimitHoldsAcrossFeedsAndMembersAndSurvivesReset) {
    pf::GzipInflater inflater;
    EXPECT_EQ(inflater.OutputLimit(), 0u); // none unless asked: the HTTP client sets its own
    inflater.SetOutputLimit(1000);
    // 700 + 301 is one byte over, and the excess falls in the second member.
    const Bytes body = Members({std::string(700, 'x'), std::string(301, 'y')});
    std::string out;
    std::size_t fed = 0;
    try {
        for (; fed < body.size(); fed += 50) {
            // Feed stops at the end of a member, so a piece can take two calls. Each member has 23
            // bytes around its data, so the first ends at 723: of the piece starting at 700, 23
            // bytes are used and 27 go to the next call.
            auto piece = std::span<const std::uint8_t>(body).subspan(fed, std::min<std::size_t>(50, body.size() - fed));
            while (!piece.empty()) piece = piece.subspan(inflater.Feed(piece, out).consumed);
        }
        ADD_FAILURE() << "accepted";
    } catch (const pf::InvalidDataException& e) {
        EXPECT_NE(std::string(e.what()).find("limit"), std::string::npos) << e.what();
    }
    EXPECT_LE(out.size(), 1000u); // nothing past the limit was appended
    EXPECT_LE(inflater.TotalOut(), 1000u);

    inflater.Reset();
    EXPECT_EQ(inflater.OutputLimit(), 1000u);
    out.clear();
    // Reset starts the count again, so a full 1000 bytes fit once more.
    const Bytes fits = Members({std::string(1000, 'z')});
    inflater.Feed(fits, out);
    EXPECT_NO_THROW(inflater.Finish());
    EXPECT_EQ(out, std::string(1000, 'z'));
}

// A member of 1 MB that inflates to 1 GiB stops at the limit as it inflates.
TEST(Gzip, ABodyInflatingFarPastTheLimitTakesNoMemory) {
    Bytes bomb = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 3};
    const Bytes deflate = deflatetest::ZeroDeflate(1024);
    bomb.insert(bomb.end(), deflate.begin(), deflate.end());
    PutLe32(bomb, 0); // the trailer is never reached
    PutLe32(bomb, 0);
    const DecompressLimit limit(4u << 20);
    // The peak is reset after the input is built, so building it does not count towards the figure
    // measured.
    if (!dwtest::ResetPeakResident()) GTEST_SKIP() << "the kernel does not reset the peak resident set";
    const std::size_t before = dwtest::ResidentBytes();
    EXPECT_THROW(pf::Gzip::Decompress(bomb), pf::InvalidDataException);
    // 64 MiB leaves room above the 4 MiB limit and stays far below the 1 GiB full output.
    EXPECT_LT(dwtest::PeakResidentBytes(), before + (64u << 20));
}

} // namespace
