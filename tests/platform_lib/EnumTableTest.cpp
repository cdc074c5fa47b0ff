/*
 * Exercises the name tables that the PF_ENUM macros attach to enums: printing, parsing, definition
 * checks and stepping through values. PfEnumTable finds a table through the type of its argument,
 * so many calls pass a default value such as ErrorType{} merely to choose the table. TryParse
 * reports failure through an empty optional, whereas Convert returns zero and sends a message to a
 * log hook. That hook is set globally, so the fixture installs it before a test and clears it
 * afterwards.
 */
#include "platform/lib/EnumTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enumtest {

// Sparse values, an alias (two names for 10000), a spelling kept as declared,
// and a value above the signed range's midpoint to show the unsigned order.
PF_ENUM(ErrorType, int, (NONE, 0), (TOURNURMENT, 3), SECOND_AFTER, (SERVER_ERROR, 10000),
        (SERVER_ERROR_ALIAS, 10000), (MINUS, -1));

// Bare names count on from the value before, so ja is 2 and zh_CN is 3, while 4 remains
// undeclared.
PF_ENUM(Language, int, (ko, 1), ja, zh_CN, (en, 5)); // no value 0

// The value 300 needs more than one byte, and the 16-bit type sets the range that parsed numbers
// must fit.
PF_ENUM(Small, int16_t, (A, 1), (B, 2), (C, 300));

// Purple is the union of Red and Blue (1 | 2 = 3), which lets the printing test set a combined
// name against its parts. Bits 4 and 16 have no name.
PF_ENUM_FLAGS(Mark, uint16_t, (None, 0), (Red, 1), (Blue, 2), (Purple, 3), (Green, 8));

enum class Legacy : unsigned char { X = 7, Y = 9 };
// Attaches a table to an enum that is already declared, so the names come without values, and the
// type name is given as text instead of being taken from the enum.
PF_ENUM_TABLE_NAMED(Legacy, "Duskwarden.Model.Legacy", X, Y);

struct EnumHolder {
    // An enum nested in a struct needs its own macro form, yet its table is looked up by the same
    // call as the others.
    PF_ENUM_IN_CLASS(State, int, Idle, Run);
};

} // namespace enumtest

using namespace enumtest;

namespace {

// Collects the messages that enum conversion logs, so that a test can count and compare them.
class EnumTableLog : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda holds a pointer to this fixture and copies each message into a string, so the
        // entries do not depend on the caller's buffer.
        pf::SetEnumLogHook([this](std::string_view m) { logged.emplace_back(m); });
    }
    // Without this the global hook would keep pointing at a destroyed fixture, and a failed
    // conversion in a later test would write through it.
    void TearDown() override { pf::SetEnumLogHook({}); }
    std::vector<std::string> logged;
};

} // namespace

TEST(EnumTable, TablesAreFoundByArgumentDependentLookup) {
    static_assert(pf::HasEnumTable<ErrorType>);
    static_assert(pf::HasEnumTable<EnumHolder::State>);
    static_assert(pf::HasEnumTable<Legacy>);
    // The trait must be false for a type without a table, not fail to compile.
    static_assert(!pf::HasEnumTable<int>);
    EXPECT_EQ(PfEnumTable(ErrorType::TOURNURMENT).ToString(ErrorType::TOURNURMENT), "TOURNURMENT");
    EXPECT_EQ(PfEnumTable(EnumHolder::State::Run).ToString(EnumHolder::State::Run), "Run");
    EXPECT_EQ(PfEnumTable(Legacy::X).TypeName(), "Duskwarden.Model.Legacy");
    EXPECT_EQ(PfEnumTable(Small::A).TypeName(), "Small");
    // A bare name follows the previous value, as C# numbers them.
    EXPECT_EQ(static_cast<int>(ErrorType::SECOND_AFTER), 4);
    EXPECT_EQ(static_cast<int>(Language::zh_CN), 3);
}

