#pragma once
// Sets up the side-to-side scroll of a skin name too long for its place:
// the ends `from` and `to` go to ±a, where a is half the label's width less
// half the place's width (78, or 48 in the spectator view), and the
// transform tween on this object takes a × 0.1 s. A name that overhangs by
// less than 3 does not scroll (a = 0).
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Transform;
}
namespace pf::ui {
class Label;
}

class Lobby_SkinName_Anim : public pf::ScriptBehaviour {
public:
    static constexpr float skinName_width_half = 78.0f;
    static constexpr float place_width_half = 48.0f;
    static constexpr float MIN_GAP_SIZE = 3.0f;

    void Init();
    void Init_Observer();
    // The half travel of the last set-up.
    float p_travel() const { return _travel; }

    pf::Ref<pf::ui::Label> skinName_Label;
    pf::Ref<pf::Transform> from;
    pf::Ref<pf::Transform> to;

private:
    void Setup(float placeHalfWidth);
    float _travel = 0.0f;
};
