#pragma once
// The battle panels' registration, one function per concern, each in its own
// file beside this header; RegisterBattlePanels calls them in this order.
void RegisterCorpse(); // the corpse popup: its template, the search's and the facade's slots
