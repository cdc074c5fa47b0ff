#pragma once
// Absolute http/https/ws/wss addresses, parsed the way the transports need them.
//
// Decided:
// - The host keeps the case it was written in (.NET's Uri lowers it);
//   header rules compare hosts exactly, so they see what the caller wrote.
// - User info ("user:pw@") is kept apart from the authority, as the runtime does:
//   it never reaches the "Host" header.
// - Surrounding blanks are trimmed first, so "http:// " is "http://", which has no
//   host and fails.
// - Dot segments are removed and characters outside the URI set are percent-encoded
//   (UTF-8, upper-case hex) in the path and the query; existing escapes are kept.
#include "platform/lib/Exceptions.h"

#include <optional>
#include <string>
#include <string_view>

namespace pf {

PF_DECLARE_EXCEPTION(UriFormatException, FormatException, "System.UriFormatException");

class Uri {
public:
    // Throws UriFormatException naming what is wrong.
    explicit Uri(std::string_view text);
    static std::optional<Uri> TryParse(std::string_view text);

    // Default port of a scheme (lower case); -1 for one this class does not serve.
    static int DefaultPort(std::string_view scheme);

    const std::string& scheme() const { return scheme_; }   // lower case
    const std::string& host() const { return host_; }       // IPv6 literals keep their brackets
    std::string dnsHost() const;                            // the host without IPv6 brackets
    int port() const { return port_; }
    bool isDefaultPort() const { return port_ == DefaultPort(scheme_); }
    bool isSecure() const { return scheme_ == "https" || scheme_ == "wss"; }
    const std::string& userInfo() const { return userInfo_; }
    // Host, plus ":port" when the port is not the scheme's default: the "Host" header's value.
    std::string authority() const;
    const std::string& path() const { return path_; }        // starts with "/"
    const std::string& query() const { return query_; }      // "" or starts with "?"
    const std::string& fragment() const { return fragment_; } // "" or starts with "#"
    std::string pathAndQuery() const { return path_ + query_; }
    std::string absoluteUri() const;

    bool operator==(const Uri& other) const { return absoluteUri() == other.absoluteUri(); }

private:
    std::string scheme_, userInfo_, host_, path_, query_, fragment_;
    int port_ = -1;
};

} // namespace pf
