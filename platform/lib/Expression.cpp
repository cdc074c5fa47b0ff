/*
 * Parses a small formula language into a syntax tree and evaluates that tree against variables and
 * functions supplied by the caller. Parse runs the lexer and a precedence-climbing parser in one
 * pass, one token ahead, and keeps a syntax failure as text in the Expression instead of throwing
 * it. Evaluate walks the tree recursively; the kinds of the operand values pick the arithmetic,
 * comparison or bitwise rules. A call asks the caller's resolver first and the built-in functions
 * second. ExpressionFunctionTable supplies such a resolver, choosing among overloads by exact
 * argument kinds.
 */
#include "platform/lib/Expression.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/lib/Ascii.h"
#include "platform/lib/Culture.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/MathUtil.h"
#include "platform/lib/NumberFormat.h"
#include "platform/lib/NumberParse.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/Utf16.h"

namespace pf {

// ===========================================================================
// Values
// ===========================================================================

namespace {

using Kind = ValueKind;

bool IsNumberKind(Kind k) { return k == Kind::Int32 || k == Kind::Int64 || k == Kind::Single || k == Kind::Double; }

// Rank for C#'s binary numeric promotion.
int Rank(Kind k) {
    // Kinds that are not numbers get 0, but both callers rank only values already known to be
    // numbers.
    switch (k) {
    case Kind::Int32: return 1;
    case Kind::Int64: return 2;
    case Kind::Single: return 3;
    case Kind::Double: return 4;
    default: return 0;
    }
}

// Convert.ToInt32/ToInt64 of a real: half to even, out of range fails.
template <typename Int>
Int RealToInteger(double v, const char* typeName) {
    // nearbyint follows the current rounding mode, which by default sends halves to the even
    // neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    const double r = std::nearbyint(v);
    // For Int32 this is -2147483647 - 1 = -2147483648. For Int64 the cast already rounds the
    // maximum up to 2^63, and taking 1 from -2^63 changes nothing in double. Both times lo is
    // exactly the type's minimum.
    constexpr double lo = -static_cast<double>(std::numeric_limits<Int>::max()) - 1.0; // exact power of two
    // The upper bound is exclusive because -lo is one past the maximum. Writing the test as a
    // negated "in range" sends a NaN, for which the comparisons are false, into the throw as well.
    // The rounded value is what counts: 2147483647.5 rounds to 2147483648 and is refused for
    // Int32.
    if (!(r >= lo && r < -lo))
        throw OverflowException(std::string("Value was either too large or too small for an ") + typeName + ".");
    return static_cast<Int>(r);
}

} // namespace

const char* ValueKindName(ValueKind kind) {
    switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return "Boolean";
    case Kind::Int32: return "Int32";
    case Kind::Int64: return "Int64";
    case Kind::Single: return "Single";
    case Kind::Double: return "Double";
    case Kind::String: return "String";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new kind lacks a name.
    return "?";
}

bool ExpressionValue::IsNumber() const { return IsNumberKind(Kind()); }

namespace {
// Shared failure of the Get accessors. They never convert, so an Int32 read through GetInt64 ends
// here; the To methods are the converting route.
[[noreturn]] void WrongKind(ValueKind have, ValueKind want) {
    throw InvalidOperationException(std::string("Expression value is ") + ValueKindName(have) + ", not " +
                                    ValueKindName(want) + ".");
}
} // namespace

// The getters share one pattern: the kind is checked first, so a mismatch surfaces as
// InvalidOperationException naming both kinds instead of std::bad_variant_access.
bool ExpressionValue::GetBool() const {
    if (Kind() != Kind::Bool) WrongKind(Kind(), Kind::Bool);
    return std::get<bool>(v_);
}
std::int32_t ExpressionValue::GetInt32() const {
    if (Kind() != Kind::Int32) WrongKind(Kind(), Kind::Int32);
    return std::get<std::int32_t>(v_);
}
std::int64_t ExpressionValue::GetInt64() const {
    if (Kind() != Kind::Int64) WrongKind(Kind(), Kind::Int64);
    return std::get<std::int64_t>(v_);
}
float ExpressionValue::GetSingle() const {
    if (Kind() != Kind::Single) WrongKind(Kind(), Kind::Single);
    return std::get<float>(v_);
}
double ExpressionValue::GetDouble() const {
    if (Kind() != Kind::Double) WrongKind(Kind(), Kind::Double);
    return std::get<double>(v_);
}
// The reference points into this value's own variant, so it holds only while the ExpressionValue
// lives and is not assigned to.
const std::string& ExpressionValue::GetString() const {
    if (Kind() != Kind::String) WrongKind(Kind(), Kind::String);
    return std::get<std::string>(v_);
}

// Text form used by concatenation, text comparison and ConvertTo. Null becomes empty text, and
// bools are capitalised as .NET prints them.
std::string ExpressionValue::ToText() const {
    switch (Kind()) {
    case Kind::Null: return {};
    case Kind::Bool: return std::get<bool>(v_) ? "True" : "False";
    case Kind::Int32: return std::to_string(std::get<std::int32_t>(v_));
    case Kind::Int64: return std::to_string(std::get<std::int64_t>(v_));
    // The invariant culture keeps the text of a real number the same whatever the machine's
    // regional settings are.
    case Kind::Single: return pf::ToString(std::get<float>(v_), {}, Culture::Invariant());
    case Kind::Double: return pf::ToString(std::get<double>(v_), {}, Culture::Invariant());
    case Kind::String: return std::get<std::string>(v_);
    }
    return {};
}

// Truth test behind !, &&, ||, ?: and the built-in if. A number is true when it is not zero, so -1
// and 0.5 are true, and so is a NaN because it compares unequal to zero. Text goes through
// ParseBool; it is not a test for being non-empty.
bool ExpressionValue::ToBool() const {
    switch (Kind()) {
    case Kind::Null: return false;
    case Kind::Bool: return std::get<bool>(v_);
    case Kind::Int32: return std::get<std::int32_t>(v_) != 0;
    case Kind::Int64: return std::get<std::int64_t>(v_) != 0;
    case Kind::Single: return std::get<float>(v_) != 0.0f;
    case Kind::Double: return std::get<double>(v_) != 0.0;
    case Kind::String: return ParseBool(std::get<std::string>(v_));
    }
    return false;
}

// Converting read, unlike GetInt32: null counts as 0 and a bool as 0 or 1. Reals are rounded
// rather than cut, so 2.7 gives 3.
std::int32_t ExpressionValue::ToInt32() const {
    switch (Kind()) {
    case Kind::Null: return 0;
    case Kind::Bool: return std::get<bool>(v_) ? 1 : 0;
    case Kind::Int32: return std::get<std::int32_t>(v_);
    case Kind::Int64: {
        const std::int64_t v = std::get<std::int64_t>(v_);
        // Checked before the narrowing cast, which would keep just the low 32 bits: 4294967296
        // would turn into 0.
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            throw OverflowException("Value was either too large or too small for an Int32.");
        return static_cast<std::int32_t>(v);
    }
    case Kind::Single: return RealToInteger<std::int32_t>(std::get<float>(v_), "Int32");
    case Kind::Double: return RealToInteger<std::int32_t>(std::get<double>(v_), "Int32");
    case Kind::String: return ParseInt32(std::get<std::string>(v_));
    }
    return 0;
}

// ToInt32's rules at 64 bits. An Int32 widens without loss, so integer arithmetic, comparison and
// bit operations can read both sides through this one method whatever their widths.
std::int64_t ExpressionValue::ToInt64() const {
    switch (Kind()) {
    case Kind::Null: return 0;
    case Kind::Bool: return std::get<bool>(v_) ? 1 : 0;
    case Kind::Int32: return std::get<std::int32_t>(v_);
    case Kind::Int64: return std::get<std::int64_t>(v_);
    case Kind::Single: return RealToInteger<std::int64_t>(std::get<float>(v_), "Int64");
    case Kind::Double: return RealToInteger<std::int64_t>(std::get<double>(v_), "Int64");
    case Kind::String: return ParseInt64(std::get<std::string>(v_));
    }
    return 0;
}

// An Int64 beyond 2^53 may be rounded to the nearest double: 9007199254740993 becomes
// 9007199254740992.
double ExpressionValue::ToDouble() const {
    switch (Kind()) {
    case Kind::Null: return 0;
    case Kind::Bool: return std::get<bool>(v_) ? 1 : 0;
    case Kind::Int32: return std::get<std::int32_t>(v_);
    case Kind::Int64: return static_cast<double>(std::get<std::int64_t>(v_));
    case Kind::Single: return std::get<float>(v_);
    case Kind::Double: return std::get<double>(v_);
    case Kind::String: return ParseDouble(std::get<std::string>(v_));
    }
    return 0;
}

float ExpressionValue::ToSingle() const {
    if (Kind() == Kind::String) return ParseSingle(std::get<std::string>(v_));
    if (Kind() == Kind::Single) return std::get<float>(v_);
    return static_cast<float>(ToDouble());
}

// Hands over to the To method of the target kind, so it fails exactly when that method does.
// Converting to Null discards the value.
ExpressionValue ExpressionValue::ConvertTo(ValueKind kind) const {
    switch (kind) {
    case Kind::Null: return {};
    case Kind::Bool: return ToBool();
    case Kind::Int32: return ToInt32();
    case Kind::Int64: return ToInt64();
    case Kind::Single: return ToSingle();
    case Kind::Double: return ToDouble();
    case Kind::String: return ToText();
    }
    return {};
}

// Strict equality between C++ values: the kinds must match first, so Int32 1 and Int64 1 differ.
// The language's own == goes through Comparison, which converts.
bool operator==(const ExpressionValue& a, const ExpressionValue& b) {
    if (a.Kind() != b.Kind()) return false;
    if (a.Kind() == Kind::Single) {
        const float x = a.GetSingle(), y = b.GetSingle();
        // IEEE comparison says a NaN equals nothing, itself included. The extra test makes two
        // NaNs equal, as .NET's Equals does.
        return x == y || (std::isnan(x) && std::isnan(y));
    }
    if (a.Kind() == Kind::Double) {
        const double x = a.GetDouble(), y = b.GetDouble();
        return x == y || (std::isnan(x) && std::isnan(y));
    }
    return a.v_ == b.v_;
}

// ===========================================================================
// Syntax tree and parser
// ===========================================================================

namespace {

// The order matters: OpText uses the enumerator's number as an index into its name array, so an
// operator added here needs its text at the same place there.
enum class Op {
    Or, And, BitOr, BitXor, BitAnd, Eq, Ne, Lt, Le, Gt, Ge, Shl, Shr, Add, Sub, Mul, Div, Mod, // binary
    Not, BitNot, Neg,                                                                       // unary
};

const char* OpText(Op op) {
    static const char* const names[] = {"||", "&&", "|", "^",  "&",  "==", "!=", "<", "<=", ">", ">=",
                                        "<<", ">>", "+", "-", "*", "/",  "%",  "!", "~", "-"};
    return names[static_cast<int>(op)];
}

// Binding strength for ParseBinary, where a larger number binds tighter: 1 + 2 * 3 groups as 1 +
// (2 * 3). The levels follow C#, so the bit operators bind looser than comparisons and a & b == c
// reads as a & (b == c). Unary operators get 0, below the lowest level ParseBinary is asked for.
int Precedence(Op op) {
    switch (op) {
    case Op::Or: return 1;
    case Op::And: return 2;
    case Op::BitOr: return 3;
    case Op::BitXor: return 4;
    case Op::BitAnd: return 5;
    case Op::Eq: case Op::Ne: return 6;
    case Op::Lt: case Op::Le: case Op::Gt: case Op::Ge: return 7;
    case Op::Shl: case Op::Shr: return 8;
    case Op::Add: case Op::Sub: return 9;
    case Op::Mul: case Op::Div: case Op::Mod: return 10;
    default: return 0;
    }
}

} // namespace

// The type says which fields count: value for Literal, name for Variable and Call, op for Unary
// and Binary. The kids stand in source order: one operand, left and right, condition and two
// branches, or the call's arguments. A node owns its kids, so dropping the root frees the whole
// tree.
struct Expression::Node {
    enum class Type { Literal, Variable, Call, Unary, Binary, Ternary };
    Type type = Type::Literal;
    Op op = Op::Add;
    ExpressionValue value;
    std::string name;
    std::vector<std::unique_ptr<const Node>> kids;
    // Height of the subtree: 1 for a leaf, otherwise one more than the tallest kid. Make caps it,
    // which bounds the recursion of Eval.
    int depth = 1;
};

namespace {

using Node = Expression::Node;
using NodePtr = std::unique_ptr<const Node>;

// Internal to parsing: thrown by Parser::Fail and turned into error text by Expression::Parse. The
// offset counts UTF-8 bytes of the source.
struct SyntaxError {
    std::size_t offset;
    std::string what;
};

enum class Tok { End, Number, String, Name, True, False, LParen, RParen, Comma, Question, Colon, Operator };

// The parser holds one current token, reset before each fill so that nothing carries over from the
// one before.
struct Token {
    Tok kind = Tok::End;
    std::size_t offset = 0;
    ExpressionValue value; // Number, String
    std::string name;      // Name
    Op op = Op::Add;       // Operator ("-" is Sub; the parser reads it as Neg in prefix position)
    // Needed beside op because the word "not" leaves op at its default Add; the parser has to test
    // this flag before it trusts op.
    bool isNot = false;    // "!" or "not": unary only
    bool isTilde = false;  // "~": unary only
};

// A byte of 0x80 or above belongs to a multi-byte UTF-8 character, and each such byte passes as a
// letter. Names in Korean or other scripts therefore work without brackets and without decoding;
// Expression::Parse has already refused malformed UTF-8.
bool IsNameStart(char c) { return ascii::IsLetter(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80; }
bool IsNameChar(char c) { return IsNameStart(c) || ascii::IsDigit(c); }

// Recursive-descent parser with its own lexer. Between calls tok_ is the next unread token: a
// parse method starts by looking at it and leaves it on the first token after its construct. One
// object parses one text, and s_ is only a view, so the text must outlive the parser.
class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    // Loads the first token, parses the widest construct and then insists that the text is used
    // up. Without that last check "1 2" would quietly evaluate as 1.
    NodePtr ParseAll() {
        Advance();
        NodePtr root = ParseTernary();
        if (tok_.kind != Tok::End) Fail(tok_.offset, "unexpected " + Describe(tok_));
        return root;
    }

private:
    [[noreturn]] void Fail(std::size_t offset, std::string what) { throw SyntaxError{offset, std::move(what)}; }

    std::string Describe(const Token& t) const {
        switch (t.kind) {
        case Tok::End: return "end of expression";
        case Tok::Number: return "number '" + t.value.ToText() + "'";
        case Tok::String: return "text";
        case Tok::Name: return "name '" + t.name + "'";
        case Tok::True: return "'true'";
        case Tok::False: return "'false'";
        case Tok::LParen: return "'('";
        case Tok::RParen: return "')'";
        case Tok::Comma: return "','";
        case Tok::Question: return "'?'";
        case Tok::Colon: return "':'";
        // The slice ends at tokEnd_, which belongs to the newest token, so an operator must be
        // described before another Advance. The user sees the spelling as written, "and" rather
        // than "&&".
        case Tok::Operator: return std::string("'") + std::string(s_.substr(t.offset, tokEnd_ - t.offset)) + "'";
        }
        return "token";
    }

    // ---- lexer ----

    void Advance() {
        // A reference, so moving p moves the parser's position; LexNumber and LexString carry on
        // from it in the same way.
        std::size_t& p = pos_;
        while (p < s_.size() && (s_[p] == ' ' || s_[p] == '\t' || s_[p] == '\r' || s_[p] == '\n')) ++p;
        tok_ = Token{};
        tok_.offset = p;
        // The fresh token already has kind End, and asking again at the end of the text yields End
        // again.
        if (p >= s_.size()) {
            tokEnd_ = p;
            return;
        }
        const char c = s_[p];
        auto op = [&](Op o, std::size_t len) {
            tok_.kind = Tok::Operator;
            tok_.op = o;
            p += len;
        };
        // A zero character stands for "nothing follows", so the two-character tests below need no
        // bounds check of their own.
        const char next = p + 1 < s_.size() ? s_[p + 1] : '\0';
        // A point starts a number only with a digit behind it: .5 is a number, while a lone point
        // ends as an unexpected character.
        if (ascii::IsDigit(c) || (c == '.' && ascii::IsDigit(next))) {
            LexNumber();
        } else if (c == '\'') {
            LexString();
        } else if (c == '[') {
            // Everything up to the first ']' is the name, taken without escapes. That allows
            // spaces, as in [total price], and words that would otherwise be keywords, as in
            // [and].
            const std::size_t close = s_.find(']', p + 1);
            if (close == std::string_view::npos) Fail(p, "unterminated [name]");
            tok_.kind = Tok::Name;
            tok_.name = std::string(s_.substr(p + 1, close - p - 1));
            p = close + 1;
        } else if (IsNameStart(c)) {
            std::size_t e = p;
            while (e < s_.size() && IsNameChar(s_[e])) ++e;
            const std::string_view word = s_.substr(p, e - p);
            p = e;
            // Keywords are compared with the whole word and without regard to case, so AND is an
            // operator but android is a name.
            if (EqualsOrdinalIgnoreCase(word, "true")) tok_.kind = Tok::True;
            else if (EqualsOrdinalIgnoreCase(word, "false")) tok_.kind = Tok::False;
            else if (EqualsOrdinalIgnoreCase(word, "and")) { tok_.kind = Tok::Operator; tok_.op = Op::And; }
            else if (EqualsOrdinalIgnoreCase(word, "or")) { tok_.kind = Tok::Operator; tok_.op = Op::Or; }
            else if (EqualsOrdinalIgnoreCase(word, "not")) { tok_.kind = Tok::Operator; tok_.isNot = true; }
            else {
                tok_.kind = Tok::Name;
                tok_.name = std::string(word);
            }
        } else {
            switch (c) {
            case '(': tok_.kind = Tok::LParen; ++p; break;
            case ')': tok_.kind = Tok::RParen; ++p; break;
            case ',': tok_.kind = Tok::Comma; ++p; break;
            case '?': tok_.kind = Tok::Question; ++p; break;
            case ':': tok_.kind = Tok::Colon; ++p; break;
            case '+': op(Op::Add, 1); break;
            case '-': op(Op::Sub, 1); break;
            case '*': op(Op::Mul, 1); break;
            case '/': op(Op::Div, 1); break;
            case '%': op(Op::Mod, 1); break;
            case '^': op(Op::BitXor, 1); break;
            case '~': op(Op::BitNot, 1); tok_.isTilde = true; break;
            // The two-character form has to be tried first, or a && b would split into two &
            // tokens.
            case '&': next == '&' ? op(Op::And, 2) : op(Op::BitAnd, 1); break;
            case '|': next == '|' ? op(Op::Or, 2) : op(Op::BitOr, 1); break;
            // A single = means equality too; the language has no assignment.
            case '=': next == '=' ? op(Op::Eq, 2) : op(Op::Eq, 1); break;
            case '!':
                if (next == '=') op(Op::Ne, 2);
                else { op(Op::Not, 1); tok_.isNot = true; }
                break;
            case '<':
                // Both <> and != produce Ne, so the tree does not show which one was written.
                if (next == '=') op(Op::Le, 2);
                else if (next == '>') op(Op::Ne, 2);
                else if (next == '<') op(Op::Shl, 2);
                else op(Op::Lt, 1);
                break;
            case '>':
                if (next == '=') op(Op::Ge, 2);
                else if (next == '>') op(Op::Shr, 2);
                else op(Op::Gt, 1);
                break;
            default: {
                // Bytes above 0x7F were already taken as names, so what arrives here is an ASCII
                // character the language has no use for, such as $.
                std::size_t q = p;
                const char32_t cp = DecodeUtf8At(s_, q);
                std::string shown;
                AppendUtf8(shown, cp);
                Fail(p, "unexpected character '" + shown + "'");
            }
            }
        }
        tokEnd_ = p;
    }

    // Scans the longest number first and converts it afterwards. Digits alone make an integer, a
    // fraction or exponent makes a Double: 2 is Int32, while 2.0 and 2e0 are Double. No sign is
    // read here; a leading minus becomes a Neg node.
    void LexNumber() {
        std::size_t& p = pos_;
        const std::size_t start = p;
        bool real = false;
        while (p < s_.size() && ascii::IsDigit(s_[p])) ++p;
        if (p < s_.size() && s_[p] == '.') {
            // Refuses "1." at once instead of reading the number 1 and then tripping over a stray
            // point.
            if (p + 1 >= s_.size() || !ascii::IsDigit(s_[p + 1])) Fail(p, "a decimal point must be followed by digits");
            real = true;
            for (++p; p < s_.size() && ascii::IsDigit(s_[p]);) ++p;
        }
        if (p < s_.size() && (s_[p] == 'e' || s_[p] == 'E')) {
            // q looks ahead so that p still marks the letter e for the error position; p moves
            // only once the exponent is complete.
            std::size_t q = p + 1;
            if (q < s_.size() && (s_[q] == '+' || s_[q] == '-')) ++q;
            if (q >= s_.size() || !ascii::IsDigit(s_[q])) Fail(p, "an exponent must have digits");
            while (q < s_.size() && ascii::IsDigit(s_[q])) ++q;
            p = q;
            real = true;
        }
        const std::string_view text = s_.substr(start, p - start);
        tok_.kind = Tok::Number;
        if (real) {
            double d = 0;
            const auto r = std::from_chars(text.data(), text.data() + text.size(), d);
            // from_chars reports overflow and underflow with this same code and leaves d
            // untouched. ParseDouble tells them apart: 1e-999 becomes zero, while 1e999 throws and
            // is reported as a syntax error at the number's start.
            if (r.ec == std::errc::result_out_of_range) {
                try {
                    d = ParseDouble(text); // underflow gives zero
                } catch (const OverflowException&) {
                    Fail(start, "number '" + std::string(text) + "' is too large");
                }
            }
            tok_.value = d;
            return;
        }
        std::int64_t v = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        if (r.ec != std::errc()) Fail(start, "integer '" + std::string(text) + "' is too large");
        // The smallest kind that fits is chosen: 2147483647 is Int32 and 2147483648 is Int64. As
        // the minus is applied later, -2147483648 comes out as an Int64 too.
        if (v <= std::numeric_limits<std::int32_t>::max()) tok_.value = static_cast<std::int32_t>(v);
        else tok_.value = v;
    }

    void LexString() {
        std::size_t& p = pos_;
        const std::size_t start = p++;
        std::string out;
        char16_t pendingHigh = 0;
        // Has to run before anything else is appended. Otherwise a high half without a partner
        // would leave its replacement character after the text that follows it.
        auto flushHigh = [&] {
            if (pendingHigh) AppendUtf8(out, kReplacementChar);
            pendingHigh = 0;
        };
        for (;;) {
            if (p >= s_.size()) Fail(start, "unterminated text");
            const char c = s_[p];
            if (c == '\'') {
                ++p;
                break;
            }
            // Bytes are copied one at a time, yet a multi-byte UTF-8 character passes whole,
            // because none of its bytes can equal a quote or a backslash.
            if (c != '\\') {
                flushHigh();
                out.push_back(c);
                ++p;
                continue;
            }
            if (p + 1 >= s_.size()) Fail(p, "unterminated text");
            const char e = s_[p + 1];
            // p is now past the backslash and its letter, so p - 2 in the failures below points
            // back at the backslash.
            p += 2;
            if (e == 'u') {
                if (p + 4 > s_.size()) Fail(p - 2, "\\u needs four hexadecimal digits");
                unsigned unit = 0;
                const auto r = std::from_chars(s_.data() + p, s_.data() + p + 4, unit, 16);
                if (r.ec != std::errc() || r.ptr != s_.data() + p + 4) Fail(p - 2, "\\u needs four hexadecimal digits");
                p += 4;
                const auto u = static_cast<char16_t>(unit);
                if (IsHighSurrogate(u)) {
                    flushHigh();
                    pendingHigh = u;
                } else if (IsLowSurrogate(u)) {
                    if (pendingHigh) {
                        AppendUtf8(out, 0x10000 + ((pendingHigh - 0xD800) << 10) + (u - 0xDC00));
                        pendingHigh = 0;
                    } else {
                        AppendUtf8(out, kReplacementChar);
                    }
                } else {
                    flushHigh();
                    AppendUtf8(out, u);
                }
                continue;
            }
            flushHigh();
            switch (e) {
            case '\'': out.push_back('\''); break;
            case '"': out.push_back('"'); break;
            case '\\': out.push_back('\\'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            default: Fail(p - 2, std::string("unknown escape '\\") + e + "'");
            }
        }
        // A high half right before the closing quote is still waiting at this point.
        flushHigh();
        tok_.kind = Tok::String;
        tok_.value = std::move(out);
    }

    // ---- grammar ----

    struct NestingGuard {
        // Counts recursion on the way down, before there is a node for Make to measure: a long run
        // of "(" or "-" would otherwise exhaust the stack. The destructor gives the level back. It
        // does not run when the constructor itself throws, but that failure ends the parse anyway.
        NestingGuard(Parser& p, std::size_t offset) : parser(p) {
            if (++parser.nesting_ > Expression::kMaxNesting) parser.Fail(offset, "expression is nested too deeply");
        }
        ~NestingGuard() { --parser.nesting_; }
        Parser& parser;
    };

    // Returns the node still mutable, so that the caller can set its value or name before it turns
    // into a pointer to const.
    std::unique_ptr<Node> Make(Node::Type type, std::size_t offset, std::vector<NodePtr> kids, Op op = Op::Add) {
        auto n = std::make_unique<Node>();
        n->type = type;
        n->op = op;
        int depth = 0;
        // Height needs its own limit apart from nesting. A chain such as 1 + 1 + 1 is built by a
        // loop without deeper recursion, yet each step puts the tree so far under a new parent:
        // one leaf has depth 1, two terms 2, three terms 3.
        for (const auto& k : kids) depth = std::max(depth, k->depth);
        n->depth = depth + 1;
        if (n->depth > Expression::kMaxDepth) Fail(offset, "expression is nested too deeply");
        n->kids = std::move(kids);
        return n;
    }

    void Expect(Tok kind, const char* what) {
        if (tok_.kind != kind) Fail(tok_.offset, std::string("expected ") + what + ", found " + Describe(tok_));
        Advance();
    }

    // The loosest level, also used inside parentheses and for each call argument. Both branches
    // come back here, so the operator groups to the right: a ? b : c ? d : e reads as a ? b : (c ?
    // d : e).
    NodePtr ParseTernary() {
        NestingGuard guard(*this, tok_.offset);
        NodePtr cond = ParseBinary(1);
        if (tok_.kind != Tok::Question) return cond;
        const std::size_t at = tok_.offset;
        Advance();
        NodePtr a = ParseTernary();
        Expect(Tok::Colon, "':'");
        NodePtr b = ParseTernary();
        std::vector<NodePtr> kids;
        kids.push_back(std::move(cond));
        kids.push_back(std::move(a));
        kids.push_back(std::move(b));
        return Make(Node::Type::Ternary, at, std::move(kids));
    }

    // Takes the operators that bind at least as tightly as minPrecedence and leaves looser ones
    // for the caller, whose own loop picks them up.
    NodePtr ParseBinary(int minPrecedence) {
        NodePtr left = ParseUnary();
        // The two flags are tested by name because the word "not" carries op Add, whose precedence
        // of 9 could pass for a binary plus.
        while (tok_.kind == Tok::Operator && !tok_.isNot && !tok_.isTilde && Precedence(tok_.op) >= minPrecedence) {
            const Op op = tok_.op;
            const std::size_t at = tok_.offset;
            Advance();
            // Asking the right side for one level more makes equal operators group to the left. In
            // 10 - 4 - 3 the right side stops at the second minus, giving (10 - 4) - 3 = 3; with
            // the same level it would be 10 - (4 - 3) = 9.
            NodePtr right = ParseBinary(Precedence(op) + 1);
            std::vector<NodePtr> kids;
            kids.push_back(std::move(left));
            kids.push_back(std::move(right));
            left = Make(Node::Type::Binary, at, std::move(kids), op);
        }
        return left;
    }

    // Prefix operators bind tighter than binary ones: not a == b reads as (not a) == b, and -2 * 3
    // as (-2) * 3. Calling itself for the operand lets them stack, as in !!x.
    NodePtr ParseUnary() {
        if (tok_.kind == Tok::Operator && (tok_.isNot || tok_.isTilde || tok_.op == Op::Sub)) {
            NestingGuard guard(*this, tok_.offset);
            const Op op = tok_.isNot ? Op::Not : tok_.isTilde ? Op::BitNot : Op::Neg;
            const std::size_t at = tok_.offset;
            Advance();
            std::vector<NodePtr> kids;
            kids.push_back(ParseUnary());
            return Make(Node::Type::Unary, at, std::move(kids), op);
        }
        return ParsePrimary();
    }

    NodePtr ParsePrimary() {
        // A copy, because Advance overwrites tok_ while the offset, name and value are still
        // needed.
        const Token t = tok_;
        switch (t.kind) {
        case Tok::Number:
        case Tok::String:
        case Tok::True:
        case Tok::False: {
            Advance();
            auto n = Make(Node::Type::Literal, t.offset, {});
            n->value = t.kind == Tok::True ? ExpressionValue(true) : t.kind == Tok::False ? ExpressionValue(false) : t.value;
            return n;
        }
        case Tok::LParen: {
            Advance();
            // Parentheses leave no node of their own; the grouping shows in the shape of the tree.
            NodePtr inner = ParseTernary();
            Expect(Tok::RParen, "')'");
            return inner;
        }
        case Tok::Name: {
            // The token does not record brackets, so the source character is looked up. A
            // bracketed name is a variable even with a parenthesis behind it, and that parenthesis
            // then ends as a syntax error.
            const bool bracketed = s_[t.offset] == '[';
            Advance();
            if (bracketed || tok_.kind != Tok::LParen) {
                auto n = Make(Node::Type::Variable, t.offset, {});
                n->name = t.name;
                return n;
            }
            NestingGuard guard(*this, tok_.offset);
            Advance();
            std::vector<NodePtr> args;
            // An empty argument list is allowed but a trailing comma is not, since ParseTernary
            // requires an operand after it.
            if (tok_.kind != Tok::RParen) {
                for (;;) {
                    args.push_back(ParseTernary());
                    if (tok_.kind != Tok::Comma) break;
                    Advance();
                }
            }
            Expect(Tok::RParen, "')' after the arguments");
            auto n = Make(Node::Type::Call, t.offset, std::move(args));
            n->name = t.name;
            return n;
        }
        default:
            Fail(t.offset, "unexpected " + Describe(t));
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    // End of the current token in bytes; together with the token's offset it cuts out an
    // operator's spelling for Describe.
    std::size_t tokEnd_ = 0;
    Token tok_;
    // Live recursion level, changed only by NestingGuard.
    int nesting_ = 0;
};

// ===========================================================================
// Evaluation
// ===========================================================================

[[noreturn]] void OperatorTypeError(Op op, const ExpressionValue& a, const ExpressionValue& b) {
    throw InvalidOperationException(std::string("Operator '") + OpText(op) + "' can't be applied to operands of types '" +
                                    ValueKindName(a.Kind()) + "' and '" + ValueKindName(b.Kind()) + "'");
}
[[noreturn]] void OperatorTypeError(Op op, const ExpressionValue& a) {
    throw InvalidOperationException(std::string("Operator '") + OpText(op) + "' can't be applied to operand of type '" +
                                    ValueKindName(a.Kind()) + "'");
}

// Keeps the low 32 bits and reads them as signed, like unchecked int overflow in C#: 2147483648
// becomes -2147483648.
std::int32_t Wrap32(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

// Text in arithmetic is read as a number; bools and nulls are errors.
ExpressionValue ArithmeticOperand(Op op, const ExpressionValue& v, const ExpressionValue& a, const ExpressionValue& b) {
    // v is whichever of a and b is being read; the pair comes along so that the error can name
    // both kinds. Text turns into Double even when it looks whole, so '2' * 3 is 6 as a Double.
    if (v.Kind() == Kind::String) return ExpressionValue(v.ToDouble());
    if (!v.IsNumber()) OperatorTypeError(op, a, b);
    return v;
}

// Single computes in float and Double in double, each keeping its own rounding.
template <typename F>
ExpressionValue FloatArithmetic(Op op, F l, F r) {
    // Division by zero does not throw here; IEEE rules give an infinity or a NaN. The remainder
    // takes the sign of the left side: -7.5 % 2 gives -1.5.
    switch (op) {
    case Op::Add: return ExpressionValue(l + r);
    case Op::Sub: return ExpressionValue(l - r);
    case Op::Mul: return ExpressionValue(l * r);
    case Op::Div: return ExpressionValue(l / r);
    default: return ExpressionValue(std::fmod(l, r));
    }
}

ExpressionValue Arithmetic(Op op, const ExpressionValue& a, const ExpressionValue& b) {
    // Only the left side decides about joining: '1' + 2 is the text 12, while 1 + '2' goes on to
    // numbers and gives 3 as a Double. This has to come before ArithmeticOperand, which would turn
    // the left text into a number. A null on the right adds nothing.
    if (op == Op::Add && a.Kind() == Kind::String) return ExpressionValue(a.GetString() + b.ToText());
    const ExpressionValue x = ArithmeticOperand(op, a, a, b);
    const ExpressionValue y = ArithmeticOperand(op, b, a, b);
    // The higher rank wins, so Int32 with Single computes in Single, and text, already read as
    // Double, pulls the other side up to Double. Two integers take the detour below: 7 / 2 is 3.5,
    // and 1 / 0 is an infinity rather than an error.
    Kind kind = Rank(x.Kind()) >= Rank(y.Kind()) ? x.Kind() : y.Kind();
    // Integer division divides in double.
    if (op == Op::Div && (kind == Kind::Int32 || kind == Kind::Int64)) kind = Kind::Double;

    switch (kind) {
    case Kind::Int32:
    case Kind::Int64: {
        const std::int64_t l = x.ToInt64(), r = y.ToInt64();
        const bool narrow = kind == Kind::Int32;
        // Signed overflow is undefined in C++, so +, - and * run on unsigned copies, which wrap.
        // Int32 operands cannot overflow 64 bits; their result is cut to 32 bits at the end.
        const auto ul = static_cast<std::uint64_t>(l), ur = static_cast<std::uint64_t>(r);
        std::int64_t result = 0;
        switch (op) {
        case Op::Add: result = static_cast<std::int64_t>(ul + ur); break;
        case Op::Sub: result = static_cast<std::int64_t>(ul - ur); break;
        case Op::Mul: result = static_cast<std::int64_t>(ul * ur); break;
        case Op::Mod:
            if (r == 0) throw DivideByZeroException("Attempted to divide by zero.");
            // The minimum divided by -1 has a quotient one past the maximum. .NET throws for it,
            // and for Int64 the C++ % would be undefined, so the case is caught before dividing.
            if (r == -1) {
                const std::int64_t min = narrow ? std::numeric_limits<std::int32_t>::min()
                                                : std::numeric_limits<std::int64_t>::min();
                if (l == min) throw OverflowException("Arithmetic operation resulted in an overflow.");
            }
            result = l % r;
            break;
        // Division does not arrive here, because its kind was changed to Double above.
        default: break;
        }
        if (narrow) return ExpressionValue(Wrap32(result));
        return ExpressionValue(result);
    }
    case Kind::Single: return FloatArithmetic(op, x.ToSingle(), y.ToSingle());
    default: return FloatArithmetic(op, x.ToDouble(), y.ToDouble());
    }
}

// -1, 0, 1, or 2 for "unordered" (a NaN).
template <typename T>
int Order(T a, T b) {
    // All three tests are spelled out because a NaN fails each of them. Returning 0 by elimination
    // would make a NaN equal to everything.
    if (a < b) return -1;
    if (b < a) return 1;
    if (a == b) return 0;
    return 2;
}

int CompareValues(Op op, const ExpressionValue& a, const ExpressionValue& b) {
    // Two numbers meet in the wider kind, so Int32 3 equals Double 3.0. Two integers compare as
    // Int64, which keeps every digit.
    if (a.IsNumber() && b.IsNumber()) {
        const Kind kind = Rank(a.Kind()) >= Rank(b.Kind()) ? a.Kind() : b.Kind();
        switch (kind) {
        case Kind::Double: return Order(a.ToDouble(), b.ToDouble());
        case Kind::Single: return Order(a.ToSingle(), b.ToSingle());
        default: return Order(a.ToInt64(), b.ToInt64());
        }
    }
    // The first of these kinds that either side has decides how both are read.
    for (Kind target : {Kind::Int64, Kind::Double, Kind::Bool, Kind::String}) {
        // Int32 and Single are not in the list, so against text they compare as text: 5 < '10' is
        // false because "5" sorts after "1", while 5.5 < '10' is true because a Double makes both
        // sides numbers. Against a bool an Int32 is read as a bool, so 2 == true holds.
        if (a.Kind() != target && b.Kind() != target) continue;
        switch (target) {
        case Kind::Int64: return Order(a.ToInt64(), b.ToInt64());
        case Kind::Double: return Order(a.ToDouble(), b.ToDouble());
        case Kind::Bool: return Order(static_cast<int>(a.ToBool()), static_cast<int>(b.ToBool()));
        default: {
            // Reduced to -1, 0 or 1, because a raw result of 2 would be taken for "unordered".
            const int c = CompareOrdinal(a.ToText(), b.ToText());
            return c < 0 ? -1 : c > 0 ? 1 : 0;
        }
        }
    }
    OperatorTypeError(op, a, b);
}

ExpressionValue Comparison(Op op, const ExpressionValue& a, const ExpressionValue& b) {
    // Null is settled before any conversion, which would read it as 0 or empty text. It equals
    // only null, so null == 0 is false, and it has no order, so null < 1 is an error.
    if (a.IsNull() || b.IsNull()) {
        const bool same = a.IsNull() && b.IsNull();
        if (op == Op::Eq) return ExpressionValue(same);
        if (op == Op::Ne) return ExpressionValue(!same);
        OperatorTypeError(op, a, b);
    }
    const int c = CompareValues(op, a, b);
    // The unordered result 2 matches only Ne: with a NaN on either side != is true and the other
    // five are false.
    switch (op) {
    case Op::Eq: return ExpressionValue(c == 0);
    case Op::Ne: return ExpressionValue(c != 0);
    case Op::Lt: return ExpressionValue(c == -1);
    case Op::Le: return ExpressionValue(c == -1 || c == 0);
    case Op::Gt: return ExpressionValue(c == 1);
    default: return ExpressionValue(c == 1 || c == 0);
    }
}

bool IsInteger(const ExpressionValue& v) { return v.Kind() == Kind::Int32 || v.Kind() == Kind::Int64; }

ExpressionValue Bitwise(Op op, const ExpressionValue& a, const ExpressionValue& b) {
    // Two bools combine logically but without short-circuit, since Eval has computed both sides by
    // now. A bool beside an integer is an error.
    if (a.Kind() == Kind::Bool && b.Kind() == Kind::Bool && (op == Op::BitAnd || op == Op::BitOr || op == Op::BitXor)) {
        const bool l = a.GetBool(), r = b.GetBool();
        return ExpressionValue(op == Op::BitAnd ? (l && r) : op == Op::BitOr ? (l || r) : (l != r));
    }
    if (!IsInteger(a) || !IsInteger(b)) OperatorTypeError(op, a, b);
    const std::int64_t l = a.ToInt64(), r = b.ToInt64();
    if (op == Op::Shl || op == Op::Shr) {
        // Shift counts are masked to the left operand's width, as in C#.
        if (a.Kind() == Kind::Int32) {
            // 1 << 33 shifts by 33 & 31 = 1 and gives 2. The mask also keeps the C++ shift
            // defined, as a count of the full width or more, or a negative one, would not be.
            const int n = static_cast<int>(r & 31);
            const auto v = static_cast<std::int32_t>(l);
            // The left shift runs unsigned, so bits pushed out at the top are dropped. The right
            // shift keeps the sign: -8 >> 1 is -4. The result has the left operand's kind even
            // when the count is an Int64.
            return ExpressionValue(op == Op::Shl ? static_cast<std::int32_t>(static_cast<std::uint32_t>(v) << n) : v >> n);
        }
        const int n = static_cast<int>(r & 63);
        return ExpressionValue(op == Op::Shl ? static_cast<std::int64_t>(static_cast<std::uint64_t>(l) << n) : l >> n);
    }
    const std::int64_t v = op == Op::BitAnd ? (l & r) : op == Op::BitOr ? (l | r) : (l ^ r);
    // The result stays Int32 only when both sides are. Otherwise the Int32 side was widened with
    // its sign, so -1 & x returns an Int64 x unchanged.
    if (a.Kind() == Kind::Int32 && b.Kind() == Kind::Int32) return ExpressionValue(static_cast<std::int32_t>(v));
    return ExpressionValue(v);
}

ExpressionValue Unary(Op op, const ExpressionValue& v) {
    switch (op) {
    // Takes whatever ToBool can read, so !0 is true, whereas ~ accepts integers only.
    case Op::Not: return ExpressionValue(!v.ToBool());
    case Op::BitNot:
        if (v.Kind() == Kind::Int32) return ExpressionValue(static_cast<std::int32_t>(~v.GetInt32()));
        if (v.Kind() == Kind::Int64) return ExpressionValue(static_cast<std::int64_t>(~v.GetInt64()));
        OperatorTypeError(op, v);
    default:
        switch (v.Kind()) {
        // Widening first makes negating the minimum defined, and Wrap32 brings 2147483648 back to
        // -2147483648. The Int64 case gets the same wrap from unsigned subtraction.
        case Kind::Int32: return ExpressionValue(Wrap32(-static_cast<std::int64_t>(v.GetInt32())));
        case Kind::Int64:
            return ExpressionValue(static_cast<std::int64_t>(0ull - static_cast<std::uint64_t>(v.GetInt64())));
        case Kind::Single: return ExpressionValue(-v.GetSingle());
        case Kind::Double: return ExpressionValue(-v.GetDouble());
        case Kind::String: return ExpressionValue(-v.ToDouble());
        default: OperatorTypeError(op, v);
        }
    }
}

// Math.Log(a, newBase) with the runtime's special cases.
double LogBase(double a, double newBase) {
    if (std::isnan(a)) return a;
    if (std::isnan(newBase)) return newBase;
    // The logarithm of 1 is 0, so base 1 would divide by zero and could give an infinity; the
    // answer is fixed as NaN.
    if (newBase == 1) return std::numeric_limits<double>::quiet_NaN();
    // A base of 0 or infinity has an infinite logarithm, and the quotient would come out as a
    // misleading zero. An a of 1 is let through, where the result really is zero.
    if (a != 1 && (newBase == 0 || std::isinf(newBase))) return std::numeric_limits<double>::quiet_NaN();
    return std::log(a) / std::log(newBase);
}

[[noreturn]] void ArgumentCount(std::string_view name, const char* count) {
    throw ArgumentException(std::string(name) + "() takes " + count);
}

std::optional<ExpressionValue> BuiltIn(std::string_view name, std::span<const ExpressionValue> args) {
    auto is = [&](const char* n) { return EqualsOrdinalIgnoreCase(name, n); };
    auto need = [&](std::size_t n) {
        if (args.size() != n) ArgumentCount(name, n == 1 ? "exactly 1 argument" : n == 2 ? "exactly 2 arguments" : "exactly 3 arguments");
    };
    using D = double (*)(double);
    // Built once, on the first call. The lambdas pin down the double overload of each <cmath>
    // function so that it fits a plain function pointer.
    static const struct {
        const char* name;
        D fn;
    } unary[] = {
        {"Abs", [](double x) { return std::fabs(x); }},     {"Acos", [](double x) { return std::acos(x); }},
        {"Asin", [](double x) { return std::asin(x); }},    {"Atan", [](double x) { return std::atan(x); }},
        {"Ceiling", [](double x) { return std::ceil(x); }}, {"Cos", [](double x) { return std::cos(x); }},
        {"Exp", [](double x) { return std::exp(x); }},      {"Floor", [](double x) { return std::floor(x); }},
        {"Log10", [](double x) { return std::log10(x); }},  {"Sin", [](double x) { return std::sin(x); }},
        {"Sqrt", [](double x) { return std::sqrt(x); }},    {"Tan", [](double x) { return std::tan(x); }},
        {"Truncate", [](double x) { return std::trunc(x); }},
    };
    for (const auto& u : unary) {
        if (is(u.name)) {
            need(1);
            return ExpressionValue(u.fn(args[0].ToDouble()));
        }
    }
    if (is("Sign")) {
        need(1);
        const double x = args[0].ToDouble();
        // Without this check a NaN would fail both tests below and be given the sign 0.
        if (std::isnan(x)) throw ArithmeticException("Function does not accept floating point Not-a-Number values.");
        return ExpressionValue(static_cast<std::int32_t>(x > 0 ? 1 : x < 0 ? -1 : 0));
    }
    if (is("Pow")) {
        need(2);
        return ExpressionValue(std::pow(args[0].ToDouble(), args[1].ToDouble()));
    }
    if (is("Log")) {
        need(2);
        return ExpressionValue(LogBase(args[0].ToDouble(), args[1].ToDouble()));
    }
    if (is("IEEERemainder")) {
        need(2);
        // The quotient is rounded to the nearest integer, not toward zero as with %: for 5 and 3
        // it becomes 2 and the result is 5 - 6 = -1, where 5 % 3 is 2.
        return ExpressionValue(std::remainder(args[0].ToDouble(), args[1].ToDouble()));
    }
    if (is("Round")) {
        need(2);
        return ExpressionValue(pf::Round(args[0].ToDouble(), args[1].ToInt32()));
    }
    if (is("Max") || is("Min")) {
        need(2);
        const double x = args[0].ToDouble(), y = args[1].ToDouble();
        // std::max and std::min answer by a plain comparison, so with a NaN the result would
        // depend on the argument order. Here a NaN wins from either side.
        if (std::isnan(x) || std::isnan(y)) return ExpressionValue(std::numeric_limits<double>::quiet_NaN());
        return ExpressionValue(is("Max") ? std::max(x, y) : std::min(x, y));
    }
    if (is("if")) {
        need(3);
        // This picks a value but saves no work: Eval computed all three arguments before the call,
        // so an error in the unused one still surfaces. The ?: operator evaluates just the chosen
        // branch.
        return args[0].ToBool() ? args[1] : args[2];
    }
    if (is("in")) {
        if (args.size() < 2) ArgumentCount(name, "at least 2 arguments");
        // Uses the language's ==, conversions included, so in(5, '5') is true. The first match
        // ends the search, and later candidates are not compared.
        for (std::size_t i = 1; i < args.size(); ++i)
            if (Comparison(Op::Eq, args[0], args[i]).GetBool()) return ExpressionValue(true);
        return ExpressionValue(false);
    }
    return std::nullopt;
}

// Kids are evaluated before the operator that needs them. Nothing is cached, so a variable named
// twice is asked for twice.
ExpressionValue Eval(const Node& n, const ExpressionContext& ctx) {
    switch (n.type) {
    case Node::Type::Literal: return n.value;
    case Node::Type::Variable: {
        if (ctx.variables) {
            if (auto v = ctx.variables(n.name)) return std::move(*v);
        }
        // A variable that no resolver knows is empty text; it is neither null nor an error.
        return ExpressionValue(std::string());
    }
    case Node::Type::Call: {
        std::vector<ExpressionValue> args;
        args.reserve(n.kids.size());
        for (const auto& k : n.kids) args.push_back(Eval(*k, ctx));
        // The caller's functions come first and can replace a built-in of the same name. A nullopt
        // passes the call on to the built-ins.
        if (ctx.functions) {
            if (auto v = ctx.functions(n.name, args)) return std::move(*v);
        }
        if (auto v = BuiltIn(n.name, args)) return std::move(*v);
        throw ArgumentException("Function not found: " + n.name);
    }
    case Node::Type::Unary: return Unary(n.op, Eval(*n.kids[0], ctx));
    case Node::Type::Ternary: return Eval(*n.kids[0], ctx).ToBool() ? Eval(*n.kids[1], ctx) : Eval(*n.kids[2], ctx);
    case Node::Type::Binary: break;
    }
    // && and || are handled before the shared evaluation below, because the right side must stay
    // untouched once the left settles the answer: x != 0 && 10 % x > 1 never divides by zero. The
    // result is a Bool whatever kinds the sides have.
    if (n.op == Op::And) return ExpressionValue(Eval(*n.kids[0], ctx).ToBool() && Eval(*n.kids[1], ctx).ToBool());
    if (n.op == Op::Or) return ExpressionValue(Eval(*n.kids[0], ctx).ToBool() || Eval(*n.kids[1], ctx).ToBool());
    // Two statements fix the order, left before right. As two arguments of one call, C++ would
    // leave the order open.
    const ExpressionValue a = Eval(*n.kids[0], ctx);
    const ExpressionValue b = Eval(*n.kids[1], ctx);
    switch (n.op) {
    case Op::Add: case Op::Sub: case Op::Mul: case Op::Div: case Op::Mod: return Arithmetic(n.op, a, b);
    case Op::Eq: case Op::Ne: case Op::Lt: case Op::Le: case Op::Gt: case Op::Ge: return Comparison(n.op, a, b);
    default: return Bitwise(n.op, a, b);
    }
}

} // namespace

// ===========================================================================
// Expression
// ===========================================================================

Expression Expression::Parse(std::string_view text) {
    Expression e;
    // The copy is made first because the parser works on a view of e.text_. The tree holds its own
    // copies of names and values and keeps nothing that points into the text.
    e.text_ = std::string(text);
    if (!IsValidUtf8(text)) {
        e.error_ = "Expression is not valid UTF-8 text.";
        return e;
    }
    try {
        Parser parser(e.text_);
        e.root_ = std::shared_ptr<const Node>(parser.ParseAll().release());
    } catch (const SyntaxError& err) {
        // Positions are given in UTF-16 units, as .NET counts them. In the text 가 $ the dollar
        // sign sits at byte 4, but the message says position 2.
        e.error_ = "Syntax error at position " + std::to_string(Utf16IndexOfByte(e.text_, err.offset)) + ": " + err.what + ".";
    }
    return e;
}

// Throwing counterpart of Parse for text that must be correct: the recorded error comes out as a
// FormatException.
Expression Expression::Compile(std::string_view text) {
    Expression e = Parse(text);
    if (e.HasErrors()) throw FormatException(e.error_);
    return e;
}

ExpressionValue Expression::Evaluate(const ExpressionContext& context) const {
    // A recorded syntax error is thrown here on each attempt to evaluate. Having neither tree nor
    // error means nothing was parsed into this object, since even blank text leaves an error.
    if (!root_) throw InvalidOperationException(HasErrors() ? error_ : "Expression is empty.");
    return Eval(*root_, context);
}

// ===========================================================================
// Function table
// ===========================================================================

void ExpressionFunctionTable::Add(ExpressionFunction function) {
    // TryInvoke reads parameters[0] of a params function without looking at the size; this check
    // is what makes that read valid.
    if (function.params && function.parameters.size() != 1)
        throw ArgumentException("A params function has exactly one element kind: " + function.name);
    // Overloads of one name are separate entries and their order matters: TryInvoke takes the
    // first that accepts, so an entry with the same kinds as an earlier one is not reached.
    functions_.push_back(std::move(function));
}

void ExpressionFunctionTable::Add(std::string name, std::vector<ValueKind> parameters,
                                  std::function<ExpressionValue(std::span<const ExpressionValue>)> body) {
    Add(ExpressionFunction{std::move(name), std::move(parameters), false, std::move(body)});
}

// Registers a function for any number of arguments of one kind, none included.
void ExpressionFunctionTable::AddParams(std::string name, ValueKind element,
                                        std::function<ExpressionValue(std::span<const ExpressionValue>)> body) {
    Add(ExpressionFunction{std::move(name), {element}, true, std::move(body)});
}

std::optional<ExpressionValue> ExpressionFunctionTable::TryInvoke(std::string_view name,
                                                                  std::span<const ExpressionValue> args) const {
    // Overloads are matched by exact kind without conversion: an Int32 argument does not fit a
    // Double parameter. When nothing matches, the nullopt lets Eval go on to the built-ins, which
    // do convert.
    for (const auto& f : functions_) {
        if (!EqualsOrdinalIgnoreCase(f.name, name)) continue;
        bool accepts;
        if (f.params) {
            // all_of is true for an empty list, so the body of a params function has to cope with
            // an empty span.
            accepts = std::all_of(args.begin(), args.end(), [&](const auto& a) { return a.Kind() == f.parameters[0]; });
        } else {
            accepts = f.parameters.size() == args.size();
            for (std::size_t i = 0; accepts && i < args.size(); ++i) accepts = args[i].Kind() == f.parameters[i];
        }
        // Count and kinds are settled by now, which is why the bodies index their arguments and
        // use the exact getters without checks.
        if (accepts) return f.body(args);
    }
    return std::nullopt;
}

FunctionResolver ExpressionFunctionTable::Resolver() const {
    // The resolver captures this, so the table must outlive it and stay at the same address.
    // Functions added later are found too, because the lookup happens on each call.
    return [this](std::string_view name, std::span<const ExpressionValue> args) { return TryInvoke(name, args); };
}

namespace {

using Args = std::span<const ExpressionValue>;
constexpr Kind F = Kind::Single, I = Kind::Int32, D = Kind::Double, L = Kind::Int64;

// A NaN fails both tests and comes back unchanged.
float Clamp01f(float v) { return v < 0 ? 0.0f : v > 1 ? 1.0f : v; }

// The minimum has no positive counterpart: 2147483648 does not fit, and negating the minimum would
// be undefined in C++.
std::int32_t AbsInt(std::int32_t v) {
    if (v == std::numeric_limits<std::int32_t>::min())
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return v < 0 ? -v : v;
}
std::int64_t AbsLong(std::int64_t v) {
    if (v == std::numeric_limits<std::int64_t>::min())
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return v < 0 ? -v : v;
}

// For reals a NaN on either side is the result, as with .NET's Math.Min. Integers leave that check
// out at compile time.
template <typename T>
T MinOf(T a, T b) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<T>::quiet_NaN();
    }
    return a < b ? a : b;
}
template <typename T>
T MaxOf(T a, T b) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<T>::quiet_NaN();
    }
    return a > b ? a : b;
}

} // namespace

// Registers functions on Single with some Int32 overloads. Literals with a point are Double, so
// with this table alone Abs(-2.5) matches nothing and is answered by the built-in, while Abs(-5)
// finds the Int32 entry and stays Int32.
void ExpressionFunctionTable::AddSingleMath() {
    // These helpers wrap a plain function pointer in a body that unpacks the arguments. They use
    // this only while registering; the stored bodies capture just fn.
    auto f1 = [this](const char* name, float (*fn)(float)) {
        Add(name, {F}, [fn](Args a) { return ExpressionValue(fn(a[0].GetSingle())); });
    };
    auto f2 = [this](const char* name, float (*fn)(float, float)) {
        Add(name, {F, F}, [fn](Args a) { return ExpressionValue(fn(a[0].GetSingle(), a[1].GetSingle())); });
    };
    auto toInt = [this](const char* name, double (*fn)(double)) {
        // fn has already produced a whole number, so TruncateToInt has no fraction left to drop.
        Add(name, {F}, [fn](Args a) { return ExpressionValue(TruncateToInt(fn(a[0].GetSingle()))); });
    };
    // Each single-precision function computes in double and narrows, as the engine's did.
    f1("Abs", [](float x) { return std::fabs(x); });
    Add("Abs", {I}, [](Args a) { return ExpressionValue(AbsInt(a[0].GetInt32())); });
    // Zero counts as positive here and gives 1, whereas the built-in Sign and those of
    // AddDoubleMath give 0.
    f1("Sign", [](float x) { return x >= 0 ? 1.0f : -1.0f; });
    f1("Ceil", [](float x) { return static_cast<float>(std::ceil(static_cast<double>(x))); });
    toInt("CeilToInt", [](double x) { return std::ceil(x); });
    f1("Floor", [](float x) { return static_cast<float>(std::floor(static_cast<double>(x))); });
    toInt("FloorToInt", [](double x) { return std::floor(x); });
    // Halves go to the even neighbour: 0.5 gives 0 and 1.5 gives 2.
    f1("Round", [](float x) { return static_cast<float>(std::nearbyint(static_cast<double>(x))); });
    toInt("RoundToInt", [](double x) { return std::nearbyint(x); });
    Add("Clamp", {F, F, F}, [](Args a) {
        const float v = a[0].GetSingle(), lo = a[1].GetSingle(), hi = a[2].GetSingle();
        // The lower bound is tested first, so if lo lies above hi, a value below lo gives lo.
        return ExpressionValue(v < lo ? lo : v > hi ? hi : v);
    });
    Add("Clamp", {I, I, I}, [](Args a) {
        const std::int32_t v = a[0].GetInt32(), lo = a[1].GetInt32(), hi = a[2].GetInt32();
        return ExpressionValue(v < lo ? lo : v > hi ? hi : v);
    });
    f1("Clamp01", Clamp01f);
    Add("Lerp", {F, F, F}, [](Args a) {
        const float x = a[0].GetSingle(), y = a[1].GetSingle();
        // The weight is held to the range 0 to 1: between 10 and 20, a weight of 1.5 gives 20 here
        // and 25 in LerpUnclamped.
        return ExpressionValue(x + (y - x) * Clamp01f(a[2].GetSingle()));
    });
    Add("LerpUnclamped", {F, F, F}, [](Args a) {
        const float x = a[0].GetSingle(), y = a[1].GetSingle();
        return ExpressionValue(x + (y - x) * a[2].GetSingle());
    });
    Add("InverseLerp", {F, F, F}, [](Args a) {
        const float x = a[0].GetSingle(), y = a[1].GetSingle(), v = a[2].GetSingle();
        // Undoes Lerp: 15 between 10 and 20 gives 0.5. Equal ends give 0 instead of a division by
        // zero.
        return ExpressionValue(x != y ? Clamp01f((v - x) / (y - x)) : 0.0f);
    });
    f1("Sin", [](float x) { return static_cast<float>(std::sin(static_cast<double>(x))); });
    f1("Cos", [](float x) { return static_cast<float>(std::cos(static_cast<double>(x))); });
    f1("Tan", [](float x) { return static_cast<float>(std::tan(static_cast<double>(x))); });
    f1("Asin", [](float x) { return static_cast<float>(std::asin(static_cast<double>(x))); });
    f1("Acos", [](float x) { return static_cast<float>(std::acos(static_cast<double>(x))); });
    f1("Atan", [](float x) { return static_cast<float>(std::atan(static_cast<double>(x))); });
    f2("Atan2", [](float y, float x) { return static_cast<float>(std::atan2(static_cast<double>(y), x)); });
    f1("Sqrt", [](float x) { return static_cast<float>(std::sqrt(static_cast<double>(x))); });
    f2("Pow", [](float x, float y) { return static_cast<float>(std::pow(static_cast<double>(x), y)); });
    f1("Exp", [](float x) { return static_cast<float>(std::exp(static_cast<double>(x))); });
    f1("Log", [](float x) { return static_cast<float>(std::log(static_cast<double>(x))); });
    // The arguments widen to double for LogBase, so its special cases hold here too.
    f2("Log", [](float x, float b) { return static_cast<float>(LogBase(x, b)); });
    f1("Log10", [](float x) { return static_cast<float>(std::log10(static_cast<double>(x))); });
    // Each pass registers four overloads under one name. The bodies capture isMin by value because
    // the variable ends with its iteration.
    for (const bool isMin : {true, false}) {
        const char* name = isMin ? "Min" : "Max";
        Add(name, {F, F}, [isMin](Args a) {
            const float x = a[0].GetSingle(), y = a[1].GetSingle();
            // The engine's two-argument form answers by a plain comparison (no NaN rule).
            return ExpressionValue(isMin ? (x < y ? x : y) : (x > y ? x : y));
        });
        // Registered after the two-argument form, which therefore answers calls with exactly two.
        // A call without arguments fits this list before the Int32 one and gives 0 as a Single.
        AddParams(name, F, [isMin](Args a) {
            if (a.empty()) return ExpressionValue(0.0f);
            float r = a[0].GetSingle();
            // A comparison with a NaN fails and keeps r: a NaN in first place stays the result,
            // while later ones are passed over.
            for (const auto& v : a.subspan(1)) r = isMin ? std::min(r, v.GetSingle()) : std::max(r, v.GetSingle());
            return ExpressionValue(r);
        });
        // Mixed kinds such as Max(1, 2.5) match neither this nor the Single forms and fall to the
        // built-in, which answers in Double.
        Add(name, {I, I}, [isMin](Args a) {
            const std::int32_t x = a[0].GetInt32(), y = a[1].GetInt32();
            return ExpressionValue(isMin ? std::min(x, y) : std::max(x, y));
        });
        AddParams(name, I, [isMin](Args a) {
            if (a.empty()) return ExpressionValue(std::int32_t{0});
            std::int32_t r = a[0].GetInt32();
            for (const auto& v : a.subspan(1)) r = isMin ? std::min(r, v.GetInt32()) : std::max(r, v.GetInt32());
            return ExpressionValue(r);
        });
    }
}

// Registers functions on Double, with Int32 and Int64 overloads that keep the argument's kind for
// Abs, Min and Max. It can share a table with AddSingleMath: differing kinds keep the entries
// apart, and for a signature both add, such as Abs on Int32, the one registered first answers.
void ExpressionFunctionTable::AddDoubleMath() {
    auto d1 = [this](const char* name, double (*fn)(double)) {
        Add(name, {D}, [fn](Args a) { return ExpressionValue(fn(a[0].GetDouble())); });
    };
    auto d2 = [this](const char* name, double (*fn)(double, double)) {
        Add(name, {D, D}, [fn](Args a) { return ExpressionValue(fn(a[0].GetDouble(), a[1].GetDouble())); });
    };
    d1("Abs", [](double x) { return std::fabs(x); });
    Add("Abs", {I}, [](Args a) { return ExpressionValue(AbsInt(a[0].GetInt32())); });
    Add("Abs", {L}, [](Args a) { return ExpressionValue(AbsLong(a[0].GetInt64())); });
    // Sign answers in Int32 for all three argument kinds.
    Add("Sign", {D}, [](Args a) {
        const double x = a[0].GetDouble();
        if (std::isnan(x)) throw ArithmeticException("Function does not accept floating point Not-a-Number values.");
        return ExpressionValue(static_cast<std::int32_t>(x > 0 ? 1 : x < 0 ? -1 : 0));
    });
    Add("Sign", {I}, [](Args a) {
        const std::int32_t x = a[0].GetInt32();
        return ExpressionValue(static_cast<std::int32_t>(x > 0 ? 1 : x < 0 ? -1 : 0));
    });
    Add("Sign", {L}, [](Args a) {
        const std::int64_t x = a[0].GetInt64();
        return ExpressionValue(static_cast<std::int32_t>(x > 0 ? 1 : x < 0 ? -1 : 0));
    });
    d1("Ceiling", [](double x) { return std::ceil(x); });
    d1("Floor", [](double x) { return std::floor(x); });
    // Rounds to a whole number with halves going to even, so 2.5 gives 2. The form with digits
    // wants exactly a Double and an Int32.
    d1("Round", [](double x) { return std::nearbyint(x); });
    Add("Round", {D, I}, [](Args a) { return ExpressionValue(pf::Round(a[0].GetDouble(), a[1].GetInt32())); });
    d1("Truncate", [](double x) { return std::trunc(x); });
    d1("Sqrt", [](double x) { return std::sqrt(x); });
    d2("Pow", [](double x, double y) { return std::pow(x, y); });
    d1("Exp", [](double x) { return std::exp(x); });
    d1("Log", [](double x) { return std::log(x); });
    // The value comes first and the base second: Log(8, 2) is 3.
    d2("Log", LogBase);
    d1("Log10", [](double x) { return std::log10(x); });
    d1("Sin", [](double x) { return std::sin(x); });
    d1("Cos", [](double x) { return std::cos(x); });
    d1("Tan", [](double x) { return std::tan(x); });
    d1("Asin", [](double x) { return std::asin(x); });
    d1("Acos", [](double x) { return std::acos(x); });
    d1("Atan", [](double x) { return std::atan(x); });
    d2("Atan2", [](double y, double x) { return std::atan2(y, x); });
    d1("Sinh", [](double x) { return std::sinh(x); });
    d1("Cosh", [](double x) { return std::cosh(x); });
    d1("Tanh", [](double x) { return std::tanh(x); });
    d2("IEEERemainder", [](double x, double y) { return std::remainder(x, y); });
    // Unlike the two-argument Single form, a NaN on either side is the result here.
    d2("Min", MinOf<double>);
    Add("Min", {I, I}, [](Args a) { return ExpressionValue(MinOf(a[0].GetInt32(), a[1].GetInt32())); });
    Add("Min", {L, L}, [](Args a) { return ExpressionValue(MinOf(a[0].GetInt64(), a[1].GetInt64())); });
    d2("Max", MaxOf<double>);
    Add("Max", {I, I}, [](Args a) { return ExpressionValue(MaxOf(a[0].GetInt32(), a[1].GetInt32())); });
    Add("Max", {L, L}, [](Args a) { return ExpressionValue(MaxOf(a[0].GetInt64(), a[1].GetInt64())); });
}

} // namespace pf
