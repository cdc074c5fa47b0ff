/*
 * Feeds expression text to pf::Expression and compares the result, or the error, with tables of
 * expected values. Text is parsed once into an Expression and then evaluated against a context,
 * whose two callbacks resolve variable names and function calls; the helpers build such contexts
 * from a map and from a function table. Parse keeps a syntax error as text in the Expression,
 * while Compile throws it. Errors that depend on values come later, from Evaluate, as typed
 * exceptions. The last test leaves expressions aside and checks the conversions of ExpressionValue
 * alone.
 */
#include "platform/lib/Expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/lib/Exceptions.h"
#include "platform/lib/MathUtil.h"
#include "platform/lib/TextUtil.h"

namespace {

using pf::Expression;
using pf::ExpressionValue;
using pf::ValueKind;

ExpressionValue Eval(const std::string& text, const pf::ExpressionContext& ctx = {}) {
    return Expression::Compile(text).Evaluate(ctx);
}

std::string Show(const ExpressionValue& v) {
    return std::string(pf::ValueKindName(v.Kind())) + " " + v.ToText();
}

// Variables as the story layer hands them over: already typed.
pf::ExpressionContext Variables(std::map<std::string, ExpressionValue> vars) {
    pf::ExpressionContext ctx;
    // The map moves into the closure, so the returned context carries its own variables.
    ctx.variables = [vars = std::move(vars)](std::string_view name) -> std::optional<ExpressionValue> {
        // Names match without regard to case, but the map's own order is case-sensitive, so a
        // keyed find for SCORE would miss score; hence the scan.
        for (const auto& [k, v] : vars)
            if (pf::EqualsOrdinalIgnoreCase(k, name)) return v;
        return std::nullopt;
    };
    return ctx;
}

struct Case {
    const char* text;
    // The C++ type of the literal picks the kind: 7 is an int, 2.0 a double, 1.1f a single and
    // "ab" a text.
    ExpressionValue expected;
};

void CheckTable(const std::vector<Case>& cases, const pf::ExpressionContext& ctx = {}) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Caught row by row, so that one throwing expression fails its own row and the rest still
        // run.
        try {
            const ExpressionValue v = Eval(c.text, ctx);
            EXPECT_EQ(v, c.expected) << "got " << Show(v) << ", expected " << Show(c.expected);
        } catch (const pf::Exception& e) {
            ADD_FAILURE() << e.FullText();
        }
    }
}

TEST(ExpressionEvaluate, NumbersOperatorsAndPrecedence) {
    // Int arithmetic stays 32 bits wide and wraps: 2147483647 + 1 gives the minimum. A literal one
    // larger starts as 64 bits and keeps the sum. Division leaves the integers, so 7 / 2 is 3.5
    // and 1 / 0 is infinity. Shift counts keep their low five bits: 33 becomes 1, and 1 << 33 is
    // 2.
    CheckTable({
        {"1 + 2 * 3", 7},
        {"(1 + 2) * 3", 9},
        {"10 - 4 - 3", 3},
        {"7 / 2", 3.5},
        {"6 / 3", 2.0},
        {"7 % 3", 1},
        {"-7 % 3", -1},
        {"2147483647 + 1", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::int64_t{2147483648}},
        {"2147483648 + 1", std::int64_t{2147483649}},
        {"1.5 + 1", 2.5},
        {".5 * 2", 1.0},
        {"1e3", 1000.0},
        {"2.5E-1", 0.25},
        {"-2 * 3", -6},
        {"- -2", 2},
        {"1 / 0", HUGE_VAL},
        {"5 & 3", 1},
        {"5 | 3", 7},
        {"5 ^ 3", 6},
        {"~5", -6},
        {"1 << 4", 16},
        {"-16 >> 2", -4},
        {"1 << 33", 2}, // shift counts are masked
        {"1 + 2 == 3", true},
        {"false | 2 == 2", true}, // equality binds tighter than |
        {"(1 | 2) == 3", true},
        {"1 + 1 << 2", 8},        // shifts bind looser than +
        {"1 < 2 == 2 < 3", true}, // relations bind tighter than equality
    });
}

