#pragma once
// Build-time constants and settings of the server API, and the address
// builder of the REST paths.
//
// Decided:
// - Url drops the path's first character only when it is "/" and the root
//   ends with "/": every server path begins with "/", and a path without one
//   keeps all its characters instead of losing its first letter.
// - The REST root and the web resource root are settings (empty until the
//   start-up configures them); GetWebResourceURL falls back to the built-in
//   default when none is set.
#include <span>
#include <string>
#include <string_view>

#include "platform/lib/EnumTable.h"
#include "platform/lib/Format.h"

PF_ENUM(LocationType, int, (GO, 0), (CN, 1), (SG, 2), (OH, 3));

class ApiConstants {
public:
    ApiConstants() = delete;
    static LocationType locatioType;
    // The base address of the publisher build's customer-service page; the
    // game manager appends "&roleId=", "&nickName=" and "&gameVersion=".
    // Empty unless the build configures it.
    static std::string pandrelUrl;
    // The application's client version.
    static std::string AppClientVersion;
    // The REST server's root address of the chosen server ("http://host:port/").
    static std::string apiRoot;
    // The configured root of the web resource server; empty: the default.
    static std::string webResourceUrl;
    static constexpr std::string_view DefaultWebResourceUrl = "https://resource.duskwarden.net/";

    // The API root followed by the path, its placeholders {0}, {1}, ...
    // formatted with the arguments when there are any (integers in decimal,
    // enumeration values by name). A path whose placeholders the arguments do
    // not fill is the formatter's pf::FormatException.
    static std::string Url(std::string_view path, std::span<const pf::FormatArg> args = {});
    template <class A0, class... A>
    static std::string Url(std::string_view path, const A0& first, const A&... rest) {
        const pf::FormatArg list[] = {pf::FormatArg(first), pf::FormatArg(rest)...};
        return Url(path, std::span<const pf::FormatArg>(list));
    }
    static std::string GetWebResourceURL();

    // Text from the user or the server (room keys, the room password, group
    // names, product ids) as one path segment: percent-encoded so that no
    // character of it can end the segment or start a query, and a segment of
    // only dots ("." or "..") with its dots encoded too, because address
    // parsers (libcurl's among them) remove such segments and would send the
    // request to another path.
    static std::string PathSegment(std::string_view text);
    // The address as the request log may show it: the room password of
    // "/ingame/joinOpen/{0}/{1}/{2}" (the server's wire format carries it in
    // the path) becomes "***"; every other address is unchanged.
    static std::string LoggableUrl(std::string_view url);
};
