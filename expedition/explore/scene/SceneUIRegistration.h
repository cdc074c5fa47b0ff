#pragma once
// Fills the session's slots that the scene's screen root and its pool answer:
// the effect pool for the battle's merge animation (cards block of
// dw::ExpeditionHooks).
void RegisterSceneUI();