TEST(ExpressionEvaluate, LogicComparisonAndConditionals) {
    // The words and, or and not work like the symbols, and = like ==. Operands of logic and the
    // condition of if are first read as bools, so 0 picks 'b'. The function in looks for its first
    // argument among the others: 3 is found in 1, 2, 3. NaN equals nothing, itself included.
    CheckTable({
        {"!true", false},
        {"not false", true},
        {"NOT False", true},
        {"TRUE", true},
        {"1 < 2 && 2 < 3", true},
        {"1 > 2 || 3 > 2", true},
        {"true and false or true", true},
        {"false and true or false", false},
        {"!(1 == 1) || false", false},
        {"1 == 1.0", true},
        {"2 = 2", true},
        {"1 <> 2", true},
        {"1 != 1", false},
        {"3 >= 3 and 3 <= 3", true},
        {"0.0 / 0 == 0.0 / 0", false}, // NaN
        {"0.0 / 0 != 0.0 / 0", true},
        {"true ? 'yes' : 'no'", "yes"},
        {"1 > 2 ? 1 : 0", 0},
        {"false ? 1 : true ? 2 : 3", 2},
        {"(1 < 2 ? 'a' : 'b') + 'c'", "ac"},
        {"if(1 < 2, 'a', 'b')", "a"},
        {"IF(0, 'a', 'b')", "b"},
        {"in(3, 1, 2, 3)", true},
        {"in('x', 'y', 'z')", false},
        {"1 && 'true'", true}, // numbers and bool text read as bools
    });
}

TEST(ExpressionEvaluate, TextAndMixedTypes) {
    // With + the left operand decides: text joins, so 'n=' + 5 is n=5, but a number adds, so 1 +
    // '2' is 3. Backslashes are doubled for C++; the parser sees one. Int against text compares as
    // text, and "10" sorts before "9" by its first character. In UTF-16 order the emoji starts
    // with D83D, below FF61, while its UTF-8 bytes would sort after.
    CheckTable({
        {"'a' + 'b'", "ab"},
        {"'n=' + 5", "n=5"},
        {"'x' + 1.5", "x1.5"},
        {"'x' + true", "xTrue"},
        {"'v' + 0.1 + 0.2", "v0.10.2"}, // left to right
        {"'' + (0.1 + 0.2)", "0.3"},   // doubles print 15 digits
        {"'' + 1e15", "1E+15"},
        {"1 + '2'", 3.0},    // text elsewhere in arithmetic reads as a number
        {"'3' * '4'", 12.0},
        {"-'2.5'", -2.5},
        {"'It\\'s'", "It's"},
        {"'say \\\"hi\\\"'", "say \"hi\""},
        {"'a\\nb\\t\\\\'", "a\nb\t\\"},
        {"'\\u00e9'", "\xC3\xA9"},
        {"'\\uD83D\\uDE00'", "\xF0\x9F\x98\x80"},
        {"'\\uD83D'", "\xEF\xBF\xBD"}, // a lone surrogate half
        {"'\xEA\xB0\x80' + '!'", "\xEA\xB0\x80!"},
        {"'abc' < 'abd'", true},
        {"'B' < 'a'", true}, // ordinal, case-sensitive
        {"'a' == 'A'", false},
        {"'\xEF\xBD\xA1' < '\xF0\x9F\x98\x80'", false}, // UTF-16 order: U+FF61 sorts after a surrogate pair
        {"10 > '9'", false},   // an int and text compare as texts
        {"10 == '10'", true},
        {"1.0 == '1'", true},  // a double and text compare as numbers
        {"true == 'TRUE'", true},
        {"1 == true", true},
        {"2 > true", false},   // as bools: true > true
    });
}

