#pragma once
// Registers the story engine's actor, media and panel services; the application calls it
// once at start, after RegisterStoryEngine.
void RegisterStoryActors();
