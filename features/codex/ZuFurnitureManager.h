#pragma once
// The furniture of the player's rooms, made per login with the player state
// (ZuPlayerInfo.p_furnitureManager): the room whose furniture is placed and
// what has been placed in it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/player/ZuPlayerInfo.h"

class ZuFurnitureManager : public dw::IFurnitureManager {
public:
    // The manager of the signed-in player; none before the login.
    static ZuFurnitureManager* Current();

    // Clears the placement state and takes the theme room (the owned goods'
    // theme lab) as the room to furnish; none without a theme lab.
    void InitThemeFurniture();

    // The lab number and background of the theme room taken; none before or
    // without one.
    std::optional<std::int64_t> p_themeLabNum;
    std::string p_themeBackground;
    // Furniture codes placed since the last InitThemeFurniture.
    std::vector<std::int32_t> p_placedFurniture;
};
