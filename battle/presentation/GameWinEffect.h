#pragma once
// The victory screen, in its least form: it is there in every battle scene,
// so the win sequence asks for the reward, and it shows the rank and the
// reward of the result it is given after the delay. Its pictures, music and
// the team screens come with the presentation.
#include "core/app/ComponentInstance.h"
#include "platform/engine/Routine.h"

namespace Duskwarden::Model {
struct BattleResult;
} // namespace Duskwarden::Model

class GameWinEffect : public ComponentInstance<GameWinEffect> {
public:
    void GameWin(const Duskwarden::Model::BattleResult& result, float delay);
    bool IsShown() const { return shown_; }

private:
    pf::Routine Show(int rank, int gold, int rankPoint, float delay);

    bool shown_ = false;
};
