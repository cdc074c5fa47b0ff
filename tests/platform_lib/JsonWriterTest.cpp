// The writer's text: numbers in their fixed forms, strings escaped and
// checked, and the text writer against the writer that builds nodes and
// lets nlohmann dump them, for the same calls.
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace jsonwriter {

using Calls = std::function<void(pf::JsonWriter&)>;

// Each run gets a fresh writer, so no state passes from one format or target to the next. Whatever
// the calls or Finish throw goes straight through to the caller, which Outcome relies on.
std::string WriteAs(pf::JsonWriterTarget target, const Calls& calls, pf::JsonFormat format) {
    pf::JsonWriter w(target);
    calls(w);
    return w.Finish(format);
}

// The outcome of the calls on one writer: its text in both formats, or the
// kind and message of what it threw.
std::string Outcome(pf::JsonWriterTarget target, const Calls& calls) {
    // The calls run once per format, in whichever order the compiler evaluates the operands of +,
    // so a Calls function must behave the same on every run. The "--" line keeps the two texts
    // apart in the compared string.
    try {
        return WriteAs(target, calls, pf::JsonFormat::Compact) + "\n--\n" +
               WriteAs(target, calls, pf::JsonFormat::Indented);
    } catch (const pf::JsonSerializationException& e) {
        // The prefix puts the kind of exception into the result, so two writers that throw
        // different types with the same message still count as different. Other exception types
        // are not caught here and fail the test.
        return std::string("serialization: ") + e.what();
    } catch (const pf::InvalidOperationException& e) {
        return std::string("operation: ") + e.what();
    }
}

// Agreement alone says nothing about which text is right: two equal texts or two equal errors both
// pass. Tests that need a definite text therefore also compare with a literal.
void ExpectBothWritersAgree(const Calls& calls, const std::string& what) {
    EXPECT_EQ(Outcome(pf::JsonWriterTarget::Text, calls), Outcome(pf::JsonWriterTarget::Value, calls)) << what;
}

// Each value is checked against its literal text through ToJson and then on both writers. The
// finite texts use the fewest digits that read back as the same value, with ".0" added to whole
// numbers and at least two digits in an exponent. Infinity and NaN, which JSON cannot express,
// become null.
TEST(JsonWriter, NumbersHaveFixedTexts) {
    constexpr float kFloatMax = std::numeric_limits<float>::max();
    constexpr float kFloatDenormMin = std::numeric_limits<float>::denorm_min();
    constexpr float kFloatNormMin = std::numeric_limits<float>::min();
    // Floats need their own table because the shortest text depends on the type: 0.1f widened to
    // double would need 0.10000000149011612, while as a float it is just 0.1.
    struct FloatCase {
        float value;
        const char* text;
    } floats[] = {
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {1e-7f, "1e-07"},
        {1e21f, "1e+21"},
        {kFloatMax, "3.4028235e+38"},
        {-kFloatMax, "-3.4028235e+38"},
        {kFloatDenormMin, "1e-45"},
        {kFloatNormMin, "1.1754944e-38"},
        {1.17549421e-38f, "1.1754942e-38"}, // the largest denormal
        {0.1f, "0.1"},
        {123456.79f, "123456.79"},
        {1.00000012f, "1.0000001"},
        {0.333333343f, "0.33333334"},
        {16777216.0f, "16777216.0"},
        {1e14f, "100000000000000.0"},
        {1e15f, "1e+15"}, // past 15 digits the exponent form
        {0.0001f, "0.0001"},
        {0.00001f, "1e-05"},
        {std::numeric_limits<float>::infinity(), "null"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
    };
    for (const auto& c : floats) {
        EXPECT_EQ(pf::ToJson(c.value), c.text) << c.text;
        ExpectBothWritersAgree([&](pf::JsonWriter& w) { w.Float(c.value); }, c.text);
    }
    // The change to exponent form falls at the same place as for floats: 123456789012345.0 has 15
    // integer digits and stays plain, 1e15 has 16 and does not. The literal 9007199254740993.0 is
    // 2^53 + 1, which a double cannot hold; it is stored as 9007199254740992, hence the text
    // ending in 2.
    struct DoubleCase {
        double value;
        const char* text;
    } doubles[] = {
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {1e-7, "1e-07"},
        {1e21, "1e+21"},
        {1e14, "100000000000000.0"},
        {1e15, "1e+15"},
        {123456789012345.0, "123456789012345.0"},
        {0.1, "0.1"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
        {9007199254740993.0, "9.007199254740992e+15"},
        {-std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& c : doubles) {
        EXPECT_EQ(pf::ToJson(c.value), c.text) << c.text;
        ExpectBothWritersAgree([&](pf::JsonWriter& w) { w.Double(c.value); }, c.text);
    }
    // The integer limits must come out digit for digit. A detour through double would turn
    // 18446744073709551615 into 18446744073709551616.
    EXPECT_EQ(pf::ToJson(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(pf::ToJson(std::numeric_limits<int64_t>::max()), "9223372036854775807");
    EXPECT_EQ(pf::ToJson(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(pf::ToJson(std::vector<int>{0, -1, 7}), "[0,-1,7]");
}

TEST(JsonWriter, StringsAreEscapedAsNlohmannEscapesThem) {
    std::string controls;
    // Starting at 0 puts a NUL at the front of the string. Appending char by char keeps it, where
    // a C string would end there.
    for (int c = 0; c < 0x20; ++c) controls += static_cast<char>(c);
    EXPECT_EQ(pf::ToJson(controls), "\"\\u0000\\u0001\\u0002\\u0003\\u0004\\u0005\\u0006\\u0007\\b\\t\\n\\u000b\\f\\r"
                                    "\\u000e\\u000f\\u0010\\u0011\\u0012\\u0013\\u0014\\u0015\\u0016\\u0017\\u0018"
                                    "\\u0019\\u001a\\u001b\\u001c\\u001d\\u001e\\u001f\"");
    // The slash and 0x7F pass through as they are; just the quote and the backslash gain a
    // backslash.
    EXPECT_EQ(pf::ToJson(std::string("a/b\x7F\"\\")), "\"a/b\x7F\\\"\\\\\"");

    // Every byte that needs care at every place of an 8-byte word, in texts
    // long enough for the word-wide scan.
    const std::vector<std::string> specials = {
        "\"", "\\", "\n", std::string(1, '\0'), "\x1F", "\xC3\xA9", "\xEA\xB2\x80", "\xF0\x9F\x98\x80", "\x7F"};
    // The fillers add up to 19 bytes at every position, so the special text slides through a
    // string of constant length, starting at each offset of two 8-byte words and at the first of a
    // third. The NUL entry is built with a count because the literal "\0" would convert to an
    // empty string.
    for (const std::string& special : specials)
        for (std::size_t at = 0; at < 17; ++at) {
            std::string text = std::string(at, 'x') + special + std::string(19 - at, 'y');
            ExpectBothWritersAgree([&](pf::JsonWriter& w) { w.String(text); }, text);
            // Keys go in through a different call than string values, so the same text is tried
            // there too.
            ExpectBothWritersAgree(
                [&](pf::JsonWriter& w) {
                    w.BeginObject();
                    w.Key(text);
                    w.Int(1);
                    w.EndObject();
                },
                "key " + text);
        }
}

TEST(JsonWriter, InvalidUtf8IsRefusedWithThePathWhereverItSits) {
    const std::vector<std::string> bad = {
        "\xC3",             // cut short at the end
        "\xC3(",            // a lead byte without its continuation
        "\x80",             // a lone continuation
        "\xC0\xAF",         // overlong
        "\xE0\x80\xAF",     // overlong
        "\xED\xA0\x80",     // a surrogate
        "\xF4\x90\x80\x80", // past U+10FFFF
        "\xF8\x88\x80\x80\x80",
    };
    // Offsets 7 and 8 lie on either side of a word boundary: at 7 a multi-byte sequence straddles
    // it, at 8 it opens the second word.
    for (const std::string& b : bad)
        for (std::size_t at : {0, 3, 7, 8, 12}) {
            std::string text = std::string(at, 'a') + b + std::string(10, 'z');
            std::string tail = std::string(at, 'a') + b;
            // The first form has ten valid bytes after the bad ones, the second ends on them. So
            // "\xC3" meets a wrong next byte in one and the end of the string in the other.
            for (const std::string& t : {text, tail}) {
                ExpectBothWritersAgree(
                    [&](pf::JsonWriter& w) {
                        w.BeginObject();
                        w.Key("list");
                        w.BeginArray();
                        w.String("fine");
                        w.String(t);
                        w.EndArray();
                        w.EndObject();
                    },
                    "string " + t);
                // Here the bad text is the key itself, inside an object inside an array. Outcome
                // holds the whole message, so both writers must also describe the place in the
                // same words.
                ExpectBothWritersAgree(
                    [&](pf::JsonWriter& w) {
                        w.BeginArray();
                        w.BeginObject();
                        w.Key(t);
                        w.Null();
                        w.EndObject();
                        w.EndArray();
                    },
                    "key " + t);
            }
        }
    // The comparisons above would hold if both writers were wrong alike, so this block fixes the
    // message itself. The key with a space appears quoted in brackets, and the index is 1 because
    // Int(1) took slot 0.
    try {
        pf::JsonWriter w;
        w.BeginObject();
        w.Key("odd key");
        w.BeginArray();
        w.Int(1);
        w.String("\xFF");
        // Reached if String accepts the byte: the error must come from the call itself, before any
        // Finish. By default FAIL returns from the test instead of throwing, so the catch below
        // cannot swallow it.
        FAIL() << "no error";
    } catch (const pf::JsonSerializationException& e) {
        EXPECT_STREQ(e.what(), "A string is not valid UTF-8. Path '['odd key'][1]'.");
    }
}

// Shapes whose layout the indented form must follow, and calls that bend
// the usual order (a key given twice, a key without a value, raw text and
// dynamic values that nlohmann rewrites).
TEST(JsonWriter, TextWriterMatchesTheNodeWriter) {
    struct Case {
        const char* name;
        Calls calls;
    } cases[] = {
        {"scalars", [](pf::JsonWriter& w) { w.Bool(true); }},
        {"empty containers",
         [](pf::JsonWriter& w) {
             w.BeginObject();
             w.Key("o");
             w.BeginObject();
             w.EndObject();
             w.Key("a");
             w.BeginArray();
             w.EndArray();
             w.Key("aa");
             w.BeginArray();
             w.BeginArray();
             w.EndArray();
             w.BeginObject();
             w.EndObject();
             w.EndArray();
             w.EndObject();
         }},
        {"nesting and punctuation inside strings",
         [](pf::JsonWriter& w) {
             w.BeginArray();
             w.String("{[,:]}\"\\");
             w.BeginObject();
             w.Key("k:,{");
             w.BeginArray();
             w.Int(-1);
             w.UInt(2);
             w.Double(0.5);
             w.Null();
             w.EndArray();
             w.Key("\"");
             w.String("");
             w.EndObject();
             w.EndArray();
         }},
        {"a key given twice",
         [](pf::JsonWriter& w) {
             w.BeginObject();
             w.Key("first");
             w.Int(1);
             w.Key("lost");
             w.Key("second");
             w.Int(2);
             w.EndObject();
         }},
        {"a key without a value",
         [](pf::JsonWriter& w) {
             w.BeginObject();
             w.Key("a");
             w.Int(1);
             w.Key("dangling");
             w.EndObject();
         }},
        {"a repeated member name",
         [](pf::JsonWriter& w) {
             w.BeginObject();
             w.Key("a");
             w.Int(1);
             w.Key("a");
             w.Int(2);
             w.EndObject();
         }},
        {"raw text",
         [](pf::JsonWriter& w) {
             w.BeginArray();
             // Copied verbatim, this text could not match the node writer: parsing drops the
             // spaces and the trailing zero of 1.50, and the name b occurs twice.
             w.RawText(" {\"b\" : 1.50, \"a\": [ ], \"b\": 2} ");
             w.RawText("1e2");
             w.EndArray();
         }},
        {"raw text that is not JSON",
         [](pf::JsonWriter& w) {
             w.BeginObject();
             w.Key("raw");
             w.RawText("{nope");
             w.EndObject();
         }},
        {"a dynamic value",
         [](pf::JsonWriter& w) {
             pf::JsonValue v = pf::JsonValue::Parse(R"({"z":[1,{"y":null}],"s":"\u00e9"})");
             w.BeginObject();
             w.Key("v");
             w.Value(v);
             w.EndObject();
         }},
        {"a member without a key",
         [](pf::JsonWriter& w) {
             // From here on the cases misuse the writer. Both targets must end the same way, down
             // to the words of any exception.
             w.BeginObject();
             w.Int(1);
         }},
        {"a second root",
         [](pf::JsonWriter& w) {
             w.Int(1);
             w.Int(2);
         }},
        {"unfinished", [](pf::JsonWriter& w) { w.BeginArray(); }},
        {"a key in an array",
         [](pf::JsonWriter& w) {
             w.BeginArray();
             w.Key("k");
         }},
        {"mismatched ends",
         [](pf::JsonWriter& w) {
             w.BeginArray();
             w.EndObject();
         }},
    };
    for (const auto& c : cases) ExpectBothWritersAgree(c.calls, c.name);
    // The case is picked by position, so inserting one before it means changing this index. The
    // literal fixes two spaces per level and one after each colon, with the punctuation inside
    // strings leaving the layout alone.
    EXPECT_EQ(WriteAs(pf::JsonWriterTarget::Text, cases[2].calls, pf::JsonFormat::Indented),
              "[\n  \"{[,:]}\\\"\\\\\",\n  {\n    \"k:,{\": [\n      -1,\n      2,\n      0.5,\n      null\n    ],\n"
              "    \"\\\"\": \"\"\n  }\n]");
}

TEST(JsonWriter, FinishHandsTheDocumentOver) {
    for (auto target : {pf::JsonWriterTarget::Text, pf::JsonWriterTarget::Value}) {
        pf::JsonWriter w(target);
        w.BeginArray();
        w.Int(1);
        w.EndArray();
        EXPECT_EQ(w.Finish(pf::JsonFormat::Compact), "[1]");
        // Finish leaves the writer without a document, so asking again throws. The same writer
        // then takes a new root value.
        EXPECT_THROW((void)w.Finish(pf::JsonFormat::Compact), pf::InvalidOperationException);
        w.Bool(false); // a new document
        // FinishValue has to work for the text target too, although that writer was not asked to
        // build nodes.
        EXPECT_EQ(w.FinishValue().Dump(), "false");
    }
}

} // namespace jsonwriter
