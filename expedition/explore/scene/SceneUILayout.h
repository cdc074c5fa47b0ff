#pragma once
// The screen root's least layout, for a run whose screens have no art of
// their own: objects named as the screens look their parts up, so that the
// root's Initialize finds the screen, and a touch or a script can reach its
// buttons. Laid out: the expedition map screen (guide line, menu, the 22
// areas "1" to "22", the day counter) and its spot choice (two slots of the
// three spot cards with their ready buttons, two slots of the three detail
// panels); the search screen (field view with its touch area and stance
// popup, radar strip with the party's marker, found-items popup, the single
// find's popup, the battle start and end banners); the battle screen with its
// card hand. The screens and their buttons carry the names of the templates
// that the desktop key hints (ZuConstants::Command::COMMAND_PVE_LIST) name.
// Screens not laid out here are simply not found by the root.
namespace pf {
class SceneObject;
}

namespace Duskwarden::PvE {

// Builds the layout below `sceneUI` (the "PvESceneUI" object), before its
// screen root's Initialize runs. The expedition scene builds it unless told
// to leave it out (ExpeditionSceneOptions::layout); suites that lay out their
// own screens leave it out.
void BuildSceneUILayout(pf::SceneObject& sceneUI);

// The district picture behind the search screen, below the scene's root: the
// object "SearchBackground" with its effect and the sprite "Bg" that the
// field view slides and blurs over each step. Built with the layout.
void BuildSearchBackground(pf::SceneObject& sceneRoot);

} // namespace Duskwarden::PvE
