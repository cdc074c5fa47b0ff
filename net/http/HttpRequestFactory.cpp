#include "net/http/HttpRequestFactory.h"

#include "platform/lib/Exceptions.h"
#include "platform/lib/Uri.h"

namespace Tolvane::Http {

namespace {
void CheckRuleHeaderText(std::string_view text, const char* what) {
    for (char c : text)
        if (c == '\r' || c == '\n' || c == '\0')
            throw pf::ArgumentException(std::string("Header ") + what + " contains CR, LF or NUL");
}
} // namespace

HttpRequestFactory::Header::Header(std::optional<std::string> hostName_, std::optional<int> port_,
                                   std::string headerName_, std::optional<std::string> headerValue_)
    : hostName(std::move(hostName_)), port(port_), headerName(std::move(headerName_)),
      headerValue(std::move(headerValue_)) {}

bool HttpRequestFactory::Header::Matches(const pf::Uri& uri) const {
    if (hostName && *hostName != uri.host()) return false;
    if (port && *port != uri.port()) return false;
    return true;
}

bool HttpRequestFactory::Header::SameRule(const Header& other) const {
    return hostName == other.hostName && port == other.port && headerName == other.headerName;
}

void HttpRequestFactory::GetHeaders(std::string_view address, pf::OrderedMap<std::string, std::string>& table) {
    GetHeaders(pf::Uri(address), table);
}

void HttpRequestFactory::GetHeaders(const pf::Uri& uri, pf::OrderedMap<std::string, std::string>& table) {
    for (const auto& rule : headers)
        if (rule.headerValue && rule.Matches(uri)) table.Set(rule.headerName, *rule.headerValue);
}

void HttpRequestFactory::SetHeader(const Header& rule) {
    CheckRuleHeaderText(rule.headerName, "name");
    if (rule.headerValue) CheckRuleHeaderText(*rule.headerValue, "value");
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        if (!it->SameRule(rule)) continue;
        if (rule.headerValue)
            it->headerValue = rule.headerValue;
        else
            headers.erase(it);
        return;
    }
    if (rule.headerValue) headers.push_back(rule);
}

void HttpRequestFactory::SetHeader(std::optional<std::string> host, std::optional<int> port, std::string name,
                                   std::optional<std::string> value) {
    SetHeader(Header(std::move(host), port, std::move(name), std::move(value)));
}

void HttpRequestFactory::SetHeader(std::optional<std::string> host, std::string name, std::optional<std::string> value) {
    SetHeader(Header(std::move(host), std::nullopt, std::move(name), std::move(value)));
}

void HttpRequestFactory::SetHeader(std::string name, std::optional<std::string> value) {
    SetHeader(Header(std::nullopt, std::nullopt, std::move(name), std::move(value)));
}

void HttpRequestFactory::ResetForTests() {
    headers.clear();
    KeepAlive = true;
    UseCaches = false;
    Timeout = 5000;
    MaxRetry = 1;
}

} // namespace Tolvane::Http
