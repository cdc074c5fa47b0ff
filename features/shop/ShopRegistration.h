#pragma once
// The shop's part of start-up: the core's slots for the product state
// (promotions, animated skins) and for the paid nickname change, and the
// network layer's slot that stores each characters or skins reply.
void RegisterFeaturesShop();
