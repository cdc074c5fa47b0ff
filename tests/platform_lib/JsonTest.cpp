/*
 * Checks the JSON encoder, the record decoder and the dynamic JsonValue, using small record types
 * whose keys are declared with the PF_JSON macros. Most tests decode a literal text and compare
 * members, or encode a filled object and compare the exact output. The error tests walk tables of
 * inputs and look at the exception type and at the path or reason in its message. Where
 * JsonValue::Parse and FromJson both read a dynamic value, they are held to the same outcome. The
 * tests build their own objects and share only the types, so they can run in any order.
 */
#include "platform/lib/Json.h"

#include "platform/lib/TimeZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace jsontest {

// The jump from 2 to 7 makes a value differ from its position in the list, so mixing the two up
// would show.
PF_ENUM(ItemType, int, (NONE, 0), (BLADE, 1), (GUN, 2), (ARMOR_PLATE, 7));
PF_ENUM(League, int16_t, (BRONZE, 1), (SILVER, 2));
enum class Bare : int { Zero = 0, One = 1 }; // no table: numbers only

struct JsonSub {
    int id = 0;
    std::string tag;
    bool operator==(const JsonSub&) const = default;
};
PF_JSON_FIELDS(JsonSub, id, tag);

struct Record {
    int64_t userNum = 0;
    // The defaults "unset" and -1 cannot be mistaken for an empty or zero result, so the tests can
    // see whether a missing key or a null left the member alone.
    std::string name = "unset";
    int count = -1;
    float price = 0;
    double ratio = 0;
    bool active = false;
    ItemType type = ItemType::NONE;
    std::optional<int> bonus;
    std::optional<std::string> note;
    std::vector<JsonSub> subs;
    std::map<int64_t, int> perUser;
    std::map<ItemType, int> equips;
    pf::OrderedMap<std::string, int> rewards;
    std::shared_ptr<JsonSub> best;
    pf::JsonValue extra;
    // Holds a part of the document as JSON text, to be decoded later into a type that this record
    // does not know.
    pf::JsonText kept;
    // Read and written as a number from 0 to 255, not as a character; range errors call the type
    // Byte.
    uint8_t level = 0;
    // Left out of the key list below, so a "notMapped" key in a document counts as unknown and is
    // skipped.
    std::string notMapped = "local";
};
// The order of this list is the order of the encoded members. Where PF_JSON_KEY renames a member,
// the JSON name is used in the text and in error paths, for example 'cnt' for count.
PF_JSON_FIELDS(Record, userNum, name, PF_JSON_KEY(count, "cnt"), price, ratio, active, type, bonus, note, subs,
               PF_JSON_KEY(perUser, "pu"), PF_JSON_KEY(equips, "eqi"), rewards, best, extra, kept, level);

struct Base {
    int code = 0;
    std::string msg;
};
PF_JSON_FIELDS(Base, PF_JSON_KEY(code, "cod"), msg);
struct Derived : Base {
    int extraField = 0;
};
// The base members are written where PF_JSON_BASE stands, here after extraField, and not first as
// the class layout might suggest.
PF_JSON_FIELDS(Derived, extraField, PF_JSON_BASE(Base));

// Private members and accessors, mapped from inside the class.
class Goods {
public:
    int Type() const { return type_; }
    // Counts its calls, so a test can tell whether the decoder went through the setter at all.
    void SetType(int t) {
        type_ = t;
        ++setCalls;
    }
    int hidden() const { return hidden_; }
    int setCalls = 0;

private:
    int type_ = 5;
    int hidden_ = 0;
    // Declared inside the class because the list names the private hidden_. The type_ member is
    // reached through Type and SetType only.
    PF_JSON_FIELDS_IN_CLASS(Goods, PF_JSON_PROPERTY("goodsType", Type, SetType), PF_JSON_KEY(hidden_, "h"));
};

template <class T>
struct Envelope {
    int cod = 0;
    // The braces value-initialize rst, so a scalar T also starts at zero when the key is absent.
    T rst{};
    PF_JSON_FIELDS_IN_CLASS(Envelope, cod, rst);
};

struct Dated {
    pf::DateTime at;
    std::optional<pf::DateTime> maybe;
    pf::DateTime ms;
    std::optional<pf::DateTime> msMaybe;
};
// The first two members use date text. The other two go through JsonEpochMs, which maps them to a
// whole number of milliseconds since the Unix epoch.
PF_JSON_FIELDS(Dated, at, maybe, PF_JSON_WITH(ms, "ms", pf::JsonEpochMs), PF_JSON_WITH(msMaybe, "mm", pf::JsonEpochMs));

struct Tree {
    int v = 0;
    // The record contains a list of itself, so a text can nest it to whatever depth a test needs.
    std::vector<Tree> kids;
};
PF_JSON_FIELDS(Tree, v, kids);

