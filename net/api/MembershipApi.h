#pragma once
// The memberships' endpoint: the gems still receivable from the expert
// research membership, which the collection's item view shows with the time
// left until midnight in Korea.
#include <cstdint>
#include <memory>

#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}

class MembershipApi {
public:
    // Callers make an instance; it holds nothing.
    MembershipApi() = default;

    struct ResultAvailableGem {
        std::int32_t availableGem = 0;
    };

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

    // GET "/membership", already sent: ResultAvailableGem.
    static RequestPtr GetAvailableGem();
};
PF_JSON_FIELDS(MembershipApi::ResultAvailableGem, PF_JSON_KEY(availableGem, "ersAvailableGem"));
