#pragma once
// The battle panels' registration, one function per concern, each in its own
// file beside this header; RegisterBattlePanels calls them.

// --- the crafting navigator (navigator) ---
void RegisterNavigator(); // the navigator panel, its model and its parts; the HUD's and facade's slots naming it
