/*
 * Gives the menu labels and dialog messages their built-in English wording and hands each one to
 * the managed-text registry. Every string is a static member, and RegisterMenuManagedTexts passes
 * its address together with the full type name, the field name and the category of its set. The
 * registry is therefore given the very strings that the menus read, not copies that would have to
 * be kept in step. The strings are constructed during static initialization, so the registration
 * has to run after that, from ordinary start-up code.
 */
#include "story/actors/menus/MenuTexts.h"

#include "story/engine/text/ManagedText.h"

namespace Kestrova {

// These initial values are what a reader of a field gets as long as nothing has written another
// text into it. A new field needs a declaration in the header, a definition here and a line in
// RegisterMenuManagedTexts.
std::string SaveLoadMenuManagedText::NavigationQuickLoadLabel = "Q.LOAD";
std::string SaveLoadMenuManagedText::NavigationLoadLabel = "LOAD";
std::string SaveLoadMenuManagedText::NavigationSaveLabel = "SAVE";
std::string SaveLoadMenuManagedText::NavigationReturnLabel = "RETURN";
std::string SaveLoadMenuManagedText::QuickLoadTitleLabel = "QUICK LOAD";
std::string SaveLoadMenuManagedText::LoadTitleLabel = "LOAD GAME";
std::string SaveLoadMenuManagedText::SaveTitleLabel = "SAVE GAME";
// The save menu reads this message and the next one at the moment it asks the player, so a text
// replaced at run time shows in the next dialog.
std::string SaveLoadMenuManagedText::OverwriteSaveSlotMessage = "Are you sure you want to overwrite save slot?";
std::string SaveLoadMenuManagedText::DeleteSaveSlotMessage = "Are you sure you want to delete save slot?";

// Some field names occur in more than one set, such as NavigationReturnLabel here and in the save
// menu's set. They stay apart because the type name is registered along with them.
std::string GameSettingsManagedText::NavigationBasicLabel = "BASIC";
std::string GameSettingsManagedText::NavigationTextLabel = "TEXT";
std::string GameSettingsManagedText::NavigationSoundLabel = "SOUND";
std::string GameSettingsManagedText::NavigationReturnLabel = "RETURN";
std::string GameSettingsManagedText::BasicTitleLabel = "BASIC SETTINGS";
std::string GameSettingsManagedText::TextTitleLabel = "TEXT SETTINGS";
std::string GameSettingsManagedText::SoundTitleLabel = "SOUND SETTINGS";
std::string GameSettingsManagedText::LanguageLabel = "Language";
std::string GameSettingsManagedText::ScreenModeLabel = "Screen mode";
std::string GameSettingsManagedText::ResolutionLabel = "Resolution";
std::string GameSettingsManagedText::MessageSpeedLabel = "Message speed";
std::string GameSettingsManagedText::SkipModeLabel = "Skip mode";
std::string GameSettingsManagedText::MasterVolumeLabel = "Master volume";
std::string GameSettingsManagedText::MusicVolumeLabel = "Music volume";
std::string GameSettingsManagedText::EffectsVolumeLabel = "Effects volume";
std::string GameSettingsManagedText::VoiceVolumeLabel = "Voice volume";
std::string GameSettingsManagedText::ReadOnly = "Read Only";
std::string GameSettingsManagedText::Everything = "Everything";
// The field name identifies an entry, not its wording: this one is registered as
// "ExclusiveFullScreen" although it reads "Full Screen".
std::string GameSettingsManagedText::ExclusiveFullScreen = "Full Screen";
std::string GameSettingsManagedText::FullScreenWindow = "Full Screen Window";
std::string GameSettingsManagedText::MaximizedWindow = "Maximized Window";
std::string GameSettingsManagedText::Windowed = "Windowed";

std::string TitleMenuManagedText::CgGalleryLabel = "CG GALLERY";
std::string TitleMenuManagedText::ContinueLabel = "CONTINUE";
std::string TitleMenuManagedText::ExitLabel = "EXIT";
std::string TitleMenuManagedText::ExternalScriptsLabel = "EXTERNAL SCRIPTS";
std::string TitleMenuManagedText::NewGameLabel = "NEW GAME";
std::string TitleMenuManagedText::SettingsLabel = "SETTINGS";
std::string TitleMenuManagedText::TipsLabel = "TIPS";

std::string ControlPanelManagedText::AutoPlayLabel = "AUTO";
std::string ControlPanelManagedText::HideLabel = "HIDE";
std::string ControlPanelManagedText::LoadLabel = "LOAD";
std::string ControlPanelManagedText::LogLabel = "LOG";
std::string ControlPanelManagedText::QuickLoadLabel = "Q.LOAD";
std::string ControlPanelManagedText::QuickSaveLabel = "Q.SAVE";
std::string ControlPanelManagedText::SaveLabel = "SAVE";
std::string ControlPanelManagedText::SettingsLabel = "SETTINGS";
std::string ControlPanelManagedText::SkipLabel = "SKIP";
std::string ControlPanelManagedText::TipsLabel = "TIPS";
std::string ControlPanelManagedText::TitleLabel = "TITLE";

namespace {
// Takes the type name and the category from the set itself, so the two cannot be paired wrongly at
// a call.
template <class T>
void RegisterTextField(const char* field, std::string* value) {
    // The pointer leads to a static member, which lives until the program ends, so it stays valid
    // however long it is kept.
    ManagedTextFields::Register(T::FullTypeName, field, value, {T::Category});
}
} // namespace

// The member's name becomes the registered key, and a name that is not a member does not compile,
// so key and string cannot drift apart. KESTROVA_MENU_TEXT(S, SaveTitleLabel) becomes
// RegisterTextField<S>("SaveTitleLabel", &S::SaveTitleLabel). Renaming a member therefore also
// renames its key.
#define KESTROVA_MENU_TEXT(T, field) RegisterTextField<T>(#field, &T::field)

// The one-letter aliases only shorten the lines; the registered type name is read from the struct
// behind them. A field left out here still compiles and shows its initial text, but it is never
// registered.
void RegisterMenuManagedTexts() {
    using S = SaveLoadMenuManagedText;
    KESTROVA_MENU_TEXT(S, NavigationQuickLoadLabel);
    KESTROVA_MENU_TEXT(S, NavigationLoadLabel);
    KESTROVA_MENU_TEXT(S, NavigationSaveLabel);
    KESTROVA_MENU_TEXT(S, NavigationReturnLabel);
    KESTROVA_MENU_TEXT(S, QuickLoadTitleLabel);
    KESTROVA_MENU_TEXT(S, LoadTitleLabel);
    KESTROVA_MENU_TEXT(S, SaveTitleLabel);
    KESTROVA_MENU_TEXT(S, OverwriteSaveSlotMessage);
    KESTROVA_MENU_TEXT(S, DeleteSaveSlotMessage);
    using G = GameSettingsManagedText;
    KESTROVA_MENU_TEXT(G, NavigationBasicLabel);
    KESTROVA_MENU_TEXT(G, NavigationTextLabel);
    KESTROVA_MENU_TEXT(G, NavigationSoundLabel);
    KESTROVA_MENU_TEXT(G, NavigationReturnLabel);
    KESTROVA_MENU_TEXT(G, BasicTitleLabel);
    KESTROVA_MENU_TEXT(G, TextTitleLabel);
    KESTROVA_MENU_TEXT(G, SoundTitleLabel);
    KESTROVA_MENU_TEXT(G, LanguageLabel);
    KESTROVA_MENU_TEXT(G, ScreenModeLabel);
    KESTROVA_MENU_TEXT(G, ResolutionLabel);
    KESTROVA_MENU_TEXT(G, MessageSpeedLabel);
    KESTROVA_MENU_TEXT(G, SkipModeLabel);
    KESTROVA_MENU_TEXT(G, MasterVolumeLabel);
    KESTROVA_MENU_TEXT(G, MusicVolumeLabel);
    KESTROVA_MENU_TEXT(G, EffectsVolumeLabel);
    KESTROVA_MENU_TEXT(G, VoiceVolumeLabel);
    KESTROVA_MENU_TEXT(G, ReadOnly);
    KESTROVA_MENU_TEXT(G, Everything);
    KESTROVA_MENU_TEXT(G, ExclusiveFullScreen);
    KESTROVA_MENU_TEXT(G, FullScreenWindow);
    KESTROVA_MENU_TEXT(G, MaximizedWindow);
    KESTROVA_MENU_TEXT(G, Windowed);
    using T = TitleMenuManagedText;
    KESTROVA_MENU_TEXT(T, CgGalleryLabel);
    KESTROVA_MENU_TEXT(T, ContinueLabel);
    KESTROVA_MENU_TEXT(T, ExitLabel);
    KESTROVA_MENU_TEXT(T, ExternalScriptsLabel);
    KESTROVA_MENU_TEXT(T, NewGameLabel);
    KESTROVA_MENU_TEXT(T, SettingsLabel);
    KESTROVA_MENU_TEXT(T, TipsLabel);
    using C = ControlPanelManagedText;
    KESTROVA_MENU_TEXT(C, AutoPlayLabel);
    KESTROVA_MENU_TEXT(C, HideLabel);
    KESTROVA_MENU_TEXT(C, LoadLabel);
    KESTROVA_MENU_TEXT(C, LogLabel);
    KESTROVA_MENU_TEXT(C, QuickLoadLabel);
    KESTROVA_MENU_TEXT(C, QuickSaveLabel);
    KESTROVA_MENU_TEXT(C, SaveLabel);
    KESTROVA_MENU_TEXT(C, SettingsLabel);
    KESTROVA_MENU_TEXT(C, SkipLabel);
    KESTROVA_MENU_TEXT(C, TipsLabel);
    KESTROVA_MENU_TEXT(C, TitleLabel);
}

#undef KESTROVA_MENU_TEXT

} // namespace Kestrova
