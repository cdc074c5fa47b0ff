#pragma once
// The settings and desktop-input module's part of start-up: what the battle
// HUD reaches of the key controls.
void RegisterSettings();
