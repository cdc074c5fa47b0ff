#pragma once
// The tutorial's part in a battle, as the battle sees it: the battle
// tutorial's state of ZuTutorialManager.
#include "battle/facade/BattleTutorial.h"

class TutorialBattleGuide : public dw::BattleTutorial {
public:
    int Code() const override;
    void Set(int code, bool cleared) override;
    void SetTutorialStep(int step) override;
    void ClearRunning() override;
    bool IsIngameTutorialCleared() const override;
    void ResetBattleTutorial() override;
    // The tutorial manager shows no guidance of its own yet: there is
    // nothing to hide.
    void HideTutorialUI() override {}
    // The scene's scenario interpreter, when there is one, stops playing.
    void ReleaseScenario() override;
};
