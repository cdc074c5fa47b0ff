#pragma once
// The codex and rooms feature's part of start-up: the per-login furniture
// manager of the player state, the dictionary screen with its templates
// and the types of its item grid.
void RegisterFeaturesCodex();
