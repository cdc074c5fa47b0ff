#pragma once
// The tutorial's part of start-up: the tutorial manager's update, run by the
// persistent host once a frame.
void RegisterTutorial();
