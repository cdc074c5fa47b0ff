#pragma once
// Rankings.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/ModelRecords.h"
#include "data/records/SocialRecords.h"

namespace Tolvane::Http {
class HttpRequest;
}

class RankingApi {
public:
    RankingApi() = delete;
    // The three records are absent when the reply lacks them or sends null,
    // so a caller can tell a missing list from an empty one.
    struct RankingResult {
        std::optional<Duskwarden::Model::Ranking> myRanking;
        std::optional<std::vector<Duskwarden::Model::Ranking>> rankings;
        std::optional<Duskwarden::Model::RankingBattleRegion> myBattleRegion;
        std::string region;
    };

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    using RankingCallback = std::function<void(const std::optional<RankingResult>& result)>;

    static RequestPtr leagueRankings(); // the reply's record is not named
    // GET "/rankings/top/{region}" with the region by name: RankingResult.
    static RequestPtr topRankings(Duskwarden::Model::RankingBattleRegion::ZuE_REGION region);

    // Unlike the family (net/api/EndpointApi.h), the callback runs after an
    // error too, once the error is logged, with what the runner passed: none
    // after HTTP and decoding errors, the decoded results after a server error.
    static void RequestTopRankings(Duskwarden::Model::RankingBattleRegion::ZuE_REGION region,
                                   RankingCallback resCallback);
};
PF_JSON_FIELDS(RankingApi::RankingResult, myRanking, PF_JSON_WITH(rankings, "rankings", Duskwarden::Model::JsonRankingList),
               myBattleRegion, region);
