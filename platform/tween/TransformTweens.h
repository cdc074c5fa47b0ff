#pragma once
// Tweens of a Transform, named as game code calls them. Each targets the
// transform: Kill(transform) finds them and its destruction ends them.
//
// Decided:
// - Snapping rounds every component to a whole number (half to even, as
//   Mathf::Round does).
// - Shakes and punches walk a path of max(2, int(vibrato * duration))
//   equal-length legs that ends exactly on the start value; they default to
//   a Linear ease. A float shake strength moves X and Y for position and
//   scale, and Z only (the screen plane) for rotation.
// - Shake randomness is clamped to 0..180: 0 swings straight back and forth
//   along a line, 90 turns each leg by up to 90 degrees off the reversal.
//   Directions come from the generator SetRandomSeed() seeds (Tween.h).
// - Punch elasticity is clamped to 0..1: 1 swings back as far as it went
//   (less the decay), 0 does not swing back past the start.
// - A jump of fewer than one hop makes one hop; hops are parabolas of
//   height `power` over the straight move, sharing the tween's ease.
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace pf::tween {

enum class RotateMode {
    Fast,          // shortest way to the end orientation
    FastBeyond360, // Euler angles moved as numbers: 0 -> 720 spins twice
    LocalAxisAdd,  // adds the angles about the transform's own axes
    WorldAxisAdd,  // adds the angles about the world axes
};

TweenPtr DOMove(Transform* transform, Vector3 end, float duration, bool snapping = false);
TweenPtr DOMoveX(Transform* transform, float end, float duration, bool snapping = false);
TweenPtr DOMoveY(Transform* transform, float end, float duration, bool snapping = false);
TweenPtr DOMoveZ(Transform* transform, float end, float duration, bool snapping = false);
TweenPtr DOLocalMove(Transform* transform, Vector3 end, float duration, bool snapping = false);
TweenPtr DOLocalMoveX(Transform* transform, float end, float duration, bool snapping = false);
TweenPtr DOLocalMoveY(Transform* transform, float end, float duration, bool snapping = false);
TweenPtr DOLocalMoveZ(Transform* transform, float end, float duration, bool snapping = false);
TweenPtr DOLocalJump(Transform* transform, Vector3 end, float power, int jumps, float duration,
                     bool snapping = false);

TweenPtr DOScale(Transform* transform, Vector3 end, float duration);
TweenPtr DOScale(Transform* transform, float end, float duration);

TweenPtr DORotate(Transform* transform, Vector3 endAngles, float duration, RotateMode mode = RotateMode::Fast);
TweenPtr DOLocalRotate(Transform* transform, Vector3 endAngles, float duration, RotateMode mode = RotateMode::Fast);

TweenPtr DOShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                         float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenPtr DOShakePosition(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                         float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenPtr DOShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
TweenPtr DOShakeRotation(Transform* transform, float duration, float strength = 90, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
TweenPtr DOShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
TweenPtr DOShakeScale(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);

TweenPtr DOPunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1, bool snapping = false);
TweenPtr DOPunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr DOPunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1);

// The transform's tweens killed, or completed first.
int DOKill(Transform* transform, bool complete = false);
int DOComplete(Transform* transform);

} // namespace pf::tween
