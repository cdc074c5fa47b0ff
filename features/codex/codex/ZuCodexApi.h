#pragma once
// The codex's one server path: GET "/codex/info/", the three personal values
// of the codex frame (the year the account was made, its age in days, the
// weather as "NAME|argument"). The server changes nothing.
//
// RequestInfo shows the loading overlay (it closes by itself after 10 s),
// hides it on the reply, logs a failure's message without calling back, and
// calls back with the reply's record on success.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}

class ZuCodexApi {
public:
    ZuCodexApi() = delete;

    static constexpr const char* INFO_PATH = "/codex/info/";

    struct ZuCodexInfo {
        std::int32_t accountCreateYear = 0;
        std::int64_t accountPeriodDays = 0;
        std::string weatherKey;
    };
    struct ZuCodexInfoResult {
        ZuCodexInfo codexInfo;
    };

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

    static RequestPtr GetInfo();
    static void RequestInfo(std::function<void(const ZuCodexInfoResult&)> callback);
};

PF_JSON_FIELDS(ZuCodexApi::ZuCodexInfo, accountCreateYear, accountPeriodDays, weatherKey);
PF_JSON_FIELDS(ZuCodexApi::ZuCodexInfoResult, codexInfo);
