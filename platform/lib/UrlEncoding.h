#pragma once
// Percent-encoding of text for addresses and form bodies, and the form object.
//
// Everything but the unreserved set (A-Z a-z 0-9 - . _ ~) is written as %XX of its
// UTF-8 bytes, with upper-case hex. A space is "+" or "%20" by the caller's choice:
// "+" is the engine's URL escaping (query values, links, form fields), "%20" is right
// for a path segment, where "+" would be taken literally.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/lib/Ascii.h"

namespace pf {

// RFC 3986's unreserved set, which is never escaped.
constexpr bool IsUrlUnreserved(char c) {
    return ascii::IsLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

enum class SpaceEncoding { Plus, Percent20 };

std::string UrlEscape(std::string_view text, SpaceEncoding space = SpaceEncoding::Plus);

// One path segment: "/", "?" and "#" are escaped so the text cannot change the path
// or start a query; a space is "%20".
std::string EscapePathSegment(std::string_view text);

// A query or form value (or key); the space as the caller asks, "+" by default.
std::string EscapeQueryValue(std::string_view text, SpaceEncoding space = SpaceEncoding::Plus);

// %XX becomes its byte; "+" becomes a space unless plusIsSpace is false (path text).
// A "%" not followed by two hex digits stays as it is. Bytes that do not form UTF-8
// come out as U+FFFD, as the runtime's UTF-8 decoding gives them.
std::string UrlUnescape(std::string_view text, bool plusIsSpace = true);

// The engine's form object: fields in the order added, sent as
// application/x-www-form-urlencoded.
class WwwForm {
public:
    void AddField(std::string name, std::string value);
    void AddField(std::string name, long long value);

    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    bool empty() const { return fields_.empty(); }
    // "name=value&..." with both escaped and spaces as "+".
    std::string data() const;
    std::string contentType() const { return "application/x-www-form-urlencoded"; }

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

} // namespace pf
