#pragma once
// The development panels' classes and stock templates: the script navigator
// "Kestrova/ScriptNavigator" (play buttons, the reload button and the
// engine version), and the engine UI's "Kestrova/DefaultUI/ExternalScriptsUI"
// (the external scripts browser) and "Kestrova/DefaultUI/DebugInfoUI" (the
// console's way to the debug window). All start hidden; the application
// registers them beside the other stock panels.
namespace Kestrova {

void RegisterDevelopmentPanels();

} // namespace Kestrova
