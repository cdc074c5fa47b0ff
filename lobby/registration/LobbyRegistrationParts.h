#pragma once
// The lobby's registration, one function per concern, each in its own file
// beside this header; RegisterLobby calls them in this order.
void RegisterLobbyStartUp();  // the lobby scene and its start-up requests
void RegisterLobbyHome();     // the home screen, the character and the background
void RegisterLobbyOverlay();  // the overlay, the navigation bar and the matching overlay
void RegisterLobbyMatchingScreens(); // the matching strip, team room and lobby views, to the matchmaking socket
void RegisterLobbyGameReady(); // the game-ready screen and the mode choice
void RegisterLobbyWaiting();  // the waiting room and its cards
// --- research screen ---
void RegisterLobbyResearch(); // the research screen: perk pages and potentials
// --- perk and potential popups ---
void RegisterLobbyLoadout(); // the loadout's perk and potential choice popups
// --- the research screen's item-route presets ---
void RegisterLobbyPresets(); // the research screen's item-route presets
// --- the multi-play and single-play parts ---
void RegisterLobbyModes(); // the multi-play and single-play parts
// --- boosters, supply boxes and their help popups ---
void RegisterLobbyBoosters(); // boosters, supply boxes and their help popups
// --- the starting-set popup ---
void RegisterLobbyStartingSets(); // the starting-set popup
// --- the team prepare room and the friend invitation ---
void RegisterLobbyTeamPrepare(); // the team prepare room and the friend invitation
// --- the lobby side widgets and the red dots ---
void RegisterLobbySideWidgets(); // the lobby side widgets and the red dots
// --- the nickname checker, the ban list and the training room ---
void RegisterLobbyNickname(); // the nickname checker, the ban list and the training room
// --- the presets' item catalogue popup ---
void RegisterLobbyPresetPopup(); // the favourites page's item catalogue popup
