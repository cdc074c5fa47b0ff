/*
 * Ties the panel to the state manager's load events and to the input manager while its object is
 * active, and runs the icon's turn. Load events go through Show and Hide, which change visibility
 * without deactivating the object, so a faded-out panel still hears the next load. The icon's
 * routine runs on its own and takes no notice of loads.
 */
#include "story/actors/ui/LoadingPanel.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "story/engine/Engine.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/state/StateManager.h"

namespace Kestrova {

void LoadingPanel::OnShow() {
    ScriptableUIBehaviour::OnShow();
    if (auto* state = Engine::GetService<StateManager>()) {
        startedToken_ = state->OnLoadStarted.Add([this] { Show(); });
        finishedToken_ = state->OnLoadFinished.Add([this] { Hide(); });
        subscribed_ = true;
    }
    if (auto* input = Engine::GetService<InputManager>()) {
        input->AddBlockingUI(this, {});
        registered_ = true;
    }
}

void LoadingPanel::OnHide() {
    ScriptableUIBehaviour::OnHide();
    Unsubscribe();
}

// The services keep the panel by address: it must not stay with them.
void LoadingPanel::OnRemove() {
    Unsubscribe();
    ScriptableUIBehaviour::OnRemove();
}

// Each flag records that the matching add took place, so only what was added is removed and a
// repeated call does nothing.
void LoadingPanel::Unsubscribe() {
    if (subscribed_) {
        if (auto* state = Engine::GetService<StateManager>()) {
            state->OnLoadStarted.Remove(startedToken_);
            state->OnLoadFinished.Remove(finishedToken_);
        }
        subscribed_ = false;
    }
    if (registered_) {
        if (auto* input = Engine::GetService<InputManager>()) input->RemoveBlockingUI(this);
        registered_ = false;
    }
}

void LoadingIcon::Start() { StartRoutine(Animate(), "Animate"); }

void LoadingIcon::Apply() {
    if (pf::Transform* t = transform()) t->SetLocalEulerAngles({0.f, 0.f, angle_});
}

pf::Routine LoadingIcon::Animate() {
    while (pf::Application::IsPlaying()) {
        angle_ = 180.f;
        Apply();
        while (angle_ > 0.f) {
            co_await pf::NextFrame{};
            // The clamp makes the last step land on exactly 0, which ends the loop: at 100 degrees
            // a second and half-second frames the angle goes 180, 130, 80, 30, 0.
            angle_ = std::clamp(angle_ - animationSpeed * pf::Time::DeltaTime(), 0.f, 180.f);
            Apply();
        }
        co_await pf::WaitForSeconds(animationDelay);
    }
}

} // namespace Kestrova
