#include "net/api/BattleApi.h"

using Duskwarden::Model::League;
using Duskwarden::Model::PlayModeValues;
using Duskwarden::Model::UserRadarInfo;

UserRadarInfo BattleApi::AllBattleRecordResult::GetLeagueAverageRadarInfo(League league, int playMode) const {
    for (const UserRadarInfo& info : userRadarInfoList)
        if (info.league == league && (playMode == PlayModeValues::NONE || info.battleMode == playMode)) return info;
    return {};
}

UserRadarInfo BattleApi::AllBattleRecordResult::GetMyAverageRadarInfo(int playMode) const {
    for (const UserRadarInfo& info : myRadarInfoList) {
        const bool allModesTotal =
            playMode == PlayModeValues::NONE && info.league == League::NONE && info.characterClass == 0;
        const bool modeTotal = info.battleMode == playMode && info.characterClass == 0;
        if (allModesTotal || modeTotal) return info;
    }
    return {};
}
