#pragma once
// Registers the scene's message box, toast, guide and effect pool types and
// fills the session's guide and toast slots.
void RegisterSceneServices();
