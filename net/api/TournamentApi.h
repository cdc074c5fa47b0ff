/*
 * Declares the tournament's reply records, the rules read from them and the requests that fill
 * them. A builder returns the request, and its reply is decoded into the record named beside it
 * through the JSON field lists at the end. The records carry small query methods, so that screens
 * need not repeat the tests for missing ranks and empty lists. A field added to a record must also
 * be added to its list to travel.
 */
#pragma once
// The tournament: summary, entry, rankings and shop.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/BattleOptionParam.h"
#include "data/records/ModelRecords.h"

namespace Tolvane::Http {
// Declared only, because a shared_ptr to an incomplete type is enough for the signatures here.
class HttpRequest;
}

class TournamentApi {
public:
    // The class is just a scope for static functions and nested records; the records themselves
    // can still be created freely.
    TournamentApi() = delete;
    struct Tournament {
        // The braces give the enumeration its zero value, since without them a fresh record would
        // hold an indeterminate one.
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
        // 0, the default, stands for no rank, and GetRankPercent then answers 100.
        std::int32_t rank = 0;
        // Divisor of GetRankPercent, which leaves the division out unless this is above 0.
        std::int32_t totalParticipant = 0;
        bool isFinished = false;
        std::map<std::int32_t, std::int32_t> typeTicketMap;

        // rank / totalParticipant × 100, not capped; 100 without a rank.
        float GetRankPercent() const;
        bool IsParticipated() const;
        // Needs IsParticipated() to hold first, so an entry for the stage isn't enough alone: a
        // single entry in stage 2 answers false for stage 2. The ranking within the asked stage
        // isn't looked at.
        bool IsParticipated(std::int64_t stage) const;
    };
    // Serves both as the player's own standing and as a row of the ranking lists.
    struct TournamentRankEntry {
        std::int64_t userNum = 0;
        std::string nickname;
        // Selects the count that the accumulated percentage divides by. It is independent of the
        // leagues inside tournamentEntryList, which the real-time percentage uses.
        Duskwarden::Model::LeagueBorder leagueBorder = Duskwarden::Model::LeagueBorder::NONE;
        // A value below 1 means unranked to the percentage methods.
        std::int32_t ranking = 0;
        std::int32_t score = 0;
        std::int32_t winCount = 0;
        // Order matters, because the first entry decides the league the player is taken to be in.
        // An empty list means the player didn't take part.
        std::vector<Duskwarden::Model::TournamentEntry> tournamentEntryList;
    };
    struct TournamentRankResult {
        TournamentRankEntry rankEntry; // the player's own
        // Entries per league. A league absent from the map is handled like one with a count of 0:
        // its last page is 1 and the percentage in it is 100.
        std::map<Duskwarden::Model::LeagueBorder, std::int32_t> rankEntryCount;
        std::vector<TournamentRankEntry> rankEntryList;

        bool IsExistData() const;
        // Looks only at the player's own entry, so it can be false while IsExistData is true
        // because others have played.
        bool IsParticipated() const;
        // The first entry's league; DRAGON when the player has none.
        Duskwarden::Model::LeagueBorder GetParticipatedLeague() const;
        // Empty without participation, whereas GetParticipatedLeague then still names a league.
        // Ask IsParticipated before relying on that one.
        std::string GetParticipatedLeagueName() const;
        // Pages of showingItemCount entries (at least 1). A page size below 1
        // is a pf::ArgumentOutOfRangeException.
        std::int32_t GetRankingLastPage(Duskwarden::Model::LeagueBorder league, std::int32_t showingItemCount) const;
        // Capped at 100; 100 without a ranking or a count.
        float GetRankPercentForRealTime() const;
        float GetRankPercentForAccumulate() const;

    private:
        // The common calculation behind both public percentages, which only choose the league. It
        // divides the player's own ranking by that league's count.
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

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    template <class T>
    using ResultCallback = std::function<void(const T&)>;

