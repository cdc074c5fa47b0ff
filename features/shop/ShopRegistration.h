#pragma once
// The shop's part of start-up: the core's slots for the product state
// (promotions, animated skins) and for the paid nickname change, the
// network layer's slot that stores each characters or skins reply, and the
// records' role for the player's purchases and the products' presentation.
void RegisterFeaturesShop();
