#pragma once
// A three-part sleeping sign: each of the sprites "Sleep_01", "Sleep_02" and
// "Sleep_03" fades in by `fChangeAlpha` every `fTime` seconds (shown values
// stay at most 1), one after the other; then the sign starts over from three
// invisible sprites for as long as its object stays active. Hiding the
// object ends the loop; showing it again starts it anew.
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Sprite;
} // namespace pf::ui

class SleepLoopEffect : public pf::ScriptBehaviour {
public:
    pf::Ref<pf::Transform> ThisTransform;
    std::vector<pf::Ref<pf::ui::Sprite>> SleepObj;
    float fChangeAlpha = 0.1f;
    float fTime = 0.04f;

    void Awake() override;
    void OnEnable() override;

private:
    void HideAll();
    pf::Routine Loop();
};
