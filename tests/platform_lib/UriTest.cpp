// Expected parts are answers of the Mono 6.8 runtime's System.Uri, except the host's
// letter case, which this client keeps as written.
#include "platform/lib/Uri.h"

#include <gtest/gtest.h>

namespace {

// One address and the parts it must split into. The port is the effective one, so it is filled in
// from the scheme when the text names none.
struct UriCase {
    const char* text;
    const char* scheme;
    const char* host;
    int port;
    // Host plus port, with the port left out when it is the scheme's default.
    const char* authority;
    const char* pathAndQuery;
};

// An empty path becomes "/", even directly before a query, and dot segments are resolved, so
// /a/../b/./c gives /b/c. Spaces and non-ASCII bytes are percent-encoded, while an existing %20 is
// not encoded again. The fragment belongs to neither path nor query.
TEST(UriTest, ParsesTheParts) {
    const UriCase cases[] = {
        {"http://ExAmple.COM/A/b?Q=1#frag", "http", "ExAmple.COM", 80, "ExAmple.COM", "/A/b?Q=1"},
        {"HTTP://host:80/x", "http", "host", 80, "host", "/x"},
        {"https://host:443", "https", "host", 443, "host", "/"},
        {"https://host:8443/p", "https", "host", 8443, "host:8443", "/p"},
        {"ws://h/", "ws", "h", 80, "h", "/"},
        {"wss://h:443/s?x", "wss", "h", 443, "h", "/s?x"},
        {"ws://h:8080/socket", "ws", "h", 8080, "h:8080", "/socket"},
        {"http://user:pw@host:81/p", "http", "host", 81, "host:81", "/p"},
        {"http://host:/p", "http", "host", 80, "host", "/p"},
        {"http://[::1]:8080/x", "http", "[::1]", 8080, "[::1]:8080", "/x"},
        {"http://127.0.0.1:5/a%20b c", "http", "127.0.0.1", 5, "127.0.0.1:5", "/a%20b%20c"},
        {"http://host?x=1", "http", "host", 80, "host", "/?x=1"},
        {"http://host/a/../b/./c", "http", "host", 80, "host", "/b/c"},
        {" http://host/ ", "http", "host", 80, "host", "/"},
        {"http://host:0/", "http", "host", 0, "host:0", "/"},
        {"http://host:65535/", "http", "host", 65535, "host:65535", "/"},
        {"http://host/\xC3\xA9?q=\xC3\xA9", "http", "host", 80, "host", "/%C3%A9?q=%C3%A9"},
        {"http://host#f", "http", "host", 80, "host", "/"},
        {"http://h_o.st/", "http", "h_o.st", 80, "h_o.st", "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const pf::Uri u(c.text);
        EXPECT_EQ(u.scheme(), c.scheme);
        EXPECT_EQ(u.host(), c.host);
        EXPECT_EQ(u.port(), c.port);
        EXPECT_EQ(u.authority(), c.authority);
        EXPECT_EQ(u.pathAndQuery(), c.pathAndQuery);
    }
}

// The rows cover a missing host, a port above 65535 or with a letter in it, escapes and line
// breaks in the host, absent slashes, unsupported schemes, broken IPv6 brackets and a scheme that
// starts with a digit.
TEST(UriTest, RefusesMalformedAddresses) {
    // "http:// " is the untouched default of the broadcast address field.
    const char* bad[] = {"http:// ", "http://", "http://a b/", "http://host:99999/", "http://host:8x/",
                         "http://ho%41st/", "http:host", "/relative", "", "   ", "ftp://h/", "mailto:x@y",
                         "http://[::1/", "http://[zz]/", "http://host\r\n/", "1http://h/"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Braces matter here: pf::Uri(text) as a statement would declare a variable called text
        // instead of parsing the string.
        EXPECT_THROW(pf::Uri{text}, pf::UriFormatException);
        EXPECT_FALSE(pf::Uri::TryParse(text).has_value());
    }
    try {
        pf::Uri u("http:// ");
        FAIL();
    } catch (const pf::FormatException& e) {  // callers may catch the base type
        // Caught through the base type, the exception must still report the derived type's name.
        EXPECT_STREQ(e.TypeName(), "System.UriFormatException");
        EXPECT_NE(std::string(e.what()).find("hostname"), std::string::npos);
    }
}

// The credentials are reachable through userInfo() and remain in absoluteUri(), but authority()
// holds only host and port. The fragment keeps its leading '#'.
TEST(UriTest, UserInfoStaysOutOfTheAuthority) {
    const pf::Uri u("http://user:pw@Host:81/p?q#f");
    EXPECT_EQ(u.userInfo(), "user:pw");
    EXPECT_EQ(u.authority(), "Host:81");
    EXPECT_EQ(u.fragment(), "#f");
    EXPECT_EQ(u.absoluteUri(), "http://user:pw@Host:81/p?q#f");
}

TEST(UriTest, DefaultPortsAndSecurity) {
    EXPECT_EQ(pf::Uri::DefaultPort("http"), 80);
    EXPECT_EQ(pf::Uri::DefaultPort("ws"), 80);
    EXPECT_EQ(pf::Uri::DefaultPort("https"), 443);
    EXPECT_EQ(pf::Uri::DefaultPort("wss"), 443);
    // An unknown scheme gives -1 and no exception, so callers must check the result before using
    // it as a port.
    EXPECT_EQ(pf::Uri::DefaultPort("gopher"), -1);
    EXPECT_TRUE(pf::Uri("wss://h/").isSecure());
    EXPECT_FALSE(pf::Uri("ws://h/").isSecure());
    // 80 is not the default of https, so it shows in the authority.
    EXPECT_EQ(pf::Uri("https://h:80/").authority(), "h:80");
    // host() keeps the brackets of an IPv6 literal, as a URL needs them; dnsHost() drops them for
    // name lookup.
    EXPECT_EQ(pf::Uri("http://[::1]/").dnsHost(), "::1");
}

} // namespace
