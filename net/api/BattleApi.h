#pragma once
// Ping servers, the running battle, battle results and battle records.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/records/LatencyModel.h"
#include "data/records/ModelRecords.h"

namespace Tolvane::Http {
class HttpRequest;
}

class BattleApi {
public:
    BattleApi() = delete;
    struct BattleEnterableResult {
        Duskwarden::Model::BattleTime timeRange;
    };
    struct BattleRewardResult {
        Duskwarden::Model::BattleResult battleResult;
    };
    struct BattleRunningResult {
        bool isChatRestricted = false;
        std::string battleHost;
        bool isStarted = false;
        std::string battleSeatKey;
        std::string roomKey;
    };
    struct AllBattleRecordResult {
        std::vector<Duskwarden::Model::BattleRecordDetail> recordDetailList;
        std::vector<Duskwarden::Model::UserRadarInfo> userRadarInfoList;
        std::vector<Duskwarden::Model::UserRadarInfo> myRadarInfoList;
        Duskwarden::Model::BattleRecord battleRecord;

        // The league's average of a play mode (9999, NONE: any mode); a new,
        // empty one when there is none.
        Duskwarden::Model::UserRadarInfo GetLeagueAverageRadarInfo(Duskwarden::Model::League league,
                                                                   int playMode) const;
        // The player's own total: over all modes for 9999 (league and class
        // 0), else of that mode (class 0); a new, empty one when there is none.
        Duskwarden::Model::UserRadarInfo GetMyAverageRadarInfo(int playMode) const;
    };
    struct PingServerResult {
        std::vector<Duskwarden::Model::PingServerData> serverList;
    };
    struct CharacterBattleRecordResult {
        Duskwarden::Model::BattleRecordDetail recordDetail;
    };

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

    // ---- builders (the started request; the reply record beside each) ----
    static RequestPtr GetPingServerList(); // PingServerResult
    static RequestPtr BattleRunning();     // BattleRunningResult
    // POST "/battle/result" with the battle's latency report: BattleRewardResult
    static RequestPtr BattleReward(const Duskwarden::Model::LatencyBattleResultModel& log);
    static RequestPtr IsEnterableBetaMode(); // BattleEnterableResult
    // AllBattleRecordResult. Decided: the user number keeps its 64 bits in
    // the path; cut to 32 bits it would name another user past 2^31.
    static RequestPtr AllBattleRecord(int season, std::int64_t userNum, int battleMode);
    static RequestPtr CharacterBattleRecord(int season, std::int64_t userNum, int battleMode,
                                            int characterCode);                // CharacterBattleRecordResult
    static RequestPtr SeasonAllBattleRecord(int season, std::int64_t userNum); // AllBattleRecordResult

    // ---- wrappers (net/api/EndpointApi.h) ----
    // No caller callback: on success the ping checker pings the servers of `serverList`.
    static void RequestPingServerList();
};
PF_JSON_FIELDS(BattleApi::BattleEnterableResult, timeRange);
PF_JSON_FIELDS(BattleApi::BattleRewardResult, battleResult);
PF_JSON_FIELDS(BattleApi::BattleRunningResult, isChatRestricted, battleHost, isStarted, battleSeatKey, roomKey);
PF_JSON_FIELDS(BattleApi::AllBattleRecordResult, recordDetailList, userRadarInfoList, myRadarInfoList, battleRecord);
PF_JSON_FIELDS(BattleApi::PingServerResult, serverList);
PF_JSON_FIELDS(BattleApi::CharacterBattleRecordResult, recordDetail);
