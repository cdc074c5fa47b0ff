/*
 * Works out ranks, pages and participation from tournament replies, and builds the requests that
 * fetch them. The record methods only read fields already decoded and send nothing. Both
 * percentage paths share Percent, and each checks for a positive count before dividing. The
 * builders differ in path and body, except that a purchase goes through SendOnce.
 */
#include "net/api/TournamentApi.h"

#include <algorithm>

#include "net/api/ApiConstants.h"
#include "net/api/ProductApi.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/lib/Exceptions.h"

using Duskwarden::Model::LeagueBorder;
using Duskwarden::Model::TournamentEntry;

namespace {

// The quotient in double precision, narrowed to float, then scaled in float.
float Percent(std::int32_t part, std::int32_t whole) {
    // The caller must rule out a whole of 0. For 1 of 4 the quotient is 0.25 and the result 25.
    const float quotient = static_cast<float>(static_cast<double>(part) / static_cast<double>(whole));
    return quotient * 100.0f;
}

} // namespace

float TournamentApi::TournamentSummary::GetRankPercent() const {
    // A rank of 3 among 12 gives 25, while a rank of 0 falls through to 100. A rank beyond the
    // total gives more than 100, which RankPercentIn would cut.
    if (rank > 0 && totalParticipant > 0) return Percent(rank, totalParticipant);
    return 100.0f;
}

bool TournamentApi::TournamentSummary::IsParticipated() const {
    if (userEntryList.empty()) return false;
    // Two or more entries are proof enough, whatever their rankings. A single entry counts only in
    // stage 1 with a ranking above 0, so one with stage 1 and ranking 0 answers false.
    if (userEntryList.size() > 1) return true;
    return userEntryList[0].stage == 1 && userEntryList[0].ranking > 0;
}

bool TournamentApi::TournamentSummary::IsParticipated(std::int64_t atStage) const {
    return IsParticipated() && std::any_of(userEntryList.begin(), userEntryList.end(),
                                           [&](const TournamentEntry& e) { return e.stage == atStage; });
}

bool TournamentApi::TournamentRankResult::IsExistData() const {
    // A league listed with a count of 0 is no data, so a map that isn't empty can still answer
    // false.
    return std::any_of(rankEntryCount.begin(), rankEntryCount.end(), [](const auto& kv) { return kv.second >= 1; });
}

bool TournamentApi::TournamentRankResult::IsParticipated() const { return !rankEntry.tournamentEntryList.empty(); }

LeagueBorder TournamentApi::TournamentRankResult::GetParticipatedLeague() const {
    // The test comes first because front() on an empty list is undefined.
    return IsParticipated() ? rankEntry.tournamentEntryList.front().leagueBorder : LeagueBorder::DRAGON;
}

std::string TournamentApi::TournamentRankResult::GetParticipatedLeagueName() const {
    if (!IsParticipated()) return {};
    return Duskwarden::Model::LeagueBorderExtension::GetName(GetParticipatedLeague());
}

std::int32_t TournamentApi::TournamentRankResult::GetRankingLastPage(LeagueBorder league,
                                                                      std::int32_t showingItemCount) const {
    if (showingItemCount < 1)
        throw pf::ArgumentOutOfRangeException("[TournamentRankResult.GetRankingLastPage] page size " +
                                              std::to_string(showingItemCount) + " is below 1");
    auto found = rankEntryCount.find(league);
    if (found == rankEntryCount.end()) return 1;
    const std::int32_t n = found->second;
    // Rounds up by way of the remainder, which avoids adding to the count and overflowing near its
    // limit. With 20 to a page, 45 entries give 2 and remainder 5, so page 3; 40 give exactly 2; 0
    // give page 1.
    const std::int32_t q = n / showingItemCount;
    const std::int32_t r = n % showingItemCount;
    if (r > 0) return q + 1;
    return q > 0 ? q : 1;
}

