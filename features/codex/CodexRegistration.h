#pragma once
// The codex and rooms feature's part of start-up: the per-login furniture
// manager of the player state and the types of the dictionary item grid.
void RegisterFeaturesCodex();