struct Numbers {
    int32_t i32 = 0;
    int16_t i16 = 0;
    uint32_t u32 = 0;
    uint64_t u64 = 0;
    int64_t i64 = 0;
    // Bare has no name table, so only numbers stand for it, also when it is a map key.
    Bare bare = Bare::Zero;
    League league = League::BRONZE;
};
PF_JSON_FIELDS(Numbers, i32, i16, u32, u64, i64, bare, league);

} // namespace jsontest

using namespace jsontest;

TEST(Json, DecodesEveryMemberKind) {
    // Keys out of declared order, unknown keys (with nested content), nulls.
    const char* text = R"({
        "unknown": {"deep": [1, {"x": null}], "s": "\u00e9"},
        "cnt": 42, "userNum": 9007199254740993, "name": "Kim \"K\" \uD55C",
        "price": 0.1, "ratio": 2.5, "active": true, "type": 7,
        "bonus": 0, "note": null,
        "subs": [{"id": 1, "tag": "a"}, {"tag": "b", "id": 2, "zzz": [true]}],
        "pu": {"-5": 1, "10000000000": 2},
        "eqi": {"BLADE": 3, "gun": 4, "7": 5},
        "rewards": {"z": 1, "a": 2, "m": 3, "a": 4},
        "best": {"id": 9, "tag": "top"},
        "extra": {"b": [1, 2], "a": "x"},
        "kept": {"rst": {"id": 1}},
        "le\u0076el": 255,
        "notMapped": "server"
    })";
    Record r = pf::FromJson<Record>(text);
    // The number is 2 to the power of 53 plus 1. Reading it by way of a double would give
    // 9007199254740992.
    EXPECT_EQ(r.userNum, 9007199254740993LL); // not representable as a double
    EXPECT_EQ(r.name, "Kim \"K\" \xED\x95\x9C");
    EXPECT_EQ(r.count, 42);
    EXPECT_EQ(r.price, 0.1f);
    EXPECT_EQ(r.ratio, 2.5);
    EXPECT_TRUE(r.active);
    EXPECT_EQ(r.type, ItemType::ARMOR_PLATE);
    EXPECT_EQ(r.bonus, 0); // present zero, not absent
    EXPECT_EQ(r.note, std::nullopt);
    // The second entry has its keys in reverse order and an unknown "zzz" with a nested value,
    // which must be skipped without disturbing the members around it.
    EXPECT_EQ(r.subs, (std::vector<JsonSub>{{1, "a"}, {2, "b"}}));
    EXPECT_EQ(r.perUser, (std::map<int64_t, int>{{-5, 1}, {10000000000LL, 2}}));
    // Enum keys are accepted by name, by name in another case ("gun") and by number in quotes
    // ("7").
    EXPECT_EQ(r.equips, (std::map<ItemType, int>{{ItemType::BLADE, 3}, {ItemType::GUN, 4}, {ItemType::ARMOR_PLATE, 5}}));
    // Document order; a repeated key keeps its first place and the last value.
    EXPECT_EQ(r.rewards.Keys(), (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_EQ(r.rewards.At("a"), 4);
    ASSERT_TRUE(r.best);
    EXPECT_EQ(*r.best, (JsonSub{9, "top"}));
    // Dynamic objects keep document order; sorted keys would give a before b.
    EXPECT_EQ(r.extra.Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(r.extra.Get("b").At(1).AsInt64(), 2);
    // The stored text is decoded only here, into an envelope chosen by the caller. It has no
    // "tag", so that member stays empty.
    EXPECT_EQ(pf::FromJson<Envelope<JsonSub>>(r.kept.text).rst, (JsonSub{1, ""}));
    EXPECT_EQ(r.level, 255);
    EXPECT_EQ(r.notMapped, "local");
}

TEST(Json, MissingKeysAndNullsKeepDefaults) {
    // An empty object and an object full of nulls must lead to the same record, so both cases run
    // through the same expectations.
    struct Case {
        const char* text;
    } cases[] = {{"{}"}, {R"({"userNum": null, "name": null, "cnt": null, "subs": null, "eqi": null, "type": null})"}};
    for (const auto& c : cases) {
        Record r = pf::FromJson<Record>(c.text);
        EXPECT_EQ(r.userNum, 0) << c.text;
        EXPECT_EQ(r.name, "unset") << c.text;
        EXPECT_EQ(r.count, -1) << c.text;
        EXPECT_TRUE(r.subs.empty()) << c.text;
        EXPECT_FALSE(r.bonus.has_value()) << c.text;
        EXPECT_TRUE(r.extra.IsNull()) << c.text;
        EXPECT_TRUE(r.kept.text.empty()) << c.text;
    }
    // Null empties what can be empty, even when it held something before.
    Record r;
    r.bonus = 3;
    r.best = std::make_shared<JsonSub>();
    // FromJsonInto works on the existing object. The optional and the pointer are emptied by null,
    // cnt is overwritten, and members without a key in the text are not touched.
    pf::FromJsonInto(R"({"bonus": null, "best": null, "cnt": 8})", r);
    EXPECT_FALSE(r.bonus.has_value());
    EXPECT_FALSE(r.best);
    EXPECT_EQ(r.count, 8);
    EXPECT_EQ(r.name, "unset"); // absent from the text: untouched
}

TEST(Json, EncodesInDeclaredOrderWithNulls) {
    Record r;
    r.userNum = 9007199254740993LL;
    r.name = "a\"b\\c\n\xED\x95\x9C";
    r.count = 3;
    r.price = 0.1f;
    r.ratio = 0.1;
    // An enum is written as its number when it is a value, here 2, but by name when it is a map
    // key, as "BLADE" below.
    r.type = ItemType::GUN;
    r.note = "n";
    r.subs = {{1, "x"}};
    r.perUser = {{-5, 1}, {7, 2}};
    // The value 99 has no name in ItemType, so as a key it is written as the number in quotes.
    r.equips = {{ItemType::BLADE, 1}, {static_cast<ItemType>(99), 2}};
    // OrderedMap keeps the order of insertion, so z is written before a. The std::map members come
    // out sorted by key, -5 before 7.
    r.rewards.Set("z", 1);
    r.rewards.Set("a", 2);
    r.extra = pf::JsonValue::Parse(R"({"k":[1,2.5,"s"]})");
    // The blanks around and inside this text are not copied: the output holds {"rst":1}.
    r.kept.text = R"( {"rst" : 1} )";
    EXPECT_EQ(pf::ToJson(r),
              R"({"userNum":9007199254740993,"name":"a\"b\\c\n한","cnt":3,"price":0.1,"ratio":0.1,"active":false,)"
              R"("type":2,"bonus":null,"note":"n","subs":[{"id":1,"tag":"x"}],"pu":{"-5":1,"7":2},)"
              R"("eqi":{"BLADE":1,"99":2},"rewards":{"z":1,"a":2},"best":null,"extra":{"k":[1,2.5,"s"]},)"
              R"("kept":{"rst":1},"level":0})");
    // And it reads back to the same values.
    Record back = pf::FromJson<Record>(pf::ToJson(r));
    EXPECT_EQ(pf::ToJson(back), pf::ToJson(r));

    Derived d;
    d.code = 7;
    d.msg = "m";
    d.extraField = 1;
    EXPECT_EQ(pf::ToJson(d), R"({"extraField":1,"cod":7,"msg":"m"})"); // the list's order
    EXPECT_EQ(pf::ToJson(d, pf::JsonFormat::Indented), "{\n  \"extraField\": 1,\n  \"cod\": 7,\n  \"msg\": \"m\"\n}");
    Derived rd = pf::FromJson<Derived>(R"({"cod": 4, "msg": "x", "extraField": 2})");
    EXPECT_EQ(rd.code, 4);
    EXPECT_EQ(rd.extraField, 2);
}

TEST(Json, FloatsAreShortestRoundTripWithAFraction) {
    // Whole numbers get ".0" so that they still read as fractions, while a text with an exponent
    // gets no such ending. The text is the shortest for a float: widened to double first, 0.1f
    // would print as 0.10000000149011612.
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0.0"}, {1.0f, "1.0"}, {-2.0f, "-2.0"}, {0.1f, "0.1"}, {1.5f, "1.5"},
        {16777216.0f, "16777216.0"}, {3.4028235e38f, "3.4028235e+38"}, {1e-7f, "1e-07"},
    };
    for (const auto& c : cases) {
        std::string text = pf::ToJson(c.value);
        EXPECT_EQ(text, c.text);
        // The short text must decode to the same float again, so no precision was lost in
        // shortening it.
        EXPECT_EQ(pf::FromJson<float>(text), c.value) << text;
    }
    EXPECT_EQ(pf::ToJson(0.1), "0.1");
    // JSON has no spelling for NaN, so null is written in its place.
    EXPECT_EQ(pf::ToJson(std::nan("")), "null");
    EXPECT_EQ(pf::ToJson(std::vector<float>{0.3f, 2.0f}), "[0.3,2.0]");
}

