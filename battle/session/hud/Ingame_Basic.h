#pragma once
// The main battle HUD: the screen that stays over the area picture for the
// whole match. One per battle scene, reached through
// Ingame_Panel<Ingame_Basic>::inst(); its options are exactly Static.
//
// The class is written in four files, one per concern, each with its own
// block below: the panel as a whole (Ingame_Basic.cpp), the status bars
// (Ingame_BasicStatus.cpp), the inventory slots (Ingame_BasicInventory.cpp)
// and the command panels (Ingame_BasicCommands.cpp).
#include "battle/session/panels/Ingame_Panel.h"

namespace pf {
class SceneObject;
} // namespace pf

class Ingame_Basic : public Ingame_Panel<Ingame_Basic> {
public:
    // The HUD's object tree ("UI/Ingame_Basic"), one builder per concern.
    static void BuildTemplate(pf::SceneObject& root);
    static void BuildStatusWidgets(pf::SceneObject& root);
    static void BuildInventoryWidgets(pf::SceneObject& root);
    static void BuildCommandWidgets(pf::SceneObject& root);

    // --- The panel as a whole ---

    // --- Status bars ---

    // --- Inventory slots ---

    // --- Command panels ---

private:
    // --- The panel as a whole ---

    // --- Status bars ---

    // --- Inventory slots ---

    // --- Command panels ---
};
