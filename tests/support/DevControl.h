#pragma once
// The development server's control paths ("/_dev/..."), called from a test
// without the client: POST with a JSON body, or GET; the answer's body. A
// transport failure or a status other than 200 fails the test.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/lib/HttpTransport.h"
#include "tests/support/DevServer.h"

namespace dwtest {

inline std::string DevControl(const DevServer& server, const std::string& path,
                              const std::optional<std::string>& body = std::nullopt) {
    pf::HttpRequest request;
    request.method = body ? "POST" : "GET";
    request.url = server.url(path);
    request.totalTimeoutMs = 10'000;
    if (body) {
        request.body = *body;
        request.contentType = "application/json";
    }
    const pf::HttpResult result = pf::HttpTransportPool::Perform(request);
    EXPECT_TRUE(result.error.empty() && result.status == 200) << path << ": " << result.error << " " << result.status;
    return result.body;
}

} // namespace dwtest
