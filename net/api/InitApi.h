#pragma once
// The first request of a start-up: whether the server is in, or about to
// enter, maintenance.
#include <memory>

#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}

class InitApi {
public:
    InitApi() = delete;

    struct ServerCheckResult {
        bool beforeServerCheck = false; // maintenance about to start
        bool serverCheck = false;       // maintenance running
    };

    // GET "/serverCheck" under the REST root, already sent; the reply's
    // results decode to ServerCheckResult.
    static std::shared_ptr<Tolvane::Http::HttpRequest> ServerCheck();
};
PF_JSON_FIELDS(InitApi::ServerCheckResult, beforeServerCheck, serverCheck);
