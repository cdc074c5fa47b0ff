#pragma once
// The character popularity vote: its phases.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/records/TournamentRecords.h"
#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}

class VoteApi {
public:
    VoteApi() = delete;

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    template <class T>
    using Callback = std::function<void(const T&)>;

    struct ZuVotePhaseInfoResult {
        std::vector<Duskwarden::Model::VotePhase> votePhaseInfo;
    };

    // GET "/vote/phase": ZuVotePhaseInfoResult.
    static RequestPtr PhaseList();
    // GET "/vote/shop/purchase/{productId}", the id one segment, sent once:
    // ProductApi::PurchaseResult.
    static RequestPtr VoteShopPurchase(std::string_view productId);

    // With the loading overlay; an error is logged and calls nothing.
    static void RequestPhaseList(Callback<ZuVotePhaseInfoResult> callback);
};
PF_JSON_FIELDS(VoteApi::ZuVotePhaseInfoResult, votePhaseInfo);
