#pragma once
// Registers the scene's screen root and the exploration's screens it owns by
// their type names.
void RegisterSceneUI();
