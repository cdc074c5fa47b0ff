// How the record decoder finds members and reads scalars: member names are
// compared with the document's bytes where that is exact, and every other
// spelling still finds its member; a scalar and its null are read in one
// step with the same outcomes as reading them apart.
#include "platform/lib/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace jsonmatch {

// Keys around the 8-byte word a short name and its quote fill.
struct Plain {
    int a = 0;
    int seven = 0;
    int eight = 0;
    int t = 0;
    bool operator==(const Plain&) const = default;
};
// With its closing quote "abcdefg" takes exactly 8 bytes and "abcdefgh" takes 9, so these two keys
// sit on either side of the word boundary. The one-letter keys stand first and last in the list.
PF_JSON_FIELDS(Plain, PF_JSON_KEY(a, "a"), PF_JSON_KEY(seven, "abcdefg"), PF_JSON_KEY(eight, "abcdefgh"),
               PF_JSON_KEY(t, "t"));

// Keys that JSON must escape: a backslash and a quote.
struct Escaped {
    int slash = 0;
    int quote = 0;
    bool operator==(const Escaped&) const = default;
};
// In a document the first key is written with two backslashes and the second with a backslash
// before its quote, so the raw bytes of a correct document differ from the key strings given here.
PF_JSON_FIELDS(Escaped, PF_JSON_KEY(slash, "a\\"), PF_JSON_KEY(quote, "q\""));

// A key longer than the padding after the document.
struct Long {
    int v = 0;
    int w = 0;
};
// The key must be the same 80 letters that LongKeysAtTheEndOfTheText builds, or its first
// expectation fails. The short key w is listed after it.
PF_JSON_FIELDS(Long, PF_JSON_KEY(v, "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"), w);

// The int16_t base sets the range for numbers: 40000 is above 32767 and is reported as out of
// range for Int16.
PF_ENUM(Tier, int16_t, (LOW, 1), (HIGH, 2));

struct Scalars {
    // No default here is the zero value of its type, so a null that cleared a member instead of
    // leaving it alone would show.
    int32_t i = 7;
    uint64_t u = 7;
    double d = 7;
    float f = 7;
    bool b = true;
    std::string s = "seven";
    Tier tier = Tier::HIGH;
};
PF_JSON_FIELDS(Scalars, i, u, d, f, b, s, tier);

struct Sub {
    int id = 0;
    std::string tag;
    bool operator==(const Sub&) const = default;
};
PF_JSON_FIELDS(Sub, id, tag);

struct Holder {
    std::vector<Sub> subs;
    int cnt = 0;
    // A list of lists, so that an error path can carry two indexes in a row, as in grid[2][1].
    std::vector<std::vector<int>> grid;
};
PF_JSON_FIELDS(Holder, subs, cnt, grid);

struct Outer {
    // The default differs from Sub{}, which lets a test tell a record left alone from one that was
    // reset.
    Sub sub{5, "five"};
    std::vector<Sub> subs;
    int after = 0;
};
PF_JSON_FIELDS(Outer, sub, subs, after);

} // namespace jsonmatch

using namespace jsonmatch;

TEST(JsonFieldMatch, EverySpellingOfANameFindsItsMemberAndNoOtherNameDoes) {
    // Members start at 0 and 9 appears only under names that must not match, so a 9 in the result
    // means a wrong name was taken for a key.
    struct Case {
        const char* text;
        Plain want;
    } cases[] = {
        {R"({"a": 1, "abcdefg": 2, "abcdefgh": 3, "t": 4})", {1, 2, 3, 4}},
        // Prefixes and extensions of the keys, at each key's turn.
        {R"({"": 9, "abcdef": 9, "abcdefgx": 9, "abcdefghi": 9, "tt": 9, "A": 9})", {0, 0, 0, 0}},
        {R"({"a": 1, "abcdef": 9, "abcdefgx": 9, "abcdefghi": 9, "abcdefgh ": 9, "t ": 9})", {1, 0, 0, 0}},
        // Escaped spellings of the same names.
        {R"({"\u0061": 1, "abcdef\u0067": 2, "abcdefg\u0068": 3, "\u0074": 4})", {1, 2, 3, 4}},
        // Out of order, repeated (the last wins) and unknown names.
        {R"({"t": 4, "x": 0, "abcdefgh": 3, "a": 1, "a": 5, "abcdefg": 2})", {5, 2, 3, 4}},
        {R"({"abcdefgh": 3})", {0, 0, 3, 0}},
        {R"({"t": 4})", {0, 0, 0, 4}},
    };
    for (const auto& c : cases) EXPECT_EQ(pf::FromJson<Plain>(c.text), c.want) << c.text;
}

TEST(JsonFieldMatch, NamesJsonMustEscapeAreComparedUnescaped) {
    // A key followed by the closing quote is the byte run a, backslash, quote. The name a"b starts
    // with the same three bytes in its escaped spelling, so a raw comparison would accept it
    // wrongly. In the third case the names unescape to three characters, one more than the keys
    // have.
    struct Case {
        const char* text;
        Escaped want;
    } cases[] = {
        {R"({"a\\": 5, "q\"": 6})", {5, 6}},
        // The bytes a, \ and " begin this name too, but it is a"b.
        {R"({"a\"b": 5})", {0, 0}},
        {R"({"a\\\"": 5, "q\\\"": 6})", {0, 0}},
        {R"({"\u0061\u005c": 5, "q\u0022": 6})", {5, 6}},
    };
    for (const auto& c : cases) EXPECT_EQ(pf::FromJson<Escaped>(c.text), c.want) << c.text;
}

