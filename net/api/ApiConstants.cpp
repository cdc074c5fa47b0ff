/*
 * Holds the static addresses and edition settings of the REST layer and builds request addresses
 * from them. Init fills the state once, taking the location code first because the server root and
 * the mirror choice depend on it; Url and MetaUrl then join a path to the current root.
 * SetServerUrl can replace that root later, and like Init it renews the session header afterwards.
 * The remaining helpers supply log-in addresses, escape path segments and mask secrets for the
 * log.
 */
#include "net/api/ApiConstants.h"

#include "core/log/ZuLogger.h"
#include "net/api/NetStartScene.h"
#include "core/app/Roles.h"
#include "net/api/ApiRequestHandler.h"
#include "platform/engine/Application.h"
#include "platform/lib/Culture.h"
#include "platform/lib/Files.h"
#include "platform/lib/Random.h"
#include "platform/lib/UrlEncoding.h"

// Deployment values; each may be replaced by a compile definition.
#ifndef DW_META_URL
#define DW_META_URL "https://meta-cdn.duskwarden.net/api"
#endif
#ifndef DW_CHINA_REACHABILITY_URL
#define DW_CHINA_REACHABILITY_URL "https://cn-reach.duskwarden.net/"
#endif
#ifndef DW_REACHABILITY_URL
#define DW_REACHABILITY_URL "https://example.com/"
#endif
#ifndef DW_DEBUG_EMAIL
#define DW_DEBUG_EMAIL ""
#endif
#ifndef DW_RANDOM_EMAIL_DOMAIN
#define DW_RANDOM_EMAIL_DOMAIN "@guest.duskwarden.net"
#endif

ServerType ApiConstants::eServerType = ServerType::REAL;
LocationType ApiConstants::locatioType = LocationType::GO;
PublishingType ApiConstants::publishingType = PublishingType::Mobtech;
void* ApiConstants::_androidJavaObject = nullptr;
std::string ApiConstants::AppClientVersion;
std::string ApiConstants::RootHttpsUrl;
// A reference, not a copy: a write through either name changes both. Such a direct write skips
// what SetServerUrl does besides, so isMetaUrl and the session header stay as they were.
std::string& ApiConstants::apiRoot = ApiConstants::RootHttpsUrl;
std::string ApiConstants::MetaHttpsUrl = DW_META_URL;
bool ApiConstants::isSelectedAWS = false;
std::string ApiConstants::locationCode;
std::string ApiConstants::CrashlyticsUrl;
bool ApiConstants::isChinaVPN = false;
std::string ApiConstants::InternetReachabilityChinaURL = DW_CHINA_REACHABILITY_URL;
std::string ApiConstants::InternetReachabilityURL = DW_REACHABILITY_URL;
std::string ApiConstants::pandrelUrl;
bool ApiConstants::isMetaUrl = false;
std::string ApiConstants::WebResourceUrl;
#ifdef NDEBUG
bool ApiConstants::allowDebugEmailFile = false;
#else
bool ApiConstants::allowDebugEmailFile = true;
#endif
bool ApiConstants::initialised = false;

namespace {

std::string JoinRoot(const std::string& root, std::string_view path, std::span<const pf::FormatArg> args) {
    // Without arguments the path bypasses the formatter, so braces in it are kept as they stand.
    std::string formatted = args.empty() ? std::string(path) : pf::FormatList(pf::Culture::EnUS(), path, args);
    std::string_view tail = formatted;
    // Only a doubled slash is removed: root "api/" with path "/users" gives "api/users", and root
    // "api" gives the same. No slash is added when both sides lack one.
    if (!root.empty() && root.back() == '/' && !tail.empty() && tail.front() == '/') tail.remove_prefix(1);
    return root + std::string(tail);
}

} // namespace

void ApiConstants::Init() {
    if (initialised) return;
    // Set before the work starts, so a nested call to Init returns at once.
    initialised = true;
    // These repeat the initialisers so that a run after ResetForTests starts from the same values.
    // WebResourceUrl, isSelectedAWS and allowDebugEmailFile are not reset here.
    eServerType = ServerType::REAL;
    locatioType = LocationType::GO;
    publishingType = PublishingType::Mobtech;
    AppClientVersion = pf::Application::Version();
    MetaHttpsUrl = DW_META_URL;
    InternetReachabilityChinaURL = DW_CHINA_REACHABILITY_URL;
    InternetReachabilityURL = DW_REACHABILITY_URL;
    pandrelUrl.clear();
    isChinaVPN = false;
    isMetaUrl = false;

    auto* start = dw::RoleOf<dw::NetStartScene>();
    // Must come before GetServerURL and IsLocationChina, which use the code. Without a start scene
    // it is empty, which counts as outside China.
    locationCode = start ? start->IpLocationCode() : std::string();
    ZuLogger::DebugHighlight("[ApiConstants.LocationCode] " + locationCode);

    eServerType = ServerType::REAL;
    RootHttpsUrl = ServerTypeExtansion::GetServerURL(eServerType, locationCode);
    CrashlyticsUrl = ServerTypeExtansion::GetCrashServerURL(eServerType);
    // REAL was set just above, so the location decides: "CN" keeps game data on the API root,
    // while any other code, the empty one included, selects the mirror.
    isMetaUrl = eServerType == ServerType::REAL && !IsLocationChina();
    ApiRequestHandler::InitSessionHeader(0, std::nullopt);
}

