#pragma once
// Registers the scene's message box, toast and guide types and fills the
// session's guide and toast slots.
void RegisterSceneServices();
