#pragma once
// The start-up's requests: the start-up information, whether the server is
// in, or about to enter, maintenance, and whether a server root answers at
// all.
#include <memory>
#include <string_view>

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

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

    // GET "/init" under the REST root, already sent. The start scene's
    // version step builds its own request with the start-up information's
    // record; this builder has no caller of its own.
    static RequestPtr init();
    // GET "/serverCheck" under the REST root, already sent; the reply's
    // results decode to ServerCheckResult.
    static RequestPtr ServerCheck();
    // GET rootURL + "/status": one "/" between them, also when the root ends
    // with one. Nothing is decoded; the request's state tells whether the
    // root answers.
    static RequestPtr CheckServerStatus(std::string_view rootURL);
};
PF_JSON_FIELDS(InitApi::ServerCheckResult, beforeServerCheck, serverCheck);
