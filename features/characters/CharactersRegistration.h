#pragma once
// The characters feature's part of start-up: the per-login signature and skin
// collection managers of the player state, the feature's components, popups
// and templates, and the advert reward the settings call up through.
void RegisterFeaturesCharacters();
