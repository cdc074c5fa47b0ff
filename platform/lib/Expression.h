#pragma once
// The script expression evaluator: text and numbers mixed the way the story
// scripts expect, parsed once and evaluated many times.
//
// Language
// - Literals: integers (32-bit, 64-bit when larger), reals with a point or an
//   exponent (".5", "1e3"; double precision), true/false, single-quoted text
//   with the escapes \' \" \\ \n \r \t \uXXXX.
// - Names: letters, digits and '_' (not first), or anything in [brackets].
//   Keywords and function names ignore letter case; variable names are handed
//   to the resolver as written. A variable the resolver does not know is "".
// - Operators, loosest first: c ? a : b; || or; && and; |; ^; &;
//   == = != <>; < <= > >=; << >>; + -; * / %; unary ! not ~ -.
// - Calls: name(args). Arguments are evaluated first, left to right, then
//   the context's function resolver is asked; when it declines, the built-in
//   functions (Abs Acos Asin Atan Ceiling Cos Exp Floor IEEERemainder Log
//   Log10 Max Min Pow Round Sign Sin Sqrt Tan Truncate, over doubles, and
//   in(value, a, b...), if(condition, a, b)) are tried; else the call fails.
//
// Types (the rules settled for the scripts)
// - Arithmetic promotes as C# does: int < long < float < double. Integer
//   + - * wrap; integer / integer divides in double (7 / 2 is 3.5); integer %
//   by zero fails. float operands stay single precision.
// - "+" with text on the left concatenates the right side's text; text in any
//   other arithmetic position must read as a number (then double), else the
//   evaluation fails, which is what the story scripts were written to expect.
// - Comparisons: two numbers compare by value after promotion; otherwise both
//   sides are converted to the first of long, double, bool, text that one of
//   them has (so an int compared with text compares the texts, ordinally).
//   Text comparisons are ordinal over UTF-16 units, case-sensitive.
// - && || ! ?: read their operands as bools: bools as they are, numbers as
//   non-zero, text "true"/"false" in any case; other text fails.
// - Number text is the runtime's: doubles with 15 significant digits, floats
//   with 7, "True"/"False", the invariant culture.
//
// Failures
// - Syntax errors are text (Parse + HasErrors/Error) or a pf::FormatException
//   (Compile), never a crash. Nesting deeper than kMaxNesting parentheses,
//   calls or unary operators, or a tree deeper than kMaxDepth (a very long
//   chain of operators), is a syntax error, so hostile input cannot exhaust
//   the stack.
// - Evaluation errors are pf:: exceptions (InvalidOperationException for type
//   errors, FormatException for text that is not a number or a bool,
//   OverflowException, DivideByZeroException (platform/lib/MathUtil.h),
//   ArgumentException for unknown functions or wrong argument counts)
//   carrying .NET's kind of message.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/lib/Exceptions.h"

namespace pf {

// Math.Sign's failure on NaN; the shared list does not have this type.
PF_DECLARE_EXCEPTION(ArithmeticException, SystemException, "System.ArithmeticException");

enum class ValueKind { Null, Bool, Int32, Int64, Single, Double, String };

// Name of a kind as the runtime printed the type ("Int32", "Single", ...).
const char* ValueKindName(ValueKind kind);

class ExpressionValue {
public:
    ExpressionValue() = default; // null
    ExpressionValue(bool v) : v_(v) {}
    ExpressionValue(std::int32_t v) : v_(v) {}
    ExpressionValue(std::int64_t v) : v_(v) {}
    ExpressionValue(float v) : v_(v) {}
    ExpressionValue(double v) : v_(v) {}
    ExpressionValue(std::string v) : v_(std::move(v)) {}
    ExpressionValue(const char* v) : v_(std::string(v)) {}
    ExpressionValue(std::string_view v) : v_(std::string(v)) {}

    ValueKind Kind() const { return static_cast<ValueKind>(v_.index()); }
    bool IsNull() const { return Kind() == ValueKind::Null; }
    bool IsNumber() const;

    // Exact accessors: pf::InvalidOperationException when the kind differs.
    bool GetBool() const;
    std::int32_t GetInt32() const;
    std::int64_t GetInt64() const;
    float GetSingle() const;
    double GetDouble() const;
    const std::string& GetString() const;

