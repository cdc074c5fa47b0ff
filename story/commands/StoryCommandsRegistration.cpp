#include "story/commands/StoryCommandsRegistration.h"

void RegisterStoryCommands() {}
