/*
 * Parses absolute http, https, ws and wss URIs into normalised parts and puts them back together
 * as text. The constructor cuts the text from left to right into scheme, authority and the rest,
 * then takes the fragment, query and path from the rest. Any fault throws UriFormatException with
 * the untrimmed input, so a constructed Uri always has a supported scheme, a host, a port and a
 * path that starts with a slash.
 */
#include "platform/lib/Uri.h"

#include <arpa/inet.h>
#include <vector>

#include "platform/lib/Ascii.h"
#include "platform/lib/UrlEncoding.h"

namespace pf {
namespace {

[[noreturn]] void Fail(const std::string& why, std::string_view text) {
    throw UriFormatException("Invalid URI: " + why + " (\"" + std::string(text) + "\")");
}

bool IsSubDelim(char c) {
    switch (c) {
    case '!': case '$': case '&': case '\'': case '(': case ')': case '*': case '+': case ',': case ';': case '=':
        return true;
    default:
        return false;
    }
}

// Characters outside the URI set become %XX; a "%" that starts a valid escape stays.
std::string EncodeComponent(std::string_view s, bool allowQueryChars) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool keep = IsUrlUnreserved(c) || IsSubDelim(c) || c == ':' || c == '@' || c == '/' ||
                          (allowQueryChars && c == '?') ||
                          (c == '%' && i + 2 < s.size() && ascii::IsHexDigit(s[i + 1]) && ascii::IsHexDigit(s[i + 2]));
        if (keep) {
            out += c;
        } else {
            const auto b = static_cast<unsigned char>(c);
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
    return out;
}

// RFC 3986 section 5.2.4, on a path that starts with "/".
std::string RemoveDotSegments(std::string_view path) {
    std::vector<std::string_view> kept;
    size_t pos = 1;
    bool trailingSlash = false;
    // The bound includes path.size() so that a path ending in a slash yields a final empty
    // segment, which keeps that slash: "/a/" stays "/a/".
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string_view::npos) next = path.size();
        std::string_view seg = path.substr(pos, next - pos);
        const bool last = next == path.size();
        if (seg == ".") {
            // A dot segment at the very end names a directory, so "/a/b/.." becomes "/a/" and not
            // "/a".
            trailingSlash = last;
        } else if (seg == "..") {
            if (!kept.empty()) kept.pop_back();
            trailingSlash = last;
        } else {
            kept.push_back(seg);
            trailingSlash = false;
        }
        pos = next + 1;
    }
    std::string out;
    for (auto seg : kept) {
        out += '/';
        out += seg;
    }
    if (trailingSlash || out.empty()) out += '/';
    return out;
}

// An empty host passes this test, so the caller checks for that separately.
bool ValidRegName(std::string_view host) {
    for (char c : host) {
        if (static_cast<unsigned char>(c) >= 0x80) continue; // internationalised names pass through
        if (!IsUrlUnreserved(c)) return false;
    }
    return true;
}

} // namespace

// Also decides which schemes are supported: the constructor rejects those that give -1. The
// comparison is case-sensitive, so the scheme must already be in lower case.
int Uri::DefaultPort(std::string_view scheme) {
    if (scheme == "http" || scheme == "ws") return 80;
    if (scheme == "https" || scheme == "wss") return 443;
    return -1;
}

