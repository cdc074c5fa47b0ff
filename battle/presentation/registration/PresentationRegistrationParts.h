#pragma once
// The battle presentation's registration, one function per concern, each in
// its own file beside this header; RegisterBattlePresentation calls them.
void RegisterFightPresentation(); // the opponent's picture in a fight
