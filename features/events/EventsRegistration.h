#pragma once
// The tournament and vote feature's part of start-up: the lobby's slot for
// the vote phases and the network layer's slot for the tournament's start.
void RegisterFeaturesEvents();
