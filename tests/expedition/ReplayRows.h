#pragma once
// The replayed battles: a seed, the two teams from the sample content's unit
// rows, and the player's input script, each row to be played to its end
// against the computer team. The replay tests record their results; the
// replay benchmark plays them headless.
#include <cstdint>
#include <vector>

#include "tests/expedition/ReplayRun.h"

namespace dwtest::replay {

// The script `turn` once per turn, `turns` times.
inline std::vector<ReplayInput> EveryTurn(const std::vector<ReplayInput>& turn, std::int32_t turns) {
    std::vector<ReplayInput> out;
    for (std::int32_t i = 0; i < turns; ++i) out.insert(out.end(), turn.begin(), turn.end());
    return out;
}

inline const std::vector<ReplayRow>& ReplayRows() {
    static const std::vector<ReplayRow> rows = {
        {"zividu against a crow",
         11,
         {{1, 201}},
         {{10001, 201}},
         false,
         {Play(0), Play(0), EndTurn(), Play(1), Play(0), EndTurn()},
         6},
        // Like cards merged before they are played, the second crow aimed at.
        {"zividu and zahir merge against two crows",
         23,
         {{1, 201}, {3, 201}},
         {{10001, 201}, {10001, 201}},
         false,
         EveryTurn({Merge(0, 1), Play(0, 1), Play(0, 0), Play(0, 1), EndTurn()}, 8),
         20},
        // Ambushed by the bear and never answering: a lost battle, claimed.
        {"zividu only ends turns against the bear",
         5,
         {{1, 201}},
         {{10007, 202}},
         true,
         EveryTurn({EndTurn()}, 40),
         40},
        // Ambushed: the crows open, then the player merges before each play.
        {"zahir ambushed by two crows",
         61,
         {{3, 201}},
         {{10001, 201}, {10001, 201}},
         true,
         EveryTurn({Merge(0, 1), Merge(0, 1), Play(0), Play(0, 1), Play(0), EndTurn()}, 12),
         30},
        {"rurad and zahir against the dummy dealer",
         8,
         {{2, 203}, {3, 201}},
         {{20001, 201}},
         false,
         EveryTurn({Play(0), Play(0), Play(0), EndTurn()}, 12),
         30},
        // Boss battles: their end is claimed, won or lost.
        {"three against boss zividu",
         31,
         {{1, 201}, {2, 203}, {3, 201}},
         {{30001, 201}},
         false,
         EveryTurn({Merge(0, 1), Play(0), Play(0), Play(0), Play(0), EndTurn()}, 30),
         60},
        // Units of level 10 against a mixed team, the crow in the second slot aimed at first.
        {"three of level 10 against the bear and a crow",
         47,
         {{1, 202, 4500}, {2, 203, 4500}, {3, 201, 4500}},
         {{10007, 202}, {10001, 201}},
         false,
         EveryTurn({Merge(0, 1), Play(0, 1), Play(0, 1), Play(0), Play(0), Play(0), EndTurn()}, 30),
         60},
    };
    return rows;
}

} // namespace dwtest::replay
