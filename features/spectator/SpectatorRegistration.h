#pragma once
// The spectator feature's part of start-up: it plays the spectator scene's
// overlays for the battle connection. Its broadcast directory is reached by
// the lobby through slots the application fills.
void RegisterFeaturesSpectator();
