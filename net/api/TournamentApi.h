#pragma once
// The tournament: summary, entry, rankings and shop.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/records/ModelRecords.h"

class TournamentApi {
public:
    TournamentApi() = delete;
    struct Tournament {
        Duskwarden::Model::TournamentMode mode{};
        pf::DateTime startDtm;
    };
    struct TournamentModeSetting {
        std::int32_t matchingDuration = 0;
        std::int32_t stageDuration = 0;
        std::int32_t maxStage = 0;
    };
    struct TournamentSummary {
        Tournament tournament;
        Duskwarden::Model::LeagueBorder leagueBorder = Duskwarden::Model::LeagueBorder::NONE;
        std::int32_t stage = 0;
        pf::DateTime serverTime;
        TournamentModeSetting modeSetting;
        std::vector<Duskwarden::Model::TournamentState> stateList;
        std::vector<Duskwarden::Model::TournamentEntry> userEntryList;
        std::int32_t rank = 0;
        std::int32_t totalParticipant = 0;
        bool isFinished = false;
        std::map<std::int32_t, std::int32_t> typeTicketMap;

        // rank / totalParticipant × 100, not capped; 100 without a rank.
        float GetRankPercent() const;
        bool IsParticipated() const;
        bool IsParticipated(std::int64_t stage) const;
    };
    struct TournamentRankEntry {
        std::int64_t userNum = 0;
        std::string nickname;
        Duskwarden::Model::LeagueBorder leagueBorder = Duskwarden::Model::LeagueBorder::NONE;
        std::int32_t ranking = 0;
        std::int32_t score = 0;
        std::int32_t winCount = 0;
        std::vector<Duskwarden::Model::TournamentEntry> tournamentEntryList;
    };
    struct TournamentRankResult {
        TournamentRankEntry rankEntry; // the player's own
        std::map<Duskwarden::Model::LeagueBorder, std::int32_t> rankEntryCount;
        std::vector<TournamentRankEntry> rankEntryList;

        bool IsExistData() const;
        bool IsParticipated() const;
        // The first entry's league; DRAGON when the player has none.
        Duskwarden::Model::LeagueBorder GetParticipatedLeague() const;
        std::string GetParticipatedLeagueName() const;
        // Pages of showingItemCount entries (at least 1). A page size below 1
        // is a pf::ArgumentOutOfRangeException.
        std::int32_t GetRankingLastPage(Duskwarden::Model::LeagueBorder league, std::int32_t showingItemCount) const;
        // Capped at 100; 100 without a ranking or a count.
        float GetRankPercentForRealTime() const;
        float GetRankPercentForAccumulate() const;

    private:
        float RankPercentIn(Duskwarden::Model::LeagueBorder league) const;
    };
    struct TournamentRankAllResult {
        std::vector<TournamentRankEntry> rankEntryList;
    };
    struct TournamentParticipantInfo {
        std::int32_t count = 0;
        std::int64_t reward = 0;
    };
    struct TournamentShopResult {
        std::vector<Duskwarden::Model::Product> productList;
        std::vector<std::string> showList;
    };
};
PF_JSON_FIELDS(TournamentApi::Tournament, mode, startDtm);
PF_JSON_FIELDS(TournamentApi::TournamentModeSetting, matchingDuration, stageDuration, maxStage);
PF_JSON_FIELDS(TournamentApi::TournamentSummary, tournament, leagueBorder, stage, serverTime, modeSetting, stateList,
               userEntryList, rank, totalParticipant, isFinished, typeTicketMap);
PF_JSON_FIELDS(TournamentApi::TournamentRankEntry, userNum, nickname, leagueBorder, ranking, score, winCount,
               tournamentEntryList);
PF_JSON_FIELDS(TournamentApi::TournamentRankResult, rankEntry, rankEntryCount, rankEntryList);
PF_JSON_FIELDS(TournamentApi::TournamentRankAllResult, rankEntryList);
PF_JSON_FIELDS(TournamentApi::TournamentParticipantInfo, count, reward);
PF_JSON_FIELDS(TournamentApi::TournamentShopResult, productList, showList);
