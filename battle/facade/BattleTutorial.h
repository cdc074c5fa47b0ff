#pragma once
// What the tutorial is to the battle facade: the guided tutorial's progress,
// which a rejoin reply brings back. The tutorial plays it; a battle test may
// leave it unset.
namespace dw {

class BattleTutorial {
public:
    virtual ~BattleTutorial() = default;
    virtual void SetTutorialStep(int step) = 0;
};

} // namespace dw
