#pragma once
// The story mode's part of start-up: its commands, and the roles it expects
// of the modules above it (story/commands/mode/StoryModeRoles.h). The lobby
// reaches its managers through roles the application plays.
void RegisterStoryCommands();
// The whole story mode as the application registers it: the engine, its
// actors and their stock templates (small panels, effects, development
// panels, menus), then the commands.
void RegisterStoryMode();
