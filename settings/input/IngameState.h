#pragma once
// The input states of the battle screen, one per panel or situation, and the
// four cursor moves. The names are logged and keyed by as declared.
#include <cstdint>

#include "platform/lib/EnumTable.h"

PF_ENUM(IngameState, std::int32_t, (NONE, 0), BASIC, ITEMPOPUP, REMAMBER_BOX, MAKE_ITEM, ALIVE_LIST, MINI_MAP, STANCE,
        SUPPLY, STARTING_SET, REST, CHARACTER, BATTLE, CORPSE, NAVIGATOR, CHAT, CASTRING, ITEM_DIC, HACKING, GAME_OVER,
        RESULT);

PF_ENUM(CursorMover, std::int32_t, (UP, 0), DOWN, LEFT, RIGHT);

inline constexpr int kCursorMoverCount = 4;
