#pragma once
// Composite formatting as .NET's String.Format:
//
//   pf::Format("{0} of {1,5} {2:00000} {{x}}", name, count, code);
//
// Items are "{index[,width][:format]}": indices may repeat and come in any
// order, a negative width aligns left, width counts UTF-16 units (as .NET's
// String.Length does), "{{" and "}}" are literal braces.
// A malformed format or a missing argument throws pf::FormatException with the
// runtime's message; FormatOrRaw is the game's checked wrapper that gives the
// format text back unchanged instead.
//
// Decided: nothing follows the device culture by default. Format without a
// culture uses en-US ("N0" -> "1,234", "F1" -> "0.5", "P0" -> "15 %"); code
// that shows numbers the device way passes Culture::Current() first.
//
// Arguments: integers of every width, float (formatted as a float: 7 digits),
// double, bool ("True"/"False"), char, strings, nullptr (""), enums (the name
// when the enum has a PfEnumTable found by argument-dependent lookup, else the
// digits), and any type with `std::string ToString(std::string_view, const
// pf::Culture&) const` (DateTime, TimeSpan, Decimal) or `std::string ToString()
// const`. A FormatArg only views its value: build it in the call, never keep it.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/lib/Culture.h"
#include "platform/lib/NumberFormat.h"

namespace pf {

namespace format_detail {
template <typename E>
concept HasEnumName = std::is_enum_v<E> && requires(E e) {
    { PfEnumTable(e).ToString(e) } -> std::convertible_to<std::string>;
};
template <typename T>
concept HasFormatToString = requires(const T& v, std::string_view f, const Culture& c) {
    { v.ToString(f, c) } -> std::convertible_to<std::string>;
};
template <typename T>
concept HasPlainToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};
} // namespace format_detail

class FormatArg {
public:
    FormatArg() noexcept : kind_(Kind::None) {}
    FormatArg(std::nullptr_t) noexcept : kind_(Kind::None) {}
    FormatArg(bool v) noexcept : kind_(Kind::Bool) { u_ = v ? 1 : 0; }
    FormatArg(char v) noexcept : kind_(Kind::Char) { u_ = static_cast<unsigned char>(v); }
    FormatArg(char16_t v) noexcept : kind_(Kind::Char) { u_ = v; }
    FormatArg(char32_t v) noexcept : kind_(Kind::Char) { u_ = v; }
    template <FormattableInteger T>
    FormatArg(T v) noexcept : width_(static_cast<unsigned char>(sizeof(T))) {
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            i_ = v;
        } else {
            kind_ = Kind::Unsigned;
            u_ = v;
        }
    }
    FormatArg(float v) noexcept : kind_(Kind::Single) { d_ = v; }
    FormatArg(double v) noexcept : kind_(Kind::Double) { d_ = v; }
    FormatArg(const char* s) noexcept : kind_(s ? Kind::Text : Kind::None), text_(s ? s : "") {}
    FormatArg(std::string_view s) noexcept : kind_(Kind::Text), text_(s) {}
    FormatArg(const std::string& s) noexcept : kind_(Kind::Text), text_(s) {}
    template <typename E>
        requires std::is_enum_v<E>
    FormatArg(E e) noexcept : kind_(Kind::Enum), width_(static_cast<unsigned char>(sizeof(E))) {
        using U = std::underlying_type_t<E>;
        if constexpr (std::is_signed_v<U>)
            i_ = static_cast<std::int64_t>(static_cast<U>(e));
        else
            u_ = static_cast<std::uint64_t>(static_cast<U>(e));
        enumSigned_ = std::is_signed_v<U>;
        if constexpr (format_detail::HasEnumName<E>) {
            enumName_ = [](std::uint64_t bits) -> std::string {
                E value = static_cast<E>(static_cast<U>(bits));
                return PfEnumTable(value).ToString(value);
            };
        }
    }
    template <typename T>
        requires(!std::is_enum_v<T> && !std::is_arithmetic_v<T> && format_detail::HasFormatToString<T>)
    FormatArg(const T& v) noexcept : kind_(Kind::Object), object_(&v) {
        call_ = [](const void* p, std::string_view f, const Culture& c) -> std::string {
            return static_cast<const T*>(p)->ToString(f, c);
        };
    }
    template <typename T>
        requires(!std::is_enum_v<T> && !std::is_arithmetic_v<T> && !format_detail::HasFormatToString<T> &&
                 format_detail::HasPlainToString<T>)
    FormatArg(const T& v) noexcept : kind_(Kind::Object), object_(&v) {
        call_ = [](const void* p, std::string_view, const Culture&) -> std::string {
            return static_cast<const T*>(p)->ToString();
        };
    }
    // A pointer would otherwise turn into a bool and print "True".
    template <typename T>
        requires(!std::same_as<std::remove_cv_t<T>, char>)
    FormatArg(T*) = delete;

    // The item text for a format ("" when none was given).
    std::string ToString(std::string_view format, const Culture& culture) const;

private:
    enum class Kind : unsigned char { None, Bool, Char, Signed, Unsigned, Single, Double, Text, Enum, Object };
    Kind kind_;
    unsigned char width_ = 0;
    bool enumSigned_ = false;
    union {
        std::int64_t i_;
        std::uint64_t u_ = 0;
        double d_;
    };
    std::string_view text_;
    const void* object_ = nullptr;
    std::string (*call_)(const void*, std::string_view, const Culture&) = nullptr;
    std::string (*enumName_)(std::uint64_t) = nullptr;
};

// The composite formatter over a list of arguments; throws pf::FormatException.
std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(culture, format, list);
}

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return Format(Culture::EnUS(), format, args...);
}

// Like Format, but a format that fails (malformed, missing argument, a bad
// item format) gives the format text back unchanged; `error`, when given,
// receives the failure's message ("" on success).
std::string FormatListOrRaw(const Culture& culture, std::string_view format, std::span<const FormatArg> args,
                            std::string* error = nullptr);

template <typename... Args>
std::string FormatOrRaw(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatListOrRaw(Culture::EnUS(), format, list);
}

// One value with a format, as value.ToString(format, culture).
template <typename T>
std::string FormatValue(const T& value, std::string_view format = {}, const Culture& culture = Culture::EnUS()) {
    return FormatArg(value).ToString(format, culture);
}

} // namespace pf