TEST(EnumTable, ToStringNamesAliasesAndUndefinedValues) {
    const auto& t = PfEnumTable(ErrorType{});
    struct Case {
        ErrorType value;
        const char* text;
    } cases[] = {
        {ErrorType::NONE, "NONE"},
        {ErrorType::SERVER_ERROR_ALIAS, "SERVER_ERROR"}, // first declared name wins
        {ErrorType::MINUS, "MINUS"},
        {static_cast<ErrorType>(42), "42"},
        {static_cast<ErrorType>(-7), "-7"},
    };
    for (const auto& c : cases) EXPECT_EQ(t.ToString(c.value), c.text);
    // A value without a name prints as a number even though the underlying type is unsigned char:
    // 200, neither a character nor -56.
    EXPECT_EQ(PfEnumTable(Legacy{}).ToString(static_cast<Legacy>(200)), "200");
    // The sign survives the 16-bit type; read as unsigned, this would print 65531.
    EXPECT_EQ(PfEnumTable(Small{}).ToString(static_cast<Small>(-5)), "-5");
}

TEST(EnumTable, FlagSetsPrintTheirPartsAscending) {
    const auto& t = PfEnumTable(Mark{});
    // Names are combined only if they cover every bit. Red, Blue and Green make 11, which splits
    // into Purple (3) and Green (8). In 17, Red covers 1 but 16 is left over, so the whole number
    // is printed, not "Red, 16".
    struct Case {
        Mark value;
        const char* text;
    } cases[] = {
        {Mark::None, "None"},
        {Mark::Red | Mark::Green, "Red, Green"},
        {Mark::Red | Mark::Blue, "Purple"},             // an exact name beats the parts
        {Mark::Red | Mark::Blue | Mark::Green, "Purple, Green"},
        {static_cast<Mark>(16), "16"},                  // bits no name covers
        {static_cast<Mark>(17), "17"},
    };
    for (const auto& c : cases) EXPECT_EQ(t.ToString(c.value), c.text) << static_cast<int>(c.value);
    EXPECT_TRUE(HasFlag(Mark::Purple, Mark::Blue));
    EXPECT_FALSE(HasFlag(Mark::Red, Mark::Blue));
}

TEST(EnumTable, IsDefinedByNameIsExactAndByNumberChecksRange) {
    const auto& t = PfEnumTable(ErrorType{});
    EXPECT_TRUE(t.IsDefined("TOURNURMENT"));
    EXPECT_FALSE(t.IsDefined("tournurment"));
    EXPECT_FALSE(t.IsDefined("3")); // a number written as text is not a name
    EXPECT_FALSE(t.IsDefined(""));
    EXPECT_TRUE(t.IsDefined(ErrorType::SERVER_ERROR));
    EXPECT_FALSE(t.IsDefined(static_cast<ErrorType>(5)));
    EXPECT_TRUE(t.IsDefinedNumber(10000));
    EXPECT_TRUE(t.IsDefinedNumber(-1));
    EXPECT_FALSE(t.IsDefinedNumber(10000 + (1LL << 32))); // would wrap onto 10000 if truncated
    // 263 cut to one byte is 7, the value of X, so the range has to be checked before narrowing.
    EXPECT_FALSE(PfEnumTable(Legacy{}).IsDefinedNumber(7 + 256));
    // The same trap from below: -249 + 256 is also 7.
    EXPECT_FALSE(PfEnumTable(Legacy{}).IsDefinedNumber(-249));
}

