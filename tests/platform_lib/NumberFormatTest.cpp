/*
 * Checks pf::ToString and pf::DoubleToDigits against a table of expected answers and a few
 * hand-picked cases. The table test reads a tab-separated file line by line: SplitTabs cuts the
 * line and undoes its escapes, and FormatRow turns the fields into one ToString call. A row's last
 * field holds either the expected text or the marker !FormatException. The other tests cover an
 * error message, digit generation at rounding boundaries and very long formats.
 */
#include "platform/lib/NumberFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/lib/Exceptions.h"

namespace {

// Escapes are resolved during the split, so an escaped tab never ends a field. The last field is
// pushed after the loop, so a trailing tab still yields a final empty field.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '\t') {
            fields.push_back(field);
            field.clear();
        } else if (c == '\\' && i + 1 < line.size()) {
            // Only t is translated; any other escaped character stands for itself, so a doubled
            // backslash gives one. A backslash that ends the line is kept as it is.
            char n = line[++i];
            field += n == 't' ? '\t' : n;
        } else {
            field += c;
        }
    }
    fields.push_back(field);
    return fields;
}

const pf::Culture& CultureOf(const std::string& name) { return pf::Culture::Get(name == "inv" ? "" : name); }

// The fields are type, decimal text, hex bits, format and culture. Floating values are rebuilt
// from the bits in f[2], so no decimal parse can alter the value under test: 3FF8000000000000 is
// 1.5. Integers come from f[1]. A type that no branch names is formatted as uint8.
std::string FormatRow(const std::vector<std::string>& f) {
    const std::string& type = f[0];
    const std::string& format = f[3];
    const pf::Culture& culture = CultureOf(f[4]);
    if (type == "dbl")
        return pf::ToString(std::bit_cast<double>(std::stoull(f[2], nullptr, 16)), format, culture);
    if (type == "flt")
        return pf::ToString(std::bit_cast<float>(static_cast<std::uint32_t>(std::stoul(f[2], nullptr, 16))), format,
                            culture);
    if (type == "i64" || type == "i32" || type == "i16" || type == "i8") {
        // Each cast gives ToString a value of the row's own width, which can change the text: in
        // .NET, -1 in hex is FF for 8 bits but FFFFFFFF for 32.
        std::int64_t v = std::stoll(f[1]);
        if (type == "i64") return pf::ToString(v, format, culture);
        if (type == "i32") return pf::ToString(static_cast<std::int32_t>(v), format, culture);
        if (type == "i16") return pf::ToString(static_cast<std::int16_t>(v), format, culture);
        return pf::ToString(static_cast<std::int8_t>(v), format, culture);
    }
    std::uint64_t v = std::stoull(f[1]);
    if (type == "u64") return pf::ToString(v, format, culture);
    if (type == "u32") return pf::ToString(static_cast<std::uint32_t>(v), format, culture);
    if (type == "u16") return pf::ToString(static_cast<std::uint16_t>(v), format, culture);
    return pf::ToString(static_cast<std::uint8_t>(v), format, culture);
}

// Every row of the runtime's answers: doubles, floats and integers of each width,
// standard and custom formats, several cultures.
TEST(NumberFormat, MatchesTheRuntimeVectors) {
    std::ifstream in(std::string(DW_TEST_DATA) + "/number_format_mono.tsv");
    ASSERT_TRUE(in) << "missing number_format_mono.tsv";
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        auto f = SplitTabs(line);
        // FormatRow indexes its fields without checking, so a malformed row must end the test
        // here.
        ASSERT_EQ(f.size(), 6u) << line;
        ++rows;
        const std::string& expected = f[5];
        std::string where = f[0] + " " + f[1] + " \"" + f[3] + "\" " + f[4];
        if (expected == "!FormatException") {
            EXPECT_THROW(FormatRow(f), pf::FormatException) << where;
        } else {
            // An unexpected exception is recorded against its row, so the remaining rows still
            // run.
            try {
                EXPECT_EQ(FormatRow(f), expected) << "ROW " << where;
            } catch (const pf::Exception& e) {
                ADD_FAILURE() << where << " threw " << e.FullText();
            }
        }
    }
    // A table without data rows would otherwise pass with nothing checked.
    EXPECT_GT(rows, 0);
}

TEST(NumberFormat, BadStandardFormatNamesTheFault) {
    try {
        pf::ToString(1, "Q");
        FAIL();
    } catch (const pf::FormatException& e) {
        EXPECT_STREQ(e.what(), "Format specifier was invalid.");
    }
}

// Values whose exact binary expansion sits right at a rounding boundary: the
// 15th digit must come from the exact value, not from a shorter rounded print.
TEST(NumberFormat, DigitsComeFromTheExactValue) {
    // The value reads as 0.digits times ten to the scale, with trailing zeros dropped. For 9.5 at
    // one digit, rounding gives 10, stored as digit 1 with scale 2.
    struct Case {
        double value;
        int precision;
        const char* digits;
        int scale;
    };
    const Case cases[] = {
        {100000000000000.5, 15, "100000000000001", 15}, // exact tie: away from zero
        {0.5, 15, "5", 0},
        {9.5, 1, "1", 2},
        {0.000125, 2, "13", -3}, // 1.25000000000000005e-4 in binary
        {1e23, 17, "99999999999999992", 23},
        {5e-324, 15, "494065645841247", -323},
    };
    for (const Case& c : cases) {
        pf::NumberDigits n = pf::DoubleToDigits(c.value, c.precision);
        EXPECT_EQ(n.digits, c.digits) << c.value;
        EXPECT_EQ(n.scale, c.scale) << c.value;
    }
}

TEST(NumberFormat, LongFormatsStayBounded) {
    // Formats are outside input in places (localised texts): a long one costs
    // in proportion to its length and never more.
    std::string many(5000, '%');
    // Each percent sign multiplies by 100 and is also printed: 1, then 10000 zeros, then 5000
    // signs.
    EXPECT_EQ(pf::ToString(1, "0" + many).size(), 1 + 10000 + 5000u);
    // Commas ahead of the first digit place neither scale the value nor print, so 1.5 just rounds
    // to 2.
    EXPECT_EQ(pf::ToString(1.5, std::string(3000, ',') + "0"), "2");
    EXPECT_EQ(pf::ToString(123, std::string(4000, '0')).size(), 4000u);
    // Fifty exponent places are asked for, but the padding stops at ten digits.
    EXPECT_EQ(pf::ToString(1.0, "0.0E" + std::string(50, '0')), "1.0E0000000000");
}

} // namespace
