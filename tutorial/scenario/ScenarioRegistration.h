#pragma once
// The scenario player's part of start-up: the stock method group, the
// interpreter's and the image pool's component types, the scenario loader
// as the battle's result screen and room exits reach it, and the popup of
// a failed task-list refresh.
void RegisterScenario();
