#pragma once
// The battle panels' registration, one function per concern, each in its own
// file beside this header; RegisterBattlePanels calls them in this order.
void RegisterNavigator(); // the navigator panel, its model and its parts; the HUD's and facade's slots naming it
void RegisterUiService(); // the battle UI service, its widget types and the casting bar
void RegisterSupplies();  // the supply schedule, drone, panel and effect
void RegisterCorpse();    // the corpse popup: its template, the search's and the facade's slots
void RegisterItemPopup(); // the item popup, its frames and widgets; the slots that lead to them
void RegisterFight();     // the fight player's figure, the enemy panel and the damage numbers
// --- crafting ---
void RegisterCrafting();  // the crafting panel: its template, the item popup's make button, the failed-reply slots
// --- Chat and the battle feeds ---
void RegisterChat(); // the action log and notice feeds, the chat popup, the emoji picker; the HUD's and facade's chat slots
// --- The island map and its area-move transition ---
void RegisterIslandMap(); // the map icon template, the transition's HUD slots
// --- The character panel ---
void RegisterCharacterPanel(); // the character panel, its slots and lists; the HUD's picture slots it shares, the failed-reply slots
// --- The survivor list and the player rows ---
void RegisterSurvivorList(); // the survivor list, its rows and equipment cells; the HUD's survivor button
// --- The field skills' item-choice sub-panels ---
void RegisterSkillSubPanels(); // the consecration, found-item and gun transformation sub-panels and their row templates
// --- The starting set and the warning message ---
void RegisterStartingSet(); // the starting-set panel, its rows and toast, the warning notice, the navigator's detail views; the HUD's start-item and warning slots
// --- The team HUD: revive countdowns, team score, search-result view ---
void RegisterTeamHud(); // the team widgets' types; the HUD's team score slots
// --- The field skill panel and its sub-panels ---
void RegisterFieldSkillPanel(); // the field skill panel, its frames and sub-panels; the HUD's, facade's and failed-reply slots
// --- Team alerts and the team box ---
void RegisterTeamAlerts(); // the alert lanes, banners and selector; the facade's alert-text slots
void RegisterTeamInventory(); // the team box and its entries
