#pragma once
// The server's instruction that comes with an error code in a reply envelope.
#include "platform/lib/EnumTable.h"

PF_ENUM(ErrorAction, int, (NONE, 0), (LOGIN, 1), (FORCEUPDATE, 2), (BATTLE_RESUME, 3), (SERVER_ERROR, 4),
        (CHECK, 9998), (UPDATE_REQUIRED, 9999));
