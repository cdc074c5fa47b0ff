#pragma once
// The codex and rooms feature's part of start-up: the per-login furniture
// manager of the player state, the types of the dictionary item grid, and
// the research room's screen, item and viewer templates.
void RegisterFeaturesCodex();
