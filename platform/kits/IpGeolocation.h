#pragma once
// The IP-geolocation service the server selection asks once at start-up.
//
// Lookup blocks until the answer (the caller already runs it where blocking
// is acceptable). The default has no network: it throws
// KitUnavailableException, so the caller takes its own fallback (the
// system language). Decided: an empty address asks about this device's own
// address; a reply without `country_code` is an InvalidDataException rather
// than an empty code, because an empty code would pick no server.
#include <optional>
#include <string>
#include <utility>

namespace pf::kits {

struct IpGeolocationAnswer {
    std::string countryCode;  // `country_code`
    std::string ip;           // `ip`
    std::string isp;          // `connection.isp`
    std::string json;         // the reply as received, for the debug log
};

class IpGeolocation {
public:
    virtual ~IpGeolocation() = default;
    virtual IpGeolocationAnswer Lookup(const std::string& address = {}) = 0;

    // Reads a service reply. Malformed JSON or a missing `country_code` is
    // InvalidDataException; `ip` and `connection.isp` may be absent (empty).
    static IpGeolocationAnswer ParseReply(const std::string& json);
};

class UnavailableIpGeolocation : public IpGeolocation {
public:
    IpGeolocationAnswer Lookup(const std::string& address = {}) override;
};

// A double: answers the set reply (parsed as the service's would be), or
// throws the set error as IOException, as a failed request would.
class ScriptedIpGeolocation final : public IpGeolocation {
public:
    void SetAnswer(std::string countryCode, std::string ip = {}, std::string isp = {});
    void SetReply(std::string json) { reply_ = std::move(json); error_.clear(); }
    void SetError(std::string error) { error_ = std::move(error); }
    IpGeolocationAnswer Lookup(const std::string& address = {}) override;
    const std::optional<std::string>& LastAddress() const { return lastAddress_; }
    int LookupCount() const { return lookups_; }

private:
    std::string reply_;
    std::string error_;
    std::optional<std::string> lastAddress_;
    int lookups_ = 0;
};

} // namespace pf::kits
