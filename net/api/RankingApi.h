#pragma once
// Rankings.
#include <string>
#include <vector>

#include "data/records/ModelRecords.h"

class RankingApi {
public:
    RankingApi() = delete;
    struct RankingResult {
        Duskwarden::Model::Ranking myRanking;
        std::vector<Duskwarden::Model::Ranking> rankings;
        Duskwarden::Model::RankingBattleRegion myBattleRegion;
        std::string region;
    };
};
PF_JSON_FIELDS(RankingApi::RankingResult, myRanking, rankings, myBattleRegion, region);
