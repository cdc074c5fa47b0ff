#pragma once
// The codex and rooms feature's part of start-up: the per-login furniture
// manager of the player state, the codex popup, the dictionary screen with
// its templates and its item grid's types, the avatar room and the research
// room's screens, items and viewers.
void RegisterFeaturesCodex();
