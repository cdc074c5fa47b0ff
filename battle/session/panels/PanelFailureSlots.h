#pragma once
// The failed-reply slots of the panels (IngameRequestFailedHooks:
// isPanelOpen, vibrate, closePanel) serve several panels: each panel
// answers for its own kind and hands every other kind to what the slots held
// before it, so the registrations may fill them in any order.
#include <string>
#include <utility>

#include "battle/facade/IngameRequestFailedHooks.h"

namespace dw {

// P: a battle panel with inst(), IsOpened(), Vibration(text) and close().
template <class P>
void ChainPanelFailureSlots(IngameRequestFailedHooks::Panel own) {
    using Panel = IngameRequestFailedHooks::Panel;
    auto& failed = IngameRequestFailedHooks::Get();
    failed.isPanelOpen = [own, others = std::move(failed.isPanelOpen)](Panel panel) {
        if (panel != own) return others && others(panel);
        P* live = P::inst();
        return live && live->IsOpened();
    };
    failed.vibrate = [own, others = std::move(failed.vibrate)](Panel panel, const std::string& text) {
        if (panel != own) {
            if (others) others(panel, text);
            return;
        }
        if (P* live = P::inst()) live->Vibration(text);
    };
    failed.closePanel = [own, others = std::move(failed.closePanel)](Panel panel) {
        if (panel != own) {
            if (others) others(panel);
            return;
        }
        if (P* live = P::inst(); live && live->IsOpened()) live->close();
    };
}

} // namespace dw
