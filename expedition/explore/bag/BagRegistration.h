#pragma once
// The map's bag popup and the developer unit panel: their type names, for
// the scene's layout.
void RegisterExpeditionBag();
