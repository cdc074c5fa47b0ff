#pragma once
// The battle session's registration, one function per concern, each in its
// own file beside this header; RegisterBattleSession calls them in this
// order.
void RegisterHudPanel();            // the main HUD as a whole, the battle scene
void RegisterHudStatusAndCasting(); // the status bars and the timed-action bars
void RegisterHudCommands();         // the inventory slots and the command panels
void RegisterFieldActions();        // moves, searches, rests and the search sequence
void RegisterCombatAndItems();      // fights and item actions
void RegisterMatching();            // the roles the matchmaking socket expects
void RegisterStatusIcons();          // the status icon strip and the special skill contexts
void RegisterSkillButtonsAndHacking(); // skill, cooldown and stance buttons; hacking and the pass code
void RegisterSessionPanels();        // text alerts, monologues, choices, rest, remembered items, start weapon
void RegisterSmallHudParts();        // tooltip, smart command, particles, idle animation; scenario contexts
void RegisterUIManager();            // the battle UI manager's reconnect, connection sign, loading, character panel
void RegisterInventoryWheel();       // the inventory wheel and the small HUD widgets

// What the registrations' slots reach of the running session: none while no
// session exists.
class GameContext;
class IngameEventManager;
class PlayerContext;
namespace dw::session {
PlayerContext* Player();
GameContext* Game();
IngameEventManager* Hub();
} // namespace dw::session
