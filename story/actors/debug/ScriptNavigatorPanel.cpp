/*
 * Lists scripts as play buttons and runs the one that is clicked. The first showing calls
 * LoadScriptsAsync: the navigator asks the script manager to load, the browser fetches external
 * scripts itself, and GenerateScriptButtons makes a button per script. A click hides the panel,
 * resets the state and plays. Panels and buttons follow engine events to hide themselves or to
 * lock while work is under way. Stored service pointers are compared with the running service
 * before events are removed, since an engine can end before its panels do.
 */
#include "story/actors/debug/ScriptNavigatorPanel.h"

#include <functional>

#include "core/log/ZuLogger.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Application.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "story/engine/Engine.h"
#include "story/engine/RunningService.h"
#include "story/engine/common/AsyncExtensions.h"
#include "story/engine/common/ObjectUtils.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/state/StateManager.h"

namespace Kestrova {

// --- the navigator ---

void ScriptNavigatorPanel::OnCreate() {
    ScriptableUIBehaviour::OnCreate();
    ObjectUtils::AssertRequiredObjects(
        this, {ObjectUtils::Required::Of(buttonsContainer), ObjectUtils::Required::Of(playButtonPrototype)});
    player_ = RunningService<ScriptPlayer>();
    scriptManager_ = RunningService<Kestrova::ScriptManager>();
}

void ScriptNavigatorPanel::OnShow() {
    ScriptableUIBehaviour::OnShow();
    ListenToPlayer();
}

// The script manager makes the navigator while the engine starts, before
// the player can be reached; so it is looked up again when the panel shows.
void ScriptNavigatorPanel::ListenToPlayer() {
    if (!player_) player_ = RunningService<ScriptPlayer>();
    if (!scriptManager_) scriptManager_ = RunningService<Kestrova::ScriptManager>();
    // One subscription at a time: SetIsVisibleAsync and OnShow both come here, and the later call
    // finds subscribedPlayer_ set.
    if (!IsActiveAndEnabled() || subscribedPlayer_) return;
    if (ScriptPlayer* player = RunningService<ScriptPlayer>()) {
        playToken_ = player->OnPlay.Add([this] { Hide(); });
        subscribedPlayer_ = player;
    }
}

void ScriptNavigatorPanel::OnHide() {
    ScriptableUIBehaviour::OnHide();
    // Only while that engine still runs: a player gone with its engine took its event along.
    if (subscribedPlayer_ && RunningService<ScriptPlayer>() == subscribedPlayer_)
        subscribedPlayer_->OnPlay.Remove(playToken_);
    // Cleared even when nothing was removed, so the next showing subscribes to the player then
    // running.
    subscribedPlayer_ = nullptr;
}

void ScriptNavigatorPanel::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    ScriptableUIBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(buttonsContainer, remap);
    pf::RemapClonedRef(playButtonPrototype, remap);
}

// Does not wait: the caller continues while the fade or the first load may still be running.
void ScriptNavigatorPanel::SetNavigatorVisible(bool visible) { SetIsVisibleAsync(visible).Forget(); }

pf::Task<void> ScriptNavigatorPanel::SetIsVisibleAsync(bool visible, std::optional<float> fadeTime) {
    // The panel can be destroyed during the await, so no member is read afterwards until this
    // reference has been tested.
    const pf::Ref<pf::Object> self = this;
    ListenToPlayer();
    co_await ScriptableUIBehaviour::SetIsVisibleAsync(visible, fadeTime);
    if (!self || !visible || loadedScriptsOnce_) co_return;
    // Set before the load is awaited, so hiding and showing again in the meantime does not start a
    // second one.
    loadedScriptsOnce_ = true;
    co_await LoadScriptsAsync();
}

pf::Task<void> ScriptNavigatorPanel::LoadScriptsAsync() {
    // The script manager fills the navigator itself once the scripts are in.
    if (Kestrova::ScriptManager* scripts = RunningService<Kestrova::ScriptManager>()) co_await scripts->LoadAllScriptsAsync();
}

void ScriptNavigatorPanel::DestroyScriptButtons() {
    if (pf::Transform* container = buttonsContainer.Get()) ObjectUtils::DestroyAllChilds(container);
}

void ScriptNavigatorPanel::GenerateScriptButtons(const std::vector<std::shared_ptr<Script>>& scripts) {
    // Runs ahead of the checks and the loop, so an empty list clears the old buttons as well.
    DestroyScriptButtons();
    pf::Transform* container = buttonsContainer.Get();
    pf::SceneObject* prototype = playButtonPrototype.Get();
    if (!container || !prototype) return;
    for (const std::shared_ptr<Script>& script : scripts) {
        if (!script) continue;
        pf::SceneObject* copy = pf::Instantiate(prototype, container);
        if (!copy) continue;
        // Initialize has to follow the button's OnCreate, which writes the loading label and locks
        // the button, and Subscribe does nothing on an inactive object.
        copy->SetActive(true);
        if (auto* button = copy->GetComponent<NavigatorPlaytButton>())
            button->Initialize(this, script, RunningService<ScriptPlayer>());
    }
}

