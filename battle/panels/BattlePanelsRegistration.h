#pragma once
// Registers the battle panels' component types and fills the slots of the
// modules below that they answer (the held queue's fight view).
void RegisterBattlePanels();
