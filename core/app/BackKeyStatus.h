#pragma once
// What the back key does in the current battle screen, and the one value of
// it that the whole run shares (ZuPlayerInfo.BackKeyStatusInScence).
//
// Decided: the value is the core's. The back key (core) reads and writes it
// on every press, the battle screens above (the input overlay, the result
// and scenario screens) write it as they open and close their popups, and
// the core cannot see the player's state of the data model. Kept here, every
// module reaches it directly, it exists before sign-in and it needs no
// answer for "no player yet". The player's state refers to this value
// rather than keeping a copy. It returns to NONE at the engine's static
// reset.
#include "platform/lib/EnumTable.h"

PF_ENUM(BackKeyStatus, int, (NONE, 0), (CLOSE, 1), (CANCEL, 2), (CONFIRM, 3), (SUICIDE, 4), (QUIT, 5));

namespace dw {

// ZuPlayerInfo.BackKeyStatusInScence: read and written by reference.
BackKeyStatus& BackKeyStatusInScence();

} // namespace dw
