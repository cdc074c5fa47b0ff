#pragma once
// The characters feature's part of start-up: the per-login skin collection
// manager of the player state.
void RegisterFeaturesCharacters();
