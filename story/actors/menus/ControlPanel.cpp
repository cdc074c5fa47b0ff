/*
 * Turns clicks on the control panel's buttons into calls on the script player, the state manager
 * or a panel of the UI manager. The mode buttons and the quick load button also listen to service
 * events while shown, so they follow changes that start elsewhere. Services are kept as plain
 * pointers; before a handler is removed, the stored pointer is compared with the one the engine
 * now returns. Quick save, quick load and the exit to the title run as coroutines that the click
 * starts and forgets.
 */
#include "story/actors/menus/ControlPanel.h"

#include <exception>

#include "core/log/ZuLogger.h"
#include "story/actors/menus/MenuFailures.h"
#include "story/actors/ui/UIManager.h"
#include "story/engine/Engine.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/state/StateManager.h"

namespace Kestrova {

// Both are passed as label colour multipliers: the four ones of white are the neutral value, while
// red zeroes green and blue.
const pf::Color ControlPanelModeButton::OnColor{1.f, 0.f, 0.f, 1.f};
const pf::Color ControlPanelModeButton::OffColor{1.f, 1.f, 1.f, 1.f};

// Not const, because the managed text registration takes its address; this literal holds until a
// managed value replaces it, and each click reads the current one.
std::string ControlPanelTitleButton::ConfirmationMessage =
    "Are you sure you want to quit to the title screen?\nAny unsaved game progress will be lost.";

namespace {
// Gives null both for a missing manager and for a missing panel, so callers need a single check.
template <class Kind>
Kind* PanelOfKind(UIManager* ui) {
    return ui ? ui->GetUI<Kind>() : nullptr;
}

} // namespace

// --- auto-play and skip ---

void ControlPanelModeButton::OnCreate() {
    ScriptableLabeledButton::OnCreate();
    player = Engine::GetService<ScriptPlayer>();
}

void ControlPanelModeButton::OnShow() {
    ScriptableLabeledButton::OnShow();
    // Showing twice without a hide must not add a second handler: its token would overwrite the
    // first, which could then never be removed.
    if (!player || subscribed_) return;
    modeToken_ = ModeEvent(*player).Add([this](bool active) { ShowMode(active); });
    subscribed_ = true;
    // The event reports only changes, so the current mode is read once to catch a switch made
    // while the button was hidden.
    ShowMode(ModeActive(*player));
}

void ControlPanelModeButton::OnHide() {
    ScriptableLabeledButton::OnHide();
    Unsubscribe();
}

// Covers a removal that no hide came before. The handler captures this button, so it must not stay
// in the player's event after the button is gone.
void ControlPanelModeButton::OnRemove() {
    Unsubscribe();
    ScriptableLabeledButton::OnRemove();
}

void ControlPanelModeButton::Unsubscribe() {
    // Hide followed by remove gets here twice; the second call does nothing.
    if (!subscribed_) return;
    // The player may have gone with its engine first.
    if (player && Engine::GetService<ScriptPlayer>() == player) ModeEvent(*player).Remove(modeToken_);
    subscribed_ = false;
}

void ControlPanelModeButton::ShowMode(bool active) {
    if (KestroCommon::LabeledButton* button = UIComponent()) button->SetLabelColorMultiplier(active ? OnColor : OffColor);
}

pf::Event<bool>& ControlPanelAutoPlayButton::ModeEvent(ScriptPlayer& p) { return p.OnAutoPlay; }
bool ControlPanelAutoPlayButton::ModeActive(const ScriptPlayer& p) const { return p.IsAutoPlayActive; }
// The label is not touched here: its colour changes through the mode event, whoever switched the
// mode.
void ControlPanelAutoPlayButton::OnButtonClick() {
    if (player) player->ToggleAutoPlay();
}

pf::Event<bool>& ControlPanelSkipButton::ModeEvent(ScriptPlayer& p) { return p.OnSkip; }
bool ControlPanelSkipButton::ModeActive(const ScriptPlayer& p) const { return p.IsSkipActive; }
void ControlPanelSkipButton::OnButtonClick() {
    if (!player) return;
    if (player->IsSkipActive) {
        player->DisableSkip();
    } else {
        player->EnableSkip();
    }
}

// --- the buttons that show a panel ---

void ControlPanelHideButton::OnCreate() {
    ScriptableLabeledButton::OnCreate();
    uiManager = Engine::GetService<UIManager>();
}
void ControlPanelHideButton::OnButtonClick() {
    if (uiManager) uiManager->SetUIVisible(false);
}

void ControlPanelLogButton::OnCreate() {
    ScriptableLabeledButton::OnCreate();
    uiManager = Engine::GetService<UIManager>();
}
void ControlPanelLogButton::OnButtonClick() {
    if (auto* backlog = PanelOfKind<IBacklogUI>(uiManager)) backlog->Show();
}

void ControlPanelTipsButton::OnCreate() {
    ScriptableLabeledButton::OnCreate();
    uiManager = Engine::GetService<UIManager>();
}
void ControlPanelTipsButton::OnStart() {
    ScriptableLabeledButton::OnStart();
    auto* tips = PanelOfKind<ITipsUI>(uiManager);
    // No tips panel and a count of 0 are treated alike. This is checked only at start, so tips
    // that arrive later do not bring the button back.
    if (!tips || tips->TipsCount() <= 0) gameObject()->SetActive(false);
}
void ControlPanelTipsButton::OnButtonClick() {
    if (auto* tips = PanelOfKind<ITipsUI>(uiManager)) tips->Show();
}

void ControlPanelSaveButton::OnCreate() {
    ScriptableButton::OnCreate();
    uiManager = Engine::GetService<UIManager>();
}
void ControlPanelSaveButton::OnButtonClick() {
    auto* menu = PanelOfKind<ISaveLoadUI>(uiManager);
    if (!menu) return;
    // The save and load buttons open the same panel, so each sets its mode before showing it;
    // otherwise the mode of the last opening could appear.
    menu->SetPresentationMode(SaveLoadUIPresentationMode::Save);
    menu->Show();
}

void ControlPanelLoadButton::OnCreate() {
    ScriptableButton::OnCreate();
    uiManager = Engine::GetService<UIManager>();
}
void ControlPanelLoadButton::OnButtonClick() {
    auto* menu = PanelOfKind<ISaveLoadUI>(uiManager);
    if (!menu) return;
    menu->SetPresentationMode(SaveLoadUIPresentationMode::Load);
    menu->Show();
}

void ControlPanelSettingsButton::OnCreate() {
    ScriptableButton::OnCreate();
    uiManager = Engine::GetService<UIManager>();
}
void ControlPanelSettingsButton::OnButtonClick() {
    if (auto* settings = PanelOfKind<ISettingsUI>(uiManager)) settings->Show();
}

// --- quick save and quick load ---

void ControlPanelQuickSaveButton::OnCreate() {
    ScriptableButton::OnCreate();
    stateManager = Engine::GetService<StateManager>();
}

void ControlPanelQuickSaveButton::OnButtonClick() { QuickSaveAsync().Forget(); }

pf::Task<void> ControlPanelQuickSaveButton::QuickSaveAsync() {
    if (!stateManager) co_return;
    // Tells after the wait whether the button still exists.
    pf::Ref<ControlPanelQuickSaveButton> self(this);
    // Off while the save runs, so a second click cannot start an overlapping one.
    SetIsInteractable(false);
    std::exception_ptr failure;
    try {
        pf::Task<std::shared_ptr<GameStateMap>> saving = stateManager->QuickSaveAsync();
        co_await saving;
    } catch (...) {
        // Nobody awaits the forgotten task, so the failure is kept here, logged below, and does
        // not skip giving the button back.
        failure = std::current_exception();
    }
    if (failure) ZuLogger::LogError("The quick save failed: " + MenuFailureText(failure));
    if (self) SetIsInteractable(true);
}

void ControlPanelQuickLoadButton::OnCreate() {
    ScriptableButton::OnCreate();
    stateManager = Engine::GetService<StateManager>();
    player = Engine::GetService<ScriptPlayer>();
}

void ControlPanelQuickLoadButton::OnStart() {
    ScriptableButton::OnStart();
    UpdateInteractability();
}

void ControlPanelQuickLoadButton::OnShow() {
    ScriptableButton::OnShow();
    if (!stateManager || subscribed_) return;
    GameStateSlotManager& slots = stateManager->GameStateSlotManager();
    pf::Event<>* events[4] = {&slots.OnBeforeLoad, &slots.OnLoaded, &slots.OnBeforeSave, &slots.OnSaved};
    // Token i belongs to event i; Unsubscribe lists the events in the same order, and the two
    // lists must change together.
    for (int i = 0; i < 4; ++i) tokens_[i] = events[i]->Add([this] { UpdateInteractability(); });
    subscribed_ = true;
}

void ControlPanelQuickLoadButton::OnHide() {
    ScriptableButton::OnHide();
    Unsubscribe();
}

void ControlPanelQuickLoadButton::OnRemove() {
    Unsubscribe();
    ScriptableButton::OnRemove();
}

void ControlPanelQuickLoadButton::Unsubscribe() {
    if (!subscribed_) return;
    if (stateManager && Engine::GetService<StateManager>() == stateManager) {
        GameStateSlotManager& slots = stateManager->GameStateSlotManager();
        pf::Event<>* events[4] = {&slots.OnBeforeLoad, &slots.OnLoaded, &slots.OnBeforeSave, &slots.OnSaved};
        for (int i = 0; i < 4; ++i) events[i]->Remove(tokens_[i]);
    }
    subscribed_ = false;
}

// Recomputes from the manager's present state instead of tracking events. With a quick save
// available, no load running and a save running, the result is true && true && false: the button
// is off.
void ControlPanelQuickLoadButton::UpdateInteractability() {
    if (!stateManager) {
        SetIsInteractable(false);
        return;
    }
    const GameStateSlotManager& slots = stateManager->GameStateSlotManager();
    SetIsInteractable(stateManager->QuickLoadAvailable() && !slots.IsLoading() && !slots.IsSaving());
}

void ControlPanelQuickLoadButton::OnButtonClick() { QuickLoadAsync().Forget(); }

pf::Task<void> ControlPanelQuickLoadButton::QuickLoadAsync() {
    if (!stateManager) co_return;
    pf::Ref<ControlPanelQuickLoadButton> self(this);
    SetIsInteractable(false);
    std::exception_ptr failure;
    std::shared_ptr<GameStateMap> loaded;
    try {
        pf::Task<std::shared_ptr<GameStateMap>> loading = stateManager->QuickLoadAsync();
        loaded = co_await loading;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) ZuLogger::LogError("The quick load failed: " + MenuFailureText(failure));
    // The loaded state stays null after a failure, so play resumes only from a state that was
    // returned, and only on the player the engine still has.
    if (loaded && player && Engine::GetService<ScriptPlayer>() == player) player->Play();
    // Recomputed rather than simply switched on, since another load or save may be under way.
    if (self) UpdateInteractability();
}

// --- back to title ---

void ControlPanelTitleButton::OnCreate() {
    ScriptableButton::OnCreate();
    stateManager = Engine::GetService<StateManager>();
    uiManager = Engine::GetService<UIManager>();
}

void ControlPanelTitleButton::OnButtonClick() { ExitToTitleAsync().Forget(); }

pf::Task<void> ControlPanelTitleButton::ExitToTitleAsync() {
    auto* confirmation = PanelOfKind<IConfirmationUI>(uiManager);
    // Without a panel to ask with, the click does nothing; it never quits unasked.
    if (!confirmation || !stateManager) co_return;
    // Copied to locals before the first wait, so the later steps need no member of the button.
    StateManager* state = stateManager;
    UIManager* ui = uiManager;
    pf::Task<bool> asking = confirmation->ConfirmAsync(ConfirmationMessage);
    if (!co_await asking) co_return;
    // The panel may go with the reset; what follows uses only the services.
    pf::Task<void> resetting = state->ResetStateAsync();
    co_await resetting;
    // Only the pointer values are compared, so a manager replaced during the reset is not
    // dereferenced.
    if (Engine::GetService<UIManager>() != ui) co_return;
    if (auto* title = ui->GetUI<ITitleUI>()) title->Show();
}

} // namespace Kestrova