TEST(EnumTable, TryParseFollowsTheRuntimeRules) {
    // Checked against the Mono 6.8 runtime's Enum.TryParse.
    const auto& t = PfEnumTable(ErrorType{});
    struct Case {
        const char* text;
        // An empty optional means that the parse must fail. Lists combine by OR even though this
        // enum is not a flag type: "NONE, TOURNURMENT" is 0 | 3 = 3.
        std::optional<int> value;
    } cases[] = {
        {"TOURNURMENT", 3},
        {"  TOURNURMENT ", 3},
        {"tournurment", std::nullopt},
        {"42", 42}, // undeclared numbers are accepted
        {"-1", -1},
        {"+4", 4},
        {"NONE, TOURNURMENT", 3},
        {"3,4", std::nullopt},         // a list holds names only
        {"NONE, 3", std::nullopt},
        {" 42 ", 42},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"TOURNURMENT,", std::nullopt},
        {",3", std::nullopt},
        {"4x", std::nullopt},
        {"0x10", std::nullopt},
        {"99999999999", std::nullopt}, // beyond Int32
        {"++4", std::nullopt},
        {"UNKNOWN", std::nullopt},
    };
    for (const auto& c : cases) {
        auto v = t.TryParse(c.text);
        // ASSERT ends the test on a mismatch, so c.value is known to hold a number when it is read
        // below.
        ASSERT_EQ(v.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (v) {
            EXPECT_EQ(static_cast<int>(*v), *c.value) << c.text;
        }
    }
    // The second argument turns on matching without regard to case; by default the same text is
    // rejected in the table above.
    EXPECT_EQ(t.TryParse("tournurment", true), ErrorType::TOURNURMENT);
    EXPECT_EQ(PfEnumTable(Mark{}).TryParse("Red, Green"), Mark::Red | Mark::Green);
    EXPECT_EQ(PfEnumTable(Small{}).TryParse("40000"), std::nullopt); // beyond Int16
    EXPECT_EQ(PfEnumTable(Legacy{}).TryParse("-1"), std::nullopt);   // unsigned type
}

TEST_F(EnumTableLog, ConvertLogsFailuresAndGivesZero) {
    const auto& lang = PfEnumTable(Language{});
    EXPECT_EQ(lang.Convert("ja"), Language::ja);
    // An undeclared number converts without a log entry, so a caller cannot take silence as proof
    // that the value has a name.
    EXPECT_EQ(lang.Convert("7"), static_cast<Language>(7));
    EXPECT_TRUE(logged.empty());

    // 0 is not a declared Language, yet it is what a failure gives.
    EXPECT_EQ(static_cast<int>(lang.Convert("JA")), 0);
    EXPECT_EQ(static_cast<int>(lang.Convert("")), 0);
    // ASSERT rather than EXPECT, because the next line indexes the list.
    ASSERT_EQ(logged.size(), 2u);
    // The wording is compared literally, grammar included: first the rejected input, then the type
    // name of the table.
    EXPECT_EQ(logged[0], "[ Fail the Enum Convert ] \"JA\" is can't convert to the \"Language\"");
}

TEST(EnumTable, ValueListsAndClampedSteps) {
    const auto& t = PfEnumTable(ErrorType{});
    using E = ErrorType;
    // Values keeps declaration order and the alias, so there are six entries for five distinct
    // numbers.
    EXPECT_EQ(t.Values(), (std::vector<E>{E::NONE, E::TOURNURMENT, E::SECOND_AFTER, E::SERVER_ERROR,
                                          E::SERVER_ERROR_ALIAS, E::MINUS}));
    // Unsigned order puts -1 last; the alias sits beside its twin.
    EXPECT_EQ(t.SortedValues(), (std::vector<E>{E::NONE, E::TOURNURMENT, E::SECOND_AFTER, E::SERVER_ERROR,
                                                E::SERVER_ERROR, E::MINUS}));
    // Steps follow the sorted order, not the numbers: from 0 the next value is 3. At either end
    // the step stays where it is.
    EXPECT_EQ(t.Next(E::NONE), E::TOURNURMENT);
    EXPECT_EQ(t.Previous(E::NONE), E::NONE);
    EXPECT_EQ(t.Next(E::MINUS), E::MINUS);
    EXPECT_EQ(t.Previous(E::MINUS), E::SERVER_ERROR);
    EXPECT_EQ(t.Next(E::SECOND_AFTER), E::SERVER_ERROR);
    // An undeclared value counts as index -1: both directions give the first.
    EXPECT_EQ(t.Next(static_cast<E>(77)), E::NONE);
    // One step back from index -1 is -2, which is clamped to 0, the same entry that a step forward
    // reaches.
    EXPECT_EQ(t.Previous(static_cast<E>(77)), E::NONE);
    EXPECT_EQ(t.Names().front(), "NONE");
    EXPECT_EQ(PfEnumTable(Small{}).ToString(Small::C), "C");
}