    // Conversions as the runtime's Convert class made them with the invariant
    // culture: reals to integers round half to even and fail when out of
    // range; text is parsed (pf::FormatException when it does not read).
    std::string ToText() const; // null gives ""
    bool ToBool() const;        // null gives false
    std::int32_t ToInt32() const;
    std::int64_t ToInt64() const;
    float ToSingle() const;
    double ToDouble() const;
    ExpressionValue ConvertTo(ValueKind kind) const;

    // Same kind and same value (NaN equals NaN here, so results can be compared).
    friend bool operator==(const ExpressionValue& a, const ExpressionValue& b);

private:
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string> v_;
};

// Answers a variable; std::nullopt means "not known" and reads as "".
using VariableResolver = std::function<std::optional<ExpressionValue>(std::string_view name)>;
// Answers a call with evaluated arguments; std::nullopt declines it, leaving it
// to the built-in functions.
using FunctionResolver =
    std::function<std::optional<ExpressionValue>(std::string_view name, std::span<const ExpressionValue> args)>;

struct ExpressionContext {
    VariableResolver variables;
    FunctionResolver functions;
};

class Expression {
public:
    static constexpr int kMaxNesting = 200;
    static constexpr int kMaxDepth = 1000;

    Expression() = default;
    // Syntax errors are kept as text, see HasErrors/Error.
    static Expression Parse(std::string_view text);
    // Throws pf::FormatException carrying the syntax error's text.
    static Expression Compile(std::string_view text);

    const std::string& Text() const { return text_; }
    bool HasErrors() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

    // Throws pf::InvalidOperationException when the text did not parse, and
    // the evaluation errors described above. Safe to call from several
    // threads at once when the resolvers are.
    ExpressionValue Evaluate(const ExpressionContext& context = {}) const;

    struct Node;

private:
    std::string text_;
    std::string error_;
    std::shared_ptr<const Node> root_;
};

// A list of callable functions matched as the scripts' evaluator matched
// them: by name ignoring letter case (ordinal), in registration order, the first
// whose parameter kinds equal the argument kinds exactly (no conversions: an
// int does not match a float parameter). A params function takes any number
// of arguments that are all of its element kind.
struct ExpressionFunction {
    std::string name;
    std::vector<ValueKind> parameters; // for a params function: the element kind alone
    bool params = false;
    std::function<ExpressionValue(std::span<const ExpressionValue>)> body;
};

class ExpressionFunctionTable {
public:
    void Add(ExpressionFunction function);
    void Add(std::string name, std::vector<ValueKind> parameters,
             std::function<ExpressionValue(std::span<const ExpressionValue>)> body);
    void AddParams(std::string name, ValueKind element,
                   std::function<ExpressionValue(std::span<const ExpressionValue>)> body);

    // The single-precision family with its int overloads: Abs, Sign, Ceil,
    // CeilToInt, Floor, FloorToInt, Round, RoundToInt, Clamp, Clamp01, Lerp,
    // LerpUnclamped, InverseLerp, Sin, Cos, Tan, Asin, Acos, Atan, Atan2,
    // Sqrt, Pow, Exp, Log (1 and 2 arguments), Log10, Min, Max (2 arguments
    // and params). The *ToInt forms give int.MinValue for NaN and values out
    // of range, as the runtime's conversion did.
    void AddSingleMath();
    // The double-precision family with int and long overloads: Abs, Sign,
    // Ceiling, Floor, Round (1 and 2 arguments, half to even), Truncate,
    // Sqrt, Pow, Exp, Log (1 and 2), Log10, Sin, Cos, Tan, Asin, Acos, Atan,
    // Atan2, Sinh, Cosh, Tanh, IEEERemainder, Min, Max.
    void AddDoubleMath();

    const std::vector<ExpressionFunction>& Functions() const { return functions_; }
    std::optional<ExpressionValue> TryInvoke(std::string_view name, std::span<const ExpressionValue> args) const;
    // A resolver over this table (which must outlive it).
    FunctionResolver Resolver() const;

private:
    std::vector<ExpressionFunction> functions_;
};

} // namespace pf
