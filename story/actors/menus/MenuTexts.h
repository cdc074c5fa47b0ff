#pragma once
// The fixed texts of the stock menus, translatable through managed-text
// documents: each set is a class of static fields registered under its
// full name and category, and a label shows one of them when a setter of
// that set sits on a text object named after the field (underscores and
// case aside): "SaveTitleLabel" on the save grid's title.
#include <string>

#include "story/engine/text/ManagedTextSetter.h"

namespace Kestrova {

struct SaveLoadMenuManagedText {
    static constexpr const char* FullTypeName = "Kestrova.SaveLoadMenuManagedText";
    static constexpr const char* Category = "UISaveLoadMenu";
    static std::string NavigationQuickLoadLabel, NavigationLoadLabel, NavigationSaveLabel, NavigationReturnLabel,
        QuickLoadTitleLabel, LoadTitleLabel, SaveTitleLabel, OverwriteSaveSlotMessage, DeleteSaveSlotMessage;
};

struct GameSettingsManagedText {
    static constexpr const char* FullTypeName = "Kestrova.GameSettingsManagedText";
    static constexpr const char* Category = "UIGameSettings";
    static std::string NavigationBasicLabel, NavigationTextLabel, NavigationSoundLabel, NavigationReturnLabel,
        BasicTitleLabel, TextTitleLabel, SoundTitleLabel, LanguageLabel, ScreenModeLabel, ResolutionLabel,
        MessageSpeedLabel, SkipModeLabel, MasterVolumeLabel, MusicVolumeLabel, EffectsVolumeLabel, VoiceVolumeLabel;
    // The options of the skip-mode and screen-mode dropdowns, in value order.
    static std::string ReadOnly, Everything;
    static std::string ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed;
};

struct TitleMenuManagedText {
    static constexpr const char* FullTypeName = "Kestrova.TitleMenuManagedText";
    static constexpr const char* Category = "UITitleMenu";
    static std::string CgGalleryLabel, ContinueLabel, ExitLabel, ExternalScriptsLabel, NewGameLabel, SettingsLabel,
        TipsLabel;
};

struct ControlPanelManagedText {
    static constexpr const char* FullTypeName = "Kestrova.ControlPanelManagedText";
    static constexpr const char* Category = "UIControlPanel";
    static std::string AutoPlayLabel, HideLabel, LoadLabel, LogLabel, QuickLoadLabel, QuickSaveLabel, SaveLabel,
        SettingsLabel, SkipLabel, TipsLabel, TitleLabel;
};

// Registers every field above with its category (start-up, once or again).
void RegisterMenuManagedTexts();

// A label showing a field of the set T.
template <class T>
class MenuTextSetter : public ManagedTextUITextSetter {
public:
    std::string ManagedTextTypeName() const override { return T::FullTypeName; }
};
using SaveLoadMenuTextSetter = MenuTextSetter<SaveLoadMenuManagedText>;
using GameSettingsTextSetter = MenuTextSetter<GameSettingsManagedText>;
using TitleMenuTextSetter = MenuTextSetter<TitleMenuManagedText>;
using ControlPanelTextSetter = MenuTextSetter<ControlPanelManagedText>;

} // namespace Kestrova
