#pragma once
// Registers the story engine's services with its host; the application calls it once at start.
void RegisterStoryEngine();
