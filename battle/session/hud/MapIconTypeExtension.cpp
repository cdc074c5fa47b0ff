/*
 * Sorts map icon types by a fixed list: those named here are public, and any other value,
 * including a newly added type, is not.
 */
#include "battle/session/hud/MapIconTypeExtension.h"

bool MapIconTypeExtension::IsPublic(Duskwarden::Model::MapIconType type) {
    using T = Duskwarden::Model::MapIconType;
    switch (type) {
    case T::TEAM_Monster:
    case T::PeaceZone:
    case T::NoItemSearchZone:
    case T::BurnZone:
    case T::Octagon:
    case T::ShrineOfCorruption:
    case T::ElenaRink:
    case T::EnhancedElenaRink: return true;
    default: return false;
    }
}
