#include "ui/ZuUIG_Loading.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"

namespace {
constexpr float kBackgroundDelay = 1.5f;
}

void ZuUIG_Loading::Show(bool show, float closeTime) {
    StopRoutine("CloseAfter");
    StopRoutine("ShowBackgroundAfter");
    if (show) {
        gameObject()->SetActive(true);
        isLoading_ = true;
        backgroundShown_ = false;
        StartRoutine(ShowBackgroundAfter(kBackgroundDelay), "ShowBackgroundAfter");
        if (closeTime > 0.0f) StartRoutine(CloseAfter(closeTime), "CloseAfter");
        return;
    }
    isLoading_ = false;
    backgroundShown_ = false;
    gameObject()->SetActive(false);
    Callback ended = std::move(endCallback_);
    endCallback_ = nullptr;
    if (ended) ended();
}

pf::Routine ZuUIG_Loading::CloseAfter(float closeTime) {
    co_await pf::WaitForSecondsRealtime(closeTime);
    Show(false, 0.0f);
}

pf::Routine ZuUIG_Loading::ShowBackgroundAfter(float seconds) {
    co_await pf::WaitForSecondsRealtime(seconds);
    backgroundShown_ = true;
}
