#include "battle/presentation/GameWinEffect.h"

#include <string>

#include "core/log/ZuLogger.h"
#include "data/records/BattleRecords.h"
#include "platform/engine/Wait.h"

void GameWinEffect::GameWin(const Duskwarden::Model::BattleResult& result, float delay) {
    StartRoutine(Show(result.showRank, result.gainedGold, result.gainedRankPoint, delay), "GameWin");
}

pf::Routine GameWinEffect::Show(int rank, int gold, int rankPoint, float delay) {
    if (delay > 0) co_await pf::WaitForSeconds(delay);
    shown_ = true;
    ZuLogger::Log("[GameWinEffect] victory: rank " + std::to_string(rank) + ", gold " + std::to_string(gold) +
                  ", rank points " + std::to_string(rankPoint));
}
