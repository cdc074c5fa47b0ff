#pragma once
// What the player actions of the battle facade (moves, searches, rests,
// fights, items, rooms, rejoin and leaving) reach above the battle
// connection: the session and its event hub, the main HUD, the casting bar,
// the search sequence, the fight view and the battle panels, the
// presentation and the lobby. Each module fills its slots in its
// registration function; an empty slot is a part that is not there: its step
// is skipped, a question answers "no", 0 or none. The slots return to empty
// at every engine static reset.
#include <functional>

namespace dw {

struct IngameActionHooks {
    // --- The session, its event hub and the shared reply helpers ---

    // --- The main HUD ---

    // --- The casting bar ---

    // --- The search sequence ---

    // --- The fight view, the corpse and the death and win screens ---

    // --- The item popup and the item panels ---

    // --- Rooms, rejoin and leaving ---

    static IngameActionHooks& Get();
};

} // namespace dw
