#pragma once
// The arrow of a folding group's header on the game-ready screen (the
// multi-play groups, the advanced tutorial): a rotation tween on the
// header's "Sprite_Arrow" that turns it open and back. It is the look only:
// the fold itself takes effect at once, so a press during the turn acts on
// the group as the player sees it, not on a fold still running.
namespace pf {
class SceneObject;
}
namespace pf::ui {
class TweenRotation;
}

namespace dw::gameready {

// The arrow's turn, closed to open, in degrees about the view axis.
inline constexpr float kArrowOpenAngle = -90.f;
inline constexpr float kArrowTurnSeconds = 0.2f;

// Lays out "Sprite_Arrow" under `header` with its tween at rest (closed).
void BuildGroupArrow(pf::SceneObject& header, float x, float y, int depth);
// The tween on the header's "Sprite_Arrow"; none when the header has none.
pf::ui::TweenRotation* FindGroupArrow(pf::SceneObject* header);
// Plays the turn from its start: forward opens, backward closes.
void TurnGroupArrow(pf::ui::TweenRotation* arrow, bool open);
// Stops the tween with the arrow shown closed.
void RestGroupArrow(pf::ui::TweenRotation* arrow);

} // namespace dw::gameready