TEST(ExpressionEvaluate, VariablesAreResolvedByCallbackAndMissingOnesAreEmpty) {
    const auto ctx = Variables({
        {"score", 10},
        {"ratio", 0.1f},
        {"name", "Alice"},
        {"flag", true},
        {"my var", 2},
    });
    // Widening 0.1f to double gives about 0.10000000149, so ratio differs from the double literal
    // 0.1. A missing name is text on the left of +, which is why missing + 1 joins to "1" instead
    // of adding.
    CheckTable({
        {"score + 5", 15},
        {"SCORE * 2", 20},
        {"score > 9 and flag", true},
        {"name == 'Alice'", true},
        {"'Hi ' + name", "Hi Alice"},
        {"[my var] * 3", 6},
        {"ratio + 1", 1.1f},          // single precision stays single
        {"ratio * 3", 0.1f * 3.0f},
        {"ratio == 0.1", false},      // 0.1f widened is not 0.1
        {"ratio == 0.1 * 1", false},
        {"ratio < 1", true},
        {"missing", ""},
        {"missing == ''", true},
        {"missing + 1", "1"},
        {"'[' + missing + ']'", "[]"},
    }, ctx);

    // Without a resolver every name is the empty text.
    EXPECT_EQ(Eval("anything"), ExpressionValue(""));

    // The name reaches the resolver as written.
    std::vector<std::string> asked;
    pf::ExpressionContext spy;
    // Answers 1 for any name and records it, which shows the brackets removed, the case kept and
    // the names asked from left to right; the sum is 1 + 1 + 1.
    spy.variables = [&](std::string_view name) -> std::optional<ExpressionValue> {
        asked.emplace_back(name);
        return ExpressionValue(1);
    };
    EXPECT_EQ(Eval("Foo + [Bar Baz] + g_x", spy), ExpressionValue(3));
    EXPECT_EQ(asked, (std::vector<std::string>{"Foo", "Bar Baz", "g_x"}));
}

TEST(ExpressionEvaluate, ParsedOnceEvaluatedMany) {
    const Expression e = Expression::Compile("n * 2 + 1");
    // The copy evaluates like the original, and variables belong to the call, not to the
    // expression: n = 0, 1 and 50 give 1, 3 and 101.
    const Expression copy = e;
    for (int n : {0, 1, 50}) {
        EXPECT_EQ(copy.Evaluate(Variables({{"n", n}})), ExpressionValue(n * 2 + 1));
    }
    EXPECT_EQ(e.Evaluate(Variables({{"n", "4"}})), ExpressionValue(9.0)); // text in "*" reads as a number
    EXPECT_EQ(Expression::Compile("n + 1").Evaluate(Variables({{"n", "4"}})), ExpressionValue("41"));
    EXPECT_EQ(e.Text(), "n * 2 + 1");
}

// Builds the overloads that the function tests call. The counter is optional; when given, the
// lambdas keep the pointer, so the int must outlive the table and its resolvers.
pf::ExpressionFunctionTable ScriptFunctions(int* randomCalls = nullptr) {
    pf::ExpressionFunctionTable t;
    // The single family goes in before the double one, and that order decides ties: Min() without
    // arguments fits the params forms of both and answers with the single 0.
    t.AddSingleMath();
    t.AddDoubleMath();
    t.Add("Random", {ValueKind::Double, ValueKind::Double}, [randomCalls](auto a) {
        if (randomCalls) ++*randomCalls;
        return ExpressionValue(static_cast<float>(a[1].GetDouble())); // deterministic stand-in: the maximum
    });
    t.Add("Random", {ValueKind::Int32, ValueKind::Int32}, [randomCalls](auto a) {
        if (randomCalls) ++*randomCalls;
        return ExpressionValue(a[1].GetInt32());
    });
    t.AddParams("Random", ValueKind::String, [](auto a) { return a.empty() ? ExpressionValue() : a.back(); });
    // Yields the null value, which may be a result but not an operand of +.
    t.Add("Nothing", {}, [](auto) { return ExpressionValue(); });
    return t;
}

