/*
 * Turns a geolocation reply into a location code plus the ip and isp fields, with ZuUserConfig as
 * the store between runs. GetLocationCode tries the saved code first, then AskService, then the
 * device language; only a parsed reply goes on to SetAddtionalInfo and SaveLocation. The settings
 * are shared by all requests through p_settings, whereas ip, isp and lifetime belong to the
 * component. The static diagnostics at the end go through the same AskService but save nothing.
 */
#include "startup/OvikIpLocator.h"

#include <exception>

#include "core/app/EngineReset.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/text/SupportLanguage.h"
#include "net/api/ApiConstants.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Ascii.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "platform/lib/TcpClient.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/UrlEncoding.h"
#include "startup/TimedWebClient.h"

#ifndef DW_GEO_URL
#define DW_GEO_URL "https://geoip.duskwarden.net"
#endif
#ifndef DW_GEO_ACCESS_KEY
#define DW_GEO_ACCESS_KEY ""
#endif

namespace {

// Filled by position, so the values must keep the order of the fields in Settings.
OvikIpLocator::Settings DefaultSettings() { return {DW_GEO_URL, DW_GEO_ACCESS_KEY, false, 10000}; }

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (pf::ascii::ToLower(text[i]) != prefix[i]) return false;
    return true;
}

// GET <serviceUrl><path>?access_key=<key>; pf::WebException on any failure.
std::string AskService(const std::string& path, pf::WebClient& client) {
    const OvikIpLocator::Settings& settings = OvikIpLocator::p_settings();
    const bool https = StartsWithNoCase(settings.serviceUrl, "https://");
    // Plain http passes only with allowPlainHttp set. Any other scheme, or none, throws here,
    // before a request carries the key out.
    if (!https && !(settings.allowPlainHttp && StartsWithNoCase(settings.serviceUrl, "http://")))
        throw pf::WebException("the geolocation service address must use https");
    std::string base = settings.serviceUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    // Escaped so that a character such as "&" in the key cannot begin another query parameter.
    return client.DownloadString(base + path + "?access_key=" + pf::EscapeQueryValue(settings.accessKey));
}

} // namespace

OvikIpLocator::Settings& OvikIpLocator::p_settings() {
    static Settings settings = DefaultSettings();
    // The initialiser of a static runs once, so the reset handler is registered a single time
    // however often the settings are read; the comma expression merely supplies the bool.
    static const bool resets = (dw::OnEngineReset([] { settings = DefaultSettings(); }), true);
    (void)resets;
    return settings;
}

void OvikIpLocator::ResetSettings() { p_settings() = DefaultSettings(); }

void OvikIpLocator::OnCreateSingleton() { pf::DontDestroyOnLoad(gameObject()); }

std::string OvikIpLocator::FallbackLocationCode() {
    const SupportLanguage language = SupportLanguageExtension::FromSystemLanguage();
    if (language == SupportLanguage::ChineseSimplified) return "CN";
    return SupportLanguageExtension::FromAppLanguage(language);
}

std::string OvikIpLocator::GetLocationCode() {
    // A saved but empty code counts as none and leads to a request.
    if (std::optional<std::string> saved = GetSavedLocationCode(); saved && !saved->empty()) {
        // No reply is at hand on this path, so ip and isp are filled from the preferences instead.
        LoadIpAdditionalData();
        return *saved;
    }

    std::string reply;
    std::string locationCode;
    try {
        TimedWebClient client;
        client.Timeout = p_settings().timeoutMs;
        reply = AskService("/check", client);
        const pf::JsonValue node = pf::JsonValue::Parse(reply);
        if (!node.IsObject()) throw pf::InvalidDataException("the geolocation reply is not a JSON object");
        // A missing or null country_code leaves locationCode empty without an error, while a
        // number, for instance, throws and ends in the language fallback.
        const pf::JsonValue code = node.Get("country_code");
        if (code.IsString()) locationCode = code.AsString();
        else if (!code.IsNull()) throw pf::InvalidDataException("the geolocation reply's country_code is not text");
        ZuLogger::Log("[OvikIpLocator.GetLocationCode] locationCode = " + locationCode);
    } catch (const std::exception& error) {
        ZuLogger::LogError(pf::Format("[OvikIpLocator.GetLocationCode] error msg = {0}", error.what()));
        const std::string fallback = FallbackLocationCode();
        ZuLogger::Log("[OvikIpLocator.GetLocationCode] locationCode = " + fallback);
        return fallback;
    }

    // Parses the reply a second time under its own try, so trouble in reading the address data
    // does not cost the caller the location code.
    SetAddtionalInfo(reply);
    SaveLocation(locationCode);
    return locationCode;
}

