// Field lists whose values do not sit at the record's own address: a base list
// reached through a base at a non-zero offset, two levels deep, holding a
// property and a per-field converter; and a list with no fields at all.
#include "platform/lib/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace jsonlist {

// Bytes ahead of a base, so the base does not share the record's address.
template <int Tag> struct Ballast {
    std::int64_t guard[3] = {11, 22, 33};
};

struct Core {
    int id = 0;
    std::optional<pf::DateTime> at;
    int Level() const { return level_; }
    void SetLevel(int v) {
        level_ = v;
        ++levelSets;
    }
    int levelSets = 0;

private:
    int level_ = 1;
};
PF_JSON_FIELDS(Core, id, PF_JSON_WITH(at, "atMs", pf::JsonEpochMs), PF_JSON_PROPERTY("lv", Level, SetLevel));

struct Mid : Ballast<1>, Core {
    std::string name;
};
PF_JSON_FIELDS(Mid, name, PF_JSON_BASE(Core));

struct Leaf : Ballast<2>, Mid {
    int first = 0;
    int last = 0;
};
// The base list in the middle: its fields are written where it stands.
PF_JSON_FIELDS(Leaf, first, PF_JSON_BASE(Mid), last);

struct Nothing {
    int untouched = 4;
};
PF_JSON_FIELDS(Nothing);

template <int Tag> bool GuardsIntact(const Ballast<Tag>& b) { return b.guard[0] == 11 && b.guard[1] == 22 && b.guard[2] == 33; }

} // namespace jsonlist

using namespace jsonlist;

TEST(JsonFieldList, BaseListsAtAnOffsetReadAndWriteTheirOwnMembers) {
    Leaf leaf = pf::FromJson<Leaf>(
        R"({"last": 9, "lv": 7, "other": [1], "name": "n", "atMs": 1700000000123, "id": 5, "first": 3})");
    EXPECT_EQ(leaf.first, 3);
    EXPECT_EQ(leaf.last, 9);
    EXPECT_EQ(leaf.name, "n");
    EXPECT_EQ(leaf.id, 5);
    ASSERT_TRUE(leaf.at);
    EXPECT_EQ(leaf.at->ToUnixTimeMilliseconds(), 1700000000123);
    EXPECT_EQ(leaf.Level(), 7);
    EXPECT_EQ(leaf.levelSets, 1);
    // Nothing was written beside the members.
    EXPECT_TRUE(GuardsIntact(static_cast<const Ballast<1>&>(leaf)));
    EXPECT_TRUE(GuardsIntact(static_cast<const Ballast<2>&>(leaf)));

    EXPECT_EQ(pf::ToJson(leaf), R"({"first":3,"name":"n","id":5,"atMs":1700000000123,"lv":7,"last":9})");

    // Null through the base: the converter's optional empties, the property
    // keeps its value without a call, and so does a plain member.
    pf::FromJsonInto(R"({"atMs": null, "lv": null, "id": null})", leaf);
    EXPECT_FALSE(leaf.at);
    EXPECT_EQ(leaf.Level(), 7);
    EXPECT_EQ(leaf.levelSets, 1);
    EXPECT_EQ(leaf.id, 5);
    EXPECT_EQ(pf::ToJson(leaf), R"({"first":3,"name":"n","id":5,"atMs":null,"lv":7,"last":9})");

    // A base's member that fails names its own key.
    try {
        (void)pf::FromJson<Leaf>(R"({"first": 1, "id": "x"})");
        ADD_FAILURE() << "no error";
    } catch (const pf::JsonSerializationException& e) {
        EXPECT_NE(std::string(e.what()).find("Path 'id'"), std::string::npos) << e.what();
    }
}

TEST(JsonFieldList, AnEmptyListIsAnObjectWithNoFields) {
    Nothing n = pf::FromJson<Nothing>(R"({"untouched": 8, "x": {"y": [null]}})");
    EXPECT_EQ(n.untouched, 4);
    EXPECT_EQ(pf::ToJson(n), "{}");
    EXPECT_THROW((void)pf::FromJson<Nothing>("[]"), pf::JsonSerializationException);
    EXPECT_THROW((void)pf::FromJson<Nothing>(R"({"x": tru})"), pf::JsonReaderException);
}
