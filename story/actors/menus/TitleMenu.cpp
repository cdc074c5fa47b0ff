/*
 * Runs the title screen: the menu and its buttons for starting, continuing, opening panels and
 * leaving the game. Showing the menu first plays the configured title script, if there is one, and
 * while shown it hides itself as soon as a script plays or a game is about to load. The buttons
 * look up their services on creation and decide in OnStart whether they are usable or visible. A
 * new game hides the menu, resets local variables and hands the start script to the state reset;
 * the panel buttons just show the matching UI.
 */
#include "story/actors/menus/TitleMenu.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "story/actors/ui/UIManager.h"
#include "story/engine/Engine.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/script/ScriptManager.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/state/StateManager.h"
#include "story/engine/variables/CustomVariableManager.h"

namespace Kestrova {

// --- the menu ---

void TitleMenu::OnCreate() {
    ScriptableUIBehaviour::OnCreate();
    player_ = Engine::GetService<ScriptPlayer>();
    gameState_ = Engine::GetService<StateManager>();
    if (auto* scripts = Engine::GetService<ScriptManager>()) titleScriptName_ = scripts->config.TitleScript;
}

void TitleMenu::OnShow() {
    ScriptableUIBehaviour::OnShow();
    if (!subscribed_) {
        // These handlers are added on show and removed on hide, so a title script played while the
        // menu is still hidden does not reach them.
        if (player_) playToken_ = player_->OnPlay.Add([this] { Hide(); });
        if (gameState_) loadToken_ = gameState_->GameStateSlotManager().OnBeforeLoad.Add([this] { Hide(); });
        subscribed_ = true;
    }
    if (auto* input = Engine::GetService<InputManager>()) {
        input->AddBlockingUI(this, {});
        registered_ = true;
    }
}

void TitleMenu::OnHide() {
    ScriptableUIBehaviour::OnHide();
    Unsubscribe();
}

void TitleMenu::OnRemove() {
    Unsubscribe();
    ScriptableUIBehaviour::OnRemove();
}

void TitleMenu::Unsubscribe() {
    if (subscribed_) {
        // The cached pointer is only compared, and used only if the engine still returns the same
        // service. After a teardown or replacement the old object may be gone, and calling it
        // would be a use after free.
        if (player_ && Engine::GetService<ScriptPlayer>() == player_) player_->OnPlay.Remove(playToken_);
        if (gameState_ && Engine::GetService<StateManager>() == gameState_)
            gameState_->GameStateSlotManager().OnBeforeLoad.Remove(loadToken_);
        subscribed_ = false;
    }
    if (registered_) {
        if (auto* input = Engine::GetService<InputManager>()) input->RemoveBlockingUI(this);
        registered_ = false;
    }
}

pf::Task<void> TitleMenu::SetIsVisibleAsync(bool visible, std::optional<float> fadeTime) {
    // Hiding, an unset title script and a missing player all take the ordinary path; only showing
    // with a script to play is delayed.
    if (!visible || titleScriptName_.empty() || !player_) return ScriptableUIBehaviour::SetIsVisibleAsync(visible, fadeTime);
    return ShowAfterTitleScriptAsync(fadeTime);
}

pf::Task<void> TitleMenu::ShowAfterTitleScriptAsync(std::optional<float> fadeTime) {
    // The menu can be destroyed while the script task is awaited, so the reference is tested
    // before any member is used again.
    pf::Ref<TitleMenu> self(this);
    pf::Task<void> playing = player_->PreloadAndPlayAsync(titleScriptName_);
    co_await playing;
    if (!self) co_return;
    // Calls the base version explicitly; the override would play the title script again and never
    // get to showing.
    pf::Task<void> showing = ScriptableUIBehaviour::SetIsVisibleAsync(true, fadeTime);
    co_await showing;
}

// --- new game ---

void TitleNewGameButton::OnCreate() {
    ScriptableButton::OnCreate();
    // A missing start script becomes an empty name, which OnStart uses to disable the button and
    // StartNewGameAsync to refuse.
    if (auto* scripts = Engine::GetService<ScriptManager>()) startScriptName_ = scripts->StartGameScriptName().value_or("");
    titleMenu_ = GetComponentInParent<TitleMenu>(true);
    player_ = Engine::GetService<ScriptPlayer>();
    stateManager_ = Engine::GetService<StateManager>();
}

void TitleNewGameButton::OnStart() {
    ScriptableButton::OnStart();
    if (startScriptName_.empty()) SetIsInteractable(false);
}

void TitleNewGameButton::OnButtonClick() { StartNewGameAsync().Forget(); }

pf::Task<void> TitleNewGameButton::StartNewGameAsync() {
    if (startScriptName_.empty()) {
        ZuLogger::LogError("Can't start new game: please specify start script name in the settings.");
        co_return;
    }
    if (TitleMenu* title = titleMenu_.Get()) title->Hide();
    if (auto* variables = Engine::GetService<CustomVariableManager>()) variables->ResetLocalVariables();
    if (!stateManager_ || !player_) co_return;
    // The player and script name are copied to locals and captured by value, so the callback given
    // to the reset needs nothing from this button, even if the button is gone when it runs.
    ScriptPlayer* player = player_;
    const std::string script = startScriptName_;
    pf::Task<void> resetting =
        stateManager_->ResetStateAsync({[player, script] { return player->PreloadAndPlayAsync(script); }});
    co_await resetting;
}

// --- continue ---

void TitleContinueButton::OnCreate() {
    ScriptableButton::OnCreate();
    gameState_ = Engine::GetService<StateManager>();
    uiManager_ = Engine::GetService<UIManager>();
    if (gameState_) {
        // Subscribed from creation to removal, not per show, so a save finished while the title
        // menu is hidden still enables the button.
        savedToken_ = gameState_->OnGameSaveFinished.Add([this](const GameSaveLoadArgs&) { UpdateInteractability(); });
        subscribed_ = true;
    }
}

void TitleContinueButton::OnStart() {
    ScriptableButton::OnStart();
    UpdateInteractability();
}

void TitleContinueButton::OnRemove() {
    if (subscribed_ && gameState_ && Engine::GetService<StateManager>() == gameState_)
        gameState_->OnGameSaveFinished.Remove(savedToken_);
    subscribed_ = false;
    ScriptableButton::OnRemove();
}

void TitleContinueButton::UpdateInteractability() {
    // Disabled without a state service as well as without any game save.
    SetIsInteractable(gameState_ && gameState_->AnyGameSaveExists());
}

void TitleContinueButton::OnButtonClick() {
    auto* menu = uiManager_ ? uiManager_->GetUI<ISaveLoadUI>() : nullptr;
    if (!menu) return;
    // The mode is chosen before showing, so the menu opens on the load page GetLastLoadMode picks,
    // not on the one it was left at.
    menu->SetPresentationMode(menu->GetLastLoadMode());
    menu->Show();
}

// --- the panels ---

void TitleSettingsButton::OnCreate() {
    ScriptableButton::OnCreate();
    uiManager = Engine::GetService<UIManager>();
}
void TitleSettingsButton::OnButtonClick() {
    if (auto* settings = uiManager ? uiManager->GetUI<ISettingsUI>() : nullptr) settings->Show();
}

void TitleCGGalleryButton::OnCreate() {
    ScriptableButton::OnCreate();
    uiManager = Engine::GetService<UIManager>();
}
void TitleCGGalleryButton::OnStart() {
    ScriptableButton::OnStart();
    auto* gallery = uiManager ? uiManager->GetUI<ICGGalleryUI>() : nullptr;
    // Decided once, at start: with no gallery or an empty one, the whole object is switched off
    // rather than just disabled.
    if (!gallery || gallery->CGCount() <= 0) gameObject()->SetActive(false);
}
void TitleCGGalleryButton::OnButtonClick() {
    if (auto* gallery = uiManager ? uiManager->GetUI<ICGGalleryUI>() : nullptr) gallery->Show();
}

void TitleTipsButton::OnCreate() {
    ScriptableButton::OnCreate();
    uiManager = Engine::GetService<UIManager>();
}
void TitleTipsButton::OnStart() {
    ScriptableButton::OnStart();
    auto* tips = uiManager ? uiManager->GetUI<ITipsUI>() : nullptr;
    // TipsPanel fills its count in InitializeAsync; if this ran earlier, it would read 0 and hide
    // the button despite existing tips.
    if (!tips || tips->TipsCount() <= 0) gameObject()->SetActive(false);
}
void TitleTipsButton::OnButtonClick() {
    if (auto* tips = uiManager ? uiManager->GetUI<ITipsUI>() : nullptr) tips->Show();
}

void TitleExternalScriptsButton::OnCreate() {
    ScriptableButton::OnCreate();
    scriptManager = Engine::GetService<ScriptManager>();
    uiManager = Engine::GetService<UIManager>();
}
void TitleExternalScriptsButton::OnStart() {
    ScriptableButton::OnStart();
    // All three conditions must hold: a script service, modding enabled in it, and a development
    // build.
    const bool offered =
        scriptManager && scriptManager->CommunityModdingEnabled() && pf::Application::IsDevelopmentBuild();
    if (!offered) gameObject()->SetActive(false);
}
void TitleExternalScriptsButton::OnButtonClick() {
    // The build check is repeated here, so a click does nothing in a release build even if the
    // object has been activated again.
    if (!pf::Application::IsDevelopmentBuild()) return;
    if (auto* scripts = uiManager ? uiManager->GetUI<IExternalScriptsUI>() : nullptr) scripts->Show();
}

void TitleExitButton::OnButtonClick() {
    // A web player runs inside a browser page, so leaving means navigating to a blank page instead
    // of quitting a process.
    if (pf::Application::Platform() == pf::RuntimePlatform::WebGLPlayer) {
        pf::Application::OpenURL("about:blank");
    } else {
        pf::Application::Quit();
    }
}

} // namespace Kestrova
