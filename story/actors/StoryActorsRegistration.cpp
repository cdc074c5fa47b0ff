#include "story/actors/StoryActorsRegistration.h"

void RegisterStoryActors() {}
