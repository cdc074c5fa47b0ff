#pragma once
// The battle session's part of start-up: the session's component type, and
// the scene change's removal of the session.
void RegisterBattleSession();