// --- a play button ---

void NavigatorPlaytButton::OnCreate() {
    NavigatorButtonBase::OnCreate();
    labelText_ = GetComponentInChildren<pf::canvas::Text>(true);
    if (pf::canvas::Text* label = labelText_.Get()) label->SetText(LoadingLabel);
    SetIsInteractable(false);
}

void NavigatorPlaytButton::Initialize(ScriptNavigatorPanel* navigator, std::shared_ptr<Script> script,
                                      ScriptPlayer* player) {
    navigator_ = navigator;
    script_ = std::move(script);
    player_ = player;
    // Without a script the button keeps its loading label and stays locked.
    if (!script_) return;
    gameObject()->SetName("PlayScript: " + script_->Name());
    if (pf::canvas::Text* label = labelText_.Get()) label->SetText(script_->Name());
    // Set before Subscribe, which already evaluates it through ControlInteractability. The call
    // after Subscribe covers the cases where Subscribe returns early.
    isInitialized_ = true;
    Subscribe();
    ControlInteractability();
}

void NavigatorPlaytButton::OnShow() {
    NavigatorButtonBase::OnShow();
    Subscribe();
}

// Also when given its script: buttons made while the engine starts cannot
// reach the state manager yet.
void NavigatorPlaytButton::Subscribe() {
    StateManager* state = RunningService<StateManager>();
    if (!state || subscribedState_ || !IsActiveAndEnabled()) return;
    auto& slots = state->GameStateSlotManager();
    // The token order is fixed: Unsubscribe removes by index, so token 0 belongs to OnBeforeLoad
    // and token 3 to OnSaved. A change here must be made there too, along with the count of 4.
    for (pf::Event<>* event : {&slots.OnBeforeLoad, &slots.OnLoaded, &slots.OnBeforeSave, &slots.OnSaved})
        slotTokens_.push_back(event->Add([this] { ControlInteractability(); }));
    subscribedState_ = state;
    ControlInteractability();
}

void NavigatorPlaytButton::OnHide() {
    NavigatorButtonBase::OnHide();
    Unsubscribe();
}

void NavigatorPlaytButton::Unsubscribe() {
    if (subscribedState_ && RunningService<StateManager>() == subscribedState_ && slotTokens_.size() == 4) {
        auto& slots = subscribedState_->GameStateSlotManager();
        slots.OnBeforeLoad.Remove(slotTokens_[0]);
        slots.OnLoaded.Remove(slotTokens_[1]);
        slots.OnBeforeSave.Remove(slotTokens_[2]);
        slots.OnSaved.Remove(slotTokens_[3]);
    }
    // Old tokens have to go, or a later Subscribe would append behind them and the indices would
    // no longer match.
    slotTokens_.clear();
    subscribedState_ = nullptr;
}

void NavigatorPlaytButton::ControlInteractability() {
    bool busy = false;
    if (StateManager* state = RunningService<StateManager>()) {
        auto& slots = state->GameStateSlotManager();
        busy = slots.IsLoading() || slots.IsSaving();
    }
    // With no state manager, busy stays false and having a script is enough.
    SetIsInteractable(isInitialized_ && !busy);
}

void NavigatorPlaytButton::OnPointerEnter(pf::canvas::PointerEventData& /*eventData*/) {
    if (!IsInteractable()) return;
    if (pf::canvas::Text* label = labelText_.Get()) label->SetFontStyle(pf::canvas::FontStyle::Bold);
}

void NavigatorPlaytButton::OnPointerExit(pf::canvas::PointerEventData& /*eventData*/) {
    // Not tied to interactability, unlike entering: a button locked while the pointer is over it
    // must still lose its bold.
    if (pf::canvas::Text* label = labelText_.Get()) label->SetFontStyle(pf::canvas::FontStyle::Normal);
}

void NavigatorPlaytButton::OnButtonClick() {
    if (ScriptNavigatorPanel* navigator = navigator_.Get()) navigator->Hide();
    AsyncExtensions::WrapAsync(PlayScriptAsync());
}

