/*
 * Checks that pf::OrderedMap works as a dictionary that is walked in insertion order, and that
 * this order survives replacement, removal, copying, moving and a trip through JSON. The variant
 * that ignores ASCII case is held to the same rules. Tests compare the whole content, from Walk or
 * Keys, so a wrong order fails just as a wrong value does.
 */
#include "platform/lib/OrderedMap.h"

#include "platform/lib/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Copies the entries out by iterating a const map, so one comparison covers keys, values and
// order.
template <class M> std::vector<std::pair<typename M::key_type, typename M::mapped_type>> Walk(const M& m) {
    std::vector<std::pair<typename M::key_type, typename M::mapped_type>> out;
    for (const auto& [k, v] : m) out.emplace_back(k, v);
    return out;
}

using Pairs = std::vector<std::pair<int64_t, std::string>>;

} // namespace

TEST(OrderedMap, WalksInInsertionOrderThroughErasesAndReplacements) {
    pf::OrderedMap<int64_t, std::string> m;
    m.Set(30, "c");
    m.Set(10, "a");
    m.Set(20, "b");
    m.Set(40, "d");
    m.Set(10, "A");            // replacing keeps the place
    EXPECT_TRUE(m.Remove(20));  // the rest keep their order
    EXPECT_FALSE(m.Remove(20));
    m[50] = "e";
    m.Set(20, "b2");           // a key coming back goes to the end, not to its old slot
    EXPECT_EQ(Walk(m), (Pairs{{30, "c"}, {10, "A"}, {40, "d"}, {50, "e"}, {20, "b2"}}));
    EXPECT_EQ(m.Keys(), (std::vector<int64_t>{30, 10, 40, 50, 20}));

    // Erasing while walking, as a filter pass does.
    for (auto it = m.begin(); it != m.end();) {
        // erase returns the entry after the removed one, so stepping as well would skip an entry.
        // Here 40 and 20 are removed, while 30, 10 and 50 leave a remainder of 10 and stay.
        if (it->first % 20 == 0) it = m.erase(it);
        else ++it;
    }
    EXPECT_EQ(Walk(m), (Pairs{{30, "c"}, {10, "A"}, {50, "e"}}));
}

TEST(OrderedMap, AddAndLookupsFollowTheDictionaryContract) {
    pf::OrderedMap<int, int> m{{1, 10}, {2, 20}};
    EXPECT_TRUE(m.TryAdd(3, 30));
    // A refused TryAdd must leave the stored value alone, so At(1) still gives 10 and not 99.
    EXPECT_FALSE(m.TryAdd(1, 99));
    EXPECT_EQ(m.At(1), 10);
    EXPECT_THROW(m.Add(2, 0), pf::ArgumentException);
    EXPECT_THROW((void)m.At(7), pf::KeyNotFoundException);
    int out = -1;
    EXPECT_FALSE(m.TryGetValue(7, out));
    EXPECT_TRUE(m.TryGetValue(3, out));
    EXPECT_EQ(out, 30);
    EXPECT_EQ(m.Find(7), nullptr);
    EXPECT_EQ(m.Count(), 3);
}

TEST(OrderedMap, CopiesAreIndependentAndKeepOrder) {
    pf::OrderedMap<std::string, int> a;
    a.Set("x", 1);
    a.Set("y", 2);
    pf::OrderedMap<std::string, int> b = a;
    b.Set("x", 5);
    b.Remove("y");
    b.Set("z", 3);
    EXPECT_EQ(a.At("x"), 1);
    EXPECT_TRUE(a.ContainsKey("y"));
    EXPECT_EQ(b.Keys(), (std::vector<std::string>{"x", "z"}));
    // The copy's index must point into its own entries.
    a = b;
    // Emptying the source after the assignment exposes any lookup in a that still leads into the
    // entries of b.
    b.clear();
    EXPECT_EQ(a.At("z"), 3);
    EXPECT_EQ(a.Keys(), (std::vector<std::string>{"x", "z"}));
    // Only c is used after the move; removing by key shows that its lookups still work.
    pf::OrderedMap<std::string, int> c = std::move(a);
    c.Remove("x");
    EXPECT_EQ(c.Keys(), (std::vector<std::string>{"z"}));
}

TEST(OrderedMap, IgnoreCaseVariantKeepsTheFirstSpelling) {
    pf::OrderedMapIgnoreCase<int> m;
    m.Set("PlayerName", 1);
    m.Set("score", 2);
    // This finds the entry stored as PlayerName, so the value changes while spelling and place
    // stay.
    m.Set("PLAYERNAME", 3);
    EXPECT_EQ(m.size(), 2u);
    EXPECT_EQ(m.At("playername"), 3);
    EXPECT_EQ(m.Keys(), (std::vector<std::string>{"PlayerName", "score"}));
    EXPECT_TRUE(m.Remove("SCORE"));
    // Only ASCII letters fold: other bytes must match exactly.
    m.Set("\xC3\xA9", 4);
    // The bytes are the UTF-8 forms of a lower-case and an upper-case accented e, a case pair
    // outside ASCII.
    EXPECT_FALSE(m.ContainsKey("\xC3\x89"));
}

TEST(OrderedMap, JsonKeepsDocumentOrder) {
    // JSON object keys are text, so the integer keys are converted on reading and quoted again on
    // writing.
    auto m = pf::FromJson<pf::OrderedMap<int64_t, std::string>>(R"({"30": "c", "10": "a", "20": "b"})");
    EXPECT_EQ(Walk(m), (Pairs{{30, "c"}, {10, "a"}, {20, "b"}}));
    m.Remove(10);
    m.Set(5, "e");
    EXPECT_EQ(pf::ToJson(m), R"({"30":"c","20":"b","5":"e"})");
    // KEY folds onto Key: the later value 3 wins, but the first spelling and position are kept.
    auto ci = pf::FromJson<pf::OrderedMapIgnoreCase<int>>(R"({"Key": 1, "other": 2, "KEY": 3})");
    EXPECT_EQ(pf::ToJson(ci), R"({"Key":3,"other":2})");
}
