#pragma once
// The story mode's part of start-up. Its managers are reached by the lobby
// through slots the application fills.
void RegisterStoryCommands();