std::optional<std::string> OvikIpLocator::GetSavedLocationCode() {
    const std::optional<SaveIpLocationModel> saved = ZuUserConfig::Instance().GetIpLocation();
    if (!saved) return std::nullopt;
    // Both times are taken to UTC first, so a change of time zone between saving and reading does
    // not alter the age.
    const pf::TimeSpan age = pf::DateTime::Now().ToUniversalTime() - saved->saveTime.ToUniversalTime();
    // With lifetime at 24, an age of 23.5 hours keeps the code and exactly 24 drops it; a negative
    // age means the save time lies in the future.
    if (age < pf::TimeSpan::Zero || age.TotalHours() >= lifetime) return std::nullopt;
    return saved->locationCode;
}

void OvikIpLocator::LoadIpAdditionalData() {
    const std::optional<SaveIpAdditionalModel> saved = ZuUserConfig::Instance().GetIpAdditionalData();
    if (!saved) return;
    // An empty saved value leaves the field as it was, which is "Unknown" on a fresh component.
    if (!saved->ip.empty()) ip = saved->ip;
    if (!saved->isp.empty()) isp = saved->isp;
}

void OvikIpLocator::SetAddtionalInfo(const std::string& jsonString) {
    if (jsonString.empty()) return;
    try {
        const pf::JsonValue node = pf::JsonValue::Parse(jsonString);
        if (!node.IsObject()) throw pf::InvalidDataException("the geolocation reply is not a JSON object");
        const pf::JsonValue address = node.Get("ip");
        const pf::JsonValue provider = node.GetPath("connection.isp");
        // Both values are looked up before either field changes, so a parse error keeps the old
        // pair. A value that is missing or not text becomes empty here, unlike in
        // LoadIpAdditionalData.
        ip = address.IsString() ? address.AsString() : std::string();
        isp = provider.IsString() ? provider.AsString() : std::string();
    } catch (const std::exception& error) {
        ZuLogger::LogError(pf::Format("[OvikIpLocator.SetAddtionalInfo] error msg = {0}", error.what()));
        return;
    }
    SaveIpAdditionalInfo(ip, isp);
}

void OvikIpLocator::SaveLocation(const std::string& locationCode) {
    if (locationCode.empty()) return;
    // The time stored here is the one GetSavedLocationCode measures the age from.
    ZuUserConfig::Instance().SaveIpLocationCode(SaveIpLocationModel{locationCode, pf::DateTime::Now()});
}

void OvikIpLocator::SaveIpAdditionalInfo(const std::string& ipText, const std::string& ispText) {
    ZuUserConfig::Instance().SaveIpAdditionalData(SaveIpAdditionalModel{ipText, ispText});
}

// An empty code is not saved, yet it still replaces ApiConstants::locationCode.
void OvikIpLocator::SetTestLocationCode(const std::string& locationCode) {
    SaveLocation(locationCode);
    ApiConstants::locationCode = locationCode;
}

std::string OvikIpLocator::checkIpStack(const std::string& ipText) {
    try {
        pf::WebClient client;
        // Escaped as one path segment, so a slash in the text cannot address a different path of
        // the service.
        return AskService("/" + pf::EscapePathSegment(ipText), client);
    } catch (const std::exception& error) {
        ZuLogger::LogError(pf::Format("[OvikIpLocator] Fail | {0}", error.what()));
        return {};
    }
}

CommunityApi::DomainResult OvikIpLocator::getDomainResult(const std::string& domain) {
    // "ws://" is five characters; the host ends at the port's ":".
    constexpr std::size_t kSchemeLength = 5;
    std::string host = domain.size() > kSchemeLength ? domain.substr(kSchemeLength) : std::string();
    host = host.substr(0, host.find(':'));
    ZuLogger::LogError(pf::Format("[Original] {0}", host));
    const std::string ipStack = host.empty() ? std::string() : checkIpStack(host);
    ZuLogger::LogError(pf::Format("[ipStack] {0}", ipStack));
    const std::string dnsHost = host.empty() ? std::string() : getIpHost(host);
    ZuLogger::LogError(pf::Format("[DnsHost] {0}", dnsHost));
    return {host, ipStack, dnsHost};
}

std::string OvikIpLocator::getIpHost(const std::string& host) {
    std::string ipv4;
    std::string ipv6;
    try {
        const pf::ResolvedAddresses found = pf::ResolveHost(host);
        // back() needs a list with at least one entry, hence the test; a family without addresses
        // keeps its empty text.
        if (!found.ipv4.empty()) ipv4 = found.ipv4.back();
        if (!found.ipv6.empty()) ipv6 = found.ipv6.back();
    } catch (const std::exception& error) {
        ZuLogger::LogError(pf::Format("[OvikIpLocator] Fail | {0}", error.what()));
    }
    return pf::Format("[Ipv4] {0} | [Ipv6] {1}", ipv4, ipv6);
}
