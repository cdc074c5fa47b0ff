#pragma once
// The production and bonus panels of the avatar room at start-up: their
// component types (so copies keep their class and their per-frame calls run)
// and the reward panel's item template. The room's template places the
// production display and the reward panel with their BuildTemplate; the lab
// info panel places the production panel and the bonus panel.
void RegisterSDRoomProductionPanels();
