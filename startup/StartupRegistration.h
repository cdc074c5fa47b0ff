#pragma once
// The start-up flow's part of start-up: the start screen's component type,
// and the resource manager's clean-up that every scene change runs.
void RegisterStartup();
