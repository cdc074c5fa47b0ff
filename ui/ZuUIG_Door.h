#pragma once
// The global door screen, in the least form the scene flow needs: it
// registers itself with the UI manager as p_door when created, and PlayStart
// shows it, starts its closing animation and calls back once after the
// given seconds of game time. The animation itself comes with the UI layer.
#include "core/Hooks.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

class ZuUIG_Door : public pf::ScriptBehaviour, public dw::IDoorScreen {
public:
    void Awake() override;
    void OnDestroy() override;

    void PlayStart(float delayCallTime, Callback callback) override;
    bool p_isClosing() const { return closing_; }

private:
    pf::Routine CallAfter(float seconds, Callback callback);
    bool closing_ = false;
};
