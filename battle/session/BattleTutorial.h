#pragma once
// What the tutorial is to the battle screens: the battle tutorial's state,
// which the give-up question reads and the battle scene's end resets, and the
// tutorial's guidance and scripted battle, which a give-up or the end of the
// match stops. The tutorial module plays it; without a player (a module test)
// the battle has no tutorial: nothing is cleared and nothing is stopped.
namespace dw {

class BattleTutorial {
public:
    virtual ~BattleTutorial() = default;

    // The battle tutorial was cleared in this battle.
    virtual bool IsIngameTutorialCleared() const = 0;
    // The battle scene's UI manager went: no tutorial, not cleared, step 0.
    virtual void ResetBattleTutorial() = 0;
    // A give-up in a guided first tutorial: the tutorial's guidance goes.
    virtual void HideTutorialUI() = 0;
    // A give-up or the end screens: the scripted battle's interpreter stops.
    virtual void ReleaseScenario() = 0;
};

} // namespace dw
