#pragma once
// Registers the scene's screen root and the exploration's screens it owns,
// and fills the session's slots they answer: the screen root's own
// (sceneUIBuild ... tutorialGuideShowTutorial) and the effect pool for the
// battle's merge animation (cards block of dw::ExpeditionHooks).
void RegisterSceneUI();
