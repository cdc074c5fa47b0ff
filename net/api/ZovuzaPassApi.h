#pragma once
// The season pass: the player's progress in every episode.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/records/ZovuzaPassRecords.h"
#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}

class ZovuzaPassApi {
public:
    ZovuzaPassApi() = delete;

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

    struct ProgressListResult {
        std::vector<Duskwarden::Model::ZovuzaPassProgress> progressList;
    };

    // GET "/zovuza/pass/progress/all/{userNum}": ProgressListResult. The pass
    // manager runs it (it wants the error as well as the reply).
    static RequestPtr ProgressAll(std::int64_t userNum);
};
PF_JSON_FIELDS(ZovuzaPassApi::ProgressListResult, progressList);
