/*
 * Checks the header rules of HttpRequestFactory and the KeyValueList that carries request data.
 * Rules are set for all hosts, one host, or one host and port, and GetHeaders merges those that
 * match an address into an ordered table. KeyValueList keeps its pairs in order and allows
 * repeated and null keys; its query, form and table conversions each treat these in their own way.
 * The rules are static, so their fixture clears them around each test, while the list tests need
 * no fixture.
 */
#include <gtest/gtest.h>

#include "net/http/HttpRequestFactory.h"
#include "net/http/KeyValueList.h"
#include "platform/lib/Uri.h"

using Tolvane::Http::HttpRequestFactory;
using Tolvane::Http::KeyValueList;

namespace {

class HeaderRulesTest : public ::testing::Test {
protected:
    void SetUp() override { HttpRequestFactory::ResetForTests(); }
    void TearDown() override { HttpRequestFactory::ResetForTests(); }
    // Copies the merged table into a vector, so that comparing two results also compares the order
    // of the headers.
    static std::vector<std::pair<std::string, std::string>> For(const std::string& address) {
        pf::OrderedMap<std::string, std::string> table;
        HttpRequestFactory::GetHeaders(address, table);
        return {table.begin(), table.end()};
    }
    using Headers = std::vector<std::pair<std::string, std::string>>;
};

} // namespace

