#pragma once
// The older lobby's broadcast screens: their types, and the slots through
// which the battle's failure handling reads the ready-room flow and closes
// the big popup.
void RegisterOlderLobbyBroadcast();
