#pragma once
// What the tutorial is to the battle: the code of the tutorial a match plays,
// which the join and rejoin replies set and the HUD, the search, the map
// moves and the end screens read; the guided tutorial's step, which a rejoin
// brings back; the running mark a real match clears; whether the battle
// tutorial was cleared, which the give-up question reads and the battle
// scene's end resets; and the tutorial's guidance and scripted battle, which
// a give-up or the end of the match stops. The tutorial module plays it;
// without it no tutorial runs (code 0) and nothing is cleared or stopped.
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

    // The battle tutorial was cleared in this battle.
    virtual bool IsIngameTutorialCleared() const = 0;
    // The battle scene's UI manager went: no tutorial, not cleared, step 0.
    virtual void ResetBattleTutorial() = 0;
    // A give-up in a guided first tutorial: the tutorial's guidance goes.
    virtual void HideTutorialUI() = 0;
    // A give-up or the end screens: the scripted battle's interpreter stops.
    virtual void ReleaseScenario() = 0;
};

// The code of the tutorial the match plays; 0 without the tutorial.
inline int BattleTutorialCode() {
    const BattleTutorial* tutorial = RoleOf<BattleTutorial>();
    return tutorial ? tutorial->Code() : 0;
}

} // namespace dw
