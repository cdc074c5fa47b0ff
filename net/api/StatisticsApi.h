#pragma once
// The signed-in player's statistics for the profile screen: the character
// play counts ("/users/playCount"), the battle record of one season
// ("/battle/record/detailAll/{season}/{userNum}") and the recent battles
// ("/users/{userNum}/histories"). Each sender runs its request through the
// request runner and calls back exactly once, on the main thread, with the
// data or with the error (the other one none). No overlay: the caller shows
// its own.
//
// Decided:
// - Without a signed-in user nothing is sent and the callback gets an
//   `exception` error naming the request, so a caller waiting on it ends.
// - A reply without its field (no play counts, no history list) is handed on
//   as an empty record or an empty list, not as a failure: the server
//   answered, and there is nothing to show. A season reply without its
//   totals says so (hasBattleRecord false); its totals are then all zero.
// - A reply whose field cannot be read as its record is an `exception`
//   error for the callback.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/records/BattleRecords.h"
#include "net/api/BattleApi.h"
#include "net/api/RequestDelegateError.h"
#include "platform/lib/Json.h"

class StatisticsApi {
public:
    StatisticsApi() = delete;

    template <class T>
    using Callback = std::function<void(const T* data, const RequestDelegateError* error)>;

    // The season reply as the server sends it: the totals may be missing.
    struct SeasonRecordResult {
        std::vector<Duskwarden::Model::BattleRecordDetail> recordDetailList;
        std::vector<Duskwarden::Model::UserRadarInfo> userRadarInfoList;
        std::vector<Duskwarden::Model::UserRadarInfo> myRadarInfoList;
        std::optional<Duskwarden::Model::BattleRecord> battleRecord;
    };
    struct SeasonRecord {
        BattleApi::AllBattleRecordResult record;
        bool hasBattleRecord = false;
    };

    static void RequestCharacterPlayCount(Callback<Duskwarden::Model::CharacterPlayCount> callback);
    static void RequestSeasonAllBattleRecord(std::int32_t season, Callback<SeasonRecord> callback);
    static void RequestBattleHistories(Callback<std::vector<Duskwarden::Model::BattleHistory>> callback);
};
PF_JSON_FIELDS(StatisticsApi::SeasonRecordResult, recordDetailList, userRadarInfoList, myRadarInfoList, battleRecord);