std::string ApiConstants::Url(std::string_view path, std::span<const pf::FormatArg> args) {
    return JoinRoot(RootHttpsUrl, path, args);
}

std::string ApiConstants::MetaUrl(std::string_view path, std::span<const pf::FormatArg> args) {
    if (!isMetaUrl) return JoinRoot(RootHttpsUrl, path, args);
    ZuLogger::DebugHighlight("[ApiConstants.MetaUrl] " + MetaHttpsUrl);
    return JoinRoot(MetaHttpsUrl, path, args);
}

void ApiConstants::SetServerUrl(const std::string& url) {
    isMetaUrl = false;
    RootHttpsUrl = url;
    ApiRequestHandler::InitSessionHeader(0, std::nullopt);
}

void ApiConstants::SetServerType(ServerType type) {
    if (PfEnumTable(type).IsDefined(type)) eServerType = type;
}

void ApiConstants::setLocationType(LocationType type) {
    ZuLogger::LogError("[SetLocation] " + PfEnumTable(type).ToString(type));
    locatioType = type;
}

std::string ApiConstants::GetServerCode() { return ServerTypeExtansion::GetServerText(eServerType); }

bool ApiConstants::IsLocationChina() { return locationCode == "CN"; }

std::string ApiConstants::GetMatchingLocationCode() { return isChinaVPN ? std::string("RCN") : locationCode; }

std::string ApiConstants::GetWebResourceURL() {
    return WebResourceUrl.empty() ? std::string(DefaultWebResourceUrl) : WebResourceUrl;
}

void ApiConstants::SetWebResourceURL(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // For example "a/b/version.txt" stores "a/b", and "a/b/" also stores "a/b". Text without a
    // slash is kept whole.
    WebResourceUrl = slash == std::string::npos ? path : path.substr(0, slash);
}

std::string ApiConstants::connectEmail() {
    if (allowDebugEmailFile) {
        const std::string file = pf::Application::DataPath() + "/" + std::string(DebugEmailFile);
        if (pf::Files::Exists(file)) return pf::Files::ReadAllText(file);
    }
    return DW_DEBUG_EMAIL;
}

std::string ApiConstants::CreateRandomEmail(int length) {
    // Also protects the cast below, where a negative length would become a huge size for reserve.
    if (length < 1) return {};
    std::string out;
    out.reserve(static_cast<std::size_t>(length) + std::string_view(DW_RANDOM_EMAIL_DOMAIN).size());
    for (int i = 0; i < length; ++i)
        out += pool[static_cast<std::size_t>(pf::EngineRandom::Range(0, static_cast<int>(pool.size())))];
    out += DW_RANDOM_EMAIL_DOMAIN;
    return out;
}

std::string ApiConstants::PathSegment(std::string_view text) {
    // For ".." no other character is found, so the result is "%2E%2E"; "a.b" goes to the normal
    // escaper. The empty text needs its own test because the search reports npos for it too.
    if (!text.empty() && text.find_first_not_of('.') == std::string_view::npos) {
        std::string dots;
        for (std::size_t i = 0; i < text.size(); ++i) dots += "%2E";
        return dots;
    }
    return pf::EscapePathSegment(text);
}

std::string ApiConstants::LoggableUrl(std::string_view url) {
    // A path prefix and how many segments after it are shown before the
    // secret: the room key (which lets anyone in) and the password of
    // "/ingame/join/{mode}/{key}" and "/ingame/joinOpen/{mode}/{key}/{password}",
    // the room key of a team prepare room, "/ingame/matchingInfo/{key}",
    // and the transfer codes of "/transferAccount/enter/{userNum}/{code}"
    // and "/users/{userNum}/receiveValidationCode/{code}".
    struct Secret {
        std::string_view prefix;
        int shown;
    };
    // The closing slash of each prefix matters: it keeps "/ingame/join/" from matching a joinOpen
    // address. The first matching row decides, and later rows are not tried.
    static constexpr Secret secrets[] = {
        {"/ingame/join/", 1},           {"/ingame/joinOpen/", 1},         {"/ingame/matchingInfo/", 0},
        {"/transferAccount/enter/", 1}, {"/receiveValidationCode/", 0}};
    for (const Secret& secret : secrets) {
        const std::size_t at = url.find(secret.prefix);
        if (at == std::string_view::npos) continue;
        // After the shown segments the secret is the rest of the address,
        // since every segment is escaped and holds no "/". An address cut
        // short is hidden from the prefix on.
        const std::size_t prefix = at + secret.prefix.size();
        std::size_t cut = prefix;
        for (int segment = 0; segment < secret.shown; ++segment) {
            cut = url.find('/', cut);
            if (cut == std::string_view::npos) return std::string(url.substr(0, prefix)) + "***";
            ++cut;
        }
        return std::string(url.substr(0, cut)) + "***";
    }
    return std::string(url);
}
