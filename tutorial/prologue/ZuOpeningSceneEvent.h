#pragma once
// The relay through which the opening's scene animations reach the opening:
// it sits on a scene object (a direct child of the opening's root) next to
// the scene's animator, whose events call NextStep and EndOpening by name.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class ZuTutorialOpening;

class ZuOpeningSceneEvent : public pf::ScriptBehaviour {
public:
    // The opening of the parent object, none when the parent has none.
    pf::Ref<ZuTutorialOpening> _tutorialOpening;

    void Awake() override;

    void NextStep(int targetScene);
    void EndOpening();
};

void RegisterOpeningSceneEvent();