TEST(JsonFieldMatch, LongKeysAtTheEndOfTheText) {
    const std::string key(80, 'k');
    EXPECT_EQ(pf::FromJson<Long>("{\"" + key + "\":3}").v, 3);
    // One letter fewer and one letter more than the key: both are unknown names, so v keeps its 0.
    EXPECT_EQ(pf::FromJson<Long>("{\"" + key.substr(1) + "\":3}").v, 0);
    EXPECT_EQ(pf::FromJson<Long>("{\"" + key + "k\":3}").v, 0);
    // A short name as the last thing in a short text, decoded on a fresh
    // thread so the buffer is no larger than the text and its padding: the
    // long key must not be compared past that.
    Long tail;
    // The join comes before tail is read, so the write on the other thread is finished and
    // visible. An exception leaving the lambda would end the whole test program through
    // std::terminate.
    std::thread([&] { tail = pf::FromJson<Long>(R"({"k":1})"); }).join();
    EXPECT_EQ(tail.v, 0);
    EXPECT_EQ(pf::FromJson<Long>(R"({"w":2})").w, 2);
}

TEST(JsonFieldMatch, ScalarsKeepTheirValueOnNullAndRefuseWhatOnlyLooksLikeNull) {
    const char* names[] = {"i", "u", "d", "f", "b", "s", "tier"};
    for (const char* name : names) {
        // A fresh object for each name, with all seven members checked, so a null for one member
        // that disturbed another is caught too.
        Scalars kept;
        pf::FromJsonInto(std::string("{\"") + name + "\": null}", kept);
        EXPECT_EQ(kept.i, 7) << name;
        EXPECT_EQ(kept.u, 7u) << name;
        EXPECT_EQ(kept.d, 7.0) << name;
        EXPECT_EQ(kept.f, 7.0f) << name;
        EXPECT_TRUE(kept.b) << name;
        EXPECT_EQ(kept.s, "seven") << name;
        EXPECT_EQ(kept.tier, Tier::HIGH) << name;
        // Two tokens stop short of null. The third starts with all four letters and goes on, so a
        // check of the first four bytes alone would accept it.
        for (const char* token : {"nul", "nulll", "n"}) {
            const std::string text = std::string("{\"") + name + "\": " + token + "}";
            EXPECT_THROW((void)pf::FromJson<Scalars>(text), pf::JsonReaderException) << text;
        }
    }
}

TEST(JsonFieldMatch, ScalarsReadValuesAndNameMismatches) {
    const Scalars s = pf::FromJson<Scalars>(
        R"({"i": -5, "u": 18446744073709551615, "d": 0.25, "f": 1.5, "b": false, "s": "x\u00e9", "tier": "low"})");
    EXPECT_EQ(s.i, -5);
    EXPECT_EQ(s.u, UINT64_MAX);
    EXPECT_EQ(s.d, 0.25);
    EXPECT_EQ(s.f, 1.5f);
    EXPECT_FALSE(s.b);
    EXPECT_EQ(s.s, "x\xC3\xA9");
    EXPECT_EQ(s.tier, Tier::LOW);
    EXPECT_EQ(pf::FromJson<Scalars>(R"({"tier": 2.0, "i": 3e2})").tier, Tier::HIGH);
    // An exponent is accepted for an integer member when the value is whole: 3e2 is 300.
    EXPECT_EQ(pf::FromJson<Scalars>(R"({"i": 3e2})").i, 300);

    // The flag malformed picks the expected exception: JsonReaderException for text that is not
    // JSON, JsonSerializationException for valid JSON that does not fit the member. The text in
    // inMessage only has to occur somewhere in the message.
    struct Case {
        const char* text;
        const char* inMessage;
        bool malformed;
    } cases[] = {
        {R"({"i": "1"})", "A string where an integer (Int32) was expected. Path 'i'.", false},
        {R"({"u": -1})", "out of range for UInt64. Path 'u'.", false},
        {R"({"d": "1"})", "A string where a number was expected. Path 'd'.", false},
        {R"({"f": true})", "A boolean where a number was expected. Path 'f'.", false},
        {R"({"b": 0})", "A number where a boolean was expected. Path 'b'.", false},
        {R"({"s": 1})", "A number where a string was expected. Path 's'.", false},
        {R"({"tier": "MID"})", "'MID' is not a value of Tier. Path 'tier'.", false},
        {R"({"tier": true})", "A boolean where an integer (Int16) was expected. Path 'tier'.", false},
        {R"({"tier": 40000})", "out of range for Int16. Path 'tier'.", false},
        {R"({"tier": 1.5})", "not an integer (Int16). Path 'tier'.", false},
        {R"({"b": fals})", "Path 'b'.", true},
        {R"({"s": "\x"})", "Path 's'.", true},
        {R"({"d": 1.})", "Path 'd'.", true},
    };
    for (const auto& c : cases) {
        try {
            (void)pf::FromJson<Scalars>(c.text);
            // A non-fatal failure, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const pf::JsonReaderException& e) {
            EXPECT_TRUE(c.malformed) << c.text << " -> " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.inMessage), std::string::npos) << c.text << " -> " << e.what();
        } catch (const pf::JsonSerializationException& e) {
            EXPECT_FALSE(c.malformed) << c.text << " -> " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.inMessage), std::string::npos) << c.text << " -> " << e.what();
        }
    }
}

