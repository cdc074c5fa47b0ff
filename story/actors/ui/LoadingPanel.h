#pragma once
// The loading panel, shown from a game load's start to its end (resets
// included) and blocking every story input while visible, and the turning
// icon its template carries.
#include <optional>

#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Event.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/ScriptableUIBehaviour.h"

namespace Kestrova {

class LoadingPanel : public KestroCommon::ScriptableUIBehaviour, public ILoadingUI {
public:
    LoadingPanel() { isVisibleOnCreate = false; }
    LoadingPanel(const LoadingPanel& other) : ScriptableUIBehaviour(other) {}

protected:
    void OnShow() override;
    void OnHide() override;
    void OnRemove() override;

private:
    void Unsubscribe();

    bool subscribed_ = false;
    bool registered_ = false;
    pf::EventToken startedToken_{}, finishedToken_{};
};

// Turns its object from 180 degrees about the view axis down to 0, in
// scaled time, rests, and starts again, for as long as the application plays.
class LoadingIcon : public pf::ScriptBehaviour {
public:
    LoadingIcon() = default;
    LoadingIcon(const LoadingIcon& other)
        : pf::ScriptBehaviour(other), animationSpeed(other.animationSpeed), animationDelay(other.animationDelay) {}

    // Degrees a second; the rest after each turn in seconds.
    float animationSpeed = 100.f;
    float animationDelay = 2.f;

    float Angle() const { return angle_; }

    void Start() override;

private:
    pf::Routine Animate();
    void Apply();

    float angle_ = 0.f;
};

} // namespace Kestrova
