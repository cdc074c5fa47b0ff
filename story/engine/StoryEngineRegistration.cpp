#include "story/engine/StoryEngineRegistration.h"

void RegisterStoryEngine() {}
