#pragma once
// The spectator feature's part of start-up. Its broadcast directory is
// reached by the lobby through slots the application fills.
void RegisterFeaturesSpectator();
