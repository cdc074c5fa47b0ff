#include "platform/lib/NrbfStringList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/lib/Base64.h"
#include "platform/lib/Exceptions.h"

namespace {

using Items = std::vector<std::optional<std::string>>;

// nrbf_string_lists.tsv: name TAB Base64, the answers of the Mono 6.8 runtime's
// BinaryFormatter serializing List<string> into a MemoryStream (GetBuffer()).
std::map<std::string, std::string> MonoVectors() {
    std::ifstream in(std::string(DW_TEST_DATA) + "/nrbf_string_lists.tsv");
    std::map<std::string, std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab != std::string::npos) out[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return out;
}

std::string HashItem(long long i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08llx", (i * 2654435761LL) % 1000000007LL);
    return std::string(buf) + "0123456789abcdef0123456789abcdef";
}

struct Expected {
    std::string name;
    Items items;
    std::int32_t capacity;
    std::int32_t version;
    bool sameBytesWhenWritten; // "shared" holds one string object twice; we write two copies
};

std::vector<Expected> ExpectedVectors() {
    Items hashes;
    for (int i = 0; i < 12; ++i) hashes.push_back(HashItem(i));
    return {
        {"empty", {}, 0, 0, true},
        {"one", {"abc"}, 4, 1, true},
        {"nulls", {"x", std::nullopt, "y", std::nullopt, std::nullopt}, 8, 5, true},
        {"shared", {"dup", "dup"}, 4, 2, false},
        {"utf8", {"\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4", "\xC3\xA9", ""}, 4, 3, true},
        {"long300", {std::string(300, 'z')}, 4, 1, true},
        {"nullrun255", {"a"}, 256, 1, true},
        {"nullrun256", {"a"}, 257, 1, true},
        {"hashes12", hashes, 16, 12, true},
        {"removed", {"q"}, 4, 3, true},
    };
}

TEST(NrbfStringList, ReadsAndWritesTheRuntimesStreams) {
    const auto vectors = MonoVectors();
    ASSERT_EQ(vectors.size(), ExpectedVectors().size());
    for (const auto& e : ExpectedVectors()) {
        SCOPED_TRACE(e.name);
        const std::string& b64 = vectors.at(e.name);
        const auto list = pf::NrbfStringList::FromBase64(b64);
        EXPECT_EQ(list.Items(), e.items);
        EXPECT_EQ(list.Capacity(), e.capacity);
        EXPECT_EQ(list.Version(), e.version);
        const pf::NrbfStringList built(e.items, e.capacity, e.version);
        if (e.sameBytesWhenWritten) {
            EXPECT_EQ(built.ToBase64(), b64);
        }
        EXPECT_EQ(pf::NrbfStringList::FromBase64(built.ToBase64()), list);
    }
}

TEST(NrbfStringList, AddGrowsLikeTheRuntimeList) {
    const auto vectors = MonoVectors();
    pf::NrbfStringList list;
    for (const char* s : {"x", static_cast<const char*>(nullptr), "y", static_cast<const char*>(nullptr),
                          static_cast<const char*>(nullptr)}) {
        list.Add(s ? std::optional<std::string>(s) : std::nullopt);
    }
    EXPECT_EQ(list.ToBase64(), vectors.at("nulls"));

    pf::NrbfStringList hashes;
    std::vector<std::int32_t> capacities;
    for (int i = 0; i < 12; ++i) {
        hashes.Add(HashItem(i));
        capacities.push_back(hashes.Capacity());
    }
    EXPECT_EQ(capacities, (std::vector<std::int32_t>{4, 4, 4, 4, 8, 8, 8, 8, 16, 16, 16, 16}));
    EXPECT_EQ(hashes.ToBase64(), vectors.at("hashes12"));
    EXPECT_TRUE(hashes.Contains(HashItem(3)));
    EXPECT_FALSE(hashes.Contains(HashItem(3).substr(1)));
}

TEST(NrbfStringList, BufferIsZeroPaddedToAPowerOfTwoFrom256) {
    struct Case {
        std::size_t stringLength;
        std::size_t bufferSize;
    };
    // A list of one item at capacity 1 is 209 bytes plus the string and its
    // length prefix (one byte below 128, two below 16384).
    for (const Case c : {Case{0, 256}, {46, 256}, {47, 512}, {301, 512}, {302, 1024}, {20000, 32768}}) {
        const pf::NrbfStringList list({std::string(c.stringLength, 'k')});
        const auto stream = list.Serialize();
        const auto buffer = list.ToBuffer();
        EXPECT_EQ(buffer.size(), c.bufferSize) << c.stringLength;
        ASSERT_GE(buffer.size(), stream.size());
        EXPECT_TRUE(std::equal(stream.begin(), stream.end(), buffer.begin()));
        EXPECT_TRUE(std::all_of(buffer.begin() + stream.size(), buffer.end(), [](auto b) { return b == 0; }));
    }
}

// Offsets inside the "one" vector's stream (215 bytes): the class name starts at
// 22 with its one-byte length, member count at 150, member types at 176..180,
// _items reference at 181, _size at 186, array record at 194, its length at 199,
// the string record at 203 (id 204, length 208, "abc" 209), the null run at
// 212 and the end record at 214.
std::vector<std::uint8_t> OneStream() {
    auto bytes = pf::Base64::Decode(MonoVectors().at("one"));
    bytes.resize(215);
    return bytes;
}

void PutInt32(std::vector<std::uint8_t>& b, std::size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

TEST(NrbfStringList, EveryTruncationFailsCleanly) {
    const auto full = OneStream();
    EXPECT_EQ(pf::NrbfStringList::Deserialize(full).Items(), Items{"abc"});
    for (std::size_t n = 0; n < full.size(); ++n) {
        const std::span<const std::uint8_t> prefix(full.data(), n);
        EXPECT_THROW(pf::NrbfStringList::Deserialize(prefix), pf::InvalidDataException) << n;
    }
}

TEST(NrbfStringList, RejectsHostileStreams) {
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> patch;
        const char* messagePart;
    };
    const std::vector<Case> cases = {
        {"not a header", [](auto& b) { b[0] = 0x01; }, "header"},
        {"format version 2", [](auto& b) { PutInt32(b, 9, 2); }, "version"},
        {"root is another object", [](auto& b) { PutInt32(b, 1, 7); }, "root"},
        {"another class", [](auto& b) { b[23 + 27] = 'X'; }, "unexpected type"},
        {"four members", [](auto& b) { PutInt32(b, 150, 4); }, "members"},
        {"unknown member", [](auto& b) { b[166] = 'x'; }, "unexpected member '_sizx'"},
        {"_size is a 64-bit integer", [](auto& b) { b[179] = 9; }, "32-bit"},
        {"object member", [](auto& b) { b[176] = 2; }, "type code"},
        {"_items inline null", [](auto& b) { b[181] = 0x0A; }, "_items"},
        {"_items points at the list", [](auto& b) { PutInt32(b, 182, 1); }, "itself"},
        {"negative _size", [](auto& b) { PutInt32(b, 186, -1); }, "negative _size"},
        {"_size past the array", [](auto& b) { PutInt32(b, 186, 5); }, "exceeds"},
        {"a different array", [](auto& b) { PutInt32(b, 195, 9); }, "array id"},
        {"negative array length", [](auto& b) { PutInt32(b, 199, -4); }, "array length"},
        {"huge array length", [](auto& b) { PutInt32(b, 199, 0x7FFFFFFF); }, "array length"},
        {"string length past the end", [](auto& b) { b[208] = 0x7F; }, "ends inside"},
        {"reused object id", [](auto& b) { PutInt32(b, 204, 2); }, "object id"},
        {"reference to nothing", [](auto& b) { b[203] = 0x09; PutInt32(b, 204, 3); }, "unknown string"},
        {"null run too long", [](auto& b) { b[213] = 4; }, "does not fit"},
        {"empty null run", [](auto& b) { b[213] = 0; }, "does not fit"},
        {"primitive record in the array", [](auto& b) { b[212] = 0x08; }, "record type 8"},
        {"no end record", [](auto& b) { b[214] = 0x00; }, "end record"},
    };
    for (const auto& c : cases) {
        auto bytes = OneStream();
        c.patch(bytes);
        try {
            pf::NrbfStringList::Deserialize(bytes);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const pf::InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << c.what << ": " << e.what();
        }
    }

    // Over-long 7-bit length prefix of the class name.
    auto bytes = OneStream();
    bytes.insert(bytes.begin() + 22, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_THROW(pf::NrbfStringList::Deserialize(bytes), pf::InvalidDataException);
    // A lower capacity limit applies to honest streams too.
    EXPECT_THROW(pf::NrbfStringList::FromBase64(MonoVectors().at("nullrun256"), 256), pf::InvalidDataException);
    EXPECT_THROW(pf::NrbfStringList::FromBase64("not base64!"), pf::FormatException);
}

// The "one" stream with `size` items in an array of `length`: one string of
// `text` bytes, then `references` references to it, then nulls.
std::vector<std::uint8_t> SharedStream(std::int32_t size, std::int32_t length, std::size_t text,
                                       std::int32_t references) {
    auto b = OneStream();
    b.resize(203);
    PutInt32(b, 186, size);
    PutInt32(b, 199, length);
    b.push_back(0x06);
    b.insert(b.end(), {3, 0, 0, 0});
    for (std::size_t n = text; ; n >>= 7) {
        b.push_back(static_cast<std::uint8_t>(n >= 0x80 ? (n & 0x7F) | 0x80 : n));
        if (n < 0x80) break;
    }
    b.insert(b.end(), text, 's');
    for (std::int32_t i = 0; i < references; ++i) b.insert(b.end(), {0x09, 3, 0, 0, 0});
    if (const std::int32_t nulls = length - 1 - references; nulls > 0) {
        b.push_back(0x0E);
        b.insert(b.end(), 4, 0);
        PutInt32(b, b.size() - 4, nulls);
    }
    b.push_back(0x0B);
    return b;
}

class TextCap {
public:
    explicit TextCap(std::uint64_t bytes) { pf::NrbfStringList::MaxTextBytes = bytes; }
    ~TextCap() { pf::NrbfStringList::MaxTextBytes = saved_; }

private:
    std::uint64_t saved_ = pf::NrbfStringList::MaxTextBytes;
};

// Each reference gives the item a copy of the string, so copies are what the
// text cap counts: at it the list reads, a byte past it is refused.
TEST(NrbfStringList, ReferencesCountTowardTheTextCap) {
    {
        const TextCap cap(10000);
        const auto at = pf::NrbfStringList::Deserialize(SharedStream(100, 100, 100, 99));
        EXPECT_EQ(at.Count(), 100u);
        EXPECT_EQ(at.Items()[99], std::string(100, 's'));
        try {
            pf::NrbfStringList::Deserialize(SharedStream(101, 101, 100, 100));
            ADD_FAILURE() << "accepted";
        } catch (const pf::InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find("limit of 10000 bytes"), std::string::npos) << e.what();
        }
    }
    // Slots past _size are counted, never copied: 100000 references to a MiB
    // past one item cost nothing (copied, they would be 100 GiB of copying).
    const auto start = std::chrono::steady_clock::now();
    const auto past = pf::NrbfStringList::Deserialize(SharedStream(1, 100001, 1u << 20, 100000));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(past.Count(), 1u);
    EXPECT_EQ(past.Capacity(), 100001);
}

TEST(NrbfStringList, StopsAtTheEndRecordAndAcceptsALibraryRecord) {
    auto bytes = OneStream();
    bytes.insert(bytes.end(), {0xDE, 0xAD, 0x11, 0x22});
    EXPECT_EQ(pf::NrbfStringList::Deserialize(bytes).Items(), Items{"abc"});

    // A writer that names the library: library record id 5 before a class record
    // of kind 5 whose library id follows the member type information.
    auto withLibrary = OneStream();
    const std::vector<std::uint8_t> library = {0x0C, 5, 0, 0, 0, 8, 'm', 's', 'c', 'o', 'r', 'l', 'i', 'b'};
    withLibrary[17] = 0x05;
    withLibrary.insert(withLibrary.begin() + 181, {5, 0, 0, 0});
    withLibrary.insert(withLibrary.begin() + 17, library.begin(), library.end());
    EXPECT_EQ(pf::NrbfStringList::Deserialize(withLibrary).Items(), Items{"abc"});
    withLibrary[17 + library.size() + 164] = 6; // library id 6 was never declared
    EXPECT_THROW(pf::NrbfStringList::Deserialize(withLibrary), pf::InvalidDataException);
}

TEST(NrbfStringList, ConstructorRejectsCapacityBelowCount) {
    EXPECT_THROW(pf::NrbfStringList(Items{"a", "b"}, 1, 0), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(pf::NrbfStringList(Items{}, -1, 0), pf::ArgumentOutOfRangeException);
}

} // namespace
