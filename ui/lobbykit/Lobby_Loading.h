#pragma once
// The lobby's touch-blocking shade with a spinner: shown at once, or after a
// delay that a later request replaces and a cancel drops. Its 2D box
// collider covers the panel's window, so the shade takes every touch.
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Sprite;
}

class Lobby_Loading : public pf::ScriptBehaviour {
public:
    static constexpr float ShadeAlpha = 0.65f;
    static constexpr float SpinnerAlpha = 0.67f;

    // Shade 0.65 and spinner 0.67 when shown, both 0 when not.
    void ShowLoadingPanel(bool isShowImg);
    // Replaces a pending delayed show with one after _delayTime seconds of
    // game time (the routine "DelayLoadingImg").
    void ShowDelayLoadingImg(float _delayTime);
    // Drops a pending delayed show and hides both.
    void CancelShowLoadingImg();

    // The delayed show, started by name through the class's method table.
    pf::Routine DelayLoadingImg(float delayTime);

    void Awake() override;

    pf::Ref<pf::ui::Sprite> sprShade;
    pf::Ref<pf::ui::Sprite> sprSpinner;
};
