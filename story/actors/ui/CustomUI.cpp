/*
 * Ties a panel's visibility to game saving and loading through events of the state service. OnShow
 * subscribes according to the designer settings and may register the panel as a blocking UI;
 * OnHide and OnRemove both undo this through Unsubscribe. The save handler writes the current
 * visibility into the state map of the save, and the load handler applies the stored flag.
 */
#include "story/actors/ui/CustomUI.h"

#include <exception>

#include "core/log/ZuLogger.h"
#include "story/engine/Engine.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/state/StateManager.h"

namespace Kestrova {

void CustomUI::OnShow() {
    ScriptableUIBehaviour::OnShow();
    if (auto* state = Engine::GetService<StateManager>()) {
        if (hideOnGameLoad) {
            loadStartedToken_ = state->OnLoadStarted.Add([this] { Hide(); });
            hideSubscribed_ = true;
        }
        if (saveVisibilityState) {
            saveStartedToken_ =
                state->OnGameSaveStarted.Add([this](const GameSaveLoadArgs& args) { HandleGameSaveStarted(args); });
            loadFinishedToken_ =
                state->OnGameLoadFinished.Add([this](const GameSaveLoadArgs& args) { HandleGameLoadFinished(args); });
            saveSubscribed_ = true;
        }
        subscribed_ = true;
    }
    if (blockInputWhenVisible) {
        if (auto* input = Engine::GetService<InputManager>()) {
            input->AddBlockingUI(this, {});
            registered_ = true;
        }
    }
}

void CustomUI::OnHide() {
    ScriptableUIBehaviour::OnHide();
    Unsubscribe();
}

// The services keep the panel by address: it must not stay with them.
void CustomUI::OnRemove() {
    Unsubscribe();
    ScriptableUIBehaviour::OnRemove();
}

void CustomUI::Unsubscribe() {
    // The flags record what OnShow added, so settings changed since do not matter: if
    // hideOnGameLoad was true then and is false now, hideSubscribed_ is still true and the handler
    // is removed. Once they are cleared, a repeated call does nothing.
    if (subscribed_) {
        if (auto* state = Engine::GetService<StateManager>()) {
            if (hideSubscribed_) state->OnLoadStarted.Remove(loadStartedToken_);
            if (saveSubscribed_) {
                state->OnGameSaveStarted.Remove(saveStartedToken_);
                state->OnGameLoadFinished.Remove(loadFinishedToken_);
            }
        }
        subscribed_ = hideSubscribed_ = saveSubscribed_ = false;
    }
    if (registered_) {
        if (auto* input = Engine::GetService<InputManager>()) input->RemoveBlockingUI(this);
        registered_ = false;
    }
}

void CustomUI::HandleGameSaveStarted(const GameSaveLoadArgs& args) {
    if (args.StateMap) args.StateMap->SerializeObject(GameState{IsVisible()});
}

void CustomUI::HandleGameLoadFinished(const GameSaveLoadArgs& args) {
    // Without a state map there is nothing to read, and the panel keeps its visibility.
    if (!args.StateMap) return;
    std::optional<GameState> state;
    try {
        state = args.StateMap->DeserializeObject<GameState>();
    } catch (const std::exception& error) {
        ZuLogger::LogError("Failed to read the custom UI's saved visibility: " + std::string(error.what()));
        return;
    }
    if (state) SetIsVisible(state->IsVisible);
}

} // namespace Kestrova
