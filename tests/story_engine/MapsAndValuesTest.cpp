/*
 * Checks the engine's maps and small value types on their own, with no engine or scene running.
 * The map tests send content to JSON and back as two parallel arrays and look at order, repeated
 * keys, unusable input and the hooks a subclass can override. The literal map tests ask the same
 * of keys that match in any case. The remaining tests fix exact hash numbers, JSON text and range
 * ends, so a change to any of these shows up here. Each test builds its own objects, so they can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"
#include "story/engine/common/EqualityComparers.h"
#include "story/engine/common/LiteralMap.h"
#include "story/engine/common/Nullable.h"
#include "story/engine/common/Pair.h"
#include "story/engine/common/SerializableMap.h"

namespace Kestrova {
namespace {

using StringMap = SerializableMap<std::string, std::string>;
using Keys = std::vector<std::string>;

// Stores values doubled in the arrays, as a subclass that keeps another form would.
class DoublingMap : public SerializableMap<std::string, int> {
public:
    using SerializableMap::SerializableMap;

protected:
    // Undoes SetValue, so the two must stay exact inverses: 21 is stored as 42 and read back as
    // 21.
    int GetValue(const std::vector<int>& array, std::size_t index) const override { return array[index] / 2; }
    void SetValue(std::vector<int>& array, std::size_t index, const int& value) const override {
        array[index] = value * 2;
    }
};
using IntMap = SerializableMap<std::string, int>;
// Naming the base brings in the arrays that are declared there. The alias is needed because the
// comma between the template arguments would split the macro's argument in two.
PF_JSON_FIELDS(DoublingMap, PF_JSON_BASE(IntMap));

TEST(SerializableMapTest, WritesKeysAndValuesInOrderAndReadsThemBack) {
    StringMap map;
    map.Set("b", "2");
    map.Set("a", "1");
    // Replaces the value but keeps the key's place, so "b" still comes before "a" in the output.
    map.Set("b", "3");
    const std::string json = ToSerializedJson(map);
    EXPECT_EQ(json, R"({"keys":["b","a"],"values":["3","1"]})");

    StringMap back;
    FromSerializedJson(json, back);
    EXPECT_EQ(back.Keys(), (Keys{"b", "a"}));
    EXPECT_EQ(back["b"], "3");
    EXPECT_FALSE(back.keys.has_value()) << "the arrays are dropped once read";
    EXPECT_FALSE(back.values.has_value());

    StringMap empty;
    // An empty map writes empty arrays, not null or missing ones.
    EXPECT_EQ(ToSerializedJson(empty), R"({"keys":[],"values":[]})");
}

TEST(SerializableMapTest, MismatchedOrMissingArraysLeaveTheContent) {
    // Either the lengths differ, as with three keys and two values, or one or both arrays are
    // missing or null. Pairs cannot be formed from any of these, so the map is neither cleared nor
    // partly filled.
    const std::vector<std::string> inputs = {
        R"({"keys":["x","y","z"],"values":["1","2"]})",
        R"({"keys":["x"]})",
        R"({"values":["1"]})",
        R"({"keys":null,"values":["1"]})",
        R"({})",
    };
    for (const auto& json : inputs) {
        StringMap map;
        map.Set("kept", "yes");
        FromSerializedJson(json, map);
        EXPECT_EQ(map.Count(), 1) << json;
        EXPECT_EQ(map["kept"], "yes") << json;
    }
    // The same map read once with stale arrays from an earlier write is not
    // confused by them: only what the document holds counts.
    StringMap map;
    map.Set("a", "1");
    ToSerializedJson(map);
    // The write above produced values ["1"]. If they were still around, "q" would pair with "1"
    // and replace the content.
    FromSerializedJson(R"({"keys":["q"]})", map);
    EXPECT_EQ(map.Keys(), (Keys{"a"}));
}

TEST(SerializableMapTest, RepeatedKeyKeepsTheLaterValueAndBadJsonChangesNothing) {
    StringMap map;
    // Pairs are applied in order, so "x" first gets "1" and then "2".
    FromSerializedJson(R"({"keys":["x","x"],"values":["1","2"]})", map);
    EXPECT_EQ(map.Count(), 1);
    EXPECT_EQ(map["x"], "2");

    map.Set("y", "3");
    // The keys array holds a number where a string is expected. Both this and unparsable text must
    // throw before the map is touched, so that "x" and "y" survive.
    EXPECT_THROW(FromSerializedJson("{\"keys\":[1],\"values\":[\"1\"]}", map), pf::JsonException);
    EXPECT_THROW(FromSerializedJson("not json", map), pf::JsonException);
    EXPECT_EQ(map.Keys(), (Keys{"x", "y"}));
}

TEST(SerializableMapTest, ValueHooksShapeTheStoredArray) {
    DoublingMap map;
    map.Set("hp", 21);
    EXPECT_EQ(ToSerializedJson(map), R"({"keys":["hp"],"values":[42]})");
    DoublingMap back;
    // Reading goes through the hook for each element: 42 becomes 21 and 8 becomes 4.
    FromSerializedJson(R"({"keys":["hp","mp"],"values":[42,8]})", back);
    EXPECT_EQ(back["hp"], 21);
    EXPECT_EQ(back["mp"], 4);
}

TEST(SerializableMapTest, DictionaryOperations) {
    // Bool values deserve their own check because std::vector<bool> packs bits and hands out
    // proxies instead of references, which the array code has to cope with.
    SerializableMap<std::string, bool> map;
    map.Add("seen", true);
    EXPECT_THROW(map.Add("seen", false), pf::ArgumentException);
    // Reading a missing key throws; it does not insert a default as std::map would.
    EXPECT_THROW((void)map["missing"], pf::KeyNotFoundException);
    bool value = false;
    EXPECT_TRUE(map.TryGetValue("seen", value));
    EXPECT_TRUE(value);
    EXPECT_TRUE(map.Contains(std::pair<std::string, bool>("seen", true)));
    // The key alone is not enough, the value has to match too.
    EXPECT_FALSE(map.Contains(std::pair<std::string, bool>("seen", false)));
    EXPECT_TRUE(map.Remove("seen"));
    EXPECT_FALSE(map.Remove("seen"));
    map.Set("b", false);
    EXPECT_EQ(ToSerializedJson(map), R"({"keys":["b"],"values":[false]})");
    map.Clear();
    EXPECT_EQ(map.Count(), 0);
}

TEST(LiteralMapTest, KeysMatchWhateverTheirCaseAndKeepTheFirstSpelling) {
    LiteralMap<std::string> map;
    map.Set("Name", "1");
    EXPECT_EQ(*map.Find("name"), "1");
    EXPECT_EQ(*map.Find("NAME"), "1");
    // The same key as "Name", so this replaces the value and leaves three entries in the end.
    map.Set("NAME", "2");
    map.Set("other", "3");
    map.Set("Ärger", "4");
    EXPECT_EQ(map.Count(), 3);
    EXPECT_EQ(map.Keys(), (Keys{"Name", "other", "Ärger"})) << "first spelling, first-insertion order";
    EXPECT_EQ(*map.Find("name"), "2");
    // Folding has to work on characters: Ä takes two bytes in UTF-8, and an ASCII fold would miss
    // it.
    EXPECT_NE(map.Find("äRGER"), nullptr) << "non-ASCII letters fold too";
    EXPECT_EQ(map.Find("Straße"), nullptr);
    map.Set("strasse", "5");
    // One character folds to one character, so a single ß cannot match the two letters stored in
    // "strasse".
    EXPECT_EQ(map.Find("STRAßE"), nullptr) << "ß does not fold to SS ordinally";
    EXPECT_TRUE(map.Remove("OTHER"));
    // The removal also forgot the old spelling, so this one counts as the first.
    map.Set("Other", "6");
    EXPECT_EQ(map.Keys().back(), "Other") << "a key added after a removal goes to the end";
}

TEST(LiteralMapTest, TheStringMapMatchesVariablesInAnyCaseAndSerializes) {
    SerializableLiteralStringMap vars;
    vars.Set("g_Score", "10");
    vars.Set("G_SCORE", "11");
    EXPECT_EQ(vars.Count(), 1);
    EXPECT_EQ(vars["g_score"], "11");
    const std::string json = ToSerializedJson(vars);
    EXPECT_EQ(json, R"({"keys":["g_Score"],"values":["11"]})");
    SerializableLiteralStringMap back;
    // Both keys are one entry: "A" creates it with "1", then "a" changes the value to "2" without
    // touching the spelling.
    FromSerializedJson(R"({"keys":["A","a"],"values":["1","2"]})", back);
    EXPECT_EQ(back.Keys(), (Keys{"A"}));
    EXPECT_EQ(back["A"], "2");
}

TEST(NullableTest, ValueMarksPresenceAndResetClearsIt) {
    NullableInt n;
    EXPECT_FALSE(n.HasValue());
    // Zero is a value like any other; presence is kept in a flag and not worked out from the
    // number.
    n.SetValue(0);
    EXPECT_TRUE(n.HasValue());
    n.SetValue(5);
    n.Reset();
    EXPECT_FALSE(n.HasValue());
    // Reset also returns the value to its default, so the 5 does not linger.
    EXPECT_EQ(n.Value(), 0);

    NullableString s;
    s.SetValue("x");
    EXPECT_EQ(pf::ToJson(s), R"({"value":"x","hasValue":true})");
    // Both members are taken as written: a value in the document does not set the flag.
    const auto back = pf::FromJson<NullableString>(R"({"value":"y","hasValue":false})");
    EXPECT_FALSE(back.HasValue());
    EXPECT_EQ(back.Value(), "y");
}

TEST(PairTest, EqualityHashAndText) {
    const Pair<int, int> a(1, 2), b(1, 2), c(2, 1);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // This gives 9018, while the swapped pair gives 8993 + 46 + 1 = 9040, so the order of the two
    // parts counts.
    EXPECT_EQ(a.GetHashCode(), 8993 + 23 * 1 + 2);
    EXPECT_NE(a.GetHashCode(), c.GetHashCode());
    EXPECT_EQ(a.ToString(), "<1, 2>");
    // A bare nullptr gives the template nothing to deduce its types from, hence the cast. The next
    // check names the types instead and needs extra parentheses to hide their comma from the
    // macro.
    EXPECT_FALSE(PairsEqual(&a, static_cast<const Pair<int, int>*>(nullptr)));
    EXPECT_TRUE((PairsEqual<int, int>(nullptr, nullptr)));
    // The hash wraps in 32 bits instead of overflowing.
    const Pair<int, int> big(INT32_MAX, INT32_MAX);
    // Worked out in unsigned arithmetic, where wrapping is defined; the result is 8969.
    EXPECT_EQ(big.GetHashCode(), static_cast<std::int32_t>(8993u + 23u * 0x7fffffffu + 0x7fffffffu));

    const Named<std::string> choice("yes", "Go on");
    EXPECT_EQ(choice.Name(), "yes");
    EXPECT_EQ(choice.Value(), "Go on");
    EXPECT_EQ(choice.ToString(), "<yes, Go on>");
}

TEST(ComparersTest, ArraysCompareByElementsAndHashFrom17) {
    const std::vector<int> empty, one = {1}, oneAgain = {1}, two = {1, 2};
    EXPECT_EQ(ArrayEqualityComparer<int>::GetHashCode(empty), 17);
    // Each element multiplies the running hash by 31 and is then added: 17 becomes 528, then
    // 16370. An empty array keeps the 17, which sets it apart from null with 0.
    EXPECT_EQ(ArrayEqualityComparer<int>::GetHashCode(two), (17 * 31 + 1) * 31 + 2);
    EXPECT_EQ(ArrayEqualityComparer<int>::GetHashCode(nullptr), 0);
    EXPECT_TRUE(ArrayEqualityComparer<int>::Equals(empty, std::vector<int>{}));
    EXPECT_TRUE(ArrayEqualityComparer<int>::Equals(one, oneAgain));
    EXPECT_FALSE(ArrayEqualityComparer<int>::Equals(one, two));
    EXPECT_FALSE(ArrayEqualityComparer<int>::Equals(&one, nullptr));
    EXPECT_TRUE(ArrayEqualityComparer<int>::Equals(nullptr, nullptr));
    // The running hash passes the 32-bit signed range at the second element already.
    std::vector<int> longList(100, 1 << 30);
    EXPECT_NO_THROW(ArrayEqualityComparer<int>::GetHashCode(longList)) << "wraps without overflow";
}

TEST(ComparersTest, PropertyComparerUsesItsComparerOrTheValue) {
    struct Item {
        std::string path;
        int size;
    };
    // Without a key comparer the property's own equality and hash are used; the size plays no
    // part.
    const GeneralPropertyComparer<Item, std::string> byPath([](const Item& i) { return i.path; });
    EXPECT_TRUE(byPath.Equals({"a", 1}, {"a", 2}));
    EXPECT_FALSE(byPath.Equals({"a", 1}, {"A", 1}));
    EXPECT_EQ(byPath.GetHashCode({"a", 1}), byPath.GetHashCode({"a", 9}));

    using Comparer = GeneralPropertyComparer<Item, std::string>;
    const Comparer ignoreCase([](const Item& i) { return i.path; },
                              Comparer::KeyComparer{[](const std::string& x, const std::string& y) {
                                                        // Equality and hash must come from the same folding,
                                                        // or equal keys could end up with different hashes.
                                                        return LiteralKeyEqual{}(x, y);
                                                    },
                                                    [](const std::string& x) {
                                                        return static_cast<std::int32_t>(LiteralKeyHash{}(x));
                                                    }});
    EXPECT_TRUE(ignoreCase.Equals({"a", 1}, {"A", 1}));
    EXPECT_EQ(ignoreCase.GetHashCode({"a", 1}), ignoreCase.GetHashCode({"A", 1}));
}

TEST(IntRangeTest, BothEndsAreInside) {
    const IntRange range(2, 4);
    EXPECT_FALSE(range.Contains(1));
    EXPECT_TRUE(range.Contains(2));
    EXPECT_TRUE(range.Contains(4));
    EXPECT_FALSE(range.Contains(5));
    // A range whose start lies above its end holds nothing; the ends are not swapped.
    EXPECT_FALSE(IntRange(3, 2).Contains(3));
}

} // namespace
} // namespace Kestrova