// A matching host rule replaces the value but not the position: "special" is set third, yet
// User-Agent stays ahead of Accept. Headers without a general rule, such as X-Yv-Session, go to
// the end.
TEST_F(HeaderRulesTest, HostRulesOverrideGeneralRulesInPlace) {
    HttpRequestFactory::SetHeader("User-Agent", std::string("general"));
    HttpRequestFactory::SetHeader("Accept", std::string("*/*"));
    HttpRequestFactory::SetHeader(std::string("api.example"), "User-Agent", std::string("special"));
    HttpRequestFactory::SetHeader(std::string("api.example"), 8443, "X-Yv-Session", std::string("s1"));

    struct Case {
        std::string address;
        Headers expected;
    };
    const Case cases[] = {
        {"http://other.example/", {{"User-Agent", "general"}, {"Accept", "*/*"}}},
        {"http://api.example/", {{"User-Agent", "special"}, {"Accept", "*/*"}}},
        {"http://api.example:8443/x", {{"User-Agent", "special"}, {"Accept", "*/*"}, {"X-Yv-Session", "s1"}}},
        // Hosts compare exactly; a port rule needs that port, the default one included.
        {"http://API.example:8443/", {{"User-Agent", "general"}, {"Accept", "*/*"}}},
        {"ws://api.example/", {{"User-Agent", "special"}, {"Accept", "*/*"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(For(c.address), c.expected) << c.address;

    HttpRequestFactory::SetHeader(std::string("api.example"), 80, "X-Port", std::string("80"));
    EXPECT_EQ(For("http://api.example/").back(), (std::pair<std::string, std::string>{"X-Port", "80"}));
    EXPECT_EQ(For("http://api.example:81/").size(), 2u);
    EXPECT_THROW(For("not an address"), pf::UriFormatException);
}

// Host, port and name together identify a rule; the general X-A and the one for host "h" are
// therefore separate entries.
TEST_F(HeaderRulesTest, SettingNoneRemovesOnlyTheSameRule) {
    // Removing a rule that does not exist does nothing, and in particular stores no empty entry.
    HttpRequestFactory::SetHeader("X-A", std::nullopt);
    EXPECT_TRUE(HttpRequestFactory::Headers().empty());
    HttpRequestFactory::SetHeader("X-A", std::string("1"));
    HttpRequestFactory::SetHeader(std::string("h"), "X-A", std::string("2"));
    HttpRequestFactory::SetHeader("X-B", std::string("3"));
    HttpRequestFactory::SetHeader("X-A", std::string("4"));  // same rule: new value, same place
    ASSERT_EQ(HttpRequestFactory::Headers().size(), 3u);
    EXPECT_EQ(HttpRequestFactory::Headers()[0].headerValue, "4");
    // Takes out the general X-A alone. The rule for "h" moves up to index 0, and a request to h
    // still gets its value 2.
    HttpRequestFactory::SetHeader("X-A", std::nullopt);
    ASSERT_EQ(HttpRequestFactory::Headers().size(), 2u);
    EXPECT_EQ(HttpRequestFactory::Headers()[0].hostName, "h");
    EXPECT_EQ(For("http://h/"), (Headers{{"X-A", "2"}, {"X-B", "3"}}));
}

// A line break in a value would end the header line early: "1\r\nEvil: 1" would be read as two
// headers. Both name and value are checked before anything is stored, so the table stays empty.
TEST_F(HeaderRulesTest, HeaderTextThatWouldSplitTheHeaderBlockIsRefused) {
    EXPECT_THROW(HttpRequestFactory::SetHeader("X-A", std::string("1\r\nEvil: 1")), pf::ArgumentException);
    EXPECT_THROW(HttpRequestFactory::SetHeader("X-A\n", std::string("1")), pf::ArgumentException);
    EXPECT_TRUE(HttpRequestFactory::Headers().empty());
}

TEST(KeyValueListTest, BuildingAndLookingUp) {
    // Objects are taken in turn as key and value; a last key without a partner gets null.
    auto list = KeyValueList::FromObjects({pf::Box("a"), pf::Box(1), pf::Box("b")});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.Get("a").Unbox<int>(), 1);
    EXPECT_TRUE(list.Get("b").IsNull());
    // A key that is not text is not converted: the pair stays, but without a key.
    auto odd = KeyValueList::FromObjects({pf::Box(5), pf::Box("v")});
    EXPECT_FALSE(odd[0].first.has_value());

    // Five pairs come out, as the empty piece in "&&" counts as one. "y" without an equals sign
    // has a null value, while "w=" has a text value.
    KeyValueList query("x=1&y&z=a%20b&&w=");
    ASSERT_EQ(query.size(), 5u);
    EXPECT_EQ(*KeyValueList::TextOf(query.Get("x")), "1");
    EXPECT_TRUE(query.Get("y").IsNull());
    EXPECT_EQ(*KeyValueList::TextOf(query.Get("z")), "a b");
    EXPECT_EQ(query[3].first, "");
    EXPECT_EQ(*KeyValueList::TextOf(query.Get("w")), "");

    KeyValueList pairs;
    pairs.Add("a", 1);
    pairs.Add("b", 2);
    pairs.Add("a", 3);
    // Set changes the last pair with that key: index 2 goes from 3 to 5 and index 0 keeps 1. For a
    // key not yet present, such as "c" below, it appends a pair.
    pairs.Set("a", 5);
    EXPECT_EQ(pairs[0].second.Unbox<int>(), 1);
    EXPECT_EQ(pairs[2].second.Unbox<int>(), 5);
    EXPECT_EQ(pairs.GetLast("a").Unbox<int>(), 5);
    EXPECT_EQ(pairs.GetAll("a").size(), 2u);
    EXPECT_TRUE(pairs.GetAll("zz").empty());
    pairs.Set("c", 9);
    EXPECT_EQ(pairs.size(), 4u);
}

// A list value is spread into one pair for each element, so four entries become six: name, flag,
// three times ids, and none.
TEST(KeyValueListTest, TextFormsQueryAndTable) {
    KeyValueList list;
    list.Add("name", std::string("a b&c"));
    list.Add("flag", true);
    list.Add("ids", std::vector<pf::Box>{pf::Box(1), pf::Box(), pf::Box(2.5)});
    list.Add("none", pf::Box());
    const auto strings = list.ToStringValueList();
    ASSERT_EQ(strings.size(), 6u);
    EXPECT_EQ(strings[1].second, "True");
    EXPECT_EQ(strings[3].second, std::nullopt);
    EXPECT_EQ(strings[4].second, "2.5");
    // A null is kept as a key with nothing after the equals sign. The & inside the name is escaped
    // as %26, or it would start a new pair.
    EXPECT_EQ(list.ToQuery(), "name=a+b%26c&flag=True&ids=1&ids=&ids=2.5&none=");
    EXPECT_EQ(list.ToForm().fields().size(), 6u);

    KeyValueList repeated;
    repeated.Add("a", 1);
    repeated.Add("b", 2);
    repeated.Add("a", 3);
    repeated.Add("a", 4);
    // A table holds each key once, so the values of "a" are gathered as the list 1, 3, 4, while
    // "b", which occurs once, stays a plain value.
    auto table = repeated.ToHashtable();
    ASSERT_EQ(table.size(), 2u);
    const auto* a = table.At("a").TryValue<std::vector<pf::Box>>();
    ASSERT_TRUE(a);
    ASSERT_EQ(a->size(), 3u);
    EXPECT_EQ((*a)[2].Unbox<int>(), 4);
    EXPECT_EQ(table.At("b").Unbox<int>(), 2);
    // The list itself accepts a pair without a key; only the conversion to a table refuses it.
    KeyValueList nullKey;
    nullKey.Add(std::nullopt, 1);
    EXPECT_THROW(nullKey.ToHashtable(), pf::ArgumentNullException);
}
