#pragma once
// The tutorial's part of start-up: the tutorial manager's update, run by the
// persistent host once a frame, its back-key lock, and the opening
// cut-scene's component type and template; the battle tutorial's reset when
// the battle scene's UI manager goes.
void RegisterTutorial();