TEST(ExpressionFunctions, OverloadsMatchExactKindsSinglePrecisionFirst) {
    const auto table = ScriptFunctions();
    pf::ExpressionContext ctx = Variables({{"f", 2.5f}, {"i", -3}, {"big", std::int64_t{-5}}});
    ctx.functions = table.Resolver();
    // Overloads need exact kinds, so the same name answers in different kinds. The Lerp row with f
    // = 2.5: Clamp01(f) is 1, so it runs from 1 - 1 = 0 to 2.5 at 1 / 2, halfway, which is 1.25.
    CheckTable({
        {"Abs(i)", 3},                 // int overload of the single family
        {"abs(-2.5)", 2.5},            // double literal: the double family
        {"ABS(-f)", 2.5f},             // float variable: the single family
        {"Abs(big)", std::int64_t{5}}, // long: only the double family has it
        {"Round(f)", 2.0f},            // half to even, single
        {"Round(2.5)", 2.0},
        {"Round(3.5)", 4.0},
        {"RoundToInt(f)", 2},
        {"CeilToInt(f)", 3},
        {"FloorToInt(-f)", -3},
        {"Round(3.14159, 2)", 3.14},
        {"Sign(-f)", -1.0f},
        {"Sign(-2.0)", -1},
        {"Clamp(15, 0, 10)", 10},
        {"Clamp01(f)", 1.0f},
        {"Lerp(Clamp01(f) - 1, 1 * f, Clamp01(f) / 2)", 1.25f},
        {"Min(3, 1, 2)", 1},      // params int
        {"mAx(1.5, 2.5)", 2.5},   // doubles: the double family
        {"Min()", 0.0f},          // the first params function takes no arguments
        {"Pow(f, f)", static_cast<float>(std::pow(2.5, 2.5))},
        {"Pow(2, 10)", 1024.0},   // no int overload: the built-in over doubles answers
        {"Sqrt(16.0)", 4.0},
        {"Random(0, 100)", 100},  // both ends included
        {"Random(0.1, 0.85)", 0.85f},
        {"Random('a', 'b', 'c')", "c"},
        {"Random(1, 2) + Random(1.0, 2.0)", 4.0f},
    }, ctx);

    // A call whose arguments match no overload reaches the built-ins, which lack Random.
    try {
        // One int and one double fit neither the (int, int) nor the (double, double) overload, and
        // neither argument is text.
        Eval("Random(1, 0.5)", ctx);
        ADD_FAILURE() << "accepted";
    } catch (const pf::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("Random"), std::string::npos);
    }
    // Written as a subtraction because 2147483648 alone is read as 64 bits and would pick the long
    // overload. The int minimum has no positive 32-bit counterpart, hence the overflow.
    EXPECT_THROW(Eval("Abs(-2147483647 - 1)", ctx), pf::OverflowException);
    EXPECT_THROW(Eval("Nothing() + 1", ctx), pf::InvalidOperationException);
    EXPECT_TRUE(Eval("Nothing()", ctx).IsNull());
}

TEST(ExpressionFunctions, ArgumentsAreEvaluatedOnceInOrder) {
    int randomCalls = 0;
    const auto table = ScriptFunctions(&randomCalls);
    std::vector<std::string> order;
    pf::ExpressionContext ctx;
    ctx.functions = table.Resolver();
    ctx.variables = [&](std::string_view n) -> std::optional<ExpressionValue> {
        order.emplace_back(n);
        return ExpressionValue(1);
    };
    // The condition holds and the second argument wins, yet c is still asked for: if is a function
    // whose arguments are evaluated before it chooses.
    EXPECT_EQ(Eval("if(a > 0, Random(0, b), c)", ctx), ExpressionValue(1));
    EXPECT_EQ(randomCalls, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));

    // A resolver may decline, leaving the call to the built-ins.
    pf::ExpressionContext declining;
    declining.functions = [](std::string_view, std::span<const ExpressionValue>) { return std::nullopt; };
    EXPECT_EQ(Eval("Max(2, 3)", declining), ExpressionValue(3.0));
}

TEST(ExpressionErrors, SyntaxErrorsAreTextWithAPosition) {
    struct Bad {
        const char* text;
        const char* fragment;
    };
    // Positions start at 0. In the row with the Korean syllable the # sits at 4: quote, one UTF-16
    // unit, quote and space come before it. Counted in UTF-8 bytes it would be 6.
    const std::vector<Bad> cases = {
        {"", "position 0: unexpected end"},
        {"   ", "unexpected end"},
        {"1 +", "position 3"},
        {"(1", "expected ')'"},
        {"1)", "unexpected ')'"},
        {"'abc", "unterminated text"},
        {"1 2", "unexpected number '2'"},
        {"a b", "unexpected name 'b'"},
        {"2 @ 3", "position 2: unexpected character '@'"},
        {"'\xEA\xB0\x80' # 1", "position 4"}, // positions count UTF-16 units
        {"1.", "decimal point"},
        {"1e+", "exponent"},
        {"f(", "unexpected end"},
        {"f(1,)", "unexpected ')'"},
        {"f(1 2)", "')' after the arguments"},
        {"[abc", "unterminated [name]"},
        {"'\\q'", "unknown escape"},
        {"'\\u12'", "four hexadecimal digits"},
        {"1 ? 2", "expected ':'"},
        {"99999999999999999999", "too large"},
        {"1e999", "too large"},
        {"\"text\"", "unexpected character '\"'"},
        {"#2008/01/31#", "unexpected character '#'"},
        {"\xFF", "not valid UTF-8"},
    };
    for (const auto& c : cases) {
        // Parse doesn't throw on bad text; it returns an Expression that holds the message and
        // refuses to evaluate. Compile must throw the same message.
        const Expression e = Expression::Parse(c.text);
        ASSERT_TRUE(e.HasErrors()) << c.text;
        EXPECT_NE(e.Error().find(c.fragment), std::string::npos) << c.text << " -> " << e.Error();
        try {
            Expression::Compile(c.text);
            ADD_FAILURE() << c.text;
        } catch (const pf::FormatException& ex) {
            EXPECT_EQ(ex.Message(), e.Error());
        }
        EXPECT_THROW(e.Evaluate(), pf::InvalidOperationException) << c.text;
    }
}