TEST(Json, PrivateMembersAccessorsAndTemplates) {
    Goods g = pf::FromJson<Goods>(R"({"goodsType": 9, "h": 3})");
    EXPECT_EQ(g.Type(), 9);
    // One key in the text leads to exactly one call of the setter.
    EXPECT_EQ(g.setCalls, 1);
    EXPECT_EQ(g.hidden(), 3);
    EXPECT_EQ(pf::ToJson(g), R"({"goodsType":9,"h":3})");
    Goods n = pf::FromJson<Goods>(R"({"goodsType": null})");
    EXPECT_EQ(n.Type(), 5);
    EXPECT_EQ(n.setCalls, 0); // null keeps the value without calling the setter

    auto e = pf::FromJson<Envelope<std::vector<int64_t>>>(R"({"cod":1,"rst":[1,2,3]})");
    EXPECT_EQ(e.rst, (std::vector<int64_t>{1, 2, 3}));
}

TEST(Json, BareValuesAndJsonInsideStrings) {
    EXPECT_EQ(pf::ToJson(std::string("nick\"name\" \xED\x95\x9C")), R"("nick\"name\" 한")");
    EXPECT_EQ(pf::FromJson<std::string>(R"("a\u0041\n")"), "aA\n");
    // A document may be a single bare value, with blanks on both sides.
    EXPECT_EQ(pf::FromJson<int>(" 12 "), 12);
    EXPECT_EQ(pf::FromJson<std::vector<int64_t>>("[1, 9223372036854775807]").back(), INT64_MAX);
    EXPECT_EQ(pf::ToJson(std::vector<int64_t>{5, -6}), "[5,-6]");
    EXPECT_EQ(pf::ToJson(std::optional<int>{}), "null");

    // The value is encoded as a JSON string that contains JSON, so the inner quotes are escaped
    // once more.
    pf::JsonInString<JsonSub> s{{3, "in"}};
    std::string outer = pf::ToJson(s);
    EXPECT_EQ(outer, R"("{\"id\":3,\"tag\":\"in\"}")");
    // Decoding the inner text happens while the outer document is open.
    auto list = pf::FromJson<std::vector<pf::JsonInString<JsonSub>>>("[" + outer + "," + outer + "]");
    // Fatal on purpose: with fewer than two elements, the access to list[1] below would be out of
    // bounds.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].value, (JsonSub{3, "in"}));
}

TEST(Json, NumbersEnumsAndRanges) {
    // Most members get a limit of their type: -2147483648 is the smallest int32_t and
    // 18446744073709551615 the largest uint64_t. These fail if a number passes through a narrower
    // type or a double on the way.
    Numbers n = pf::FromJson<Numbers>(
        R"({"i32": -2147483648, "i16": 3.0, "u32": 4294967295, "u64": 18446744073709551615,
            "i64": -9223372036854775808, "bare": 5, "league": "SILVER"})");
    EXPECT_EQ(n.i32, INT32_MIN);
    EXPECT_EQ(n.i16, 3); // an integral float is accepted
    EXPECT_EQ(n.u32, UINT32_MAX);
    EXPECT_EQ(n.u64, UINT64_MAX);
    EXPECT_EQ(n.i64, INT64_MIN);
    EXPECT_EQ(static_cast<int>(n.bare), 5); // undeclared numbers pass through
    EXPECT_EQ(n.league, League::SILVER);
    // The league was read by name but is written as its number 2, and the i16 read from 3.0 is
    // written as plain 3.
    EXPECT_EQ(pf::ToJson(n),
              R"({"i32":-2147483648,"i16":3,"u32":4294967295,"u64":18446744073709551615,)"
              R"("i64":-9223372036854775808,"bare":5,"league":2})");
    // Without a name table the key can only be the number in quotes.
    EXPECT_EQ((pf::FromJson<std::map<Bare, int>>(R"({"1": 2})")), (std::map<Bare, int>{{Bare::One, 2}}));
}

