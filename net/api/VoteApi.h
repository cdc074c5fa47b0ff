#pragma once
// The character popularity vote's server paths, all under "/vote/": the
// schedule, the characters one may vote for, the vote itself, the standings
// of a phase, the voters' rankings, the vote shop and the final result.
//
// Each builder starts its request; each request operation shows the loading
// overlay (closing itself after 10 s), runs the builder through the request
// runner and, on the reply, hides the overlay, logs an error's message and
// stops (only RequestPhaseResult hands the error to an error callback), or
// calls the callback with the reply. An empty success arrives as a record
// whose lists are empty.
//
// Decided:
// - The user argument of a path is the signed-in user's number, filled in
//   by the request operations; before sign-in they send nothing and log.
// - The shop purchase is a GET, but it spends the player's stamps: it is
//   sent once on its own connection, and a failed exchange offers no re-send
//   (the one-button box, whose start scene reloads the state), since the
//   server may have carried it out.
// - The product id is one percent-encoded path segment, so a "/", "?" or
//   ".." in it cannot change the request's target.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/ModelRecords.h"
#include "data/records/TournamentRecords.h"
#include "net/api/ProductApi.h"
#include "net/api/RequestDelegateError.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}

// One character's entry in the final result show.
struct VoteResultEffect {
    PF_ENUM_IN_CLASS(VoteResultType, std::int32_t, (NONE, 0), (VOTE_ING, 1), (VOTE_END, 2));

    VoteResultType voteResultType = VoteResultType::NONE;
    std::int32_t order = 0;
    std::int32_t characterClass = 0; // a ZuE_CharacterClass number
    std::int32_t voteCount = 0;
    std::int32_t rank = 0;
};
PF_JSON_FIELDS(VoteResultEffect, voteResultType, order, characterClass, voteCount, rank);

class VoteApi {
public:
    VoteApi() = delete;

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    using PhaseType = Duskwarden::Model::ZuE_VOTE_PHASE_TYPE;
    using ScheduleType = Duskwarden::Model::ZuE_VOTE_SCHEDULE_TYPE;
    template <class T>
    using Callback = std::function<void(const T&)>;
    // The purchase and final-result callbacks take an error and a reply;
    // the error is always none (a failure calls nothing).
    template <class T>
    using ErrorCallback = std::function<void(const std::optional<RequestDelegateError>&, const T&)>;

    struct ZuVotePhaseInfoResult {
        std::vector<Duskwarden::Model::VotePhase> votePhaseInfo; // in schedule order
    };
    struct ZuVotableCharacterListResult {
        std::vector<std::int32_t> characterList;
    };
    struct ZuVoteCountResult {
        std::int32_t voteCount = 0;
    };
    struct ZuVotePhaseCastResult {
        std::vector<Duskwarden::Model::ZuVoteResultCharacter> votePhaseCast;
    };
    struct ZuVotePhaseResult {
        std::vector<Duskwarden::Model::ZuVoteResultCharacter> votePhaseResult;
    };
    struct ZuVoteRankResult {
        std::vector<Duskwarden::Model::ZuVoteResult> voteAllRank;
        std::vector<Duskwarden::Model::ZuVoteResult> voteMyRank; // the first is the user's own
    };
    struct ZuVoteMyRankResult {
        std::vector<Duskwarden::Model::ZuVoteResult> voteMyRank;
    };
    struct ZuVoteShopListResult {
        std::vector<Duskwarden::Model::Product> productList;
    };
    struct VoteResultEffectList {
        std::vector<VoteResultEffect> voteResultEffectList;
    };

