#pragma once
// What the observer receiver reaches of the spectator, which is not built
// yet. An empty slot is a part that is not there: its step is skipped, a
// question answers none. The slots return to empty at every engine static
// reset.
#include <functional>
#include <optional>

namespace dw {

struct IngameSocketHooks {
    // --- Observer notices ---
    // Spectator.PlayMode when a spectator exists; SpectatorLogProcess.ReadyGame.
    std::function<std::optional<int>()> spectatorPlayMode;
    std::function<void()> spectatorLogProcessReadyGame;

    static IngameSocketHooks& Get();
};

} // namespace dw