TEST(JsonFieldMatch, TheErrorPathLeavesMembersAndElementsAlreadyRead) {
    // In these cases the error comes after other elements or members were read successfully. The
    // path must have dropped those again: the first case ends in 'cnt', with nothing left over
    // from subs[1].tag.
    struct Case {
        const char* text;
        const char* path;
    } cases[] = {
        {R"({"subs": [{"id": 1}, {"id": 2, "tag": "b"}], "cnt": "x"})", "Path 'cnt'."},
        {R"({"subs": [{"id": 1}, 5]})", "Path 'subs[1]'."},
        {R"({"grid": [[1, 2], [3], [4, "5"]]})", "Path 'grid[2][1]'."},
        {R"({"grid": [[1], [2]], "subs": [{"tag": 1}]})", "Path 'subs[0].tag'."},
        {R"({"unknown": {"a": [1, {"b": 2}]}, "cnt": true})", "Path 'cnt'."},
    };
    for (const auto& c : cases) {
        try {
            (void)pf::FromJson<Holder>(c.text);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const pf::JsonException& e) {
            EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << c.text << " -> " << e.what();
        }
    }
}

TEST(JsonFieldMatch, ListsHoldOnlyWholeElements) {
    std::vector<Sub> subs{{9, "old"}};
    // The second element fails at its tag, after its id was already read. The half-read element
    // must not stay in the list, while the first one does, and the old content is gone.
    EXPECT_THROW(pf::FromJsonInto(R"([{"id": 1, "tag": "a"}, {"id": 2, "tag": 5}])", subs),
                 pf::JsonSerializationException);
    EXPECT_EQ(subs, (std::vector<Sub>{{1, "a"}}));
    // The lists are replaced, also where they held more than the text.
    std::vector<int> ints{1, 2, 3, 4, 5, 6, 7, 8};
    // The null stands at index 1, where the old list held 2. The result there is 0, so no old
    // element shows through.
    pf::FromJsonInto("[4, null, 6]", ints);
    EXPECT_EQ(ints, (std::vector<int>{4, 0, 6}));
    // std::vector<bool> hands out proxy objects instead of bool references, so it cannot be filled
    // in the same way as the list of ints above.
    EXPECT_EQ(pf::FromJson<std::vector<bool>>("[true, false, null, true]"),
              (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(pf::FromJson<std::vector<std::optional<int>>>("[1, null]"),
              (std::vector<std::optional<int>>{1, std::nullopt}));
}

TEST(JsonFieldMatch, RecordsKeepTheirValueOnNullAndRefuseWhatIsNoObject) {
    // A null member keeps its default, but a null list entry still counts as an element: three
    // entries give three records, the middle one with default values.
    Outer kept = pf::FromJson<Outer>(R"({"sub": null, "subs": [{"id": 1}, null, {"tag": "c"}], "after": 2})");
    EXPECT_EQ(kept.sub, (Sub{5, "five"}));
    EXPECT_EQ(kept.subs, (std::vector<Sub>{{1, ""}, {0, ""}, {0, "c"}}));
    EXPECT_EQ(kept.after, 2);
    EXPECT_EQ(pf::FromJson<Outer>(R"({"sub": {"tag": "t"}})").sub, (Sub{5, "t"})) << "members absent stay";

    // The last fragment leaves the path's quote open, so it matches both 'sub' and a longer path
    // below it.
    struct Case {
        const char* text;
        const char* inMessage;
        bool malformed;
    } cases[] = {
        {R"({"sub": 1})", "A number where an object was expected. Path 'sub'.", false},
        {R"({"sub": [1]})", "An array where an object was expected. Path 'sub'.", false},
        {R"({"subs": [{"id": 1}, "x"]})", "A string where an object was expected. Path 'subs[1]'.", false},
        {R"({"sub": nul})", "Path 'sub'.", true},
        {R"({"subs": [nulll]})", "Path 'subs[0]'.", true},
        {R"({"sub": {"id": 1,}})", "Path 'sub", true},
    };
    for (const auto& c : cases) {
        try {
            (void)pf::FromJson<Outer>(c.text);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const pf::JsonReaderException& e) {
            EXPECT_TRUE(c.malformed) << c.text << " -> " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.inMessage), std::string::npos) << c.text << " -> " << e.what();
        } catch (const pf::JsonSerializationException& e) {
            EXPECT_FALSE(c.malformed) << c.text << " -> " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.inMessage), std::string::npos) << c.text << " -> " << e.what();
        }
    }
}