float TournamentApi::TournamentRankResult::RankPercentIn(LeagueBorder league) const {
    float percent = 100.0f;
    auto found = rankEntryCount.find(league);
    if (rankEntry.ranking >= 1 && found != rankEntryCount.end() && found->second > 0)
        percent = Percent(rankEntry.ranking, found->second);
    // The ranking and the count are separate fields and need not agree: ranking 30 with a count of
    // 20 comes to 150 and is returned as 100.
    return std::min(percent, 100.0f);
}

float TournamentApi::TournamentRankResult::GetRankPercentForRealTime() const {
    // Uses the league of the first tournament entry, which is DRAGON when the list is empty.
    return RankPercentIn(GetParticipatedLeague());
}

float TournamentApi::TournamentRankResult::GetRankPercentForAccumulate() const {
    // Uses the league stored on the player's own entry instead. The ranking and the count map are
    // the same as for the real-time figure, so the two differ only when the leagues do.
    return RankPercentIn(rankEntry.leagueBorder);
}

using Tolvane::Http::HttpRequestFactory;
using RequestPtr = TournamentApi::RequestPtr;

RequestPtr TournamentApi::ResetTournament() { return HttpRequestFactory::Get(ApiConstants::Url("/tournament/reset")); }

RequestPtr TournamentApi::getTournamentSummery() {
    return HttpRequestFactory::Get(ApiConstants::Url("/tournament/summary"));
}

RequestPtr TournamentApi::checkEnterTournament(const Duskwarden::Model::TournamentEnter& tournamentEnter) {
    return HttpRequestFactory::Post(ApiConstants::Url("/tournament/lastUpdate"), dw::endpoint::Body(tournamentEnter));
}

RequestPtr TournamentApi::enterTournament(const Duskwarden::Model::TournamentEnter& tournamentEnter) {
    return HttpRequestFactory::Post(ApiConstants::Url("/tournament/enter"), dw::endpoint::Body(tournamentEnter));
}

RequestPtr TournamentApi::getTournamentRank() {
    return HttpRequestFactory::Get(ApiConstants::Url("/tournament/rank/summary"));
}

RequestPtr TournamentApi::getTournamentAccrueRank() {
    return HttpRequestFactory::Get(ApiConstants::Url("/tournament/rank/summary/accrue"));
}

RequestPtr TournamentApi::getTournamentRankAll(int league, int offset, int limit) {
    // The arguments fill the path in order and are all integers, so swapping two still compiles.
    // League 3, offset 40 and limit 20 give "/tournament/rank/3/40/20".
    return HttpRequestFactory::Get(ApiConstants::Url("/tournament/rank/{0}/{1}/{2}", league, offset, limit));
}

RequestPtr TournamentApi::getTournamentAccrueRankAll(int league, int offset, int limit) {
    return HttpRequestFactory::Get(ApiConstants::Url("/tournament/rank/accrue/{0}/{1}/{2}", league, offset, limit));
}

RequestPtr TournamentApi::getTournamentShopProducts() {
    return HttpRequestFactory::Get(ApiConstants::Url("/tournament/shop"));
}

// Goes out as a GET like the shop list, but it changes state on the server, so it must not be
// moved to the plain factory call.
RequestPtr TournamentApi::purchase(std::string_view productId) {
    // A purchase may have been carried out when its reply is lost: never resent.
    return ProductApi::SendOnce("GET",
                                ApiConstants::Url("/tournament/shop/purchase/{0}", ApiConstants::PathSegment(productId)));
}

void TournamentApi::RequestCheckEnterTournament(const Duskwarden::Model::TournamentEnter& enter,
                                                ResultCallback<TournamentEntry> resCallback) {
    // The callback's type has no place for an error, so a caller can't learn of a failure through
    // it.
    dw::endpoint::Request<TournamentEntry>(checkEnterTournament(enter), std::move(resCallback));
}