pf::Task<void> NavigatorPlaytButton::PlayScriptAsync() {
    StateManager* state = RunningService<StateManager>();
    ScriptPlayer* player = RunningService<ScriptPlayer>();
    if (!state || !player || !script_) co_return;
    // A local copy keeps the script alive through the reset, even if the button and its script_
    // are destroyed meanwhile. The lambda holds its own copy as well.
    const std::shared_ptr<const Script> script = script_;
    std::vector<std::function<pf::Task<void>()>> thenPlay;
    // Handed to the reset as a function that makes the task: nothing is preloaded until the reset
    // calls it.
    thenPlay.emplace_back([player, script] { return player->PreloadAndPlayAsync(script); });
    co_await state->ResetStateAsync(std::move(thenPlay));
}

// --- the reload button ---

void NavigatorSyncButton::OnCreate() {
    NavigatorButtonBase::OnCreate();
    // Below the button, not the button's own picture.
    for (pf::canvas::Image* image : GetComponentsInChildren<pf::canvas::Image>(true)) {
        if (image->gameObject() == gameObject()) continue;
        syncImage_ = image;
        break;
    }
    ObjectUtils::AssertRequiredObjects(this, {ObjectUtils::Required{"Image", syncImage_.Get()}});
    scriptManager_ = RunningService<Kestrova::ScriptManager>();
    if (scriptManager_) {
        // Held from creation to removal, not per showing, so the lock also follows a load that
        // starts while the button is hidden.
        startedToken_ = scriptManager_->OnScriptLoadStarted.Add([this] { ControlInteractability(); });
        completedToken_ = scriptManager_->OnScriptLoadCompleted.Add([this] { ControlInteractability(); });
    }
}

void NavigatorSyncButton::OnRemove() {
    if (scriptManager_ && RunningService<Kestrova::ScriptManager>() == scriptManager_) {
        scriptManager_->OnScriptLoadStarted.Remove(startedToken_);
        scriptManager_->OnScriptLoadCompleted.Remove(completedToken_);
    }
    scriptManager_ = nullptr;
    NavigatorButtonBase::OnRemove();
}

void NavigatorSyncButton::ControlInteractability() {
    Kestrova::ScriptManager* scripts = RunningService<Kestrova::ScriptManager>();
    // No manager leaves the button clickable, but OnButtonClick then does nothing.
    SetIsInteractable(!scripts || !scripts->IsLoadingScripts());
}

void NavigatorSyncButton::Update() {
    Kestrova::ScriptManager* scripts = RunningService<Kestrova::ScriptManager>();
    pf::canvas::Image* image = syncImage_.Get();
    if (!scripts || !image || !scripts->IsNavigatorVisible()) return;
    if (scripts->IsLoadingScripts()) {
        // Unscaled time keeps the icon turning while the time scale is zero. Half a second gives
        // -99 * 0.5 = -49.5 degrees.
        image->transform()->Rotate(pf::Vector3{0, 0, SpinSpeed * pf::Time::UnscaledDeltaTime()});
    } else {
        // Undoes whatever angle the last load ended at.
        image->transform()->SetLocalRotation(pf::Quaternion::identity);
    }
}

void NavigatorSyncButton::OnButtonClick() {
    if (Kestrova::ScriptManager* scripts = RunningService<Kestrova::ScriptManager>())
        AsyncExtensions::WrapAsync(scripts->ReloadAllScriptsAsync());
}

// --- the external scripts browser ---

pf::Task<void> ExternalScriptsBrowserPanel::LoadScriptsAsync() {
    // Each refusal returns before any script is fetched. When a showing leads here,
    // loadedScriptsOnce_ is already set, so later showings do not repeat the warning.
    if (!pf::Application::IsDevelopmentBuild()) {
        ZuLogger::LogWarning("External scripts are listed only in development builds.");
        co_return;
    }
    Kestrova::ScriptManager* scripts = RunningService<Kestrova::ScriptManager>();
    if (!scripts) co_return;
    if (!scripts->CommunityModdingEnabled()) {
        ZuLogger::LogWarning("External scripts are not listed: community modding is off in the scripts configuration.");
        co_return;
    }
    const pf::Ref<pf::Object> self = this;
    const std::vector<std::shared_ptr<Script>> external = co_await scripts->LoadExternalScriptsAsync();
    // Skipped if the panel was destroyed while the scripts loaded; the list itself lives in the
    // coroutine.
    if (self) GenerateScriptButtons(external);
}

void ExternalScriptsBrowserReturnButton::OnCreate() {
    NavigatorButtonBase::OnCreate();
    browser_ = GetComponentInParent<ExternalScriptsBrowserPanel>(true);
}

void ExternalScriptsBrowserReturnButton::OnButtonClick() {
    if (ExternalScriptsBrowserPanel* browser = browser_.Get()) browser->Hide();
}

} // namespace Kestrova
