/*
 * Checks percent-encoding, decoding and the form body built from them. Escaping has two styles
 * that differ only in how a space is written, "+" for queries and forms or "%20" for path
 * segments, and the decoder must be told which style it reads. Decoding works on bytes first and
 * then replaces what is not valid UTF-8.
 */
#include "platform/lib/UrlEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlEncodingTest, EscapesAllButTheUnreservedSet) {
    // The expected text for each style: plus is the default of UrlEscape and of EscapeQueryValue,
    // pct20 that of EscapePathSegment.
    struct Case { const char* in; const char* plus; const char* pct20; };
    const Case cases[] = {
        {"", "", ""},
        {"AZaz09-._~", "AZaz09-._~", "AZaz09-._~"},
        {"a b", "a+b", "a%20b"},
        {"a+b", "a%2Bb", "a%2Bb"},  // a literal plus must not read back as a space
        {"x&y=z?#/%", "x%26y%3Dz%3F%23%2F%25", "x%26y%3Dz%3F%23%2F%25"},
        {"\xC3\xA9\xED\x95\x9C", "%C3%A9%ED%95%9C", "%C3%A9%ED%95%9C"},
        {"../etc", "..%2Fetc", "..%2Fetc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(pf::UrlEscape(c.in), c.plus);
        EXPECT_EQ(pf::UrlEscape(c.in, pf::SpaceEncoding::Percent20), c.pct20);
        EXPECT_EQ(pf::EscapeQueryValue(c.in), c.plus);
        EXPECT_EQ(pf::EscapePathSegment(c.in), c.pct20);
    }
    // The explicit length keeps the embedded zero byte, at which a plain C string would end.
    // Control bytes get two uppercase hex digits.
    EXPECT_EQ(pf::UrlEscape(std::string("a\0\x7F\n", 4)), "a%00%7F%0A");
}

TEST(UrlEncodingTest, UnescapesAndSurvivesBadInput) {
    struct Case { const char* in; bool plusIsSpace; const char* out; };
    // Validity can be judged only after neighbouring escapes are joined: %C3 alone is a broken
    // sequence, but %C3%A9 is one character.
    const Case cases[] = {
        {"a+b%20c", true, "a b c"},
        {"a+b", false, "a+b"},
        {"%41%4a%4A", true, "AJJ"},
        {"%zz%4%", true, "%zz%4%"},           // broken escapes stay as written
        {"%C3%A9", true, "\xC3\xA9"},
        {"%FF", true, "\xEF\xBF\xBD"},        // not UTF-8: the replacement character
        {"%C3", true, "\xEF\xBF\xBD"},        // truncated sequence
        {"%ED%A0%80", true, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate is not UTF-8
        {"%E2%82%AC", true, "\xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(pf::UrlUnescape(c.in, c.plusIsSpace), c.out);
    }
    EXPECT_EQ(pf::UrlUnescape("a%00b"), std::string("a\0b", 3));
}

TEST(UrlEncodingTest, RoundTripsArbitraryText) {
    const std::string texts[] = {"x=1&y=a b", "\xED\x95\x9C\xEA\xB8\x80 + 100%", "~!*()'\"<>\\"};
    for (const auto& t : texts) {
        // Works with "+" read as a space because a literal plus was written as %2B. The path style
        // below passes false, as its spaces are %20.
        EXPECT_EQ(pf::UrlUnescape(pf::UrlEscape(t)), t);
        EXPECT_EQ(pf::UrlUnescape(pf::EscapePathSegment(t), false), t);
    }
}

TEST(UrlEncodingTest, FormKeepsFieldOrderAndEscapes) {
    pf::WwwForm form;
    EXPECT_TRUE(form.empty());
    EXPECT_EQ(form.data(), "");
    form.AddField("name", "a b&c");
    form.AddField("n", -42);
    form.AddField("name", "");
    // Names are escaped like values; a bare '=' here would end the name too early.
    form.AddField("k=y", "\xC3\xA9");
    EXPECT_EQ(form.data(), "name=a+b%26c&n=-42&name=&k%3Dy=%C3%A9");
    EXPECT_EQ(form.contentType(), "application/x-www-form-urlencoded");
    // A repeated name is stored as a separate field instead of replacing the first. The assert
    // stops the test before fields()[2] could be read out of range.
    ASSERT_EQ(form.fields().size(), 4u);
    EXPECT_EQ(form.fields()[2].first, "name");
}

} // namespace
