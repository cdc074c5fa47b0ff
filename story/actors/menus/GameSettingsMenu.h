#pragma once
// The settings menu: one control per player setting, each changing its
// engine service at once; the settings file is written when the player
// leaves through the return button. The menu blocks every story input
// while visible. A control sits on its own row object (its parent), which
// it hides when its setting is not available.
//
// Decided:
// - A language switch that fails half-way is logged, and the input comes
//   back in any case (the click-through panel is hidden); the temporary
//   save of the game is deleted only once it has been loaded back, so a
//   failure after the reset still leaves the game on disk.
// - A settings save that fails is logged; the menu becomes interactable
//   again and stays open, so the player can try again.
#include <string>
#include <vector>

#include "platform/lib/Event.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/ScriptableControls.h"

namespace Kestrova {

class AudioManager;
class CameraManager;
class LocalizationManager;
class ScriptPlayer;
class StateManager;
class TextPrinterManager;

class GameSettingsMenu : public KestroCommon::ScriptableUIBehaviour, public ISettingsUI {
public:
    static constexpr const char* FullTypeName = "Kestrova.GameSettingsMenu";
    // The slot a language switch keeps the game in while scripts reload.
    static constexpr const char* tempSaveSlotId = "TEMP_LOCALE_CHANGE";

    GameSettingsMenu() { isVisibleOnCreate = false; }
    GameSettingsMenu(const GameSettingsMenu& other) : ScriptableUIBehaviour(other) {}

    // Switches the language and, when a script is played, saves the game
    // into the temporary slot, resets, reloads the scripts, loads it back
    // and plays on as before; every input is blocked meanwhile.
    static pf::Task<void> SwitchLocaleAsync(std::string locale);

protected:
    void OnShow() override;
    void OnHide() override;
    void OnRemove() override;

private:
    void Unregister();
    bool registered_ = false;
};

// The row object the control sits on.
pf::SceneObject* SettingsRowOf(const pf::Component& control);

class GameSettingsVolumeSlider : public KestroCommon::ScriptableSlider {
protected:
    void OnCreate() override;
    void OnStart() override;
    void OnValueChanged(float value) override;
    virtual bool Available(const AudioManager& audio) const = 0;
    virtual float Volume(const AudioManager& audio) const = 0;
    virtual void SetVolume(AudioManager& audio, float value) = 0;
    AudioManager* audioManager = nullptr;
};

class GameSettingsMasterVolumeSlider : public GameSettingsVolumeSlider {
public:
    static constexpr const char* FullTypeName = "Kestrova.GameSettingsMasterVolumeSlider";

protected:
    bool Available(const AudioManager&) const override { return true; }
    float Volume(const AudioManager& audio) const override;
    void SetVolume(AudioManager& audio, float value) override;
};

class GameSettingsBgmVolumeSlider : public GameSettingsVolumeSlider {
public:
    static constexpr const char* FullTypeName = "Kestrova.GameSettingsBgmVolumeSlider";

protected:
    bool Available(const AudioManager& audio) const override;
    float Volume(const AudioManager& audio) const override;
    void SetVolume(AudioManager& audio, float value) override;
};

class GameSettingsSfxVolumeSlider : public GameSettingsVolumeSlider {
public:
    static constexpr const char* FullTypeName = "Kestrova.GameSettingsSfxVolumeSlider";

protected:
    bool Available(const AudioManager& audio) const override;
    float Volume(const AudioManager& audio) const override;
    void SetVolume(AudioManager& audio, float value) override;
};

class GameSettingsVoiceVolumeSlider : public GameSettingsVolumeSlider {
public:
    static constexpr const char* FullTypeName = "Kestrova.GameSettingsVoiceVolumeSlider";

protected:
    bool Available(const AudioManager& audio) const override;
    float Volume(const AudioManager& audio) const override;
    void SetVolume(AudioManager& audio, float value) override;
};

class GameSettingsMessageSpeedSlider : public KestroCommon::ScriptableSlider {
public:
    static constexpr const char* FullTypeName = "Kestrova.GameSettingsMessageSpeedSlider";

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnValueChanged(float value) override;
    TextPrinterManager* printerManager = nullptr;
};

class GameSettingsSkipModeDropdown : public KestroCommon::ScriptableDropdown {
public:
    static constexpr const char* FullTypeName = "Kestrova.GameSettingsSkipModeDropdown";

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnValueChanged(int value) override;
    ScriptPlayer* player = nullptr;
};

class GameSettingsLanguageDropdown : public KestroCommon::ScriptableDropdown {
public:
    static constexpr const char* FullTypeName = "Kestrova.GameSettingsLanguageDropdown";
    // Option index to locale tag.
    const std::vector<std::string>& OptionLocales() const { return optionLocales_; }

protected:
    void OnCreate() override;
    void OnValueChanged(int value) override;

private:
    std::vector<std::string> optionLocales_;
};

class GameSettingsScreenModeDropdown : public KestroCommon::ScriptableDropdown {
public:
    static constexpr const char* FullTypeName = "Kestrova.GameSettingsScreenModeDropdown";

protected:
    void OnShow() override;
    void OnStart() override;
    void OnHide() override;
    void OnRemove() override;
    void OnValueChanged(int value) override;

private:
    // The phone build has no screen modes to offer: the row stays hidden.
    void InitializeOptions();
    void Unsubscribe();
    bool allowApplying_ = false;
    bool subscribed_ = false;
    pf::EventToken localeToken_{};
};

class GameSettingsResolutionDropdown : public KestroCommon::ScriptableDropdown {
public:
    static constexpr const char* FullTypeName = "Kestrova.GameSettingsResolutionDropdown";

protected:
    void OnStart() override;
    void OnValueChanged(int value) override;

private:
    bool allowApplying_ = false;
};

class GameSettingsReturnButton : public KestroCommon::ScriptableButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.GameSettingsReturnButton";
    pf::Task<void> SaveAndHideAsync();

protected:
    void OnCreate() override;
    void OnButtonClick() override;

private:
    pf::Ref<GameSettingsMenu> settingsMenu_;
    StateManager* settingsManager_ = nullptr;
};

} // namespace Kestrova
