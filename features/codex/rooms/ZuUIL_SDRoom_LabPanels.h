#pragma once
// The avatar room's lab panels (the drop-down with its lab lists and rows,
// the lab info panel with its avatar lists and rows, the room's two popups):
// their types and templates, and the production display, the reward panel,
// the drop-down and the lab info panel (which holds the production and bonus
// panels) added to the room's template. Called after ZuUIL_SDRoom::Register,
// which starts the room's panel list afresh.
void RegisterSDRoomLabPanels();