TEST(Json, MalformedAndMismatchedInputNamesThePlace) {
    // One input may stand here twice, once to check the path and once to check the reason. The
    // range cases lie just outside where it matters: 256 for a byte and 9223372036854775808, one
    // above the largest int64_t. Values of unknown members are still checked, so tru and 01 are
    // refused even though nothing stores them. The lone "[" counts as a mismatch: the wrong kind
    // of value is reported before the missing end is noticed.
    struct Case {
        const char* text;
        const char* inMessage;
        bool malformed; // JsonReaderException rather than JsonSerializationException
    } cases[] = {
        {R"({"subs": [{"id": 1}, {"id": "2"}]})", "Path 'subs[1].id'", false},
        {R"({"subs": [{"id": 1}, {"id": "2"}]})", "A string where an integer (Int32) was expected", false},
        {R"({"cnt": 3000000000})", "out of range for Int32. Path 'cnt'", false},
        {R"({"level": 256})", "out of range for Byte. Path 'level'", false},
        {R"({"level": -1})", "out of range for Byte", false},
        {R"({"userNum": 9223372036854775808})", "out of range for Int64. Path 'userNum'", false},
        {R"({"cnt": 1.5})", "not an integer", false},
        {R"({"name": 5})", "Path 'name'", false},
        {R"({"active": 1})", "where a boolean was expected. Path 'active'", false},
        {R"({"subs": {"id": 1}})", "where an array was expected. Path 'subs'", false},
        {R"({"pu": {"x1": 1}})", "'x1' is not a valid Int64 key. Path 'pu.x1'", false},
        {R"({"eqi": {"SPOON": 1}})", "'SPOON' is not a value of ItemType. Path 'eqi.SPOON'", false},
        {R"({"type": "SPOON"})", "Path 'type'", false},
        {R"({"rewards": {"odd key": "x"}})", "Path 'rewards['odd key']'", false},
        {R"({"cnt": 1)", "Malformed JSON", true},
        {R"({"cnt": 1,})", "Malformed JSON", true},
        {R"({"cnt" 1})", "Malformed JSON", true},
        {R"({"active": tru})", "Path 'active'", true},
        {R"({"note": nul})", "Path 'note'", true},
        {R"({"unknown": [1, 2,, 3]})", "Malformed JSON", true},
        {R"({"unknown": {"a": tru}})", "Path 'unknown.a'", true},
        {R"({"unknown": 01})", "Path 'unknown'", true},
        {R"({"name": "abc)", "Malformed JSON", true},
        {R"({"cnt": 1} {"cnt": 2})", "Malformed JSON", true},
        {R"({"cnt": 1}])", "Additional text", true},
        {R"({"cnt": 1}, 2)", "Additional text", true},
        {R"({"kept": [1, }])", "Malformed JSON", true},
        {"", "holds no value", true},
        {"   ", "holds no value", true},
        {"{\"name\": \"\xff\"}", "Malformed JSON", true}, // invalid UTF-8
        {R"({"subs": [{"id": 1})", "Malformed JSON", true},
        {"[", "where an object was expected", false},
    };
    for (const auto& c : cases) {
        try {
            (void)pf::FromJson<Record>(c.text);
            // The loop goes on after a failure, and the text in the message tells which case it
            // was.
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

TEST(Json, DeepNestingIsRefusedNotOverflowed) {
    // At 100000 levels, a reader that recurses without a limit could run out of stack, which would
    // take down the test program instead of failing one test.
    std::string deep(100000, '[');
    deep += std::string(100000, ']');
    EXPECT_THROW(pf::FromJson<pf::JsonValue>(deep), pf::JsonReaderException);
    EXPECT_THROW(pf::JsonValue::Parse(deep), pf::JsonReaderException);
    // The limit also holds for the value of an unknown member, which is only skipped.
    EXPECT_THROW(pf::FromJson<Record>("{\"unknown\":" + deep + "}"), pf::JsonReaderException);
    std::string tree;
    // Each round opens an object and a list, so 5000 rounds make 10000 levels, here through the
    // decoding of a record type and not of a dynamic value.
    for (int i = 0; i < 5000; ++i) tree += R"({"kids":[)";
    for (int i = 0; i < 5000; ++i) tree += "]}";
    EXPECT_THROW(pf::FromJson<Tree>(tree), pf::JsonReaderException);
    // At the limit and one past it, in both readers.
    for (int levels : {pf::kMaxJsonDepth, pf::kMaxJsonDepth + 1}) {
        // Holds exactly as many nested lists as levels says, so the two rounds lie on either side
        // of the limit: kMaxJsonDepth is accepted and one more is refused.
        const std::string nested = std::string(levels, '[') + std::string(levels, ']');
        const bool fits = levels <= pf::kMaxJsonDepth;
        bool parsed = true, decoded = true;
        try {
            (void)pf::JsonValue::Parse(nested);
        } catch (const pf::JsonReaderException&) {
            parsed = false;
        }
        try {
            (void)pf::FromJson<pf::JsonValue>(nested);
        } catch (const pf::JsonReaderException&) {
            decoded = false;
        }
        EXPECT_EQ(parsed, fits) << levels;
        EXPECT_EQ(decoded, fits) << levels;
    }
    // Moderate depth is fine.
    std::string ok;
    // 100 rounds of an object and a list give 200 levels, which must still decode.
    for (int i = 0; i < 100; ++i) ok += R"({"v":1,"kids":[)";
    for (int i = 0; i < 100; ++i) ok += "]}";
    EXPECT_EQ(pf::FromJson<Tree>(ok).kids.at(0).v, 1);
}

TEST(Json, WriterRefusesInvalidUtf8WithThePath) {
    Record r;
    // C3 starts a two-byte UTF-8 sequence, but the string ends there. The first entry is valid, so
    // the path must name index 1.
    r.subs = {{1, "ok"}, {2, "bad\xC3"}};
    try {
        (void)pf::ToJson(r);
        ADD_FAILURE() << "no error";
    } catch (const pf::JsonSerializationException& e) {
        EXPECT_NE(std::string(e.what()).find("Path 'subs[1].tag'"), std::string::npos) << e.what();
    }
    // The bad string has to go first, or encoding would throw because of it and say nothing about
    // the kept text.
    r.subs.clear();
    r.kept.text = "{not json";
    EXPECT_THROW((void)pf::ToJson(r), pf::JsonSerializationException);
}

TEST(Json, DynamicValues) {
    pf::JsonValue geo = pf::JsonValue::Parse(R"({"country_code":"KR","ip":"1.2.3.4","connection":{"isp":"Net"}})");
    EXPECT_EQ(geo.Get("country_code").AsString(), "KR");
    EXPECT_EQ(geo.GetPath("connection.isp").AsString(), "Net");
    // GetPath gives null both for a missing last name and for a step into something that is no
    // object, such as the string at ip. Get on a number throws instead, as the check on
    // JsonValue(5) below shows.
    EXPECT_TRUE(geo.GetPath("connection.asn").IsNull());
    EXPECT_TRUE(geo.GetPath("ip.x").IsNull());
    EXPECT_TRUE(geo.Get("missing").IsNull());
    EXPECT_THROW((void)geo.Get("ip").AsInt64(), pf::JsonException);
    EXPECT_THROW((void)pf::JsonValue(5).Get("x"), pf::JsonException);
    EXPECT_THROW((void)pf::JsonValue::Parse("{"), pf::JsonReaderException);

    // A name→value table: repeated names collect into an array.
    pf::JsonValue table = pf::JsonValue::Object();
    // The first Add stores the plain value, the second turns it into an array and the third
    // appends to it. So b ends as ["text",true,null] and stays in its first place.
    table.Add("b", "text");
    table.Add("a", int64_t{9007199254740993});
    table.Add("b", true);
    table.Add("b", nullptr);
    table.Add("rec", pf::JsonValue::From(JsonSub{1, "s"}));
    table.Add("f", 0.5f);
    EXPECT_EQ(table.Dump(), R"({"b":["text",true,null],"a":9007199254740993,"rec":{"id":1,"tag":"s"},"f":0.5})");
    // Unlike Add, Set replaces the value, and the name keeps its position.
    table.Set("a", 1);
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"b", "a", "rec", "f"}));
    EXPECT_EQ(table.Get("rec").As<JsonSub>(), (JsonSub{1, "s"}));
    EXPECT_TRUE(table.Remove("b"));
    // Of the four names b, a, rec and f, three are left. Reading the removed one gives null and no
    // error.
    EXPECT_EQ(table.Size(), 3u);
    EXPECT_EQ(table.Get("b").Dump(), "null");

    pf::JsonValue moved = std::move(table);
    EXPECT_TRUE(table.IsNull()); // a moved-from value is a usable null
    EXPECT_EQ(moved.Get("a").AsInt64(), 1);
    // ToString gives the bare characters of a string, whereas Dump writes JSON with quotes.
    EXPECT_EQ(pf::JsonValue("x").ToString(), "x");
    EXPECT_EQ(pf::JsonValue(3u).ToString(), "3");
    EXPECT_THROW((void)pf::JsonValue::Array().At(0), pf::ArgumentOutOfRangeException);
}

