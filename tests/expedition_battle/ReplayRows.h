#pragma once
// The replayed battles: a seed, the two teams from the sample content's unit
// rows, and the player's input script, each row to be played to its end
// against the computer team. The replay tests record their results; the
// replay benchmark plays them headless.
#include <vector>

#include "tests/expedition_battle/ReplayRun.h"

namespace dwtest::replay {

inline const std::vector<ReplayRow>& ReplayRows() {
    static const std::vector<ReplayRow> rows = {
        {"zividu against a crow", 11, {{1, 201}}, {{10001, 201}}, false,
         {Play(0), Play(0), EndTurn(), Play(1), Play(0), EndTurn()}, 6},
    };
    return rows;
}

} // namespace dwtest::replay
