#pragma once
// Ping servers, the running battle, battle results and battle records.
#include <string>
#include <vector>

#include "data/records/ModelRecords.h"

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
};
PF_JSON_FIELDS(BattleApi::BattleEnterableResult, timeRange);
PF_JSON_FIELDS(BattleApi::BattleRewardResult, battleResult);
PF_JSON_FIELDS(BattleApi::BattleRunningResult, isChatRestricted, battleHost, isStarted, battleSeatKey, roomKey);
PF_JSON_FIELDS(BattleApi::AllBattleRecordResult, recordDetailList, userRadarInfoList, myRadarInfoList, battleRecord);
PF_JSON_FIELDS(BattleApi::PingServerResult, serverList);
PF_JSON_FIELDS(BattleApi::CharacterBattleRecordResult, recordDetail);