TEST(Json, LargeObjectsKeepEveryMemberFindableAndInOrder) {
    // An object searched member by member for every insertion took 17 s for
    // 80,000 members; at this many the three passes below would outlast the
    // test's time limit, so a return to that search fails here without any
    // clock in the test.
    constexpr int kKeys = 200000;
    std::string text = "{";
    // The comma goes before every member except the first, so the text has no trailing comma.
    for (int i = 0; i < kKeys; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    // Shared by all the ways of building the object. A fatal assertion in here leaves only the
    // lambda, so the other calls still run, and it stops a broken object from reporting up to
    // 200000 failures.
    const auto lookUpAll = [&](const pf::JsonValue& v) {
        ASSERT_EQ(v.Size(), static_cast<std::size_t>(kKeys));
        for (int i = 0; i < kKeys; ++i) ASSERT_TRUE(v.Contains("k" + std::to_string(i))) << i;
        // Reads the value of every 101st member as a sample; the loop above has already looked up
        // all the names.
        for (int i = 0; i < kKeys; i += 101) ASSERT_EQ(v.Get("k" + std::to_string(i)).AsInt64(), i);
        EXPECT_FALSE(v.Contains("k-1"));
        EXPECT_EQ(v.Keys().back(), "k" + std::to_string(kKeys - 1));
    };
    // The dynamic reader, and the record decoder's dynamic members.
    lookUpAll(pf::JsonValue::Parse(text));
    lookUpAll(pf::FromJson<pf::JsonValue>(text));
    // Objects built member by member, and the writer's objects.
    pf::JsonValue built = pf::JsonValue::Object();
    for (int i = 0; i < kKeys; ++i) built.Set("k" + std::to_string(i), i);
    // Sets the even names again with the same values. If this moved them to the end, the last name
    // would be k199998 and not the k199999 that lookUpAll expects; if it added duplicates, the
    // size would be wrong.
    for (int i = 0; i < kKeys; i += 2) built.Set("k" + std::to_string(i), i); // in place
    lookUpAll(built);
    pf::OrderedMap<std::string, int> map;
    // Only multiples of 4 go in, so k400 is present for the lookup below.
    for (int i = 0; i < kKeys; i += 4) map.Set("k" + std::to_string(i), i);
    EXPECT_EQ(pf::ToJsonValue(map).Get("k400").AsInt64(), 400);
}

TEST(Json, ObjectsKeepOrderAndRepeatedNamesAtEverySize) {
    // Small objects are searched in order, larger ones through an index: the
    // two must agree on order, on "last value wins at the first place" and
    // after removals.
    for (int n : {1, 16, 17, 40}) {
        std::string text = "{";
        std::vector<std::string> order;
        for (int i = 0; i < n; ++i) {
            // Every member ends with a comma, because the two repeated names that close the object
            // always follow.
            text += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + ",";
            order.push_back("m" + std::to_string(i));
        }
        // For n = 40 this repeats m0 and m20. For n = 1 both names are m0, so "later" overwrites
        // "again", which is why the check for "again" below is skipped in that case.
        text += "\"m0\":\"again\",\"m" + std::to_string(n / 2) + "\":\"later\"}";
        pf::JsonValue v = pf::JsonValue::Parse(text);
        EXPECT_EQ(v.Keys(), order) << n;
        EXPECT_EQ(v.Get("m" + std::to_string(n / 2)).AsString(), "later") << n;
        if (n / 2 != 0) {
            EXPECT_EQ(v.Get("m0").AsString(), "again") << n;
        }
        EXPECT_EQ(pf::FromJson<pf::JsonValue>(text).Dump(), v.Dump()) << n;

        // Removing the first member leaves every other one reachable; a name
        // set again after removal goes to the end.
        EXPECT_TRUE(v.Remove("m0"));
        // The second removal finds nothing and returns false, so no hidden duplicate of m0 was
        // left behind.
        EXPECT_FALSE(v.Remove("m0"));
        for (int i = 1; i < n; ++i) EXPECT_TRUE(v.Contains("m" + std::to_string(i))) << n << " m" << i;
        v.Set("m0", 0);
        // The expected order follows the same steps: m0 leaves the front and comes back at the
        // end. For n = 1 the list is just m0 again.
        order.erase(order.begin());
        order.push_back("m0");
        // m1 still exists, so Set changes its value in place and the expected order stays as it
        // is.
        if (n > 1) v.Set("m1", "replaced");
        EXPECT_EQ(v.Keys(), order) << n;
        if (n > 1) {
            EXPECT_EQ(v.Get("m1").AsString(), "replaced") << n;
        }
        // m0 holds 0 from the Set above, so Add turns it into an array. No member is added and the
        // size remains n.
        v.Add("m0", 1);
        EXPECT_EQ(v.Get("m0").Dump(), "[0,1]") << n;
        EXPECT_EQ(v.Size(), static_cast<std::size_t>(n)) << n;
    }
}

TEST(Json, TextAfterTheDocumentIsAnError) {
    using namespace std::string_literals;
    // Both readers, the dynamic one and the record decoder, read the whole text.
    struct Case {
        // A std::string and not a const char*, because several cases contain zero bytes. The s
        // suffix on those literals keeps the bytes after the first zero.
        std::string text;
        bool ok;
    };
    // Accepted are trailing blanks and line breaks, and a UTF-8 byte order mark at the start.
    // Refused are a zero byte wherever it stands outside a string, further values, stray brackets
    // and commas, comments and control characters. The last three cases place the zero byte inside
    // or right after a member that is kept as text or as a dynamic value.
    const std::vector<Case> cases = {
        {R"({"cnt":1})", true},
        {"{\"cnt\":1} \n\t\r ", true},
        {"\xEF\xBB\xBF{\"cnt\":1}", true},
        {"{\"cnt\":1}\0"s, false},
        {"{\"cnt\":1}\0garbage"s, false},
        {"{\"cnt\":1} \0 "s, false},
        {"\0{\"cnt\":1}"s, false},
        {"{\"cnt\":1,\0\"name\":\"x\"}"s, false},
        {"{\"cnt\":1} x", false},
        {"{\"cnt\":1}}", false},
        {"{\"cnt\":1}]", false},
        {"{\"cnt\":1},", false},
        {"{\"cnt\":1}{}", false},
        {"{\"cnt\":1}/*c*/", false},
        {"{\"cnt\":1}\x01", false},
        {"{\"kept\":[1,2]\0}"s, false},
        {"{\"kept\":[1\0,2]}"s, false},
        {"{\"extra\":{\"a\":1}\0}"s, false},
    };
    for (const auto& c : cases) {
        std::string shown;
        // Writes zero bytes as a visible \0 so that the failure messages show where they are.
        for (char ch : c.text) shown += ch == '\0' ? std::string("\\0") : std::string(1, ch);
        // Takes the read as a callable, so the readers go through the same check of accepted or
        // refused. Only JsonReaderException counts as a refusal; another exception leaves the loop
        // and fails the test.
        const auto check = [&](const char* reader, auto read) {
            try {
                read();
                EXPECT_TRUE(c.ok) << reader << " accepted " << shown;
            } catch (const pf::JsonReaderException& e) {
                EXPECT_FALSE(c.ok) << reader << " refused " << shown << ": " << e.what();
            }
        };
        check("JsonValue::Parse", [&] { (void)pf::JsonValue::Parse(c.text); });
        check("FromJson<JsonValue>", [&] { (void)pf::FromJson<pf::JsonValue>(c.text); });
        check("FromJson<Record>", [&] { (void)pf::FromJson<Record>(c.text); });
        // Read where it lies, the text is wrapped within its own buffer: it is
        // as it was afterwards, whether the reading succeeded or threw.
        std::string inPlace = c.text;
        // The comparison with 1 is reached only for accepted texts, and those all hold "cnt":1.
        // For the others the read throws first.
        check("FromJsonInPlace<Record>", [&] { EXPECT_EQ(pf::FromJsonInPlace<Record>(inPlace).count, 1); });
        EXPECT_EQ(inPlace, c.text) << shown;
    }
}

TEST(Json, Dates) {
    // Fixes the local zone to UTC+9 for the length of this test, so the expected local hours do
    // not depend on the machine.
    pf::ScopedLocalTimeZone zone(pf::TimeZone::Kst());
    Dated d = pf::FromJson<Dated>(
        R"({"at": "2024-03-05T10:20:30Z", "maybe": "2024-03-05T10:20:30+02:00", "ms": 1700000000000, "mm": null})");
    // A time ending in Z keeps its hour and is marked as UTC. One with an offset is converted to
    // local time: 10:20 at +02:00 is 08:20 UTC and so 17:20 here.
    EXPECT_EQ(d.at.Kind(), pf::DateTimeKind::Utc);
    EXPECT_EQ(d.at.Hour(), 10);
    ASSERT_TRUE(d.maybe);
    EXPECT_EQ(d.maybe->Kind(), pf::DateTimeKind::Local);
    EXPECT_EQ(d.maybe->Hour(), 17); // 08:20 UTC seen from UTC+9
    EXPECT_EQ(d.ms.Kind(), pf::DateTimeKind::Local);
    EXPECT_EQ(d.ms.ToUnixTimeMilliseconds(), 1700000000000);
    EXPECT_EQ(d.ms.Hour(), 7); // 2023-11-14 22:13:20 UTC
    EXPECT_FALSE(d.msMaybe);

    Dated u = pf::FromJson<Dated>(R"({"at": "2024-03-05T10:20:30", "maybe": "5 March, 2024", "mm": 0})");
    // Without a zone in the text the time is not converted and its kind stays Unspecified.
    EXPECT_EQ(u.at.Kind(), pf::DateTimeKind::Unspecified);
    ASSERT_TRUE(u.maybe);
    EXPECT_EQ(u.maybe->Day(), 5);
    EXPECT_EQ(u.maybe->Month(), 3);
    // A zero is a real date, the epoch itself. Only null or a missing key leaves the optional
    // empty.
    ASSERT_TRUE(u.msMaybe);
    EXPECT_EQ(u.msMaybe->ToUnixTimeMilliseconds(), 0);

    // The epoch format wants plain digits: 1.7e12 is a whole number, yet it is refused because of
    // the exponent. The largest int64_t is a valid integer but lies beyond the range of dates, so
    // it gets a message of its own.
    struct Bad {
        const char* text;
        const char* inMessage;
    } bad[] = {
        {R"({"ms": 1700000000000.5})", "must be an integer. Path 'ms'"},
        {R"({"ms": 1.7e12})", "must be an integer"},
        {R"({"at": "yesterday"})", "'yesterday' is not a valid date. Path 'at'"},
        {R"({"at": true})", "Path 'at'"},
        {R"({"ms": 9223372036854775807})", "outside the range of dates. Path 'ms'"},
    };
    for (const auto& b : bad) {
        try {
            (void)pf::FromJson<Dated>(b.text);
            ADD_FAILURE() << "no error for " << b.text;
        } catch (const pf::JsonException& e) {
            EXPECT_NE(std::string(e.what()).find(b.inMessage), std::string::npos) << b.text << " -> " << e.what();
        }
    }

    // The three kinds of output side by side: a UTC time ends in Z, a local time carries the
    // offset of the zone set above, and an epoch member is a bare number that keeps its 123
    // milliseconds. The unset msMaybe is written as null.
    Dated w;
    w.at = pf::DateTime(2024, 3, 5, 10, 20, 30, pf::DateTimeKind::Utc);
    w.maybe = pf::DateTime(2024, 3, 5, 10, 20, 30, pf::DateTimeKind::Local);
    w.ms = pf::DateTime::FromUnixTimeMilliseconds(1700000000123);
    EXPECT_EQ(pf::ToJson(w),
              R"({"at":"2024-03-05T10:20:30Z","maybe":"2024-03-05T10:20:30+09:00","ms":1700000000123,"mm":null})");
}
