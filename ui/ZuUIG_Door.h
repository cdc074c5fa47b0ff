#pragma once
// The global door screen, in the least form the scene flow needs. The UI
// manager loads it from the template "UIG_Door" under "UI_Global" the first
// time p_door is asked for (the template starts hidden). PlayStart shows it,
// starts its closing animation and calls back once after the given seconds
// of game time; it takes the back key while it shows. The animation itself
// comes with the UI layer.
#include "core/Hooks.h"
#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIGlobal.h"

class ZuUIG_Door : public ZuUIGlobal, public dw::IDoorScreen {
public:
    void PlayStart(float delayCallTime, Callback callback) override;
    bool p_isClosing() const { return closing_; }
    bool OnBack() override;

private:
    pf::Routine CallAfter(float seconds, Callback callback);
    bool closing_ = false;
};
