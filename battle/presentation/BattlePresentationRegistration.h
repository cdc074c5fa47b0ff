#pragma once
// The battle presentation's component types under their class names, so
// templates can name them.
void RegisterBattlePresentation();