TEST(ExpressionErrors, EvaluationErrorsAreTypedExceptions) {
    const auto ctx = Variables({{"min", std::numeric_limits<std::int32_t>::min()}, {"word", "abc"}});
    // The tag carries a type, not a value: decltype turns it into E. Catching E first and
    // std::exception after it separates the expected error from a wrong one.
    auto expectThrow = [&](const char* text, auto exceptionTag, const char* fragment) {
        using E = decltype(exceptionTag);
        try {
            Eval(text, ctx);
            ADD_FAILURE() << text << ": no error";
        } catch (const E& e) {
            EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << text << ": " << e.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << text << ": wrong exception " << e.what();
        }
    };
    expectThrow("1 + true", pf::InvalidOperationException(""), "'+' can't be applied to operands of types 'Int32' and 'Boolean'");
    expectThrow("-true", pf::InvalidOperationException(""), "'-'");
    expectThrow("~1.5", pf::InvalidOperationException(""), "'~'");
    expectThrow("1.5 & 1", pf::InvalidOperationException(""), "'&'");
    expectThrow("1 + word", pf::FormatException(""), "Input string");
    expectThrow("word && true", pf::FormatException(""), "Boolean");
    expectThrow("true < word", pf::FormatException(""), "Boolean");
    expectThrow("1.5 == word", pf::FormatException(""), "Input string");
    expectThrow("5 % 0", pf::DivideByZeroException(""), "divide by zero");
    // The remainder would be 0, but the quotient 2147483648 doesn't fit in 32 bits, and C++ leaves
    // that case undefined.
    expectThrow("min % -1", pf::OverflowException(""), "overflow");
    expectThrow("Unknown(1)", pf::ArgumentException(""), "Function not found: Unknown");
    expectThrow("Abs(1, 2)", pf::ArgumentException(""), "Abs() takes exactly 1 argument");
    expectThrow("in(1)", pf::ArgumentException(""), "at least 2");
    expectThrow("Round(1.5, 16)", pf::ArgumentOutOfRangeException(""), "");
    expectThrow("Sign(0.0 / 0)", pf::ArithmeticException(""), "Not-a-Number");
    // Division by zero in the unused branch still fails: arguments are evaluated first.
    expectThrow("if(true, 1, 1 % 0)", pf::DivideByZeroException(""), "divide");
}

TEST(ExpressionErrors, DeepNestingIsRefusedNotOverflowed) {
    const std::size_t n = 100000;
    // Nesting comes in several shapes: brackets, prefix operators, open calls, and a flat chain of
    // + whose tree grows one level deeper on the left with each term. Recursion 100000 levels deep
    // could exhaust the stack, so the parser must give up before that.
    const std::vector<std::string> hostile = {
        std::string(n, '(') + "1" + std::string(n, ')'),
        std::string(n, '!') + "true",
        std::string(n, '-') + "1",
        "1" + [&] {
            std::string s;
            for (std::size_t i = 0; i < n; ++i) s += "+1";
            return s;
        }(),
        [&] {
            std::string s;
            for (std::size_t i = 0; i < n; ++i) s += "f(";
            return s;
        }(),
        std::string(n, '(') + "1",
    };
    for (const auto& text : hostile) {
        const Expression e = Expression::Parse(text);
        ASSERT_TRUE(e.HasErrors()) << text.substr(0, 20);
        EXPECT_NE(e.Error().find("nested too deeply"), std::string::npos) << e.Error();
    }
    // Reasonable depth is fine.
    const std::size_t ok = 150;
    EXPECT_EQ(Eval(std::string(ok, '(') + "1" + std::string(ok, ')')), ExpressionValue(1));
    std::string chain = "0";
    for (int i = 0; i < 900; ++i) chain += "+1";
    EXPECT_EQ(Eval(chain), ExpressionValue(900));
}