Uri::Uri(std::string_view text) {
    const std::string_view original = text;
    text = ascii::Trim(text);
    if (text.empty()) Fail("the URI is empty", original);

    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !ascii::IsLetter(text[0]))
        Fail("the format of the URI could not be determined", original);
    for (size_t i = 0; i < colon; ++i) {
        const char c = text[i];
        if (!ascii::IsLetter(c) && !ascii::IsDigit(c) && c != '+' && c != '-' && c != '.')
            Fail("the format of the URI could not be determined", original);
        scheme_ += ascii::ToLower(c);
    }
    if (DefaultPort(scheme_) < 0) Fail("the scheme \"" + scheme_ + "\" is not supported", original);
    // This check also guarantees that colon + 3 is within the text for the substr below.
    if (text.substr(colon + 1, 2) != "//") Fail("the format of the URI could not be determined", original);

    std::string_view rest = text.substr(colon + 3);
    const size_t authEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authEnd);
    rest = authEnd == std::string_view::npos ? std::string_view{} : rest.substr(authEnd);

    // Besides spaces and control characters this rules out an embedded NUL, which would cut short
    // the C string given to inet_pton.
    for (char c : authority)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) Fail("the hostname could not be parsed", original);

    // The last "@" is the divider, so an earlier one stays in the user info.
    const size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
        userInfo_ = std::string(authority.substr(0, at));
        authority.remove_prefix(at + 1);
    }

    std::string_view portText;
    bool hasPort = false;
    // An IPv6 literal contains colons, so its brackets are matched before a port is looked for.
    // The host keeps the brackets, which dnsHost() strips.
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) Fail("the hostname could not be parsed", original);
        const std::string inner(authority.substr(1, close - 1));
        in6_addr addr{};
        if (inet_pton(AF_INET6, inner.c_str(), &addr) != 1) Fail("the hostname could not be parsed", original);
        host_ = std::string(authority.substr(0, close + 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') Fail("the hostname could not be parsed", original);
            hasPort = true;
            portText = after.substr(1);
        }
    } else {
        // The first colon starts the port, so a second one ends up in the port text and is
        // rejected there.
        const size_t portColon = authority.find(':');
        host_ = std::string(authority.substr(0, portColon));
        if (portColon != std::string_view::npos) {
            hasPort = true;
            portText = authority.substr(portColon + 1);
        }
        if (host_.empty() || !ValidRegName(host_)) Fail("the hostname could not be parsed", original);
    }

    port_ = DefaultPort(scheme_);
    if (hasPort && !portText.empty()) {
        // Five digits cannot overflow int, so the range check can wait until after the loop.
        if (portText.size() > 5) Fail("invalid port specified", original);
        int value = 0;
        for (char c : portText) {
            if (!ascii::IsDigit(c)) Fail("invalid port specified", original);
            value = value * 10 + (c - '0');
        }
        if (value > 65535) Fail("invalid port specified", original);
        port_ = value;
    }

    // The fragment is cut off before the query is looked for, because a "?" after "#" belongs to
    // the fragment: "/p#a?b" has no query.
    const size_t hash = rest.find('#');
    if (hash != std::string_view::npos) {
        fragment_ = "#" + EncodeComponent(rest.substr(hash + 1), true);
        rest = rest.substr(0, hash);
    }
    const size_t question = rest.find('?');
    if (question != std::string_view::npos) {
        query_ = "?" + EncodeComponent(rest.substr(question + 1), true);
        rest = rest.substr(0, question);
    }
    // The rest is either empty or starts with a slash here, as RemoveDotSegments requires.
    path_ = rest.empty() ? "/" : RemoveDotSegments(EncodeComponent(rest, false));
}

// Only a format error becomes nullopt; other exceptions, such as a failed allocation, still reach
// the caller.
std::optional<Uri> Uri::TryParse(std::string_view text) {
    try {
        return Uri(text);
    } catch (const UriFormatException&) {
        return std::nullopt;
    }
}

std::string Uri::dnsHost() const {
    if (host_.size() >= 2 && host_.front() == '[') return host_.substr(1, host_.size() - 2);
    return host_;
}

std::string Uri::authority() const {
    if (isDefaultPort()) return host_;
    return host_ + ":" + std::to_string(port_);
}

// The query and fragment already carry their "?" and "#", so the parts are simply joined, and an
// absent one adds nothing.
std::string Uri::absoluteUri() const {
    std::string out = scheme_ + "://";
    if (!userInfo_.empty()) out += userInfo_ + "@";
    out += authority();
    out += path_;
    out += query_;
    out += fragment_;
    return out;
}

} // namespace pf
