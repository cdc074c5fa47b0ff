/*
 * Builds the requests for ping servers, the running battle, results and records, and picks average
 * rows out of a decoded record reply. The builders only return the request, so decoding and error
 * handling are left to whoever runs it. RequestPingServerList goes the whole way, handing the
 * decoded servers to the battle socket role.
 */
#include "net/api/BattleApi.h"

#include "net/api/NetBattleSocket.h"
#include "core/app/Roles.h"
#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"

using Duskwarden::Model::League;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::UserRadarInfo;

UserRadarInfo BattleApi::AllBattleRecordResult::GetLeagueAverageRadarInfo(League league, int playMode) const {
    // The first match in list order wins. With rows of one league for modes 1 and 2, playMode 2
    // returns the second row, while NONE returns the first.
    for (const UserRadarInfo& info : userRadarInfoList)
        if (info.league == league && (playMode == static_cast<int>(PlayMode::NONE) || info.battleMode == playMode)) return info;
    return {};
}

UserRadarInfo BattleApi::AllBattleRecordResult::GetMyAverageRadarInfo(int playMode) const {
    for (const UserRadarInfo& info : myRadarInfoList) {
        // This total is recognised by league and class alone; the row's battleMode is not looked
        // at.
        const bool allModesTotal =
            playMode == static_cast<int>(PlayMode::NONE) && info.league == League::NONE && info.characterClass == 0;
        // Here the league is not looked at. For playMode 3, a row of mode 3 with class 12 is
        // skipped and one with class 0 is returned.
        const bool modeTotal = info.battleMode == playMode && info.characterClass == 0;
        if (allModesTotal || modeTotal) return info;
    }
    return {};
}

using Tolvane::Http::HttpRequestFactory;
using RequestPtr = BattleApi::RequestPtr;

RequestPtr BattleApi::GetPingServerList() { return HttpRequestFactory::Get(ApiConstants::Url("/pingServerList")); }

RequestPtr BattleApi::BattleRunning() { return HttpRequestFactory::Get(ApiConstants::Url("/battle/running/request")); }

RequestPtr BattleApi::BattleReward(const Duskwarden::Model::LatencyBattleResultModel& log) {
    return HttpRequestFactory::Post(ApiConstants::Url("/battle/result"), dw::endpoint::Body(log));
}

RequestPtr BattleApi::IsEnterableBetaMode() {
    return HttpRequestFactory::Get(ApiConstants::Url("/battle/decisionStartGame"));
}

RequestPtr BattleApi::AllBattleRecord(int season, std::int64_t userNum, int battleMode) {
    // Arguments fill the placeholders by position: season 3, user 5000000000 and mode 1 end the
    // path in "/3/5000000000/1".
    return HttpRequestFactory::Get(ApiConstants::Url("/battle/record/all/{0}/{1}/{2}", season, userNum, battleMode));
}

RequestPtr BattleApi::CharacterBattleRecord(int season, std::int64_t userNum, int battleMode, int characterCode) {
    return HttpRequestFactory::Get(
        ApiConstants::Url("/battle/record/character/{0}/{1}/{2}/{3}", season, userNum, battleMode, characterCode));
}

RequestPtr BattleApi::SeasonAllBattleRecord(int season, std::int64_t userNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/battle/record/detailAll/{0}/{1}", season, userNum));
}

void BattleApi::RequestPingServerList() {
    dw::endpoint::Request<PingServerResult>(GetPingServerList(), {}, [](const PingServerResult& result) {
        // The role is looked up when the reply arrives, not when the request is sent; if it is
        // absent by then, the list is dropped.
        if (auto* battle = dw::RoleOf<dw::NetBattleSocket>()) battle->PingAndRecord(result.serverList);
    });
}
