#pragma once
// The first class battle tutorial (template "TutorialUI_Advanced_FirstClass",
// tutorial key 4, matches of tutorial code 201): leave the starting area,
// use the potential skill, equip two found items, craft and equip two more,
// hunt the JP AI the server reveals (which sounds a siren every 4.5 s), loot
// its corpse, open the survivor list and clear the Ruzi and Vuveva AIs.
// Each step saves the step to resume at on the battle server when it
// completes; a rejoin resumes at the saved step (2 to 10, anything else the
// first).
#include "tutorial/scripted/battle/ZuTutorialUI_Advanced.h"

class ZuTutorialUI_Advanced_FirstClass : public ZuTutorialUI_Advanced {
public:
    static void BuildTemplate(pf::SceneObject& root);

    // The starting area of the tutorial match (FieldType RIZERAD).
    static constexpr int kStartingArea = 23;
    static constexpr float kCursorDelaySeconds = 10.0f;
    static constexpr float kSirenSeconds = 4.5f;

    void _Awake() override;

    void Step_1();
    void Step_2();
    void Step_3();
    void Step_4();
    void Step_5();
    void Step_6();
    void Step_7();
    void Step_8();
    void Step_9();
    void Step_10();

    // The JP AI sounds a siren ("useSiren"); a miss is logged.
    void UseSirenOnJP();

protected:
    Callback StepOf(int step) override;
    void BeforeIntroWait() override;

private:
    // Steps 4 and 5: a run whose end (or skip) makes the item the
    // navigator's target, done once the item is equipped.
    void CraftStep(std::vector<std::string> keys, int itemCode, Callback next, float delay);
};
