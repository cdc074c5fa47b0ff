/*
 * Connects the settings screen's controls to the services behind them and blocks other input while
 * the menu is shown. Controls fetch their service in OnCreate, display its current value without
 * notifying, and write a player's change back through OnValueChanged. A language choice goes
 * through SwitchLocaleAsync, which carries a story in progress across a reload of the scripts. The
 * return button saves the settings and hides the menu once that has succeeded. A service may be
 * absent, so the pointers are tested before use.
 */
#include "story/actors/menus/GameSettingsMenu.h"

#include <algorithm>
#include <exception>

#include "core/log/ZuLogger.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "story/actors/audio/AudioManager.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/menus/MenuFailures.h"
#include "story/actors/menus/MenuTexts.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/actors/ui/ClickThroughPanel.h"
#include "story/actors/ui/UIManager.h"
#include "story/engine/Engine.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/localization/LanguageTags.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/script/ScriptManager.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/state/StateManager.h"

namespace Kestrova {

// Yields the control's parent object, so that deactivating it takes away the whole row and not
// just the control. A control without a parent stands for its own row, which is why callers use
// the result without a null test.
pf::SceneObject* SettingsRowOf(const pf::Component& control) {
    pf::Transform* parent = control.transform()->parent();
    return parent ? parent->gameObject() : control.gameObject();
}

// --- the menu ---

void GameSettingsMenu::OnShow() {
    ScriptableUIBehaviour::OnShow();
    if (auto* input = Engine::GetService<InputManager>()) {
        input->AddBlockingUI(this, {});
        // Set only once the input manager has really taken the menu, so Unregister never withdraws
        // a registration that was not made.
        registered_ = true;
    }
}

void GameSettingsMenu::OnHide() {
    ScriptableUIBehaviour::OnHide();
    Unregister();
}

// The input manager was handed this pointer, so it is withdrawn here too in case the menu goes
// without being hidden first. After an ordinary hide the flag is already down and the call does
// nothing.
void GameSettingsMenu::OnRemove() {
    Unregister();
    ScriptableUIBehaviour::OnRemove();
}

void GameSettingsMenu::Unregister() {
    if (!registered_) return;
    if (auto* input = Engine::GetService<InputManager>()) input->RemoveBlockingUI(this);
    registered_ = false;
}

// Takes the tag by value because the coroutine can outlive the string its caller passed. Failures
// are caught and logged here, since the language dropdown forgets the task and nobody would
// receive an exception.
pf::Task<void> GameSettingsMenu::SwitchLocaleAsync(std::string locale) {
    auto* localization = Engine::GetService<LocalizationManager>();
    if (!localization) co_return;
    auto* ui = Engine::GetService<UIManager>();
    pf::Ref<KestroCommon::ClickThroughPanel> blocker(ui ? ui->GetUI<KestroCommon::ClickThroughPanel>() : nullptr);
    if (blocker) blocker->Show(false, {}, {});
    // Carried out of the catch block so that success and failure share one ending and the blocker
    // is hidden either way.
    std::exception_ptr failure;
    try {
        pf::Task<void> selecting = localization->SelectLocaleAsync(locale);
        co_await selecting;
        auto* player = Engine::GetService<ScriptPlayer>();
        auto* state = Engine::GetService<StateManager>();
        auto* scripts = Engine::GetService<ScriptManager>();
        if (player && state && scripts && player->PlayedScript) {
            // Read before the reset, because afterwards the player may no longer tell whether the
            // story was running.
            const bool wasPlaying = player->IsPlaying();
            // The order matters: the progress is saved before the reset clears it, and loaded only
            // after the scripts are reloaded, so the story resumes on the scripts of the new
            // language.
            pf::Task<std::shared_ptr<GameStateMap>> saving = state->SaveGameAsync(tempSaveSlotId);
            co_await saving;
            pf::Task<void> resetting = state->ResetStateAsync();
            co_await resetting;
            pf::Task<std::vector<std::shared_ptr<Script>>> reloading = scripts->ReloadAllScriptsAsync();
            co_await reloading;
            pf::Task<std::shared_ptr<GameStateMap>> loading = state->LoadGameAsync(tempSaveSlotId);
            const std::shared_ptr<GameStateMap> loaded = co_await loading;
            // The slot only carries the progress over the reload, so it is dropped once the load
            // has returned a state.
            if (loaded) state->GameStateSlotManager().DeleteSaveSlot(tempSaveSlotId);
            if (wasPlaying) player->Play();
        } else if (scripts) {
            // With no played script there is no progress to carry, so reloading the scripts is
            // enough.
            pf::Task<std::vector<std::shared_ptr<Script>>> reloading = scripts->ReloadAllScriptsAsync();
            co_await reloading;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) ZuLogger::LogError("Failed to switch the language to `" + locale + "`: " + MenuFailureText(failure));
    if (blocker) blocker->Hide();
}

// --- sliders ---

void GameSettingsVolumeSlider::OnCreate() {
    ScriptableSlider::OnCreate();
    audioManager = Engine::GetService<AudioManager>();
}

// Hides the whole row when there is no audio manager or its group is unavailable; otherwise shows
// the current volume without sending it back through OnValueChanged.
void GameSettingsVolumeSlider::OnStart() {
    ScriptableSlider::OnStart();
    if (!audioManager || !Available(*audioManager)) {
        SettingsRowOf(*this)->SetActive(false);
        return;
    }
    if (pf::canvas::Slider* slider = UIComponent()) slider->SetValueWithoutNotify(Volume(*audioManager));
}

void GameSettingsVolumeSlider::OnValueChanged(float value) {
    if (audioManager) SetVolume(*audioManager, value);
}

// Each pair binds the shared slider logic to one volume of the audio manager; Available decides
// whether the row stays.
float GameSettingsMasterVolumeSlider::Volume(const AudioManager& audio) const { return audio.MasterVolume(); }
void GameSettingsMasterVolumeSlider::SetVolume(AudioManager& audio, float value) { audio.SetMasterVolume(value); }
bool GameSettingsBgmVolumeSlider::Available(const AudioManager& audio) const { return audio.BgmGroupAvailable(); }
float GameSettingsBgmVolumeSlider::Volume(const AudioManager& audio) const { return audio.BgmVolume(); }
void GameSettingsBgmVolumeSlider::SetVolume(AudioManager& audio, float value) { audio.SetBgmVolume(value); }
bool GameSettingsSfxVolumeSlider::Available(const AudioManager& audio) const { return audio.SfxGroupAvailable(); }
float GameSettingsSfxVolumeSlider::Volume(const AudioManager& audio) const { return audio.SfxVolume(); }
void GameSettingsSfxVolumeSlider::SetVolume(AudioManager& audio, float value) { audio.SetSfxVolume(value); }
bool GameSettingsVoiceVolumeSlider::Available(const AudioManager& audio) const { return audio.VoiceGroupAvailable(); }
float GameSettingsVoiceVolumeSlider::Volume(const AudioManager& audio) const { return audio.VoiceVolume(); }
void GameSettingsVoiceVolumeSlider::SetVolume(AudioManager& audio, float value) { audio.SetVoiceVolume(value); }

void GameSettingsMessageSpeedSlider::OnCreate() {
    ScriptableSlider::OnCreate();
    printerManager = Engine::GetService<TextPrinterManager>();
}

void GameSettingsMessageSpeedSlider::OnStart() {
    ScriptableSlider::OnStart();
    // Without a printer manager the row stays visible, unlike a volume row, and moving the slider
    // has no effect.
    if (!printerManager) return;
    if (pf::canvas::Slider* slider = UIComponent()) slider->SetValueWithoutNotify(printerManager->PrintSpeed());
}

void GameSettingsMessageSpeedSlider::OnValueChanged(float value) {
    if (printerManager) printerManager->SetPrintSpeed(value);
}

// --- dropdowns ---

void GameSettingsSkipModeDropdown::OnCreate() {
    ScriptableDropdown::OnCreate();
    player = Engine::GetService<ScriptPlayer>();
}

// Rebuilds the options at each showing so that they use the current managed texts; clearing first
// prevents duplicates. The order of the two texts must match the numbers of PlayerSkipMode, since
// the index is cast to the mode and back.
void GameSettingsSkipModeDropdown::OnShow() {
    ScriptableDropdown::OnShow();
    pf::canvas::Dropdown* dropdown = UIComponent();
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(std::vector<std::string>{GameSettingsManagedText::ReadOnly, GameSettingsManagedText::Everything});
    if (player) dropdown->SetValueWithoutNotify(static_cast<int>(player->SkipMode));
    dropdown->RefreshShownValue();
}

void GameSettingsSkipModeDropdown::OnValueChanged(int value) {
    if (!player) return;
    if (value != static_cast<int>(PlayerSkipMode::ReadOnly) && value != static_cast<int>(PlayerSkipMode::Everything))
        return;
    player->SkipMode = static_cast<PlayerSkipMode>(value);
}

void GameSettingsLanguageDropdown::OnCreate() {
    ScriptableDropdown::OnCreate();
    auto* localization = Engine::GetService<LocalizationManager>();
    pf::canvas::Dropdown* dropdown = UIComponent();
    if (!localization || !dropdown) return;
    // Kept in the same order as the displayed names, so a chosen index leads back to its tag. With
    // three locales and the second one selected, the loop leaves selected at 1; if none matches,
    // the first is shown.
    optionLocales_ = localization->AvailableLocales();
    std::vector<std::string> names;
    int selected = 0;
    for (std::size_t i = 0; i < optionLocales_.size(); ++i) {
        // A tag without a known language name is displayed as the tag itself.
        names.push_back(LanguageTags::GetLanguageByTag(optionLocales_[i]).value_or(optionLocales_[i]));
        if (localization->SelectedLocale() == optionLocales_[i]) selected = static_cast<int>(i);
    }
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
    dropdown->SetValueWithoutNotify(selected);
    dropdown->RefreshShownValue();
}

void GameSettingsLanguageDropdown::OnValueChanged(int value) {
    // An index outside the list is ignored, which with an empty list means every index.
    if (value < 0 || value >= static_cast<int>(optionLocales_.size())) return;
    GameSettingsMenu::SwitchLocaleAsync(optionLocales_[static_cast<std::size_t>(value)]).Forget();
}

void GameSettingsScreenModeDropdown::OnShow() {
    ScriptableDropdown::OnShow();
    InitializeOptions();
    if (subscribed_) return;
    if (auto* localization = Engine::GetService<LocalizationManager>()) {
        // The handler captures this, so it has to be removed before the dropdown goes; OnHide and
        // OnRemove both see to that. The flag keeps repeated showings from adding a second
        // handler.
        localeToken_ = localization->OnLocaleChanged.Add([this](const std::string&) { InitializeOptions(); });
        subscribed_ = true;
    }
}

void GameSettingsScreenModeDropdown::OnStart() {
    ScriptableDropdown::OnStart();
    InitializeOptions();
    // Until this point OnValueChanged ignores changes, so setting up the control cannot alter the
    // screen.
    allowApplying_ = true;
}

void GameSettingsScreenModeDropdown::OnHide() {
    ScriptableDropdown::OnHide();
    Unsubscribe();
}

void GameSettingsScreenModeDropdown::OnRemove() {
    Unsubscribe();
    ScriptableDropdown::OnRemove();
}

void GameSettingsScreenModeDropdown::Unsubscribe() {
    if (!subscribed_) return;
    if (auto* localization = Engine::GetService<LocalizationManager>()) localization->OnLocaleChanged.Remove(localeToken_);
    subscribed_ = false;
}

void GameSettingsScreenModeDropdown::InitializeOptions() { SettingsRowOf(*this)->SetActive(false); }

void GameSettingsScreenModeDropdown::OnValueChanged(int value) {
    // Accepts indices from 0 up to the number of Windowed; the resolution and refresh rate are
    // passed on unchanged.
    if (!allowApplying_ || value < 0 || value > static_cast<int>(pf::FullScreenMode::Windowed)) return;
    CameraManager::SetResolution(CameraManager::Resolution(), static_cast<pf::FullScreenMode>(value),
                                 CameraManager::RefreshRate());
}

void GameSettingsResolutionDropdown::OnStart() {
    ScriptableDropdown::OnStart();
    SettingsRowOf(*this)->SetActive(false);
}

void GameSettingsResolutionDropdown::OnValueChanged(int value) {
    if (!allowApplying_) return;
    // The list is fetched again for each change, so the index is checked against the very list it
    // is then used on.
    const std::vector<pf::Resolution> resolutions = pf::Screen::Resolutions();
    if (value < 0 || value >= static_cast<int>(resolutions.size())) return;
    const pf::Resolution& chosen = resolutions[static_cast<std::size_t>(value)];
    CameraManager::SetResolution({chosen.width, chosen.height}, CameraManager::ScreenMode(), chosen.refreshRate);
}

// --- the return button ---

void GameSettingsReturnButton::OnCreate() {
    ScriptableButton::OnCreate();
    settingsMenu_ = GetComponentInParent<GameSettingsMenu>(true);
    settingsManager_ = Engine::GetService<StateManager>();
}

void GameSettingsReturnButton::OnButtonClick() { SaveAndHideAsync().Forget(); }

// Locks the menu during the save so that no setting changes midway. A failed save unlocks it and
// leaves it open, letting the player try again; without a state manager it just hides.
pf::Task<void> GameSettingsReturnButton::SaveAndHideAsync() {
    // A local copy, because the button itself may be gone when the save finishes; after the await
    // only locals are used.
    pf::Ref<GameSettingsMenu> menu = settingsMenu_;
    if (!menu) co_return;
    if (!settingsManager_) {
        menu->Hide();
        co_return;
    }
    menu->SetIsInteractable(false);
    std::exception_ptr failure;
    try {
        pf::Task<std::shared_ptr<SettingsStateMap>> saving = settingsManager_->SaveSettingsAsync();
        co_await saving;
    } catch (...) {
        failure = std::current_exception();
    }
    // The menu may have been removed during the save, so the reference is tested again before use.
    if (!menu) co_return;
    menu->SetIsInteractable(true);
    if (failure) {
        ZuLogger::LogError("Failed to save the settings: " + MenuFailureText(failure));
        co_return;
    }
    menu->Hide();
}

} // namespace Kestrova
