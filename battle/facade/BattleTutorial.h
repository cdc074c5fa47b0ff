#pragma once
// What the tutorial is to the battle: the code of the tutorial a match plays,
// which the join and rejoin replies set and the HUD, the search, the map
// moves and the end screens read; the guided tutorial's step, which a rejoin
// brings back; and the running mark a real match clears. The tutorial module
// plays it; without it no tutorial runs (code 0).
#include "core/app/Roles.h"

namespace dw {

class BattleTutorial {
public:
    virtual ~BattleTutorial() = default;

    // The tutorial's code (a ZuE_TUTORIAL_CODE value); 0 for none.
    virtual int Code() const = 0;
    // The code and whether the player has cleared that tutorial.
    virtual void Set(int code, bool cleared) = 0;
    // The guided tutorial's progress.
    virtual void SetTutorialStep(int step) = 0;
    // No tutorial runs any more.
    virtual void ClearRunning() = 0;
};

// The code of the tutorial the match plays; 0 without the tutorial.
inline int BattleTutorialCode() {
    const BattleTutorial* tutorial = RoleOf<BattleTutorial>();
    return tutorial ? tutorial->Code() : 0;
}

} // namespace dw
