#pragma once
// The one place the application creates HTTP requests, and the process-wide
// table of default request headers, each rule valid for every host or for one
// host (and optionally one port). The WebSocket handshake copies the matching
// rules through GetHeaders.
//
// Hosts compare exactly (case-sensitive), as pf::Uri keeps the host's case; an
// address without a port matches a rule's port through the scheme's default.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lib/Box.h"
#include "platform/lib/OrderedMap.h"

namespace pf {
class Uri;
}

namespace Tolvane::Http {

class HttpRequest;

class HttpRequestFactory {
public:
    class Header {
    public:
        Header() = default;
        Header(std::optional<std::string> hostName, std::optional<int> port, std::string headerName,
               std::optional<std::string> headerValue);

        std::optional<std::string> hostName;  // none: every host
        std::optional<int> port;              // none: every port
        std::string headerName;
        std::optional<std::string> headerValue;  // none only in a SetHeader call, which then removes

        bool Matches(const pf::Uri& uri) const;
        bool SameRule(const Header& other) const;
    };

    static inline bool KeepAlive = true;
    static inline bool UseCaches = false;
    static inline int Timeout = 5000;
    static inline int MaxRetry = 1;

    // Writes every rule that matches the address into the table, in rule order;
    // a later rule of the same name overwrites the earlier value in its place.
    // An address that does not parse throws pf::UriFormatException.
    static void GetHeaders(std::string_view address, pf::OrderedMap<std::string, std::string>& headers);
    static void GetHeaders(const pf::Uri& uri, pf::OrderedMap<std::string, std::string>& headers);

    // A set value replaces the same rule's value in its place or appends the rule;
    // none removes the same rule. Names and values with CR, LF or NUL are
    // pf::ArgumentException: they would split the request's header block.
    static void SetHeader(const Header& rule);
    static void SetHeader(std::optional<std::string> host, std::optional<int> port, std::string name,
                          std::optional<std::string> value);
    static void SetHeader(std::optional<std::string> host, std::string name, std::optional<std::string> value);
    static void SetHeader(std::string name, std::optional<std::string> value);

    static const std::vector<Header>& Headers() { return headers; }
    // Empties the table and restores the defaults (tests).
    static void ResetForTests();

    // ---- creating requests (HttpRequestFactoryCreate.cpp) ----
    // A worker-thread request, opened (not sent), with the matching default
    // headers in rule order and the factory's keep-alive, caching, time-out,
    // retries and the tag. An address that does not parse throws
    // pf::UriFormatException and no request is made.
    static std::shared_ptr<HttpRequest> Open(std::string_view method, std::string_view address, pf::Box tag = {});
    // Open, then Send(): a failure to start ends the request in Error, nothing is thrown.
    static std::shared_ptr<HttpRequest> Get(std::string_view address, pf::Box tag = {});
    static std::shared_ptr<HttpRequest> Delete(std::string_view address, pf::Box tag = {});
    // Open, then SendObject(data): none sends no body, a pf::WwwForm a form, anything else JSON.
    static std::shared_ptr<HttpRequest> Put(std::string_view address, const pf::Box& data, pf::Box tag = {});
    static std::shared_ptr<HttpRequest> Post(std::string_view address, const pf::Box& data, pf::Box tag = {});
    // The server-certificate verdict: libcurl verifies chain and host name on
    // every secure connection; the transport passes the text of a refusal
    // here. Empty: accepted. Otherwise "Certificate error: " and the text go
    // to the log and the connection is refused (false).
    static bool ValidateServerCertificate(std::string_view policyErrors);

private:
    static inline std::vector<Header> headers;
};

} // namespace Tolvane::Http
