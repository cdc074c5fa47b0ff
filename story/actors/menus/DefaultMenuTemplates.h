#pragma once
// The stock menus the application ships under "Kestrova/DefaultUI" beside
// the small panels: "SaveLoadMenu", "SettingsMenu", "TitleMenu",
// "ControlPanel", "CGGallery" and "Tips". Each is a canvas with a canvas
// group and its panel on the root; all start hidden but the control panel.
//
// Object names a player's taps (and scripted runs) reach:
//   ControlPanel/AutoButton, SkipToggleButton, HideButton, BacklogButton,
//     SaveButton, LoadButton, QuickSaveButton, QuickLoadButton,
//     SettingsButton, TipsButton, TitleButton
//   SaveLoadMenu: SaveTab, LoadTab, QuickLoadTab, ReturnButton, and the
//     slots SaveGrid/GameSave001 .. GameSave099, LoadGrid/GameSave001 ..,
//     QuickLoadGrid/GameQuickSave001 .., each with its Title and DeleteButton
//   TitleMenu/NewGameButton, ContinueButton, SettingsButton, CGGalleryButton,
//     TipsButton, ExternalScriptsButton, ExitButton
//   SettingsMenu/ReturnButton and, on their rows, LanguageRow/LanguageDropdown,
//     MessageSpeedRow/MessageSpeedSlider, SkipModeRow/SkipModeDropdown,
//     MasterVolumeRow/MasterVolumeSlider, MusicVolumeRow/.., EffectsVolumeRow/..,
//     VoiceVolumeRow/VoiceVolumeSlider; an open dropdown's options
//     SkipModeDropdown/Dropdown List/Item 1: Everything, ...
//   CGGallery/ReturnButton, Viewer, and the slots GridPage/CGGrid/CG_<path>
//     with GridPage/Pagination/PreviousPageButton, NextPageButton
//   Tips/ReturnButton and the items Tips/Items/Tips_<key>
//
// Each control a finger takes has a picture of its size, on the screen and
// clear of the others (laid out on the reference screen, see the .cpp).
namespace Kestrova {

// The classes the menus clone and the managed texts they show (with the
// story actors' registration).
void RegisterMenuTypes();
// The templates (with the other stock panels, by the application).
void RegisterDefaultMenuTemplates();

} // namespace Kestrova
