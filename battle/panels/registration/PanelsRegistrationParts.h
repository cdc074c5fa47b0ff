#pragma once
// The battle panels' registration, one function per concern, each in its own
// file beside this header; RegisterBattlePanels calls them.
void RegisterFight(); // the fight player's figure, the enemy panel and the damage numbers
