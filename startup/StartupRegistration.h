#pragma once
// The start-up flow's part of start-up: the start screen's component type,
// the resource manager's clean-up that every scene change runs, and its
// template instances the UI managers load screens and popups from.
void RegisterStartup();
