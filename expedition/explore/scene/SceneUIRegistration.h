#pragma once
// Registers the scene's screen root and the exploration's screens it owns,
// and fills the session's sceneUIBuild with the root's making.
void RegisterSceneUI();
