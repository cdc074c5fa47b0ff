#pragma once
// The battle session's registration, one function per concern, each in its
// own file beside this header; RegisterBattleSession calls them in this
// order.
void RegisterHudPanel();            // the main HUD as a whole, the battle scene
void RegisterHudStatusAndCasting(); // the status bars and the timed-action bars
void RegisterHudCommands();         // the inventory slots and the command panels
void RegisterFieldActions();        // moves, searches, rests and the search sequence
void RegisterCombatAndItems();      // fights and item actions
void RegisterRoomsAndRejoin();      // rooms, rejoin, leaving and exit
void RegisterMatching();            // the matchmaking socket's slots
