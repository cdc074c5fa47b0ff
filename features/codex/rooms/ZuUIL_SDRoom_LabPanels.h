#pragma once
// The avatar room's lab panels (the drop-down with its lab lists and rows,
// the lab info panel with its avatar lists and rows, the room's two popups):
// their types and templates, and the room's template completed with the
// production display, the reward panel, the drop-down and the lab info panel
// (which holds the production and bonus panels). Called before the room registers its
// own template: a load takes the first template registered under a name.
void RegisterSDRoomLabPanels();
