#pragma once
// Registers the lobby's screens, templates and scene, and fills the slots of
// the modules below that name lobby parts.
void RegisterLobby();
