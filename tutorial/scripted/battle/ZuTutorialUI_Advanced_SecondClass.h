#pragma once
// The second class battle tutorial (template
// "TutorialUI_Advanced_SecondClass", tutorial key 5, matches of tutorial code
// 202): pick a crafting target while the areas close, hunt the Alex, Nadine
// and Cathy AIs the server reveals, then Zividu, until the match ends. A
// rejoin resumes at the saved step 2 or 3; anything else starts at the first.
#include "tutorial/scripted/battle/ZuTutorialUI_Advanced.h"

class ZuTutorialUI_Advanced_SecondClass : public ZuTutorialUI_Advanced {
public:
    static void BuildTemplate(pf::SceneObject& root);

    // The restricted-area phase that ends the first step.
    static constexpr int kRestrictionStepToLeave = 2;

    void _Awake() override;

    void Step_1();
    void Step_2();
    void Step_3();
    void Ready2FindAIWithoutZividu();

protected:
    Callback StepOf(int step) override;

private:
    // The cursor on the navigator's target button, shown while nothing else
    // covers it, until the target list first opens.
    void StartNavigatorCursor();
    pf::Routine Co_NavigatorCursor();
    static bool NavigatorCovered();
};