    // ---- builders (the started request; the reply record beside each) ----
    static RequestPtr ResetTournament();      // TournamentSummary (developer panel)
    static RequestPtr getTournamentSummery(); // TournamentSummary
    // POST "/tournament/lastUpdate": Duskwarden::Model::TournamentEntry
    static RequestPtr checkEnterTournament(const Duskwarden::Model::TournamentEnter& tournamentEnter);
    // POST "/tournament/enter": IngameApi::IngameRequestResult
    static RequestPtr enterTournament(const Duskwarden::Model::TournamentEnter& tournamentEnter);
    static RequestPtr getTournamentRank();       // TournamentRankResult
    // Fills the same record as getTournamentRank, and no field tells which request it came from,
    // so the caller must remember that when choosing a percentage method.
    static RequestPtr getTournamentAccrueRank(); // TournamentRankResult
    // The league by its number, the rows to skip, the rows wanted: TournamentRankAllResult.
    static RequestPtr getTournamentRankAll(int league, int offset, int limit);
    static RequestPtr getTournamentAccrueRankAll(int league, int offset, int limit);
    static RequestPtr getTournamentShopProducts(); // TournamentShopResult
    // The product id as one path segment: ProductApi::TournamentPurchaseResult.
    static RequestPtr purchase(std::string_view productId);

    // ---- wrappers (net/api/EndpointApi.h) ----
    static void RequestCheckEnterTournament(const Duskwarden::Model::TournamentEnter& enter,
                                            ResultCallback<Duskwarden::Model::TournamentEntry> resCallback);
};
PF_JSON_FIELDS(TournamentApi::Tournament, mode, startDtm);
PF_JSON_FIELDS(TournamentApi::TournamentModeSetting, matchingDuration, stageDuration, maxStage);
// The plain names are used as the JSON keys, so renaming such a member changes the format. Entries
// with an explicit string keep their key when the member is renamed, as long as the string stays.
PF_JSON_FIELDS(TournamentApi::TournamentSummary, tournament, leagueBorder, stage, serverTime, modeSetting, stateList,
               userEntryList, PF_JSON_WITH(rank, "rank", Duskwarden::Model::JsonNotNegative),
               PF_JSON_WITH(totalParticipant, "totalParticipant", Duskwarden::Model::JsonNotNegative), isFinished,
               PF_JSON_WITH(typeTicketMap, "typeTicketMap", Duskwarden::Model::JsonNotNegativeValues));
PF_JSON_FIELDS(TournamentApi::TournamentRankEntry, userNum, nickname, leagueBorder,
               PF_JSON_WITH(ranking, "ranking", Duskwarden::Model::JsonNotNegative),
               PF_JSON_WITH(score, "score", Duskwarden::Model::JsonNotNegative),
               PF_JSON_WITH(winCount, "winCount", Duskwarden::Model::JsonNotNegative), tournamentEntryList);
// Names the key field for the checked list below. The text must stay equal to the field's name in
// the TournamentRankEntry list above, as the compiler doesn't tie the two together.
struct TournamentRankKeys {
    static constexpr std::string_view names[] = {"userNum"};
};
using JsonTournamentRankList = Duskwarden::Model::JsonCheckedList<TournamentApi::TournamentRankEntry, TournamentRankKeys>;
// Only the list goes through the checked reader; the player's own entry is decoded as a plain
// field.
PF_JSON_FIELDS(TournamentApi::TournamentRankResult, rankEntry, rankEntryCount,
               PF_JSON_WITH(rankEntryList, "rankEntryList", JsonTournamentRankList));
// Uses the same list reader as the summary, so the rows of both replies are held to the same
// checks.
PF_JSON_FIELDS(TournamentApi::TournamentRankAllResult, PF_JSON_WITH(rankEntryList, "rankEntryList", JsonTournamentRankList));
PF_JSON_FIELDS(TournamentApi::TournamentParticipantInfo, PF_JSON_WITH(count, "count", Duskwarden::Model::JsonNotNegative),
               PF_JSON_WITH(reward, "reward", Duskwarden::Model::JsonNotNegative));
PF_JSON_FIELDS(TournamentApi::TournamentShopResult, productList, showList);
