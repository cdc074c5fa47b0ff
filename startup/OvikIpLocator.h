#pragma once
// The device's two-letter location code, from an IP-geolocation web service,
// remembered for `lifetime` hours in the encrypted preferences
// ("ipLocationCode", with the reply's address and provider under
// "ipAdditionalData"). The server selection (ApiConstants.Init, through
// dw::NetStartScene::IpLocationCode) asks once while it initialises.
//
// - GetLocationCode: a saved code younger than `lifetime` hours is returned
//   without a request. Otherwise GET <serviceUrl>/check?access_key=<key>
//   through a TimedWebClient (10000 ms): the reply's `country_code` is saved
//   with the time and returned, and its `ip` and `connection.isp` are kept.
//   This blocks the calling (main) thread for up to the time-out on the first
//   start of a day; callers rely on having the code when the call returns.
// - A failed lookup (network error, time-out, an error status, a reply that
//   is not a JSON object, an address that is not https) gives the code of the
//   device language: "CN" for Simplified Chinese, else the language's app code.
//   A reply without `country_code` gives an empty code. Neither is saved.
//
// Decided:
// - A failed lookup is not saved: saving the language guess like a real
//   answer would pin a wrong server region for a day after one network
//   hiccup; the next start asks the service again.
// - The service address must be https: the answer picks the server region,
//   so it must come from the service itself. Settings::allowPlainHttp lets
//   tests use the development server on loopback.
// - The reply and the device's address and provider are never logged (they
//   identify the player); only the country code is.
// - A save time in the future (the clock was set back) is not trusted: the
//   code is asked again rather than kept until the clock catches up.
// - The access key is a setting (default: the build's DW_GEO_ACCESS_KEY,
//   empty when the build gives none) rather than text in the source.
#include <optional>
#include <string>

#include "core/app/SingletonComponent.h"
#include "net/api/CommunityApi.h"

class OvikIpLocator : public SingletonComponent<OvikIpLocator> {
public:
    // The service and its key; tests point it at the development server.
    struct Settings {
        std::string serviceUrl; // scheme and host (and an optional path prefix), no trailing "/"
        std::string accessKey;
        bool allowPlainHttp = false;
        int timeoutMs = 10000;
    };
    static Settings& p_settings();
    // Back to the build's defaults (also at each engine reset).
    static void ResetSettings();

    std::string ip = "Unknown";
    std::string isp = "Unknown";
    double lifetime = 24.0; // hours

    std::string GetLocationCode();
    // The saved code when younger than `lifetime` hours; else none.
    std::optional<std::string> GetSavedLocationCode();
    // Copies the saved ip and isp that are not empty.
    void LoadIpAdditionalData();
    // Reads `ip` and `connection.isp` of a service reply and saves them;
    // empty text does nothing, text that is not a JSON object logs an error
    // and saves nothing.
    void SetAddtionalInfo(const std::string& jsonString);
    // An empty code is not saved.
    void SaveLocation(const std::string& locationCode);
    void SaveIpAdditionalInfo(const std::string& ip, const std::string& isp);
    // Saves the code and makes it the REST layer's location code at once.
    void SetTestLocationCode(const std::string& locationCode);

    // Diagnostics: the service's reply about `ip` ("/" + ip), empty on failure.
    static std::string checkIpStack(const std::string& ip);
    // Diagnostics: a WebSocket address "ws://host:port" (or "ws://host")
    // read as its host; logs the host, its checkIpStack reply and its
    // getIpHost text at error level, and gives the three as a record.
    // Decided: an address shorter than "ws://" gives an empty host, which is
    // neither asked for nor resolved.
    static CommunityApi::DomainResult getDomainResult(const std::string& domain);
    // "[Ipv4] <last IPv4 address> | [Ipv6] <last IPv6 address>" of the name's
    // resolution (an empty text for a family without one); a name that does
    // not resolve gives "[Ipv4]  | [Ipv6] " and logs the failure.
    static std::string getIpHost(const std::string& host);

    // The language-derived code a failed lookup gives.
    static std::string FallbackLocationCode();

protected:
    void OnCreateSingleton() override;
};
