/*
 * Turns a geolocation reply into an answer in which only the country code is required. The
 * scripted double keeps its reply as JSON text and sends it through the same parser, so a
 * malformed scripted reply fails as a service one would.
 */
#include "platform/kits/IpGeolocation.h"

#include <nlohmann/json.hpp>

#include "platform/kits/KitSupport.h"
#include "platform/lib/Exceptions.h"

namespace pf::kits {

namespace {
// A value of the wrong type counts as absent: a number under the key gives empty text, not a type
// error.
std::string TextOrEmpty(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return {};
    return it->get<std::string>();
}
} // namespace

IpGeolocationAnswer IpGeolocation::ParseReply(const std::string& json) {
    // With false as the last argument a syntax error gives a discarded value instead of the
    // library's own exception.
    nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        throw InvalidDataException("IP geolocation reply is not a JSON object");
    auto code = root.find("country_code");
    if (code == root.end() || !code->is_string() || code->get<std::string>().empty())
        throw InvalidDataException("IP geolocation reply has no country_code");
    IpGeolocationAnswer answer;
    answer.countryCode = code->get<std::string>();
    answer.ip = TextOrEmpty(root, "ip");
    auto connection = root.find("connection");
    if (connection != root.end() && connection->is_object()) answer.isp = TextOrEmpty(*connection, "isp");
    answer.json = json;
    return answer;
}

IpGeolocationAnswer UnavailableIpGeolocation::Lookup(const std::string&) {
    throw KitUnavailableException(NotAvailableText("IP geolocation"));
}

void ScriptedIpGeolocation::SetAnswer(std::string countryCode, std::string ip, std::string isp) {
    nlohmann::json reply = {{"country_code", std::move(countryCode)},
                            {"ip", std::move(ip)},
                            {"connection", {{"isp", std::move(isp)}}}};
    reply_ = reply.dump();
    // Lookup tests the error first, so an old one would hide this reply.
    error_.clear();
}

IpGeolocationAnswer ScriptedIpGeolocation::Lookup(const std::string& address) {
    ++lookups_;
    lastAddress_ = address;
    if (!error_.empty()) throw IOException(error_);
    // With neither error nor reply set, the double behaves like the unavailable default.
    if (reply_.empty()) throw KitUnavailableException(NotAvailableText("IP geolocation"));
    return ParseReply(reply_);
}

} // namespace pf::kits
