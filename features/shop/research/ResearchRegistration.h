#pragma once
// The research room and its draw screen: their classes and templates.
void RegisterResearchScreens();
