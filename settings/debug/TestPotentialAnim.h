#pragma once
// The potential-skill effect of the developers' test scenes: the effect's
// animation, then its picture fading in and out, then the new scale shown
// and played forward.
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Animation;
}
namespace pf::ui {
class Sprite;
class TweenScale;
} // namespace pf::ui

class TestPotentialAnim : public pf::ScriptBehaviour {
public:
    pf::Ref<pf::Animation> PotentialEffect;
    pf::Ref<pf::ui::Sprite> effect;
    pf::Ref<pf::ui::TweenScale> newScale;

    void Play();
    void Stop();

private:
    pf::Routine EffectRoutine();
};