// Conversions follow the runtime's Convert class; the vectors are answers of
// the Mono 6.8 runtime (Convert.ToInt32/ToBoolean/ToDouble and ToString with
// the invariant culture).
TEST(ExpressionValueConversion, MatchesTheRuntimesConvert) {
    struct TextCase {
        ExpressionValue value;
        const char* text;
    };
    // Doubles print 15 significant digits and singles 7, so 0.30000000000000004 shortens to 0.3
    // and 16777216 as a single becomes 1.677722E+07. Negative zero loses its sign.
    for (const auto& c : std::vector<TextCase>{
             {0.1 + 0.2, "0.3"},
             {1.0 / 3, "0.333333333333333"},
             {1e15, "1E+15"},
             {123456789012345678.0, "1.23456789012346E+17"},
             {1e-5, "1E-05"},
             {-0.0, "0"},
             {std::nan(""), "NaN"},
             {-HUGE_VAL, "-Infinity"},
             {1.0f / 3, "0.3333333"},
             {123456789.0f, "1.234568E+08"},
             {16777216.0f, "1.677722E+07"},
             {true, "True"},
             {std::int64_t{-9000000000}, "-9000000000"},
             {ExpressionValue(), ""},
         }) {
        EXPECT_EQ(c.value.ToText(), c.text);
    }

    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4, -2.5 to -2. Text isn't rounded, so
    // "1.5" is a format error.
    EXPECT_EQ(ExpressionValue(2.5).ToInt32(), 2);
    EXPECT_EQ(ExpressionValue(3.5).ToInt32(), 4);
    EXPECT_EQ(ExpressionValue(-2.5).ToInt32(), -2);
    EXPECT_EQ(ExpressionValue("  -42 ").ToInt32(), -42);
    EXPECT_EQ(ExpressionValue("-2147483648").ToInt32(), std::numeric_limits<std::int32_t>::min());
    EXPECT_THROW(ExpressionValue("2147483648").ToInt32(), pf::OverflowException);
    EXPECT_THROW(ExpressionValue(3e10).ToInt32(), pf::OverflowException);
    EXPECT_THROW(ExpressionValue("abc").ToInt32(), pf::FormatException);
    EXPECT_THROW(ExpressionValue("1.5").ToInt32(), pf::FormatException);
    EXPECT_TRUE(ExpressionValue(" TRUE ").ToBool());
    EXPECT_THROW(ExpressionValue("yes").ToBool(), pf::FormatException);
    EXPECT_DOUBLE_EQ(ExpressionValue("1,000.5").ToDouble(), 1000.5);
    EXPECT_DOUBLE_EQ(ExpressionValue(" 1e3 ").ToDouble(), 1000.0);
    // Too small a number becomes 0, too large a one is an error.
    EXPECT_EQ(ExpressionValue("1e-400").ToDouble(), 0.0);
    EXPECT_THROW(ExpressionValue("1e400").ToDouble(), pf::OverflowException);
    EXPECT_THROW(ExpressionValue("1.2.3").ToDouble(), pf::FormatException);
    EXPECT_THROW(ExpressionValue("").ToDouble(), pf::FormatException);

    EXPECT_EQ(ExpressionValue(true).ConvertTo(ValueKind::String), ExpressionValue("True"));
    EXPECT_EQ(ExpressionValue("7").ConvertTo(ValueKind::Int32), ExpressionValue(7));
    EXPECT_EQ(ExpressionValue(7).ConvertTo(ValueKind::Single), ExpressionValue(7.0f));
    // GetString reads only a stored text; it doesn't convert, as ToText does.
    EXPECT_THROW(ExpressionValue(7).GetString(), pf::InvalidOperationException);
}

} // namespace
