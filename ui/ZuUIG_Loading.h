#pragma once
// The global loading overlay, in the least form the scene flow needs. The UI
// manager loads it from the template "UIG_Loading" under "UI_Global" the
// first time p_loading is asked for (the template starts hidden); in the
// start scene the start screen's own "UIS_Loading" child serves instead.
// Show(true, t) shows it and, for t above 0, hides it after t seconds of real
// time; its dark background and progress bar appear after 1.5 s of real
// time. Show(false, _) hides it and runs, then forgets, the end callback. It
// takes the back key while it shows (and stays).
#include "core/app/Callbacks.h"
#include "core/Hooks.h"
#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIGlobal.h"

class ZuUIG_Loading : public ZuUIGlobal, public dw::ILoadingOverlay {
public:
    void Show(bool show, float closeTime) override;
    bool p_isLoading() const override { return isLoading_; }
    bool p_isBackgroundShown() const { return backgroundShown_; }
    // Run once by the next Show(false, ...).
    void SetEndCallback(Callback callback) { endCallback_ = std::move(callback); }
    bool OnBack() override { return isLoading_; }

private:
    pf::Routine CloseAfter(float closeTime);
    pf::Routine ShowBackgroundAfter(float seconds);
    bool isLoading_ = false;
    bool backgroundShown_ = false;
    Callback endCallback_;
};
