#pragma once
// The vote's screens, popups and rows: their types and templates.
void RegisterVoteScreens();
