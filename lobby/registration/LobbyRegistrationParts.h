#pragma once
// The lobby's registration, one function per concern, each in its own file
// beside this header; RegisterLobby calls them in this order.
void RegisterLobbyStartUp();  // the lobby scene and its start-up requests
void RegisterLobbyHome();     // the home screen, the character and the background
void RegisterLobbyOverlay();  // the overlay, the navigation bar and the matching overlay
void RegisterLobbyGameReady(); // the game-ready screen and the mode choice
void RegisterLobbyWaiting();  // the waiting room and its cards
// --- research screen (research) ---
void RegisterLobbyResearch(); // the research screen: perk pages and potentials
// --- perk and potential popups (popups) ---
void RegisterLobbyLoadout(); // the loadout's perk and potential choice popups
