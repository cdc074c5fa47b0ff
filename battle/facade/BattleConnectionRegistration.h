#pragma once
// The battle connection's part of start-up: the socket's component type, and
// the scene change's removal of the battle socket.
void RegisterBattleConnection();
