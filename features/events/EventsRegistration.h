#pragma once
// The tournament and vote feature's part of start-up: the lobby's slots for
// the vote and the tournament, and the network layer's slot for the
// tournament's start.
void RegisterFeaturesEvents();
