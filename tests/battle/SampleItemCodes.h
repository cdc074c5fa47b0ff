#pragma once
// Item codes of the sample item table that the HUD's and the item popup's
// fixtures both stock.

namespace dwtest {

inline constexpr int kBread = 31007; // HEALTH_FOOD, 3 a bundle
inline constexpr int kWater = 32001; // STAMINA_FOOD

} // namespace dwtest