    // ---- builders (the started request) ----
    static RequestPtr GetPhase();                                            // GET "/vote/phase"
    static RequestPtr GetVotableCharacterList(PhaseType phaseType);          // GET "/vote/allowedCharacter/{0}"
    // POST "/vote/selectCharacter/{phase}/{user}" with the body {"voteCount", "characterClassList"}.
    static RequestPtr PostVoteCharacter(PhaseType phaseType, std::int64_t userNum,
                                        const Duskwarden::Model::ZuVoteOptionParam& option);
    static RequestPtr GetPhaseSchedule(PhaseType phaseType, ScheduleType scheduleType); // "/vote/broadCast/{0}/{1}"
    static RequestPtr GetPhaseResult(PhaseType phaseType);                   // GET "/vote/phaseResult/{0}"
    // GET "/vote/rank/{phase}/{class}/{user}"; class 0 is all characters.
    static RequestPtr GetUserRankList(PhaseType phaseType, std::int32_t characterClass, std::int64_t userNum);
    static RequestPtr GetMyRankList(std::int64_t userNum); // GET "/vote/myrank/{0}"
    static RequestPtr GetShopList();                        // GET "/vote/shop"
    // GET "/vote/shop/purchase/{productId}", sent once: ProductApi::PurchaseResult.
    static RequestPtr GetShopPurchase(std::string_view productId);
    static RequestPtr GetFinalResult(); // GET "/vote/finalResult"

    // The purchase builder under the name the purchase manager calls.
    static RequestPtr VoteShopPurchase(std::string_view productId) { return GetShopPurchase(productId); }
    // The schedule builder under the name the lobby's start-up calls.
    static RequestPtr PhaseList() { return GetPhase(); }

    // ---- request operations ----
    static void RequestPhaseList(Callback<ZuVotePhaseInfoResult> callback);
    static void RequestVotableCharactersList(PhaseType phaseType, Callback<ZuVotableCharacterListResult> callback);
    static void RequestVoteCharacters(PhaseType phaseType, const Duskwarden::Model::ZuVoteOptionParam& option,
                                      Callback<ZuVoteCountResult> callback);
    static void RequestPhaseSchedule(PhaseType phaseType, ScheduleType scheduleType,
                                     Callback<ZuVotePhaseCastResult> callback);
    static void RequestPhaseResult(PhaseType phaseType, Callback<ZuVotePhaseResult> callback,
                                   std::function<void(const RequestDelegateError&)> errorCallback = {});
    static void RequestVoteUserRankList(PhaseType phaseType, std::int32_t characterClass,
                                        Callback<ZuVoteRankResult> callback);
    static void RequestVoteMyRankList(Callback<ZuVoteMyRankResult> callback);
    static void RequestVoteShopList(Callback<ZuVoteShopListResult> callback);
    static void RequestVoteShopPurchase(std::string_view productId, ErrorCallback<ProductApi::PurchaseResult> callback);
    static void RequestFinalResult(ErrorCallback<VoteResultEffectList> callback);
};
PF_JSON_FIELDS(VoteApi::ZuVotePhaseInfoResult, votePhaseInfo);
PF_JSON_FIELDS(VoteApi::ZuVotableCharacterListResult, characterList);
PF_JSON_FIELDS(VoteApi::ZuVoteCountResult, voteCount);
PF_JSON_FIELDS(VoteApi::ZuVotePhaseCastResult,
               PF_JSON_WITH(votePhaseCast, "votePhaseCast", Duskwarden::Model::JsonVoteCharacterList));
PF_JSON_FIELDS(VoteApi::ZuVotePhaseResult,
               PF_JSON_WITH(votePhaseResult, "votePhaseResult", Duskwarden::Model::JsonVoteCharacterList));
PF_JSON_FIELDS(VoteApi::ZuVoteRankResult, PF_JSON_WITH(voteAllRank, "voteAllRank", Duskwarden::Model::JsonVoteUserList),
               PF_JSON_WITH(voteMyRank, "voteMyRank", Duskwarden::Model::JsonVoteUserList));
PF_JSON_FIELDS(VoteApi::ZuVoteMyRankResult,
               PF_JSON_WITH(voteMyRank, "voteMyRank", Duskwarden::Model::JsonVoteUserList));
PF_JSON_FIELDS(VoteApi::ZuVoteShopListResult, productList);
PF_JSON_FIELDS(VoteApi::VoteResultEffectList, voteResultEffectList);
