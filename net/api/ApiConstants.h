#pragma once
// The REST server's root and its neighbours (the game-data mirror, the web
// resource root, the crash-report server), the server type, location and
// publishing edition they follow, and the address builders every endpoint
// calls.
//
// Decided:
// - Url drops the path's first character only when it is "/" and the root
//   ends with "/": every server path begins with "/", and a path without one
//   keeps all its characters instead of losing its first letter.
// - The values are set up by Init(), called once by the start-up
//   registration, not by a static initialiser: the location code comes from
//   the IP locator (a network hook filled by the start-up), and the session
//   header it builds needs the HTTP factory. Before Init the root is empty
//   and game-data paths use it, as after SetServerUrl.
// - The REST root, the web resource root and the hosts behind them are
//   settings or build settings (net/api/ServerType.cpp); GetWebResourceURL
//   falls back to the built-in default when none is set.
// - connectEmail: the file "ResourcesExternal/DebugEmail.dat" picks the login
//   identity of the e-mail log-ins, so it is read only while
//   allowDebugEmailFile is on (debug builds; off in release builds, where a
//   file dropped on the device must not choose whose account signs in). The
//   built-in account address is a build setting, empty by default: one
//   account shipped in every copy would let every e-mail login share it.
#include <span>
#include <string>
#include <string_view>

#include "net/api/ServerType.h"
#include "platform/lib/Format.h"

class ApiConstants {
public:
    ApiConstants() = delete;

    static constexpr std::string_view SessionHeaderName = "X-Yv-Session";
    static constexpr int ResultCodeSuccess = 200;
    // 62 characters as the random addresses use them ("T" where "J" would
    // stand, "h" where "d" would).
    static constexpr std::string_view pool = "ABCDEFGHTIKLMNOPQRSTUVWXYZabchefghijklmnopqrstuvwxyz0123456789";
    static constexpr std::string_view DefaultWebResourceUrl = "https://resource.duskwarden.net/";
    static constexpr std::string_view DebugEmailFile = "ResourcesExternal/DebugEmail.dat";

    static ServerType eServerType;
    static LocationType locatioType;
    static PublishingType publishingType;
    // The platform's current activity object, set by the start scene.
    static void* _androidJavaObject;
    // The application's version as the platform reports it.
    static std::string AppClientVersion;
    // The API root, e.g. "https://host:10443/api" or "http://127.0.0.1:8080/api/".
    static std::string RootHttpsUrl;
    // The same string under the name the start-up and tests set it by.
    static std::string& apiRoot;
    // The game-data mirror's root (https, path "/api").
    static std::string MetaHttpsUrl;
    static bool isSelectedAWS;
    // The device's two-letter country code from the IP locator.
    static std::string locationCode;
    static std::string CrashlyticsUrl;
    // Makes matching use "RCN"; nothing sets it.
    static bool isChinaVPN;
    // A page reachable from China, for the battle client's reachability test.
    static std::string InternetReachabilityChinaURL;
    // A small public page outside the game's servers, for the same test
    // everywhere else.
    static std::string InternetReachabilityURL;
    // The base address of the publisher build's customer-service page; the
    // game manager appends "&roleId=", "&nickName=" and "&gameVersion=".
    // Empty unless the build configures it.
    static std::string pandrelUrl;
    // Game-data paths go to the mirror; set by Init, cleared by SetServerUrl.
    static bool isMetaUrl;
    // The web resource root of the version step; empty: the default.
    static std::string WebResourceUrl;
    // Whether connectEmail may read DebugEmailFile (see Decided).
    static bool allowDebugEmailFile;

    // Server type REAL, the location code from the IP locator (logged as
    // "[ApiConstants.LocationCode] <code>"), the root and crash address of
    // REAL for it, the mirror for game data outside China, then the session
    // header without a session. Runs once a run, as a class's initialisation
    // would: a later call keeps the server chosen since.
    static void Init();
    // Lets the next Init run again (tests).
    static void ResetForTests() { initialised = false; }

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
    // Url for game-data paths: under MetaHttpsUrl while isMetaUrl is on
    // (logged as "[ApiConstants.MetaUrl] <root>"), else under the API root.
    static std::string MetaUrl(std::string_view path, std::span<const pf::FormatArg> args = {});
    template <class A0, class... A>
    static std::string MetaUrl(std::string_view path, const A0& first, const A&... rest) {
        const pf::FormatArg list[] = {pf::FormatArg(first), pf::FormatArg(rest)...};
        return MetaUrl(path, std::span<const pf::FormatArg>(list));
    }

    // A new API root: game data follows it from now on, and the session
    // header is bound to its host.
    static void SetServerUrl(const std::string& url);
    // Stores a defined server type; an undefined number is ignored. The root
    // is not recomputed.
    static void SetServerType(ServerType type);
    static ServerType GetServerType() { return eServerType; }
    static PublishingType GetPublishingType() { return publishingType; }
    static LocationType getLocationType() { return locatioType; }
    // Logs "[SetLocation] <name>" (error level), then stores the type.
    static void setLocationType(LocationType type);
    // The server type's name, shown in the start screen's version label.
    static std::string GetServerCode();
    // The location code is exactly "CN".
    static bool IsLocationChina();
    // "RCN" while isChinaVPN is on, else the location code.
    static std::string GetMatchingLocationCode();

    static std::string GetWebResourceURL();
    // Stores the address without everything from its last "/" on.
    static void SetWebResourceURL(const std::string& path);

    static void setJavaObject(void* activity) { _androidJavaObject = activity; }
    static void* getJavaObject() { return _androidJavaObject; }
    static void setPandrelUrl(std::string url) { pandrelUrl = std::move(url); }
    static const std::string& getPandrelUrl() { return pandrelUrl; }
    static void SetForceServerConnect() {}

    // The e-mail address the e-mail and Ombrel log-ins sign in with (see
    // Decided): the debug file's text when allowed and present, else the
    // built-in address.
    static std::string connectEmail();
    // length characters drawn uniformly from pool, then a fixed domain;
    // empty when length < 1.
    static std::string CreateRandomEmail(int length);

    // Text from the user or the server (room keys, the room password, group
    // names, product ids) as one path segment: percent-encoded so that no
    // character of it can end the segment or start a query, and a segment of
    // only dots ("." or "..") with its dots encoded too, because address
    // parsers (libcurl's among them) remove such segments and would send the
    // request to another path.
    static std::string PathSegment(std::string_view text);
    // The address as the request log may show it: the secrets the server's
    // wire format carries in the path become "***", the room key and the
    // password of "/ingame/join/{0}/{1}" and "/ingame/joinOpen/{0}/{1}/{2}"
    // and the transfer codes of "/transferAccount/enter/{0}/{1}" and
    // "/users/{0}/receiveValidationCode/{1}"; every other
    // address is unchanged.
    static std::string LoggableUrl(std::string_view url);

private:
    static bool initialised;
};
