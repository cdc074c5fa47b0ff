#pragma once
// The merge animation: the merged cards fly onto one card, a level burst
// shows there for half a second, and then the action finishes.
//
// - Two cards: the first flies onto the second and is drawn above it (its
//   depth the second's panel depth + 100, when both have a panel); both are
//   made untouchable. More cards: the others fly onto the first.
// - Every frame each card farther than 0.01 from the target moves toward it
//   with the engine's smooth damp (one velocity shared by all cards, the
//   frame's duration as smoothing time). When all are within 0.01 the burst
//   plays: the sound PVE_CARD_COMBINE, the pooled particle of the levelled
//   card's level (CardSynthesis_2 or _3) at the target, 0.5 s, its return,
//   the finish. A card that vanished never arrives: after PLAYING_TIME
//   seconds the action finishes without the burst.
// - The time-out reads the engine's monotonic real clock
//   (pf::Time::RealtimeSinceStartup), so a change of the device's clock
//   neither ends a merge early nor holds it.
// - A card object without its card item, or a scene without the effect
//   pool, skips that step.
#include "expedition/battle/cards/ZuCardActionBase.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"

namespace pf {
class Transform;
}

namespace Duskwarden::PvE {

class ZuCardAction_CardSynthesis : public ZuCardActionBase {
public:
    static constexpr float PLAYING_TIME = 2.0f;
    static constexpr float EFFECT_TIME = 0.5f;
    static constexpr float ARRIVED_DISTANCE = 0.01f;
    static constexpr int DEPTH_ABOVE = 100;

    float GetPlayTime() const override { return PLAYING_TIME; }
    void Update() override;

    bool p_isPlaying() const { return _isPlaying; }
    bool p_isComplete() const { return _isComplete; }
    pf::Transform* p_targetTran() const { return _targetTran.Get(); }
    pf::SceneObject* p_effect() const { return _cardSynthesisEffectParticle.Get(); }

protected:
    void _Play() override;

private:
    pf::Routine PlayLevelEffect();

    double _saveTime = 0.0;
    bool _isComplete = false;
    bool _isPlaying = false;
    pf::Ref<pf::Transform> _targetTran;
    pf::Ref<pf::SceneObject> _cardSynthesisEffectParticle;
    pf::Vector3 _vel;
};

} // namespace Duskwarden::PvE
