#include "expedition/session/api/LabyrinthRecords.h"

#include "data/player/ZuPlayerInfo.h"

LabyrinthRankInfoSimple::LabyrinthRankInfoSimple() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (player && player->p_user()) nickName = player->p_user()->nickname;
}
