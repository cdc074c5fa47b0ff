#pragma once
// The screens' own parts below the expedition scene's screen root, added once
// the root (and its least layout, when there is one) is made: the battle
// screen's parts and buttons, the map's team strip entries, the search and
// battle HUD's team panel, the unit
// info popup, the two result screens, the drag cursor with the camera that
// shows the screens' layer, and the preparation screen. A part the root
// already holds is not made again; without the root nothing is made.
namespace pf {
class SceneObject;
} // namespace pf

// `sceneRoot` is the scene's root object ("PvEScene"), the screen root's
// parent.
void BuildExpeditionScreenParts(pf::SceneObject& sceneRoot);
