#pragma once
// The marks the mini-map draws on an area.
#include <cstdint>

#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {

PF_ENUM(MapIconType, std::int32_t, (None, 0), (TEAM_Monster, 1), (Azael, 2), (Azael_Team, 3), (PeaceZone, 4),
        (NoItemSearchZone, 5), (BurnZone, 6), (HieAndSeek, 7), (SuperEye, 8), (Observer_Ruvezazu, 9),
        (TimeTrail, 10), (Torso, 11), (Octagon, 12), (Marionette, 13), (ShrineOfCorruption, 14), (ElenaRink, 15),
        (EnhancedElenaRink, 16), (RandomBox, 100));

} // namespace Duskwarden::Model
