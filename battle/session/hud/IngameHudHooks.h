#pragma once
// What the main battle HUD reaches beyond the battle session: the battle
// panels (fight view, item popup, island map, chat, team panels), the
// presentation, the lobby and the desktop input. Each module fills its slots
// in its registration function; an empty slot is a part that is not there:
// its step is skipped, a question answers "no", 0 or none. The slots return
// to empty at every engine static reset.
#include <functional>

namespace dw {

struct IngameHudHooks {
    // --- The panel as a whole ---

    // --- Status bars ---

    // --- Inventory slots ---

    // --- Command panels ---

    static IngameHudHooks& Get();
};

} // namespace dw
