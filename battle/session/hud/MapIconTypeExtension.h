#pragma once
// Which map marks every player sees, as opposed to marks only their owner
// (or the owner's team) sees.
#include "battle/connection/records/MapIconType.h"

struct MapIconTypeExtension {
    static bool IsPublic(Duskwarden::Model::MapIconType type);
};
