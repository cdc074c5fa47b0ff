#pragma once
// The global loading overlay, in the least form the scene flow needs: it
// registers itself with the UI manager as p_loading when created.
// Show(true, t) shows it and, for t above 0, hides it after t seconds of real
// time; its dark background and progress bar appear after 1.5 s of real
// time. Show(false, _) hides it and runs, then forgets, the end callback.
#include "core/app/Callbacks.h"
#include "core/Hooks.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

class ZuUIG_Loading : public pf::ScriptBehaviour, public dw::ILoadingOverlay {
public:
    void Awake() override;
    void OnDestroy() override;

    void Show(bool show, float closeTime) override;
    bool p_isLoading() const override { return isLoading_; }
    bool p_isBackgroundShown() const { return backgroundShown_; }
    // Run once by the next Show(false, ...).
    void SetEndCallback(Callback callback) { endCallback_ = std::move(callback); }

private:
    pf::Routine CloseAfter(float closeTime);
    pf::Routine ShowBackgroundAfter(float seconds);
    bool isLoading_ = false;
    bool backgroundShown_ = false;
    Callback endCallback_;
};
