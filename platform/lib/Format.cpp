/*
 * Expands composite format texts over a list of type-erased arguments. FormatList walks the text
 * once with a single position, copying literals and passing each item's format to
 * FormatArg::ToString, which picks a formatter by the kind its constructor recorded. Malformed
 * input throws part-way through, and FormatListOrRaw turns that into a returned value. Nothing is
 * kept between calls.
 */
#include "platform/lib/Format.h"

#include "platform/lib/Exceptions.h"
#include "platform/lib/Utf16.h"

namespace pf {
namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr const char* kBadEnumFormat = "Format String can be only \"G\", \"g\", \"X\", \"x\", \"F\", \"f\", \"D\" or \"d\".";
// The runtime stops reading an index or width at this size; a bigger one then
// fails as malformed, which keeps a hostile width from allocating without bound.
constexpr int kLimit = 1000000;

[[noreturn]] void Malformed() { throw FormatException(kBadFormat); }

// Keeps the low width bytes, since a negative enum value is held sign-extended: -1 in a one-byte
// enum is masked to 0xFF and prints "FF". Eight bytes skip the mask because shifting a 64-bit
// value by 64 is undefined.
std::string Hex(std::uint64_t bits, int width) {
    if (width < 8) bits &= (std::uint64_t{1} << (8 * width)) - 1;
    return FormatUnsigned(bits, 8, "X" + std::to_string(width * 2), Culture::Invariant());
}

} // namespace

// Bools, characters and text ignore the item format, so an odd one there raises nothing.
std::string FormatArg::ToString(std::string_view format, const Culture& culture) const {
    switch (kind_) {
    case Kind::None: return {};
    case Kind::Bool: return u_ ? "True" : "False";
    case Kind::Char: {
        std::string out;
        AppendUtf8(out, static_cast<char32_t>(u_));
        return out;
    }
    case Kind::Signed: return FormatSigned(i_, width_, format, culture);
    case Kind::Unsigned: return FormatUnsigned(u_, width_, format, culture);
    case Kind::Single: return FormatSingle(static_cast<float>(d_), format, culture);
    case Kind::Double: return FormatDouble(d_, format, culture);
    case Kind::Text: return std::string(text_);
    case Kind::Object: return call_(object_, format, culture);
    case Kind::Enum: {
        // An empty format counts as 'G'. A longer one such as "D2" becomes NUL, which lands in the
        // default case and throws.
        char f = format.size() == 1 ? format[0] : format.empty() ? 'G' : '\0';
        switch (f) {
        case 'G':
        case 'g':
        case 'F':
        case 'f':
            // An enum without a name table falls through to its digits.
            if (enumName_) return enumName_(u_);
            [[fallthrough]];
        case 'D':
        case 'd': return enumSigned_ ? std::to_string(i_) : std::to_string(u_);
        case 'X':
        case 'x': return Hex(u_, width_);
        default: throw FormatException(kBadEnumFormat);
        }
    }
    }
    return {};
}

std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    const size_t len = format.size();
    size_t pos = 0;
    while (true) {
        // Literal text up to the next item.
        while (pos < len) {
            char ch = format[pos++];
            if (ch == '}') {
                if (pos < len && format[pos] == '}')
                    ++pos;
                else
                    Malformed();
            } else if (ch == '{') {
                if (pos < len && format[pos] == '{') {
                    ++pos;
                } else {
                    // Leaves pos on the brace, so pos == len after this loop means the text is
                    // finished. A lone '{' at the very end still reaches the item parser and fails
                    // there.
                    --pos;
                    break;
                }
            }
            out += ch;
        }
        if (pos == len) break;

        ++pos; // the '{'
        if (pos == len || format[pos] < '0' || format[pos] > '9') Malformed();
        int index = 0;
        char ch;
        do {
            index = index * 10 + (format[pos] - '0');
            if (++pos == len) Malformed();
            ch = format[pos];
        } while (ch >= '0' && ch <= '9' && index < kLimit);
        // Checked before the width is parsed, so "{5,x}" with two arguments reports the index and
        // not the malformed width.
        if (index >= static_cast<int>(args.size())) throw FormatException(kBadIndex);

        while (pos < len && (ch = format[pos]) == ' ') ++pos;
        bool left = false;
        int width = 0;
        if (ch == ',') {
            ++pos;
            while (pos < len && format[pos] == ' ') ++pos;
            if (pos == len) Malformed();
            ch = format[pos];
            if (ch == '-') {
                left = true;
                if (++pos == len) Malformed();
                ch = format[pos];
            }
            if (ch < '0' || ch > '9') Malformed();
            do {
                width = width * 10 + (ch - '0');
                if (++pos == len) Malformed();
                ch = format[pos];
            } while (ch >= '0' && ch <= '9' && width < kLimit);
        }
        while (pos < len && (ch = format[pos]) == ' ') ++pos;

        std::string itemFormat;
        if (ch == ':') {
            ++pos;
            while (true) {
                if (pos == len) Malformed();
                ch = format[pos++];
                if (ch == '{') {
                    if (pos < len && format[pos] == '{')
                        ++pos;
                    else
                        Malformed();
                } else if (ch == '}') {
                    // A doubled brace belongs to the item format, and the first single one ends
                    // the item: "{0:X}}}" gives the format "X}".
                    if (pos < len && format[pos] == '}') {
                        ++pos;
                    } else {
                        --pos;
                        break;
                    }
                }
                itemFormat += ch;
            }
        }
        if (pos == len || format[pos] != '}') Malformed();
        ++pos;

        std::string text = args[index].ToString(itemFormat, culture);
        // Width is a minimum and never cuts: "{0,5}" with "12" gets three spaces in front,
        // "{0,-5}" gets them behind, and a longer text makes pad negative and goes out whole.
        int pad = width - static_cast<int>(Utf16Length(text));
        if (!left && pad > 0) out.append(pad, ' ');
        out += text;
        if (left && pad > 0) out.append(pad, ' ');
    }
    return out;
}

std::string FormatListOrRaw(const Culture& culture, std::string_view format, std::span<const FormatArg> args,
                            std::string* error) {
    try {
        // The result is built in a local, so a failure after some items drops the partial text.
        // Exceptions outside pf::Exception pass through to the caller.
        std::string out = FormatList(culture, format, args);
        if (error) error->clear();
        return out;
    } catch (const Exception& e) {
        if (error) *error = e.what();
        return std::string(format);
    }
}

} // namespace pf
