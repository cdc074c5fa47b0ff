/*
 * Fetches the signed-in player's statistics and hands them over as data or as an error. The two
 * requests that need a user number first pass through StatisticsNoUser, which ends the call early
 * when there is none. All three then go through StatisticsSend, which differs per request only in
 * the reply type and the small reader that turns the reply into data.
 */
#include "net/api/StatisticsApi.h"

#include <exception>
#include <string>
#include <utility>

#include "net/api/EndpointApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"

using Duskwarden::Model::BattleHistory;
using Duskwarden::Model::CharacterPlayCount;

namespace {

RequestDelegateError StatisticsFailure(const std::string& message) {
    return RequestDelegateError(RequestDelegateError::Type::exception, message);
}

// Runs the request; the reply goes through `read` into the data handed on.
template <class Reply, class Data>
void StatisticsSend(std::shared_ptr<Tolvane::Http::HttpRequest> request, const char* name,
                    std::function<Data(const Reply&)> read, StatisticsApi::Callback<Data> callback) {
    // The reply comes after this function has returned, so the lambda owns the reader and the
    // callback. It keeps only the pointer to the name, which must therefore be a literal or live
    // as long.
    RequestDelegate::request<Reply>(
        std::move(request), [name, read = std::move(read), callback = std::move(callback)](
                                std::optional<RequestDelegateError> error, std::optional<Reply> reply) {
            if (error) {
                callback(nullptr, &*error);
                return;
            }
            // Stands in for a reply that is absent without an error, so the reader sees default
            // fields instead of the callback getting a failure.
            const Reply empty{};
            try {
                const Data data = read(reply ? *reply : empty);
                // The data is a local of this lambda, as is the failure below. The callback must
                // copy what it wants to keep, because the pointer ends with the call.
                callback(&data, nullptr);
            } catch (const std::exception& unreadable) {
                const RequestDelegateError failure =
                    StatisticsFailure(std::string("[StatisticsApi] ") + name + ": " + unreadable.what());
                callback(nullptr, &failure);
            }
        });
}

// True means the caller must return at once, because the failure has already been delivered. That
// happens before the public method returns, unlike a reply from the server.
bool StatisticsNoUser(const char* name, const std::function<void(const RequestDelegateError&)>& fail,
                      std::optional<std::int64_t>& userNum) {
    userNum = dw::endpoint::OwnUserNum(std::string("StatisticsApi.") + name);
    if (userNum) return false;
    fail(StatisticsFailure(std::string("[StatisticsApi] ") + name + ": no signed-in user"));
    return true;
}

} // namespace

void StatisticsApi::RequestCharacterPlayCount(Callback<CharacterPlayCount> callback) {
    // Both template arguments are written out because they can't be deduced from a lambda passed
    // as a std::function.
    StatisticsSend<UserApi::CharacterPlayCountResult, CharacterPlayCount>(
        UserApi::characterPlayCount(), "characterPlayCount",
        [](const UserApi::CharacterPlayCountResult& reply) {
            // Converting the field may throw; the try block in StatisticsSend turns that into an
            // error naming this request.
            return reply.characterPlayCount ? pf::FromJsonValue<CharacterPlayCount>(*reply.characterPlayCount)
                                            : CharacterPlayCount{};
        },
        std::move(callback));
}

void StatisticsApi::RequestSeasonAllBattleRecord(std::int32_t season, Callback<SeasonRecord> callback) {
    std::optional<std::int64_t> userNum;
    if (StatisticsNoUser("SeasonAllBattleRecord", [&](const RequestDelegateError& e) { callback(nullptr, &e); },
                         userNum))
        return;
    StatisticsSend<SeasonRecordResult, SeasonRecord>(
        BattleApi::SeasonAllBattleRecord(season, *userNum), "SeasonAllBattleRecord",
        [](const SeasonRecordResult& reply) {
            SeasonRecord season;
            season.record.recordDetailList = reply.recordDetailList;
            season.record.userRadarInfoList = reply.userRadarInfoList;
            season.record.myRadarInfoList = reply.myRadarInfoList;
            // Kept as a flag because the totals are copied into a plain record, where missing
            // totals would look the same as totals of zero.
            season.hasBattleRecord = reply.battleRecord.has_value();
            if (reply.battleRecord) season.record.battleRecord = *reply.battleRecord;
            return season;
        },
        std::move(callback));
}

void StatisticsApi::RequestBattleHistories(Callback<std::vector<BattleHistory>> callback) {
    std::optional<std::int64_t> userNum;
    if (StatisticsNoUser("histories", [&](const RequestDelegateError& e) { callback(nullptr, &e); }, userNum)) return;
    StatisticsSend<UserApi::HistoriesResult, std::vector<BattleHistory>>(
        UserApi::histories(*userNum), "histories",
        [](const UserApi::HistoriesResult& reply) { return reply.battleHistories; }, std::move(callback));
}
